/*
 * Prepares operations and items for the screen tests and reads back what was stored. A usual test
 * calls NewOperation, which writes a header by SQL, then OpenOperation, which loads it into the
 * screen, then FreeAsset and AddItem, which fill and post an item through the screen's own
 * datasets. Stored, SqlValue and SetSituation bypass the screen and work on the database
 * connection. The assets already handed out are remembered in the fixture, and the error and busy
 * helpers read the scripted dialogs.
 */
#include "ItemsTest.h"

#include "disposal/TfrmBaixaBem.h"
#include "module/Cli_zeb00500.h"
#include "module/IniProc.h"

#include "database/Database.h"
#include "database/Dialect.h"
#include "framework/DBGeral.h"
#include "framework/Morvane.h"
#include "ui/MaskedEdit.h"
#include "ui/PageControl.h"
#include "ui/TabSheet.h"

#include <QSqlQuery>

namespace zeb::test {

namespace {

// The bind names include their colon. Values pass through the dialect's toSql before binding, so
// callers hand over plain dates and numbers. The query comes back executed and placed before its
// first row.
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
    {"CDBEMATIVO", "CDBEMATIVO"},
    {"CDPATRIBEMATIVO", "CDPATRIBEMATIVO"},
    {"NMBEMATIVO", "NMBEMATIVO"},
    {"VRITCAPAOPERA", "VRAQUIBEMATIVO"},
    {"QTATUABEMATIVO", "QTATUABEMATIVO"},
    {"QTITCAPAOPEANTE", "QTATUABEMATIVO"},
    {"QTITCAPAOPENOVO", "QTATUABEMATIVO"},
    {"CDFILIALITCANTE", "CDFILIAL"},
    {"NMFILIAL", "NMFILIAL"},
    {"CDCENTCUITCANTE", "CDCENTCUST"},
    {"NMCENTCUST", "NMCENTCUST"},
    {"CDSETORITCANTE", "CDSETOR"},
    {"NMSETOR", "NMSETOR"},
    {"VRAQUIBEMATIVO", "VRAQUIBEMATIVO"},
    {"VRINIDEPBEM", "VRINIDEPBEM"},
    {"VRJADEPBEMATIVO", "VRJADEPBEMATIVO"},
    {"VRFALTADEPBEM", "VRFALTADEPBEM"},
    {"DTINIDEPRECBEM", "DTINIDEPRECBEM"},
    {"DTULTDEPBEM", "DTULTDEPBEM"},
    {"QTMESDEPBEM", "QTMESDEPBEM"},
    {"VRTAXDEPITCANTE", "VRTAXANODEPBEM"},
    {"CDGRUPOBEM", "CDGRUPOBEM"},
};

} // namespace

// The screen pointer is read only after IniProc has run. If it is null, the assertion leaves SetUp
// before the pointer is used, and GoogleTest skips the test body.
void ItemsTest::SetUp() {
    ModuleTest::SetUp();
    IniProc();
    screen_ = Cli_zeb00500::frmBaixaBem;
    ASSERT_NE(screen_, nullptr);
    screen_->medCdEmpresa->SetText(Company());
}

