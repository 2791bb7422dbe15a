/*
 * Works out a column's position, field and title on demand from the grid, and tells the grid when
 * a setter really changes something. Setting the value already held returns early and causes no
 * notification.
 */
#include "Column.h"

#include "DBGrid.h"

#include "dataset/ClientDataSet.h"
#include "dataset/Field.h"

namespace zeb::ui {

int Column::Index() const {
    for (int i = 0; i < grid_.ColumnCount(); ++i) {
        // Columns are compared by address, not by field name; -1 means the grid does not list this
        // one.
        if (&grid_.ColumnAt(i) == this)
            return i;
    }
    return -1;
}

data::Field* Column::Field() const {
    // Looked up on every call, so a change of dataset needs no update here.
    data::ClientDataSet* dataSet = grid_.DataSet();
    return dataSet ? dataSet->FindField(fieldName_) : nullptr;
}

QString Column::Title() const {
    // An empty title counts as unset, so SetTitle with an empty string brings the field's label
    // back.
    if (!title_.isEmpty())
        return title_;
    const data::Field* field = Field();
    return field && !field->DisplayLabel().isEmpty() ? field->DisplayLabel() : fieldName_;
}

void Column::SetTitle(const QString& title) {
    if (title_ == title)
        return;
    title_ = title;
    Changed();
}

void Column::SetWidth(int width) {
    if (width_ == width)
        return;
    width_ = width;
    Changed();
}

void Column::SetReadOnly(bool readOnly) {
    if (readOnly_ == readOnly)
        return;
    readOnly_ = readOnly;
    Changed();
}

void Column::SetButtonStyle(ButtonStyle style) {
    if (buttonStyle_ == style)
        return;
    buttonStyle_ = style;
    Changed();
}

void Column::SetPickList(const QStringList& items) {
    if (pickList_ == items)
        return;
    pickList_ = items;
    Changed();
}

void Column::Changed() {
    grid_.ColumnChanged();
}

} // namespace zeb::ui
