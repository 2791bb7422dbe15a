#pragma once

#include "ui/Component.h"
#include "ui/TextBuffer.h"

#include <optional>

namespace zeb::ui {

// A one-line text input. The user's keys go through OnKeyPress, then the
// control's own limits (read-only, maximum length, edit mask); only what
// passes changes the text, and every change of the text raises OnChange.
class Edit : public Component {
public:
    Edit(Form& owner, const QString& name);

    ComponentKind Kind() const override { return ComponentKind::Edit; }
    bool Focusable() const override { return true; }

    // The value: with an edit mask, its stored form ("" when nothing is typed).
    QString Text() const { return buffer_.Value(); }
    // What the control shows (with a mask, every position of it).
    const QString& EditText() const { return buffer_.Shown(); }
    // As a paste does: no key filter, OnChange when the text changes.
    // zeb::Error when the text does not fit the edit mask (nothing changes).
    void SetText(const QString& text);
    void Clear() { SetText(QString()); }

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    int SelStart() const { return buffer_.SelStart(); }
    int SelLength() const { return buffer_.SelLength(); }
    QString SelText() const { return buffer_.SelText(); }
    void SetSelection(int start, int length) { buffer_.SetSelection(start, length); }
    void SelectAll() { buffer_.SelectAll(); }

    Event OnChange;

protected:
    // Subclasses with a fixed or field-given mask set it here; zeb::Error for
    // a malformed mask.
    void SetMaskText(const QString& mask);
    const QString& MaskText() const { return maskText_; }
    void SetMultiLine(bool multiLine) { buffer_.SetMultiLine(multiLine); }
    // Shows a value that came from elsewhere (a field): the given mask (or the
    // control's own when none), a limit used when MaxLength is 0, and a value
    // that does not fit the mask shown as it is. OnChange when it changed.
    void ShowValue(const QString& value, const std::optional<QString>& mask, int sizeLimit);

    // The user is about to change the text; false refuses the key. Data-aware
    // controls put their dataset into edit state here.
    virtual bool BeginUserChange() { return true; }
    // The user changed the text.
    virtual void UserChanged() {}
    // Escape.
    virtual void Revert() {}

    void Entering(FocusCause cause) override;
    void HandleKey(QChar key) override;
    void HandleKeyDown(Key key) override;

private:
    void UserEdit(TextBuffer::Op op, QChar c = {});
    void ApplyLimit();
    void TextChanged(const QString& before);

    TextBuffer buffer_;
    QString maskText_;
    int maxLength_ = 0;
    int sizeLimit_ = 0;
    bool readOnly_ = false;
};

} // namespace zeb::ui
