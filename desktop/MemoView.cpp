/*
 * Keeps a QPlainTextEdit in step with a ui::Edit. ApplyText carries text, selection and read-only
 * state from the model to the widget, and CaretMovedByUser carries the selection back while the
 * mouse is in use. syncing_ marks the first direction, so that the signals it causes do not start
 * the second.
 */
#include "MemoView.h"

#include "Palette.h"

#include "ui/Edit.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

namespace zeb::desktop {

MemoView::MemoView(Renderer& renderer, ui::Edit& model)
    : ControlView(renderer, model)
    , edit_(model)
    , text_(new QPlainTextEdit) {
    text_->setObjectName(model.Name());
    text_->setFocusPolicy(Qt::NoFocus);
    text_->viewport()->setFocusPolicy(Qt::NoFocus);
    text_->setContextMenuPolicy(Qt::NoContextMenu);
    text_->setAcceptDrops(false);
    text_->setTabChangesFocus(true);
    Watch(text_);
    // In a scrolling text widget the viewport receives the mouse events, so it is watched as well.
    Watch(text_->viewport());
    QObject::connect(text_, &QPlainTextEdit::cursorPositionChanged, Context(),
                     [this] { CaretMovedByUser(); });
    QObject::connect(text_, &QPlainTextEdit::selectionChanged, Context(),
                     [this] { CaretMovedByUser(); });
}

QWidget* MemoView::Widget() const {
    return text_;
}

void MemoView::ApplyColors() {
    ControlView::ApplyColors();
    QPalette palette = text_->palette();
    // All three groups are set so that the background stays the same when the window is inactive
    // or the edit disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, ToQColor(edit_.GetColor()));
    text_->setPalette(palette);
}

void MemoView::ApplyText() {
    syncing_ = true;
    // setPlainText resets the caret and undo history, so it is called only when the text differs.
    if (text_->toPlainText() != edit_.EditText())
        text_->setPlainText(edit_.EditText());
    QTextCursor cursor = text_->textCursor();
    if (edit_.Focused()) {
        // The first call sets the anchor and the second moves the caret: SelStart 3 and SelLength
        // 4 select from 3 to 7.
        cursor.setPosition(edit_.SelStart());
        cursor.setPosition(edit_.SelStart() + edit_.SelLength(), QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(0);
    }
    text_->setTextCursor(cursor);
    text_->setReadOnly(edit_.ReadOnly());
    syncing_ = false;
}

void MemoView::CaretMovedByUser() {
    if (syncing_ || !pointing_ || !edit_.Focused())
        return;
    const QTextCursor cursor = text_->textCursor();
    // selectionStart is the lower end whichever way the user drags, so dragging from 7 back to 3
    // still gives start 3 and length 4.
    edit_.SetSelection(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
}

bool MemoView::MousePress(QWidget*, QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return true;
    if (event.type() != QEvent::MouseButtonDblClick)
        ClickModel();
    // Focus is read after ClickModel because the click may have changed it.
    pointing_ = edit_.Focused();
    return !edit_.Focused();
}

void MemoView::MouseRelease(QWidget*) {
    // The widget finishes its own handling of the release first.
    QTimer::singleShot(0, Context(), [this] { pointing_ = false; });
}

} // namespace zeb::desktop
