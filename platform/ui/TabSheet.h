#pragma once

#include "ui/Component.h"

namespace zeb::ui {

class PageControl;

// One page of a PageControl; its controls show only while it is the active
// page. A disabled sheet refuses a click on its tab and disables its controls.
class TabSheet : public Component {
public:
    TabSheet(Form& owner, const QString& name)
        : Component(owner, name) {}

    ComponentKind Kind() const override { return ComponentKind::TabSheet; }

    PageControl* GetPageControl() const;
    // The position among its page control's pages; -1 outside one.
    int PageIndex() const;
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool visible);

private:
    bool tabVisible_ = true;
};

} // namespace zeb::ui
