/*
 * Shows a tab sheet as an area widget that holds the children's widgets and lays them out again on
 * each resize. The tab belongs to the parent page control's view, so changes that affect it are
 * passed on there.
 */
#include "TabSheetView.h"

#include "AreaWidget.h"
#include "PageControlView.h"
#include "Palette.h"

#include "ui/Component.h"

namespace zeb::desktop {

TabSheetView::TabSheetView(Renderer& renderer, ui::Component& model)
    : ControlView(renderer, model)
    , area_(new AreaWidget) {
    area_->setObjectName(model.Name());
    area_->OnResize = [this] {
        LayoutChildren();
    };
    Watch(area_);
}

QWidget* TabSheetView::Widget() const {
    return area_;
}
QWidget* TabSheetView::ChildArea() const {
    return area_;
}

void TabSheetView::Sync(ui::Property property) {
    switch (property) {
    case ui::Property::Caption:
    case ui::Property::Enabled:
    case ui::Property::TabVisible:
        // Null when the parent is no page control view; there is then no tab to update.
        if (auto* pages = dynamic_cast<PageControlView*>(ParentView()))
            pages->SyncTab(*this);
        if (property == ui::Property::Enabled)
            area_->setEnabled(Model().Enabled());
        break;
    case ui::Property::Bounds:
        // The model's bounds do not move the page itself; only its children are laid out again.
        LayoutChildren();
        break;
    default:
        ControlView::Sync(property);
        break;
    }
}

void TabSheetView::ApplyColors() {
    ControlView::ApplyColors();
    FillBackground(*area_, Model().GetColor());
}

} // namespace zeb::desktop
