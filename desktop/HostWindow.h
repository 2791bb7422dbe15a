#pragma once

#include "FormHost.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace zeb::desktop {

class Renderer;

// The host shell: a main window with the multiple-document area, the menu
// that opens the modules, and the session's operator and server in its
// status bar. The active MDI child's menus join the host's menu bar.
class HostWindow : public QMainWindow, public FormHost {
public:
    explicit HostWindow(QWidget* parent = nullptr);

    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
    // What "Módulos → Baixa do Bem" runs.
    void SetOpenDisposal(std::function<void()> open) { openDisposal_ = std::move(open); }
    void SetSession(const QString& operatorCode, const QString& server);

    void ShowChild(FormView& view) override;
    QWidget* MainWindow() const override { return const_cast<HostWindow*>(this); }

    QMdiArea* Area() const { return area_; }
    QAction* DisposalAction() const { return disposal_; }
    // Runs the disposal entry as a menu click does.
    void OpenDisposal();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void MergeMenus(QMdiSubWindow* active);

    Renderer* renderer_ = nullptr;
    std::function<void()> openDisposal_;
    QMdiArea* area_;
    QMenu* modules_;
    QMenu* windows_;
    QAction* disposal_;
    QLabel* operator_;
    QLabel* server_;
    QList<QPointer<QAction>> merged_;
};

} // namespace zeb::desktop
