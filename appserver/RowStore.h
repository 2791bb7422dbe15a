#pragma once

#include "CallDatabase.h"

#include <QSqlRecord>
#include <QStringList>

#include <optional>

namespace zeb::appserver {

using Values = std::vector<std::pair<QString, QVariant>>;

// Sets a column's value, replacing one already listed.
void put(Values& values, const QString& column, QVariant value);

// Rows of one table by key, written with bound values only. Texts longer than
// their column and missing required values are refused with a clear message
// before the engine sees them.
class RowStore {
public:
    RowStore(CallDatabase& database, QString table, QStringList key);

    // The stored row, locked for the rest of the call.
    std::optional<QSqlRecord> find(const QVariantList& key);
    void insert(const Values& values);
    void update(const QVariantList& key, const Values& values);
    void remove(const QVariantList& key);

private:
    QString keyCondition() const;
    void bindKey(Binds& binds, const QVariantList& key) const;
    void check(const Values& values, bool inserting) const;

    CallDatabase& database_;
    QString table_;
    QStringList key_;
};

} // namespace zeb::appserver
