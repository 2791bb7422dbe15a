/*
 * Owns the forms given to Adopt(), tracks registered forms, pending releases and the modal stack,
 * and passes component events on to observers. Dispatch() is the frame around an action: it turns
 * errors into message boxes and, when the outermost call ends, destroys the forms queued by
 * QueueRelease(), so that a form can ask for its own release while its code is still running.
 * Apart from owned_, the form lists hold plain pointers, so a form must be unregistered before it
 * is gone.
 */
#include "Application.h"

#include "Dialogs.h"
#include "Observer.h"

#include "core/Abort.h"
#include "core/Error.h"

#include <algorithm>

namespace zeb::ui {

namespace {

Application* current = nullptr;

} // namespace

Application::Application(Dialogs& dialogs)
    : dialogs_(dialogs) {
    if (current)
        throw Error(QStringLiteral("Já existe uma aplicação neste processo."));
    current = this;
}

Application::~Application() {
    // Goes from the newest form to the oldest. current is cleared only afterwards, so Instance()
    // still works while the forms are being destroyed.
    while (!owned_.empty())
        Destroy(*owned_.back());
    current = nullptr;
}

Application& Application::Instance() {
    if (!current)
        throw Error(QStringLiteral("Não há aplicação criada."));
    return *current;
}

void Application::Adopt(std::unique_ptr<Form> form) {
    Form& adopted = *form;
    owned_.push_back(std::move(form));
    // The first form adopted becomes the main form. This and the ownership are settled before
    // Announce(), so whatever that sets off finds them in place.
    if (!mainForm_)
        mainForm_ = &adopted;
    adopted.Announce();
}

void Application::Destroy(Form& form) {
    const auto at = std::find_if(owned_.begin(), owned_.end(),
                                 [&](const std::unique_ptr<Form>& f) { return f.get() == &form; });
    if (at == owned_.end())
        return;
    // The form leaves owned_ before BeginDestroy(), so a nested Destroy() for the same form finds
    // nothing and returns.
    std::unique_ptr<Form> doomed = std::move(*at);
    owned_.erase(at);
    doomed->BeginDestroy();
    doomed.reset();
}

void Application::Register(Form& form) {
    forms_.push_back(&form);
}

void Application::Unregister(Form& form) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
    releases_.erase(std::remove(releases_.begin(), releases_.end(), &form), releases_.end());
    modalStack_.erase(std::remove(modalStack_.begin(), modalStack_.end(), &form),
                      modalStack_.end());
    // No other form is promoted; the next one adopted takes the place.
    if (mainForm_ == &form)
        mainForm_ = nullptr;
}

void Application::FormDestroying(Form& form) {
    if (!form.announced_)
        return;
    // Runs over a copy, because an observer may add or remove observers during the call, which
    // would invalidate iterators into observers_.
    for (Observer* observer : std::vector<Observer*>(observers_))
        observer->Destroying(form);
}

void Application::QueueRelease(Form& form) {
    // Destroy() ignores forms that are not in owned_, so such a request is refused here instead of
    // being lost later.
    const bool owned =
        std::any_of(owned_.begin(), owned_.end(),
                    [&](const std::unique_ptr<Form>& f) { return f.get() == &form; });
    if (!owned)
        throw Error(QStringLiteral("O formulário %1 não foi criado pela aplicação e não pode ser "
                                   "liberado.")
                        .arg(form.Name()));
    if (!ReleasePending(form))
        releases_.push_back(&form);
}

bool Application::ReleasePending(const Form& form) const {
    return std::find(releases_.begin(), releases_.end(), &form) != releases_.end();
}

void Application::ProcessReleases() {
    while (!releases_.empty()) {
        Form* form = releases_.front();
        // Taken off the list before Destroy(), and the list is read afresh each round: releases
        // queued during a destruction are handled in this same run.
        releases_.erase(releases_.begin());
        Destroy(*form);
    }
}

void Application::SetCursor(Cursor cursor) {
    cursor_ = cursor;
    dialogs_.SetCursor(cursor);
}

// Only the top of the modal stack takes input. With A and then B pushed, A and the forms outside
// the stack are blocked; an empty stack blocks none.
bool Application::BlocksInput(const Form& form) const {
    return !modalStack_.empty() && modalStack_.back() != &form;
}

void Application::PushModal(Form& form) {
    modalStack_.push_back(&form);
}

void Application::PopModal(Form& form) {
    modalStack_.erase(std::remove(modalStack_.begin(), modalStack_.end(), &form),
                      modalStack_.end());
}

void Application::Reactivate() {
    for (Form* form : std::vector<Form*>(forms_)) {
        if (!BlocksInput(*form))
            form->Reactivated();
    }
}

void Application::RunModal(Form& form) {
    if (!modalRunner_)
        throw Error(QStringLiteral("Não há quem conduza o formulário modal %1.").arg(form.Name()));
    modalRunner_(form);
}

bool Application::Dispatch(const std::function<void()>& action) {
    bool completed = false;
    ++dispatchDepth_;
    // Abort ends the action without a message, and the caller sees only the false. The error boxes
    // come up while the depth still counts this call, so a Dispatch() nested inside one does not
    // run the releases.
    try {
        action();
        completed = true;
    } catch (const Abort&) {
    } catch (const Error& error) {
        dialogs_.ErrorBox(error.message());
    } catch (const std::exception& error) {
        dialogs_.ErrorBox(QString::fromUtf8(error.what()));
    }
    // A nested call brings the depth from 2 back to 1 and leaves the queue alone; the outer one
    // reaches 0 and empties it.
    if (--dispatchDepth_ == 0)
        ProcessReleases();
    return completed;
}

void Application::AddObserver(Observer& observer) {
    // An observer is held once, so adding it again does not deliver events twice.
    if (std::find(observers_.begin(), observers_.end(), &observer) == observers_.end())
        observers_.push_back(&observer);
}

void Application::RemoveObserver(Observer& observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer),
                     observers_.end());
}

void Application::NotifyCreated(Component& component) {
    for (Observer* observer : std::vector<Observer*>(observers_))
        observer->Created(component);
}

void Application::NotifyChanged(Component& component, Property property) {
    for (Observer* observer : std::vector<Observer*>(observers_))
        observer->Changed(component, property);
}

} // namespace zeb::ui
