/*
 * Reads one change of a delta by field name. index turns the name into a position in the delta's
 * field list, and that same position is used in the change's old and new value lists. Only
 * references are held, so the delta and the change must outlive the row.
 */
#include "DeltaRow.h"

#include "SqlValue.h"

namespace zeb::appserver {

DeltaRow::DeltaRow(const data::Delta& delta, const data::DeltaChange& change)
    : delta_(delta)
    , change_(change) {}

int DeltaRow::index(const QString& field) const {
    for (std::size_t i = 0; i < delta_.fields.size(); ++i)
        if (delta_.fields[i].name == field)
            return static_cast<int>(i);
    return -1;
}

QVariant DeltaRow::oldValue(const QString& field) const {
    const int i = index(field);
    // An unknown field, or a value list shorter than the field list, gives an invalid QVariant
    // instead of an error.
    return i < 0 || i >= change_.oldValues.size() ? QVariant() : change_.oldValues[i];
}

QVariant DeltaRow::newValue(const QString& field) const {
    const int i = index(field);
    return i < 0 || i >= change_.newValues.size() ? QVariant() : change_.newValues[i];
}

QVariant DeltaRow::value(const QString& field) const {
    return change_.op == data::ChangeOp::Delete ? oldValue(field) : newValue(field);
}

QString DeltaRow::text(const QString& field) const {
    return SqlValue::text(value(field));
}

bool DeltaRow::changed(const QString& field) const {
    // Inserts and deletes report no changed field, whatever values they carry.
    return change_.op == data::ChangeOp::Modify && has(field) &&
           !SqlValue::same(oldValue(field), newValue(field));
}

QStringList DeltaRow::changedFields() const {
    QStringList fields;
    for (const data::FieldDef& field : delta_.fields)
        if (changed(field.name))
            fields << field.name;
    return fields;
}

} // namespace zeb::appserver
