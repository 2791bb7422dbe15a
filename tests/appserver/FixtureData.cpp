/*
 * Puts the test database into one known state: it empties the schema's tables and then inserts a
 * fixed set of rows, all in one transaction. Tables that others refer to are filled first, such as
 * EMPRESA before FILIAL and TIPOOPERBEM before MOTIVOOPER. Each table goes through the same small
 * helper, which matches values to columns purely by position. The server tests compare against
 * these exact codes, names and amounts, so a changed value here can break a test in another file.
 */
#include "FixtureData.h"

#include "database/Database.h"
#include "database/PasswordHash.h"
#include "database/RowInserter.h"
#include "database/Schema.h"
#include "database/Transaction.h"

#include <QVariantList>

namespace zeb::test {

namespace {

using Rows = QList<QVariantList>;

// Each inner list is one row and must have its values in the order of the columns list; a value
// left out would shift the ones after it.
void insert(db::Database& database, const QString& table, const QStringList& columns,
            const Rows& rows) {
    db::RowInserter inserter(database, table, columns);
    for (const QVariantList& row : rows)
        inserter.insert(row);
}

// A default QVariant is null, which keeps a missing value apart from an empty text or a zero.
QVariant none() {
    return QVariant();
}

} // namespace

void FixtureData::load(db::Database& database) {
    // Deletes and inserts take effect together at the commit on the last line, not table by table.
    db::Transaction transaction(database);
    const QList<db::Table>& tables = db::Schema::tables();
    // Goes through the list backwards, so that tables listed later, which may refer to earlier
    // ones, are emptied first. SCHEMAVERSION keeps its rows.
    for (auto table = tables.crbegin(); table != tables.crend(); ++table)
        if (table->name != QLatin1String("SCHEMAVERSION"))
            database.execute(QStringLiteral("DELETE FROM ") + table->name);
    // Made once and shared by the three operators, who therefore all have the same password.
    const db::PasswordHash hash = db::PasswordHash::make(password, 1000);
    insert(database, "EMPRESA", {"CDEMPRESA", "NMEMPRESA"},
           {{"01", "Empresa Um"}, {"02", "Empresa Dois"}});
    // Company 02 gets no row here, so only company 01 has an open period.
    insert(database, "PARAMZEB", {"CDEMPRESA", "DTINIINTCONTZEB", "DTFININTCONTZEB"},
           {{"01", periodStart, periodEnd}});
    // The inactive operator differs in IDOPERATIVO but has a valid password, so a refusal can be
    // traced to the inactive state and not to a wrong password.
    insert(database, "OPERADOR",
           {"CDOPERADOR", "NMOPERADOR", "IDOPERATIVO", "DSSALTSENHA", "DSHASHSENHA"},
           {{ana, "Ana Lima", "A", hash.salt, hash.hash},
            {bruno, "Bruno Reis", "A", hash.salt, hash.hash},
            {inactive, "Carla Dias", "I", hash.salt, hash.hash}});
    insert(database, "FILIAL", {"CDEMPRESA", "CDFILIAL", "NMFILIAL"},
           {{"01", "0001", "Matriz"}, {"01", "0002", "Filial Sul"}, {"02", "0003", "Única"}});
    insert(database, "CENTCUST", {"CDCENTCUST", "NMCENTCUST"},
           {{"0101", "Administração"}, {"0102", "Produção"}});
    // FILIAL 0002 is paired with CENTCUST 0102 only. Together with 0101 it makes a pair of
    // existing codes that do not belong together.
    insert(database, "CENTCUSTFIL", {"CDFILIAL", "CDCENTCUST", "CDEMPRESA"},
           {{"0001", "0101", "01"}, {"0001", "0102", "01"}, {"0002", "0102", "01"}});
    insert(database, "SETOR", {"CDEMPRESA", "CDSETOR", "NMSETOR"}, {{"01", "0001", "Oficina"}});
    // The same code exists in both companies, so a lookup that leaves out the company matches two
    // rows.
    insert(database, "GRUPOBEM", {"CDEMPRESA", "CDGRUPOBEM", "NMGRUPOBEM"},
           {{"01", "000001", "Máquinas"}, {"02", "000001", "Máquinas"}});
    insert(
        database, "CLIENTE",
        {"CDCLIENTE", "NRINSJURCLIE", "NMRAZSOCCLIE", "NMFANTCLIE", "IDTPIJURCLIE", "CDINSCMUNI"},
        {{"C0001", "11222333000181", "Comprador Ltda", "Comprador", "J", "5550001"}});
    insert(database, "FORNECEDOR",
           {"CDFORNECED", "NRINSJURFORN", "NMRAZSOCFORN", "NMFANTFORN", "IDTPIJURFORN"},
           {{"F0001", "44555666000100", "Fornecedor SA", "Fornecedor", "J"}});
    // The asset rows below wrap at other places than this list, so match a value to its column by
    // counting: each row has 21 values.
    const QStringList assetColumns = {
        "CDEMPRESA",      "CDBEMATIVO",     "CDPATRIBEMATIVO", "NMBEMATIVO",      "CDGRUPOBEM",
        "CDFILIAL",       "CDCENTCUST",     "CDSETOR",         "CDFORNECED",      "DSLOCALBEMATIVO",
        "QTATUABEMATIVO", "VRAQUIBEMATIVO", "VRINIDEPBEM",     "VRJADEPBEMATIVO", "VRFALTADEPBEM",
        "VRTAXANODEPBEM", "QTMESDEPBEM",    "DTINIDEPRECBEM",  "DTULTDEPBEM",     "DTBAIXATOTABEMA",
        "DTBAIXAPARCBEMA"};
    const QDate started(2024, 1, 1);
    // The day before the open period starts. Asset 0000000005 uses 20 December instead, a date
    // inside the period.
    const QDate lastRun(2026, 11, 30);
    // In each row VRJADEPBEMATIVO plus VRFALTADEPBEM gives VRAQUIBEMATIVO: 400 + 600 = 1000 for
    // the first asset, 90 + 210 = 300 for the fifth. Keep that balance when changing an amount.
    // The second asset has nothing left to depreciate, the third has not started, the fourth has
    // quantity 0 and a DTBAIXATOTABEMA date, and the last repeats code 0000000001 in company 02.
    insert(database, "BEMATIVO", assetColumns,
           {{"01",   "0000000001", "PAT-001",  "Torno", "000001", "0001", "0101",
             "0001", "F0001",      "Galpão 1", 4.0,     1000.0,   0.0,    400.0,
             600.0,  10.0,         120.0,      started, lastRun,  none(), none()},
            {"01",   "0000000002", "PAT-002", "Fresa", "000001", "0001", "0102",
             none(), none(),       none(),    1.0,     500.0,    0.0,    500.0,
             0.0,    10.0,         120.0,     started, lastRun,  none(), none()},
            {"01",   "0000000003", "PAT-003", "Prensa", "000001", "0002", "0102",
             none(), none(),       none(),    2.0,      800.0,    0.0,    0.0,
             800.0,  10.0,         120.0,     none(),   none(),   none(), none()},
            {"01",   "0000000004", "PAT-004", "Sucata", "000001",
             "0001", "0101",       none(),    none(),   none(),
             0.0,    0.0,          0.0,       0.0,      0.0,
             10.0,   120.0,        started,   lastRun,  QDate(2026, 10, 1),
             none()},
            {"01",
             "0000000005",
             "PAT-005",
             "Compressor",
             "000001",
             "0001",
             "0101",
             none(),
             none(),
             none(),
             3.0,
             300.0,
             30.0,
             90.0,
             210.0,
             10.0,
             120.0,
             started,
             QDate(2026, 12, 20),
             none(),
             QDate(2026, 6, 1)},
            {"01",   "0000000006", "PAT-006", "Gerador", "000001", "0001", "0101",
             none(), none(),       none(),    1.0,       2000.0,   0.0,    1000.0,
             1000.0, 10.0,         120.0,     started,   lastRun,  none(), none()},
            {"02",     "0000000001", "PAT-001", "Torno da empresa 2",
             "000001", "0003",       "0101",    none(),
             none(),   none(),       1.0,       700.0,
             0.0,      0.0,          700.0,     10.0,
             120.0,    none(),       none(),    none(),
             none()}});
    insert(database, "TIPOOPERBEM",
           {"CDEMPRESA", "CDTIPOOPERBEM", "NMTIPOOPERBEM", "IDTIPOOPERBEM"},
           {{"01", "000001", "Venda", "04"},
            {"01", "000002", "Baixas diversas", "05"},
            {"01", "000009", "Transferência", "03"},
            {"02", "000001", "Venda", "04"}});
    // Reason codes count within their type: 000001 is "Venda normal" under type 000001 but
    // "Sucata" under type 000002. Only type 000002 has a reason 000002, so moving a header between
    // types can force a new reason too.
    insert(database, "MOTIVOOPER", {"CDEMPRESA", "CDTIPOOPERBEM", "CDMOTIVOOPER", "NMMOTIVOOPER"},
           {{"01", "000001", "000001", "Venda normal"},
            {"01", "000002", "000001", "Sucata"},
            {"01", "000002", "000002", "Sinistro"},
            {"02", "000001", "000001", "Venda"}});
    insert(database, "ESPECIFICABEM",
           {"CDEMPRESA", "CDESPECIFICABEM", "NMESPECIFICABEM", "IDESPECIFICABEM"},
           {{"01", "000001", "Data do laudo", "01"},
            {"01", "000002", "Valor do laudo", "02"},
            {"01", "000003", "Boletim", "03"},
            {"01", "000004", "Não permitida", "03"}});
    // Code 000004 is left out, so it exists in ESPECIFICABEM without being linked to a type. Type
    // 000002 is linked to 000003 alone.
    insert(database, "ESPECTIPOOPER", {"CDEMPRESA", "CDTIPOOPERBEM", "CDESPECIFICABEM"},
           {{"01", "000001", "000001"},
            {"01", "000001", "000002"},
            {"01", "000001", "000003"},
            {"01", "000002", "000003"}});
    // The last account is the only one with IDTIPOCONT "S", and no operation type below uses it.
    insert(database, "CONTCTBL", {"CDCONTCTBL", "CDCONTREDU", "NMCONTCTBL", "IDTIPOCONT"},
           {{"1230100001", "10001", "Máquinas", "A"},
            {"1230200001", "10002", "Depreciação acumulada", "A"},
            {"4100100001", "10003", "Receita de venda", "A"},
            {"5200100001", "10004", "Perda na baixa", "A"},
            {"1000000000", "10005", "Ativo", "S"}});
    insert(database, "HISTPADR", {"CDHISTPADR", "DSHISTPADR"},
           {{"0001", "Baixa por venda"}, {"0002", "Depreciação"}, {"0003", "Resultado"}});
    insert(database, "CONTCTBLTIPOOPER",
           {"CDEMPRESA", "CDTIPOOPERBEM", "IDTIPOOPERCONT", "CDCONTCTBL"},
           {{"01", "000001", "C", "1230100001"},
            {"01", "000001", "D", "1230200001"},
            {"01", "000001", "C", "4100100001"},
            {"01", "000001", "D", "5200100001"}});
    // Repeats the four keys of CONTCTBLTIPOOPER and adds a history to each, so a change to an
    // account there has to be made here as well. Type 000002 has no rows in either table.
    insert(database, "HISTPADRTIPOOPER",
           {"CDEMPRESA", "CDTIPOOPERBEM", "IDTIPOOPERCONT", "CDCONTCTBL", "CDHISTPADR"},
           {{"01", "000001", "C", "1230100001", "0001"},
            {"01", "000001", "D", "1230200001", "0002"},
            {"01", "000001", "C", "4100100001", "0003"},
            {"01", "000001", "D", "5200100001", "0003"}});
    insert(database, "SERIENF", {"CDEMPRESA", "CDSERIE", "DSSERIE"},
           {{"01", "1", "Série 1"}, {"01", "2", "Série 2"}});
    // The two numbers are those of the rows in CLIENTE and FORNECEDOR, with "C" and "F" telling
    // which table they come from.
    insert(database, "SERIENFDEST", {"CDEMPRESA", "NRINSJURDEST", "IDORIGDEST", "CDSERIE"},
           {{"01", "11222333000181", "C", "1"}, {"01", "44555666000100", "F", "2"}});
    // Each invoice uses the series that SERIENFDEST gives its recipient, and the three dates lie
    // inside the open period. The third invoice belongs to FILIAL 0002, the others to 0001.
    insert(database, "NOTAFISCAL",
           {"CDEMPRESA", "CDFILIAL", "NRLANCTONF", "NRNOTAFISC", "CDSERIE", "DTEMISSAO",
            "VRNOTAFISC", "NRINSJURDEST", "IDORIGDEST"},
           {{"01", "0001", "0000000001", "000123", "1", QDate(2026, 12, 10), 1500.0,
             "11222333000181", "C"},
            {"01", "0001", "0000000002", "000124", "2", QDate(2026, 12, 11), 200.0,
             "44555666000100", "F"},
            {"01", "0002", "0000000003", "000125", "1", QDate(2026, 12, 12), 90.0, "11222333000181",
             "C"}});
    transaction.commit();
}

} // namespace zeb::test
