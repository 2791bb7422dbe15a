#pragma once

#include "ControlView.h"

namespace zeb::desktop {

class AreaWidget;

// Panels and scroll boxes: a filled area with the panel's bevels.
class PanelView : public ControlView {
public:
    PanelView(Renderer& renderer, ui::Component& model);

    QWidget* Widget() const override;
    QWidget* ChildArea() const override;
    QRect ClientRect() const override;
    void Sync(ui::Property property) override;

protected:
    void ApplyColors() override;
    void ApplyCaption() override;

private:
    AreaWidget* area_;
};

} // namespace zeb::desktop
