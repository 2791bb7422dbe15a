/*
 * Runs a screen: it owns the components, moves the focus between them, hands keys to the focused
 * one and takes the form through show, modal run, close and destruction. Focus moves made here
 * meet in FocusControl, which runs the exit and enter events and shares focused_, pendingFocus_,
 * moveSerial_ and exited_ with the moves nested inside it. Components enter through Adopt; the
 * application hears of them only once Announce has run. Event handlers may call back into the form
 * at almost any step, so state is set before the handlers run.
 */
#include "Form.h"

#include "Application.h"
#include "MainMenu.h"
#include "MenuItem.h"
#include "Observer.h"
#include "ShortCut.h"

#include "core/Error.h"

#include <algorithm>
#include <utility>

namespace zeb::ui {

namespace {

// Ends the exit phase of the outermost focus move however it ends.
class MoveScope {
public:
    MoveScope(int& depth, std::vector<Component*>& exited)
        : depth_(depth)
        , exited_(exited) {
        // Counts FocusControl calls in progress. Only the outermost one empties the list on its
        // way out, also when a handler throws.
        ++depth_;
    }
    ~MoveScope() {
        if (--depth_ == 0)
            exited_.clear();
    }
    MoveScope(const MoveScope&) = delete;
    MoveScope& operator=(const MoveScope&) = delete;

private:
    int& depth_;
    std::vector<Component*>& exited_;
};

} // namespace

Form::Form(Application& application, const QString& name)
    : Component(*this, name)
    , app_(application) {
    visible_ = false;
    // Adopt sets this flag for owned components; the form never passes through Adopt, so it sets
    // its own.
    adopted_ = true;
    app_.Register(*this);
}

Form::~Form() {
    // Observers and the application are told first, while the components still exist and can be
    // looked at.
    BeginDestroy();
    app_.Unregister(*this);
    // Children go before their parents, in reverse order of creation.
    while (!owned_.empty())
        owned_.pop_back();
}

void Form::BeginDestroy() {
    // Destruction may begin before the destructor runs; the flag keeps the observers from being
    // told twice.
    if (destroying_)
        return;
    destroying_ = true;
    // The loop runs over a copy, so an observer can remove itself from inside the call without
    // breaking the iteration.
    for (Observer* observer : std::vector<Observer*>(observers_))
        observer->Destroying(*this);
    app_.FormDestroying(*this);
}

bool Form::IsValidName(const QString& name) {
    if (name.isEmpty() || name[0].isDigit())
        return false;
    // Letters are Unicode letters: "Botão_1" passes, while "1Botao" and "Meu Botao" do not.
    return std::all_of(name.begin(), name.end(),
                       [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); });
}

// Create calls this before it builds anything, so a refused name leaves the form unchanged. The
// form's own name counts as taken too.
void Form::CheckNewName(const QString& name) const {
    if (name.isEmpty())
        return;
    if (!IsValidName(name))
        throw Error(QStringLiteral("Nome de componente inválido: '%1'.").arg(name));
    if (FindComponentOrNull(name) || name.compare(Name(), Qt::CaseInsensitive) == 0)
        throw Error(
            QStringLiteral("Já existe um componente chamado '%1' em %2.").arg(name, Name()));
}

void Form::Adopt(std::unique_ptr<Component> component) {
    // The reference is taken first because the pointer is empty after the move below.
    Component& adopted = *component;
    adopted.adopted_ = true;
    owned_.push_back(std::move(component));
    components_.push_back(&adopted);
    // The first main menu becomes the form's menu unless one is already set; later ones need
    // SetMenu.
    if (!menu_ && adopted.Kind() == ComponentKind::MainMenu)
        menu_ = static_cast<MainMenu*>(&adopted);
    if (announced_)
        app_.NotifyCreated(adopted);
}

void Form::Announce() {
    // Components created before this point are reported by the loop below, later ones by Adopt.
    announced_ = true;
    app_.NotifyCreated(*this);
    for (Component* component : components_)
        app_.NotifyCreated(*component);
}

Component* Form::FindComponentOrNull(const QString& name) const {
    if (name.isEmpty())
        return nullptr;
    for (Component* component : components_) {
        if (component->Name().compare(name, Qt::CaseInsensitive) == 0)
            return component;
    }
    return nullptr;
}

Component& Form::FindComponent(const QString& name) const {
    if (Component* found = FindComponentOrNull(name))
        return *found;
    throw Error(QStringLiteral("Não há componente '%1' em %2.").arg(name, Name()));
}

void Form::SetWindowState(WindowState state) {
    if (windowState_ == state)
        return;
    windowState_ = state;
    Notify(Property::WindowState);
}

