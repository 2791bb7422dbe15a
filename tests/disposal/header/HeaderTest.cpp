/*
 * Turns user gestures on the disposal screen into calls the tests can make, and collects the error
 * boxes they cause. Gestures run inside Act, which dispatches them through the application and
 * then takes the shown errors. SetUp has to have created the screen before S, Headers or F are
 * used. The SQL helpers bypass the screen and work on the module's own database connection.
 */
#include "HeaderTest.h"

#include "module/Cli_zeb00500.h"
#include "module/IniProc.h"

#include "database/Database.h"
#include "framework/DBGeral.h"
#include "framework/TDBDateEditPlus.h"
#include "ui/DBEdit.h"
#include "ui/MaskedEdit.h"
#include "ui/PageControl.h"
#include "ui/TabSheet.h"

#include <QSqlQuery>

namespace zeb::test {

void HeaderTest::SetUp() {
    ModuleTest::SetUp();
    // Creates the screen that S() hands out, as the next check confirms.
    IniProc();
    ASSERT_NE(Cli_zeb00500::frmBaixaBem, nullptr);
}

TfrmBaixaBem& HeaderTest::S() {
    return *Cli_zeb00500::frmBaixaBem;
}

data::Field& HeaderTest::F(const char* name) {
    return Headers().FieldByName(QLatin1String(name));
}

QStringList HeaderTest::Act(const std::function<void()>& action) {
    application->Dispatch(action);
    // Taking the texts also clears them, so the next action reports only its own.
    return Errors();
}

QStringList HeaderTest::LeaveCompanyPanel(const QString& company) {
    return Act([&] {
        Type(*S().medCdEmpresa, company);
        S().dbgPadrao.SetFocus();
    });
}

void HeaderTest::Type(ui::Component& control, const QString& text) {
    control.SetFocus();
    // Selecting everything makes the typed text replace the old; controls that are not edits just
    // receive the keys.
    if (auto* edit = dynamic_cast<ui::Edit*>(&control))
        edit->SelectAll();
    control.TypeText(text);
}

QStringList HeaderTest::ShowFormPage() {
    return Act([&] {
        S().tshFormulario->SetEnabled(true);
        S().pgcPadrao.SetActivePage(S().tshFormulario);
    });
}

QStringList HeaderTest::StartNewHeader() {
    // The page must be showing before the date edit is given the focus.
    QStringList errors = ShowFormPage();
    errors += Act([&] {
        Headers().Append();
        S().depDtOper->SetFocus();
    });
    return errors;
}

QStringList HeaderTest::FillHeader(const QString& date, const QString& type, const QString& reason,
                                   const QString& responsible) {
    return Act([&] {
        Type(*S().depDtOper, date);
        Type(*S().dbeCdTipoOper, type);
        Type(*S().dbeCdMotivoOper, reason);
        Type(*S().dbeCdResp, responsible);
        // Leaves the responsible edit, so its input is completed too.
        S().depDtOper->SetFocus();
    });
}

QStringList HeaderTest::Errors() {
    // Copied before the list is cleared.
    const QStringList errors = dialogs.Texts(ui::ScriptedDialogs::BoxKind::Error);
    dialogs.ClearShown();
    return errors;
}

QString HeaderTest::Focused() {
    const ui::Component* focused = S().ActiveControl();
    return focused ? focused->Name() : QString();
}

void HeaderTest::Sql(const QString& statement) {
    DBGeral::Connection().execute(statement);
}

QVariant HeaderTest::SqlValue(const QString& statement) {
    QSqlQuery query = DBGeral::Connection().prepare(statement);
    db::Database::exec(query);
    // No row gives an invalid QVariant.
    return db::Database::next(query) ? query.value(0) : QVariant();
}

} // namespace zeb::test
