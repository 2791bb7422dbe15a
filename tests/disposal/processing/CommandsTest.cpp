/*
 * Drives the write-off commands of the disposal screen, from processing to cancelling the
 * accounting, through the screen's own buttons and menu items. Each test builds pending operations
 * with the fixture, clears the shown dialogs and marks the server log, and only then clicks. The
 * outcome is read from separate places that have to agree: the message boxes, the calls in the
 * log, the rows in the database and, on success, the header the screen holds. Clearing and marking
 * come after the set-up because building an operation calls the server too.
 */
#include "ProcessingTest.h"

#include "disposal/TfrmBaixaBem.h"
#include "module/Cli_zeb00500.h"

#include "ui/MenuItem.h"
#include "ui/SpeedButton.h"

namespace zeb::test {

namespace {

using Kind = ui::ScriptedDialogs::BoxKind;

// A command started from its toolbar button or from its menu twin.
struct Start {
    const char* name;
    bool fromMenu;
};
// A test that loops over both starts builds a new operation on each pass, because the pass before
// has already changed its own operation and assets.
const Start kStarts[] = {{"button", false}, {"menu", true}};

QString OutOfPeriod() {
    return QStringLiteral("Data fora do periodo parametrizado Gestão de Ativos");
}

} // namespace

// The helpers are public because the lambdas of the refusal table call them through a CommandsTest
// reference, which protected access from the derived test class would not allow.
class CommandsTest : public ProcessingTest {
public:
    // Clicks the button, or its menu item, as the user does.
    bool Click(zeb::ui::SpeedButton* button, zeb::ui::MenuItem* item, bool fromMenu) {
        // The assertion needs a function returning void, which the lambda is. It keeps two results
        // apart: a control whose Click() gives false fails the test here, while the value returned
        // to the caller tells whether the dispatched action completed.
        return Act([&] { ASSERT_TRUE(fromMenu ? item->Click() : button->Click()); });
    }
    bool Process(bool fromMenu = false) {
        return Click(Screen().sbtProcessar, Screen().mnuProcessar, fromMenu);
    }
    // Takes the CDBEMATIVO code, not the patrimony code FreeAsset gives, so convert with AssetCode
    // first. The column name is put into the text because a bind can only stand for a value.
    QVariant Asset(const QString& code, const char* column) {
        return SqlValue(
            QStringLiteral("SELECT %1 FROM BEMATIVO WHERE CDEMPRESA = :CDEMPRESA AND "
                           "CDBEMATIVO = :CODIGO")
                .arg(QLatin1String(column)),
            {{QStringLiteral(":CDEMPRESA"), Company()}, {QStringLiteral(":CODIGO"), code}});
    }
    // Reads the current row of the screen's dataset, not the table. Compared beside Situation, it
    // shows that the screen reloaded the header after the command.
    QString Header(const char* field) {
        return Screen().cdsCapaOperaBem->FieldByName(QLatin1String(field)).AsString();
    }
    // A pending operation, open, with one asset written off in full and one
    // in part: their codes.
    std::pair<QString, QString> PendingWithTwoItems(QString& operation) {
        const QString full = FreeAsset(1);
        // At least two units, so that writing off one leaves the asset with some: 2 - 1 = 1. With
        // a minimum of 1 the write-off could turn out to be a full one.
        const QString part = FreeAsset(2);
        operation = NewOperation();
        OpenOperation(operation);
        // The whole current quantity goes into the item, whatever the asset holds, which is what
        // makes this write-off a full one.
        const double units = Asset(AssetCode(full), "QTATUABEMATIVO").toDouble();
        AddItem(full, units);
        AddItem(part, 1);
        // OpenOperation computed the commands before the items existed, so the header is made
        // current again and the commands are recomputed before a test clicks one.
        Screen().dtsPadrao.SetDataSet(Screen().cdsCapaOperaBem);
        Screen().HabilitaBotao();
        return {AssetCode(full), AssetCode(part)};
    }
};

TEST_F(CommandsTest, ProcessingWritesOffAndMarksEachAsset) {
    for (const Start& start : kStarts) {
        SCOPED_TRACE(start.name);
        QString operation;
        // The assets are new on each pass too, since FreeAsset does not repeat one within a test.
        const auto [full, part] = PendingWithTwoItems(operation);
        const double units = Asset(part, "QTATUABEMATIVO").toDouble();
        dialogs.ClearShown();
        log.Mark();
        EXPECT_TRUE(Process(start.fromMenu));
        EXPECT_TRUE(Boxes(Kind::Error).isEmpty()) << Boxes(Kind::Error).join('|').toStdString();
        EXPECT_EQ(Boxes(Kind::Info),
                  QStringList{QStringLiteral("Baixa do Bem realizada com sucesso.")});
        const QStringList calls = log.Calls();
        // The position of the processing call splits the log: what the screen does with the assets
        // is expected after it. The assertion stops the test when the call is missing, as the
        // index would be -1 and the checks below would mean nothing.
        const qsizetype processed = calls.indexOf(QStringLiteral("SetProcessar"));
        ASSERT_GE(processed, 0);
        // One call for each of the two items, counted only in the part of the log after the
        // processing.
        EXPECT_EQ(calls.mid(processed + 1).count(QStringLiteral("updBem")), 2);
        // Also fails when GetBaixa was not called, because indexOf then gives -1, which is below
        // any valid position.
        EXPECT_LT(processed, calls.indexOf(QStringLiteral("GetBaixa")));
        // Checked in the table and then in the screen's header, since either could be left behind
        // at "1".
        EXPECT_EQ(Situation(operation), QStringLiteral("2"));
        EXPECT_EQ(Header("IDSITCAPAOPER"), QStringLiteral("2"));
        EXPECT_FALSE(Asset(full, "DTBAIXATOTABEMA").isNull());
        // A partial write-off sets only the partial date. The total date has to stay null, or the
        // asset would count as gone while it still has units.
        EXPECT_FALSE(Asset(part, "DTBAIXAPARCBEMA").isNull());
        EXPECT_TRUE(Asset(part, "DTBAIXATOTABEMA").isNull());
        // The item was posted for one unit, so an asset that had 5 has to be left with 4.
        EXPECT_DOUBLE_EQ(Asset(part, "QTATUABEMATIVO").toDouble(), units - 1);
        // The partial write-off hands back the value the asset keeps.
        EXPECT_DOUBLE_EQ(Cli_zeb00500::inValor, Asset(part, "VRAQUIBEMATIVO").toDouble());
        // The first check looks at the history and the second at the present: the busy sign was
        // turned on at some moment and is off again at the end.
        EXPECT_TRUE(SawBusy(1));
        EXPECT_FALSE(dialogs.Busy());
        EXPECT_TRUE(Screen().sbtCancelada->Enabled());
        EXPECT_FALSE(Screen().sbtProcessar->Enabled());
    }
}

// Each refusal comes before anything is sent to be processed.
TEST_F(CommandsTest, ProcessingRefusesWhatWouldNotProcessCleanly) {
    const QDate today = QDate::currentDate();
    const struct {
        const char* name;
        // How many items of one unit each the operation gets before arrange runs.
        int items;
        // Spoils the data by direct SQL once the items are posted, so the fault is in place only
        // when the command starts.
        std::function<void(CommandsTest&, const QStringList& codes)> arrange;
        // A function rather than a text, because one of the messages lists the assets chosen
        // during the run.
        std::function<QString(CommandsTest&, const QStringList& codes)> message;
    } cases[] = {
        {"no items", 0, [](CommandsTest&, const QStringList&) {},
         [](CommandsTest&, const QStringList&) {
             return QStringLiteral("Bens para realização da baixa devem ser informados.");
         }},
        {"out of the period", 1,
         [today](CommandsTest& t, const QStringList&) {
             // The period ends yesterday and NewOperation dates the operation today, so it is out
             // by a single day.
             t.SetPeriod(today.addDays(-10), today.addDays(-1));
         },
         [](CommandsTest&, const QStringList&) {
             return OutOfPeriod();
         }},
        {"dated before a last depreciation", 2,
         [today](CommandsTest& t, const QStringList& codes) {
             // Only the last of the two assets gets a depreciation dated tomorrow, later than the
             // operation's date of today. One such item is enough to block the whole operation.
             t.Sql(QStringLiteral("UPDATE BEMATIVO SET DTULTDEPBEM = :DATA WHERE CDEMPRESA = "
                                  ":CDEMPRESA AND CDBEMATIVO = :CODIGO"),
                   {{QStringLiteral(":DATA"), today.addDays(1)},
                    {QStringLiteral(":CDEMPRESA"), Company()},
                    {QStringLiteral(":CODIGO"), codes.last()}});
         },
         [](CommandsTest&, const QStringList&) {
             return QStringLiteral("Operação Bloqueada. A data da baixa está menor do que a "
                                   "data da última depreciação de alguns itens da baixa. ");
         }},
        {"assets written off in full", 2,
         [today](CommandsTest& t, const QStringList& codes) {
             // This has to follow the choice of the assets, as FreeAsset passes over those with a
             // total write-off date.
             for (const QString& code : codes)
                 t.Sql(QStringLiteral("UPDATE BEMATIVO SET DTBAIXATOTABEMA = :DATA WHERE "
                                      "CDEMPRESA = :CDEMPRESA AND CDBEMATIVO = :CODIGO"),
                       {{QStringLiteral(":DATA"), today},
                        {QStringLiteral(":CDEMPRESA"), Company()},
                        {QStringLiteral(":CODIGO"), code}});
         },
         [](CommandsTest& t, const QStringList& codes) {
             // One line for each asset in the order the items were added, each closed by a
             // carriage return. Two assets give "P1 - N1", CR, "P2 - N2", CR, and the last CR
             // belongs to the expected text.
             QString list;
             for (const QString& code : codes)
                 list += t.Asset(code, "CDPATRIBEMATIVO").toString() + QStringLiteral(" - ") +
                         t.Asset(code, "NMBEMATIVO").toString() + QChar(13);
             return QStringLiteral("Os bens listados abaixo foram baixados. \r\nFavor excluir "
                                   "esses bens da operação e processa-la novamente:\r\n\r\n") +
                    list;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString operation = NewOperation();
        OpenOperation(operation);
        QStringList codes;
        for (int i = 0; i < c.items; ++i) {
            const QString patrimony = FreeAsset(1);
            AddItem(patrimony, 1);
            codes << AssetCode(patrimony);
        }
        Screen().dtsPadrao.SetDataSet(Screen().cdsCapaOperaBem);
        Screen().HabilitaBotao();
        c.arrange(*this, codes);
        dialogs.ClearShown();
        log.Mark();
        EXPECT_FALSE(Process());
        // Comparing with a list of one text proves both the wording and that no second error box
        // followed.
        EXPECT_EQ(Boxes(Kind::Error), QStringList{c.message(*this, codes)});
        EXPECT_TRUE(Boxes(Kind::Info).isEmpty());
        EXPECT_EQ(log.Count(QStringLiteral("SetProcessar")), 0);
        EXPECT_EQ(Situation(operation), QStringLiteral("1"));
        EXPECT_FALSE(dialogs.Busy());
        // TearDown runs only once, after the last case, so the period is put back here or the
        // cases that follow would be refused for their date.
        RestorePeriod();
    }
}

// The asset lost its units behind the screen's back: the server refuses, and
// nothing after the call happens.
TEST_F(CommandsTest, ProcessingRefusedByTheServerLeavesItPending) {
    QString operation;
    const auto [full, part] = PendingWithTwoItems(operation);
    // The screen loaded the asset while it still had units, so its own checks let the operation
    // through and the refusal comes from the server.
    Sql(QStringLiteral("UPDATE BEMATIVO SET QTATUABEMATIVO = 0 WHERE CDEMPRESA = :CDEMPRESA AND "
                       "CDBEMATIVO = :CODIGO"),
        {{QStringLiteral(":CDEMPRESA"), Company()}, {QStringLiteral(":CODIGO"), part}});
    dialogs.ClearShown();
    log.Mark();
    EXPECT_FALSE(Process());
    EXPECT_EQ(Boxes(Kind::Error).size(), 1);
    EXPECT_TRUE(Boxes(Kind::Info).isEmpty());
    // The log ends with the refused call: no updBem marks an asset and no reload follows.
    EXPECT_EQ(log.Calls().last(), QStringLiteral("SetProcessar"));
    EXPECT_EQ(Situation(operation), QStringLiteral("1"));
    // The other asset was fit to be written off, yet it is left unmarked too, so the refusal holds
    // for the operation as a whole.
    EXPECT_TRUE(Asset(full, "DTBAIXATOTABEMA").isNull());
    EXPECT_TRUE(SawBusy(1));
    EXPECT_FALSE(dialogs.Busy());
}

TEST_F(CommandsTest, CancellingTakesBackEveryMarkAndTheProcessing) {
    for (const Start& start : kStarts) {
        SCOPED_TRACE(start.name);
        QString operation;
        const auto [full, part] = PendingWithTwoItems(operation);
        const double units = Asset(part, "QTATUABEMATIVO").toDouble();
        // FreeAsset filters on the total date only, so this asset may already carry a partial
        // date. The check below therefore compares with the value kept here instead of expecting
        // null.
        const QVariant partialBefore = Asset(part, "DTBAIXAPARCBEMA");
        ASSERT_TRUE(Process());
        dialogs.ClearShown();
        log.Mark();
        EXPECT_TRUE(Click(Screen().sbtCancelada, Screen().mnuCancelaTrans, start.fromMenu));
        EXPECT_TRUE(Boxes(Kind::Error).isEmpty()) << Boxes(Kind::Error).join('|').toStdString();
        EXPECT_EQ(Boxes(Kind::Info), QStringList{QStringLiteral("Baixa do Bem cancelada.")});
        // Here the order is the reverse of processing: the marks on the two assets are taken back
        // first, one updBem for each, then the processing is cancelled on the server and the
        // header is read again.
        const QStringList expected{
            QStringLiteral("getVdData"),       QStringLiteral("GetItCapaOperaBem"),
            QStringLiteral("GetBaixa"),        QStringLiteral("GetItCapaOperaBem"),
            QStringLiteral("updBem"),          QStringLiteral("updBem"),
            QStringLiteral("SetCancelarProc"), QStringLiteral("GetCapaOperaBem"),
        };
        // Only the first eight calls are compared, so what the reload asks for after the header is
        // left open.
        EXPECT_EQ(log.Calls().mid(0, expected.size()), expected);
        EXPECT_EQ(Situation(operation), QStringLiteral("1"));
        EXPECT_EQ(Header("IDSITCAPAOPER"), QStringLiteral("1"));
        EXPECT_TRUE(Asset(full, "DTBAIXATOTABEMA").isNull());
        EXPECT_EQ(Asset(part, "DTBAIXAPARCBEMA"), partialBefore);
        EXPECT_DOUBLE_EQ(Asset(part, "QTATUABEMATIVO").toDouble(), units);
        EXPECT_FALSE(dialogs.Busy());
        EXPECT_TRUE(Screen().sbtProcessar->Enabled());
    }
}

// Generating refuses an operation without entries on the server's word; the
// screen only shows it.
TEST_F(CommandsTest, AccountingRefusedByTheServerShowsNoSuccess) {
    QString operation;
    PendingWithTwoItems(operation);
    // The accounting button opens only for a processed operation, so the processing has to succeed
    // before the click.
    ASSERT_TRUE(Process());
    dialogs.ClearShown();
    log.Mark();
    EXPECT_FALSE(Click(Screen().sbtCarregaCtbl, Screen().mnuContabilizar, false));
    EXPECT_EQ(Boxes(Kind::Error).size(), 1);
    EXPECT_TRUE(Boxes(Kind::Info).isEmpty());
    EXPECT_EQ(log.Count(QStringLiteral("GetContabilizar")), 1);
    // Without a reload the screen keeps the header it had, which still agrees with the table at
    // "2".
    EXPECT_EQ(log.Count(QStringLiteral("GetCapaOperaBem")), 0);
    EXPECT_EQ(Situation(operation), QStringLiteral("2"));
    EXPECT_FALSE(dialogs.Busy());
}

// With the accounting tab current the reload goes down to its entries.
TEST_F(CommandsTest, CancellingTheAccountingReloadsDownToTheEntries) {
    for (const Start& start : kStarts) {
        SCOPED_TRACE(start.name);
        QString operation;
        PendingWithTwoItems(operation);
        ASSERT_TRUE(Process());
        // Written straight to the table, because the server refuses to generate accounting for an
        // operation without entries, as the test above shows.
        SetSituation(operation, QStringLiteral("4"));
        // The screen does not see the direct update, so the operation and then its entries are
        // loaded again before the entries become current.
        Screen().ChamaInfOperacao();
        Screen().ChamaCtblItCapa();
        Screen().dtsPadrao.SetDataSet(Screen().cdsCtblItCapa);
        Screen().HabilitaBotao();
        dialogs.ClearShown();
        log.Mark();
        EXPECT_TRUE(Click(Screen().sbtCancelaConta, Screen().mnuCancelaConta, start.fromMenu));
        EXPECT_TRUE(Boxes(Kind::Error).isEmpty()) << Boxes(Kind::Error).join('|').toStdString();
        EXPECT_EQ(Boxes(Kind::Info), QStringList{QStringLiteral("Contabilização cancelada.")});
        const QStringList calls = log.Calls();
        const QStringList expected{QStringLiteral("getVdData"), QStringLiteral("SetCancelaConta"),
                                   QStringLiteral("GetCapaOperaBem"),
                                   QStringLiteral("GetItCapaOperaBem")};
        EXPECT_EQ(calls.mid(0, expected.size()), expected);
        // The calls between the first four and the last are not checked. What matters is that the
        // reload ends at the entries.
        EXPECT_EQ(calls.last(), QStringLiteral("GetCtblItCapa"));
        // Cancelling the accounting goes back one step, from "4" to processed "2", and not to
        // pending "1".
        EXPECT_EQ(Situation(operation), QStringLiteral("2"));
        EXPECT_EQ(Header("IDSITCAPAOPER"), QStringLiteral("2"));
        EXPECT_FALSE(dialogs.Busy());
    }
}

} // namespace zeb::test
