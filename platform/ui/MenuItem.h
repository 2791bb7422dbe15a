#pragma once

#include "ui/Component.h"
#include "ui/ShortCut.h"

namespace zeb::ui {

class MainMenu;

// An item of a main menu or of another item's submenu. A caption of "-" is a
// separator; "&" marks the accelerator letter ("&&" is a plain "&").
class MenuItem : public Component {
public:
    MenuItem(Form& owner, const QString& name);

    ComponentKind Kind() const override { return ComponentKind::MenuItem; }

    // The caption without accelerator marks, and the marked letter (upper
    // case; QChar() when none).
    QString PlainCaption() const;
    QChar Accelerator() const;
    bool IsSeparator() const { return Caption() == QLatin1String("-"); }

    const ShortCut& GetShortCut() const { return shortCut_; }
    void SetShortCut(const ShortCut& shortCut);
    // zeb::Error for a malformed text.
    void SetShortCut(const QString& text) { SetShortCut(ShortCut::Parse(text)); }
    bool Checked() const { return checked_; }
    // A radio item being checked unchecks the radio items of its group index
    // among its siblings.
    void SetChecked(bool checked);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index) { groupIndex_ = index; }
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool radio) { radioItem_ = radio; }

    // The menu this item belongs to, through its parents; nullptr when none.
    MainMenu* Menu() const;
    // Enabled and visible here and in every parent item, on a form that
    // takes input.
    bool Available() const;
    // The user chooses the item: refused (false) when it is not available.
    bool Click() override;

protected:
    void PropertyChanged(Property property) override;

private:
    ShortCut shortCut_;
    bool checked_ = false;
    int groupIndex_ = 0;
    bool radioItem_ = false;
};

} // namespace zeb::ui
