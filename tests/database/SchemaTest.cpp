/*
 * Checks the declared schema twice: as data, by walking the declarations without a database, and
 * on real engines, by creating it, damaging it and inserting rows. The declaration tests hold the
 * rules that creation depends on, such as parents before children and names that fit and do not
 * repeat. namedColumns() gives for each table the columns that statements name; these must exist,
 * and the others must be able to stay out of an INSERT. The last fixture proves that by inserting
 * one row into each of those tables.
 */
#include "database/Schema.h"
#include "NamedColumns.h"
#include "database/SchemaUpgrade.h"
#include "database/SqlError.h"
#include "database/Transaction.h"
#include "support/EngineTest.h"

#include <QSet>

using namespace zeb;
using namespace zeb::db;

namespace {

class SchemaOnEngine : public test::EngineTest {};

// Asks the engine's own catalogue through the dialect's query, so the answer does not come from
// the declarations under test.
bool tableExists(Database& database, const QString& name) {
    QSqlQuery query = database.prepare(database.dialect().tableExistsQuery());
    query.bindValue(QStringLiteral(":NAME"), name);
    Database::exec(query);
    return Database::next(query);
}

TEST_P(SchemaOnEngine, CreatesEveryTableOnceAndRecordsTheVersion) {
    createOrUpgradeSchema(database());
    // The second call finds the current version and must change nothing. Creating a table again
    // would raise an error, and recording the version again would spoil the count below.
    createOrUpgradeSchema(database());
    EXPECT_EQ(schemaVersion(database()), Schema::currentVersion);
    for (const Table& table : Schema::tables())
        EXPECT_TRUE(tableExists(database(), table.name)) << table.name.toStdString();
    QSqlQuery versions = database().prepare(QStringLiteral("SELECT COUNT(*) FROM SCHEMAVERSION"));
    Database::exec(versions);
    ASSERT_TRUE(Database::next(versions));
    // There is one row for each version reached, so the row count equals the version number: at
    // version 2 there would be two.
    EXPECT_EQ(versions.value(0).toInt(), Schema::currentVersion);
}

// Imitates a creation that stopped halfway by taking pieces out of a finished one: an index, a
// table and the version record. A row stored beforehand tells whether the tables still there were
// kept or rebuilt.
TEST_P(SchemaOnEngine, CompletesAnInterruptedCreationWithoutTouchingWhatIsThere) {
    createOrUpgradeSchema(database());
    database().execute("INSERT INTO EMPRESA (CDEMPRESA, NMEMPRESA) VALUES ('01', 'Mantida')");
    database().execute("DROP INDEX IX_CAPAOPERABEM_DATA");
    database().execute("DROP TABLE LANCLOTECTBL");
    // With no version recorded the schema counts as version 0, so the next call goes through
    // creation again and has to cope with the tables it finds.
    database().execute("DELETE FROM SCHEMAVERSION");
    EXPECT_EQ(schemaVersion(database()), 0);
    createOrUpgradeSchema(database());
    EXPECT_EQ(schemaVersion(database()), Schema::currentVersion);
    EXPECT_TRUE(tableExists(database(), "LANCLOTECTBL"));
    QSqlQuery index = database().prepare(database().dialect().indexExistsQuery());
    index.bindValue(":NAME", "IX_CAPAOPERABEM_DATA");
    Database::exec(index);
    EXPECT_TRUE(Database::next(index));
    QSqlQuery kept = database().prepare("SELECT NMEMPRESA FROM EMPRESA");
    Database::exec(kept);
    ASSERT_TRUE(Database::next(kept));
    // Finding the name again shows that EMPRESA was not dropped and created afresh while the
    // missing pieces were added.
    EXPECT_EQ(kept.value(0).toString(), "Mantida");
}

TEST_P(SchemaOnEngine, RefusesADatabaseOfANewerVersion) {
    createOrUpgradeSchema(database());
    // One above the current version is the smallest number that this program cannot know.
    database().execute(QString("INSERT INTO SCHEMAVERSION (NRVERSAO) VALUES (%1)")
                           .arg(Schema::currentVersion + 1));
    try {
        createOrUpgradeSchema(database());
        FAIL() << "upgraded a newer database";
    } catch (const Error& error) {
        // The text is checked as well, since other failures also arrive as Error and would
        // otherwise pass for the refusal.
        EXPECT_TRUE(error.message().contains("mais nova")) << error.message().toStdString();
    }
}

ZEB_INSTANTIATE_ON_ENGINES(SchemaOnEngine);

} // namespace

