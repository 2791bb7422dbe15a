/*
 * Hosts a form's frame in one of three windows and keeps that window in line with the model. The
 * frame, with menu bar and client area, lives as long as the view and is moved into an MDI
 * sub-window or, during ExecModal, into a dialog. ApplyVisible picks the way of showing, and
 * Window() names the current container for the code that sizes or hides it. Close requests from
 * each container end in RequestClose, so the window goes away when the model turns invisible, not
 * when the user clicks.
 */
#include "FormView.h"

#include "AreaWidget.h"
#include "FormHost.h"
#include "MenuBarView.h"
#include "Palette.h"
#include "Renderer.h"
#include "WindowActivation.h"

#include "ui/Application.h"
#include "ui/Form.h"

#include <QCloseEvent>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace zeb::desktop {

namespace {

// Turns a request to close the window into a request to the model.
class CloseGuard : public QObject {
public:
    CloseGuard(QObject* parent, std::function<void()> onClose)
        : QObject(parent)
        , onClose_(std::move(onClose)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Close)
            return false;
        // Ignoring the event and returning true keeps the window open; hiding it is left to the
        // model's answer.
        event->ignore();
        onClose_();
        return true;
    }

private:
    std::function<void()> onClose_;
};

// A dialog whose Esc and close button ask the model too.
class FormDialog : public QDialog {
public:
    FormDialog(QWidget* parent, std::function<void()> onClose)
        : QDialog(parent)
        , onClose_(std::move(onClose)) {}

    // Esc reaches a QDialog through reject, without a close event, so both paths need the
    // override.
    void reject() override { onClose_(); }

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        onClose_();
    }

private:
    std::function<void()> onClose_;
};

} // namespace

FormView::FormView(Renderer& renderer, ui::Form& model)
    : ControlView(renderer, model)
    , form_(model)
    , frame_(new QWidget)
    , layout_(new QVBoxLayout(frame_))
    , client_(new AreaWidget(frame_)) {
    frame_->setObjectName(model.Name());
    client_->setObjectName(model.Name() + QStringLiteral("_client"));
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    // Stretch 1 gives the client area all the height the menu bar leaves.
    layout_->addWidget(client_, 1);
    client_->OnResize = [this] {
        LayoutChildren();
    };
    frame_->installEventFilter(new CloseGuard(frame_, [this] { RequestClose(); }));
    Watch(frame_);
    Watch(client_);
}

// Deletes the outermost window, which takes the frame inside it along. The sub-window is first
// taken out of its area, and deleteLater lets pending events finish before the widgets go.
FormView::~FormView() {
    QWidget* window = Window();
    window->hide();
    if (subWindow_) {
        if (QMdiArea* area = subWindow_->mdiArea())
            area->removeSubWindow(subWindow_);
    }
    window->deleteLater();
}

QWidget* FormView::Widget() const {
    return frame_;
}
QMdiSubWindow* FormView::SubWindow() const {
    return subWindow_;
}
QWidget* FormView::ChildArea() const {
    return client_;
}
QWidget* FormView::FocusWidget() const {
    return client_;
}

// The dialog comes first because a form can be modal while subWindow_ is still set.
QWidget* FormView::Window() const {
    if (dialog_)
        return dialog_;
    if (subWindow_)
        return subWindow_;
    return frame_;
}

void FormView::AddChild(ControlView& child) {
    if (auto* menu = dynamic_cast<MenuBarView*>(&child)) {
        menu_ = menu;
        // Index 0 puts the bar above the client area. An MDI child shown in a host keeps its own
        // bar hidden.
        layout_->insertWidget(0, menu->Bar());
        menu->Bar()->setVisible(form_.GetFormStyle() != ui::FormStyle::MDIChild || !Owner().Host());
        return;
    }
    ControlView::AddChild(child);
}

void FormView::RemoveChild(ControlView& child) {
    // Mirrors AddChild: the menu bar was never passed to the base class, so it must not be removed
    // there.
    if (&child == menu_) {
        layout_->removeWidget(menu_->Bar());
        menu_ = nullptr;
        return;
    }
    ControlView::RemoveChild(child);
}

void FormView::Sync(ui::Property property) {
    switch (property) {
    case ui::Property::Bounds:
        ApplyBounds();
        break;
    case ui::Property::WindowState:
        ApplyWindowState();
        break;
    case ui::Property::Enabled:
        // Disables the client area alone; the frame and its menu bar stay enabled.
        client_->setEnabled(form_.Enabled());
        break;
    default:
        ControlView::Sync(property);
        break;
    }
}

void FormView::ApplyColors() {
    ControlView::ApplyColors();
    FillBackground(*client_, form_.GetColor());
}

void FormView::ApplyCaption() {
    frame_->setWindowTitle(form_.Caption());
    if (subWindow_)
        subWindow_->setWindowTitle(form_.Caption());
    if (dialog_)
        dialog_->setWindowTitle(form_.Caption());
}

