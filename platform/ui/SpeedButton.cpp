/*
 * Holds a toolbar button's state and notifies of a property only when its value really changes.
 * Clicks on a grouped button go through SetDown, which also releases the rest of the group.
 */
#include "SpeedButton.h"

#include "core/Error.h"

namespace zeb::ui {

void SpeedButton::SetFlat(bool flat) {
    if (flat_ == flat)
        return;
    flat_ = flat;
    Notify(Property::Style);
}

void SpeedButton::SetGlyph(const QString& glyph) {
    if (glyph_ == glyph)
        return;
    glyph_ = glyph;
    Notify(Property::Glyph);
}

void SpeedButton::SetNumGlyphs(int count) {
    if (count < 1 || count > 4)
        throw Error(QStringLiteral("'%1': o número de imagens deve ser de 1 a 4, não %2.")
                        .arg(Name())
                        .arg(count));
    if (numGlyphs_ == count)
        return;
    numGlyphs_ = count;
    Notify(Property::Glyph);
}

void SpeedButton::SetDown(bool down) {
    if (down_ == down)
        return;
    // Set before the siblings are released; their SetDown(false) skips the group loop, so the
    // recursion ends after one level.
    down_ = down;
    if (down_ && groupIndex_ != 0 && Parent()) {
        for (Component* sibling : Parent()->Children()) {
            auto* button = dynamic_cast<SpeedButton*>(sibling);
            if (button && button != this && button->groupIndex_ == groupIndex_)
                button->SetDown(false);
        }
    }
    Notify(Property::Down);
}

bool SpeedButton::Click() {
    if (!Reachable())
        return false;
    // Without allowAllUp_ this is SetDown(true), so a pressed button stays down; with it, a second
    // click releases it.
    if (groupIndex_ != 0)
        SetDown(!(down_ && allowAllUp_));
    Raise(OnClick, *this);
    return true;
}

} // namespace zeb::ui
