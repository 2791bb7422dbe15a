#pragma once

#include "ui/Observer.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>
#include <unordered_map>

class QWidget;

namespace zeb::ui {
class Application;
class Component;
class Form;
} // namespace zeb::ui

namespace zeb::desktop {

class ControlView;
class FormHost;
class FormView;

// Mirrors the component model on the desktop: a widget per component, kept in
// step through the model's change notifications, and the user's keys, clicks
// and focus moves handed to the model's entry points. The model decides; the
// desktop focus always goes back to the model's focused control.
class Renderer : public QObject, public ui::Observer {
public:
    // host may be null: MDI child forms then show as windows of their own.
    Renderer(ui::Application& application, FormHost* host = nullptr);
    ~Renderer() override;

    void Created(ui::Component& component) override;
    void Changed(ui::Component& component, ui::Property property) override;
    void Destroying(ui::Form& form) override;

    ui::Application& App() const { return app_; }
    FormHost* Host() const { return host_; }

    // Runs a user action as the event loop would (a zeb::Abort ends it
    // silently, another error is shown); afterwards the desktop focus goes
    // where the model's is. False when the action did not complete.
    bool Act(const std::function<void()>& action);

    ControlView* ViewOf(const ui::Component& component) const;
    QWidget* WidgetOf(const ui::Component& component) const;
    FormView* FormViewOf(const ui::Form& form) const;
    // The component whose widget this is (or holds it), or nullptr.
    ui::Component* ComponentAt(QWidget* widget) const;

    // Drives a modal form in a dialog until the model closes it.
    void RunModal(ui::Form& form);
    // Gives the desktop focus to the model's focused control of each form.
    void SyncFocus();

    // Used by the views.
    void Watch(QWidget* widget, ControlView& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ControlView& Ensure(ui::Component& component);
    std::unique_ptr<ControlView> Make(ui::Component& component);
    void Place(ControlView& view);
    void Unplace(ControlView& view);
    bool RouteKey(ControlView& view, QWidget* widget, QEvent& event);
    void FocusChanged(QWidget* now);

    ui::Application& app_;
    FormHost* host_;
    std::unordered_map<const ui::Component*, std::unique_ptr<ControlView>> views_;
    QHash<QObject*, ControlView*> watched_;
    int acting_ = 0;
    bool focusPending_ = false;
};

} // namespace zeb::desktop
