#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace zeb::appserver {

// Reads column values the same way on every engine: SQLite hands dates back
// as ISO texts, Firebird as QDateTime; a null stays null.
class SqlValue {
public:
    static QString text(const QVariant& value);
    static double number(const QVariant& value);
    static QDateTime moment(const QVariant& value);
    // A date-time as the engine stores it, whole seconds, local time.
    static QVariant bindable(const QDateTime& value);
    // Equal as stored values of one column: texts ignore the difference between
    // null and empty, numbers allow for rounding, dates compare to the second.
    static bool same(const QVariant& a, const QVariant& b);
};

} // namespace zeb::appserver
