/*
 * Drives the header part of the disposal screen through inserts, edits, posts, deletes and
 * reloads, and compares three views of the result: the client dataset, the rows read straight from
 * the company database, and the log of busy animations and error boxes. User actions go through
 * Act, which hands back the error texts shown meanwhile, so an empty list means the action raised
 * no error box. Direct SQL changes rows behind the dataset, which is how the tests provoke a
 * refusal at save time or a difference that a reload must pick up. Counters, record counts and
 * marks have to be read before the action they measure.
 */
#include "HeaderTest.h"

#include "core/Clock.h"
#include "framework/TDBDateEditPlus.h"
#include "framework/TDateEditPlus.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/MaskedEdit.h"
#include "ui/PageControl.h"
#include "ui/TabSheet.h"

namespace {

using zeb::data::DataSetState;

// The code expected in both operator columns of a freshly saved header. The edit test overwrites
// those columns with another code, so that a kept value and a rewritten one can be told apart.
const QString kOperator = QStringLiteral("000000000001");

// Starts with company 01 entered and its header list loaded, so a test can append, post or delete
// at once. The SQL helpers are bound to that same company.
class HeaderSave : public zeb::test::HeaderTest {
protected:
    // The base opens the screen and has to run first. A failed assertion here keeps the test body
    // from running, so no test works on a list that did not load.
    void SetUp() override {
        HeaderTest::SetUp();
        ASSERT_EQ(LeaveCompanyPanel(QStringLiteral("01")), QStringList());
    }

    static QString Today() { return zeb::Clock::Today().toString(QStringLiteral("dd/MM/yyyy")); }

    // Reads the counter row directly, past the screen. Comparing the value before and after an
    // action tells whether a number was consumed: unchanged means none, one higher means exactly
    // one. A missing row would read as 0.
    static qint64 LastNumber() {
        return SqlValue("SELECT NRULTNUMERADOR FROM NUMERADOR WHERE CDEMPRESA = '01' AND "
                        "IDNUMERADOR = 'CAPAOPERABEM'")
            .toLongLong();
    }

    // The column name goes in as plain text, the number as a quoted one. When the header has no
    // row the result is an invalid QVariant, and the tests use isValid() on it to prove that a
    // header is absent from the server.
    static QVariant Stored(const QString& number, const char* column) {
        return SqlValue(QStringLiteral("SELECT %1 FROM CAPAOPERABEM WHERE CDEMPRESA = '01' AND "
                                       "NRSEQCAPAOPEBEM = '%2'")
                            .arg(QLatin1String(column), number));
    }

    // Changes only the database row; the dataset keeps the situation it loaded until the next
    // reload. The tests rely on that gap: with '2' the save or delete that follows is refused, and
    // '1' makes the header pending again.
    static void SetSituation(const QString& number, const char* situation) {
        Sql(QStringLiteral("UPDATE CAPAOPERABEM SET IDSITCAPAOPER = '%1' WHERE CDEMPRESA = '01' "
                           "AND NRSEQCAPAOPEBEM = '%2'")
                .arg(QLatin1String(situation), number));
    }

    // A new header of today saved through the screen; its number.
    QString SaveNewHeader() {
        // These are EXPECT and not ASSERT because an ASSERT returns without a value and does not
        // compile in a function that returns one. A failed step is therefore reported, but the
        // remaining steps still run.
        EXPECT_EQ(StartNewHeader(), QStringList());
        EXPECT_EQ(FillHeader(Today(), "1", "1", "2"), QStringList());
        EXPECT_EQ(Post(), QStringList());
        // Readable only after the post, since the number is given during it. It relies on the new
        // header still being the current row after the reload.
        return F("NRSEQCAPAOPEBEM").AsString();
    }

    // Posting inside Act lets a failed check end the post as it would in the event loop, instead
    // of throwing through the test; the caller sees only the texts.
    QStringList Post() {
        return Act([&] { Headers().Post(); });
    }

