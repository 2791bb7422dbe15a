#pragma once

#include "ui/Component.h"
#include "ui/FormTypes.h"

#include <functional>
#include <memory>
#include <vector>

namespace zeb::data {
class Field;
}

namespace zeb::ui {

class Application;
class MainMenu;
class Observer;

// A screen: owns its components, holds the one focused control, and routes
// the user's keys. Create forms with Application::CreateForm so that closing
// with CloseAction::Free can release them.
class Form : public Component {
public:
    using FormEvent = std::function<void(Form& sender)>;
    using CloseQueryEvent = std::function<void(Form& sender, bool& canClose)>;
    using CloseEvent = std::function<void(Form& sender, CloseAction& action)>;

    Form(Application& application, const QString& name);
    ~Form() override;

    ComponentKind Kind() const override { return ComponentKind::Form; }
    Application& App() const { return app_; }

    // A new component owned by this form, placed under parent (nullptr: out of
    // the tree, as for a helper control a screen keeps for itself). Names are
    // unique within the form, case ignored; "" is allowed and never found.
    template <class T> T& Create(const QString& name, Component* parent = nullptr);
    // Every component of the form but the form itself, in creation order.
    const std::vector<Component*>& Components() const { return components_; }
    Component* FindComponentOrNull(const QString& name) const;
    // Letters, digits and "_", not starting with a digit.
    static bool IsValidName(const QString& name);
    // zeb::Error for an unknown name or a component of another kind.
    Component& FindComponent(const QString& name) const;
    template <class T> T& FindComponent(const QString& name) const;

    const QString& ScreenCode() const { return screenCode_; }
    void SetScreenCode(const QString& code) { screenCode_ = code; }
    FormStyle GetFormStyle() const { return style_; }
    void SetFormStyle(FormStyle style) { style_ = style; }
    WindowState GetWindowState() const { return windowState_; }
    void SetWindowState(WindowState state);

    // Shows the form; the first time (and after each hide) runs OnShow, gives
    // the focus to ActiveControl (or the first control in tab order), then
    // runs OnActivate.
    void Show();
    void Hide();
    // Shows the form modally: the application's modal runner drives it and
    // the call returns once the form is closed (docs/component-model.md).
    ModalResult ShowModal();
    bool Modal() const { return modal_; }
    ModalResult GetModalResult() const { return modalResult_; }
    // Closes a modal form when result is not None.
    void SetModalResult(ModalResult result);
    // OnCloseQuery, then OnClose with the default action (Minimize for an
    // MDI child, Hide otherwise); true when the form closed.
    bool Close();
    // Queues the form for destruction once the current action has finished.
    void Release();

    // The focused control; before the form is shown, or while it is behind a
    // modal form, the one that will be.
    Component* ActiveControl() const {
        return pendingFocus_ ? pendingFocus_ : focused_ ? focused_ : initialFocus_;
    }
    void SetActiveControl(Component* control);
    MainMenu* Menu() const { return menu_; }
    void SetMenu(MainMenu* menu) { menu_ = menu; }

    // Moves the focus to the next (or previous) control in tab order.
    bool SelectNext(bool forward);
    // A typed character or key for the focused control; false when nothing
    // has the focus.
    bool KeyPress(QChar key);
    bool KeyDown(Key key);
    void TypeText(const QString& text);
    // Clicks the enabled, visible menu item with this shortcut ("Ctrl+T").
    bool PressShortCut(const QString& shortCut);
    // Focuses the first control (in creation order) that shows the field and
    // can take the focus; false when there is none.
    bool FocusField(const data::Field& field);

    FormEvent OnCreate;
    FormEvent OnShow;
    FormEvent OnActivate;
    CloseQueryEvent OnCloseQuery;
    CloseEvent OnClose;

    void AddObserver(Observer& observer);
    void RemoveObserver(Observer& observer);

protected:
private:
    friend class Component;
    friend class Application;

    void Adopt(std::unique_ptr<Component> component);
    void CheckNewName(const QString& name) const;
    void FocusControl(Component& target, FocusCause cause);
    std::vector<Component*> TabList() const;
    void NotifyObservers(Component& component, Property property);
    void Announce();
    // A modal form in front of this one closed: a focus given meanwhile moves now.
    void Reactivated();
    void BeginDestroy();
    bool Destroying() const { return destroying_; }

    Application& app_;
    std::vector<std::unique_ptr<Component>> owned_;
    std::vector<Component*> components_;
    std::vector<Observer*> observers_;
    QString screenCode_;
    FormStyle style_ = FormStyle::Normal;
    WindowState windowState_ = WindowState::Normal;
    Component* focused_ = nullptr;
    Component* initialFocus_ = nullptr;
    Component* pendingFocus_ = nullptr;
    MainMenu* menu_ = nullptr;
    ModalResult modalResult_ = ModalResult::None;
    bool modal_ = false;
    bool announced_ = false;
    bool destroying_ = false;
    // Focus moves nest when a handler moves the focus itself; see FocusControl.
    unsigned moveSerial_ = 0;
    int moveDepth_ = 0;
    std::vector<Component*> exited_;
};

template <class T> T& Form::Create(const QString& name, Component* parent) {
    CheckNewName(name);
    auto component = std::make_unique<T>(*this, name);
    T& created = *component;
    if (parent)
        created.SetParent(parent);
    Adopt(std::move(component));
    return created;
}

template <class T> T& Form::FindComponent(const QString& name) const {
    Component& found = FindComponent(name);
    if (auto* typed = dynamic_cast<T*>(&found))
        return *typed;
    detail::ThrowWrongKind(found);
}

} // namespace zeb::ui
