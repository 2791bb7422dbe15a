/*
 * Keeps a widget in step with its component and carries user actions back to it. SyncAll sends a
 * fixed list of properties through the virtual Sync, which reads the model and calls an Apply
 * method or a layout. Layout works downwards: the parent view places this widget, then this view
 * places its children. In the other direction, Watch registers a widget's input with the renderer,
 * and ClickModel runs the model's Click inside Act.
 */
#include "ControlView.h"

#include "AlignLayout.h"
#include "Palette.h"
#include "Renderer.h"

#include "ui/Component.h"
#include "ui/Form.h"

#include <QWidget>

#include <algorithm>

namespace zeb::desktop {

namespace {

// A property missing here is not part of SyncAll. Align needs no entry, since the base Sync treats
// it just like Bounds.
constexpr ui::Property kAllProperties[] = {
    ui::Property::Caption,    ui::Property::Text,        ui::Property::Enabled,
    ui::Property::Visible,    ui::Property::Color,       ui::Property::Font,
    ui::Property::Bounds,     ui::Property::Hint,        ui::Property::TabStop,
    ui::Property::ReadOnly,   ui::Property::EditMask,    ui::Property::Checked,
    ui::Property::Down,       ui::Property::Glyph,       ui::Property::ShortCut,
    ui::Property::Columns,    ui::Property::Options,     ui::Property::Rows,
    ui::Property::Selection,  ui::Property::Buttons,     ui::Property::ActivePage,
    ui::Property::TabVisible, ui::Property::WindowState,
};

} // namespace

ControlView::ControlView(Renderer& renderer, ui::Component& model)
    : renderer_(renderer)
    , model_(model) {}

ControlView::~ControlView() = default;

ui::Form& ControlView::Form() const {
    return model_.Owner();
}

QRect ControlView::ClientRect() const {
    QWidget* area = ChildArea();
    return area ? area->rect() : QRect();
}

void ControlView::AddChild(ControlView& child) {
    if (QWidget* area = ChildArea()) {
        // setParent hides a widget, so its visibility must be applied again afterwards.
        child.Widget()->setParent(area);
        child.ApplyVisible();
    }
    LayoutChildren();
}

void ControlView::RemoveChild(ControlView& child) {
    // children_ is not changed here, so a child still listed and still parented to the area would
    // be placed again.
    LayoutChildren();
}

void ControlView::LayoutChildren() {
    QWidget* area = ChildArea();
    if (!area || children_.empty())
        return;
    // placed, items and the resulting rectangles match by index, so a child left out here must be
    // missing from all three.
    std::vector<ControlView*> placed;
    for (ControlView* child : children_) {
        // A form's menu bar, for one, lives outside the child area.
        if (child->Widget() && child->Widget()->parentWidget() == area)
            placed.push_back(child);
    }
    std::vector<AlignItem> items;
    items.reserve(placed.size());
    for (ControlView* child : placed) {
        const ui::Component& c = child->Model();
        // A hidden control counts as non-aligned, so it keeps its own bounds and takes no room
        // from its aligned siblings.
        const bool aligned = c.Visible() && c.Align() != ui::Align::None;
        items.push_back(
            {aligned ? c.Align() : ui::Align::None,
             QRect(QPoint(c.Left(), c.Top()), child->PlacedSize(QSize(c.Width(), c.Height())))});
    }
    const std::vector<QRect> rects = AlignLayout(ClientRect(), items);
    for (std::size_t i = 0; i < placed.size(); ++i)
        placed[i]->Widget()->setGeometry(rects[i]);
}

void ControlView::SyncAll() {
    for (ui::Property property : kAllProperties)
        Sync(property);
}

void ControlView::Sync(ui::Property property) {
    QWidget* widget = Widget();
    if (!widget)
        return;
    switch (property) {
    case ui::Property::Visible:
        ApplyVisible();
        // Showing or hiding an aligned control changes the room its siblings share; a non-aligned
        // one affects no one else.
        if (parent_ && model_.Align() != ui::Align::None)
            parent_->LayoutChildren();
        break;
    case ui::Property::Enabled:
        widget->setEnabled(model_.Enabled());
        break;
    case ui::Property::Bounds:
    case ui::Property::Align:
        // The parent goes first because this widget's new size decides how its own children are
        // laid out.
        if (parent_)
            parent_->LayoutChildren();
        LayoutChildren();
        break;
    case ui::Property::Color:
    case ui::Property::Font:
        ApplyColors();
        break;
    case ui::Property::Hint:
        widget->setToolTip(model_.Hint());
        break;
    case ui::Property::Caption:
        ApplyCaption();
        break;
    case ui::Property::Text:
    case ui::Property::ReadOnly:
    case ui::Property::EditMask:
        ApplyText();
        break;
    default:
        break;
    }
}

void ControlView::ApplyVisible() {
    if (QWidget* widget = Widget())
        widget->setVisible(model_.Visible());
}

void ControlView::ApplyColors() {
    QWidget* widget = Widget();
    if (!widget)
        return;
    QPalette palette = widget->palette();
    const QColor text = ToQColor(model_.GetFont().color);
    // The Disabled group is left alone, so a disabled control keeps its usual disabled text
    // colour. Starting from the widget's current palette also preserves roles set elsewhere, such
    // as a container's Window colour.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Text, text);
    }
    widget->setPalette(palette);
    widget->setFont(ToQFont(model_.GetFont(), DesignFont()));
}

bool ControlView::MousePress(QWidget*, QMouseEvent&) {
    ClickModel();
    // The press has clicked the model but still goes on to the widget for its normal handling.
    return false;
}

void ControlView::Watch(QWidget* widget) {
    renderer_.Watch(widget, *this);
}

bool ControlView::Act(const std::function<void()>& action) const {
    return renderer_.Act(action);
}

bool ControlView::ClickModel() const {
    // Stays false when the action fails before Click returns, so callers see failure and refusal
    // alike.
    bool clicked = false;
    Act([&] { clicked = model_.Click(); });
    return clicked;
}

} // namespace zeb::desktop
