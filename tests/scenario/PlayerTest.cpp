/*
 * Plays short scenario texts against the sample screen and checks the counts, failure messages and
 * transcript lines that come out. The player drives the controls through the host; boxes and
 * questions raised by the screen go to the scripted dialogs, and its calls go to the call log.
 * What happens is written to one transcript, whose lines the fixture collects. In a scenario,
 * answers such as pick and confirm stand before the line that raises the question, and the boxes
 * are checked after it.
 */
#include "Printers.h"
#include "SampleScreen.h"

#include "core/Clock.h"
#include "scenario/CallLog.h"
#include "scenario/Player.h"
#include "scenario/ScenarioDialogs.h"
#include "scenario/Transcript.h"
#include "ui/Application.h"

#include <gtest/gtest.h>

using namespace zeb::scenario;

namespace {

// Members are built in the order they are declared and are handed to one another, so the order
// matters: dialogs before app, app and calls before host. Destruction runs the other way, so app
// goes before the dialogs and the call log that its screens use.
class PlayerTest : public ::testing::Test {
protected:
    // The screen sets depDtInicial to 30 days before today when it is created, so this date gives
    // 01/11/2026. The clock is static, hence the reset afterwards.
    PlayerTest() { zeb::Clock::SetToday(QDate(2026, 12, 1)); }
    ~PlayerTest() override { zeb::Clock::Reset(); }

    PlayResult Play(const char* text) {
        // Tests with many cases call this in a loop; clearing first keeps Output() to the latest
        // run.
        lines.clear();
        return player.Play(Scenario::Parse(QString::fromUtf8(text), QStringLiteral("t.zeb")));
    }
    QString Output() const { return lines.join(u'\n'); }

