/*
 * Shows a date-time field as a plain day and writes it back, handling other field types as text.
 */
#include "DBDateEdit.h"

namespace zeb::ui {

QString DBDateEdit::FieldText(const data::Field& field, bool editing) const {
    if (field.DataType() != data::FieldType::DateTime)
        return DataBoundEdit<DateEdit>::FieldText(field, editing);
    return field.IsNull() ? QString()
                          : field.AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

void DBDateEdit::StoreText(data::Field& field, const QString& text) {
    // Read first, whatever the field type: Date() throws for an impossible date before the field
    // is touched.
    const QDate date = Date();
    if (field.DataType() != data::FieldType::DateTime)
        field.SetText(text);
    else if (date.isNull())
        field.Clear();
    else
        field.SetAsDateTime(QDateTime(date, QTime(0, 0)));
}

} // namespace zeb::ui
