#pragma once

#include "ui/DataBoundEdit.h"
#include "ui/Edit.h"

namespace zeb::ui {

// An edit bound to a field; it takes the field's edit mask and, for a string
// field with MaxLength 0, the field's size as its limit.
class DBEdit : public DataBoundEdit<Edit> {
public:
    DBEdit(Form& owner, const QString& name)
        : DataBoundEdit<Edit>(owner, name) {}

    ComponentKind Kind() const override { return ComponentKind::DBEdit; }
};

} // namespace zeb::ui
