/*
 * Keeps a menu item's caption marks, shortcut and check state, and decides whether it may be
 * chosen. Changes that alter how the item looks go up the parent chain to the main menu, which
 * raises its own event. An item outside a main menu reports to nobody and cannot be clicked.
 */
#include "MenuItem.h"

#include "Application.h"
#include "MainMenu.h"

namespace zeb::ui {

MenuItem::MenuItem(Form& owner, const QString& name)
    : Component(owner, name) {}

QString MenuItem::PlainCaption() const {
    QString plain;
    const QString& caption = Caption();
    for (int i = 0; i < caption.size(); ++i) {
        // Drops the mark and keeps the character after it: "A && &B" gives "A & B". A lone "&" at
        // the very end stays.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        plain.append(caption[i]);
    }
    return plain;
}

QChar MenuItem::Accelerator() const {
    const QString& caption = Caption();
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toUpper();
        // Steps over the second "&" of a pair, so that "A&&B" does not yield B as its accelerator.
        ++i;
    }
    return {};
}

void MenuItem::SetShortCut(const ShortCut& shortCut) {
    if (shortCut_ == shortCut)
        return;
    shortCut_ = shortCut;
    Notify(Property::ShortCut);
}

void MenuItem::SetChecked(bool checked) {
    if (checked_ == checked)
        return;
    checked_ = checked;
    if (checked_ && radioItem_ && Parent()) {
        for (Component* sibling : Parent()->Children()) {
            auto* item = static_cast<MenuItem*>(sibling);
            // Siblings are unchecked, and notify, before this item does. Passing false keeps the
            // nested call out of this loop.
            if (item != this && item->radioItem_ && item->groupIndex_ == groupIndex_)
                item->SetChecked(false);
        }
    }
    Notify(Property::Checked);
}

MainMenu* MenuItem::Menu() const {
    Component* c = Parent();
    while (c && c->Kind() == ComponentKind::MenuItem)
        c = c->Parent();
    // The first ancestor that is not a menu item is taken to be the main menu, without a check.
    return c ? static_cast<MainMenu*>(c) : nullptr;
}

bool MenuItem::Available() const {
    for (const Component* c = this; c && c->Kind() == ComponentKind::MenuItem; c = c->Parent()) {
        if (!c->Enabled() || !c->Visible())
            return false;
    }
    return Menu() && Owner().Visible() && !Owner().App().BlocksInput(Owner());
}

bool MenuItem::Click() {
    if (!Available())
        return false;
    Raise(OnClick, *this);
    return true;
}

void MenuItem::PropertyChanged(Property property) {
    if (property != Property::Caption && property != Property::Enabled &&
        property != Property::Visible && property != Property::Checked)
        return;
    if (MainMenu* menu = Menu())
        menu->ItemChanged(*this, property == Property::Visible);
}

} // namespace zeb::ui
