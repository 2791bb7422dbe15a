/*
 * Builds the shell window: an MDI area in the centre, a modules menu, a windows menu and two
 * status-bar labels. When a subwindow becomes active, or ShowChild brings one up, MergeMenus puts
 * the menu actions of that form into the host's bar and records them in merged_, so that the next
 * change can take them out again. The renderer and the disposal callback are set after
 * construction, so the methods that use them test for their absence first. Closing the host goes
 * through the renderer's visible forms and stops at the first that stays open.
 */
#include "HostWindow.h"

#include "FormView.h"
#include "HostTexts.h"
#include "MenuBarView.h"
#include "Renderer.h"

#include "ui/Application.h"
#include "ui/Form.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

#include <algorithm>

namespace zeb::desktop {

HostWindow::HostWindow(QWidget* parent)
    : QMainWindow(parent)
    , area_(new QMdiArea(this))
    , operator_(new QLabel(this))
    , server_(new QLabel(this)) {
    setObjectName(QStringLiteral("hostWindow"));
    setWindowTitle(texts::kApplicationTitle);
    area_->setObjectName(QStringLiteral("mdiArea"));
    area_->setBackground(QColor(0x80, 0x80, 0x80));
    setCentralWidget(area_);

    menuBar()->setNativeMenuBar(false);
    modules_ = menuBar()->addMenu(texts::kMenuModules);
    disposal_ = modules_->addAction(texts::kMenuDisposal);
    disposal_->setObjectName(QStringLiteral("actionDisposal"));
    connect(disposal_, &QAction::triggered, this, [this] { OpenDisposal(); });
    modules_->addSeparator();
    QAction* exit = modules_->addAction(texts::kMenuExit);
    connect(exit, &QAction::triggered, this, &QWidget::close);

    windows_ = menuBar()->addMenu(texts::kMenuWindows);
    connect(windows_->addAction(texts::kMenuCascade), &QAction::triggered, area_,
            &QMdiArea::cascadeSubWindows);
    connect(windows_->addAction(texts::kMenuTile), &QAction::triggered, area_,
            &QMdiArea::tileSubWindows);
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
        MergeMenus(active);
        if (renderer_)
            renderer_->SyncFocus();
    });

    statusBar()->addWidget(operator_);
    statusBar()->addPermanentWidget(server_);
    resize(1100, 720);
}

void HostWindow::SetSession(const QString& operatorCode, const QString& server) {
    operator_->setText(texts::kStatusOperator.arg(operatorCode));
    server_->setText(server);
}

void HostWindow::OpenDisposal() {
    if (!openDisposal_)
        return;
    // With a renderer the callback runs inside Act, as the form closes in closeEvent do; before
    // one is set it is called directly.
    if (renderer_)
        renderer_->Act(openDisposal_);
    else
        openDisposal_();
}

void HostWindow::ShowChild(FormView& view) {
    QMdiSubWindow* window = view.SubWindow();
    if (!window)
        return;
    // A window already in the area is not added again, so showing the same form twice keeps one
    // subwindow.
    if (!area_->subWindowList().contains(window))
        area_->addSubWindow(window);
    window->show();
    area_->setActiveSubWindow(window);
    // Merging here covers a window that was already active, for which the area has no change to
    // signal.
    MergeMenus(window);
}

void HostWindow::MergeMenus(QMdiSubWindow* active) {
    // A QPointer turns null when its action is deleted, so actions that went away with their view
    // are skipped.
    for (const QPointer<QAction>& action : merged_) {
        if (action)
            menuBar()->removeAction(action);
    }
    merged_.clear();
    if (!active || !renderer_)
        return;
    for (ui::Form* form : renderer_->App().Forms()) {
        FormView* view = renderer_->FormViewOf(*form);
        if (!view || view->SubWindow() != active || !view->Menu())
            continue;
        for (QAction* action : view->Menu()->TopActions()) {
            // Each action goes in just before the windows menu, which gives the order modules, the
            // form's own menus, windows.
            menuBar()->insertAction(windows_->menuAction(), action);
            merged_ << action;
        }
    }
}

void HostWindow::closeEvent(QCloseEvent* event) {
    // Each open screen closes through its own close handler first; one that
    // refuses keeps the host open.
    if (renderer_) {
        // Only compares addresses and does not touch the form, because the pointer may belong to
        // one that has since been destroyed.
        const auto alive = [this](ui::Form* form) {
            const auto& forms = renderer_->App().Forms();
            return std::find(forms.begin(), forms.end(), form) != forms.end();
        };
        // The loop runs over a copy, since closing a form can change the renderer's list and would
        // upset iteration over it.
        for (ui::Form* form : std::vector<ui::Form*>(renderer_->App().Forms())) {
            if (!alive(form) || !form->Visible())
                continue;
            renderer_->Act([form] { form->Close(); });
            // A form that answers the close by minimizing itself does not hold the host open; one
            // still visible in another state does.
            if (alive(form) && form->Visible() &&
                form->GetWindowState() != ui::WindowState::Minimized) {
                event->ignore();
                return;
            }
        }
    }
    event->accept();
}

} // namespace zeb::desktop
