#pragma once

#include "ui/Component.h"

namespace zeb::ui {

// A toolbar button: never takes the focus, so clicking it leaves the focused
// control where it is. With a group index it stays down like a radio button.
class SpeedButton : public Component {
public:
    SpeedButton(Form& owner, const QString& name)
        : Component(owner, name) {}

    ComponentKind Kind() const override { return ComponentKind::SpeedButton; }

    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    // The image's resource name and how many states it holds.
    const QString& Glyph() const { return glyph_; }
    void SetGlyph(const QString& glyph);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int count);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index) { groupIndex_ = index; }
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool allow) { allowAllUp_ = allow; }
    bool Down() const { return down_; }
    // Pressing one button of a group releases the others.
    void SetDown(bool down);

    bool Click() override;

private:
    bool flat_ = false;
    QString glyph_;
    int numGlyphs_ = 1;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool down_ = false;
};

} // namespace zeb::ui