// Applies the size and leaves the position alone. A zero or negative width or height keeps the
// window's present size.
void FormView::ApplyBounds() {
    if (form_.Width() <= 0 || form_.Height() <= 0)
        return;
    Window()->resize(form_.Width(), form_.Height());
}

void FormView::ApplyWindowState() {
    QWidget* window = Window();
    // The show calls below would make a hidden form visible, so visibility is checked first. A
    // dialog keeps its normal state.
    if (!form_.Visible() || dialog_)
        return;
    switch (form_.GetWindowState()) {
    case ui::WindowState::Normal:
        window->showNormal();
        break;
    case ui::WindowState::Minimized:
        window->showMinimized();
        break;
    case ui::WindowState::Maximized:
        window->showMaximized();
        break;
    }
}

// Creates the sub-window on the first call and returns the same one afterwards, so showing a form
// again does not build a second window.
QWidget* FormView::MakeSubWindow() {
    if (!subWindow_) {
        subWindow_ = new QMdiSubWindow;
        subWindow_->setObjectName(form_.Name() + QStringLiteral("_window"));
        subWindow_->setWidget(frame_);
        // The sub-window must outlive a close, since the form may be shown again; the destructor
        // disposes of it.
        subWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
        subWindow_->setWindowTitle(form_.Caption());
        // The title bar's close button closes the sub-window, not the frame, so the frame's own
        // guard would not be enough.
        subWindow_->installEventFilter(new CloseGuard(subWindow_, [this] { RequestClose(); }));
        Watch(subWindow_);
        QObject::connect(subWindow_, &QMdiSubWindow::windowStateChanged, Context(),
                         [this](Qt::WindowStates, Qt::WindowStates now) {
                             // Focus is synchronised from the event loop, after the activation in
                             // progress has completed.
                             if (now & Qt::WindowActive)
                                 QTimer::singleShot(0, Context(), [this] { Owner().SyncFocus(); });
                         });
        ApplyBounds();
    }
    return subWindow_;
}

void FormView::ApplyVisible() {
    if (dialog_) {
        // Ends the exec call in ExecModal, which then sees the form hidden and leaves its loop.
        if (!form_.Visible())
            dialog_->done(0);
        return;
    }
    // A modal form without a dialog yet is shown by ExecModal, not here.
    if (form_.Modal())
        return;
    if (!form_.Visible()) {
        Window()->hide();
        return;
    }
    if (form_.GetFormStyle() == ui::FormStyle::MDIChild && Owner().Host()) {
        MakeSubWindow();
        Owner().Host()->ShowChild(*this);
        // Only now: a sub-window shows itself with its widget, even outside the area.
        frame_->show();
    } else {
        ApplyBounds();
        frame_->show();
        frame_->raise();
        frame_->activateWindow();
    }
    // Comes after showing, because ApplyWindowState works on the window the form has just been put
    // into.
    ApplyWindowState();
    Owner().SyncFocus();
}

bool FormView::IsActive() const {
    if (dialog_)
        return dialog_->isActiveWindow();
    if (subWindow_) {
        const QMdiArea* area = subWindow_->mdiArea();
        // A sub-window that is in no area counts as inactive.
        return area && area->activeSubWindow() == subWindow_ && subWindow_->isActiveWindow();
    }
    return frame_->isVisible() && frame_->isActiveWindow();
}

// While another form blocks input to this one, the request is dropped and the model is not asked.
void FormView::RequestClose() {
    if (Owner().App().BlocksInput(form_))
        return;
    Act([this] { form_.Close(); });
}

void FormView::ExecModal() {
    QWidget* parent = Owner().Host() ? Owner().Host()->MainWindow() : nullptr;
    FormDialog dialog(parent, [this] { RequestClose(); });
    dialog.setObjectName(form_.Name() + QStringLiteral("_dialog"));
    dialog.setWindowTitle(form_.Caption());
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame_);
    frame_->show();
    // From here Window() returns the dialog, so ApplyBounds sizes it and hiding the form ends it.
    dialog_ = &dialog;
    Watch(&dialog);
    ApplyBounds();
    // The model may have closed the form already (from its show handler).
    if (form_.Modal() && form_.Visible()) {
        QTimer::singleShot(0, Context(), [this] { Owner().SyncFocus(); });
        // exec can return while the model still wants the form open; the loop then shows the
        // dialog again.
        while (form_.Modal() && form_.Visible())
            dialog.exec();
    }
    // Cleared before the local dialog is destroyed, so that Window() does not return a dangling
    // pointer.
    dialog_ = nullptr;
    RestoreActivation(parent);
    layout->removeWidget(frame_);
    frame_->hide();
    // The frame must leave the dialog before the dialog goes out of scope, because a QWidget
    // deletes its children and frame_ is used again later.
    frame_->setParent(nullptr);
}

} // namespace zeb::desktop
