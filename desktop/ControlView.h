#pragma once

#include "ui/Property.h"

#include <QRect>
#include <QSize>

#include <QObject>

#include <functional>
#include <memory>

#include <vector>

class QMouseEvent;
class QWidget;

namespace zeb::ui {
class Component;
class Form;
} // namespace zeb::ui

namespace zeb::desktop {

class Renderer;

// The desktop side of one component: its widget, kept in step with the
// component's properties, and the widgets whose input goes to it. Widgets
// belong to their parent widget (the form's window owns them all); a view
// never deletes its widget.
class ControlView {
public:
    ControlView(Renderer& renderer, ui::Component& model);
    virtual ~ControlView();
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    ui::Component& Model() const { return model_; }
    ui::Form& Form() const;
    Renderer& Owner() const { return renderer_; }

    // The widget placed in the parent's child area.
    virtual QWidget* Widget() const = 0;
    // Where the children's widgets go; nullptr for a control that holds none.
    virtual QWidget* ChildArea() const { return nullptr; }
    // The part of the child area that aligned children share.
    virtual QRect ClientRect() const;
    virtual void AddChild(ControlView& child);
    virtual void RemoveChild(ControlView& child);
    // Places the children's widgets (aligned ones by the platform's rule).
    virtual void LayoutChildren();
    // The size the control takes for its design size (a label fits its text).
    virtual QSize PlacedSize(QSize design) const { return design; }
    // The widget that holds the keyboard focus while the control has it.
    virtual QWidget* FocusWidget() const { return Widget(); }

    void SyncAll();
    virtual void Sync(ui::Property property);

    // A mouse press on one of the control's widgets; true when the press was
    // handled and goes no further.
    virtual bool MousePress(QWidget* target, QMouseEvent& event);
    // The mouse button went up again after a press on one of its widgets.
    virtual void MouseRelease(QWidget* target) {}

    ControlView* ParentView() const { return parent_; }
    const std::vector<ControlView*>& ChildViews() const { return children_; }

protected:
    // Registers a widget whose keys and mouse presses go to this control.
    void Watch(QWidget* widget);
    // The receiver of the view's signal connections: they end with the view,
    // while its widgets may outlive it until the event loop deletes them.
    QObject* Context() const { return context_.get(); }
    virtual void ApplyColors();
    virtual void ApplyCaption() {}
    virtual void ApplyText() {}
    virtual void ApplyVisible();
    // Runs a user action on the model; false when it failed or was refused.
    bool Act(const std::function<void()>& action) const;
    // Clicks the control as the user does; false when refused.
    bool ClickModel() const;

private:
    friend class Renderer;

    Renderer& renderer_;
    ui::Component& model_;
    std::unique_ptr<QObject> context_ = std::make_unique<QObject>();
    ControlView* parent_ = nullptr;
    std::vector<ControlView*> children_;
};

} // namespace zeb::desktop
