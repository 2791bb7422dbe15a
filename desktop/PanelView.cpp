/*
 * Draws a container control as one AreaWidget, which is both the view's widget and the parent area
 * of its children. Each resize of the area lays the children out again, inside the bevels that
 * Sync takes from the model.
 */
#include "PanelView.h"

#include "AreaWidget.h"
#include "CaptionText.h"
#include "Palette.h"

#include "ui/Panel.h"

namespace zeb::desktop {

PanelView::PanelView(Renderer& renderer, ui::Component& model)
    : ControlView(renderer, model)
    , area_(new AreaWidget) {
    area_->setObjectName(model.Name());
    area_->OnResize = [this] {
        LayoutChildren();
    };
    Watch(area_);
}

QWidget* PanelView::Widget() const {
    return area_;
}
QWidget* PanelView::ChildArea() const {
    return area_;
}

QRect PanelView::ClientRect() const {
    const int bevel = area_->BevelWidth();
    // With a bevel width of 2, an area of 100 by 50 leaves 96 by 46, starting at (2, 2).
    return area_->rect().adjusted(bevel, bevel, -bevel, -bevel);
}

void PanelView::Sync(ui::Property property) {
    ControlView::Sync(property);
    if (property == ui::Property::Bounds) {
        // The model may be another component than a Panel; then the area's bevels are left alone.
        if (const auto* panel = dynamic_cast<const ui::Panel*>(&Model()))
            area_->SetBevels(panel->BevelOuter(), panel->BevelInner());
    }
}

void PanelView::ApplyColors() {
    ControlView::ApplyColors();
    FillBackground(*area_, Model().GetColor());
}

void PanelView::ApplyCaption() {
    area_->SetCaption(WithoutAccelerator(Model().Caption()));
}

} // namespace zeb::desktop
