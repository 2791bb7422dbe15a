/*
 * Covers the entry points of the package: IniProc and FindScreenDataSet as exported symbols, and
 * the life of the disposal and loading screens they lead to. IniProc creates the disposal screen
 * or brings back the one that is open, and publishes it through the globals frmBaixaBem and
 * boIdCriado, which must be cleared when the screen goes. CriaCadAuto instead runs its screen
 * modally and hands results over in globals. Because the clock and the settings are read during
 * creation, a test has to set them before it calls IniProc.
 */
#include "module/support/ModuleTest.h"

#include "autoload/TfrmCadAuto.h"
#include "disposal/TfrmBaixaBem.h"
#include "module/Cli_zeb00500.h"
#include "module/Cli_zeb00510.h"
#include "module/IniProc.h"
#include "module/ScreenDataSets.h"

#include "core/Clock.h"
#include "framework/TDateEditPlus.h"
#include "settings/Settings.h"
#include "ui/Label.h"
#include "ui/MaskedEdit.h"
#include "ui/PageControl.h"
#include "ui/TabSheet.h"

#include <QLibrary>

namespace {

using Cli_zeb00500::boIdCriado;
using Cli_zeb00500::frmBaixaBem;
using zeb::ui::ScriptedDialogs;

class PackageEntry : public zeb::test::ModuleTest {
protected:
    // Counts by the dynamic type of each form, so other forms of the application do not disturb
    // the number.
    int ScreensOpen() const {
        int count = 0;
        for (const zeb::ui::Form* form : application->Forms())
            count += dynamic_cast<const TfrmBaixaBem*>(form) != nullptr;
        return count;
    }

    // Close is followed by ProcessReleases so that releases still pending are carried out before
    // the caller looks at the globals or opens a new screen. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void CloseScreen() {
        ASSERT_TRUE(frmBaixaBem);
        ASSERT_TRUE(frmBaixaBem->Close());
        application->ProcessReleases();
    }
};

TEST_F(PackageEntry, IniProcIsExportedUnderItsPlainName) {
    QLibrary package(QStringLiteral(ZEB_PACKAGE_PATH));
    ASSERT_TRUE(package.load()) << package.errorString().toStdString();
    // Equal addresses mean that the name resolves without C++ decoration and that the loaded
    // package is the same copy of the code the test is linked to.
    EXPECT_EQ(reinterpret_cast<void (*)()>(package.resolve("IniProc")), &IniProc);
}

TEST_F(PackageEntry, ScreenDataSetsAreFoundByNameAtRunTime) {
    QLibrary package(QStringLiteral(ZEB_PACKAGE_PATH));
    ASSERT_TRUE(package.load());
    using Find = zeb::data::ClientDataSet* (*)(const zeb::ui::Form*, const QString*);
    // resolve returns an untyped pointer, so the signature in the cast has to be kept equal to the
    // exported function by hand; the compiler cannot check it.
    const auto find = reinterpret_cast<Find>(package.resolve("FindScreenDataSet"));
    ASSERT_NE(find, nullptr);
    IniProc();
    // All in lower case, yet it must find cdsVdData: the search ignores letter case.
    const QString vdData = QStringLiteral("cdsvddata");
    const QString unknown = QStringLiteral("cdsNenhum");
    EXPECT_EQ(find(frmBaixaBem, &vdData), frmBaixaBem->cdsVdData);
    EXPECT_EQ(find(frmBaixaBem, &unknown), nullptr);
    const QString bens = QStringLiteral("qryBensListados");
    // The lookup works on a screen that was only constructed and not shown.
    const TfrmCadAuto loading(*application);
    EXPECT_EQ(find(&loading, &bens), loading.qryBensListados);
    zeb::ui::Form other(*application, QStringLiteral("frmOutra"));
    // The name is known to the disposal screen, but the form passed in is a plain one, so the
    // answer is null.
    EXPECT_EQ(find(&other, &vdData), nullptr);
}

