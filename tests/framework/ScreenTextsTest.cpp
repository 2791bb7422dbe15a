/*
 * Runs the SQL texts of the screens through TADOIBQuery against the demo database on each
 * configured engine. Every text is opened with bound parameters, and its row count is compared
 * with a separate count query written with literals, so the expected numbers follow the demo data
 * and are not fixed in the test. SetUp creates the schema, loads the data and connects the query;
 * the helpers count and open supply the two sides of each comparison.
 */
#include "database/DemoData.h"
#include "database/SchemaUpgrade.h"
#include "framework/TADOIBQuery.h"
#include "support/EngineTest.h"

using zeb::db::Database;

namespace {

// The screens' own lookup texts on the demo company database of each engine,
// each checked against a count the test asks with literals only.
class ScreenTextsOnEngine : public zeb::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A skip or failure in the base SetUp only returns from that function, so it is checked
        // here before the database is used.
        if (IsSkipped() || HasFailure())
            return;
        zeb::db::createOrUpgradeSchema(database());
        zeb::db::DemoOptions options;
        options.password = QStringLiteral("demonstracao");
        // A fixed day keeps the demo data independent of the date on which the tests run.
        options.today = QDate(2026, 12, 18);
        options.passwordIterations = 1000;
        zeb::db::loadDemoData(database(), options);
        query.SetConnection(&database());
    }

    // Returns the first column of the first row, or -1 when there is no row, which can never equal
    // a record count.
    int count(const QString& sql) {
        QSqlQuery statement = database().prepare(sql);
        Database::exec(statement);
        return Database::next(statement) ? statement.value(0).toInt() : -1;
    }

    // Closes the query before setting the parameters, so the same object can be opened again with
    // new values, and returns the number of rows found.
    int open(const std::vector<std::pair<const char*, QString>>& params) {
        query.Close();
        for (const auto& [name, value] : params)
            query.ParamByName(name).SetAsString(value);
        query.Open();
        return query.RecordCount();
    }

    TADOIBQuery query{QStringLiteral("qryTela")};
};

