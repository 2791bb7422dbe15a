/*
 * Runs TADOIBQuery against real engines: a text with named parameters is set, values are given by
 * name, Open executes it and the rows are read through fields. The fixture creates and fills the
 * table and hands its database to the shared query, so the parameterised tests start from the same
 * three assets. They cover parameter binding, the choice of text for an engine, field types and
 * declared looks, read-only rows and failures that must leave the query closed. The two plain
 * tests at the end use a temporary SQLite database and check which connection the query falls back
 * on.
 */
#include "framework/TADOIBQuery.h"
#include "core/Error.h"
#include "database/SqlError.h"
#include "dataset/DataSource.h"
#include "framework/DBGeral.h"
#include "settings/Settings.h"
#include "support/EngineTest.h"

using zeb::data::FieldType;
using zeb::db::Database;

namespace {

// A small table of assets of its own, and on Firebird the PARAM procedure the
// InterBase-family texts read parameters through.
class QueryOnEngine : public zeb::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so without
        // this check the rest would go on without a usable engine.
        if (IsSkipped() || HasFailure())
            return;
        zeb::db::Table table(QStringLiteral("ZQBEM"));
        table.add(zeb::db::stringColumn("CDBEM", 4))
            .add(zeb::db::stringColumn("CDGRUPO", 6))
            .add(zeb::db::stringColumn("NMBEM", 40))
            .add(zeb::db::realColumn("VRBEM"))
            .add(zeb::db::integerColumn("QTBEM"))
            .add(zeb::db::dateTimeColumn("DTBAIXATOTABEMA"))
            .key({"CDBEM"});
        database().execute(database().dialect().createTable(table));
        // Routines come from the dialect, so an engine that lists none simply passes through the
        // loop.
        for (const auto& routine : database().dialect().routines())
            database().execute(routine.createStatement);
        // The null carries the QDateTime type, so the driver gets a typed null for the date column
        // and not an untyped one.
        const QVariant noDate(QMetaType::fromType<QDateTime>());
        insert("0001", "000001", "Torno", 1500.5, 2, noDate);
        insert("0002", "000001", "Fresa", 80, 1, QDateTime(QDate(2026, 12, 18), QTime(0, 0)));
        insert("0003", "000002", "Prensa 0001", 10.25, 7, noDate);
        query.SetConnection(&database());
    }

    void insert(const char* code, const char* group, const char* name, double value, int quantity,
                const QVariant& writtenOff) {
        QSqlQuery statement = database().prepare(
            "INSERT INTO ZQBEM (CDBEM, CDGRUPO, NMBEM, VRBEM, QTBEM, DTBAIXATOTABEMA) "
            "VALUES (?, ?, ?, ?, ?, ?)");
        // Binding is by position: this order has to follow the column list of the INSERT.
        for (const QVariant& v : {QVariant(code), QVariant(group), QVariant(name), QVariant(value),
                                  QVariant(quantity), writtenOff})
            statement.addBindValue(v);
        Database::exec(statement);
    }

    // Starts from First, so it can be called again on the same open result, and leaves the cursor
    // past the last row. Tests that need a certain row afterwards have to move there, for example
    // with Locate.
    QStringList column(const char* field) {
        QStringList values;
        for (query.First(); !query.Eof(); query.Next())
            values.append(query.FieldByName(field).AsString());
        return values;
    }

    // The name matters: the error for a missing parameter is expected to contain it.
    TADOIBQuery query{QStringLiteral("qryBem")};
};

TEST_P(QueryOnEngine, RunsOneTextWithRepeatedNamedParameters) {
    // P_COD appears twice but is set once, so one value has to reach both positions.
    query.SetSQL("SELECT CDBEM, NMBEM FROM ZQBEM WHERE (CDGRUPO = :P_GRUPO OR 'T' = :P_TODOS) "
                 "AND (CDBEM = :P_COD OR NMBEM LIKE '%' || :P_COD) ORDER BY CDBEM");
    struct Case {
        const char* group;
        const char* all;
        const char* code;
        QStringList codes;
    };
    const Case cases[] = {
        {"000001", "", "0001", {"0001"}},      {"000002", "", "0001", {"0003"}},
        {"", "T", "0001", {"0001", "0003"}},   {"000001", "", "0003", {}},
        {"000002", "TODOS", "0003", {"0003"}},
    };
    for (const Case& c : cases) {
        query.Close();
        query.ParamByName("P_GRUPO").SetAsString(c.group);
        // The lower-case spelling has to reach the parameter written as :P_TODOS.
        query.ParamByName("p_todos").SetAsString(c.all);
        query.ParamByName("P_COD").SetAsString(c.code);
        query.Open();
        EXPECT_EQ(column("CDBEM"), c.codes) << c.group << ' ' << c.code;
        EXPECT_EQ(query.IsEmpty(), c.codes.isEmpty());
    }
}

