/*
 * Binds a Memo to a dataset field through DataBoundEdit, which does the work; the field's edit
 * mask is not taken over.
 */
#pragma once

#include "ui/DataBoundEdit.h"
#include "ui/Memo.h"

namespace zeb::ui {

class DBMemo : public DataBoundEdit<Memo> {
public:
    DBMemo(Form& owner, const QString& name)
        : DataBoundEdit<Memo>(owner, name) {}

    ComponentKind Kind() const override { return ComponentKind::DBMemo; }

protected:
    std::optional<QString> FieldMask(const data::Field&) const override { return std::nullopt; }
};

} // namespace zeb::ui