// The server gives the number, but the row goes in directly. Situation '1' makes it pending, which
// is what FreeAsset looks for, and today's date puts it inside the period OpenOperation loads.
QString ItemsTest::NewOperation() {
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

void ItemsTest::OpenOperation(const QString& number) {
    TfrmBaixaBem& screen = Screen();
    const QDate today = QDate::currentDate();
    screen.Server().GetCapaOperaBem(Company(), today.addDays(-30), today);
    // The header must be the current row before ChamaInfItCapa loads its items. A failed assertion
    // leaves only this helper; the calling test goes on.
    ASSERT_TRUE(screen.cdsCapaOperaBem->Locate(QStringLiteral("NRSEQCAPAOPEBEM"), {number}))
        << number.toStdString();
    screen.ChamaInfItCapa();
}

// Leaves out assets with a total disposal date, with too little quantity, or held by an item of an
// operation in situation '1'. The fixed order makes the choice repeatable for the same data.
QString ItemsTest::FreeAsset(double minimumQuantity) {
    QSqlQuery query = RunSql(
        QStringLiteral("SELECT B.CDPATRIBEMATIVO FROM BEMATIVO B WHERE B.CDEMPRESA = :CDEMPRESA "
                       "AND B.DTBAIXATOTABEMA IS NULL AND B.QTATUABEMATIVO >= :MINIMO "
                       "AND NOT EXISTS (SELECT 1 FROM ITCAPAOPERABEM I JOIN CAPAOPERABEM C ON "
                       "C.CDEMPRESA = I.CDEMPRESA AND C.IDSIMULOPERABEM = I.IDSIMULOPERABEM AND "
                       "C.NRSEQCAPAOPEBEM = I.NRSEQCAPAOPEBEM WHERE I.CDEMPRESA = B.CDEMPRESA "
                       "AND I.CDBEMATIVO = B.CDBEMATIVO AND C.IDSITCAPAOPER = '1') "
                       "ORDER BY B.CDBEMATIVO"),
        {{QStringLiteral(":CDEMPRESA"), Company()}, {QStringLiteral(":MINIMO"), minimumQuantity}});
    while (db::Database::next(query)) {
        const QString patrimony = query.value(0).toString();
        // An asset already returned but not yet posted in an item still looks free to the query.
        // Without this list two calls in a row, as for a first and a second asset, would return
        // the same code.
        if (!taken_.contains(patrimony)) {
            taken_ << patrimony;
            return patrimony;
        }
    }
    // Not fatal: the test is marked failed and carries on with an empty code.
    ADD_FAILURE() << "no free asset with quantity " << minimumQuantity;
    return {};
}

// The item dataset must already be in insert or edit state. BemAtivo leaves its answer in
// qryBemAtivo, and the assertion stops the copy unless exactly one asset came back.
void ItemsTest::TakeAsset(const QString& patrimony) {
    TfrmBaixaBem& screen = Screen();
    screen.Server().BemAtivo(Company(), patrimony, QStringLiteral("1"), QString());
    ASSERT_EQ(screen.qryBemAtivo->RecordCount(), 1) << patrimony.toStdString();
    // One asset field can feed several item fields: a QTATUABEMATIVO of 5 also sets
    // QTITCAPAOPEANTE and QTITCAPAOPENOVO to 5.
    for (const auto& [item, asset] : kAssetCopy)
        screen.cdsItCapaOperaBem->FieldByName(QLatin1String(item))
            .SetAsString(screen.qryBemAtivo->FieldByName(QLatin1String(asset)).AsString());
}

QString ItemsTest::AddItem(const QString& patrimony, double quantity) {
    zeb::data::ClientDataSet& items = *Screen().cdsItCapaOperaBem;
    items.Append();
    TakeAsset(patrimony);
    // Must follow TakeAsset, which writes the asset's full quantity here. For an asset of 5 and a
    // quantity of 1, QTITCAPAOPEANTE stays 5 and QTITCAPAOPENOVO becomes 1.
    items.FieldByName(QStringLiteral("QTITCAPAOPENOVO")).SetAsFloat(quantity);
    // Posts without Act, so a test that expects a refusal wraps the whole AddItem call in Act.
    items.Post();
    return items.FieldByName(QStringLiteral("NRSEQITCAPAOPE")).AsString();
}

// As the user gets there: from the header list to the form page, then into
// the item pages, which makes the items the current data.
void ItemsTest::ShowItemData() {
    TfrmBaixaBem& screen = Screen();
    screen.dtsPadrao.SetDataSet(screen.cdsCapaOperaBem);
    screen.HabilitaBotao();
    screen.pgcPadrao.SetActivePage(screen.tshFormulario);
    screen.pgcBem->SetActivePage(screen.tshDadosOperacao);
    screen.pgcBem->SetFocus();
}

void ItemsTest::Sql(const QString& statement, const std::map<QString, QVariant>& binds) {
    RunSql(statement, binds);
}

// Gives the first column of the first row. No row and a stored NULL both come back as a null
// QVariant.
QVariant ItemsTest::SqlValue(const QString& statement, const std::map<QString, QVariant>& binds) {
    QSqlQuery query = RunSql(statement, binds);
    return db::Database::next(query) ? query.value(0) : QVariant();
}

// A column name can't be a bound parameter, so it is put into the text; the key values are bound.
QVariant ItemsTest::Stored(const QString& operation, const QString& item, const QString& column) {
    return SqlValue(QStringLiteral("SELECT %1 FROM ITCAPAOPERABEM WHERE CDEMPRESA = :CDEMPRESA "
                                   "AND NRSEQCAPAOPEBEM = :NUMERO AND NRSEQITCAPAOPE = :ITEM")
                        .arg(column),
                    {{QStringLiteral(":CDEMPRESA"), Company()},
                     {QStringLiteral(":NUMERO"), operation},
                     {QStringLiteral(":ITEM"), item}});
}

// Changes the table only. The header loaded in the screen is not touched, so the screen learns of
// it when the server refuses a save.
void ItemsTest::SetSituation(const QString& operation, const QString& situation) {
    Sql(QStringLiteral("UPDATE CAPAOPERABEM SET IDSITCAPAOPER = :SITUACAO WHERE CDEMPRESA = "
                       ":CDEMPRESA AND NRSEQCAPAOPEBEM = :NUMERO"),
        {{QStringLiteral(":SITUACAO"), situation},
         {QStringLiteral(":CDEMPRESA"), Company()},
         {QStringLiteral(":NUMERO"), operation}});
}

bool ItemsTest::Act(const std::function<void()>& action) {
    return application->Dispatch(action);
}

// The texts are taken before the clearing, so a second call returns only boxes shown in between.
QStringList ItemsTest::TakeErrors() {
    const QStringList errors = dialogs.Texts(ui::ScriptedDialogs::BoxKind::Error);
    dialogs.ClearShown();
    return errors;
}

// Searches the recorded calls and so still answers true after the animation went off;
// dialogs.Busy() tells whether it is on now.
bool ItemsTest::SawBusy(int kind) const {
    for (const ui::ScriptedDialogs::BusyCall& call : dialogs.BusyCalls())
        if (call.kind == kind && call.on)
            return true;
    return false;
}

} // namespace zeb::test
