#pragma once

#include "ControlView.h"

class QToolButton;

namespace zeb::ui {
class SpeedButton;
}

namespace zeb::desktop {

// Toolbar and lookup buttons: a flat button with the glyph (or caption);
// pressed buttons of a group stay down. Never takes the focus.
class SpeedButtonView : public ControlView {
public:
    SpeedButtonView(Renderer& renderer, ui::SpeedButton& model);

    QWidget* Widget() const override;
    QToolButton* Button() const { return button_; }
    bool MousePress(QWidget* target, QMouseEvent& event) override { return false; }
    void Sync(ui::Property property) override;

protected:
    void ApplyCaption() override;

private:
    void ApplyGlyph();

    ui::SpeedButton& speed_;
    QToolButton* button_;
};

} // namespace zeb::desktop