    // The busy animations of a kind switched on since the mark (a count of busy calls).
    int Animations(int kind, std::size_t mark = 0) const {
        // Only calls that switch an animation on are counted, so an on/off pair gives 1. In these
        // tests kind 1 goes with changes sent to the server and kind 6 with loading the list.
        int count = 0;
        const auto& calls = dialogs.BusyCalls();
        for (std::size_t i = mark; i < calls.size(); ++i)
            count += calls[i].kind == kind && calls[i].on;
        return count;
    }
    // The log only needs its present length remembered: passing it to Animations later skips
    // whatever SetUp and earlier steps added.
    std::size_t Mark() const { return dialogs.BusyCalls().size(); }
};

TEST_F(HeaderSave, ANewHeaderIsNumberedByTheServer) {
    // Both values are taken before the save, which raises each of them by one.
    const int before = Headers().RecordCount();
    const qint64 last = LastNumber();
    const QString number = SaveNewHeader();
    EXPECT_EQ(number, QString::number(last + 1));
    EXPECT_EQ(Headers().State(), DataSetState::Browse);
    EXPECT_EQ(Headers().ChangeCount(), 0);
    EXPECT_EQ(Headers().RecordCount(), before + 1);
    // No mark is given, so this covers SetUp as well: loading the list must not count as a save.
    EXPECT_EQ(Animations(1), 1);
    EXPECT_FALSE(dialogs.Busy());
    // Reloaded from the server, the new header still current.
    const struct {
        const char* field;
        QString value;
        // False for fields compared only in the dataset, such as the operator names; true also
        // compares the column in the table.
        bool stored;
    } expected[] = {
        {"CDEMPRESA", "01", true},
        {"IDSIMULOPERABEM", "R", true},
        {"IDSITCAPAOPER", "1", true},
        {"CDOPEINCCAPA", kOperator, true},
        {"CDOPEATUCAPA", kOperator, true},
        {"NMOPEINCCAPA", "Administrador do Sistema", false},
        {"CDTIPOOPERBEM", "000001", true},
        {"IDTIPOOPERBEM", "04", false},
        {"IDIDENTCAPAOPER", "04", true},
        {"CDMOTIVOOPER", "000001", true},
        {"CDOPERESPOPERA", "000000000002", true},
        {"NMOPERESPOPERA", "Maria Aparecida Oliveira", false},
    };
    // The codes show the padding of what SaveNewHeader typed: type "1" is kept as "000001", and
    // responsible "2" as "000000000002", in the dataset and in the table alike.
    for (const auto& e : expected) {
        EXPECT_EQ(F(e.field).AsString(), e.value) << e.field;
        if (e.stored)
            EXPECT_EQ(Stored(number, e.field).toString(), e.value) << e.field;
    }
    // Compared as a date only, so a time part in the field would not matter.
    EXPECT_EQ(F("DTCAPAOPEBEM").AsDateTime().date(), zeb::Clock::Today());
    // The field holds "1" and shows a word; the table above checked the raw value.
    EXPECT_EQ(F("IDSITCAPAOPER").DisplayText(), "Pendente");
}

// Appending alone must not fill in today's date: both the field and the edit stay empty until the
// user types. The situation, in contrast, is preset to "1", and the screen's data source is
// already attached to the header dataset.
TEST_F(HeaderSave, ANewHeaderStartsWithoutDateAndPending) {
    ASSERT_EQ(StartNewHeader(), QStringList());
    EXPECT_EQ(Headers().State(), DataSetState::Insert);
    EXPECT_TRUE(F("DTCAPAOPEBEM").IsNull());
    EXPECT_EQ(S().depDtOper->Text(), "");
    EXPECT_EQ(F("IDSITCAPAOPER").AsString(), "1");
    EXPECT_EQ(S().dtsPadrao.DataSet(), &Headers());
}

TEST_F(HeaderSave, EveryCheckRunsBeforeANumberIsTaken) {
    const struct {
        // False posts a null date, true the present moment.
        bool date;
        const char* type;
        const char* reason;
        const char* responsible;
        const char* error;
        // The control that must hold the focus after the refusal, so the user lands on the value
        // to correct.
        const char* focus;
    } cases[] = {
        {false, "000001", "000001", "000000000001", "Data da Operação deve ser informada.",
         "depDtOper"},
        {true, "", "", "", "Tipo operação deve ser informado.", "dbeCdTipoOper"},
        {true, "000004", "000001", "000000000001", "Tipo operação não cadastrado.",
         "dbeCdTipoOper"},
        {true, "000001", "", "", "Motivo operação deve ser informado.", "dbeCdMotivoOper"},
        {true, "000001", "000003", "000000000001", "Motivo operação não cadastrado.",
         "dbeCdMotivoOper"},
        {true, "000001", "000001", "", "Responsável deve ser informado.", "dbeCdResp"},
        {true, "000001", "000001", "000000000004", "Responsável não cadastrado.", "dbeCdResp"},
    };
    // Read once for the whole table, because none of the refused posts may move the counter.
    const qint64 last = LastNumber();
    // One insert serves all cases: a refused post leaves the dataset in insert state, which is
    // checked at the end of each round.
    ASSERT_EQ(StartNewHeader(), QStringList());
    // The rows follow the order of the checks: date, type, reason, responsible. In the second row
    // all three codes are empty, yet only the type is reported, so the first failing check must
    // end the post.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const QStringList errors = Act([&] {
            // The previous case left its codes in the same record, so they are emptied before the
            // new ones go in.
            for (const char* field : {"CDTIPOOPERBEM", "CDMOTIVOOPER", "CDOPERESPOPERA"})
                F(field).Clear();
            // Starting from the date edit makes the later focus check meaningful: for the type,
            // reason and responsible cases the focus has to be moved by the failed check itself.
            S().depDtOper->SetFocus();
            F("DTCAPAOPEBEM").SetValue(c.date ? QVariant(zeb::Clock::Now()) : QVariant());
            F("CDTIPOOPERBEM").SetAsString(QLatin1String(c.type));
            F("CDMOTIVOOPER").SetAsString(QLatin1String(c.reason));
            F("CDOPERESPOPERA").SetAsString(QLatin1String(c.responsible));
            Headers().Post();
        });
        // The comparison is with a list of exactly one text, so a second error box would fail the
        // case too.
        EXPECT_EQ(errors, QStringList{QString::fromUtf8(c.error)});
        EXPECT_EQ(Focused(), c.focus);
        EXPECT_EQ(Headers().State(), DataSetState::Insert);
        EXPECT_TRUE(F("NRSEQCAPAOPEBEM").IsNull());
    }
    // After seven refusals the counter is where it was and no save animation was ever switched on,
    // so the checks ended before anything was sent.
    EXPECT_EQ(LastNumber(), last);
    EXPECT_EQ(Animations(1), 0);
}

