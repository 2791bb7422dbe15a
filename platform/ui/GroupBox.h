#pragma once

#include "ui/Component.h"

namespace zeb::ui {

// A framed container with a caption.
class GroupBox : public Component {
public:
    GroupBox(Form& owner, const QString& name)
        : Component(owner, name) {}

    ComponentKind Kind() const override { return ComponentKind::GroupBox; }
};

} // namespace zeb::ui
