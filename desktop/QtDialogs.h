#pragma once

#include "ui/Dialogs.h"

#include <functional>
#include <memory>

class QWidget;

namespace zeb::desktop {

class BusyIndicator;

// The screens' questions and messages as real dialogs on the desktop.
class QtDialogs : public ui::Dialogs {
public:
    // parent gives the window the dialogs belong to (the host's main window).
    explicit QtDialogs(std::function<QWidget*()> parent = {});
    ~QtDialogs() override;

    bool PickList(data::DataSource& source, const QString& title,
                  const QString& emptyText) override;
    bool MultiPickList(data::DataSource& source, const QString& keyField, const QString& title,
                       const QString& emptyText, QString& list) override;
    void ErrorBox(const QString& text) override;
    void InfoBox(const QString& text) override;
    bool Confirm(const QString& text) override;
    void SetBusy(int kind, bool on) override;
    void SetCursor(ui::Cursor cursor) override;

    BusyIndicator& Busy();

private:
    QWidget* Parent() const;

    std::function<QWidget*()> parent_;
    std::unique_ptr<BusyIndicator> busy_;
    ui::Cursor cursor_ = ui::Cursor::Default;
};

} // namespace zeb::desktop