TEST_F(HeaderSave, AnEditedHeaderKeepsItsNumberAndCreator) {
    const QString number = SaveNewHeader();
    // A different operator is written into both columns. Otherwise creator and last editor would
    // both equal kOperator, and the test could not tell a kept creator from a rewritten one.
    Sql(QStringLiteral("UPDATE CAPAOPERABEM SET CDOPEINCCAPA = '000000000003', CDOPEATUCAPA = "
                       "'000000000003' WHERE CDEMPRESA = '01' AND NRSEQCAPAOPEBEM = '%1'")
            .arg(number));
    // Brings the changed operator codes into the dataset, so that the edit starts from what the
    // table holds.
    ASSERT_EQ(Act([&] { S().ChamaInfOperacao(); }), QStringList());
    // Taken after SaveNewHeader, which consumed a number of its own; from here on the counter must
    // stand still.
    const qint64 last = LastNumber();
    EXPECT_EQ(Act([&] {
                  Type(*S().dbeCdResp, QStringLiteral("5"));
                  // Leaving the edit ends the input of the responsible code; Type alone leaves the
                  // focus in the control.
                  S().depDtOper->SetFocus();
              }),
              QStringList());
    ASSERT_EQ(Headers().State(), DataSetState::Edit);
    EXPECT_EQ(Post(), QStringList());
    EXPECT_EQ(F("NRSEQCAPAOPEBEM").AsString(), number);
    EXPECT_EQ(LastNumber(), last);
    EXPECT_EQ(Stored(number, "CDOPERESPOPERA").toString(), "000000000005");
    // The creator stays at 3 while the last editor becomes the logged-in operator: only the second
    // column is rewritten by an edit.
    EXPECT_EQ(Stored(number, "CDOPEINCCAPA").toString(), "000000000003");
    EXPECT_EQ(Stored(number, "CDOPEATUCAPA").toString(), kOperator);
    EXPECT_EQ(F("NMOPERESPOPERA").AsString(), "Ana Paula Costa");
}

