#pragma once

#include "ui/Cursor.h"
#include "ui/Property.h"

#include <functional>
#include <memory>
#include <vector>

namespace zeb::ui {

class Component;
class Dialogs;
class Form;
class Observer;

// The one application object: owns the forms it creates, holds the cursor,
// the release queue and the modal runner, and reaches the user through
// Dialogs.
class Application {
public:
    // Drives a modal form until it is closed (docs/component-model.md).
    using ModalRunner = std::function<void(Form& form)>;

    explicit Application(Dialogs& dialogs);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application of this process; zeb::Error when there is none.
    static Application& Instance();

    Dialogs& GetDialogs() const { return dialogs_; }

    // Constructs T(*this, args...), announces it to observers and runs its
    // OnCreate. An exception from OnCreate destroys the form and propagates.
    template <class T, class... Args> T& CreateForm(Args&&... args);
    // Every form alive, in creation order.
    const std::vector<Form*>& Forms() const { return forms_; }
    // The first form created, unless set.
    Form* MainForm() const { return mainForm_; }
    void SetMainForm(Form* form) { mainForm_ = form; }

    Cursor GetCursor() const { return cursor_; }
    void SetCursor(Cursor cursor);

    void SetModalRunner(ModalRunner runner) { modalRunner_ = std::move(runner); }
    // The innermost form being shown modally, or nullptr.
    Form* ModalForm() const { return modalStack_.empty() ? nullptr : modalStack_.back(); }
    // True when a modal form other than form is running.
    bool BlocksInput(const Form& form) const;

    // Runs a user action as the event loop would: a zeb::Abort ends it
    // silently, any other exception is shown in an error box. Forms released
    // meanwhile are destroyed when the outermost action ends. True when the
    // action completed.
    bool Dispatch(const std::function<void()>& action);
    // Destroys the forms queued by Form::Release.
    void ProcessReleases();
    bool ReleasePending(const Form& form) const;

    void AddObserver(Observer& observer);
    void RemoveObserver(Observer& observer);

private:
    friend class Form;

    void Adopt(std::unique_ptr<Form> form);
    void Destroy(Form& form);
    void Register(Form& form);
    void Unregister(Form& form);
    void FormDestroying(Form& form);
    void QueueRelease(Form& form);
    void PushModal(Form& form);
    void PopModal(Form& form);
    // Forms no longer behind a modal form take the focus given meanwhile.
    void Reactivate();
    void RunModal(Form& form);
    void NotifyCreated(Component& component);
    void NotifyChanged(Component& component, Property property);

    Dialogs& dialogs_;
    std::vector<std::unique_ptr<Form>> owned_;
    std::vector<Form*> forms_;
    std::vector<Form*> releases_;
    std::vector<Form*> modalStack_;
    std::vector<Observer*> observers_;
    Form* mainForm_ = nullptr;
    Cursor cursor_ = Cursor::Default;
    ModalRunner modalRunner_;
    int dispatchDepth_ = 0;
};

} // namespace zeb::ui

#include "ui/Form.h"

namespace zeb::ui {

template <class T, class... Args> T& Application::CreateForm(Args&&... args) {
    auto form = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& created = *form;
    Adopt(std::move(form));
    try {
        if (created.OnCreate)
            created.OnCreate(created);
    } catch (...) {
        Destroy(created);
        throw;
    }
    return created;
}

} // namespace zeb::ui
