#pragma once

#include "ui/DataBoundEdit.h"
#include "ui/DateEdit.h"

namespace zeb::ui {

// A date edit bound to a field. A date-time field gets the date at midnight
// (or null for an empty text); an impossible date is refused when written,
// which keeps the focus in the control.
class DBDateEdit : public DataBoundEdit<DateEdit> {
public:
    DBDateEdit(Form& owner, const QString& name)
        : DataBoundEdit<DateEdit>(owner, name) {}

    ComponentKind Kind() const override { return ComponentKind::DBDateEdit; }

protected:
    QString FieldText(const data::Field& field, bool editing) const override;
    void StoreText(data::Field& field, const QString& text) override;
    std::optional<QString> FieldMask(const data::Field&) const override { return std::nullopt; }
};

} // namespace zeb::ui
