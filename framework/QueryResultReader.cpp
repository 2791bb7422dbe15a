/*
 * Turns the rows of an executed SQL query into typed field definitions and matching value lists.
 * layOut first fixes the columns, their types and their minimum sizes from the design's
 * declarations, the driver's record and the company schema. Read then fetches row by row, has a
 * Converter bring each value to its column's type, and tracks the longest text per column. Text
 * sizes are settled only after the last row, as they depend on the data.
 */
#include "QueryResultReader.h"

#include "core/Error.h"
#include "database/Database.h"
#include "database/Schema.h"

#include <QHash>
#include <QSet>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <limits>

using zeb::data::FieldDef;
using zeb::data::FieldType;

namespace {

// What the company schema declares for a column name, for what SQLite does not
// report: a text column named like a schema date-time column is read as a
// date-time (SQLite keeps them as ISO text), and a text column without a
// reported length takes the schema's size of that name.
struct SchemaColumns {
    // Looked up with column names already in upper case.
    QSet<QString> dateTimes;
    QHash<QString, int> stringSizes;
};

// Collected once, on first use, across all tables. When several tables have a text column of the
// same name, the largest size wins: sizes 20 and 40 give 40.
const SchemaColumns& schemaColumns() {
    static const SchemaColumns columns = [] {
        SchemaColumns found;
        for (const zeb::db::Table& table : zeb::db::Schema::tables()) {
            for (const zeb::db::Column& column : table.columns) {
                if (column.type == zeb::db::ColumnType::DateTime)
                    found.dateTimes.insert(column.name);
                if (column.type == zeb::db::ColumnType::String)
                    found.stringSizes[column.name] =
                        std::max(found.stringSizes.value(column.name), column.size);
            }
        }
        return found;
    }();
    return columns;
}

// Integers and booleans become floats too, so a column is an Integer only when the design declares
// it so. What the driver reports as neither number nor date counts as text, unless the schema
// knows the name as a date-time.
FieldType typeOfColumn(const QSqlField& column, const QString& name) {
    switch (column.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return FieldType::Float;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime:
        return FieldType::DateTime;
    default:
        return schemaColumns().dateTimes.contains(name) ? FieldType::DateTime : FieldType::String;
    }
}

// A result column on its way to a FieldDef; its position in the vector is also the position of its
// value in each row.
struct Column {
    int source = -1; // index in the SQL record
    FieldDef def;
    // The minimum size in characters for a text column; zero or less means not known yet.
    int declaredSize = 0;
    // Marks a Firebird CHAR column, whose trailing blanks are padding and not data.
    bool padded = false;
};

// Firebird pads CHAR values with blanks (in UTF-8 up to four per character)
// and reports lengths in bytes.
constexpr int firebirdCharType = 452; // SQL_TEXT; 453 when nullable
// Divides a reported length: 40 bytes become 10 characters.
constexpr int firebirdBytesPerCharacter = 4;

// Clearing the lowest bit turns 453 into 452, so one comparison covers nullable and non-nullable
// columns.
bool isFirebirdChar(const QSqlField& column) {
    return (column.typeID() & ~1) == firebirdCharType;
}

// Removes spaces at the end only: leading blanks belong to the value, and a text of nothing but
// spaces becomes empty.
QString withoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

// Converts one value to its column's field type or throws an error that names query, row and
// field. It keeps references to the query name and the column, so it must not outlive them; Read
// makes one for each value.
class Converter {
public:
    Converter(const QString& queryName, const Column& column, int row)
        : queryName_(queryName)
        , column_(column)
        , row_(row) {}

    QVariant convert(const QVariant& value) const {
        // A database null becomes an invalid QVariant whatever the field type, before any
        // conversion could refuse it.
        if (value.isNull())
            return {};
        switch (column_.def.type) {
        case FieldType::String:
            return toText(value);
        case FieldType::Float:
            return toFloat(value);
        case FieldType::Integer:
            return toInteger(value);
        case FieldType::DateTime:
            return toDateTime(value);
        }
        return {};
    }

private:
    QString toText(const QVariant& value) const {
        // Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 gives "0.3".
        if (value.typeId() == QMetaType::Double)
            return QString::number(value.toDouble(), 'g', 15);
        if (value.typeId() == QMetaType::QDateTime)
            return value.toDateTime().toString(Qt::ISODate);
        return value.toString();
    }

    QVariant toFloat(const QVariant& value) const {
        bool ok = false;
        // Text is trimmed and read with a decimal point, so " 1.5 " is accepted while "1,5" and an
        // empty text are refused.
        const double number = value.typeId() == QMetaType::QString
                                  ? value.toString().trimmed().toDouble(&ok)
                                  : value.toDouble(&ok);
        if (!ok)
            refuse(value, "um número");
        return number;
    }

    QVariant toInteger(const QVariant& value) const {
        bool ok = false;
        const qlonglong number = value.typeId() == QMetaType::QString
                                     ? value.toString().trimmed().toLongLong(&ok)
                                     : value.toLongLong(&ok);
        // Read as 64 bits first so that the range can be tested: 3000000000 is refused instead of
        // wrapping round in the cast.
        if (!ok || number < std::numeric_limits<int>::min() ||
            number > std::numeric_limits<int>::max())
            refuse(value, "um inteiro de 32 bits");
        return static_cast<int>(number);
    }

