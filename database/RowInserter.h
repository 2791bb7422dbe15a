#pragma once

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace zeb::db {

class Database;

// One INSERT, prepared once and run for row after row (bulk loads inside one
// transaction). Values go through the dialect, so dates are stored alike everywhere.
class RowInserter {
public:
    RowInserter(Database& database, const QString& table, const QStringList& columns);

    // One value per column, in the order the columns were given.
    void insert(const QVariantList& values);

private:
    Database& database_;
    QString table_;
    qsizetype columnCount_;
    QSqlQuery query_;
};

} // namespace zeb::db