TEST_P(QueryOnEngine, ChoosesTheTextOfTheConnectedEngine) {
    query.SetSQL_ORACLE(
        "SELECT 'O' AS ORIGEM, CDBEM FROM ZQBEM WHERE ((INSTR(:P_GRUPOS, CDGRUPO) <> 0) OR "
        "(:P_GRUPOS = 'T')) ORDER BY CDBEM");
    // Both texts use the same parameter name, so the caller sets P_GRUPOS without knowing which
    // one will run.
    query.SetSQL_IB("SELECT 'I' AS ORIGEM, CDBEM FROM ZQBEM, PARAM(:P_GRUPOS) GRUPOS WHERE "
                    "((POSITION(CDGRUPO IN GRUPOS.PARAM) <> 0) OR (GRUPOS.PARAM = 'T')) "
                    "ORDER BY CDBEM");
    // ORIGEM reveals which text ran: SQLite takes the SetSQL_ORACLE one, the other engines tested
    // here the SetSQL_IB one.
    const QString origin = engine() == zeb::db::Engine::SQLite ? "O" : "I";
    // The list is searched as plain text: in "000001_000002" the group 000001 is found at position
    // 1 and 000002 at position 8, so all three assets match. T contains no group code and matches
    // through the equality instead.
    for (const auto& [list, codes] :
         std::vector<std::pair<QString, QStringList>>{{"000002", {"0003"}},
                                                      {"000001_000002", {"0001", "0002", "0003"}},
                                                      {"T", {"0001", "0002", "0003"}},
                                                      {"000009", {}}}) {
        query.Close();
        query.ParamByName("P_GRUPOS").SetAsString(list);
        query.Open();
        EXPECT_EQ(column("CDBEM"), codes) << list.toStdString();
        // The list with 000009 gives no row to read ORIGEM from.
        if (!query.IsEmpty()) {
            EXPECT_EQ(query.FieldByName("ORIGEM").AsString(), origin);
        }
    }
}

TEST_P(QueryOnEngine, BindsDatesAndOrdersByANameTwoTablesShare) {
    zeb::db::Table groups(QStringLiteral("ZQGRUPO"));
    groups.add(zeb::db::stringColumn("CDGRUPO", 6))
        .add(zeb::db::stringColumn("NMGRUPO", 20))
        .key({"CDGRUPO"});
    database().execute(database().dialect().createTable(groups));
    // Inserted in descending order, so rows sorted by group cannot be a mere effect of insertion
    // order.
    for (const char* code : {"000002", "000001"}) {
        QSqlQuery statement =
            database().prepare("INSERT INTO ZQGRUPO (CDGRUPO, NMGRUPO) VALUES (?, ?)");
        statement.addBindValue(QString(code));
        statement.addBindValue(QString("Grupo ") + code);
        Database::exec(statement);
    }
    // Both tables have a CDGRUPO; the unqualified name in ORDER BY has to resolve to the one
    // selected column.
    query.SetSQL("SELECT ZQBEM.CDBEM, ZQGRUPO.CDGRUPO FROM ZQBEM, ZQGRUPO "
                 "WHERE ZQBEM.CDGRUPO = ZQGRUPO.CDGRUPO AND "
                 "(ZQBEM.DTBAIXATOTABEMA IS NULL OR ZQBEM.DTBAIXATOTABEMA < :P_DATA) "
                 "ORDER BY CDGRUPO, CDBEM");
    struct Case {
        QVariant date;
        QStringList codes;
    };
    // Asset 0002 was written off at midnight on 18 December 2026 and the comparison is strict. A
    // plain QDate of that day binds as the same midnight and leaves it out; one second later, or
    // the next day, lets it in.
    const Case cases[] = {
        {QDate(2026, 12, 18), {"0001", "0003"}},
        {QDateTime(QDate(2026, 12, 18), QTime(0, 0, 1)), {"0001", "0002", "0003"}},
        {QDate(2026, 12, 19), {"0001", "0002", "0003"}},
    };
    for (const Case& c : cases) {
        query.Close();
        query.ParamByName("P_DATA").SetValue(c.date);
        query.Open();
        EXPECT_EQ(column("CDBEM"), c.codes) << c.date.toString().toStdString();
    }
    // Reads the result still open from the last case: assets 0001 and 0002 share group 000001 and
    // 0003 follows with 000002.
    EXPECT_EQ(column("CDGRUPO"), QStringList({"000001", "000001", "000002"}));
}