TEST_F(HeaderSave, APostWithoutChangesSendsNothingButReloads) {
    SaveNewHeader();
    // The save above already logged a kind 1 animation; the mark leaves it out, so 0 can be
    // expected below.
    const std::size_t mark = Mark();
    EXPECT_EQ(Act([&] {
                  Headers().Edit();
                  Headers().Post();
              }),
              QStringList());
    EXPECT_EQ(Animations(1, mark), 0);
    // Only a lower bound: at least one load must follow, even though nothing was sent.
    EXPECT_GE(Animations(6, mark), 1);
    EXPECT_EQ(Headers().State(), DataSetState::Browse);
}

// The row stays in edit with what the user typed and its change log; the
// next post sends it again.
TEST_F(HeaderSave, ARefusedSaveKeepsTheRowInEdit) {
    const QString number = SaveNewHeader();
    // The row in the dataset still says pending, so nothing on the screen announces the refusal
    // before the post.
    SetSituation(number, "2");
    ASSERT_EQ(Act([&] {
                  Type(*S().dbeCdResp, QStringLiteral("5"));
                  S().depDtOper->SetFocus();
              }),
              QStringList());
    // Kept in a variable because Act empties the list of shown boxes; the texts cannot be asked
    // for again.
    const QStringList errors = Post();
    EXPECT_EQ(errors,
              QStringList{QStringLiteral("A operação %1 não está pendente e não pode ser alterada.")
                              .arg(number)});
    EXPECT_EQ(Headers().State(), DataSetState::Edit);
    EXPECT_EQ(F("CDOPERESPOPERA").AsString(), "000000000005");
    EXPECT_EQ(F("NMOPERESPOPERA").AsString(), "Ana Paula Costa");
    // One changed row is still waiting. Without this entry the retry below would find nothing to
    // send.
    EXPECT_EQ(Headers().ChangeCount(), 1);
    EXPECT_FALSE(dialogs.Busy());
    // Still the responsible typed by SaveNewHeader: the refused save left the table untouched.
    EXPECT_EQ(Stored(number, "CDOPERESPOPERA").toString(), "000000000002");

    // Makes the header pending again. Nothing is retyped before the next post, so the 5 that
    // reaches the table can only come from the kept change.
    SetSituation(number, "1");
    EXPECT_EQ(Post(), QStringList());
    EXPECT_EQ(Headers().State(), DataSetState::Browse);
    EXPECT_EQ(Stored(number, "CDOPERESPOPERA").toString(), "000000000005");
}

