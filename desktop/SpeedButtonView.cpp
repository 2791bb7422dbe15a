/*
 * Shows a model speed or lookup button as a QToolButton. Presses are left to Qt, whose clicked
 * signal runs the model's click; glyph, caption and down state come back through Sync.
 */
#include "SpeedButtonView.h"

#include "Glyphs.h"

#include "ui/SpeedButton.h"

#include <QToolButton>

namespace zeb::desktop {

SpeedButtonView::SpeedButtonView(Renderer& renderer, ui::SpeedButton& model)
    : ControlView(renderer, model)
    , speed_(model)
    , button_(new QToolButton) {
    button_->setObjectName(model.Name());
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button_->setIconSize(QSize(16, 16));
    Watch(button_);
    QObject::connect(button_, &QToolButton::clicked, Context(), [this] {
        ClickModel();
        // Qt has already toggled a checkable button when clicked arrives, so the mark is set again
        // to what the model decided.
        button_->setChecked(speed_.Down());
    });
}

QWidget* SpeedButtonView::Widget() const {
    return button_;
}

void SpeedButtonView::Sync(ui::Property property) {
    switch (property) {
    case ui::Property::Glyph:
        ApplyGlyph();
        break;
    case ui::Property::Down:
        // Qt ignores setChecked on a button that is not checkable, so one outside a group (index
        // 0) becomes checkable while it is down.
        button_->setCheckable(speed_.GroupIndex() != 0 || speed_.Down());
        button_->setChecked(speed_.Down());
        break;
    default:
        ControlView::Sync(property);
        break;
    }
}

void SpeedButtonView::ApplyGlyph() {
    button_->setAutoRaise(speed_.Flat());
    QIcon icon = Glyphs::ForButton(speed_.Glyph());
    if (icon.isNull() && speed_.Kind() == ui::ComponentKind::LookupButton)
        icon = Glyphs::Icon(QStringLiteral("lookup"));
    button_->setIcon(icon);
    // Text and style depend on whether there is an icon, so they follow setIcon.
    ApplyCaption();
}

void SpeedButtonView::ApplyCaption() {
    const bool hasIcon = !button_->icon().isNull();
    const QString& caption = speed_.Caption();
    // With neither icon nor caption an ellipsis keeps the button from being blank.
    button_->setText(caption.isEmpty() && !hasIcon ? QStringLiteral("…") : caption);
    button_->setToolButtonStyle(caption.isEmpty() || !hasIcon
                                    ? (hasIcon ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly)
                                    : Qt::ToolButtonTextBesideIcon);
}

} // namespace zeb::desktop
