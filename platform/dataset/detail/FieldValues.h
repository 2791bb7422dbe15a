#pragma once

#include "dataset/FieldDef.h"
#include "dataset/detail/Record.h"
#include "dataset/detail/RecordBuilder.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

// Reading a field of a record in the form asked for, and storing a value of
// any form into a field, converting by the field's type. record may be
// nullptr (no current row): every value is then null.
namespace zeb::data::detail::FieldValues {

bool IsNull(const Record* record, int index);
QString AsString(const Record* record, const RecordLayout& layout, const FieldDef& def, int index);
double AsFloat(const Record* record, const RecordLayout& layout, const FieldDef& def, int index);
int AsInteger(const Record* record, const RecordLayout& layout, const FieldDef& def, int index);
QDateTime AsDateTime(const Record* record, const RecordLayout& layout, const FieldDef& def,
                     int index);
QVariant AsVariant(const Record* record, const RecordLayout& layout, int index);

// Each throws zeb::Error naming the value and the field when it does not fit.
void PutString(RecordBuilder& builder, const FieldDef& def, int index, const QString& text);
void PutFloat(RecordBuilder& builder, const FieldDef& def, int index, double value);
void PutInteger(RecordBuilder& builder, const FieldDef& def, int index, int value);
void PutDateTime(RecordBuilder& builder, const FieldDef& def, int index, const QDateTime& value);
void PutVariant(RecordBuilder& builder, const FieldDef& def, int index, const QVariant& value);

// Characters of a UTF-8 text, as counted against a string field's size.
int CharacterCount(std::string_view utf8);

} // namespace zeb::data::detail::FieldValues
