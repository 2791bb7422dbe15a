#pragma once

#include "ControlView.h"

#include <QPointer>

class QDialog;
class QMdiSubWindow;
class QVBoxLayout;

namespace zeb::ui {
class Form;
}

namespace zeb::desktop {

class AreaWidget;
class MenuBarView;

// A form's window: its menu bar and client area, shown as an MDI child of
// the host, as a dialog while modal, or as a window of its own. Closing the
// window asks the model, whose close handler decides.
class FormView : public ControlView {
public:
    FormView(Renderer& renderer, ui::Form& model);
    ~FormView() override;

    ui::Form& FormModel() const { return form_; }
    QWidget* Widget() const override;
    QWidget* ChildArea() const override;
    QWidget* FocusWidget() const override;
    void AddChild(ControlView& child) override;
    void RemoveChild(ControlView& child) override;
    void Sync(ui::Property property) override;
    bool MousePress(QWidget* target, QMouseEvent& event) override { return false; }

    // The window the form is in: the MDI sub-window, the dialog or the frame.
    QWidget* Window() const;
    QMdiSubWindow* SubWindow() const;
    MenuBarView* Menu() const { return menu_; }
    // Whether the form's window is the one the user works in now.
    bool IsActive() const;
    // Shows the form in a dialog until the model closes it.
    void ExecModal();

protected:
    void ApplyColors() override;
    void ApplyCaption() override;
    void ApplyVisible() override;

private:
    void ApplyBounds();
    void ApplyWindowState();
    void RequestClose();
    QWidget* MakeSubWindow();

    ui::Form& form_;
    QWidget* frame_;
    QVBoxLayout* layout_;
    AreaWidget* client_;
    MenuBarView* menu_ = nullptr;
    QPointer<QMdiSubWindow> subWindow_;
    QDialog* dialog_ = nullptr;
};

} // namespace zeb::desktop
