/*
 * Keeps a QLineEdit and an edit model in step, with the model as the authority. ApplyText pushes
 * text, selection and alignment to the widget, while CaretMovedByUser carries caret moves back.
 * Two flags keep these directions apart: syncing_ is set while the widget is being written, and
 * pointing_ from a mouse press that leaves the model focused until just after the release.
 */
#include "EditView.h"

#include "Palette.h"

#include "ui/DBEdit.h"
#include "ui/Edit.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace zeb::desktop {

EditView::EditView(Renderer& renderer, ui::Edit& model)
    : ControlView(renderer, model)
    , edit_(model)
    , line_(new QLineEdit) {
    line_->setObjectName(model.Name());
    line_->setFocusPolicy(Qt::NoFocus);
    line_->setContextMenuPolicy(Qt::NoContextMenu);
    line_->setDragEnabled(false);
    line_->setAcceptDrops(false);
    line_->setTextMargins(1, 0, 1, 0);
    Watch(line_);
    QObject::connect(line_, &QLineEdit::cursorPositionChanged, Context(),
                     [this] { CaretMovedByUser(); });
    QObject::connect(line_, &QLineEdit::selectionChanged, Context(),
                     [this] { CaretMovedByUser(); });
}

QWidget* EditView::Widget() const {
    return line_;
}

// An edit that is not a DBEdit, or has no field, counts as not numeric.
bool EditView::ShowsNumber() const {
    const auto* bound = dynamic_cast<const ui::DBEdit*>(&edit_);
    const data::Field* field = bound ? bound->GetField() : nullptr;
    return field && (field->DataType() == data::FieldType::Float ||
                     field->DataType() == data::FieldType::Integer);
}

QColor EditView::TextColor() const {
    return ToQColor(edit_.GetFont().color);
}

void EditView::ApplyColors() {
    ControlView::ApplyColors();
    QPalette palette = line_->palette();
    const QColor background = ToQColor(edit_.GetColor());
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, background);
    palette.setColor(QPalette::Active, QPalette::Text, TextColor());
    palette.setColor(QPalette::Inactive, QPalette::Text, TextColor());
    line_->setPalette(palette);
}

void EditView::ApplyText() {
    syncing_ = true;
    // setText moves the cursor and drops the selection, so an unchanged text is not set again.
    if (line_->text() != edit_.EditText())
        line_->setText(edit_.EditText());
    // Must follow setText, because the model's positions refer to the new text.
    if (edit_.Focused()) {
        if (edit_.SelLength() > 0)
            line_->setSelection(edit_.SelStart(), edit_.SelLength());
        else
            line_->setCursorPosition(edit_.SelStart());
    } else {
        line_->deselect();
        line_->setCursorPosition(0);
    }
    line_->setReadOnly(edit_.ReadOnly());
    // Depends on focus as well as type: a numeric field jumps to the left when the edit gains
    // focus and back to the right when it loses it.
    line_->setAlignment(ShowsNumber() && !edit_.Focused() ? Qt::AlignRight | Qt::AlignVCenter
                                                          : Qt::AlignLeft | Qt::AlignVCenter);
    syncing_ = false;
    // A date edit's colour follows its text.
    ApplyColors();
}

// Connected to both the cursor and the selection signal. Without the syncing_ test, the widget
// changes made in ApplyText during a mouse press would be written back into the model halfway
// through.
void EditView::CaretMovedByUser() {
    if (syncing_ || !pointing_ || !edit_.Focused())
        return;
    if (line_->hasSelectedText())
        edit_.SetSelection(line_->selectionStart(), line_->selectedText().size());
    else
        edit_.SetSelection(line_->cursorPosition(), 0);
}

bool EditView::MousePress(QWidget*, QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return true;
    // The first press of a double click has already clicked the model, so the second must not do
    // it again.
    if (event.type() != QEvent::MouseButtonDblClick)
        ClickModel();
    pointing_ = edit_.Focused();
    // The caret goes where the user clicked only when the model gave this
    // control the focus.
    return !edit_.Focused();
}

void EditView::MouseRelease(QWidget*) {
    // A click into a mask with nothing typed yet starts at its first
    // position, wherever it landed, so that typing fills the mask.
    if (pointing_ && edit_.Focused() && edit_.Text().isEmpty() && !edit_.EditText().isEmpty() &&
        edit_.SelLength() == 0) {
        edit_.SetSelection(0, 0);
        ApplyText();
    }
    // The widget finishes its own handling of the release first.
    QTimer::singleShot(0, Context(), [this] { pointing_ = false; });
}

} // namespace zeb::desktop
