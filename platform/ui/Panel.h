/*
 * Stores an inner and an outer bevel and reports a change of either as the same Style property, so
 * an observer has to read both.
 */
#pragma once

#include "ui/Bevel.h"
#include "ui/Component.h"

namespace zeb::ui {

class Panel : public Component {
public:
    Panel(Form& owner, const QString& name)
        : Component(owner, name) {}

    ComponentKind Kind() const override { return ComponentKind::Panel; }

    Bevel BevelInner() const { return bevelInner_; }
    void SetBevelInner(Bevel bevel) {
        // An unchanged value sends no notification.
        if (bevelInner_ == bevel)
            return;
        bevelInner_ = bevel;
        Notify(Property::Style);
    }
    Bevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(Bevel bevel) {
        if (bevelOuter_ == bevel)
            return;
        bevelOuter_ = bevel;
        Notify(Property::Style);
    }

private:
    Bevel bevelInner_ = Bevel::None;
    // A new panel is raised by its outer bevel alone.
    Bevel bevelOuter_ = Bevel::Raised;
};

} // namespace zeb::ui
