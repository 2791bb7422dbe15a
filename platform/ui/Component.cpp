/*
 * Keeps the component tree consistent and links each component to its form, which holds the focus
 * and passes changes on to observers. Property setters store a changed value first and then call
 * Notify, so whoever reacts reads the new state. User actions are checked before they act: typing
 * needs the focus, and a click needs a reachable control and, for kinds that focus on click, a
 * successful focus move before OnClick runs.
 */
#include "Component.h"

#include "Application.h"
#include "Form.h"

#include "core/Error.h"

#include <algorithm>

namespace zeb::ui {

namespace {

QString Describe(const Component& component) {
    return QStringLiteral("'%1' (%2)").arg(component.Name(), KindName(component.Kind()));
}

} // namespace

namespace detail {

void ThrowWrongKind(const Component& component) {
    throw Error(QStringLiteral("O componente %1 não é do tipo pedido.").arg(Describe(component)));
}

} // namespace detail

Component::Component(Form& owner, const QString& name)
    : owner_(owner)
    , name_(name) {}

Component::~Component() = default;

void Component::SetParent(Component* parent) {
    if (parent == parent_)
        return;
    if (parent) {
        // The owner is fixed at construction, so a parent from another form would put the
        // component in a tree its own form does not control.
        if (&parent->Owner() != &owner_)
            throw Error(QStringLiteral("%1 não pode ficar em %2, de outro formulário.")
                            .arg(Describe(*this), Describe(*parent)));
        // Contains is also true for the component itself, so neither it nor a descendant can
        // become its parent; such a cycle would make the walks up parent_ endless. These checks
        // come before any change, so a throw leaves the tree as it was.
        if (Contains(*parent) || !CanHold(parent->Kind(), Kind()))
            throw Error(QStringLiteral("%1 não pode ficar dentro de %2.")
                            .arg(Describe(*this), Describe(*parent)));
    }
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        // The old parent's hook runs when the child has left the list but parent_ still points to
        // that parent.
        parent_->ChildRemoved(*this);
    }
    parent_ = parent;
    if (parent_) {
        // Read before the push, so the component gets the last place: under a parent with three
        // children its order is 3. This replaces any tab order set before the move.
        tabOrder_ = int(parent_->children_.size());
        parent_->children_.push_back(this);
        parent_->ChildAdded(*this);
    }
    Notify(Property::Parent);
}

bool Component::Contains(const Component& other) const {
    for (const Component* c = &other; c; c = c->parent_) {
        if (c == this)
            return true;
    }
    return false;
}

Component& Component::FindChild(const QString& name) const {
    // The vector serves as a queue that grows during the walk, so the search goes level by level
    // and a near match wins over a deeper one. The outer loop uses an index because push_back may
    // move the storage.
    std::vector<const Component*> pending{this};
    for (std::size_t i = 0; i < pending.size(); ++i) {
        for (Component* child : pending[i]->children_) {
            // An empty name matches nothing, so unnamed components are not found by accident.
            if (!name.isEmpty() && child->name_.compare(name, Qt::CaseInsensitive) == 0)
                return *child;
            pending.push_back(child);
        }
    }
    throw Error(QStringLiteral("Não há componente '%1' dentro de %2.").arg(name, Describe(*this)));
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    Notify(Property::Enabled);
}

void Component::SetVisible(bool visible) {
    if (visible_ == visible)
        return;
    visible_ = visible;
    Notify(Property::Visible);
}

bool Component::Showing() const {
    if (!visible_)
        return false;
    // The climb has to end at the form: a component or subtree taken out of the tree is not
    // showing, even with visible_ set.
    if (this == &owner_)
        return true;
    return parent_ && parent_->ShowsChild(*this) && parent_->Showing();
}

bool Component::EnabledInTree() const {
    for (const Component* c = this; c; c = c->parent_) {
        if (!c->enabled_)
            return false;
    }
    return true;
}

bool Component::Reachable() const {
    return Showing() && EnabledInTree() && !owner_.App().BlocksInput(owner_);
}

bool Component::Focused() const {
    return owner_.focused_ == this;
}

void Component::SetFocus() {
    owner_.FocusControl(*this, FocusCause::Code);
}

void Component::TypeKey(QChar key) {
    if (!Focused())
        throw Error(QStringLiteral("'%1' não tem o foco.").arg(name_));
    owner_.KeyPress(key);
}

void Component::TypeText(const QString& text) {
    if (!Focused())
        throw Error(QStringLiteral("'%1' não tem o foco.").arg(name_));
    owner_.TypeText(text);
}

bool Component::Click() {
    if (!Reachable())
        return false;
    // A button whose TabStop is false skips the focus step and runs OnClick with the focus left
    // where it was.
    if (FocusesOnClick() && !FocusByClick())
        return false;
    Raise(OnClick, *this);
    return true;
}

bool Component::FocusByClick() {
    owner_.FocusControl(*this, FocusCause::Click);
    // Asked after the move, because exit and enter handlers may have sent the focus elsewhere. An
    // exception from them passes through, and OnClick does not run.
    return Focused();
}

void Component::PerformClick() {
    Raise(OnClick, *this);
}

void Component::SetCaption(const QString& caption) {
    if (caption_ == caption)
        return;
    caption_ = caption;
    Notify(Property::Caption);
}

void Component::SetColor(Color color) {
    if (color_ == color)
        return;
    color_ = color;
    Notify(Property::Color);
}

void Component::SetFont(const ui::Font& font) {
    if (font_ == font)
        return;
    font_ = font;
    Notify(Property::Font);
}

void Component::SetTabStop(bool tabStop) {
    if (tabStop_ == tabStop)
        return;
    tabStop_ = tabStop;
    Notify(Property::TabStop);
}

void Component::SetHint(const QString& hint) {
    if (hint_ == hint)
        return;
    hint_ = hint;
    Notify(Property::Hint);
}

void Component::SetShowHint(bool show) {
    if (showHint_ == show)
        return;
    showHint_ = show;
    // Shares Property::Hint with SetHint, so a listener has to read both the text and the flag.
    Notify(Property::Hint);
}

// Takes all four values at once so that a move with a resize gives one Bounds notification.
// SetLeft and its like come here with the other three values unchanged.
void Component::SetBounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Notify(Property::Bounds);
}

void Component::SetAlign(ui::Align align) {
    if (align_ == align)
        return;
    align_ = align;
    Notify(Property::Align);
}

void Component::Notify(Property property) {
    // Nothing is told before the form has taken the component in.
    if (!adopted_ || EventsBlocked())
        return;
    // The kind reacts first, so observers see the component with its own adjustments made.
    PropertyChanged(property);
    owner_.NotifyObservers(*this, property);
}

// Silences both Notify and Raise while the form is being destroyed, when handlers could reach
// components that are already gone.
bool Component::EventsBlocked() const {
    return owner_.Destroying();
}

// The key is passed by reference, so a handler can replace it as well as discard it, and the
// caller goes on with the replacement.
bool Component::RaiseKeyPress(QChar& key) {
    Raise(OnKeyPress, *this, key);
    return !key.isNull();
}

void Component::HandleKey(QChar key) {
    if (!RaiseKeyPress(key))
        return;
    // Tested after OnKeyPress, so a handler can cancel a Tab, or cause one by changing another key
    // to kTab.
    if (key == kTab)
        owner_.SelectNext(true);
}

void Component::HandleKeyDown(Key key) {
    if (key == Key::BackTab)
        owner_.SelectNext(false);
}

} // namespace zeb::ui
