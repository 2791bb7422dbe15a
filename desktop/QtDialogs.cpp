/*
 * Answers the screens' requests for choices, messages and confirmations with modal Qt dialogs, and
 * shows their busy state and cursor. Each dialog runs inside an Asking, which sets the wait
 * display aside and puts it back when the dialog is gone. The pick lists work on a snapshot of the
 * data set and hand back the result after acceptance, as the current record or as a string of
 * keys. The busy box is made on first use, so until then Asking gets a null pointer.
 */
#include "QtDialogs.h"

#include "BusyIndicator.h"
#include "DataSetSnapshot.h"
#include "HostTexts.h"
#include "PickListDialog.h"
#include "WindowActivation.h"

#include "core/Error.h"
#include "dataset/ClientDataSet.h"
#include "dataset/DataSource.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace zeb::desktop {

namespace {

const QString kMarkField = QStringLiteral("IDMARCADO");

// A person answers with the arrow cursor, whatever the screen set, and
// without the busy box over the question; afterwards both come back and the
// window asked over is active again.
class Asking {
public:
    Asking(QWidget* over, BusyIndicator* busy)
        : over_(over)
        , busy_(busy && busy->isVisible() ? busy : nullptr) {
        // Qt stacks override cursors: this one covers the current one, and the restore in the
        // destructor uncovers it.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        if (busy_)
            busy_->hide();
    }
    ~Asking() {
        QApplication::restoreOverrideCursor();
        // The work may have stopped while the question was open; then the box stays hidden.
        if (busy_ && busy_->Running())
            busy_->show();
        RestoreActivation(over_);
    }
    // A copy would restore the cursor a second time and so remove one that belongs to someone
    // else.
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;

private:
    // Becomes null by itself if the window is destroyed while the question is open.
    QPointer<QWidget> over_;
    BusyIndicator* busy_;
};

data::ClientDataSet& DataSetOf(data::DataSource& source) {
    if (!source.DataSet())
        throw Error(QStringLiteral("A lista de pesquisa não tem dados."));
    return *source.DataSet();
}

void ShowBox(QWidget* parent, BusyIndicator* busy, QMessageBox::Icon icon, const QString& title,
             const QString& text) {
    // Declared before the box, so it is destroyed after it: the window is activated again once the
    // box is gone.
    Asking asking(parent, busy);
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    box.addButton(texts::kOk, QMessageBox::AcceptRole);
    box.exec();
}

} // namespace

QtDialogs::QtDialogs(std::function<QWidget*()> parent)
    : parent_(std::move(parent)) {}

// Defined here, where BusyIndicator is a complete type, as the unique_ptr needs to delete it.
QtDialogs::~QtDialogs() = default;

QWidget* QtDialogs::Parent() const {
    if (parent_)
        return parent_();
    return QApplication::activeWindow();
}

BusyIndicator& QtDialogs::Busy() {
    if (!busy_)
        busy_ = std::make_unique<BusyIndicator>();
    return *busy_;
}

bool QtDialogs::PickList(data::DataSource& source, const QString& title, const QString& emptyText) {
    data::ClientDataSet& dataSet = DataSetOf(source);
    DataSetSnapshot snapshot = DataSetSnapshot::Take(dataSet);
    // With no rows and no emptyText the dialog still opens, but it can only be cancelled, since a
    // single choice needs a row.
    if (snapshot.RowCount() == 0 && !emptyText.isEmpty()) {
        ErrorBox(emptyText);
        return false;
    }
    Asking asking(Parent(), busy_.get());
    PickListDialog dialog(std::move(snapshot), title, PickListDialog::Mode::Single, Parent());
    if (dialog.exec() != QDialog::Accepted || dialog.CurrentRow() < 0)
        return false;
    // Rows count from 0 and record numbers from 1, so row 0 becomes record 1.
    dataSet.SetRecNo(dialog.CurrentRow() + 1);
    return true;
}

bool QtDialogs::MultiPickList(data::DataSource& source, const QString& keyField,
                              const QString& title, const QString& emptyText, QString& list) {
    data::ClientDataSet& dataSet = DataSetOf(source);
    DataSetSnapshot snapshot = DataSetSnapshot::Take(dataSet, {keyField}, {kMarkField});
    if (snapshot.RowCount() == 0 && !emptyText.isEmpty()) {
        ErrorBox(emptyText);
        return false;
    }
    // "3_7" gives the keys 3 and 7, and an empty list gives none. A key must not contain an
    // underscore itself.
    const QStringList before = list.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    Asking asking(Parent(), busy_.get());
    // Copied, not moved as in PickList, because the keys are read from the snapshot again after
    // the dialog.
    PickListDialog dialog(snapshot, title, PickListDialog::Mode::Multi, Parent());
    for (int row = 0; row < snapshot.RowCount(); ++row) {
        if (before.contains(snapshot.Value(row, keyField)))
            dialog.SetMarked(row, true);
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QStringList chosen;
    for (int row : dialog.MarkedRows())
        chosen << snapshot.Value(row, keyField);
    // Keys come out in row order, and earlier keys with no row in the snapshot drop out. On cancel
    // list keeps its old value; accepting with no marks makes it empty and still returns true.
    list = chosen.join(QLatin1Char('_'));
    return true;
}

void QtDialogs::ErrorBox(const QString& text) {
    ShowBox(Parent(), busy_.get(), QMessageBox::Warning, texts::kErrorTitle, text);
}

void QtDialogs::InfoBox(const QString& text) {
    ShowBox(Parent(), busy_.get(), QMessageBox::Information, texts::kInfoTitle, text);
}

bool QtDialogs::Confirm(const QString& text) {
    Asking asking(Parent(), busy_.get());
    QMessageBox box(QMessageBox::Question, texts::kConfirmTitle,
                    text.isEmpty() ? texts::kConfirmDelete : text, QMessageBox::NoButton, Parent());
    QPushButton* yes = box.addButton(texts::kYes, QMessageBox::YesRole);
    QPushButton* no = box.addButton(texts::kNo, QMessageBox::NoRole);
    // Both Enter and Esc answer No, so a yes takes a deliberate choice of that button.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void QtDialogs::SetBusy(int kind, bool on) {
    if (on)
        Busy().Start(kind, Parent());
    else if (busy_)
        busy_->Stop();
}

void QtDialogs::SetCursor(ui::Cursor cursor) {
    // Keeps the pushes and pops of the override cursor paired: asking for HourGlass twice pushes
    // once, so one restore is enough.
    if (cursor == cursor_)
        return;
    if (cursor == ui::Cursor::HourGlass) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Lets the new cursor appear before the caller starts long work. User input is held back,
        // so no click or key can start something else from here.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } else {
        QApplication::restoreOverrideCursor();
    }
    cursor_ = cursor;
}

} // namespace zeb::desktop
