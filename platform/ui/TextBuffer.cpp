/*
 * Keeps an edit's text, caret and selection consistent while keys and assignments change them,
 * with or without a mask. Allows and Perform both ask After, which works out the next text and
 * caret on a copy, so a refused key changes nothing. After picks AfterPlain or AfterMasked by
 * whether the mask is empty. Whole values enter through Layout, and the caret is set after the
 * text because SetSelection clamps to the text's current size.
 */
#include "TextBuffer.h"

#include "core/Error.h"

#include <algorithm>

namespace zeb::ui {

void TextBuffer::SetMask(const EditMask& mask) {
    // Read before mask_ changes, since the old mask is what turns text_ back into a value.
    const QString value = Value();
    mask_ = mask;
    const std::optional<QString> laid = Layout(value);
    // Laying out an empty string cannot fail: input positions become blanks and literals are
    // copied.
    text_ = laid ? *laid : *Layout(QString());
    SetCaret(EndPosition());
}

QString TextBuffer::Value() const {
    return mask_.IsEmpty() ? text_ : mask_.StoredValue(text_);
}

bool TextBuffer::Fits(const QString& value) const {
    return Layout(value).has_value();
}

void TextBuffer::Assign(const QString& value) {
    const std::optional<QString> laid = Layout(value);
    if (!laid)
        throw Error(QStringLiteral("O texto \"%1\" não cabe na máscara de edição.").arg(value));
    text_ = *laid;
    SetCaret(EndPosition());
}

int TextBuffer::EndPosition() const {
    if (mask_.IsEmpty())
        return int(text_.size());
    for (int i = int(text_.size()) - 1; i >= 0; --i) {
        if (IsInput(i) && text_[i] != mask_.Blank())
            return i + 1;
    }
    return 0;
}

std::optional<QString> TextBuffer::Layout(const QString& value) const {
    if (mask_.IsEmpty())
        return value;
    QString out;
    int next = 0;
    const auto& positions = mask_.Positions();
    for (int i = 0; i < positions.size(); ++i) {
        if (positions[i].slot == EditMask::Slot::Literal) {
            out.append(positions[i].literal);
            // A literal in the value is optional: with two digits, "/" and two digits, both "1234"
            // and "12/34" give "12/34".
            if (next < value.size() && value[next] == positions[i].literal)
                ++next;
            continue;
        }
        if (next >= value.size()) {
            out.append(mask_.Blank());
            continue;
        }
        const QChar c = value[next++];
        if (c == QLatin1Char(' ') || c == mask_.Blank())
            out.append(mask_.Blank());
        else if (mask_.Accepts(i, c))
            out.append(c);
        else
            return std::nullopt;
    }
    if (next < value.size())
        return std::nullopt;
    return out;
}

bool TextBuffer::IsInput(int position) const {
    return mask_.Positions()[position].slot != EditMask::Slot::Literal;
}

bool TextBuffer::Allows(Op op, QChar c) const {
    return After(op, c).has_value();
}

bool TextBuffer::Perform(Op op, QChar c) {
    const std::optional<State> after = After(op, c);
    if (!after)
        return false;
    text_ = after->text;
    SetCaret(after->caret);
    return true;
}

void TextBuffer::SetSelection(int start, int length) {
    const int size = int(text_.size());
    selStart_ = std::clamp(start, 0, size);
    selLength_ = std::clamp(length, 0, size - selStart_);
}

std::optional<TextBuffer::State> TextBuffer::After(Op op, QChar c) const {
    if (op == Op::Type) {
        const bool lineBreak = c == QLatin1Char('\n');
        // A line break needs a multi-line buffer without a mask; other characters below 32 are
        // control characters and are refused, as is the null default.
        if (c.isNull() || (lineBreak ? !multiLine_ || !mask_.IsEmpty() : c.unicode() < 32))
            return std::nullopt;
    }
    return mask_.IsEmpty() ? AfterPlain(op, c) : AfterMasked(op, c);
}

std::optional<TextBuffer::State> TextBuffer::AfterPlain(Op op, QChar c) const {
    QString text = text_;
    int caret = selStart_;
    if (selLength_ > 0) {
        text.remove(selStart_, selLength_);
    } else if (op == Op::Backspace) {
        if (caret == 0)
            return std::nullopt;
        text.remove(--caret, 1);
    } else if (op == Op::Delete) {
        if (caret >= text.size())
            return std::nullopt;
        text.remove(caret, 1);
    }
    if (op == Op::Type) {
        text.insert(caret++, c);
        // Checked after the selection is gone: with a limit of 3, typing over the "b" of "abc"
        // fits, while inserting does not.
        if (maxLength_ > 0 && text.size() > maxLength_)
            return std::nullopt;
    }
    return State{text, caret};
}

std::optional<TextBuffer::State> TextBuffer::AfterMasked(Op op, QChar c) const {
    QString text = text_;
    const int size = int(text.size());
    int caret = selStart_;
    bool cleared = false;
    for (int i = selStart_; i < selStart_ + selLength_; ++i) {
        if (IsInput(i)) {
            text[i] = mask_.Blank();
            cleared = true;
        }
    }
    if (op == Op::Type) {
        // Typing lands on the next input position: in "12/__" with the caret at 2, a 3 goes to
        // index 3 and the caret to 4.
        int p = caret;
        while (p < size && !IsInput(p))
            ++p;
        if (p >= size || !mask_.Accepts(p, c))
            return std::nullopt;
        text[p] = c;
        caret = p + 1;
        while (caret < size && !IsInput(caret))
            ++caret;
        return State{text, caret};
    }
    // A selection holding only literals has nothing to clear, so the key is refused.
    if (cleared || selLength_ > 0)
        return cleared ? std::optional<State>(State{text, caret}) : std::nullopt;
    if (op == Op::Backspace) {
        // Backspace steps over literals: in "12/__" with the caret at 3 it blanks the 2 and leaves
        // the caret at 1.
        int p = caret - 1;
        while (p >= 0 && !IsInput(p))
            --p;
        if (p < 0)
            return std::nullopt;
        text[p] = mask_.Blank();
        return State{text, p};
    }
    int p = caret;
    while (p < size && !IsInput(p))
        ++p;
    if (p >= size)
        return std::nullopt;
    text[p] = mask_.Blank();
    return State{text, caret};
}

} // namespace zeb::ui
