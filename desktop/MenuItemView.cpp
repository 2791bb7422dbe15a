/*
 * Represents a menu item as a QAction, with a QMenu attached while it has children. Sync copies
 * one changed property from the model to the action; a triggered action goes the other way through
 * Choose, which clicks the model item.
 */
#include "MenuItemView.h"

#include "ui/MenuItem.h"

#include <QAction>
#include <QMenu>

namespace zeb::desktop {

namespace {

// The model's key names where Qt names them otherwise.
QKeySequence ToKeySequence(const ui::ShortCut& shortCut) {
    if (shortCut.IsNone())
        return {};
    // Only the Backspace name is replaced: "Ctrl+BkSp" becomes "Ctrl+Backspace", which Qt can
    // parse.
    QString text = shortCut.ToString();
    text.replace(QLatin1String("BkSp"), QLatin1String("Backspace"));
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

} // namespace

MenuItemView::MenuItemView(Renderer& renderer, ui::MenuItem& model)
    : ControlView(renderer, model)
    , item_(model)
    , action_(new QAction(Context())) {
    action_->setObjectName(model.Name());
    // With this context the shortcut does not fire across the whole window, yet still shows beside
    // the caption.
    action_->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(action_, &QAction::triggered, Context(), [this] { Choose(); });
}

MenuItemView::~MenuItemView() {
    if (menu_)
        menu_->clear();
}

void MenuItemView::Choose() {
    Act([this] { item_.Click(); });
    // Qt toggles a checkable action before it emits triggered, so the mark is set back to what the
    // model says.
    action_->setChecked(item_.Checked());
}

void MenuItemView::Sync(ui::Property property) {
    switch (property) {
    case ui::Property::Caption:
        action_->setSeparator(item_.IsSeparator());
        action_->setText(item_.Caption());
        break;
    case ui::Property::Enabled:
        action_->setEnabled(item_.Enabled());
        break;
    case ui::Property::Visible:
        action_->setVisible(item_.Visible());
        break;
    case ui::Property::Checked:
        // Checkable comes first, since a check shows only on a checkable action. An unchecked
        // radio item stays checkable; an unchecked plain item does not.
        action_->setCheckable(item_.Checked() || item_.RadioItem());
        action_->setChecked(item_.Checked());
        break;
    case ui::Property::ShortCut:
        action_->setShortcut(ToKeySequence(item_.GetShortCut()));
        break;
    case ui::Property::Hint:
        action_->setStatusTip(item_.Hint());
        break;
    default:
        break;
    }
}

void MenuItemView::Rebuild() {
    if (ChildViews().empty()) {
        // The menu is detached before it is destroyed, so the action is not left pointing at it.
        action_->setMenu(nullptr);
        menu_.reset();
        return;
    }
    if (!menu_) {
        menu_ = std::make_unique<QMenu>();
        menu_->setObjectName(item_.Name() + QStringLiteral("_menu"));
        action_->setMenu(menu_.get());
    }
    // The same QMenu is kept and refilled in child order.
    menu_->clear();
    for (ControlView* child : ChildViews())
        menu_->addAction(static_cast<MenuItemView*>(child)->Action());
}

} // namespace zeb::desktop
