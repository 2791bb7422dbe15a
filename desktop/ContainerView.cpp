/*
 * Gives panels, group boxes and tab sheets one widget that both stands for the control and holds
 * its children. Resizing that widget runs LayoutChildren, which places the children within
 * ClientRect; panels and group boxes shrink that rectangle to spare their edges. Colours are
 * applied in two steps, the base class setting text and font before the background is filled. A
 * tab sheet differs in that its parent page control handles its tab and its place.
 */
#include "ContainerView.h"

#include "AreaWidget.h"
#include "CaptionText.h"
#include "PageControlView.h"
#include "Palette.h"

#include "ui/Panel.h"

#include <QGroupBox>
#include <QResizeEvent>

namespace zeb::desktop {

namespace {

// All three groups get the colour, so a disabled or inactive container looks the same. A plain
// child widget does not paint its Window colour unless auto-fill is on.
void FillBackground(QWidget& widget, ui::Color color) {
    QPalette palette = widget.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, ToQColor(color));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// A group box that lays its children out again when resized.
class GroupBoxWidget : public QGroupBox {
public:
    explicit GroupBoxWidget(std::function<void()> onResize)
        : onResize_(std::move(onResize)) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        QGroupBox::resizeEvent(event);
        // Called without a check, so the constructor must be given a non-empty function.
        onResize_();
    }

private:
    std::function<void()> onResize_;
};

} // namespace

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
    // With both bevels shown the inset is 2, so a 100 by 50 area leaves 96 by 46 starting at (2,
    // 2).
    return area_->rect().adjusted(bevel, bevel, -bevel, -bevel);
}

void PanelView::Sync(ui::Property property) {
    ControlView::Sync(property);
    // Bevels are read again with each Bounds sync. A model that is not a ui::Panel fails the cast
    // and stays without bevels.
    if (property == ui::Property::Bounds) {
        if (const auto* panel = dynamic_cast<const ui::Panel*>(&Model()))
            area_->SetBevels(panel->BevelOuter(), panel->BevelInner());
    }
}

void PanelView::ApplyColors() {
    ControlView::ApplyColors();
    FillBackground(*area_, Model().GetColor());
}

void PanelView::ApplyCaption() {
    // AreaWidget draws its caption as plain text, where "&" would show; the group box title keeps
    // it because QGroupBox interprets it.
    area_->SetCaption(WithoutAccelerator(Model().Caption()));
}

GroupBoxView::GroupBoxView(Renderer& renderer, ui::Component& model)
    : ControlView(renderer, model)
    , box_(new GroupBoxWidget([this] { LayoutChildren(); })) {
    box_->setObjectName(model.Name());
    Watch(box_);
}

QWidget* GroupBoxView::Widget() const {
    return box_;
}
QWidget* GroupBoxView::ChildArea() const {
    return box_;
}

QRect GroupBoxView::ClientRect() const {
    const int captionHeight = box_->fontMetrics().height();
    return box_->rect().adjusted(2, captionHeight, -2, -2);
}

void GroupBoxView::ApplyColors() {
    ControlView::ApplyColors();
    FillBackground(*box_, Model().GetColor());
}

void GroupBoxView::ApplyCaption() {
    box_->setTitle(Model().Caption());
}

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
        // The cast gives null while the sheet has no parent view or one of another kind; the tab
        // update is then skipped.
        if (auto* pages = dynamic_cast<PageControlView*>(ParentView()))
            pages->SyncTab(*this);
        // This case does not reach the base Sync, so the page's own enabled state has to be set
        // here.
        if (property == ui::Property::Enabled)
            area_->setEnabled(Model().Enabled());
        break;
    case ui::Property::Bounds:
        // Unlike the base class, this does not ask the parent for a new layout; only the sheet's
        // children are placed again.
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
