#pragma once

#include "ControlView.h"

class QPlainTextEdit;

namespace zeb::ui {
class Edit;
}

namespace zeb::desktop {

// Multi-line edits: as one-line edits, the text and caret are the model's.
class MemoView : public ControlView {
public:
    MemoView(Renderer& renderer, ui::Edit& model);

    QWidget* Widget() const override;
    QPlainTextEdit* TextEdit() const { return text_; }
    bool MousePress(QWidget* target, QMouseEvent& event) override;
    void MouseRelease(QWidget* target) override;

protected:
    void ApplyColors() override;
    void ApplyText() override;

private:
    void CaretMovedByUser();

    ui::Edit& edit_;
    QPlainTextEdit* text_;
    bool syncing_ = false;
    // Caret moves of the widget reach the model only while the user points.
    bool pointing_ = false;
};

} // namespace zeb::desktop
