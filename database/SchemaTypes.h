/*
 * Describes database tables as plain values that hold no SQL. Declarations chain calls: a builder
 * such as stringColumn() makes a Column, its modifiers adjust it in place, and Table::add() stores
 * it, with key(), references() and index() completing the table. Each sinceVersion is what the
 * schema upgrade compares with the version it is building, so it decides when a table, column or
 * index gets created. Nothing here checks for duplicate names or for keys that name absent
 * columns.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace zeb::db {

// Engine-neutral column types; each dialect renders them in its own words.
enum class ColumnType {
    String,   // VARCHAR(size)
    Integer,  // 32-bit
    BigInt,   // 64-bit
    Real,     // double precision
    DateTime, // date and time of day, local time
    Identity, // 64-bit number the engine assigns on insert, never reused
};

struct Column {
    QString name;
    ColumnType type = ColumnType::String;
    // Length for String columns; the builders for the other types leave it at 0.
    int size = 0;
    bool required = false;
    QVariant defaultValue; // a string or a number; null means no default
    int sinceVersion = 1;

    // The modifiers return the same object, so they chain on a temporary: stringColumn(name,
    // 40).notNull().since(2) is one expression that add() then takes by value.
    Column& notNull() {
        required = true;
        return *this;
    }
    Column& byDefault(QVariant value) {
        defaultValue = std::move(value);
        return *this;
    }
    Column& since(int version) {
        sinceVersion = version;
        return *this;
    }
};

// columns and referencedColumns pair up by position. references() fills this struct by member
// order, so reordering the members would silently swap values of the same type.
struct ForeignKey {
    QString name;
    QStringList columns;
    QString referencedTable;
    QStringList referencedColumns;
    bool cascadeDelete = false;
};

struct Index {
    QString name;
    QStringList columns;
    bool unique = false;
    // Table::index() leaves this at 1. The upgrade takes the later of this and the table's
    // version, so such an index arrives together with its table.
    int sinceVersion = 1;
};

struct Table {
    QString name;
    QList<Column> columns;
    QStringList primaryKey;
    QList<ForeignKey> foreignKeys;
    QList<Index> indexes;
    int sinceVersion = 1;

    explicit Table(QString tableName, int version = 1)
        : name(std::move(tableName))
        , sinceVersion(version) {}

    Table& add(Column column) {
        columns.append(std::move(column));
        return *this;
    }
    Table& key(QStringList keyColumns) {
        primaryKey = std::move(keyColumns);
        return *this;
    }
    Table& references(QString constraintName, QStringList ownColumns, QString table,
                      QStringList theirColumns, bool cascade = false) {
        foreignKeys.append({std::move(constraintName), std::move(ownColumns), std::move(table),
                            std::move(theirColumns), cascade});
        return *this;
    }
    Table& index(QString indexName, QStringList indexColumns, bool isUnique = false) {
        indexes.append({std::move(indexName), std::move(indexColumns), isUnique});
        return *this;
    }

    // Matches the exact spelling, case included, and gives null when no column has the name. The
    // pointer refers into the list, so a later add() may invalidate it.
    const Column* column(const QString& columnName) const {
        for (const Column& c : columns)
            if (c.name == columnName)
                return &c;
        return nullptr;
    }
};

// Column builders, so the declaration reads like a table of columns.
inline Column makeColumn(QString name, ColumnType type, int size = 0) {
    Column column;
    column.name = std::move(name);
    column.type = type;
    column.size = size;
    return column;
}
inline Column stringColumn(QString name, int size) {
    return makeColumn(std::move(name), ColumnType::String, size);
}
inline Column integerColumn(QString name) {
    return makeColumn(std::move(name), ColumnType::Integer);
}
inline Column bigIntColumn(QString name) {
    return makeColumn(std::move(name), ColumnType::BigInt);
}
inline Column realColumn(QString name) {
    return makeColumn(std::move(name), ColumnType::Real);
}
inline Column dateTimeColumn(QString name) {
    return makeColumn(std::move(name), ColumnType::DateTime);
}
// The engine supplies the number, so the column is never null. notNull() yields a reference to the
// temporary, which is copied into the return value before the temporary ends.
inline Column identityColumn(QString name) {
    return makeColumn(std::move(name), ColumnType::Identity).notNull();
}

} // namespace zeb::db
