/*
 * Runs the lookup queries of the screens against demo data and compares columns and rows with what
 * the screens expect. One table of cases drives three tests: the answers on both engines, the
 * rewriting of ORDER BY for SQLite, and the query plans. Each case gives its parameters and either
 * literal rows or a plain reference query run on the same database. Answers pass through run() and
 * project(), which reduce them to text that can be compared. The remaining tests check INSTR and
 * PARAM, database functions with which the texts handle lists of codes.
 */
#include "ScreenSql.h"

#include "database/DemoData.h"
#include "database/SchemaUpgrade.h"
#include "support/EngineTest.h"

#include <QSet>
#include <QSqlRecord>

#include <map>

using namespace zeb;
using namespace zeb::db;

namespace {

using Parameters = QList<QPair<QString, QVariant>>;

// The whole result in memory, detached from the query, so that a second query can run on the same
// connection before the two are compared.
struct Answer {
    QStringList fields;
    QList<QVariantList> rows;
};

// Parameter names come without their colon, which is added when they are bound. A query that finds
// no rows still returns its column names, so the cases that expect nothing also check the shape of
// the answer.
Answer run(Database& database, const QString& sql, const Parameters& parameters = {}) {
    QSqlQuery query = database.prepare(sql);
    for (const auto& [name, value] : parameters)
        query.bindValue(QLatin1Char(':') + name, value);
    Database::exec(query);
    Answer answer;
    const QSqlRecord record = query.record();
    // Engines differ in the letter case of the names they report, and some texts may be written in
    // lower case, so names are compared in capitals.
    for (int i = 0; i < record.count(); ++i)
        answer.fields << record.fieldName(i).toUpper();
    while (Database::next(query)) {
        QVariantList row;
        // Reads by position and not by name, so two columns with the same name would both keep
        // their values.
        for (int i = 0; i < record.count(); ++i)
            row << query.value(i);
        answer.rows << row;
    }
    return answer;
}

// The rows of `answer`, each reduced to the named columns joined by '|'.
QStringList project(const Answer& answer, const QStringList& columns) {
    QStringList lines;
    for (const QVariantList& row : answer.rows) {
        QStringList values;
        // A name missing from the answer gives index -1, and value(-1) an invalid QVariant, so it
        // shows as empty text. Null and '' look the same too: the expected "|0004" is an IDMARCADO
        // without text followed by a branch code.
        for (const QString& column : columns)
            values << row.value(answer.fields.indexOf(column)).toString();
        lines << values.join(QLatin1Char('|'));
    }
    return lines;
}

// The rows expected are given in one of two ways: `expected` lists them, or `reference` computes
// them from the demo data. Literal rows suit short answers and refusals, while a reference suits
// long ones that would change with the generator.
struct Case {
    const char* name;
    // Both texts are held by reference, so they must be objects that outlive the table, as the
    // constants of screen_sql do. A string built inside the initialiser would be gone by the time
    // a test reads it.
    const QString& sqliteText;   // the Oracle-family text
    const QString& firebirdText; // the InterBase-family text (the same when there is one)
    Parameters parameters;
    // Checked in full and in order, even where `columns` compares fewer, so an added, lost or
    // moved column is noticed.
    QStringList fields;  // the answer's columns, in order
    QStringList columns; // the columns compared
    QStringList expected;
    // The default lets a case with literal rows end after `expected`.
    QString reference = {}; // when set, plain SQL whose answer is the expected one
};

// Columns shared by the asset search cases, in the order both families of texts must return them.
const QStringList assetFields{"IDMARCADO", "CDPATRIBEMATIVO", "NMBEMATIVO", "CDBEMATIVO"};
const QStringList listedFields{"CDBEMATIVO",     "QTATUABEMATIVO", "CDGRUPOBEM",   "QTMESDEPBEM",
                               "VRTAXANODEPBEM", "VRFALTADEPBEM",  "CDTIPODEPREC", "VRAQUIBEMATIVO",
                               "VRINIDEPBEM",    "CDPATRIBEMATIVO"};

// Demo facts the cases rely on: client 000003 and supplier 000002 share one CNPJ;
// supplier 000001 is only a supplier; client 000002 is a natural person.
const QString sharedCnpj = QStringLiteral("41000014000192");
// Asked for as a client, this number must find nothing: the number and the kind of recipient have
// to match together.
const QString supplierCnpj = QStringLiteral("62000000000149");
// Used with an empty kind, which must match neither clients nor suppliers even though the client
// exists.
const QString clientCpf = QStringLiteral("21500917397");

using namespace screen_sql;

// Many cases come in pairs, one that finds a row and one that changes a single parameter so that
// the row must be refused, such as reason 000003 under type 000002 and then under 000001. A
// parameter of "T" lifts a filter, and lists of codes are joined by '_': "000003_000004" must
// select the same assets as IN ('000003', '000004'). Empty filters without the "T", and filters
// left null, find nothing.
const std::vector<Case>& cases() {
    // Built once, on the first call, so the sizes and indexes used to create the tests refer to
    // the same table that the test bodies read.
    static const std::vector<Case> all = {
        {"Companies",
         qryEmpresa,
         qryEmpresa,
         {},
         {"CDEMPRESA", "NMEMPRESA"},
         {"CDEMPRESA", "NMEMPRESA"},
         {"01|Metalúrgica Horizonte S.A.", "02|Comercial Serra Azul Ltda."}},
        {"CompanyFound",
         qryVd_Empresa,
         qryVd_Empresa,
         {{"P_CDEMPRESA", "02"}},
         {"CDEMPRESA", "NMEMPRESA"},
         {"CDEMPRESA"},
         {"02"}},
        {"CompanyMissing",
         qryVd_Empresa,
         qryVd_Empresa,
         {{"P_CDEMPRESA", "03"}},
         {"CDEMPRESA", "NMEMPRESA"},
         {"CDEMPRESA"},
         {}},
        {"TypesOfferOnlySaleAndDisposal",
         qryTipoOper,
         qryTipoOper,
         {{"P_CDEMPRESA", "01"}},
         {"CDEMPRESA", "CDTIPOOPERBEM", "NMTIPOOPERBEM", "IDTIPOOPERBEM"},
         {"CDTIPOOPERBEM", "IDTIPOOPERBEM"},
         {"000001|04", "000002|05", "000003|05"}},
        {"TypeFound",
         qryVd_TipoOper,
         qryVd_TipoOper,
         {{"P_CDEMPRESA", "02"}, {"P_CDTIPOOPER", "000002"}},
         {"CDEMPRESA", "CDTIPOOPERBEM", "NMTIPOOPERBEM", "IDTIPOOPERBEM"},
         {"CDEMPRESA", "NMTIPOOPERBEM"},
         {"02|Baixa por sinistro"}},
        {"TypeWithOtherIdentifierRefused",
         qryVd_TipoOper,
         qryVd_TipoOper,
         {{"P_CDEMPRESA", "01"}, {"P_CDTIPOOPER", "000004"}},
         {"CDEMPRESA", "CDTIPOOPERBEM", "NMTIPOOPERBEM", "IDTIPOOPERBEM"},
         {"CDTIPOOPERBEM"},
         {}},
        {"ReasonsOfAType",
         qryMotOper,
         qryMotOper,
         {{"P_CDEMPRESA", "01"}, {"P_CDTIPOOPERBEM", "000002"}},
         {"CDMOTIVOOPER", "NMMOTIVOOPER"},
         {"CDMOTIVOOPER", "NMMOTIVOOPER"},
         {"000001|Roubo ou furto", "000002|Incêndio", "000003|Acidente"}},
        {"ReasonFound",
         qryVd_MotOper,
         qryVd_MotOper,
         {{"P_CDEMPRESA", "01"}, {"P_CDTIPOOPERBEM", "000002"}, {"P_CDMOTIVOOPER", "000003"}},
         {"CDMOTIVOOPER", "NMMOTIVOOPER"},
         {"NMMOTIVOOPER"},
         {"Acidente"}},
        {"ReasonOfAnotherTypeRefused",
         qryVd_MotOper,
         qryVd_MotOper,
         {{"P_CDEMPRESA", "01"}, {"P_CDTIPOOPERBEM", "000001"}, {"P_CDMOTIVOOPER", "000003"}},
         {"CDMOTIVOOPER", "NMMOTIVOOPER"},
         {"NMMOTIVOOPER"},
         {}},
        {"ActiveOperators",
         qryResponsavel,
         qryResponsavel,
         {},
         {"CDOPERADOR", "NMOPERADOR"},
         {"CDOPERADOR"},
         {"000000000001", "000000000002", "000000000003", "000000000005"}},
        {"ActiveOperatorFound",
         qryVd_Responsavel,
         qryVd_Responsavel,
         {{"P_CDOPERADOR", "000000000002"}},
         {"CDOPERADOR", "NMOPERADOR"},
         {"NMOPERADOR"},
         {"Maria Aparecida Oliveira"}},
        {"InactiveOperatorRefused",
         qryVd_Responsavel,
         qryVd_Responsavel,
         {{"P_CDOPERADOR", "000000000004"}},
         {"CDOPERADOR", "NMOPERADOR"},
         {"CDOPERADOR"},
         {}},
        {"ClientsAndSuppliersByTaxNumber",
         qryCliente,
         qryCliente,
         {},
         {"CDCLIENTE", "NRINSJURCLIE", "NMRAZSOCCLIE", "NMFANTCLIE", "IDTPIJURCLIE", "ID"},
         {"ID", "CDCLIENTE", "NRINSJURCLIE"},
         {},
         "SELECT ID, CDCLIENTE, NRINSJURCLIE FROM (SELECT 'C' AS ID, CDCLIENTE, NRINSJURCLIE, "
         "NMRAZSOCCLIE AS NOME FROM CLIENTE UNION ALL SELECT 'F', CDFORNECED, NRINSJURFORN, "
         "NMRAZSOCFORN FROM FORNECEDOR) X ORDER BY NRINSJURCLIE, NOME, ID"},
        {"RecipientAsClient",
         qryVdCliente,
         qryVdCliente,
         {{"P_NRINSJURCLIE", sharedCnpj}, {"P_ID", "C"}},
         {"CDCLIENTE", "NRINSJURCLIE", "NMRAZSOCCLIE", "NMFANTCLIE", "IDTPIJURCLIE"},
         {"CDCLIENTE", "IDTPIJURCLIE"},
         {"000003|J"}},
        {"SameTaxNumberAsSupplier",
         qryVdCliente,
         qryVdCliente,
         {{"P_NRINSJURCLIE", sharedCnpj}, {"P_ID", "F"}},
         {"CDCLIENTE", "NRINSJURCLIE", "NMRAZSOCCLIE", "NMFANTCLIE", "IDTPIJURCLIE"},
         {"CDCLIENTE"},
         {"000002"}},
        {"SupplierAskedAsClientRefused",
         qryVdCliente,
         qryVdCliente,
         {{"P_NRINSJURCLIE", supplierCnpj}, {"P_ID", "C"}},
         {"CDCLIENTE", "NRINSJURCLIE", "NMRAZSOCCLIE", "NMFANTCLIE", "IDTPIJURCLIE"},
         {"CDCLIENTE"},
         {}},
        {"RecipientWithoutKindRefused",
         qryVdCliente,
         qryVdCliente,
         {{"P_NRINSJURCLIE", clientCpf}, {"P_ID", ""}},
         {"CDCLIENTE", "NRINSJURCLIE", "NMRAZSOCCLIE", "NMFANTCLIE", "IDTPIJURCLIE"},
         {"CDCLIENTE"},
         {}},
        {"SpecificationsOfAType",
         qryEspecOper,
         qryEspecOper,
         {{"P_CDEMPRESA", "01"}, {"P_CDTIPOOPERBEM", "000001"}},
         {"CDESPECIFICABEM", "NMESPECIFICABEM", "IDESPECIFICABEM"},
         {"CDESPECIFICABEM", "IDESPECIFICABEM"},
         {"000002|01", "000006|03", "000007|03", "000003|02"}},
        {"SpecificationAllowed",
         qryVdEspecOper,
         qryVdEspecOper,
         {{"P_CDEMPRESA", "02"}, {"P_CDTIPOOPERBEM", "000002"}, {"P_CDESPECIFICABEM", "000005"}},
         {"CDESPECIFICABEM", "NMESPECIFICABEM", "IDESPECIFICABEM"},
         {"NMESPECIFICABEM"},
         {"Número do boletim de ocorrência"}},
        {"SpecificationOfAnotherTypeRefused",
         qryVdEspecOper,
         qryVdEspecOper,
         {{"P_CDEMPRESA", "01"}, {"P_CDTIPOOPERBEM", "000001"}, {"P_CDESPECIFICABEM", "000005"}},
         {"CDESPECIFICABEM", "NMESPECIFICABEM", "IDESPECIFICABEM"},
         {"CDESPECIFICABEM"},
         {}},
        {"AllBranchesOfACompany",
         qryFilialLookup,
         qryFilialLookup,
         {{"P_CDFILIAL", ""}, {"P_TCDFILIAL", "T"}, {"P_CDEMPRESA", "01"}},
         {"CDFILIAL", "NMFILIAL"},
         {"CDFILIAL", "NMFILIAL"},
         {"0001|Matriz São Paulo", "0002|Filial Campinas", "0003|Filial Curitiba"}},
        {"OneBranch",
         qryFilialLookup,
         qryFilialLookup,
         {{"P_CDFILIAL", "0002"}, {"P_TCDFILIAL", ""}, {"P_CDEMPRESA", "01"}},
         {"CDFILIAL", "NMFILIAL"},
         {"CDFILIAL"},
         {"0002"}},
        {"BranchOfAnotherCompanyRefused",
         qryFilialLookup,
         qryFilialLookup,
         {{"P_CDFILIAL", "0004"}, {"P_TCDFILIAL", ""}, {"P_CDEMPRESA", "01"}},
         {"CDFILIAL", "NMFILIAL"},
         {"CDFILIAL"},
         {}},
        {"CostCentresOfABranch",
         qryCentCust,
         qryCentCust,
         {{"P_CDFILIAL", "0001"}},
         {"CDCENTCUST", "NMCENTCUST"},
         {"CDCENTCUST", "NMCENTCUST"},
         {"0001|Administração", "0002|Produção", "0004|Comercial", "0005|Logística",
          "0006|Tecnologia da Informação", "0008|Financeiro"}},
        {"CostCentreOfTheBranch",
         qryVd_CentCust,
         qryVd_CentCust,
         {{"P_CDFILIAL", "0001"}, {"P_CDCENTCUST", "0002"}},
         {"CDCENTCUST", "NMCENTCUST"},
         {"CDCENTCUST"},
         {"0002"}},
        {"CostCentreNotUsedByTheBranchRefused",
         qryVd_CentCust,
         qryVd_CentCust,
         {{"P_CDFILIAL", "0001"}, {"P_CDCENTCUST", "0003"}},
         {"CDCENTCUST", "NMCENTCUST"},
         {"CDCENTCUST"},
         {}},
        {"AnalyticAccounts",
         qryContCtblVD,
         qryContCtblVD,
         {{"P_CDCONTCTBL", ""},
          {"P_TCDCONTCTBL", "T"},
          {"P_CDCONTREDU", ""},
          {"P_TCDCONTREDU", "T"}},
         {"CDCONTCTBL", "CDCONTREDU", "NMCONTCTBL", "CDRATEIO", "CDNVCONTCTBL", "IDTIPOCONT",
          "IDCONTCCUS", "IDTIPOCOME"},
         {"CDCONTCTBL", "IDTIPOCONT"},
         {},
         "SELECT CDCONTCTBL, IDTIPOCONT FROM CONTCTBL WHERE IDTIPOCONT = 'A' ORDER BY CDCONTCTBL"},
        {"OneAnalyticAccount",
         qryContCtblVD,
         qryContCtblVD,
         {{"P_CDCONTCTBL", "123010004"},
          {"P_TCDCONTCTBL", ""},
          {"P_CDCONTREDU", ""},
          {"P_TCDCONTREDU", "T"}},
         {"CDCONTCTBL", "CDCONTREDU", "NMCONTCTBL", "CDRATEIO", "CDNVCONTCTBL", "IDTIPOCONT",
          "IDCONTCCUS", "IDTIPOCOME"},
         {"CDCONTCTBL", "NMCONTCTBL"},
         {"123010004|Computadores e periféricos"}},
        {"SyntheticAccountRefused",
         qryContCtblVD,
         qryContCtblVD,
         {{"P_CDCONTCTBL", "123010000"},
          {"P_TCDCONTCTBL", ""},
          {"P_CDCONTREDU", ""},
          {"P_TCDCONTREDU", "T"}},
         {"CDCONTCTBL", "CDCONTREDU", "NMCONTCTBL", "CDRATEIO", "CDNVCONTCTBL", "IDTIPOCONT",
          "IDCONTCCUS", "IDTIPOCOME"},
         {"CDCONTCTBL"},
         {}},
        {"AccountsWithParametersUnset",
         qryContCtblVD,
         qryContCtblVD,
         {{"P_CDCONTCTBL", QVariant()},
          {"P_TCDCONTCTBL", QVariant()},
          {"P_CDCONTREDU", QVariant()},
          {"P_TCDCONTREDU", QVariant()}},
         {"CDCONTCTBL", "CDCONTREDU", "NMCONTCTBL", "CDRATEIO", "CDNVCONTCTBL", "IDTIPOCONT",
          "IDCONTCCUS", "IDTIPOCOME"},
         {"CDCONTCTBL"},
         {}},
        {"BranchesToMark",
         qryFilialSelection,
         qryFilialSelection,
         {{"P_CDEMPRESA", "02"}},
         {"IDMARCADO", "CDFILIAL", "NMFILIAL"},
         {"IDMARCADO", "CDFILIAL"},
         {"|0004", "|0005", "|0006"}},
        {"CostCentresOfChosenBranches",
         qryCentCusto,
         qryCentCusto,
         {{"CDFILIAL", "0001"}, {"T_CDFILIAL", ""}},
         {"IDMARCADO", "CDCENTCUST", "NMCENTCUST"},
         {"CDCENTCUST"},
         {"0001", "0002", "0004", "0005", "0006", "0008"}},
        {"CostCentresOfEveryBranch",
         qryCentCusto,
         qryCentCusto,
         {{"CDFILIAL", ""}, {"T_CDFILIAL", "T"}},
         {"IDMARCADO", "CDCENTCUST", "NMCENTCUST"},
         {"CDCENTCUST"},
         {},
         "SELECT CDCENTCUST FROM CENTCUST ORDER BY CDCENTCUST"},
        {"CostCentresOfNoBranch",
         qryCentCusto,
         qryCentCusto,
         {{"CDFILIAL", ""}, {"T_CDFILIAL", ""}},
         {"IDMARCADO", "CDCENTCUST", "NMCENTCUST"},
         {"CDCENTCUST"},
         {}},
        {"AssetGroups",
         qryPesqGrupoBem,
         qryPesqGrupoBem,
         {{"P_CDEMPRESA", "02"}},
         {"CHAVE", "CDGRUPOBEM", "NMGRUPOBEM", "QTMESDEPREGRBEM", "IDDEPRECIAGRBEM",
          "IDDEPRECIAFISC", "QTMESDEPREFISC"},
         {"CHAVE", "QTMESDEPREGRBEM"},
         {"02000001|120", "02000002|60", "02000003|120", "02000004|60", "02000005|300",
          "02000006|60"}},
        {"AssetsNotWrittenOffInFull",
         qryBemOracle,
         qryBemInterBase,
         {{"P_CDEMPRESA", "01"}, {"P_CDGRUPOS", "T"}, {"P_CDFILIAL", "T"}, {"P_CDCENTCUST", "T"}},
         assetFields,
         {"IDMARCADO", "CDPATRIBEMATIVO", "CDBEMATIVO"},
         {},
         "SELECT '' AS IDMARCADO, CDPATRIBEMATIVO, CDBEMATIVO FROM BEMATIVO WHERE CDEMPRESA = "
         "'01' AND DTBAIXATOTABEMA IS NULL ORDER BY CDPATRIBEMATIVO"},
        {"AssetsOfChosenGroupsAndBranch",
         qryBemOracle,
         qryBemInterBase,
         {{"P_CDEMPRESA", "01"},
          {"P_CDGRUPOS", "000003_000004"},
          {"P_CDFILIAL", "0001"},
          {"P_CDCENTCUST", "T"}},
         assetFields,
         {"CDPATRIBEMATIVO"},
         {},
         "SELECT CDPATRIBEMATIVO FROM BEMATIVO WHERE CDEMPRESA = '01' AND DTBAIXATOTABEMA IS "
         "NULL AND CDGRUPOBEM IN ('000003', '000004') AND CDFILIAL = '0001' ORDER BY "
         "CDPATRIBEMATIVO"},
        {"AssetsOfChosenBranchesAndCostCentre",
         qryBemOracle,
         qryBemInterBase,
         {{"P_CDEMPRESA", "02"},
          {"P_CDGRUPOS", "T"},
          {"P_CDFILIAL", "0004_0005"},
          {"P_CDCENTCUST", "0002"}},
         assetFields,
         {"CDPATRIBEMATIVO"},
         {},
         "SELECT CDPATRIBEMATIVO FROM BEMATIVO WHERE CDEMPRESA = '02' AND DTBAIXATOTABEMA IS "
         "NULL AND CDFILIAL IN ('0004', '0005') AND CDCENTCUST = '0002' ORDER BY "
         "CDPATRIBEMATIVO"},
        {"AssetsOfAnEmptyGroupList",
         qryBemOracle,
         qryBemInterBase,
         {{"P_CDEMPRESA", "01"}, {"P_CDGRUPOS", ""}, {"P_CDFILIAL", "T"}, {"P_CDCENTCUST", "T"}},
         assetFields,
         {"CDPATRIBEMATIVO"},
         {}},
        {"AssetsToLoadIncludeWrittenOff",
         qryBensListadosOracle,
         qryBensListadosInterBase,
         {{"P_CDEMPRESA", "01"},
          {"P_CDGRUPOS", "T"},
          {"P_CDBEMATIVO", "T"},
          {"P_CDFILIAL", "T"},
          {"P_CDCENTCUST", "T"}},
         listedFields,
         {"CDBEMATIVO", "CDPATRIBEMATIVO", "QTATUABEMATIVO", "VRAQUIBEMATIVO"},
         {},
         "SELECT CDBEMATIVO, CDPATRIBEMATIVO, QTATUABEMATIVO, VRAQUIBEMATIVO FROM BEMATIVO "
         "WHERE CDEMPRESA = '01' ORDER BY CDPATRIBEMATIVO"},
        {"OneAssetToLoad",
         qryBensListadosOracle,
         qryBensListadosInterBase,
         {{"P_CDEMPRESA", "01"},
          {"P_CDGRUPOS", "T"},
          {"P_CDBEMATIVO", "0000000007"},
          {"P_CDFILIAL", "T"},
          {"P_CDCENTCUST", "T"}},
         listedFields,
         {"CDBEMATIVO", "CDPATRIBEMATIVO"},
         {"0000000007|01-000007"}},
        {"AssetsToLoadOfAGroupAndBranch",
         qryBensListadosOracle,
         qryBensListadosInterBase,
         {{"P_CDEMPRESA", "01"},
          {"P_CDGRUPOS", "000002"},
          {"P_CDBEMATIVO", "T"},
          {"P_CDFILIAL", "0002"},
          {"P_CDCENTCUST", "T"}},
         listedFields,
         {"CDBEMATIVO"},
         {},
         "SELECT CDBEMATIVO FROM BEMATIVO WHERE CDEMPRESA = '01' AND CDGRUPOBEM = '000002' AND "
         "CDFILIAL = '0002' ORDER BY CDPATRIBEMATIVO"},
    };
    return all;
}

// One demo database per engine, shared by the cases (they only read).
class ScreenSql : public ::testing::TestWithParam<std::tuple<Engine, size_t>> {
protected:
    // Closes the databases after the last case of the suite and not at process exit, when other
    // static objects may already be gone.
    static void TearDownTestSuite() { databases().clear(); }

