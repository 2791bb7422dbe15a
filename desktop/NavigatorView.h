#pragma once

#include "ControlView.h"

#include <vector>

class QToolButton;

namespace zeb::ui {
class DBNavigator;
}

namespace zeb::desktop {

class AreaWidget;

// The record navigator: one flat button per visible button of the model,
// enabled as the model says; a press goes to the model.
class NavigatorView : public ControlView {
public:
    NavigatorView(Renderer& renderer, ui::DBNavigator& model);

    QWidget* Widget() const override;
    void Sync(ui::Property property) override;
    bool MousePress(QWidget* target, QMouseEvent& event) override { return false; }
    // The button for a model button (null when hidden).
    QToolButton* ButtonFor(int button) const;

private:
    void ApplyButtons();
    void Place();

    ui::DBNavigator& navigator_;
    AreaWidget* area_;
    std::vector<QToolButton*> buttons_;
};

} // namespace zeb::desktop