void Form::Show() {
    if (Visible())
        return;
    SetVisible(true);
    // OnShow runs with the form already visible and before the focus is chosen, so a handler can
    // enable controls or place the focus itself. A focus that is still usable afterwards is kept,
    // without new enter events.
    Raise(OnShow, *this);
    if (!focused_ || !focused_->CanFocus()) {
        focused_ = nullptr;
        Component* first = initialFocus_ && initialFocus_->CanFocus() ? initialFocus_ : nullptr;
        if (!first) {
            for (Component* candidate : TabList()) {
                if (candidate->TabStop() && candidate->CanFocus()) {
                    first = candidate;
                    break;
                }
            }
        }
        if (first)
            FocusControl(*first, FocusCause::Code);
    }
    Raise(OnActivate, *this);
}

void Form::Hide() {
    SetVisible(false);
}

ModalResult Form::ShowModal() {
    if (Visible() || modal_)
        throw Error(QStringLiteral("O formulário %1 já está aberto e não pode ser exibido como "
                                   "modal.")
                        .arg(Name()));
    // Set before Show, so that a SetModalResult call made in OnShow already closes the form. The
    // old result is cleared for the same reason: it must not outlive the previous run.
    modal_ = true;
    modalResult_ = ModalResult::None;
    app_.PushModal(*this);
    try {
        Show();
        app_.RunModal(*this);
        // RunModal can return with the form still open. Close then gets one try with its usual
        // events, and only a refusal leads to the forced hide, which leaves the result as it was.
        if (modal_ && !Close()) {
            // The runner gave up on a form that refuses to close: it ends anyway.
            modal_ = false;
            Hide();
        }
    } catch (...) {
        modal_ = false;
        app_.PopModal(*this);
        Hide();
        throw;
    }
    app_.PopModal(*this);
    app_.Reactivate();
    return modalResult_;
}

// The result is stored even when OnCloseQuery or OnClose then keeps the form open.
void Form::SetModalResult(ModalResult result) {
    modalResult_ = result;
    if (modal_ && result != ModalResult::None)
        Close();
}

bool Form::Close() {
    bool canClose = true;
    Raise(OnCloseQuery, *this, canClose);
    if (!canClose)
        return false;
    // The default can be replaced by the OnClose handler. An MDI child shown modally is hidden,
    // not minimized, as a modal run has to end.
    CloseAction action =
        !modal_ && style_ == FormStyle::MDIChild ? CloseAction::Minimize : CloseAction::Hide;
    Raise(OnClose, *this, action);
    switch (action) {
    case CloseAction::None:
        return false;
    case CloseAction::Minimize:
        SetWindowState(WindowState::Minimized);
        break;
    case CloseAction::Hide:
        Hide();
        break;
    case CloseAction::Free:
        Hide();
        // Release only queues the form, so the lines below and ShowModal can still use its
        // members.
        Release();
        break;
    }
    // Closing ends the modal run whatever the action was, except None, which returned above. A
    // form closed without a result reports Cancel; a result already set is kept.
    if (modal_) {
        modal_ = false;
        if (modalResult_ == ModalResult::None)
            modalResult_ = ModalResult::Cancel;
    }
    return true;
}

void Form::Release() {
    app_.QueueRelease(*this);
}

void Form::Reactivated() {
    // Emptied before the move, because FocusControl stores the target here again if another modal
    // form still blocks this one.
    Component* pending = std::exchange(pendingFocus_, nullptr);
    if (pending && pending->CanFocus())
        FocusControl(*pending, FocusCause::Code);
}

void Form::SetActiveControl(Component* control) {
    // On a visible form the focus moves now; otherwise the control is remembered for Show. A null
    // control clears that memory and leaves the current focus alone.
    if (control && Visible()) {
        control->SetFocus();
        return;
    }
    if (control && &control->Owner() != this)
        throw Error(
            QStringLiteral("'%1' não pertence ao formulário %2.").arg(control->Name(), Name()));
    initialFocus_ = control;
}