TEST_P(ScreenTextsOnEngine, TheAssetListRunsItsOwnTextOnEachEngine) {
    // The query gets one text per engine. Here a filter arrives as a joined list such as
    // "000001_000004", and INSTR looks for the row's code inside it: '000004' is found at position
    // 8, so the row passes. The single letter T switches a filter off through the second half of
    // each OR.
    query.SetSQL_ORACLE(
        "SELECT ''  AS IDMARCADO, CDPATRIBEMATIVO, NMBEMATIVO, CDBEMATIVO FROM BEMATIVO WHERE "
        "CDEMPRESA = :P_CDEMPRESA AND (BEMATIVO.DTBAIXATOTABEMA IS NULL) AND "
        "((INSTR(:P_CDGRUPOS, CDGRUPOBEM) <> 0) OR (:P_CDGRUPOS = 'T')) AND "
        "((INSTR(:P_CDFILIAL, CDFILIAL) <> 0) OR (:P_CDFILIAL = 'T')) AND "
        "((INSTR(:P_CDCENTCUST, CDCENTCUST) <> 0) OR (:P_CDCENTCUST = 'T')) ORDER BY "
        "CDPATRIBEMATIVO");
    // The same selection in the other dialect. Each value is bound once, through a PARAM source
    // with its own alias, and then read as alias.PARAM wherever it is needed; POSITION takes the
    // place of INSTR.
    query.SetSQL_IB(
        "SELECT ''  AS IDMARCADO, CDPATRIBEMATIVO, NMBEMATIVO, CDBEMATIVO FROM BEMATIVO, "
        "PARAM(:P_CDEMPRESA) CDEMPRESA, PARAM(:P_CDGRUPOS) CDGRUPOS, PARAM(:P_CDFILIAL) CDFILIAL, "
        "PARAM(:P_CDCENTCUST) CDCENTCUST WHERE CDEMPRESA = CDEMPRESA.PARAM AND "
        "((POSITION(CDGRUPOBEM IN CDGRUPOS.PARAM) <> 0) OR (CDGRUPOS.PARAM = 'T')) AND "
        "((POSITION(CDFILIAL IN CDFILIAL.PARAM) <> 0) OR (CDFILIAL.PARAM = 'T')) AND "
        "((POSITION(CDCENTCUST IN CDCENTCUST.PARAM) <> 0) OR (CDCENTCUST.PARAM = 'T')) AND "
        "(BEMATIVO.DTBAIXATOTABEMA IS NULL) ORDER BY CDPATRIBEMATIVO");
    // Shared start of the expected counts: assets of company 01 without a total write-off date.
    // Each case adds its filters as plain conditions.
    const QString base = "SELECT COUNT(*) FROM BEMATIVO WHERE CDEMPRESA = '01' AND "
                         "DTBAIXATOTABEMA IS NULL";
    struct Case {
        const char* groups;
        const char* branches;
        const char* costCentres;
        QString expected;
    };
    // The cases cover no filter, one group, two groups within one branch, two branches with one
    // cost centre, and group 000009. A joined list on the query side corresponds to an IN list on
    // the counting side.
    const Case cases[] = {
        {"T", "T", "T", base},
        {"000002", "T", "T", base + " AND CDGRUPOBEM = '000002'"},
        {"000001_000004", "0002", "T",
         base + " AND CDGRUPOBEM IN ('000001', '000004') AND "
                "CDFILIAL = '0002'"},
        {"T", "0001_0003", "0002",
         base + " AND CDFILIAL IN ('0001', '0003') AND "
                "CDCENTCUST = '0002'"},
        {"000009", "T", "T", base + " AND CDGRUPOBEM = '000009'"},
    };
    for (const Case& c : cases) {
        const int expected = count(c.expected);
        EXPECT_EQ(open({{"P_CDEMPRESA", "01"},
                        {"P_CDGRUPOS", c.groups},
                        {"P_CDFILIAL", c.branches},
                        {"P_CDCENTCUST", c.costCentres}}),
                  expected)
            << c.groups << ' ' << c.branches << ' ' << c.costCentres;
    }
    // Guards against comparing zero with zero: the company must have such assets at all.
    EXPECT_GT(count(base), 0);
    EXPECT_EQ(query.FieldByName("IDMARCADO").AsString(), "");
}

