/*
 * Wraps a QPushButton whose clicked signal, rather than the mouse press, calls ClickModel, so that
 * one click reaches the model once.
 */
#include "ButtonView.h"

#include "ui/Component.h"

#include <QPushButton>

namespace zeb::desktop {

ButtonView::ButtonView(Renderer& renderer, ui::Component& model)
    : ControlView(renderer, model)
    , button_(new QPushButton) {
    button_->setObjectName(model.Name());
    // A click leaves the keyboard focus in the control that had it.
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setAutoDefault(false);
    Watch(button_);
    QObject::connect(button_, &QPushButton::clicked, Context(), [this] { ClickModel(); });
}

QWidget* ButtonView::Widget() const {
    return button_;
}

void ButtonView::ApplyCaption() {
    button_->setText(Model().Caption());
}

} // namespace zeb::desktop
