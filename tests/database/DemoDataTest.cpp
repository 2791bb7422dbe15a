/*
 * Loads the demo data into a fresh schema on an engine and reads it back with plain SQL, checking
 * the rules that tie its tables together. The fixture creates the schema first and then the data,
 * so each of its tests starts from one completed load. Dates and counts hold because the options
 * fix the day and the password. The last test leaves the fixture aside and opens its own SQLite
 * database, since it needs a load that fails.
 */
#include "database/DemoData.h"
#include "core/Error.h"
#include "database/PasswordHash.h"
#include "database/SchemaUpgrade.h"
#include "database/TaxNumber.h"
#include "support/EngineTest.h"

using namespace zeb;
using namespace zeb::db;

namespace {

const QString demoPassword = QStringLiteral("demo-senha-1");

// Options shared by the fixture and the tests. The fixed day makes the dates repeatable: 2026
// gives an open period from 2025 to 2027 whenever the tests run.
DemoOptions demoOptions() {
    DemoOptions options;
    options.password = demoPassword;
    options.today = QDate(2026, 12, 18);
    options.passwordIterations = 10; // the cost is measured in bench/, not here
    return options;
}

// Runs a query and returns the first field of each row, in the order the SQL gives. Callers that
// compare whole lists therefore need an ORDER BY.
QVariantList column(Database& database, const QString& sql) {
    QSqlQuery query = database.prepare(sql);
    Database::exec(query);
    QVariantList values;
    while (Database::next(query))
        values << query.value(0);
    return values;
}

// First value of the first row, or an invalid QVariant when there are no rows. toInt() turns that
// into 0, so it suits COUNT queries, which return a row even when nothing matches.
QVariant single(Database& database, const QString& sql) {
    const QVariantList values = column(database, sql);
    return values.isEmpty() ? QVariant() : values.first();
}

class DemoData : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it has
        // to be looked for here before database() is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        createOrUpgradeSchema(database());
        // True means that this call loaded the data. On a database that already has it the same
        // call returns false, as the first test checks.
        ASSERT_TRUE(loadDemoData(database(), demoOptions()));
    }
};

TEST_P(DemoData, LoadsOnceAndLeavesAPresentDemoAlone) {
    // A second load is a quiet no-op, whereas generateDemo, called directly over data that is
    // present, throws. The counts below would show rows added by either call.
    EXPECT_FALSE(loadDemoData(database(), demoOptions()));
    EXPECT_THROW(generateDemo(database(), demoOptions()), Error);
    EXPECT_EQ(column(database(), "SELECT CDEMPRESA FROM EMPRESA ORDER BY CDEMPRESA"),
              (QVariantList{"01", "02"}));
    // Counted over both companies together, as the query names none.
    EXPECT_EQ(single(database(), "SELECT COUNT(*) FROM BEMATIVO").toInt(), 300);
}

// Clients and suppliers are read as one list of number and person type, so both tables are held to
// the same rule: F needs a valid CPF and J a valid CNPJ.
TEST_P(DemoData, RecipientsCarryValidTaxNumbersForTheirPersonType) {
    QSqlQuery query = database().prepare("SELECT NRINSJURCLIE, IDTPIJURCLIE FROM CLIENTE UNION ALL "
                                         "SELECT NRINSJURFORN, IDTPIJURFORN FROM FORNECEDOR");
    Database::exec(query);
    int natural = 0, legal = 0;
    while (Database::next(query)) {
        const QString number = query.value(0).toString();
        if (query.value(1).toString() == "F") {
            ++natural;
            EXPECT_TRUE(TaxNumber::isValidCpf(number)) << number.toStdString();
        } else {
            ++legal;
            EXPECT_EQ(query.value(1).toString(), "J");
            EXPECT_TRUE(TaxNumber::isValidCnpj(number)) << number.toStdString();
        }
    }
    // Without these two counts the test would also pass on empty tables or on recipients of a
    // single type.
    EXPECT_GT(natural, 0);
    EXPECT_GT(legal, 0);
}

