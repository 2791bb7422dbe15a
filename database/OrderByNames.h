#pragma once

#include <QString>

namespace zeb::db {

// Oracle and Firebird read a bare name in ORDER BY as the select-list column of that
// name; SQLite reads it against the tables and calls it ambiguous when two joined
// tables have it ("SELECT A.X FROM A, B ORDER BY X"). This rewrites such a name as
// the column's position, and leaves every other text exactly as it is.
QString orderByNamesAsPositions(const QString& sql);

} // namespace zeb::db
