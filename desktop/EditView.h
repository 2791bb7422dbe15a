#pragma once

#include "ControlView.h"

class QLineEdit;

namespace zeb::ui {
class Edit;
}

namespace zeb::desktop {

// One-line edits (plain, masked, data-aware): the text, caret and selection
// are the model's; every key goes to the model, which applies its key
// filter, mask and limits. A mouse click focuses through the model and then
// places the caret.
class EditView : public ControlView {
public:
    EditView(Renderer& renderer, ui::Edit& model);

    QWidget* Widget() const override;
    QLineEdit* LineEdit() const { return line_; }
    ui::Edit& Edit() const { return edit_; }

    bool MousePress(QWidget* target, QMouseEvent& event) override;
    void MouseRelease(QWidget* target) override;

protected:
    void ApplyColors() override;
    void ApplyText() override;
    // The colour of the text (a date edit shows valid dates in its own).
    virtual QColor TextColor() const;

private:
    void CaretMovedByUser();
    // A data-aware edit on a number shows it on the right while not edited,
    // as on the platform.
    bool ShowsNumber() const;

    ui::Edit& edit_;
    QLineEdit* line_;
    bool syncing_ = false;
    // Caret moves of the widget reach the model only while the user points.
    bool pointing_ = false;
};

} // namespace zeb::desktop
