#pragma once

#include "database/SchemaTypes.h"

namespace zeb::db {

// The company database, declared once for every engine. Tables are listed so
// that every table comes after the tables it references.
class Schema {
public:
    static constexpr int currentVersion = 1;

    static const QList<Table>& tables();
    static const Table& table(const QString& name); // throws zeb::Error for an unknown name
};

} // namespace zeb::db
