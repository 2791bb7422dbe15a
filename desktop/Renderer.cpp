/*
 * Keeps a tree of Qt views in step with the component model and turns Qt events into calls on that
 * model. Model notifications create, update or drop the entries of views_. Qt events come in
 * through eventFilter, which finds the view in watched_ and sends keys to the form and presses to
 * the view. Keys run inside Act, which afterwards brings the Qt focus back to the model's focused
 * control. views_ owns the views while watched_ only points at them, so a watch entry must not be
 * used once its view is gone.
 */
#include "Renderer.h"

#include "ButtonView.h"
#include "ControlView.h"
#include "DateEditView.h"
#include "EditView.h"
#include "FormView.h"
#include "GridView.h"
#include "GroupBoxView.h"
#include "KeyInput.h"
#include "LabelView.h"
#include "MemoView.h"
#include "MenuBarView.h"
#include "MenuItemView.h"
#include "NavigatorView.h"
#include "PageControlView.h"
#include "PanelView.h"
#include "RadioButtonView.h"
#include "SpeedButtonView.h"
#include "TabSheetView.h"

#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/DBNavigator.h"
#include "ui/DateEdit.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/MainMenu.h"
#include "ui/MenuItem.h"
#include "ui/PageControl.h"
#include "ui/RadioButton.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

namespace zeb::desktop {

Renderer::Renderer(ui::Application& application, FormHost* host)
    : app_(application)
    , host_(host) {
    app_.AddObserver(*this);
    app_.SetModalRunner([this](ui::Form& form) { RunModal(form); });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { FocusChanged(now); });
    // Forms made before this observer was added were not announced to it, so their views are built
    // here. Announcing a component twice does no harm, because Ensure returns the view that
    // exists.
    for (ui::Form* form : app_.Forms()) {
        Created(*form);
        for (ui::Component* component : form->Components())
            Created(*component);
    }
}

Renderer::~Renderer() {
    app_.RemoveObserver(*this);
    // The runner captures this, so it must not stay behind in the application.
    app_.SetModalRunner({});
    // Members are destroyed in reverse order, so watched_ would go before views_. A widget deleted
    // with its view would then run the destroyed handler of Watch on a dead hash; clearing the
    // views here avoids that.
    views_.clear();
}

std::unique_ptr<ControlView> Renderer::Make(ui::Component& component) {
    using K = ui::ComponentKind;
    // The static_casts below rely on Kind() matching the component's real class, so a kind put in
    // the wrong case is undefined behaviour.
    switch (component.Kind()) {
    case K::Form:
        return std::make_unique<FormView>(*this, static_cast<ui::Form&>(component));
    case K::Panel:
    case K::ScrollBox:
        return std::make_unique<PanelView>(*this, component);
    case K::GroupBox:
        return std::make_unique<GroupBoxView>(*this, component);
    case K::TabSheet:
        return std::make_unique<TabSheetView>(*this, component);
    case K::Label:
    case K::DBText:
        return std::make_unique<LabelView>(*this, component);
    case K::Edit:
    case K::MaskedEdit:
    case K::DBEdit:
        return std::make_unique<EditView>(*this, static_cast<ui::Edit&>(component));
    case K::DateEdit:
    case K::DBDateEdit:
        return std::make_unique<DateEditView>(*this, static_cast<ui::DateEdit&>(component));
    case K::Memo:
    case K::DBMemo:
        return std::make_unique<MemoView>(*this, static_cast<ui::Edit&>(component));
    case K::DBGrid:
        return std::make_unique<GridView>(*this, static_cast<ui::DBGrid&>(component));
    case K::PageControl:
        return std::make_unique<PageControlView>(*this, static_cast<ui::PageControl&>(component));
    case K::Button:
        return std::make_unique<ButtonView>(*this, component);
    case K::SpeedButton:
    case K::LookupButton:
        return std::make_unique<SpeedButtonView>(*this, static_cast<ui::SpeedButton&>(component));
    case K::RadioButton:
        return std::make_unique<RadioButtonView>(*this, static_cast<ui::RadioButton&>(component));
    case K::MainMenu:
        return std::make_unique<MenuBarView>(*this, static_cast<ui::MainMenu&>(component));
    case K::MenuItem:
        return std::make_unique<MenuItemView>(*this, static_cast<ui::MenuItem&>(component));
    case K::DBNavigator:
        return std::make_unique<NavigatorView>(*this, static_cast<ui::DBNavigator&>(component));
    }
    // A kind with no case of its own is shown as a panel.
    return std::make_unique<PanelView>(*this, component);
}

ControlView& Renderer::Ensure(ui::Component& component) {
    if (ControlView* view = ViewOf(component))
        return *view;
    // The owner's view comes first; forms end the recursion.
    if (component.Kind() != ui::ComponentKind::Form)
        Ensure(component.Owner());
    // The view is registered before it is placed, because Place fills the parent's list through
    // ViewOf and would otherwise leave it out. The reference stays valid when nested calls grow
    // the map, as the map holds a pointer to the view.
    ControlView& view = *views_.emplace(&component, Make(component)).first->second;
    Place(view);
    view.SyncAll();
    return view;
}

