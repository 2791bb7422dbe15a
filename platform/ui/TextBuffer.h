#pragma once

#include "core/EditMask.h"

#include <QString>

#include <optional>

namespace zeb::ui {

// The text of an edit as the user changes it: caret, selection, maximum
// length, and the edit mask. With a mask the shown text always has every
// position of the mask (blanks where nothing was typed) and typing
// overwrites; the value is the mask's stored form, "" when nothing is typed.
class TextBuffer {
public:
    enum class Op { Type, Backspace, Delete };

    // Keeps the current value when it fits the new mask, else blanks it.
    void SetMask(const EditMask& mask);
    const EditMask& Mask() const { return mask_; }
    // 0: no limit. Only typing is limited, as on the platform.
    void SetMaxLength(int length) { maxLength_ = length; }
    int MaxLength() const { return maxLength_; }
    // Enter types a line break.
    void SetMultiLine(bool multiLine) { multiLine_ = multiLine; }
    bool MultiLine() const { return multiLine_; }

    const QString& Shown() const { return text_; }
    QString Value() const;
    // Whether value can be laid into the mask (always true without one).
    bool Fits(const QString& value) const;
    // Replaces the text (caret at the end, nothing selected); the value must fit.
    void Assign(const QString& value);

    // Whether a key would change the text, and doing it. c is the typed
    // character for Op::Type (a line break only when multi-line).
    bool Allows(Op op, QChar c = {}) const;
    bool Perform(Op op, QChar c = {});

    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    QString SelText() const { return text_.mid(selStart_, selLength_); }
    void SetSelection(int start, int length);
    void SelectAll() { SetSelection(0, int(text_.size())); }
    void SetCaret(int position) { SetSelection(position, 0); }
    // After the last character typed (with a mask, the last filled position).
    int EndPosition() const;

private:
    struct State {
        QString text;
        int caret;
    };
    std::optional<QString> Layout(const QString& value) const;
    std::optional<State> After(Op op, QChar c) const;
    std::optional<State> AfterPlain(Op op, QChar c) const;
    std::optional<State> AfterMasked(Op op, QChar c) const;
    bool IsInput(int position) const;

    EditMask mask_;
    QString text_;
    int selStart_ = 0;
    int selLength_ = 0;
    int maxLength_ = 0;
    bool multiLine_ = false;
};

} // namespace zeb::ui
