#pragma once

#include "ui/Component.h"

namespace zeb::ui {

// A container whose content may scroll; scrolling is the renderer's.
class ScrollBox : public Component {
public:
    ScrollBox(Form& owner, const QString& name)
        : Component(owner, name) {}

    ComponentKind Kind() const override { return ComponentKind::ScrollBox; }
};

} // namespace zeb::ui