    // A function-local static keyed by engine. The map owns the databases, so a reference from
    // demo() is good until the suite is torn down.
    static std::map<Engine, std::unique_ptr<test::TemporaryDatabase>>& databases() {
        static std::map<Engine, std::unique_ptr<test::TemporaryDatabase>> byEngine;
        return byEngine;
    }

    // Builds the schema and the data for an engine on its first use and returns the same database
    // afterwards. Loading for each case would repeat that work dozens of times; sharing is sound
    // as long as the cases only read.
    Database& demo(Engine engine) {
        auto& slot = databases()[engine];
        // operator[] adds an empty pointer for an engine not seen before, which is what marks the
        // database as still to be made.
        if (!slot) {
            slot = std::make_unique<test::TemporaryDatabase>(engine);
            createOrUpgradeSchema(slot->database());
            DemoOptions options;
            options.password = QStringLiteral("senha-demo");
            // A fixed day keeps the demo the same on each run, as the literal rows and codes in
            // the cases require.
            options.today = QDate(2026, 12, 18);
            options.passwordIterations = 10;
            loadDemoData(slot->database(), options);
        }
        return slot->database();
    }
};

// The text takes the path it has in the program: chosen by engine, adapted by the dialect, then
// run with the parameters. The column names are compared first and the rows after them.
TEST_P(ScreenSql, AnswersAsTheScreenExpects) {
    const auto [engine, index] = GetParam();
    // Stands before demo(), so that the engine is known to be available before a database is
    // created on it.
    ZEB_REQUIRE_ENGINE(engine);
    const Case& c = cases()[index];
    Database& database = demo(engine);
    // Where the two families differ, SQLite gets the Oracle-family text and Firebird the
    // InterBase-family one; elsewhere both members name the same constant.
    const QString& text = engine == Engine::SQLite ? c.sqliteText : c.firebirdText;
    const Answer answer = run(database, database.dialect().adaptScreenText(text), c.parameters);
    EXPECT_EQ(answer.fields, c.fields);
    // The reference is written in SQL common to both engines and runs without adaptation, so a
    // mistake in adaptScreenText cannot affect both sides alike.
    const QStringList expected =
        c.reference.isEmpty() ? c.expected : project(run(database, c.reference), c.columns);
    if (!c.reference.isEmpty()) {
        // Two empty answers are equal and would prove nothing, so a reference has to find rows. A
        // case meant to find none must use an empty literal list and no reference.
        EXPECT_FALSE(expected.isEmpty()) << "the demo data should give this case rows";
    }
    // The lists are compared in order, so this also checks the sorting. A reference therefore
    // needs an ORDER BY that leaves no tie open, like the one that sorts recipients by number,
    // name and kind.
    EXPECT_EQ(project(answer, c.columns), expected);
}

// Only the texts that order by a name two of their tables share need adapting, and
// only on SQLite; every other text reaches the engine exactly as the screen wrote it.
TEST(ScreenSqlAdaptation, TouchesOnlyOrderByNamesSqliteFindsAmbiguous) {
    // Dialects work on the text alone here, so neither engine has to be installed or opened.
    const auto sqlite = Dialect::forEngine(Engine::SQLite);
    const auto firebird = Dialect::forEngine(Engine::Firebird);
    // A set, because several cases share one text: the three that use qryCentCusto count once.
    QSet<QString> adapted;
    for (const Case& c : cases()) {
        EXPECT_EQ(firebird->adaptScreenText(c.firebirdText), c.firebirdText) << c.name;
        if (sqlite->adaptScreenText(c.sqliteText) != c.sqliteText)
            adapted << c.sqliteText;
    }
    // The exact set is required, so the test fails both when a needed text is no longer adapted
    // and when another one starts to be.
    EXPECT_EQ(adapted, (QSet<QString>{qryCentCust, qryVd_CentCust, qryCentCusto}));
    // CDCENTCUST is the first column of that answer, hence position 1.
    EXPECT_TRUE(sqlite->adaptScreenText(qryCentCust).endsWith(" ORDER BY 1"));
}

// Names a test after its engine and case, so a failure can be read without looking up an index.
// Case names need to be unique and made of letters, digits and underscores, as GoogleTest demands;
// the engine in front keeps the two runs of one case apart.
std::string caseName(const ::testing::TestParamInfo<std::tuple<Engine, size_t>>& info) {
    const std::string name = cases()[std::get<1>(info.param)].name;
    return engineName(std::get<0>(info.param)).toStdString() + "_" + name;
}

// Pairs both engines with each index from 0 to size - 1, as Range leaves out its end. A case added
// to the table is picked up without any change here, and the tuple's order must match the one that
// GetParam unpacks.
INSTANTIATE_TEST_SUITE_P(Texts, ScreenSql,
                         ::testing::Combine(::testing::Values(Engine::SQLite, Engine::Firebird),
                                            ::testing::Range(size_t{0}, cases().size())),
                         caseName);

// Oracle's two-argument INSTR as the Oracle-family texts use it: Firebird gets it as a
// stored function; SQLite has its own, which differs only for an empty search text.
class Instr : public test::EngineTest {};

// The screens search for a code inside a joined list and need the position or 0, so both engines
// must agree on everything but the empty search text.
TEST_P(Instr, FindsTheFirstPositionLikeOracle) {
    createOrUpgradeSchema(database());
    struct Probe {
        QVariant text, search, position;
    };
    const QVariant null;
    // Oracle reads '' as NULL, so INSTR('abc', '') is NULL; SQLite answers 1.
    const QVariant emptySearch = engine() == Engine::SQLite ? QVariant(1) : null;
    // In "0001_0002" four digits and the separator come before "0002", which gives 6. "abcabc" has
    // "c" at 3 and 6 and the first counts; "ABC" is not found in "abc", as case matters. Null on
    // either side gives null and not 0.
    const std::vector<Probe> probes = {
        {"0001_0002", "0002", 6}, {"0001_0002", "0003", 0}, {"abcabc", "c", 3},
        {"abc", "ABC", 0},        {"a b", " ", 2},          {"abc", "", emptySearch},
        {"", "0001", 0},          {null, "a", null},        {"abc", null, null},
    };
    for (const Probe& p : probes) {
        // The casts give the parameters a type, which Firebird cannot work out for a bare
        // parameter in a select list. The query returns one row for each row of SCHEMAVERSION, so
        // the size check below relies on that table holding exactly one.
        const Answer answer =
            run(database(),
                QStringLiteral("SELECT INSTR(CAST(:X AS VARCHAR(100)), CAST(:Y AS VARCHAR(100))) "
                               "FROM SCHEMAVERSION"),
                {{"X", p.text}, {"Y", p.search}});
        ASSERT_EQ(answer.rows.size(), 1);
        const QVariant position = answer.rows[0][0];
        // Nullness is compared by itself because toInt() turns null into 0, which is also the
        // answer for "not found".
        EXPECT_EQ(position.isNull(), p.position.isNull())
            << p.text.toString().toStdString() << " / " << p.search.toString().toStdString();
        if (!p.position.isNull()) {
            EXPECT_EQ(position.toInt(), p.position.toInt()) << p.text.toString().toStdString();
        }
    }
}

ZEB_INSTANTIATE_ON_ENGINES(Instr);

// PARAM takes a joined list of codes and must return it whole, as one row. The longest list is
// where a parameter or result declared too short would cut it or raise an error.
TEST(ParamProcedure, HandsBackTheLongestListUnchanged) {
    ZEB_REQUIRE_ENGINE(Engine::Firebird);
    test::TemporaryDatabase temporary(Engine::Firebird);
    createOrUpgradeSchema(temporary.database());
    QStringList codes;
    // Ten digits for each of 363 codes and 362 separators make 3992 characters. One more code
    // would need 4003, so this is the longest list of whole codes within 4000, and left(4000)
    // removes nothing from it. The codes are padded to "0000000001" and so on.
    for (int i = 1; i <= 363; ++i)
        codes << QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0'));
    const QString list = codes.join(QLatin1Char('_')).left(4000);
    const Answer answer =
        run(temporary.database(), "SELECT L.PARAM FROM PARAM(:P) L", {{"P", list}});
    ASSERT_EQ(answer.rows.size(), 1);
    EXPECT_EQ(answer.rows[0][0].toString(), list);
}

} // namespace

