/*
 * Converts between a record's stored field types and the forms callers ask for. The reading
 * functions test for null first, then switch on the field's type and go through Locale when text
 * is involved. The Put functions write into a RecordBuilder and hand values to one another until
 * the form matches the field, so length, range and whole-number checks apply whichever form the
 * value arrived in. That passing on ends because PutString stores directly in a String field, the
 * only type for which the others call it.
 */
#include "dataset/detail/FieldValues.h"

#include "core/Error.h"
#include "dataset/Locale.h"
#include "dataset/detail/DateTimeValue.h"
#include "dataset/detail/Messages.h"

#include <cmath>
#include <limits>

namespace zeb::data::detail::FieldValues {

namespace {

// Long texts are cut in messages so the box stays readable.
QString Shown(const QString& value) {
    constexpr int kMaxShown = 40;
    return value.size() <= kMaxShown ? value : value.left(kMaxShown) + QStringLiteral("…");
}

// The range test makes the later cast to int well defined and also rejects infinity, which equals
// its own trunc; NaN already fails the first comparison.
bool IsWhole(double value) {
    return value == std::trunc(value) && value >= std::numeric_limits<int>::min() &&
           value <= std::numeric_limits<int>::max();
}

// Counts a surrogate pair as one character by skipping its second half, so an emoji stored as two
// QChars uses one place of the field's size.
int Characters(const QString& text) {
    int count = 0;
    for (const QChar c : text)
        count += !c.isLowSurrogate();
    return count;
}

} // namespace

int CharacterCount(std::string_view utf8) {
    int count = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped, so "ção" is 5 bytes but 3
    // characters. For well-formed text this agrees with Characters.
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

bool IsNull(const Record* record, int index) {
    return record == nullptr || record->IsNull(index);
}

QString AsString(const Record* record, const RecordLayout& layout, const FieldDef& def, int index) {
    // Null reads as an empty string, so this result alone cannot tell null from empty text; IsNull
    // can.
    if (IsNull(record, index))
        return {};
    switch (def.type) {
    case FieldType::String: {
        const std::string_view text = record->String(layout, index);
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    case FieldType::Float:
        return Locale::FormatFloat(record->Float(layout, index));
    case FieldType::Integer:
        return QString::number(record->Integer(layout, index));
    case FieldType::DateTime:
        return Locale::FormatDateTime(DateTimeValue::ToQDateTime(record->DateTime(layout, index)));
    }
    return {};
}

double AsFloat(const Record* record, const RecordLayout& layout, const FieldDef& def, int index) {
    if (IsNull(record, index))
        return 0;
    switch (def.type) {
    case FieldType::Float:
        return record->Float(layout, index);
    case FieldType::Integer:
        return record->Integer(layout, index);
    case FieldType::String: {
        const QString text = AsString(record, layout, def, index);
        // Blank text reads as 0, just like null; other text must parse as a number or the read
        // fails.
        if (text.trimmed().isEmpty())
            return 0;
        if (const auto value = Locale::TryParseFloat(text))
            return *value;
        throw Error(Messages::InvalidValue(Shown(text), def.name));
    }
    case FieldType::DateTime:
        break;
    }
    throw Error(Messages::CannotRead(def.name, Messages::Number()));
}

int AsInteger(const Record* record, const RecordLayout& layout, const FieldDef& def, int index) {
    // Integer fields are read directly. Other types go through AsFloat and must hold a whole
    // number within int range: the text "3,0" gives 3, while "3,5" throws.
    if (def.type == FieldType::Integer)
        return IsNull(record, index) ? 0 : record->Integer(layout, index);
    const double value = AsFloat(record, layout, def, index);
    if (!IsWhole(value))
        throw Error(Messages::NotWhole(Locale::FormatFloat(value), def.name));
    return static_cast<int>(value);
}

QDateTime AsDateTime(const Record* record, const RecordLayout& layout, const FieldDef& def,
                     int index) {
    // Null gives an invalid QDateTime, as blank text does below. The test comes before the type
    // checks, so a null number field does not throw either.
    if (IsNull(record, index))
        return {};
    if (def.type == FieldType::DateTime)
        return DateTimeValue::ToQDateTime(record->DateTime(layout, index));
    if (def.type == FieldType::String) {
        const QString text = AsString(record, layout, def, index);
        if (text.trimmed().isEmpty())
            return {};
        if (const auto value = Locale::TryParseDateTime(text))
            return *value;
        throw Error(Messages::InvalidValue(Shown(text), def.name));
    }
    throw Error(Messages::CannotRead(def.name, Messages::Date()));
}

QVariant AsVariant(const Record* record, const RecordLayout& layout, int index) {
    if (IsNull(record, index))
        return {};
    // The type comes from the layout here, as no FieldDef is passed in. Null gives an invalid
    // QVariant.
    switch (layout.At(index).type) {
    case FieldType::String: {
        const std::string_view text = record->String(layout, index);
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    case FieldType::Float:
        return record->Float(layout, index);
    case FieldType::Integer:
        return record->Integer(layout, index);
    case FieldType::DateTime:
        return DateTimeValue::ToQDateTime(record->DateTime(layout, index));
    }
    return {};
}

void PutString(RecordBuilder& builder, const FieldDef& def, int index, const QString& text) {
    if (def.type == FieldType::String) {
        // The number of QChars is never below the number of characters, so the counting loop runs
        // only when the quick test fails. Ten emoji are 20 QChars yet fit a size of 10.
        if (text.size() > def.size && Characters(text) > def.size)
            throw Error(Messages::TooLong(Shown(text), def.name, def.size));
        builder.SetString(index, text.toStdString());
        return;
    }
    // Blank text clears a field of another type to null, whereas a String field has already been
    // given its text unchanged, even when empty.
    if (text.trimmed().isEmpty()) {
        builder.SetNull(index);
        return;
    }
    if (def.type == FieldType::DateTime) {
        const auto value = Locale::TryParseDateTime(text);
        if (!value)
            throw Error(Messages::InvalidValue(Shown(text), def.name));
        // Passing the parsed value on applies the year range check as well.
        PutDateTime(builder, def, index, *value);
        return;
    }
    const auto value = Locale::TryParseFloat(text);
    // Wholeness is tested here, although PutFloat tests it too, so that the error quotes the text
    // as entered rather than a reformatted number.
    if (!value || (def.type == FieldType::Integer && !IsWhole(*value)))
        throw Error(Messages::InvalidValue(Shown(text), def.name));
    PutFloat(builder, def, index, *value);
}

void PutFloat(RecordBuilder& builder, const FieldDef& def, int index, double value) {
    // Tested before the type, so infinity and NaN are refused for String fields too and never
    // become text.
    if (!std::isfinite(value))
        throw Error(Messages::InvalidValue(Locale::FormatFloat(value), def.name));
    switch (def.type) {
    case FieldType::Float:
        builder.SetFloat(index, value);
        return;
    case FieldType::Integer:
        if (!IsWhole(value))
            throw Error(Messages::InvalidValue(Locale::FormatFloat(value), def.name));
        builder.SetInteger(index, static_cast<int>(value));
        return;
    case FieldType::String:
        // The number becomes locale text of up to 15 significant digits and must still fit the
        // field's size.
        PutString(builder, def, index, Locale::FormatFloat(value));
        return;
    case FieldType::DateTime:
        break;
    }
    throw Error(Messages::CannotAssign(def.name, Messages::Number()));
}

void PutInteger(RecordBuilder& builder, const FieldDef& def, int index, int value) {
    switch (def.type) {
    case FieldType::Integer:
        builder.SetInteger(index, value);
        return;
    case FieldType::Float:
        // A double holds any 32-bit int exactly, so nothing is lost here.
        builder.SetFloat(index, value);
        return;
    case FieldType::String:
        PutString(builder, def, index, QString::number(value));
        return;
    case FieldType::DateTime:
        break;
    }
    throw Error(Messages::CannotAssign(def.name, Messages::Number()));
}

void PutDateTime(RecordBuilder& builder, const FieldDef& def, int index, const QDateTime& value) {
    // An invalid date-time means null for a field of any type, since this comes before the type
    // checks.
    if (!value.isValid()) {
        builder.SetNull(index);
        return;
    }
    if (def.type == FieldType::String) {
        PutString(builder, def, index, Locale::FormatDateTime(value));
        return;
    }
    if (def.type != FieldType::DateTime)
        throw Error(Messages::CannotAssign(def.name, Messages::Date()));
    const auto packed = DateTimeValue::FromQDateTime(value);
    // Validity was tested above, so a failure here means that the local date lies outside years 1
    // to 9999.
    if (!packed)
        throw Error(Messages::InvalidValue(value.toString(Qt::ISODate), def.name));
    builder.SetDateTime(index, *packed);
}

void PutVariant(RecordBuilder& builder, const FieldDef& def, int index, const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        builder.SetNull(index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QString:
        PutString(builder, def, index, value.toString());
        return;
    // The bytes are read as UTF-8 text and then follow the same path as a string.
    case QMetaType::QByteArray:
        PutString(builder, def, index, QString::fromUtf8(value.toByteArray()));
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        PutFloat(builder, def, index, value.toDouble());
        return;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        bool ok = false;
        const qlonglong whole = value.toLongLong(&ok);
        // Numbers outside int range go on as double: 3000000000 can be stored in a Float field,
        // while an Integer field refuses it through IsWhole.
        if (ok && whole >= std::numeric_limits<int>::min() &&
            whole <= std::numeric_limits<int>::max())
            PutInteger(builder, def, index, static_cast<int>(whole));
        else
            PutFloat(builder, def, index, value.toDouble());
        return;
    }
    case QMetaType::QDateTime:
        PutDateTime(builder, def, index, value.toDateTime());
        return;
    case QMetaType::QDate:
        // Midnight makes a plain date print without a time in a String field. An invalid date
        // gives an invalid QDateTime, which PutDateTime stores as null.
        PutDateTime(builder, def, index, QDateTime(value.toDate(), QTime(0, 0)));
        return;
    default:
        break;
    }
    // Types not listed above, bool among them, are refused with their type name instead of being
    // converted silently.
    throw Error(Messages::CannotAssign(
        def.name, Messages::ValueOfType(QString::fromUtf8(value.metaType().name()))));
}

} // namespace zeb::data::detail::FieldValues
