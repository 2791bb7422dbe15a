#pragma once

#include "ControlView.h"

class QPushButton;

namespace zeb::desktop {

// A push button; a click goes to the model, which may refuse it.
class ButtonView : public ControlView {
public:
    ButtonView(Renderer& renderer, ui::Component& model);

    QWidget* Widget() const override;
    QPushButton* Button() const { return button_; }
    bool MousePress(QWidget* target, QMouseEvent& event) override { return false; }

protected:
    void ApplyCaption() override;

private:
    QPushButton* button_;
};

} // namespace zeb::desktop