TEST_P(QueryOnEngine, GivesTextsFloatsAndDatesWithTheDeclaredLook) {
    query.SetSQL("SELECT CDBEM, NMBEM, VRBEM, QTBEM, DTBAIXATOTABEMA, '' AS IDMARCADO "
                 "FROM ZQBEM ORDER BY CDBEM");
    // Declared fields come first, in the order of declaration, and the remaining columns follow in
    // SELECT order. That puts NMBEM ahead of CDBEM here, although the text selects them the other
    // way round. The lower-case "cdbem" still matches its column.
    query.DeclareField({.name = "NMBEM", .displayLabel = "Nome", .displayWidth = 40});
    query.DeclareField({.name = "cdbem", .displayLabel = "Código", .visible = false});
    query.Open();
    QStringList order;
    for (const zeb::data::Field* field : query.Fields())
        order.append(field->FieldName());
    EXPECT_EQ(order,
              QStringList({"NMBEM", "CDBEM", "VRBEM", "QTBEM", "DTBAIXATOTABEMA", "IDMARCADO"}));
    const zeb::data::Field& name = query.FieldByName("NMBEM");
    EXPECT_EQ(name.DisplayLabel(), "Nome");
    EXPECT_EQ(name.DisplayWidth(), 40);
    // Eleven is the length of "Prensa 0001", the longest name stored; the bound is loose because
    // engines may report different sizes.
    EXPECT_GE(name.Size(), 11);
    EXPECT_FALSE(query.FieldByName("CDBEM").Visible());
    EXPECT_FALSE(query.FieldByName("VRBEM").Visible())
        << "undeclared columns stay out of pick lists";
    EXPECT_EQ(query.FieldByName("VRBEM").DataType(), FieldType::Float);
    // An integer column is also delivered as Float; AsInteger still reads it as a whole number
    // below.
    EXPECT_EQ(query.FieldByName("QTBEM").DataType(), FieldType::Float);
    EXPECT_EQ(query.FieldByName("DTBAIXATOTABEMA").DataType(), FieldType::DateTime);
    EXPECT_EQ(query.FieldByName("IDMARCADO").DataType(), FieldType::String);

    // Fatal on failure, since the reads that follow depend on the row it moves to.
    ASSERT_TRUE(query.Locate("CDBEM", {"0002"}));
    EXPECT_DOUBLE_EQ(query.FieldByName("VRBEM").AsFloat(), 80.0);
    EXPECT_EQ(query.FieldByName("QTBEM").AsInteger(), 1);
    EXPECT_EQ(query.FieldByName("DTBAIXATOTABEMA").AsDateTime(),
              QDateTime(QDate(2026, 12, 18), QTime(0, 0)));
    EXPECT_EQ(query.FieldByName("IDMARCADO").AsString(), "");
    // Needs both options: "prensa" differs from "Prensa 0001" in case and covers only its
    // beginning.
    ASSERT_TRUE(query.Locate("NMBEM", {"prensa"},
                             zeb::data::LocateOption::CaseInsensitive |
                                 zeb::data::LocateOption::PartialKey));
    EXPECT_DOUBLE_EQ(query.FieldByName("VRBEM").AsFloat(), 10.25);
    EXPECT_TRUE(query.FieldByName("DTBAIXATOTABEMA").IsNull());
}

TEST_P(QueryOnEngine, RefusesBadParametersWithAClearErrorAndStaysClosed) {
    query.SetSQL("SELECT CDBEM FROM ZQBEM WHERE CDGRUPO = :P_GRUPO AND CDBEM <> :P_COD");
    query.ParamByName("P_GRUPO").SetAsString("000001");
    try {
        // P_COD was never given a value, which Open has to report by naming both the parameter and
        // the query.
        query.Open();
        FAIL() << "opened without P_COD";
    } catch (const zeb::Error& error) {
        EXPECT_TRUE(error.message().contains("P_COD")) << error.what();
        EXPECT_TRUE(error.message().contains("qryBem")) << error.what();
    }
    EXPECT_FALSE(query.Active());
    // A name the text does not contain fails at once, without waiting for Open.
    EXPECT_THROW(query.ParamByName("P_OUTRO"), zeb::Error);

    // A null value is a value: nothing equals it.
    query.ParamByName("P_COD").Clear();
    // Clear counts as giving a value, so Open now succeeds. Group 000001 has two assets, but CDBEM
    // <> NULL is unknown for each of them and no row passes.
    query.Open();
    EXPECT_TRUE(query.IsEmpty());

    query.Close();
    query.SetSQL("SELECT CDBEM FROM ZQBEM WHERE NOCOLUMN = :P_GRUPO");
    // The parameter is known to the text, the column is not known to the table, so the failure
    // comes from the engine as a SqlError.
    EXPECT_THROW(query.Open(), zeb::db::SqlError);
    EXPECT_FALSE(query.Active());
}