TEST_F(PackageEntry, OpensTheScreenReadyForTheCompanyPanel) {
    // Set before IniProc because the period is computed during creation: it ends today and starts
    // 30 days earlier, here 18 November to 18 December.
    zeb::Clock::SetToday(QDate(2026, 12, 18));
    IniProc();

    ASSERT_TRUE(boIdCriado);
    ASSERT_NE(frmBaixaBem, nullptr);
    TfrmBaixaBem& screen = *frmBaixaBem;
    EXPECT_EQ(screen.Caption(), "Baixa do Bem");
    EXPECT_EQ(screen.ScreenCode(), "ZEB00500");
    EXPECT_EQ(screen.GetFormStyle(), zeb::ui::FormStyle::MDIChild);
    EXPECT_EQ(screen.Width(), 1033);
    EXPECT_EQ(screen.Height(), 600);
    EXPECT_TRUE(screen.Showing());
    EXPECT_EQ(screen.GetWindowState(), zeb::ui::WindowState::Normal);
    EXPECT_TRUE(screen.netBaixaBem.Connected()) << screen.netBaixaBem.LastError().toStdString();
    EXPECT_EQ(screen.netBaixaBem.ServerName, "Zeb00500.rdmBaixaBem");
    EXPECT_FALSE(screen.netBaixaBem.ThrowException);
    EXPECT_EQ(screen.pgcPadrao.ActivePage(), &screen.tshPadrao);
    EXPECT_EQ(screen.pgcBem->ActivePage(), screen.tshBens);
    EXPECT_EQ(screen.depDtInicial->GetDate(), QDate(2026, 11, 18));
    EXPECT_EQ(screen.depDtFinal->GetDate(), QDate(2026, 12, 18));
    // The fields can be asked for although the query has not run; the loop further down confirms
    // that no dataset is open.
    for (const char* field : {"DTINIDEPRECBEM", "DTULTDEPBEM"})
        EXPECT_EQ(screen.qryBemAtivo->FieldByName(QLatin1String(field)).EditMask(),
                  "!99/99/9999;1;_");
    EXPECT_EQ(screen.dtsPadrao.DataSet(), nullptr);
    for (const zeb::data::ClientDataSet* dataSet : screen.Data().DataSets())
        EXPECT_FALSE(dataSet->Active()) << dataSet->Name().toStdString();
    EXPECT_TRUE(screen.medCdEmpresa->Focused());
    // The hourglass while the screen was opened, the default cursor after.
    const std::vector<zeb::ui::Cursor> cursors = {zeb::ui::Cursor::HourGlass,
                                                  zeb::ui::Cursor::Default};
    EXPECT_EQ(dialogs.CursorChanges(), cursors);
}

TEST_F(PackageEntry, IniProcTwiceShowsAndRestoresTheOneScreen) {
    IniProc();
    TfrmBaixaBem* first = frmBaixaBem;
    first->SetWindowState(zeb::ui::WindowState::Minimized);
    // A date that differs from what a new screen would get, so a second setup would overwrite it
    // and be noticed.
    first->depDtFinal->SetDate(QDate(2026, 1, 2));

    IniProc();

    EXPECT_EQ(frmBaixaBem, first);
    EXPECT_EQ(ScreensOpen(), 1);
    EXPECT_EQ(first->GetWindowState(), zeb::ui::WindowState::Normal);
    // The existing screen is only brought back, not set up again.
    EXPECT_EQ(first->depDtFinal->GetDate(), QDate(2026, 1, 2));
}

struct Opening {
    const char* name;
    QDate today;
    QDate start;
};

void PrintTo(const Opening& value, std::ostream* out) {
    *out << value.name;
}

// PackageEntry already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring that base in twice.
class ReopenedScreen : public PackageEntry, public testing::WithParamInterface<Opening> {};

// Each creation connects anew and recomputes the period from the day.
TEST_P(ReopenedScreen, IsANewScreenWithANewConnectionAndPeriod) {
    // The first screen gets a day of its own, so a period left over from it could not pass for the
    // one expected of the second.
    zeb::Clock::SetToday(QDate(2026, 6, 10));
    IniProc();
    CloseScreen();
    EXPECT_FALSE(boIdCriado);
    EXPECT_EQ(frmBaixaBem, nullptr);
    EXPECT_EQ(ScreensOpen(), 0);

    zeb::Clock::SetToday(GetParam().today);
    IniProc();

    ASSERT_TRUE(boIdCriado);
    EXPECT_EQ(ScreensOpen(), 1);
    EXPECT_TRUE(frmBaixaBem->netBaixaBem.Connected());
    EXPECT_EQ(frmBaixaBem->depDtInicial->GetDate(), GetParam().start);
    EXPECT_EQ(frmBaixaBem->depDtFinal->GetDate(), GetParam().today);
}