// Numbering happens only in insert state: the retried insert keeps its number.
TEST_F(HeaderSave, ARefusedInsertKeepsItsNumberForTheRetry) {
    // Remembered so that the period can be reopened after the refusal with its own end date.
    const QString end =
        SqlValue("SELECT DTFININTCONTZEB FROM PARAMZEB WHERE CDEMPRESA = '01'").toString();
    // A copy of the screen's handler, which the replacement below calls and which is put back
    // afterwards.
    const auto checks = Headers().BeforePost;
    // The period closes between the screen's checks and the save.
    Headers().BeforePost = [&](zeb::data::ClientDataSet& dataSet) {
        // The screen's checks have to run first, while the period is still open. Closing it
        // earlier would let them see the closed period, and the case where only the save fails
        // would not be reached.
        checks(dataSet);
        Sql("UPDATE PARAMZEB SET DTFININTCONTZEB = '2001-01-01T00:00:00.000' WHERE CDEMPRESA "
            "= '01'");
    };
    const qint64 last = LastNumber();
    ASSERT_EQ(StartNewHeader(), QStringList());
    ASSERT_EQ(FillHeader(Today(), "2", "3", "1"), QStringList());
    EXPECT_EQ(Post(), QStringList{"Data fora do periodo parametrizado Gestão de Ativos"});
    // Has to happen before the retry, or the next post would close the period again. The
    // replacement also refers to local variables and must not outlive this test.
    Headers().BeforePost = checks;
    Sql(QStringLiteral("UPDATE PARAMZEB SET DTFININTCONTZEB = '%1' WHERE CDEMPRESA = '01'")
            .arg(end));

    // The record began as an insert but comes back in edit state. That is what stops the retry
    // from taking a second number.
    EXPECT_EQ(Headers().State(), DataSetState::Edit);
    const QString number = F("NRSEQCAPAOPEBEM").AsString();
    // With a counter at 7 before the test, the refused insert holds 8, and the counter must still
    // read 8 after the successful retry, not 9.
    EXPECT_EQ(number, QString::number(last + 1));
    EXPECT_EQ(F("NMMOTIVOOPER").AsString(), "Acidente");
    EXPECT_EQ(Headers().ChangeCount(), 1);
    // Not even the key is found, so the refused insert left no row behind.
    EXPECT_FALSE(Stored(number, "NRSEQCAPAOPEBEM").isValid());

    EXPECT_EQ(Post(), QStringList());
    EXPECT_EQ(F("NRSEQCAPAOPEBEM").AsString(), number);
    EXPECT_EQ(Stored(number, "CDMOTIVOOPER").toString(), "000003");
    EXPECT_EQ(LastNumber(), last + 1);
}

TEST_F(HeaderSave, DeletingAHeaderRemovesItOnTheServer) {
    const QString number = SaveNewHeader();
    // Counted after the save, so it includes the header about to be deleted.
    const int before = Headers().RecordCount();
    const std::size_t mark = Mark();
    EXPECT_EQ(Act([&] { Headers().Delete(); }), QStringList());
    EXPECT_EQ(Headers().RecordCount(), before - 1);
    // No delete is left waiting in the change log: it went to the server as part of Delete itself,
    // without a separate post.
    EXPECT_EQ(Headers().ChangeCount(), 0);
    EXPECT_FALSE(Stored(number, "NRSEQCAPAOPEBEM").isValid());
    // Looks the number up in the dataset as well, since a lower record count alone would not show
    // which row went.
    EXPECT_FALSE(Headers().Locate(QStringLiteral("NRSEQCAPAOPEBEM"), {number}, {}));
    EXPECT_EQ(Animations(1, mark), 1);
}

TEST_F(HeaderSave, ARefusedDeleteBringsTheRowBack) {
    const QString number = SaveNewHeader();
    const int before = Headers().RecordCount();
    // Changed at the server only, so the user can still try to delete a row that looks pending.
    SetSituation(number, "2");
    EXPECT_EQ(Act([&] { Headers().Delete(); }),
              QStringList{QStringLiteral("A operação %1 não está pendente e não pode ser excluída.")
                              .arg(number)});
    EXPECT_EQ(Headers().RecordCount(), before);
    EXPECT_EQ(Headers().ChangeCount(), 0);
    // The lookup also moves to the row, which the next check depends on.
    EXPECT_TRUE(Headers().Locate(QStringLiteral("NRSEQCAPAOPEBEM"), {number}, {}));
    // The returned row shows the situation written by SQL, not the one it had when it was deleted,
    // so it was read again and not merely restored from the client's copy.
    EXPECT_EQ(F("IDSITCAPAOPER").DisplayText(), "Processada");
    EXPECT_FALSE(dialogs.Busy());
}