namespace {

// Guards statements that list their columns by name: a listed column must be declared, and an
// unlisted one must not make such an INSERT fail.
TEST(SchemaDeclaration, KeepsEveryNamedColumnAndMakesTheRestOptional) {
    for (const auto& [tableName, named] : namedColumns()) {
        const Table& table = Schema::table(tableName);
        for (const QString& name : named)
            EXPECT_NE(table.column(name), nullptr) << (tableName + "." + name).toStdString();
        for (const Column& column : table.columns)
            if (!named.contains(column.name)) {
                // A column can be left out if it may be null, has a default, or is numbered by the
                // engine. One that is required and has none of these would break the inserts.
                EXPECT_TRUE(!column.required || !column.defaultValue.isNull() ||
                            column.type == ColumnType::Identity)
                    << (tableName + "." + column.name).toStdString();
            }
    }
}

// Both sets grow as the tables are visited in declaration order, so the checks on parents and on
// repeated names depend on that order.
TEST(SchemaDeclaration, IsConsistentForBothEngines) {
    QSet<QString> objects;
    QSet<QString> declared;
    for (const Table& table : Schema::tables()) {
        // The primary key's constraint name is built from the table name, so PK_ takes three of
        // the 31 characters and leaves 28 for a table with a primary key.
        QStringList names{table.name, "PK_" + table.name};
        for (const ForeignKey& key : table.foreignKeys) {
            names << key.name;
            // Referenced tables come first (Firebird checks at creation) and by their key.
            ASSERT_TRUE(declared.contains(key.referencedTable)) << key.name.toStdString();
            // The lists must agree in order as well as in content: a key on (A, B) may not refer
            // to (B, A).
            EXPECT_EQ(Schema::table(key.referencedTable).primaryKey, key.referencedColumns)
                << key.name.toStdString();
            // The child side is indexed, so deletes and cascades do not scan.
            const auto covers = [&](const QStringList& columns) {
                // The foreign key's columns must be the first ones of the index. For a key on (A,
                // B), an index on (A, B, C) serves, while (B, A) or (A) alone does not.
                return columns.mid(0, key.columns.size()) == key.columns;
            };
            EXPECT_TRUE(covers(table.primaryKey) ||
                        std::any_of(table.indexes.begin(), table.indexes.end(),
                                    [&](const Index& index) { return covers(index.columns); }))
                << key.name.toStdString();
        }
        for (const Index& index : table.indexes)
            names << index.name;
        for (const Column& column : table.columns) {
            EXPECT_LE(column.name.size(), 31) << column.name.toStdString();
            // A text column needs a length for its declaration; the size does not matter for other
            // types.
            EXPECT_TRUE(column.type != ColumnType::String || column.size > 0)
                << column.name.toStdString();
        }
        for (const QString& key : table.primaryKey)
            EXPECT_NE(table.column(key), nullptr) << table.name.toStdString();
        for (const QString& name : names) {
            EXPECT_LE(name.size(), 31) << name.toStdString(); // Firebird 3's limit
            // The set covers all tables together, so an index name reused on another table fails
            // here even though each table looks right by itself.
            EXPECT_FALSE(objects.contains(name)) << name.toStdString();
            objects << name;
        }
        // Added after the table's own keys were checked, so a table that refers to itself fails
        // the order check above.
        declared << table.name;
    }
}

// Picks a value in three steps: a fixed one for known names, then an operator code for names
// beginning with CDOPE, and last one by type. Equal names get equal values in different tables,
// which is what lets a child row find its parent.
QVariant sampleValue(const Column& column) {
    static const QHash<QString, QVariant> keys = {
        {"CDEMPRESA", "01"},
        {"CDFILIAL", "0001"},
        {"CDCENTCUST", "0001"},
        {"CDGRUPOBEM", "000001"},
        {"CDTIPOOPERBEM", "000001"},
        {"CDMOTIVOOPER", "000001"},
        {"CDESPECIFICABEM", "000001"},
        {"CDCONTCTBL", "123010001"},
        {"CDHISTPADR", "0001"},
        {"CDOPERADOR", "000000000001"},
        {"CDOPERESPOPERA", "000000000001"},
        {"CDFORNECED", "000001"},
        {"CDCLIENTE", "000001"},
        {"CDBEMATIVO", "0000000001"},
        {"CDSETOR", QVariant()},
        {"NRSEQCAPAOPEBEM", "1"},
        {"NRSEQITCAPAOPE", "1"},
        {"IDSIMULOPERABEM", "R"},
        {"IDTIPOOPERCONT", "D"},
        {"NRSEQCTBLITCAPA", "001"},
        {"IDOPERATIVO", "A"},
        {"IDSITCAPAOPER", "1"},
    };
    // Tests for the name and not for a value, because CDSETOR is listed with null on purpose and
    // would otherwise fall through to the text sample.
    if (keys.contains(column.name))
        return keys.value(column.name);
    if (column.name.startsWith("CDOPE"))
        return "000000000001";
    switch (column.type) {
    case ColumnType::String:
        // At most three characters and never longer than the column: a size of 1 gives "X", a size
        // of 40 gives "XXX".
        return QString("X").repeated(std::min(column.size, 3));
    case ColumnType::DateTime:
        return QDate(2026, 12, 18);
    default:
        return 1.5;
    }
}

class RowsOfNamedColumns : public test::EngineTest {};

// The rows stay in place from one table to the next, so namedColumns() must list a parent before
// the tables whose foreign keys refer to it.
TEST_P(RowsOfNamedColumns, InsertNamingOnlyThoseColumns) {
    createOrUpgradeSchema(database());
    for (const auto& [tableName, named] : namedColumns()) {
        const Table& table = Schema::table(tableName);
        QStringList placeholders;
        for (const QString& name : named)
            placeholders << ":" + name;
        QSqlQuery insert =
            database().prepare(QString("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(tableName, named.join(", "), placeholders.join(", ")));
        // column() gives null for an undeclared name and the result is dereferenced here, so this
        // relies on what the first declaration test checks. toSql turns the sample into the form
        // the engine stores, which matters for dates.
        for (const QString& name : named)
            insert.bindValue(":" + name,
                             database().dialect().toSql(sampleValue(*table.column(name))));
        // The table's name is printed on failure, and the loop goes on, though a missing parent
        // row may then make later tables fail too.
        EXPECT_NO_THROW(Database::exec(insert)) << tableName.toStdString();
    }
    // Our own columns took their defaults.
    QSqlQuery entry = database().prepare(
        "SELECT IDSIMULOPERABEM, CAST(IDCTBLITCAPA AS VARCHAR(24)) FROM CTBLITCAPA");
    Database::exec(entry);
    ASSERT_TRUE(Database::next(entry));
    EXPECT_EQ(entry.value(0).toString(), "R");
    // The first number an identity column hands out. The cast to text in the query lets one
    // comparison serve both engines, whatever numeric type each returns.
    EXPECT_EQ(entry.value(1).toString(), "1");
}

ZEB_INSTANTIATE_ON_ENGINES(RowsOfNamedColumns);

} // namespace