void Renderer::Place(ControlView& view) {
    ui::Component* parent = view.Model().Parent();
    if (!parent) {
        // Qt treats a widget without a parent as a window, so a component without a parent is
        // hidden rather than left to appear on its own. Forms are meant to be windows.
        if (QWidget* widget = view.Widget();
            widget && view.Model().Kind() != ui::ComponentKind::Form)
            widget->hide();
        return;
    }
    ControlView& parentView = Ensure(*parent);
    // Rebuilt from the model's order instead of appended to, so views created out of order still
    // end up in sequence. Children without a view are skipped and join when they are placed
    // themselves.
    parentView.children_.clear();
    for (ui::Component* child : parent->Children()) {
        if (ControlView* childView = ViewOf(*child))
            parentView.children_.push_back(childView);
    }
    view.parent_ = &parentView;
    parentView.AddChild(view);
}

void Renderer::Unplace(ControlView& view) {
    ControlView* parent = view.parent_;
    if (!parent)
        return;
    auto& siblings = parent->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &view), siblings.end());
    // Both links are cut before RemoveChild, which therefore sees the parent without this child.
    view.parent_ = nullptr;
    parent->RemoveChild(view);
}

void Renderer::Created(ui::Component& component) {
    Ensure(component);
}

void Renderer::Changed(ui::Component& component, ui::Property property) {
    ControlView* view = ViewOf(component);
    if (!view)
        return;
    switch (property) {
    case ui::Property::Parent:
        // Unplace follows the stored parent_ and not the model's Parent(), so it finds the old
        // parent. It has to run before Place overwrites that link with the new one.
        Unplace(*view);
        Place(*view);
        view->SyncAll();
        break;
    case ui::Property::Focus:
        // The caret and selection show only in the focused control.
        view->Sync(ui::Property::Text);
        if (component.Focused())
            SyncFocus();
        break;
    default:
        view->Sync(property);
        break;
    }
}

void Renderer::Destroying(ui::Form& form) {
    // Watch entries go in a pass of their own, before the views they point at. Freeing a view can
    // destroy widgets, whose destroyed handler removes from watched_ and would upset this
    // iteration.
    for (auto it = watched_.begin(); it != watched_.end();) {
        if (&it.value()->Model().Owner() == &form)
            it = watched_.erase(it);
        else
            ++it;
    }
    // The form's view goes last: it owns the window the others' widgets are in.
    for (auto it = views_.begin(); it != views_.end();) {
        if (it->first != &form && &it->second->Model().Owner() == &form)
            it = views_.erase(it);
        else
            ++it;
    }
    views_.erase(&form);
}

ControlView* Renderer::ViewOf(const ui::Component& component) const {
    const auto it = views_.find(&component);
    return it == views_.end() ? nullptr : it->second.get();
}

QWidget* Renderer::WidgetOf(const ui::Component& component) const {
    ControlView* view = ViewOf(component);
    return view ? view->Widget() : nullptr;
}

FormView* Renderer::FormViewOf(const ui::Form& form) const {
    return static_cast<FormView*>(ViewOf(form));
}

ui::Component* Renderer::ComponentAt(QWidget* widget) const {
    // Walks up the QObject parents, so an inner widget resolves to its nearest watched ancestor.
    for (QObject* object = widget; object; object = object->parent()) {
        if (ControlView* view = watched_.value(object))
            return &view->Model();
    }
    return nullptr;
}

void Renderer::Watch(QWidget* widget, ControlView& view) {
    watched_.insert(widget, &view);
    widget->installEventFilter(this);
    // The object is half destroyed when this signal comes, so its pointer serves only as a key.
    // Without the removal, a new widget at the same address could be taken for the old one.
    connect(widget, &QObject::destroyed, this, [this](QObject* gone) { watched_.remove(gone); });
}

bool Renderer::Act(const std::function<void()>& action) {
    // Counts nested actions: one Act inside another takes acting_ through 1, 2, 1, 0, and only the
    // return to 0 syncs the focus. While it is above 0, FocusChanged ignores Qt's focus moves.
    ++acting_;
    bool completed = false;
    try {
        completed = app_.Dispatch(action);
    } catch (...) {
        // An escaping exception must lower the count too, or acting_ would stay above 0 and the
        // focus would no longer be synced.
        --acting_;
        throw;
    }
    --acting_;
    if (acting_ == 0) {
        for (auto& [component, view] : views_) {
            if (component->Focused())
                view->Sync(ui::Property::Text);
        }
        SyncFocus();
    }
    return completed;
}