TEST_F(HeaderSave, DeletingTheLastHeaderOfThePeriodReturnsToTheCompany) {
    // A period of a single day, chosen so that the list starts empty; the assertion after loading
    // makes sure of it.
    const QDate day(zeb::Clock::Today().year(), 1, 2);
    Act([&] {
        S().depDtInicial->SetDate(day);
        S().depDtFinal->SetDate(day);
        // The focus goes back to the company panel, because leaving that panel is what loads the
        // list for the new dates.
        S().medCdEmpresa->SetFocus();
    });
    ASSERT_EQ(LeaveCompanyPanel(QStringLiteral("01")), QStringList());
    ASSERT_TRUE(Headers().IsEmpty());
    ASSERT_EQ(StartNewHeader(), QStringList());
    // The header is dated inside the one-day period, so it is still listed after the save and is
    // the only row.
    ASSERT_EQ(FillHeader(day.toString(QStringLiteral("dd/MM/yyyy")), "1", "1", "1"), QStringList());
    ASSERT_EQ(Post(), QStringList());
    ASSERT_EQ(Headers().RecordCount(), 1);
    EXPECT_EQ(Act([&] { Headers().Delete(); }), QStringList());
    // With no header left the screen falls back to its first state: list page, focus on the
    // company, and the data source detached from the dataset.
    EXPECT_EQ(S().pgcPadrao.ActivePage(), &S().tshPadrao);
    EXPECT_EQ(Focused(), "medCdEmpresa");
    EXPECT_EQ(S().dtsPadrao.DataSet(), nullptr);
    EXPECT_TRUE(Headers().IsEmpty());
}

TEST_F(HeaderSave, CancellingTheFirstHeaderOfAnEmptyPeriodShowsTheList) {
    Act([&] {
        // A day in 1990 gives an empty list, so the header started below is the first and only
        // row.
        S().depDtInicial->SetDate(QDate(1990, 1, 1));
        S().depDtFinal->SetDate(QDate(1990, 1, 1));
        S().medCdEmpresa->SetFocus();
    });
    ASSERT_EQ(LeaveCompanyPanel(QStringLiteral("01")), QStringList());
    ASSERT_EQ(StartNewHeader(), QStringList());
    // Makes sure the form page is really in front, so that the page change checked after Cancel
    // means something.
    ASSERT_EQ(S().pgcPadrao.ActivePage(), S().tshFormulario);
    const std::size_t mark = Mark();
    EXPECT_EQ(Act([&] { Headers().Cancel(); }), QStringList());
    EXPECT_EQ(Headers().State(), DataSetState::Browse);
    EXPECT_TRUE(Headers().IsEmpty());
    EXPECT_EQ(S().pgcPadrao.ActivePage(), &S().tshPadrao);
    // Exactly one load follows the cancel, although there was nothing to save.
    EXPECT_EQ(Animations(6, mark), 1);
}

TEST_F(HeaderSave, ALoadThatFailsKeepsTheRows) {
    const int rows = Headers().RecordCount();
    // The server is taken down while the list is loaded, so the next load fails on the connection
    // and not on a rule.
    Server().Kill();
    const QStringList errors = Act([&] { S().ChamaInfOperacao(); });
    // The server is started and the user logged in again before the checks, so that the second
    // load below can succeed.
    Server().Restart();
    LogIn();
    EXPECT_EQ(errors.size(), 1);
    // The old rows survive the failure: the dataset must not be emptied before a new answer has
    // arrived.
    EXPECT_EQ(Headers().RecordCount(), rows);
    EXPECT_EQ(Headers().State(), DataSetState::Browse);
    EXPECT_FALSE(dialogs.Busy());
    EXPECT_EQ(Act([&] { S().ChamaInfOperacao(); }), QStringList());
    EXPECT_EQ(Headers().RecordCount(), rows);
}

