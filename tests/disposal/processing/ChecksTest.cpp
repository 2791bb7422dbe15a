/*
 * Runs the checks the disposal screen makes before an operation is processed: the open period,
 * assets pending elsewhere and the last depreciation date. Each test arranges the database through
 * fixture helpers or SQL, calls the check inside Act, and expects either success without an error
 * box or failure with one box of exact text. The dataset a check fills is examined too, since it
 * shows what the verdict was based on.
 */
#include "ProcessingTest.h"

#include "disposal/TfrmBaixaBem.h"

namespace zeb::test {

namespace {

using Kind = ui::ScriptedDialogs::BoxKind;

const QString kOutOfPeriod = QStringLiteral("Data fora do periodo parametrizado Gestão de Ativos");

// Ends in a lone carriage return, without a line feed; the messages are compared character by
// character.
QString PendingLine(const QString& operation, const QString& date) {
    return QStringLiteral(" Nº da Operação - ") + operation + QStringLiteral(" Data : ") + date +
           QChar(13);
}

} // namespace

// Both bounds belong to the period; the operation is dated today.
TEST_F(ProcessingTest, PeriodCheckHoldsTheDateToTheOpenPeriod) {
    const QDate today = QDate::currentDate();
    // With the operation dated today, the first three periods touch today at the end, at the start
    // or at both. The last two miss it by one day on either side.
    const struct {
        QDate first, last;
        bool passes;
    } cases[] = {
        {today.addDays(-5), today, true},
        {today, today.addDays(5), true},
        {today, today, true},
        {today.addDays(-5), today.addDays(-1), false},
        {today.addDays(1), today.addDays(5), false},
    };
    OpenOperation(NewOperation());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first.toString(Qt::ISODate).toStdString() + " .. " +
                     c.last.toString(Qt::ISODate).toStdString());
        SetPeriod(c.first, c.last);
        dialogs.ClearShown();
        EXPECT_EQ(Act([&] { Screen().vd_DataCont(); }), c.passes);
        EXPECT_EQ(Boxes(Kind::Error), c.passes ? QStringList() : QStringList{kOutOfPeriod});
        // One period row is read even when the date is refused, which sets these cases apart from
        // having no period at all.
        EXPECT_EQ(Screen().cdsVdData->RecordCount(), 1);
    }
}

TEST_F(ProcessingTest, PeriodCheckPassesAnyDateWithoutAPeriod) {
    OpenOperation(NewOperation());
    RemovePeriod();
    EXPECT_TRUE(Act([&] { Screen().vd_DataCont(); }));
    // No row means no bounds to hold the date to, hence the success.
    EXPECT_TRUE(Screen().cdsVdData->IsEmpty());
    EXPECT_TRUE(Boxes(Kind::Error).isEmpty());
}

// An item of an asset another pending operation holds is refused with that
// operation in the message, and stays as typed.
TEST_F(ProcessingTest, PendingCheckNamesTheOtherOperation) {
    // One asset is used for both operations on purpose; a second FreeAsset call would return a
    // different one.
    const QString asset = FreeAsset(1);
    const QString holder = NewOperation();
    OpenOperation(holder);
    AddItem(asset, 1);
    const QString operation = NewOperation();
    OpenOperation(operation);
    dialogs.ClearShown();
    // The refusal comes from the post inside AddItem, so the whole call goes through Act.
    EXPECT_FALSE(Act([&] { AddItem(asset, 1); }));
    // Taken from the check's own dataset so that the expected text has the same date format; the
    // next line makes sure an empty date does not match by accident.
    const QString date =
        Screen().cdsVdBaixaPendente->FieldByName(QStringLiteral("DTCAPAOPEBEM")).AsString();
    EXPECT_FALSE(date.isEmpty());
    EXPECT_EQ(Boxes(Kind::Error),
              QStringList{QStringLiteral("Existe Baixa Pendente para o Bem Informado . ") +
                          PendingLine(holder, date)});
    // This check stops the post itself, so the row is still being inserted. A save refused by the
    // server instead leaves the row posted and the dataset browsing.
    EXPECT_EQ(Screen().cdsItCapaOperaBem->State(), zeb::data::DataSetState::Insert);
    EXPECT_FALSE(dialogs.Busy());
}

