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

protected:
    void ApplyColors() override;
    void ApplyText() override;

private:
    void CaretMovedByUser();

    ui::Edit& edit_;
    QPlainTextEdit* text_;
    bool syncing_ = false;
};

} // namespace zeb::desktop