namespace {

// Every lookup reaches its rows through an index: no table is read whole except
// through one (a "SCAN" line of SQLite's plan always names the index it walks).
TEST(ScreenSqlPlans, EveryLookupUsesAnIndex) {
    // Uses a database of its own because ANALYZE writes statistics, while the databases shared by
    // the cases are only read.
    test::TemporaryDatabase temporary(Engine::SQLite);
    Database& database = temporary.database();
    createOrUpgradeSchema(database);
    DemoOptions options;
    options.password = QStringLiteral("senha-demo");
    // The cheapest cost will do, since no one logs in here. The day is not set either, because
    // plans are read and rows are not compared.
    options.passwordIterations = 1;
    loadDemoData(database, options);
    // Has to follow the load: it records the sizes of tables and indexes, and the planner then
    // chooses on the basis of the demo rows and not of default guesses.
    database.execute(QStringLiteral("ANALYZE"));
    for (const Case& c : cases()) {
        // EXPLAIN QUERY PLAN describes the query without running it. The text is adapted first, as
        // in use, because SQLite refuses to prepare an ambiguous ORDER BY name.
        QSqlQuery plan = database.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") +
                                          database.dialect().adaptScreenText(c.sqliteText));
        for (const auto& [name, value] : c.parameters)
            plan.bindValue(QLatin1Char(':') + name, value);
        Database::exec(plan);
        while (Database::next(plan)) {
            // The fourth column holds the readable description of the step; the first three are
            // its number, its parent and an unused field.
            const QString step = plan.value(3).toString();
            // Looks at full walks alone. A SEARCH step already goes through a key, and "SCAN ("
            // marks the walk over a subquery's result, which is not a table.
            if (step.startsWith(QLatin1String("SCAN ")) &&
                !step.startsWith(QLatin1String("SCAN ("))) {
                // " USING " matches both "USING INDEX" and "USING COVERING INDEX". A plain "SCAN"
                // followed by just a table name means that the table itself is read from end to
                // end, and the case is reported.
                EXPECT_TRUE(step.contains(QLatin1String(" USING ")))
                    << c.name << ": " << step.toStdString();
            }
        }
    }
}

} // namespace