TEST_F(ProcessingTest, PendingCheckListsEveryPendingAssetOfTheOperation) {
    const QString first = FreeAsset(1);
    const QString second = FreeAsset(1);
    const QString holder = NewOperation();
    OpenOperation(holder);
    AddItem(first, 1);
    AddItem(second, 1);
    // Out of the way while the second operation takes the same assets.
    SetSituation(holder, QStringLiteral("2"));
    const QString operation = NewOperation();
    OpenOperation(operation);
    AddItem(first, 1);
    AddItem(second, 1);
    // Now both operations are pending with the same two assets, a state AddItem would have refused
    // to build.
    SetSituation(holder, QStringLiteral("1"));
    dialogs.ClearShown();
    EXPECT_FALSE(Act([&] { Screen().vd_baixaPendente(QString()); }));
    zeb::data::ClientDataSet& pending = *Screen().cdsVdBaixaPendente;
    ASSERT_EQ(pending.RecordCount(), 2);
    QString lines;
    for (pending.First(); !pending.Eof(); pending.Next())
        lines += PendingLine(pending.FieldByName(QStringLiteral("NRSEQCAPAOPEBEM")).AsString(),
                             pending.FieldByName(QStringLiteral("DTCAPAOPEBEM")).AsString());
    // Both lines must name the holder, not the operation being checked, which is pending with the
    // same assets.
    EXPECT_EQ(lines,
              PendingLine(holder, pending.FieldByName(QStringLiteral("DTCAPAOPEBEM")).AsString())
                  .repeated(2));
    EXPECT_EQ(
        Boxes(Kind::Error),
        QStringList{QStringLiteral("Existem baixas pendentes para os bens informados.") + lines});
    EXPECT_TRUE(SawBusy(1));
    EXPECT_FALSE(dialogs.Busy());
}

// The operation is dated today; a last depreciation on the same day passes.
TEST_F(ProcessingTest, LastDepreciationCheckInBothModes) {
    const QDate today = QDate::currentDate();
    const struct {
        const char* mode;
        int daysAfterToday;
        // An empty message means the check should pass; both expectations in the loop follow from
        // it.
        QString message;
    } cases[] = {
        {"01", 0, {}},
        {"01", 1,
         QStringLiteral("Operação Bloqueada. A data da baixa está menor do que a data da última "
                        "depreciação de alguns itens da baixa. ")},
        {"02", 0, {}},
        {"02", 1,
         QStringLiteral("Data da baixa deve ser maior que a data da última depreciação do bem.")},
        {"03", 1, {}},
    };
    // The operation and its items are made once, and each case then overwrites the same asset's
    // date, so no case depends on the one before.
    OpenOperation(NewOperation());
    const QString first = FreeAsset(1);
    const QString second = FreeAsset(1);
    AddItem(first, 1);
    AddItem(second, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " +" + std::to_string(c.daysAfterToday));
        // Only the second asset is changed: one late item out of two is enough to block. The date
        // is set in BEMATIVO after the item took its copy, so the changing verdicts show that the
        // check follows the asset's row. For "01", today passes and tomorrow is refused.
        Sql(QStringLiteral("UPDATE BEMATIVO SET DTULTDEPBEM = :DATA WHERE CDEMPRESA = :CDEMPRESA "
                           "AND CDBEMATIVO = :CODIGO"),
            {{QStringLiteral(":DATA"), today.addDays(c.daysAfterToday)},
             {QStringLiteral(":CDEMPRESA"), Company()},
             {QStringLiteral(":CODIGO"), AssetCode(second)}});
        dialogs.ClearShown();
        EXPECT_EQ(Act([&] { Screen().bloqueia_data(QLatin1String(c.mode)); }), c.message.isEmpty());
        EXPECT_EQ(Boxes(Kind::Error), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
    EXPECT_EQ(Screen().cdsItCapaOperaBemAux->RecordCount(), 2);
}

} // namespace zeb::test
