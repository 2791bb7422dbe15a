/*
 * Builds the state the processing tests start from: it opens the disposal screen, creates
 * operation headers by SQL, loads them through the screen's server calls and adds items through
 * the screen's dataset. The order is NewOperation, then OpenOperation, then AddItem, because an
 * item goes to whichever operation is current. The company's period is read in SetUp and written
 * back in TearDown, so a test may replace it. Direct SQL reaches only the tables, so a test that
 * changes a loaded row has to reload it if the screen is to know.
 */
#include "ProcessingTest.h"

#include "disposal/TfrmBaixaBem.h"
#include "module/Cli_zeb00500.h"
#include "module/IniProc.h"

#include "database/Database.h"
#include "database/Dialect.h"
#include "framework/DBGeral.h"
#include "framework/Morvane.h"
#include "ui/MaskedEdit.h"

#include <QSqlQuery>

namespace zeb::test {

namespace {

// Each value passes through the dialect, so dates and numbers reach the statement in the form the
// database expects. The query comes back executed but not yet on a row, so a reader has to call
// next first.
QSqlQuery RunSql(const QString& statement, const std::map<QString, QVariant>& binds) {
    db::Database& database = DBGeral::Connection();
    QSqlQuery query = database.prepare(statement);
    for (const auto& [name, value] : binds)
        query.bindValue(name, database.dialect().toSql(value));
    db::Database::exec(query);
    return query;
}

// Asset fields as choosing an asset copies them into the item.
const std::pair<const char*, const char*> kAssetCopy[] = {
    {"CDBEMATIVO", "CDBEMATIVO"},           {"CDPATRIBEMATIVO", "CDPATRIBEMATIVO"},
    {"NMBEMATIVO", "NMBEMATIVO"},           {"VRITCAPAOPERA", "VRAQUIBEMATIVO"},
    {"QTATUABEMATIVO", "QTATUABEMATIVO"},   {"QTITCAPAOPEANTE", "QTATUABEMATIVO"},
    {"CDFILIALITCANTE", "CDFILIAL"},        {"NMFILIAL", "NMFILIAL"},
    {"CDCENTCUITCANTE", "CDCENTCUST"},      {"NMCENTCUST", "NMCENTCUST"},
    {"CDSETORITCANTE", "CDSETOR"},          {"NMSETOR", "NMSETOR"},
    {"VRAQUIBEMATIVO", "VRAQUIBEMATIVO"},   {"VRINIDEPBEM", "VRINIDEPBEM"},
    {"VRJADEPBEMATIVO", "VRJADEPBEMATIVO"}, {"VRFALTADEPBEM", "VRFALTADEPBEM"},
    {"DTINIDEPRECBEM", "DTINIDEPRECBEM"},   {"DTULTDEPBEM", "DTULTDEPBEM"},
    {"QTMESDEPBEM", "QTMESDEPBEM"},         {"VRTAXDEPITCANTE", "VRTAXANODEPBEM"},
    {"CDGRUPOBEM", "CDGRUPOBEM"},
};

} // namespace

void ProcessingTest::SetUp() {
    ModuleTest::SetUp();
    IniProc();
    // The form is not created here: it is taken from the module's global after IniProc, and the
    // assertion stops the set-up if there is none.
    screen_ = Cli_zeb00500::frmBaixaBem;
    ASSERT_NE(screen_, nullptr);
    screen_->medCdEmpresa->SetText(Company());
    const std::map<QString, QVariant> company{{QStringLiteral(":CDEMPRESA"), Company()}};
    // Both ends of the period are read before a test can change them, since RestorePeriod has no
    // other source for them.
    first_ = SqlValue(
        QStringLiteral("SELECT DTINIINTCONTZEB FROM PARAMZEB WHERE CDEMPRESA = :CDEMPRESA"),
        company);
    last_ = SqlValue(
        QStringLiteral("SELECT DTFININTCONTZEB FROM PARAMZEB WHERE CDEMPRESA = :CDEMPRESA"),
        company);
    // Calls made while the screen opened are left out of what a test counts.
    log.Mark();
}

void ProcessingTest::TearDown() {
    // Done while the base fixture is still up, as the SQL needs its connection.
    RestorePeriod();
    ModuleTest::TearDown();
}

// The number comes from the server for the same 'R' kind that the row is stored with. Situation
// '1' makes the operation pending. The row exists only in the table until OpenOperation loads it.
QString ProcessingTest::NewOperation() {
    const QString number = Screen().Server().PrxCapaOperaBem(Company(), QStringLiteral("R"));
    Sql(QStringLiteral(
            "INSERT INTO CAPAOPERABEM (CDEMPRESA, IDSIMULOPERABEM, NRSEQCAPAOPEBEM, "
            "DTCAPAOPEBEM, CDTIPOOPERBEM, CDMOTIVOOPER, CDOPERESPOPERA, IDIDENTCAPAOPER, "
            "IDSITCAPAOPER, CDOPEINCCAPA) VALUES (:CDEMPRESA, 'R', :NUMERO, :DATA, '000003', "
            "'000001', '000000000002', '05', '1', :OPERADOR)"),
        {{QStringLiteral(":CDEMPRESA"), Company()},
         {QStringLiteral(":NUMERO"), number},
         {QStringLiteral(":DATA"), QDate::currentDate()},
         {QStringLiteral(":OPERADOR"), Morvane::Operador()}});
    return number;
}

void ProcessingTest::OpenOperation(const QString& number) {
    TfrmBaixaBem& screen = Screen();
    const QDate today = QDate::currentDate();
    // The range covers the last 30 days up to today, so on 31 March it starts on 1 March.
    // NewOperation dates its rows today, which is the last day included.
    screen.Server().GetCapaOperaBem(Company(), today.addDays(-30), today);
    ASSERT_TRUE(screen.cdsCapaOperaBem->Locate(QStringLiteral("NRSEQCAPAOPEBEM"), {number}))
        << number.toStdString();
    // The items belong to the current header, so they are loaded only after Locate has moved to
    // it.
    screen.ChamaInfItCapa();
    screen.dtsPadrao.SetDataSet(screen.cdsCapaOperaBem);
    // Runs last because the rule looks at the dataset that was just made current.
    screen.HabilitaBotao();
}

QString ProcessingTest::FreeAsset(double minimumQuantity) {
    QSqlQuery query = RunSql(
        QStringLiteral(
            "SELECT B.CDPATRIBEMATIVO FROM BEMATIVO B WHERE B.CDEMPRESA = :CDEMPRESA "
            "AND B.DTBAIXATOTABEMA IS NULL AND B.QTATUABEMATIVO >= :MINIMO "
            "AND NOT EXISTS (SELECT 1 FROM ITCAPAOPERABEM I WHERE I.CDEMPRESA = B.CDEMPRESA "
            "AND I.CDBEMATIVO = B.CDBEMATIVO) "
            "ORDER BY B.CDBEMATIVO"),
        {{QStringLiteral(":CDEMPRESA"), Company()}, {QStringLiteral(":MINIMO"), minimumQuantity}});
    while (db::Database::next(query)) {
        const QString patrimony = query.value(0).toString();
        // The query cannot see an asset that was handed out but has no item yet.
        // PendingWithTwoItems asks for two assets in a row before adding either, and without this
        // list both answers could be the same one.
        if (!taken_.contains(patrimony)) {
            taken_ << patrimony;
            return patrimony;
        }
    }
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and the caller goes on with an empty code.
    ADD_FAILURE() << "no free asset with quantity " << minimumQuantity;
    return {};
}

void ProcessingTest::AddItem(const QString& patrimony, double quantity) {
    TfrmBaixaBem& screen = Screen();
    zeb::data::ClientDataSet& items = *screen.cdsItCapaOperaBem;
    items.Append();
    screen.Server().BemAtivo(Company(), patrimony, QStringLiteral("1"), QString());
    // The copy below reads the current row of this query, so exactly one asset must have been
    // found for the patrimony code.
    ASSERT_EQ(screen.qryBemAtivo->RecordCount(), 1) << patrimony.toStdString();
    // One asset field may fill two item fields. For an asset of 5 units both QTATUABEMATIVO and
    // QTITCAPAOPEANTE receive 5.
    for (const auto& [item, asset] : kAssetCopy)
        items.FieldByName(QLatin1String(item))
            .SetAsString(screen.qryBemAtivo->FieldByName(QLatin1String(asset)).AsString());
    // The quantity to write off is the one value that does not come from the asset: 1 here, beside
    // the 5 above, makes a partial write-off.
    items.FieldByName(QStringLiteral("QTITCAPAOPENOVO")).SetAsFloat(quantity);
    items.Post();
}

// Items are added by patrimony code while the checks on BEMATIVO use CDBEMATIVO, and this turns
// the first into the second. An unknown code gives an empty string.
QString ProcessingTest::AssetCode(const QString& patrimony) {
    return SqlValue(QStringLiteral("SELECT CDBEMATIVO FROM BEMATIVO WHERE CDEMPRESA = :CDEMPRESA "
                                   "AND CDPATRIBEMATIVO = :PATRIMONIO"),
                    {{QStringLiteral(":CDEMPRESA"), Company()},
                     {QStringLiteral(":PATRIMONIO"), patrimony}})
        .toString();
}

// Deletes and inserts instead of updating, so it also works when RemovePeriod has left the company
// without a row.
void ProcessingTest::SetPeriod(const QDate& first, const QDate& last) {
    RemovePeriod();
    Sql(QStringLiteral("INSERT INTO PARAMZEB (CDEMPRESA, DTINIINTCONTZEB, DTFININTCONTZEB) "
                       "VALUES (:CDEMPRESA, :INICIO, :FIM)"),
        {{QStringLiteral(":CDEMPRESA"), Company()},
         {QStringLiteral(":INICIO"), first},
         {QStringLiteral(":FIM"), last}});
}

void ProcessingTest::RestorePeriod() {
    SetPeriod(first_.toDate(), last_.toDate());
}

void ProcessingTest::RemovePeriod() {
    Sql(QStringLiteral("DELETE FROM PARAMZEB WHERE CDEMPRESA = :CDEMPRESA"),
        {{QStringLiteral(":CDEMPRESA"), Company()}});
}

// Changes the table alone, so the screen keeps the old situation until the operation is loaded
// again.
void ProcessingTest::SetSituation(const QString& operation, const QString& situation) {
    Sql(QStringLiteral("UPDATE CAPAOPERABEM SET IDSITCAPAOPER = :SITUACAO WHERE CDEMPRESA = "
                       ":CDEMPRESA AND NRSEQCAPAOPEBEM = :NUMERO"),
        {{QStringLiteral(":SITUACAO"), situation},
         {QStringLiteral(":CDEMPRESA"), Company()},
         {QStringLiteral(":NUMERO"), operation}});
}

QString ProcessingTest::Situation(const QString& operation) {
    return SqlValue(
               QStringLiteral("SELECT IDSITCAPAOPER FROM CAPAOPERABEM WHERE CDEMPRESA = "
                              ":CDEMPRESA AND NRSEQCAPAOPEBEM = :NUMERO"),
               {{QStringLiteral(":CDEMPRESA"), Company()}, {QStringLiteral(":NUMERO"), operation}})
        .toString();
}

void ProcessingTest::Sql(const QString& statement, const std::map<QString, QVariant>& binds) {
    RunSql(statement, binds);
}

// Gives the first column of the first row. No row and a null column both come back as a null
// value, so a caller testing isNull cannot tell them apart.
QVariant ProcessingTest::SqlValue(const QString& statement,
                                  const std::map<QString, QVariant>& binds) {
    QSqlQuery query = RunSql(statement, binds);
    return db::Database::next(query) ? query.value(0) : QVariant();
}

bool ProcessingTest::Act(const std::function<void()>& action) {
    return application->Dispatch(action);
}

// Searches the recorded calls for one that turned this kind on. It says nothing about whether the
// sign is still on, which dialogs.Busy() answers.
bool ProcessingTest::SawBusy(int kind) const {
    for (const ui::ScriptedDialogs::BusyCall& call : dialogs.BusyCalls())
        if (call.kind == kind && call.on)
            return true;
    return false;
}

} // namespace zeb::test