TEST_P(DemoData, OperatorsLogInWithTheDemoPasswordOnly) {
    QSqlQuery query = database().prepare(
        "SELECT CDOPERADOR, IDOPERATIVO, DSSALTSENHA, DSHASHSENHA FROM OPERADOR");
    Database::exec(query);
    QSet<QString> states;
    while (Database::next(query)) {
        states << query.value(1).toString();
        // Operator codes have a fixed width of twelve characters, so "000000000001" and not "1".
        EXPECT_EQ(query.value(0).toString().size(), 12);
        EXPECT_TRUE(PasswordHash::verify(demoPassword, query.value(2).toString(),
                                         query.value(3).toString()));
        // A near miss, differing in the last character, shows that verify compares the password
        // and does not merely accept a well-formed hash.
        EXPECT_FALSE(PasswordHash::verify("demo-senha-2", query.value(2).toString(),
                                          query.value(3).toString()));
    }
    // Both states must occur, so that the screens have an operator to offer and one to leave out.
    EXPECT_EQ(states, (QSet<QString>{"A", "I"}));
}

TEST_P(DemoData, OpenPeriodSpansLastYearToNextYear) {
    const Dialect& dialect = database().dialect();
    QSqlQuery query =
        database().prepare("SELECT DTINIINTCONTZEB, DTFININTCONTZEB FROM PARAMZEB ORDER BY 1");
    Database::exec(query);
    int companies = 0;
    while (Database::next(query)) {
        ++companies;
        // The engines hand dates back in different forms, so the dialect converts them before the
        // comparison. From 18 December 2026 the period runs from the first day of the year before
        // to the last day of the year after.
        EXPECT_EQ(dialect.dateTimeFromSql(query.value(0)), QDate(2025, 1, 1).startOfDay());
        EXPECT_EQ(dialect.dateTimeFromSql(query.value(1)), QDate(2027, 12, 31).startOfDay());
    }
    EXPECT_EQ(companies, 2);
}

// The first pair of counts works by loss: the left query joins each item of an operation whose
// IDSITCAPAOPER is not '1' to its write-off and asset, and an inner join drops an item that lacks
// either or whose quantities disagree, so the totals differ. The balance query adds D amounts and
// subtracts the others: a debit of 100.00 against 60.00 and 40.00 gives 0, while one cent missing
// gives 0.01 and is counted. The margin of 0.005 absorbs floating-point rounding.
TEST_P(DemoData, ShowsEverySituationAndKeepsProcessedAssetsConsistent) {
    EXPECT_EQ(column(database(), "SELECT DISTINCT IDSITCAPAOPER FROM CAPAOPERABEM ORDER BY 1"),
              (QVariantList{"1", "2", "4"}));
    // Every item of a processed operation has its write-off, and its asset shows it.
    EXPECT_EQ(single(database(),
                     "SELECT COUNT(*) FROM ITCAPAOPERABEM I JOIN CAPAOPERABEM C ON "
                     "C.CDEMPRESA = I.CDEMPRESA AND C.IDSIMULOPERABEM = I.IDSIMULOPERABEM AND "
                     "C.NRSEQCAPAOPEBEM = I.NRSEQCAPAOPEBEM JOIN BAIXABEM B ON "
                     "B.CDEMPRESA = I.CDEMPRESA AND B.NRSEQOPERABEM = I.NRSEQOPERABEM JOIN "
                     "BEMATIVO A ON A.CDEMPRESA = I.CDEMPRESA AND A.CDBEMATIVO = I.CDBEMATIVO "
                     "WHERE C.IDSITCAPAOPER <> '1' AND B.QTAPOSBAIXA = A.QTATUABEMATIVO AND "
                     "((B.IDTIPOBAIXA = 'T' AND A.DTBAIXATOTABEMA IS NOT NULL) OR "
                     "(B.IDTIPOBAIXA = 'P' AND A.DTBAIXAPARCBEMA IS NOT NULL))")
                  .toInt(),
              single(database(),
                     "SELECT COUNT(*) FROM ITCAPAOPERABEM I JOIN CAPAOPERABEM C ON "
                     "C.CDEMPRESA = I.CDEMPRESA AND C.IDSIMULOPERABEM = I.IDSIMULOPERABEM AND "
                     "C.NRSEQCAPAOPEBEM = I.NRSEQCAPAOPEBEM WHERE C.IDSITCAPAOPER <> '1'")
                  .toInt());
    // Entries balance per operation, and a generated batch holds them all.
    EXPECT_EQ(single(database(),
                     "SELECT COUNT(*) FROM (SELECT NRSEQCAPAOPEBEM FROM CTBLITCAPA GROUP BY "
                     "CDEMPRESA, NRSEQCAPAOPEBEM HAVING ABS(SUM(CASE IDTIPOOPERCONT WHEN 'D' "
                     "THEN VRCONTCTBLITC ELSE -VRCONTCTBLITC END)) > 0.005) X")
                  .toInt(),
              0);
    // Operations with a batch are fewer than those with entries, so the next check joins through
    // LOTECTBL and counts just the entries whose operation has one.
    EXPECT_EQ(single(database(), "SELECT COUNT(*) FROM LOTECTBL").toInt(), 2);
    EXPECT_EQ(single(database(), "SELECT COUNT(*) FROM LANCLOTECTBL").toInt(),
              single(database(),
                     "SELECT COUNT(*) FROM CTBLITCAPA C JOIN LOTECTBL L ON "
                     "L.CDEMPRESA = C.CDEMPRESA AND L.NRSEQCAPAOPEBEM = C.NRSEQCAPAOPEBEM")
                  .toInt());
}

