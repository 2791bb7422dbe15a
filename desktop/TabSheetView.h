#pragma once

#include "ControlView.h"

namespace zeb::desktop {

class AreaWidget;

// The page of a tab sheet; the page control shows it and names its tab.
class TabSheetView : public ControlView {
public:
    TabSheetView(Renderer& renderer, ui::Component& model);

    QWidget* Widget() const override;
    QWidget* ChildArea() const override;
    void Sync(ui::Property property) override;

protected:
    void ApplyColors() override;
    void ApplyVisible() override {}

private:
    AreaWidget* area_;
};

} // namespace zeb::desktop