// The start is 30 days back, not one calendar month. From 1 March 2026 the 28 days of February
// leave two more, giving 30 January; in the leap year 2028 only one more is left, giving 31
// January.
INSTANTIATE_TEST_SUITE_P(
    Days, ReopenedScreen,
    testing::Values(Opening{"FirstOfMarch", QDate(2026, 3, 1), QDate(2026, 1, 30)},
                    Opening{"FirstOfMarchInALeapYear", QDate(2028, 3, 1), QDate(2028, 1, 31)},
                    Opening{"FirstOfJanuary", QDate(2027, 1, 1), QDate(2026, 12, 2)},
                    Opening{"MidMonth", QDate(2026, 7, 31), QDate(2026, 7, 1)}),
    [](const testing::TestParamInfo<Opening>& info) { return info.param.name; });

// Host and port are read again at every connect; a connect that fails leaves
// the screen open and unconnected, and the first remote call reports it.
TEST_F(PackageEntry, ConnectsToWhereTheSettingsPointAtCreation) {
    zeb::Settings::instance().set(QStringLiteral("server/port"), QStringLiteral("1"));
    IniProc();
    ASSERT_TRUE(boIdCriado);
    EXPECT_FALSE(frmBaixaBem->netBaixaBem.Connected());
    EXPECT_EQ(frmBaixaBem->netBaixaBem.Port(), 1);
    EXPECT_FALSE(frmBaixaBem->netBaixaBem.LastError().isEmpty());
    // The screen has to go first: with one open, IniProc would only bring it back and not connect
    // again.
    CloseScreen();

    zeb::Settings::instance().set(QStringLiteral("server/port"), QString::number(Server().Port()));
    IniProc();
    EXPECT_TRUE(frmBaixaBem->netBaixaBem.Connected());
    EXPECT_EQ(frmBaixaBem->netBaixaBem.Port(), Server().Port());
}

TEST_F(PackageEntry, ScreenDestroyedWithoutClosingLeavesNoTrace) {
    IniProc();
    // Destroys the application and its screen without a call to Close, so the globals must be
    // cleared by the destruction itself and not only on closing.
    application.reset();
    EXPECT_FALSE(boIdCriado);
    EXPECT_EQ(frmBaixaBem, nullptr);
}

TEST_F(PackageEntry, LoadingScreenIsModalAndBuiltAgainAfterItsClose) {
    std::vector<TfrmCadAuto*> shown;
    // The runner takes the place of the modal loop: it gets the form while it is shown, and the
    // form's checks have to happen inside it. The stored pointers serve only for counting, since
    // the screens may be gone afterwards.
    application->SetModalRunner([&](zeb::ui::Form& form) {
        auto& screen = dynamic_cast<TfrmCadAuto&>(form);
        shown.push_back(&screen);
        EXPECT_TRUE(screen.Modal());
        EXPECT_EQ(Cli_zeb00510::frmCadAuto, &screen);
        EXPECT_EQ(screen.Caption(), "Cadastramento Automático");
        EXPECT_EQ(screen.lblCodTela.Caption(), "ZEB00510");
        // All four globals are filled before the close to show which of them outlast it: by the
        // time CriaCadAuto returns, stCDFilial and stListaGrupo are empty, while stCDCentCust and
        // stListaBem keep their values.
        Cli_zeb00510::stCDFilial = QStringLiteral("0001_0002");
        Cli_zeb00510::stCDCentCust = QStringLiteral("0003");
        Cli_zeb00510::stListaGrupo = QStringLiteral("T");
        Cli_zeb00510::stListaBem = QStringLiteral("0000000001");
        screen.Close();
    });

    Cli_zeb00510::CriaCadAuto();

    ASSERT_EQ(shown.size(), 1u);
    // The flag stays true although the pointer is already null, so it cannot be used to tell
    // whether the screen still exists.
    EXPECT_TRUE(Cli_zeb00510::boStCriado);
    EXPECT_EQ(Cli_zeb00510::frmCadAuto, nullptr);
    EXPECT_EQ(Cli_zeb00510::stCDFilial, "");
    EXPECT_EQ(Cli_zeb00510::stListaGrupo, "");
    EXPECT_EQ(Cli_zeb00510::stCDCentCust, "0003");
    EXPECT_EQ(Cli_zeb00510::stListaBem, "0000000001");
    application->ProcessReleases();

    Cli_zeb00510::CriaCadAuto();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(Cli_zeb00510::frmCadAuto, nullptr);
    EXPECT_EQ(dialogs.CurrentCursor(), zeb::ui::Cursor::Default);
}

} // namespace
