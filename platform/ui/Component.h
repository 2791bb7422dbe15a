#pragma once

#include "ui/Align.h"
#include "ui/Color.h"
#include "ui/ComponentKind.h"
#include "ui/Font.h"
#include "ui/Key.h"
#include "ui/Property.h"

#include <QString>

#include <functional>
#include <vector>

namespace zeb::data {
class Field;
}

namespace zeb::ui {

class Form;

// A node of a form's tree: owned by its form, placed in a parent. What the
// screens read and set on every control lives here; each kind adds its own.
class Component {
public:
    using Event = std::function<void(Component& sender)>;
    // Setting key to QChar(0) discards it.
    using KeyEvent = std::function<void(Component& sender, QChar& key)>;

    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual ComponentKind Kind() const = 0;

    const QString& Name() const { return name_; }
    Form& Owner() const { return owner_; }
    Component* Parent() const { return parent_; }
    // Moves the component under parent (nullptr: out of the tree). Throws
    // zeb::Error when parent cannot hold it.
    void SetParent(Component* parent);
    // In the order they were placed.
    const std::vector<Component*>& Children() const { return children_; }
    // True for this component and everything below it.
    bool Contains(const Component& other) const;
    // A component below this one, by name (case ignored); zeb::Error if none.
    Component& FindChild(const QString& name) const;
    template <class T> T& FindChild(const QString& name) const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // Visible here and in every parent, on a shown form (a tab sheet only
    // while it is the active page).
    bool Showing() const;
    // Enabled here and in every parent.
    bool EnabledInTree() const;
    // Showing, enabled in the tree, and not behind a modal form: what the user
    // can reach.
    bool Reachable() const;

    // Whether this kind of control can hold the focus at all.
    virtual bool Focusable() const { return false; }
    // Code may give it the focus (a form behind a modal one keeps it for when
    // it is active again).
    bool CanFocus() const { return Focusable() && Showing() && EnabledInTree(); }
    bool Focused() const;
    // Throws zeb::Error when the control cannot take the focus; may throw what
    // an exit or enter handler throws (see docs/component-model.md).
    void SetFocus();

    // The user types into this control, which must have the focus (a Tab
    // typed may move it: the rest then goes to the new focused control).
    void TypeKey(QChar key);
    void TypeText(const QString& text);

    // The user clicks the control: refused (false) when it cannot be reached.
    virtual bool Click();
    // Runs the click handler, as code does, whatever the control's state.
    void PerformClick();

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    const ui::Font& GetFont() const { return font_; }
    void SetFont(const ui::Font& font);
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);
    const QString& Hint() const { return hint_; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
    void SetTop(int top) { SetBounds(left_, top, width_, height_); }
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    void SetBounds(int left, int top, int width, int height);
    ui::Align Align() const { return align_; }
    void SetAlign(ui::Align align);

    Event OnEnter;
    Event OnExit;
    Event OnClick;
    KeyEvent OnKeyPress;

protected:
    Component(Form& owner, const QString& name);

    // Tells the form's observers, and lets the kind react (PropertyChanged).
    void Notify(Property property);
    virtual void PropertyChanged(Property property) {}
    bool EventsBlocked() const;
    template <class F, class... Args> void Raise(const F& handler, Args&&... args) {
        if (handler && !EventsBlocked())
            handler(std::forward<Args>(args)...);
    }
    // Runs OnKeyPress; false when the handler discarded the key.
    bool RaiseKeyPress(QChar& key);

    virtual bool ShowsChild(const Component& child) const { return true; }
    virtual void ChildAdded(Component& child) {}
    virtual void ChildRemoved(Component& child) {}
    // Clicking focuses the control (before OnClick) when this is true.
    virtual bool FocusesOnClick() const { return Focusable(); }
    // Moves the focus here as a click does; false when a handler kept it away.
    bool FocusByClick();

    // The focus arrived (before OnEnter) or is about to go (before OnExit;
    // data-aware controls write their value here, and may throw to stay).
    virtual void Entering(FocusCause cause) {}
    virtual void Leaving() {}
    // A typed character or key while this control has the focus.
    virtual void HandleKey(QChar key);
    virtual void HandleKeyDown(Key key);
    // Data-aware controls showing field take the focus (Form::FocusField).
    virtual bool FocusField(const data::Field& field) { return false; }

    void SetDefaultTabStop(bool tabStop) { tabStop_ = tabStop; }
    void SetDefaultColor(Color color) { color_ = color; }

private:
    friend class Form;

    Form& owner_;
    QString name_;
    bool adopted_ = false;
    Component* parent_ = nullptr;
    std::vector<Component*> children_;
    bool enabled_ = true;
    bool visible_ = true;
    QString caption_;
    Color color_ = clBtnFace;
    ui::Font font_;
    int tag_ = 0;
    int tabOrder_ = 0;
    bool tabStop_ = false;
    QString hint_;
    bool showHint_ = false;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    ui::Align align_ = ui::Align::None;
};

namespace detail {
[[noreturn]] void ThrowWrongKind(const Component& component);
} // namespace detail

template <class T> T& Component::FindChild(const QString& name) const {
    Component& found = FindChild(name);
    if (auto* typed = dynamic_cast<T*>(&found))
        return *typed;
    detail::ThrowWrongKind(found);
}

} // namespace zeb::ui
