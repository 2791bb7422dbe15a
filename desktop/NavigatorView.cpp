/*
 * Draws a database navigator as a row of tool buttons and sends each click to the model's Press.
 * Specs fixes the buttons and their order, and buttons_ runs parallel to it, so one index serves
 * both. The model's set of visible buttons decides which are shown, and Place divides the width
 * among them whenever that set is applied or the area is resized.
 */
#include "NavigatorView.h"

#include "AreaWidget.h"
#include "Glyphs.h"
#include "HostTexts.h"

#include "ui/DBNavigator.h"

#include <QToolButton>

#include <array>

namespace zeb::desktop {

namespace {

struct ButtonSpec {
    ui::NavigateButton button;
    const char* glyph;
    // This is a reference, so the text it binds to has to outlive the static table.
    const QString& hint;
};

const std::array<ButtonSpec, 9>& Specs() {
    static const std::array<ButtonSpec, 9> specs{{
        {ui::NavigateButton::First, "first", texts::kNavFirst},
        {ui::NavigateButton::Prior, "prior", texts::kNavPrior},
        {ui::NavigateButton::Next, "next", texts::kNavNext},
        {ui::NavigateButton::Last, "last", texts::kNavLast},
        {ui::NavigateButton::Insert, "insert", texts::kNavInsert},
        {ui::NavigateButton::Delete, "delete", texts::kNavDelete},
        {ui::NavigateButton::Edit, "edit", texts::kNavEdit},
        {ui::NavigateButton::Post, "post", texts::kNavPost},
        {ui::NavigateButton::Cancel, "cancel", texts::kNavCancel},
    }};
    return specs;
}

} // namespace

NavigatorView::NavigatorView(Renderer& renderer, ui::DBNavigator& model)
    : ControlView(renderer, model)
    , navigator_(model)
    , area_(new AreaWidget) {
    area_->setObjectName(model.Name());
    area_->setAutoFillBackground(false);
    // No layout manages the buttons, so a resize has to position them again.
    area_->OnResize = [this] {
        Place();
    };
    for (const ButtonSpec& entry : Specs()) {
        auto* button = new QToolButton(area_);
        button->setObjectName(QStringLiteral("%1_%2").arg(model.Name(), entry.glyph));
        // Without a focus policy a click leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(Glyphs::Icon(QLatin1String(entry.glyph)));
        button->setToolTip(entry.hint);
        Watch(button);
        // The button value is copied for the click handler, which runs long after the loop's entry
        // is gone.
        const ui::NavigateButton which = entry.button;
        QObject::connect(button, &QToolButton::clicked, Context(),
                         [this, which] { Act([&] { navigator_.Press(which); }); });
        buttons_.push_back(button);
    }
    Watch(area_);
}

QWidget* NavigatorView::Widget() const {
    return area_;
}

// Gives nullptr both for a value that is not in the table and for a button the model currently
// hides.
QToolButton* NavigatorView::ButtonFor(int button) const {
    for (std::size_t i = 0; i < Specs().size(); ++i) {
        if (int(Specs()[i].button) == button)
            return navigator_.VisibleButtons().testFlag(Specs()[i].button) ? buttons_[i] : nullptr;
    }
    return nullptr;
}

void NavigatorView::Sync(ui::Property property) {
    // A change of Buttons updates visibility and enabled state together; other properties take the
    // common path.
    if (property == ui::Property::Buttons)
        ApplyButtons();
    else
        ControlView::Sync(property);
}

void NavigatorView::ApplyButtons() {
    for (std::size_t i = 0; i < Specs().size(); ++i) {
        buttons_[i]->setVisible(navigator_.VisibleButtons().testFlag(Specs()[i].button));
        buttons_[i]->setEnabled(navigator_.ButtonEnabled(Specs()[i].button));
    }
    Place();
}

// The visible buttons share the navigator's width, as on the platform.
void NavigatorView::Place() {
    std::vector<QToolButton*> shown;
    for (std::size_t i = 0; i < Specs().size(); ++i) {
        // Visibility is asked of the model because a widget does not count as visible until its
        // parents are shown.
        if (navigator_.VisibleButtons().testFlag(Specs()[i].button))
            shown.push_back(buttons_[i]);
    }
    // Leaving here also avoids a division by zero below.
    if (shown.empty())
        return;
    // Integer division drops the remainder: 9 buttons in 240 pixels get 26 each, and the last 6
    // pixels on the right stay empty.
    const int width = area_->width() / int(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->setGeometry(int(i) * width, 0, width, area_->height());
}

} // namespace zeb::desktop
