#pragma once

#include "TQueryField.h"
#include "database/Engine.h"
#include "dataset/FieldDef.h"

#include <QVariantList>

#include <vector>

class QSqlQuery;

// Reads every row of an executed query into field definitions and values for a
// data packet: texts, numbers as floats, date-times; design declarations first,
// in their order, then the other result columns in theirs.
class QueryResultReader {
public:
    struct Result {
        std::vector<zeb::data::FieldDef> fields;
        std::vector<QVariantList> rows;
    };

    // queryName names the query in error messages. Throws zeb::Error for a
    // declared field the result lacks or a value its field type cannot hold.
    static Result Read(QSqlQuery& query, zeb::db::Engine engine,
                       const std::vector<TQueryField>& declared, const QString& queryName);
};
