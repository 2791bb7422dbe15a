/*
 * Implements the text editing shared by the edit controls on top of a TextBuffer, which holds the
 * text, mask, selection and caret. Text arrives by three routes: SetText from code, ShowValue for
 * a value to display, and UserEdit for keystrokes. Each remembers the shown text first and ends in
 * TextChanged, which notifies only on a visible difference.
 */
#include "Edit.h"

#include "Form.h"

#include "core/Error.h"

#include <algorithm>

namespace zeb::ui {

Edit::Edit(Form& owner, const QString& name)
    : Component(owner, name) {
    SetDefaultTabStop(true);
    SetDefaultColor(clWindow);
}

void Edit::SetText(const QString& text) {
    // Tested before anything changes, so a refused text leaves the old one in place.
    if (!buffer_.Fits(text))
        throw Error(QStringLiteral("O texto \"%1\" não cabe na máscara \"%2\" de '%3'.")
                        .arg(text, maskText_, Name()));
    // Unlike in UserEdit, a false result does not stop the assignment; it just skips UserChanged.
    const bool userChange = BeginUserChange();
    const QString before = buffer_.Shown();
    buffer_.Assign(text);
    if (userChange)
        UserChanged();
    TextChanged(before);
}

void Edit::SetMaxLength(int length) {
    maxLength_ = std::max(0, length);
    ApplyLimit();
}

void Edit::ApplyLimit() {
    // A maximum length of its own wins over the limit given to ShowValue: 10 with a size limit of
    // 30 gives 10, and 0 gives 30.
    buffer_.SetMaxLength(maxLength_ > 0 ? maxLength_ : sizeLimit_);
}

void Edit::SetReadOnly(bool readOnly) {
    if (readOnly_ == readOnly)
        return;
    readOnly_ = readOnly;
    Notify(Property::ReadOnly);
}

void Edit::SetMaskText(const QString& mask) {
    if (mask == maskText_)
        return;
    const QString before = buffer_.Shown();
    buffer_.SetMask(EditMask::Parse(mask));
    maskText_ = mask;
    Notify(Property::EditMask);
    TextChanged(before);
}

// Displays a value without BeginUserChange or UserChanged, so it does not count as an edit by the
// user. Without a mask argument the current one is kept.
void Edit::ShowValue(const QString& value, const std::optional<QString>& mask, int sizeLimit) {
    sizeLimit_ = sizeLimit;
    ApplyLimit();
    const QString before = buffer_.Shown();
    // Noted before the buffer changes, so a fully selected text is fully selected again
    // afterwards.
    const bool wholeSelected = buffer_.SelLength() > 0 && buffer_.SelLength() == before.size();
    const QString wanted = mask.value_or(maskText_);
    if (wanted != maskText_) {
        buffer_.SetMask(EditMask::Parse(wanted));
        maskText_ = wanted;
        Notify(Property::EditMask);
    }
    if (buffer_.Fits(value)) {
        buffer_.Assign(value);
    } else {
        // A stored value the mask cannot show is shown as it is.
        buffer_.SetMask(EditMask());
        // Cleared along with the buffer's mask, so a later call that passes the mask sees a
        // difference and sets it again.
        maskText_.clear();
        buffer_.Assign(value);
    }
    if (wholeSelected)
        buffer_.SelectAll();
    TextChanged(before);
}

void Edit::TextChanged(const QString& before) {
    if (buffer_.Shown() == before)
        return;
    Notify(Property::Text);
    Raise(OnChange, *this);
}

void Edit::Entering(FocusCause cause) {
    if (cause == FocusCause::Click)
        buffer_.SetCaret(buffer_.EndPosition());
    else
        buffer_.SelectAll();
}

void Edit::HandleKey(QChar key) {
    // The key press handlers come first; a false result drops the key before it has any effect.
    if (!RaiseKeyPress(key))
        return;
    if (key == kTab) {
        Owner().SelectNext(true);
    } else if (key == kEscape) {
        Revert();
    } else if (key == kBackspace) {
        UserEdit(TextBuffer::Op::Backspace);
    } else if (key == kEnter) {
        if (buffer_.MultiLine())
            UserEdit(TextBuffer::Op::Type, QLatin1Char('\n'));
    } else {
        UserEdit(TextBuffer::Op::Type, key);
    }
}

void Edit::HandleKeyDown(Key key) {
    const int caret = buffer_.SelStart() + buffer_.SelLength();
    switch (key) {
    case Key::Delete:
        UserEdit(TextBuffer::Op::Delete);
        break;
    case Key::Left:
        // With a selection, the arrows collapse it to the near end: for 3 to 6 selected, Left goes
        // to 3 and Right to 6.
        buffer_.SetCaret(buffer_.SelLength() > 0 ? buffer_.SelStart() : caret - 1);
        break;
    case Key::Right:
        buffer_.SetCaret(buffer_.SelLength() > 0 ? caret : caret + 1);
        break;
    case Key::Home:
        buffer_.SetCaret(0);
        break;
    case Key::End:
        buffer_.SetCaret(buffer_.EndPosition());
        break;
    default:
        Component::HandleKeyDown(key);
        break;
    }
}

void Edit::UserEdit(TextBuffer::Op op, QChar c) {
    // The order matters: a read-only control or a key the buffer does not allow must not begin a
    // change.
    if (readOnly_ || !buffer_.Allows(op, c) || !BeginUserChange())
        return;
    const QString before = buffer_.Shown();
    if (!buffer_.Perform(op, c))
        return;
    UserChanged();
    TextChanged(before);
}

} // namespace zeb::ui