TEST_F(HeaderSave, ReloadKeepsTheCurrentOperation) {
    const QString number = SaveNewHeader();
    // Moving to the first row and back makes the position come from Locate and not from the save.
    Headers().First();
    ASSERT_TRUE(Headers().Locate(QStringLiteral("NRSEQCAPAOPEBEM"), {number}));
    // Needed for the test to prove anything: on row 1, keeping the place and falling back to the
    // first row would look the same.
    ASSERT_GT(Headers().RecNo(), 1);
    ASSERT_EQ(Act([&] { S().ChamaInfOperacao(); }), QStringList());
    EXPECT_EQ(F("NRSEQCAPAOPEBEM").AsString(), number);
    // Out of the period now: the first header becomes current.
    Sql(QStringLiteral("UPDATE CAPAOPERABEM SET DTCAPAOPEBEM = '1999-01-01T00:00:00.000' WHERE "
                       "CDEMPRESA = '01' AND NRSEQCAPAOPEBEM = '%1'")
            .arg(number));
    // Still counts the header that was just moved out of the period, as the dataset has not been
    // reloaded yet.
    const int before = Headers().RecordCount();
    ASSERT_EQ(Act([&] { S().ChamaInfOperacao(); }), QStringList());
    EXPECT_EQ(Headers().RecordCount(), before - 1);
    EXPECT_EQ(Headers().RecNo(), 1);
}

// Numbers are texts: the one that was current is found again whatever its case.
TEST_F(HeaderSave, ReloadFindsTheNumberIgnoringCase) {
    // Both updates use %1 twice, and one arg call fills both places: header 12 is first renamed to
    // a12, then a12 to A12.
    const QString number = SaveNewHeader();
    Sql(QStringLiteral("UPDATE CAPAOPERABEM SET NRSEQCAPAOPEBEM = 'a%1' WHERE CDEMPRESA = '01' "
                       "AND NRSEQCAPAOPEBEM = '%1'")
            .arg(number));
    ASSERT_EQ(Act([&] { S().ChamaInfOperacao(); }), QStringList());
    // The first reload cannot find the old number, since the a in front makes it another text. The
    // test therefore moves to the renamed row itself.
    ASSERT_TRUE(Headers().Locate(QStringLiteral("NRSEQCAPAOPEBEM"), {"a" + number}));
    ASSERT_GT(Headers().RecNo(), 1);
    // Only the case of the letter changes now. The dataset still holds the lower-case number when
    // the reload looks for its row.
    Sql(QStringLiteral("UPDATE CAPAOPERABEM SET NRSEQCAPAOPEBEM = 'A%1' WHERE CDEMPRESA = '01' "
                       "AND NRSEQCAPAOPEBEM = 'a%1'")
            .arg(number));
    ASSERT_EQ(Act([&] { S().ChamaInfOperacao(); }), QStringList());
    EXPECT_EQ(F("NRSEQCAPAOPEBEM").AsString(), "A" + number);
}

TEST_F(HeaderSave, TheSituationOpensTheItemAreas) {
    // Header numbers of the demo data, with whether their item areas must be open. Number 1 comes
    // after two closed ones, so the areas are seen to open again as well as to close.
    const struct {
        const char* number;
        bool open;
    } cases[] = {{"3", true}, {"4", false}, {"6", false}, {"1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        ASSERT_TRUE(Headers().Locate(QStringLiteral("NRSEQCAPAOPEBEM"), {QLatin1String(c.number)}));
        // The items grid is not disabled but loses its editing option, so its rows can still be
        // looked at.
        EXPECT_EQ(S().dbgBem->HasOption(zeb::ui::GridOption::Editing), c.open);
        // On the other three tabs the controls placed directly on the page are switched, so those
        // are checked and not the tab itself.
        for (zeb::ui::TabSheet* tab : {S().tshDadosOperacao, S().tshEspecificacao, S().tshContab})
            for (const zeb::ui::Component* child : tab->Children())
                EXPECT_EQ(child->Enabled(), c.open) << child->Name().toStdString();
    }
}

} // namespace