// Asks for at least one asset in each state a screen may meet, so a change to the generator cannot
// silently drop one. The last line is a rule for all assets instead of a search for an example.
TEST_P(DemoData, AssetsCoverEveryDepreciationStateAndWriteOff) {
    // Puts the condition into the SQL text as it stands, so it takes literals written in this test
    // and no bound values.
    const auto count = [&](const char* where) {
        return single(database(), QStringLiteral("SELECT COUNT(*) FROM BEMATIVO WHERE ") + where)
            .toInt();
    };
    EXPECT_GT(count("DTULTDEPBEM IS NULL AND VRJADEPBEMATIVO = 0"), 0);
    EXPECT_GT(count("VRJADEPBEMATIVO > 0 AND VRFALTADEPBEM > 0"), 0);
    EXPECT_GT(count("VRFALTADEPBEM = 0 AND VRAQUIBEMATIVO > 0"), 0);
    EXPECT_GT(count("QTATUABEMATIVO > 1"), 0);
    // A total write-off leaves a quantity of 0 and a partial one leaves something. The next line
    // checks the second half of that rule.
    EXPECT_GT(count("DTBAIXATOTABEMA IS NOT NULL AND QTATUABEMATIVO = 0"), 0);
    EXPECT_GT(count("DTBAIXAPARCBEMA IS NOT NULL AND QTATUABEMATIVO > 0"), 0);
    EXPECT_GT(count("CDFORNECED IS NOT NULL"), 0);
    // What was depreciated and what remains must add up to VRAQUIBEMATIVO, as 250.00 and 750.00 do
    // for 1000.00. Differences up to half a cent count as rounding.
    EXPECT_EQ(count("ABS(VRAQUIBEMATIVO - VRJADEPBEMATIVO - VRFALTADEPBEM) > 0.005"), 0);
}

// New numbers are taken from NUMERADOR, so a counter below a number already used by the demo would
// lead to a duplicate key on a later insert.
TEST_P(DemoData, CountersStartAboveTheNumbersInUse) {
    EXPECT_EQ(single(database(), "SELECT NRULTNUMERADOR FROM NUMERADOR WHERE CDEMPRESA = '01' AND "
                                 "IDNUMERADOR = 'CAPAOPERABEM'")
                  .toInt(),
              6);
    // Counts the items numbered above their own company's counter; equal is allowed, since the
    // counter holds the last number used. The cast compares the codes as numbers and not as text.
    EXPECT_EQ(single(database(),
                     "SELECT COUNT(*) FROM ITCAPAOPERABEM I WHERE CAST(I.NRSEQITCAPAOPE AS "
                     "INTEGER) > (SELECT N.NRULTNUMERADOR FROM NUMERADOR N WHERE N.CDEMPRESA = "
                     "I.CDEMPRESA AND N.IDNUMERADOR = 'ITCAPAOPERABEM')")
                  .toInt(),
              0);
}

ZEB_INSTANTIATE_ON_ENGINES(DemoData);

// Uses a plain TEST with its own database because the fixture's SetUp would already have loaded
// the data with a password.
TEST(DemoPassword, IsRequiredFromTheEnvironmentWhenNotGiven) {
    test::TemporaryDatabase temporary(Engine::SQLite);
    createOrUpgradeSchema(temporary.database());
    DemoOptions options = demoOptions();
    options.password.clear();
    // A value left in the environment of whoever runs the tests would stand in for the missing
    // password and let the load succeed.
    qunsetenv("ZEB_DEMO_PASSWORD");
    try {
        loadDemoData(temporary.database(), options);
        FAIL() << "loaded without a password";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains("ZEB_DEMO_PASSWORD"));
    }
    // The refusal must come before anything is written, or a later load would take the remains for
    // a complete demo and leave them alone.
    EXPECT_FALSE(demoDataPresent(temporary.database()));
}

} // namespace