    QStringList lines;
    Transcript transcript{[this](const QString& line) {
        lines << line;
    }};
    ScenarioDialogs dialogs{transcript};
    CallLog calls{[this](const QString& text) {
        transcript.Event(text);
    }};
    zeb::ui::Application app{dialogs};
    test::SampleHost host{app, calls};
    Player player{host, transcript, dialogs, calls};
};

// Typed keys pass through OnKeyPress one by one, so "0a2" arrives as "02", while set writes the
// text past that filter and "1x" stays.
TEST_F(PlayerTest, TypesThroughKeyFiltersPastesAndPicks) {
    const PlayResult result = Play(R"(
today 2026-12-01
open
expect focus medCdEmpresa
expect text depDtInicial "01/11/2026"
type medCdEmpresa "0a2"
expect text medCdEmpresa "02"
pick CDEMPRESA="01"
click btnEmpresa
expect text medCdEmpresa "01"
expect text edtNmEmpresa "Matriz"
expect enabled edtNmEmpresa no
key medCdEmpresa backspace
expect text medCdEmpresa "0"
set medCdEmpresa "1x"
expect text medCdEmpresa "1x"
)");
    EXPECT_EQ(result.failed, 0) << Output().toStdString();
    EXPECT_EQ(result.passed, 8);
}

// TSHPADRAO passes for tshPadrao, so case does not count in page names. The text of a grid is that
// of its selected cell: row 2, column QTDE gives "5".
TEST_F(PlayerTest, ChecksThatHoldPass) {
    const PlayResult result = Play(R"(
open
expect page pgcPadrao tshPadrao
click tshOutra
expect page pgcPadrao tshOutra
click mnuFolha
expect page pgcPadrao TSHPADRAO
expect focus pgcPadrao
expect enabled tshFormulario no
expect enabled sbtProcessar yes
expect count cdsItens 2
expect state cdsItens browse
expect field cdsItens QTDE "1"
expect field cdsEmpresa NMEMPRESA like "Ma*"
expect text depDtInicial like "*/11/2026"
expect current none
grid dbgItens row 2
expect field cdsItens CDBEM "000002"
grid dbgItens column QTDE
expect text dbgItens "5"
pick 2
grid dbgItens column CDBEM
grid dbgItens button
expect state cdsItens edit
expect field cdsItens CDBEM "02"
expect no message
)");
    EXPECT_EQ(result.failed, 0) << Output().toStdString();
    EXPECT_EQ(result.passed, 17);
}

// Leaving medCdEmpresa with 99 raises the error box, and the click adds the information box. The
// first two checks take them in the order shown, and the third finds none left.
TEST_F(PlayerTest, BoxesAreTakenInOrderWithTheirKind) {
    const PlayResult result = Play(R"(
open
type medCdEmpresa "99"
focus depDtInicial
confirm yes
click sbtProcessar
expect message "Empresa não cadastrada."
expect info "Processado."
expect no message
)");
    EXPECT_EQ(result.failed, 0) << Output().toStdString();
    EXPECT_EQ(result.passed, 3);
    EXPECT_TRUE(Output().contains(QStringLiteral("error box: \"Empresa não cadastrada.\"")));
    EXPECT_TRUE(Output().contains(QStringLiteral("confirmation \"Processar?\": yes")));
}

// Three answers are told apart: keys joined by an underscore replace the text, none cancels the
// list and leaves edtLista as it was, and an empty text accepts the list with nothing chosen,
// which clears edtLista.
TEST_F(PlayerTest, MultiSelectListsTakeTheirAnswers) {
    const PlayResult result = Play(R"(
open
picklist "01_02"
click sbtLista
expect text edtLista "01_02"
picklist none
click sbtLista
expect text edtLista "01_02"
picklist ""
click sbtLista
expect text edtLista ""
)");
    EXPECT_EQ(result.failed, 0) << Output().toStdString();
    EXPECT_EQ(result.passed, 3);
    EXPECT_TRUE(Output().contains(QStringLiteral("multi-select list \"Empresas\": 2 rows")));
}

// The pick stays queued while btnVazio shows only its message, and btnEmpresa then uses it. Had
// the empty list taken it, btnEmpresa would find no answer and the scenario would stop.
TEST_F(PlayerTest, AnEmptyListShowsItsMessageAndTakesNoAnswer) {
    const PlayResult result = Play(R"(
open
pick 2
click btnVazio
expect message "Não há nada"
click btnEmpresa
expect text medCdEmpresa "02"
expect no message
)");
    EXPECT_EQ(result.failed, 0) << Output().toStdString();
    EXPECT_EQ(result.passed, 3);
}

// A failed check does not end the play: the added "expect no message" still runs and is the one
// check that passes.
TEST_F(PlayerTest, AFailedCheckSaysWhatItSawAndPlayGoesOn) {
    const struct {
        const char* check;
        const char* saw;
    } cases[] = {
        {R"(expect text medCdEmpresa "01")", R"(saw "")"},
        {"expect focus depDtInicial", "saw the focus on medCdEmpresa"},
        {"expect enabled sbtBloqueado yes", "saw no"},
        {"expect page pgcPadrao tshOutra", "saw tshPadrao"},
        {"expect current cdsItens", "saw none"},
        {"expect state cdsItens insert", "saw browse"},
        {"expect count cdsEmpresa 3", "saw 2"},
        {R"(expect field cdsEmpresa NMEMPRESA "Filial")", R"(saw "Matriz")"},
        {R"(expect message "Empresa não cadastrada.")", "saw no box"},
        {R"(expect info "Processado.")", "saw no box"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.check);
        const std::string text = std::string("open\n") + c.check + "\nexpect no message\n";
        const PlayResult result = Play(text.c_str());
        EXPECT_EQ(result.passed, 1) << Output().toStdString();
        ASSERT_EQ(result.failed, 1) << Output().toStdString();
        EXPECT_EQ(result.failures.front(),
                  QStringLiteral("t.zeb:2: %1: %2")
                      .arg(QString::fromUtf8(c.check), QString::fromUtf8(c.saw)));
    }
}

// A pattern must cover the whole text, so "Empresa" alone fails. Signs other than the star are
// literal: as a regular expression, "Empresa (não) cadastrada." would match the box.
TEST_F(PlayerTest, LikeTextsAreMatchedWithStarsForAnyRun) {
    const struct {
        const char* pattern;
        bool matches;
    } cases[] = {
        {"Empresa*", true},
        {"*cadastrada.", true},
        {"Empresa * cadastrada.", true},
        {"*", true},
        {"Empresa", false},
        {"*não", false},
        {"Empresa não cadastrada.", true},
        {"Empresa (não) cadastrada.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        const std::string text =
            std::string("open\ntype medCdEmpresa \"99\"\nfocus depDtInicial\n") +
            "expect message like \"" + c.pattern + "\"\n";
        const PlayResult result = Play(text.c_str());
        EXPECT_EQ(result.passed, c.matches ? 1 : 0) << Output().toStdString();
    }
}

// The text is right but the kind is wrong. The failing check still takes the box; otherwise the
// end of the scenario would report it again as a box no expect took, and failed would be 2.
TEST_F(PlayerTest, AWrongBoxIsReportedWithWhereItCameFrom) {
    const PlayResult result = Play(R"(
open
type medCdEmpresa "99"
focus depDtInicial
expect info "Empresa não cadastrada."
)");
    ASSERT_EQ(result.failed, 1);
    EXPECT_EQ(result.failures.front(),
              QStringLiteral("t.zeb:5: expect info \"Empresa não cadastrada.\": saw error box "
                             "\"Empresa não cadastrada.\" (shown at line 4)"));
}

// A line that cannot run ends the scenario, so the added "expect no message" is not reached and
// passed stays 0. When a queued answer does not fit, the failure stands at the line that asked,
// and its text names the line of the answer.
TEST_F(PlayerTest, LinesThatCannotRunStopTheScenario) {
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"click sbtNada", "no control named sbtNada on the open screens (frmAmostra)"},
        {"click sbtBloqueado", "sbtBloqueado (SpeedButton) cannot be clicked: it is disabled"},
        {"click tshFormulario", "the tab of tshFormulario cannot be clicked: it is disabled"},
        {"click mnuDesligado",
         "mnuDesligado (MenuItem) cannot be chosen: it or its menu is disabled or hidden"},
        {"focus sbtAuto", "sbtAuto (SpeedButton) never takes the focus"},
        {"focus edtNmEmpresa", "edtNmEmpresa (Edit) cannot take the focus: it is disabled"},
        {R"(type edtNmEmpresa "1")", "edtNmEmpresa (Edit) cannot take the focus: it is disabled"},
        {R"(set pgcPadrao "1")", "pgcPadrao (PageControl) is not an edit"},
        {"grid pgcPadrao row 1", "pgcPadrao (PageControl) is not a grid"},
        {"grid dbgItens row 3", "dbgItens has 2 rows, so there is no row 3"},
        {"grid dbgItens column NADA", "dbgItens has no column NADA (its columns: CDBEM, QTDE)"},
        {"grid dbgItens column QTDE\ngrid dbgItens button",
         "the selected cell of dbgItens shows no ellipsis button"},
        {"click btnEmpresa", "the pick list \"Empresa\" was shown but no pick answers it"},
        {"pick 3\nclick btnEmpresa", "line 2: pick 3: the pick list \"Empresa\" has 2 rows"},
        {"pick CDEMPRESA=\"07\"\nclick btnEmpresa", "line 2: pick CDEMPRESA=\"07\": the pick list "
                                                    "\"Empresa\" has no row with CDEMPRESA=\"07\""},
        {"pick NADA=\"07\"\nclick btnEmpresa",
         "line 2: pick NADA=\"07\": the pick list \"Empresa\" has no field NADA"},
        {"click sbtLista",
         "the multi-select list \"Empresas\" was shown but no picklist answers it"},
        {"picklist \"01_03\"\nclick sbtLista",
         "line 2: picklist \"01_03\": the multi-select list \"Empresas\" offers no CDEMPRESA 03 "
         "(it offers 01, 02)"},
        {"click sbtProcessar",
         "the confirmation \"Processar?\" was asked but no confirm answers it"},
        {"click sbtLento", "the busy animation (kind 6) was left on"},
        {"expect count cdsNada 1", "no dataset named cdsNada (there are cdsEmpresa, cdsItens)"},
        {R"(expect field cdsItens NADA "1")", "cdsItens has no field NADA"},
        {"expect page pgcPadrao tshNada", "pgcPadrao has no page tshNada"},
        {"expect call Processar", "call tracing is off: put \"trace calls on\" before the calls"},
        {"expect no call", "call tracing is off: put \"trace calls on\" before the calls"},
        {R"(sql "BAD")", "near \"BAD\": syntax error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string text = std::string("open\n") + c.line + "\nexpect no message\n";
        const PlayResult result = Play(text.c_str());
        EXPECT_EQ(result.passed, 0) << Output().toStdString();
        ASSERT_EQ(result.failed, 1) << Output().toStdString();
        // Cases of two lines fail on their second. With open as the first line, "click sbtNada"
        // gives 0 + 2 = 2, and "pick 3" followed by a click gives 1 + 2 = 3.
        const int line = QString::fromUtf8(c.line).count(u'\n') + 2;
        EXPECT_EQ(
            result.failures.front(),
            QStringLiteral("t.zeb:%1: cannot run: %2").arg(line).arg(QString::fromUtf8(c.why)));
        EXPECT_TRUE(lines.last().endsWith(QStringLiteral("the scenario stops here")));
        // The sbtLento case leaves the animation on in dialogs, which all cases share; without
        // this it would still be on when the next case starts.
        dialogs.SetBusy(6, false);
    }
}

TEST_F(PlayerTest, NoScreenOpenIsAClearFailure) {
    const PlayResult result = Play("close\n");
    ASSERT_EQ(result.failed, 1);
    EXPECT_EQ(result.failures.front(), QStringLiteral("t.zeb:1: cannot run: no screen is open"));
}

// The opening step is valid, yet the host is not opened: one bad line is enough to keep every step
// from running.
TEST_F(PlayerTest, ABadFileRunsNothingAndNamesEveryBadLine) {
    const PlayResult result = Play("open\nclik x\nexpect focus\n");
    EXPECT_EQ(host.opened, 0);
    EXPECT_EQ(result.failures,
              QStringList({QStringLiteral("t.zeb:2: not a scenario line: unknown command \"clik\""),
                           QStringLiteral("t.zeb:3: not a scenario line: expect focus: expected a "
                                          "control name")}));
}

// When the steps run out, each answer nobody asked for is a failure at its own line. The boxes
// left over follow as a failure at the last line played.
TEST_F(PlayerTest, UnusedAnswersAndUnexpectedBoxesFailTheEnd) {
    const PlayResult result = Play(R"(
open
pick 1
confirm no
type medCdEmpresa "99"
focus depDtInicial
)");
    EXPECT_EQ(
        result.failures,
        QStringList({QStringLiteral("t.zeb:3: pick 1: no question was asked for this answer"),
                     QStringLiteral("t.zeb:4: confirm no: no question was asked for this answer"),
                     QStringLiteral("t.zeb:6: boxes shown that no expect took: error box "
                                    "\"Empresa não cadastrada.\" (shown at line 6)")}));
}

// ShowModal, called in the click handler of sbtAuto, does not return until btnFechar sets a modal
// result. The lines up to that click are therefore played while the handler is still running; then
// it ends and the focus is back on medCdEmpresa.
TEST_F(PlayerTest, AModalScreenPlaysTheFollowingLinesUntilItCloses) {
    const PlayResult result = Play(R"(
open
click sbtAuto
expect screens 2
type edtAuto "abc"
expect text edtAuto "abc"
expect focus edtAuto
click btnFechar
expect focus medCdEmpresa
expect screens 1
)");
    EXPECT_EQ(result.failed, 0) << Output().toStdString();
    EXPECT_EQ(result.passed, 5);
}

// No step is left that could close frmAuto, so the player has to break off the modal wait. The
// failure belongs to the click that opened the screen.
TEST_F(PlayerTest, AScenarioEndingInAModalScreenFails) {
    const PlayResult result = Play("open\nclick sbtAuto\n");
    ASSERT_EQ(result.failed, 1) << Output().toStdString();
    EXPECT_EQ(
        result.failures.front(),
        QStringLiteral("t.zeb:2: cannot run: the scenario ended while frmAuto was shown modally"));
}

// Recorded calls wait in order until an expect takes them. The first two clicks leave two calls,
// so the third "expect call" finds none. The click made while tracing is off leaves no call, so
// the check for "02" fails for want of a call and not because of its argument. The last click is
// traced again, which is what "expect no call" then sees.
TEST_F(PlayerTest, CallsAreExpectedInOrderWhileTracing) {
    const PlayResult result = Play(R"(
open
trace calls on
expect no call
confirm yes
click sbtProcessar
confirm yes
click sbtProcessar
expect call Processar "01"
expect call Processar
expect call Processar
expect info "Processado."
expect info "Processado."
trace calls off
confirm yes
click sbtProcessar
trace calls on
expect call Processar "02"
expect info "Processado."
confirm yes
click sbtProcessar
expect no call
expect info "Processado."
)");
    EXPECT_EQ(result.passed, 7) << Output().toStdString();
    EXPECT_EQ(
        result.failures,
        QStringList({QStringLiteral("t.zeb:11: expect call Processar: saw no further call"),
                     QStringLiteral("t.zeb:18: expect call Processar \"02\": saw no further call"),
                     QStringLiteral("t.zeb:22: expect no call: saw Processar(\"01\")")}));
    EXPECT_TRUE(Output().contains(QStringLiteral("call Processar(\"01\") -> ok")));
}

// today has to come before open, because the start date is computed when the screen is created:
// 2027-01-01 less 30 days is 02/12/2026.
TEST_F(PlayerTest, SetUpLinesReachTheHost) {
    const PlayResult result = Play(R"(
sql "DELETE FROM EMPRESA"
operator 000000000002
today 2027-01-01
server down
open
expect text depDtInicial "02/12/2026"
)");
    EXPECT_EQ(result.failed, 0) << Output().toStdString();
    EXPECT_EQ(host.statements, QStringList{QStringLiteral("DELETE FROM EMPRESA")});
    EXPECT_EQ(host.operatorCode, QStringLiteral("000000000002"));
    EXPECT_FALSE(host.serverUp);
}

TEST_F(PlayerTest, TheTranscriptShowsEachLineAndWhatHappened) {
    Play(R"(open
type medCdEmpresa "99"
focus depDtInicial # leaves the company
expect message "Empresa não cadastrada."
)");
    const QStringList expected = {
        QStringLiteral("scenario t.zeb"),
        QStringLiteral("   1  open"),
        QStringLiteral("   2  type medCdEmpresa \"99\""),
        QStringLiteral("   3  focus depDtInicial"),
        QStringLiteral("        error box: \"Empresa não cadastrada.\""),
        QStringLiteral("   4  expect message \"Empresa não cadastrada.\""),
        QStringLiteral("        ok"),
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(PlayerTest, DumpListsControlsAndDatasets) {
    Play("open\ndump\n");
    const QString out = Output();
    // Leading spaces count: a control is indented two more than its parent, so medCdEmpresa stands
    // below panEmpresa.
    for (const char* part :
         {"frmAmostra (Form)", "  panEmpresa (Panel)", "    medCdEmpresa (MaskedEdit) focused",
          "    edtNmEmpresa (Edit) disabled", "current dataset: none",
          "dataset cdsItens: browse, 2 rows, row 1", "  CDBEM = \"000001\""}) {
        EXPECT_TRUE(out.contains(QString::fromUtf8(part))) << part << "\n" << out.toStdString();
    }
}

} // namespace