void Form::FocusControl(Component& target, FocusCause cause) {
    if (&target.Owner() != this || &target == this || !target.CanFocus())
        throw Error(QStringLiteral("Não é possível dar o foco a um controle desabilitado ou "
                                   "invisível ('%1').")
                        .arg(target.Name()));
    if (app_.BlocksInput(*this)) {
        // Behind a modal form: the move happens when this form is active again.
        pendingFocus_ = &target;
        return;
    }
    if (focused_ == &target)
        return;

    // A handler that moves the focus itself starts a nested move; the outer
    // move then stops where the handler left the focus. Exits already run in
    // this chain of moves are not run again.
    MoveScope scope(moveDepth_, exited_);
    // Tells a move whether a newer one has replaced it. If this is move 5 and an OnExit handler
    // focuses another control, that becomes move 6; back here 6 differs from 5 and move 5 stops.
    const unsigned move = ++moveSerial_;
    Component* from = focused_;
    // Returns false when the move must stop. The control is listed before its handlers run, so a
    // nested move does not run them again. Leaving is called for the focused control alone, OnExit
    // also for the containers being left.
    auto exit = [&](Component& leaving) {
        if (std::find(exited_.begin(), exited_.end(), &leaving) != exited_.end())
            return true;
        exited_.push_back(&leaving);
        if (&leaving == from) {
            leaving.Leaving();
            if (moveSerial_ != move)
                return false;
        }
        leaving.Raise(leaving.OnExit, leaving);
        return moveSerial_ == move;
    };
    // A container holding the target is not left, nor one holding the
    // control left entered: moving between a page control and its sheets
    // runs neither.
    for (Component* c = from; c && c != this && !c->Contains(target); c = c->Parent()) {
        if (!exit(*c))
            return;
    }
    // Checked again because an exit handler may have disabled or hidden the target. On failure the
    // focus stays where it was.
    if (!target.CanFocus())
        throw Error(QStringLiteral("Não é possível dar o foco a um controle desabilitado ou "
                                   "invisível ('%1').")
                        .arg(target.Name()));

    focused_ = &target;
    // The exit phase is over: a move started from Entering or OnEnter below must run its own exits
    // in full.
    exited_.clear();
    if (from)
        from->Notify(Property::Focus);
    target.Notify(Property::Focus);
    target.Entering(cause);

    // Collected from the target outwards and run in reverse, so containers are entered before
    // their contents. Going from an edit in panel A to one in panel B gives exit edit, exit A,
    // enter B, enter edit; a sheet holding both panels gets neither event.
    std::vector<Component*> entered;
    for (Component* c = &target; c && c != this && !(from && c->Contains(*from)); c = c->Parent())
        entered.push_back(c);
    for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
        (*it)->Raise((*it)->OnEnter, **it);
        if (moveSerial_ != move)
            return;
    }
}

std::vector<Component*> Form::TabList() const {
    std::vector<Component*> list;
    std::function<void(const Component&)> walk = [&](const Component& parent) {
        std::vector<Component*> children = parent.Children();
        // The sort is stable, so children with equal TabOrder keep the order Children gave them.
        // Containers and hidden controls are listed too; callers filter with TabStop and CanFocus.
        std::stable_sort(children.begin(), children.end(),
                         [](Component* a, Component* b) { return a->TabOrder() < b->TabOrder(); });
        for (Component* child : children) {
            list.push_back(child);
            walk(*child);
        }
    };
    walk(*this);
    return list;
}

bool Form::SelectNext(bool forward) {
    std::vector<Component*> list = TabList();
    if (!forward)
        std::reverse(list.begin(), list.end());
    const auto at = std::find(list.begin(), list.end(), focused_);
    const std::size_t start = at == list.end() ? list.size() : std::size_t(at - list.begin());
    // Wraps around the list: with four controls and the focus at index 2, it tries 3, 0, 1 and
    // finally 2, which is skipped as the current one. An empty list never enters the loop, so the
    // modulo is not reached with zero.
    for (std::size_t step = 1; step <= list.size(); ++step) {
        Component* candidate = list[(start + step) % list.size()];
        if (candidate != focused_ && candidate->TabStop() && candidate->CanFocus()) {
            FocusControl(*candidate, FocusCause::Tab);
            return true;
        }
    }
    return false;
}

// True means that the key was delivered, not that it changed anything.
bool Form::KeyPress(QChar key) {
    if (!focused_ || !focused_->Reachable())
        return false;
    focused_->HandleKey(key);
    return true;
}

bool Form::KeyDown(Key key) {
    if (!focused_ || !focused_->Reachable())
        return false;
    focused_->HandleKeyDown(key);
    return true;
}

void Form::TypeText(const QString& text) {
    // The focus is looked up again for each character, so if one of them moves it, the rest go to
    // the new control.
    for (QChar c : text)
        KeyPress(c);
}

bool Form::PressShortCut(const QString& shortCut) {
    const ShortCut wanted = ShortCut::Parse(shortCut);
    if (!menu_ || !Visible() || app_.BlocksInput(*this))
        return false;
    MenuItem* item = menu_->FindShortCut(wanted);
    return item && item->Click();
}

bool Form::FocusField(const data::Field& field) {
    for (Component* component : components_) {
        if (component->FocusField(field))
            return true;
    }
    return false;
}

void Form::AddObserver(Observer& observer) {
    if (std::find(observers_.begin(), observers_.end(), &observer) == observers_.end())
        observers_.push_back(&observer);
}

void Form::RemoveObserver(Observer& observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer),
                     observers_.end());
}

void Form::NotifyObservers(Component& component, Property property) {
    // Observers are told even before Announce; the application is told only after it.
    for (Observer* observer : std::vector<Observer*>(observers_))
        observer->Changed(component, property);
    if (announced_)
        app_.NotifyChanged(component, property);
}

} // namespace zeb::ui
