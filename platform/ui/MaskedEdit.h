#pragma once

#include "ui/Edit.h"

namespace zeb::ui {

// An edit with an edit mask of the platform's mask language
// (core/EditMask.h); without a mask it is a plain edit with MaxLength.
class MaskedEdit : public Edit {
public:
    MaskedEdit(Form& owner, const QString& name)
        : Edit(owner, name) {}

    ComponentKind Kind() const override { return ComponentKind::MaskedEdit; }

    const QString& EditMask() const { return MaskText(); }
    // zeb::Error for a malformed mask; the text is kept when it fits.
    void SetEditMask(const QString& mask) { SetMaskText(mask); }
};

} // namespace zeb::ui