void Renderer::SyncFocus() {
    focusPending_ = false;
    for (ui::Form* form : app_.Forms()) {
        FormView* formView = FormViewOf(*form);
        if (!formView || !formView->IsActive())
            continue;
        ui::Component* focused = form->ActiveControl();
        // A form can have an active control that does not hold the focus; the form's own focus
        // widget is then the target.
        ControlView* view = focused && focused->Focused() ? ViewOf(*focused) : nullptr;
        QWidget* target = view ? view->FocusWidget() : formView->FocusWidget();
        // Hidden targets are skipped, since Qt would remember the request and move the focus when
        // they are shown.
        if (target && target->isVisible() && QApplication::focusWidget() != target)
            target->setFocus(Qt::OtherFocusReason);
    }
}

void Renderer::FocusChanged(QWidget* now) {
    // Ignored are a loss of focus to no widget, moves made during an action, and widgets that
    // belong to no view.
    if (!now || acting_ > 0 || focusPending_ || !ComponentAt(now))
        return;
    focusPending_ = true;
    // Runs on a later turn of the event loop, once Qt has finished its own focus change.
    // focusPending_ folds further changes until then into one sync.
    QTimer::singleShot(0, this, [this] { SyncFocus(); });
}

// Returns true on every path, so the Qt widget does not act on the key itself; any change comes
// back through the model's notifications. Input for a blocked form is swallowed the same way.
bool Renderer::RouteKey(ControlView& view, QWidget* widget, QEvent& event) {
    ui::Form& form = view.Form();
    if (app_.BlocksInput(form))
        return true;
    if (event.type() == QEvent::InputMethod) {
        // Only committed text is typed into the model; a composition still in progress has an
        // empty commit string and is dropped.
        const QString text = static_cast<QInputMethodEvent&>(event).commitString();
        if (!text.isEmpty())
            Act([&] { form.TypeText(text); });
        return true;
    }
    const KeyInput input = KeyInput::From(static_cast<QKeyEvent&>(event));
    auto* edit = dynamic_cast<ui::Edit*>(form.ActiveControl());
    switch (input.kind) {
    case KeyInput::Kind::None:
        break;
    case KeyInput::Kind::Characters:
        Act([&] { form.TypeText(input.characters); });
        break;
    case KeyInput::Kind::Key:
        Act([&] { form.KeyDown(input.key); });
        break;
    case KeyInput::Kind::ShortCut:
        Act([&] { form.PressShortCut(input.shortCut); });
        break;
    case KeyInput::Kind::Copy:
    case KeyInput::Kind::Cut:
        // The selection is read from the model, not the widget. Cut then sends a Delete key, so
        // the text is removed by the form's usual key handling.
        if (edit && edit->SelLength() > 0) {
            QApplication::clipboard()->setText(edit->SelText());
            if (input.kind == KeyInput::Kind::Cut)
                Act([&] { form.KeyDown(ui::Key::Delete); });
        }
        break;
    case KeyInput::Kind::Paste: {
        QString text = QApplication::clipboard()->text();
        // With an active control other than a memo, only the first line is pasted: "ab\r\ncd" is
        // cut to "ab\r" and then, without the carriage return, to "ab". A memo gets "ab\ncd".
        if (form.ActiveControl() && form.ActiveControl()->Kind() != ui::ComponentKind::Memo &&
            form.ActiveControl()->Kind() != ui::ComponentKind::DBMemo)
            text = text.section(QLatin1Char('\n'), 0, 0);
        text.remove(QLatin1Char('\r'));
        Act([&] { form.TypeText(text); });
        break;
    }
    }
    return true;
}

bool Renderer::eventFilter(QObject* watched, QEvent* event) {
    ControlView* view = watched_.value(watched);
    if (!view)
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        // A grid is offered the key first, and only a key it declines goes on to the form.
        if (auto* grid = dynamic_cast<GridView*>(view);
            grid && grid->PageKey(static_cast<QKeyEvent&>(*event)))
            return true;
        return RouteKey(*view, widget, *event);
    case QEvent::InputMethod:
        return RouteKey(*view, widget, *event);
    case QEvent::KeyRelease:
        // The matching press was kept from the widget, so its release is too.
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (app_.BlocksInput(view->Form()))
            return true;
        return view->MousePress(widget, static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease:
        view->MouseRelease(widget);
        // The release still reaches the widget, so a button that Qt handled from the press on can
        // complete its click.
        return false;
    case QEvent::ContextMenu:
        // Keeps Qt's built-in menus away, whose edit commands would change a widget without the
        // model.
        return true;
    case QEvent::Wheel:
        // A tab bar would change pages past the model's OnChanging.
        return qobject_cast<QTabBar*>(widget) != nullptr;
    default:
        return false;
    }
}

void Renderer::RunModal(ui::Form& form) {
    // Ensure gives the form a view if it has none yet. The cast holds because Make builds a
    // FormView for the Form kind.
    FormView& view = static_cast<FormView&>(Ensure(form));
    view.ExecModal();
}

} // namespace zeb::desktop