    QVariant toDateTime(const QVariant& value) const {
        QDateTime moment;
        if (value.typeId() == QMetaType::QDateTime)
            moment = value.toDateTime();
        else if (value.typeId() == QMetaType::QDate)
            moment = value.toDate().startOfDay();
        else if (value.typeId() == QMetaType::QString) {
            const QString text = value.toString().trimmed();
            // A blank text means no date and gives a null value, where a number column would
            // refuse it.
            if (text.isEmpty())
                return {};
            moment = QDateTime::fromString(text, Qt::ISODateWithMs);
            // Text that is not a full date-time is tried as a plain date, which stands for the
            // start of that day.
            if (!moment.isValid())
                moment = QDate::fromString(text, Qt::ISODate).startOfDay();
        }
        if (!moment.isValid())
            refuse(value, "uma data");
        // Data packets carry whole seconds.
        const QTime time = moment.time();
        // The fraction is cut, not rounded: 10:20:30.987 becomes 10:20:30.
        moment.setTime(QTime(time.hour(), time.minute(), time.second()));
        return moment;
    }

    [[noreturn]] void refuse(const QVariant& value, const char* expected) const {
        // The last three texts go into one arg call, so a value that itself contains a marker such
        // as %5 is printed unchanged.
        throw zeb::Error(QStringLiteral("Consulta %1, linha %2, campo %3: o valor \"%4\" não é %5.")
                             .arg(queryName_)
                             .arg(row_)
                             .arg(column_.def.name, value.toString(), QLatin1String(expected)));
    }

    const QString& queryName_;
    const Column& column_;
    int row_;
};

// Puts the declared fields first, then the remaining result columns, and fills in labels and sizes
// for both groups in a final loop. Names are put in upper case, so declarations and result columns
// match whatever their case.
std::vector<Column> layOut(const QSqlRecord& record, zeb::db::Engine engine,
                           const std::vector<TQueryField>& declared, const QString& queryName) {
    std::vector<Column> columns;
    QSet<QString> taken;
    for (const TQueryField& field : declared) {
        const QString name = field.name.toUpper();
        const int source = record.indexOf(name);
        if (source < 0)
            throw zeb::Error(QStringLiteral("Consulta %1: o campo %2 declarado não está no "
                                            "resultado.")
                                 .arg(queryName, name));
        Column column;
        column.source = source;
        column.def.name = name;
        // A type given by the design wins over the one derived from the driver and the schema.
        column.def.type = field.type.value_or(typeOfColumn(record.field(source), name));
        column.declaredSize = field.size;
        column.def.displayLabel = field.displayLabel;
        column.def.displayWidth = field.displayWidth;
        column.def.visible = field.visible;
        column.def.displayFormat = field.displayFormat;
        column.def.editMask = field.editMask;
        columns.push_back(column);
        taken.insert(name);
    }
    for (int i = 0; i < record.count(); ++i) {
        const QString name = record.fieldName(i).toUpper();
        // Skips columns already declared, and the second of two result columns with the same name.
        if (taken.contains(name))
            continue;
        Column column;
        column.source = i;
        column.def.name = name;
        column.def.type = typeOfColumn(record.field(i), name);
        // Once a query declares its fields, the others are data for the code,
        // not columns for a pick list.
        column.def.visible = declared.empty();
        columns.push_back(column);
        taken.insert(name);
    }
    const bool firebird = engine == zeb::db::Engine::Firebird;
    for (Column& column : columns) {
        const QSqlField source = record.field(column.source);
        if (column.def.displayLabel.isEmpty())
            column.def.displayLabel = column.def.name;
        column.def.readOnly = true;
        column.padded = firebird && isFirebirdChar(source);
        // The size comes from the first source that knows it: the declaration, the driver's
        // length, then the schema. A negative length, meaning unknown, counts as zero and so falls
        // through to the schema.
        if (column.def.type == FieldType::String && column.declaredSize <= 0)
            column.declaredSize =
                std::max(0, source.length()) / (firebird ? firebirdBytesPerCharacter : 1);
        if (column.def.type == FieldType::String && column.declaredSize <= 0)
            column.declaredSize = schemaColumns().stringSizes.value(column.def.name);
    }
    return columns;
}

} // namespace

QueryResultReader::Result QueryResultReader::Read(QSqlQuery& query, zeb::db::Engine engine,
                                                  const std::vector<TQueryField>& declared,
                                                  const QString& queryName) {
    // The layout needs only the record, so a query without rows still yields its field
    // definitions.
    std::vector<Column> columns = layOut(query.record(), engine, declared, queryName);
    Result result;
    std::vector<int> longest(columns.size(), 0);
    while (zeb::db::Database::next(query)) {
        // Rows count from 1 in error messages.
        const int row = static_cast<int>(result.rows.size()) + 1;
        QVariantList values;
        values.reserve(static_cast<qsizetype>(columns.size()));
        for (std::size_t c = 0; c < columns.size(); ++c) {
            QVariant raw = query.value(columns[c].source);
            // Padding goes before the conversion, so it neither reaches the value nor inflates the
            // longest length. Nulls are left out because toString would turn them into empty
            // texts.
            if (columns[c].padded && !raw.isNull())
                raw = withoutTrailingBlanks(raw.toString());
            const QVariant value = Converter(queryName, columns[c], row).convert(raw);
            if (columns[c].def.type == FieldType::String)
                longest[c] = std::max(longest[c], static_cast<int>(value.toString().size()));
            values.append(value);
        }
        result.rows.push_back(std::move(values));
    }
    // A text is never cut to fit: the declared or reported size is a minimum.
    for (std::size_t c = 0; c < columns.size(); ++c) {
        FieldDef def = columns[c].def;
        if (def.type == FieldType::String)
            def.size = std::max({columns[c].declaredSize, longest[c], 1});
        result.fields.push_back(def);
    }
    return result;
}