// These texts are set once with SetSQL and have to work unchanged on every engine.
TEST_P(ScreenTextsOnEngine, SingleTextsRunOnBothEngines) {
    // The text of a screen, its parameters and a literal query that counts the same rows.
    struct Case {
        const char* sql;
        std::vector<std::pair<const char*, QString>> params;
        QString expected;
    };
    // Parameters with a T in their name are switches: 'T' drops the condition beside them, as in
    // the first FILIAL case, which lists all branches of company 01. With the switch empty, the
    // code itself decides. The cost centre text for "0001_0004" needs DISTINCT on both sides,
    // since a centre linked to both branches must count once.
    const Case cases[] = {
        {"SELECT CDEMPRESA, NMEMPRESA FROM EMPRESA WHERE :P_CDEMPRESA = CDEMPRESA",
         {{"P_CDEMPRESA", "02"}},
         "SELECT COUNT(*) FROM EMPRESA WHERE CDEMPRESA = '02'"},
        {"SELECT CDFILIAL, NMFILIAL FROM FILIAL WHERE (CDFILIAL = :P_CDFILIAL OR 'T' = "
         ":P_TCDFILIAL) AND CDEMPRESA = :P_CDEMPRESA ORDER BY CDFILIAL",
         {{"P_CDFILIAL", ""}, {"P_TCDFILIAL", "T"}, {"P_CDEMPRESA", "01"}},
         "SELECT COUNT(*) FROM FILIAL WHERE CDEMPRESA = '01'"},
        {"SELECT CDFILIAL, NMFILIAL FROM FILIAL WHERE (CDFILIAL = :P_CDFILIAL OR 'T' = "
         ":P_TCDFILIAL) AND CDEMPRESA = :P_CDEMPRESA ORDER BY CDFILIAL",
         {{"P_CDFILIAL", "0002"}, {"P_TCDFILIAL", ""}, {"P_CDEMPRESA", "01"}},
         "SELECT COUNT(*) FROM FILIAL WHERE CDFILIAL = '0002'"},
        {"SELECT DISTINCT '' AS IDMARCADO,  CENTCUST.CDCENTCUST,CENTCUST.NMCENTCUST FROM "
         "CENTCUST, CENTCUSTFIL WHERE (CENTCUST.CDCENTCUST = CENTCUSTFIL.CDCENTCUST) AND "
         "((INSTR(:CDFILIAL,CENTCUSTFIL.CDFILIAL)>0) OR (:T_CDFILIAL = 'T')) ORDER BY CDCENTCUST",
         {{"CDFILIAL", "0001_0004"}, {"T_CDFILIAL", ""}},
         "SELECT COUNT(DISTINCT CDCENTCUST) FROM CENTCUSTFIL WHERE CDFILIAL IN ('0001', '0004')"},
        {"SELECT CENTCUST.CDCENTCUST,CENTCUST.NMCENTCUST FROM CENTCUST, CENTCUSTFIL WHERE "
         "CENTCUST.CDCENTCUST = CENTCUSTFIL.CDCENTCUST AND CENTCUSTFIL.CDFILIAL = :P_CDFILIAL "
         "ORDER BY CDCENTCUST",
         {{"P_CDFILIAL", "0003"}},
         "SELECT COUNT(*) FROM CENTCUSTFIL WHERE CDFILIAL = '0003'"},
        {"SELECT CDEMPRESA||CDGRUPOBEM AS CHAVE, CDGRUPOBEM, NMGRUPOBEM, QTMESDEPREGRBEM, "
         "IDDEPRECIAGRBEM, IDDEPRECIAFISC, QTMESDEPREFISC FROM GRUPOBEM WHERE CDEMPRESA = "
         ":P_CDEMPRESA ORDER BY CDGRUPOBEM",
         {{"P_CDEMPRESA", "01"}},
         "SELECT COUNT(*) FROM GRUPOBEM WHERE CDEMPRESA = '01'"},
        {"SELECT CDCONTCTBL, CDCONTREDU, NMCONTCTBL, CDRATEIO, CDNVCONTCTBL, IDTIPOCONT, "
         "IDCONTCCUS, IDTIPOCOME FROM CONTCTBL WHERE (CDCONTCTBL = :P_CDCONTCTBL OR "
         ":P_TCDCONTCTBL = 'T') AND (CDCONTREDU = :P_CDCONTREDU OR :P_TCDCONTREDU = 'T') AND "
         "(IDTIPOCONT = 'A') ORDER BY CDCONTCTBL, CDNVCONTCTBL",
         {{"P_CDCONTCTBL", ""},
          {"P_TCDCONTCTBL", "T"},
          {"P_CDCONTREDU", ""},
          {"P_TCDCONTREDU", "T"}},
         "SELECT COUNT(*) FROM CONTCTBL WHERE IDTIPOCONT = 'A'"},
    };
    for (const Case& c : cases) {
        // The text is replaced only while the query is closed.
        query.Close();
        query.SetSQL(c.sql);
        const int expected = count(c.expected);
        // A count of zero would let a text that finds nothing pass unnoticed.
        EXPECT_GT(expected, 0) << c.sql;
        EXPECT_EQ(open(c.params), expected) << c.sql;
    }
    // Reads the result of the last case, which is still open, so the CONTCTBL text has to stay at
    // the end of the table.
    EXPECT_EQ(query.FieldByName("CDCONTCTBL").Size(), 20);
}

// Parameterized tests run only when instantiated, so this line is what gives each engine its run.
ZEB_INSTANTIATE_ON_ENGINES(ScreenTextsOnEngine);

} // namespace
