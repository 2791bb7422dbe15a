#pragma once

#include "ControlView.h"

class QRadioButton;

namespace zeb::ui {
class RadioButton;
}

namespace zeb::desktop {

// A radio button whose check mark is the model's: a click asks the model.
class RadioButtonView : public ControlView {
public:
    RadioButtonView(Renderer& renderer, ui::RadioButton& model);

    QWidget* Widget() const override;
    QRadioButton* Button() const { return button_; }
    bool MousePress(QWidget* target, QMouseEvent& event) override;
    void Sync(ui::Property property) override;

protected:
    void ApplyCaption() override;

private:
    ui::RadioButton& radio_;
    QRadioButton* button_;
};

} // namespace zeb::desktop