TEST_P(QueryOnEngine, RefusesADeclaredFieldTheResultLacks) {
    query.SetSQL("SELECT CDBEM FROM ZQBEM");
    query.DeclareField({.name = "NMBEM", .displayLabel = "Nome"});
    // The declaration itself is accepted; the mismatch shows only when Open learns the columns of
    // the result.
    EXPECT_THROW(query.Open(), zeb::Error);
    EXPECT_FALSE(query.Active());
}

TEST_P(QueryOnEngine, KeepsItsRowsReadOnlyAndWorksBehindADataSource) {
    query.SetSQL("SELECT CDBEM, NMBEM FROM ZQBEM ORDER BY CDBEM");
    query.Open();
    zeb::data::DataSource source(&query);
    int changes = 0;
    source.OnDataChange = [&](zeb::data::DataSource&, zeb::data::Field*) {
        ++changes;
    };
    query.Next();
    // Only some notification is required, not an exact number, so extra ones do no harm.
    EXPECT_GT(changes, 0);
    EXPECT_THROW(query.Edit(), zeb::Error);
    EXPECT_THROW(query.Insert(), zeb::Error);
    EXPECT_THROW(query.Delete(), zeb::Error);
    // A refused Edit or Insert must not leave the query half way into an editing state.
    EXPECT_EQ(query.State(), zeb::data::DataSetState::Browse);
    EXPECT_EQ(query.RecordCount(), 3);
    EXPECT_TRUE(query.FieldByName("NMBEM").ReadOnly());
}

// The TEST_P bodies above run only through this instantiation.
ZEB_INSTANTIATE_ON_ENGINES(QueryOnEngine);

TEST(TADOIBQuery, NeedsATextForTheEngineAndAConfiguredDatabase) {
    zeb::test::TemporaryDatabase temporary(zeb::db::Engine::SQLite);
    TADOIBQuery query("qryOnlyIb");
    query.SetConnection(&temporary.database());
    query.SetSQL_IB("SELECT 1 FROM RDB$DATABASE");
    // The connection is SQLite and only the SetSQL_IB text was given, so there is nothing to
    // choose.
    EXPECT_THROW(query.ActiveSQL(), zeb::Error);
    EXPECT_THROW(query.Open(), zeb::Error);
    // The text is parsed when it is set, so an open literal fails here and not at Open.
    EXPECT_THROW(query.SetSQL("SELECT 'open"), zeb::Error);

    // With no SetConnection the query turns to the framework's database, so one left by an earlier
    // test has to be dropped first.
    DBGeral::Reset();
    zeb::Settings::instance().set("database/url", "");
    TADOIBQuery unconnected("qryNoDatabase");
    unconnected.SetSQL("SELECT 1 AS UM");
    EXPECT_THROW(unconnected.Open(), zeb::Error);
    // Settings is shared by the whole process; the override would otherwise reach later tests.
    zeb::Settings::instance().unset("database/url");
}

TEST(TADOIBQuery, ReadsTheFrameworkDatabaseByDefault) {
    auto temporary = std::make_shared<zeb::test::TemporaryDatabase>(zeb::db::Engine::SQLite);
    // An aliasing shared_ptr: it points at the database but shares ownership of the
    // TemporaryDatabase around it, so the framework keeps both alive.
    DBGeral::Use(std::shared_ptr<Database>(temporary, &temporary->database()));
    TADOIBQuery query("qryUm");
    query.SetSQL("SELECT :P_VALOR AS VALOR");
    query.ParamByName("P_VALOR").SetAsString("42");
    query.Open();
    EXPECT_EQ(query.FieldByName("VALOR").AsString(), "42");
    query.Close();
    // The local temporary still holds its share after this, and query, declared later, is
    // destroyed before it.
    DBGeral::Reset();
}

} // namespace
