/*
 * Follows remote calls that go wrong, from the server's refusal to a server that is not there, on
 * the real disposal screen and a running test server. Actions run through Dispatch, which returns
 * false when the action was broken off and leaves the message in an error box recorded by the
 * scripted dialogs. Each test then checks that the data held before the failure is still there.
 * The last test needs no screen: it shows that unsuitable arguments are refused before a
 * connection is attempted.
 */
#include "module/support/ModuleTest.h"

#include "disposal/TfrmBaixaBem.h"
#include "module/Cli_zeb00500.h"
#include "module/DataDesign.h"
#include "module/IniProc.h"
#include "server/rdmBaixaBem.h"

#include "core/Clock.h"
#include "core/Error.h"
#include "framework/Morvane.h"

namespace {

using zeb::data::ClientDataSet;
using zeb::ui::ScriptedDialogs;

class RemoteFailures : public zeb::test::ModuleTest {
protected:
    // The reference comes from the global that IniProc sets, so it holds only while the screen is
    // open.
    TfrmBaixaBem& OpenScreen() {
        IniProc();
        return *Cli_zeb00500::frmBaixaBem;
    }

    QStringList Errors() const { return dialogs.Texts(ScriptedDialogs::BoxKind::Error); }
};

// A refused result shows the server's message once and ends the action
// silently; the dataset it was meant for keeps its rows.
TEST_F(RemoteFailures, ServerErrorShowsItsMessageAndEndsTheAction) {
    TfrmBaixaBem& screen = OpenScreen();
    const QString company = QStringLiteral("01");
    // A valid call first, so that the refused one has rows it could damage.
    screen.Server().BemAtivo(company, QStringLiteral("T"), "1", QString());
    const int assets = screen.qryBemAtivo->RecordCount();
    ASSERT_GT(assets, 0);
    // Kept next to the count, since a refill with the same number of rows would otherwise go
    // unnoticed.
    const QString first = screen.qryBemAtivo->FieldByName(QStringLiteral("CDBEMATIVO")).AsString();

    bool after = false;
    // The refusal leaves the action as an exception, so the assignment after the call is not
    // reached and Dispatch reports false.
    EXPECT_FALSE(application->Dispatch([&] {
        screen.Server().BemAtivo(company, QStringLiteral("01-000001"), "9", QString());
        after = true;
    }));

    EXPECT_FALSE(after);
    EXPECT_EQ(Errors(), QStringList({"Modo de consulta de bens inválido: \"9\"."}));
    EXPECT_EQ(screen.qryBemAtivo->RecordCount(), assets);
    EXPECT_EQ(screen.qryBemAtivo->FieldByName(QStringLiteral("CDBEMATIVO")).AsString(), first);
}

// A status result is checked the same way: a header the server refuses to
// save is reported with the server's words.
TEST_F(RemoteFailures, RefusedSaveShowsTheServersMessage) {
    TfrmBaixaBem& screen = OpenScreen();
    const DataDesign scratch =
        DataDesign::FromFile(QStringLiteral(":/disposal/TfrmBaixaBem.data.json"));
    // Belongs to a design of its own, so the header is prepared without touching the dataset of
    // the open screen.
    ClientDataSet& headers = scratch.DataSet(QStringLiteral("cdsCapaOperaBem"));
    headers.CreateDataSet();
    headers.Append();
    headers.FieldByName(QStringLiteral("CDEMPRESA")).SetAsString(QStringLiteral("01"));
    // The number comes from the server, and no operation type is filled in; that gap is what the
    // server's refusal names.
    headers.FieldByName(QStringLiteral("NRSEQCAPAOPEBEM"))
        .SetAsString(screen.Server().PrxCapaOperaBem(QStringLiteral("01"), QStringLiteral("R")));
    headers.FieldByName(QStringLiteral("DTCAPAOPEBEM"))
        .SetAsDateTime(zeb::Clock::Today().startOfDay());
    headers.Post();

    EXPECT_FALSE(application->Dispatch([&] { screen.Server().SetOperaBem(headers); }));

    EXPECT_EQ(Errors(), QStringList({"Tipo operação deve ser informado."}));
    EXPECT_EQ(headers.ChangeCount(), 1) << "the change log stays for the next save";
}

// With the server down a call fails with a clear error and changes nothing;
// once the server is back the same screen calls it again.
TEST_F(RemoteFailures, ServerDownFailsClearlyAndTheScreenGoesOn) {
    TfrmBaixaBem& screen = OpenScreen();
    const QString company = QStringLiteral("01");
    // Puts one row in place that has to survive the failed call below.
    screen.Server().getVdData(company);
    ASSERT_EQ(screen.cdsVdData->RecordCount(), 1);

    Server().Kill();
    EXPECT_FALSE(application->Dispatch([&] { screen.Server().getVdData(company); }));
    ASSERT_EQ(Errors().size(), 1);
    // The message must name the port, so that the user can see which server was not reached.
    EXPECT_TRUE(Errors()[0].contains(QString::number(Server().Port())))
        << Errors()[0].toStdString();
    EXPECT_EQ(screen.cdsVdData->RecordCount(), 1);
    // The busy state has to be undone on the failure path as well.
    EXPECT_FALSE(dialogs.Busy());

    Server().Restart();
    // The restarted server is logged in to again before the screen calls it. The boxes are then
    // cleared, so that any error found afterwards belongs to the new call.
    LogIn();
    dialogs.ClearShown();
    EXPECT_TRUE(application->Dispatch([&] { screen.Server().getVdData(company); }));
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_EQ(screen.cdsVdData->RecordCount(), 1);
    IniProc();
    EXPECT_EQ(Cli_zeb00500::frmBaixaBem, &screen);
}

// Arguments that do not fit the catalogue never leave the client.
TEST_F(RemoteFailures, ArgumentsAreCheckedBeforeAnythingIsSent) {
    TNetConnection nowhere;
    int connects = 0;
    // Counts the attempts; the handler would run if the call got as far as connecting.
    nowhere.BeforeConnect = [&](TNetConnection& sender) {
        ++connects;
        sender.SetHost(QStringLiteral("127.0.0.1"));
        sender.SetPort(1);
    };
    const DataDesign data =
        DataDesign::FromFile(QStringLiteral(":/disposal/TfrmBaixaBem.data.json"));
    // The explicit return type matters: without it the lambda would return a dataset by value
    // instead of a reference to the one in the design.
    const Zeb00500::RemoteCall call(
        nowhere, [&](const QString& name) -> ClientDataSet& { return data.DataSet(name); });
    try {
        // GetCapaOperaBem takes a text and two dates, so one date is missing here.
        call.Call(QStringLiteral("GetCapaOperaBem"),
                  {Zeb00500::CallArgument::Text(QStringLiteral("01")),
                   Zeb00500::CallArgument::Date(QDate(2026, 1, 1))});
        FAIL() << "sent";
    } catch (const zeb::Error& error) {
        EXPECT_EQ(error.message(), "GetCapaOperaBem: espera 3 argumentos, recebeu 2.");
    }
    // Zero attempts prove that the check comes before the connection and not merely before the
    // sending.
    EXPECT_EQ(connects, 0);
}

} // namespace
