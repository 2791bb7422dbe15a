/*
 * Turns dataset events into a control's two callbacks; a changed record refreshes it when the
 * field is null or its own.
 */
#include "FieldLink.h"

#include "dataset/Field.h"

namespace zeb::ui {

bool FieldLink::CanModify() const {
    const data::Field* field = BoundField();
    return field && Active() && !field->ReadOnly();
}

void FieldLink::RecordChanged(data::Field* field) {
    if (!field || field == BoundField())
        refresh_();
}

void FieldLink::UpdateData() {
    if (updateData_)
        updateData_();
}

} // namespace zeb::ui
