/*
 * Shows a model radio button as a QRadioButton whose mark is copied from the model. A left press
 * runs the model's click first, and the state that results is then written to the widget.
 */
#include "RadioButtonView.h"

#include "ui/RadioButton.h"

#include <QMouseEvent>
#include <QRadioButton>

namespace zeb::desktop {

RadioButtonView::RadioButtonView(Renderer& renderer, ui::RadioButton& model)
    : ControlView(renderer, model)
    , radio_(model)
    , button_(new QRadioButton) {
    button_->setObjectName(model.Name());
    button_->setFocusPolicy(Qt::NoFocus);
    // Auto exclusion would let Qt uncheck sibling buttons by itself, with no change in the model.
    button_->setAutoExclusive(false);
    Watch(button_);
}

QWidget* RadioButtonView::Widget() const {
    return button_;
}

bool RadioButtonView::MousePress(QWidget*, QMouseEvent& event) {
    if (event.button() == Qt::LeftButton)
        ClickModel();
    button_->setChecked(radio_.Checked());
    // True stops the event in the renderer's filter, so QRadioButton never toggles its own mark.
    return true;
}

void RadioButtonView::Sync(ui::Property property) {
    if (property == ui::Property::Checked)
        button_->setChecked(radio_.Checked());
    else
        ControlView::Sync(property);
}

void RadioButtonView::ApplyCaption() {
    button_->setText(radio_.Caption());
}

} // namespace zeb::desktop
