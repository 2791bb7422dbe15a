/*
 * Turns a dataset into column descriptions and two tables of text that no longer depend on it.
 * Take works on a copy: it picks the columns, then the value fields, with the requested ones first
 * and the remaining columns after them. Fill walks the copy once and appends to rows_ and values_
 * together, so a row number means the same record in both. Text looks up by column position, Value
 * by field name.
 */
#include "DataSetSnapshot.h"

#include "core/Error.h"
#include "dataset/ClientDataSet.h"

#include <algorithm>

namespace zeb::desktop {

namespace {

constexpr int kMaxWidthChars = 40;
constexpr int kMinWidthChars = 4;

int WidthChars(const data::Field& field) {
    // A display width set on the field is used as it is, without the cap. Otherwise a string of
    // size 100 gets 40 characters and one of size 2 gets 4.
    if (field.DisplayWidth() > 0)
        return field.DisplayWidth();
    if (field.DataType() == data::FieldType::DateTime)
        return 16;
    if (field.DataType() != data::FieldType::String)
        return 12;
    return std::clamp(field.Size(), kMinWidthChars, kMaxWidthChars);
}

// A copy whose moves run none of the original's events; display texts still
// come from the original's text events.
void CopyRows(const data::ClientDataSet& dataSet, data::ClientDataSet& copy) {
    // The copy comes first, so that FieldByName finds the fields that receive the text events.
    copy.CopyFrom(dataSet);
    for (data::Field* field : dataSet.Fields()) {
        if (field->OnGetText)
            copy.FieldByName(field->FieldName()).OnGetText = field->OnGetText;
    }
}

} // namespace

void DataSetSnapshot::Fill(data::ClientDataSet& copy, const std::vector<data::Field*>& shown,
                           const std::vector<data::Field*>& valued) {
    rows_.reserve(copy.RecordCount());
    values_.reserve(copy.RecordCount());
    // The field pointers belong to copy and read its current record, so each Next changes what
    // they return.
    for (copy.First(); !copy.Eof(); copy.Next()) {
        QStringList texts;
        for (data::Field* field : shown)
            texts << (field ? field->DisplayText() : QString());
        QStringList values;
        for (data::Field* field : valued)
            values << field->AsString();
        rows_.push_back(std::move(texts));
        values_.push_back(std::move(values));
    }
}

DataSetSnapshot DataSetSnapshot::Take(const data::ClientDataSet& dataSet,
                                      const QStringList& valueFields,
                                      const QStringList& hiddenColumns) {
    DataSetSnapshot snapshot;
    // An inactive dataset gives a snapshot without columns or rows, and valueFields is not checked
    // at all.
    if (!dataSet.Active())
        return snapshot;
    data::ClientDataSet copy;
    CopyRows(dataSet, copy);

    // These pointers refer to the local copy and end with it; the snapshot itself keeps only texts
    // and plain values.
    std::vector<data::Field*> shown;
    for (data::Field* field : copy.Fields()) {
        if (!field->Visible() || hiddenColumns.contains(field->FieldName(), Qt::CaseInsensitive))
            continue;
        shown.push_back(field);
        const QString title =
            field->DisplayLabel().isEmpty() ? field->FieldName() : field->DisplayLabel();
        snapshot.columns_.push_back({field->FieldName(), title, WidthChars(*field),
                                     field->DataType() == data::FieldType::Float ||
                                         field->DataType() == data::FieldType::Integer});
    }
    std::vector<data::Field*> valued;
    for (const QString& name : valueFields) {
        data::Field* field = copy.FindField(name);
        // An unknown name in hiddenColumns has no effect, but an unknown value field stops the
        // snapshot with an error.
        if (!field)
            throw Error(QStringLiteral("A lista não tem o campo %1.").arg(name));
        valued.push_back(field);
        snapshot.valueFields_ << field->FieldName();
    }
    // With ID requested and Id and Name shown, the value fields become Id and Name; the comparison
    // ignores case, so Id is not read twice.
    for (data::Field* field : shown) {
        if (!snapshot.valueFields_.contains(field->FieldName(), Qt::CaseInsensitive)) {
            valued.push_back(field);
            snapshot.valueFields_ << field->FieldName();
        }
    }
    snapshot.Fill(copy, shown, valued);
    return snapshot;
}

int DataSetSnapshot::ValueIndex(const QString& fieldName) const {
    for (int i = 0; i < valueFields_.size(); ++i) {
        if (valueFields_[i].compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    }
    // Throwing instead of returning -1 lets Value use the result as an index directly.
    throw Error(QStringLiteral("A lista não tem o campo %1.").arg(fieldName));
}

QString DataSetSnapshot::Value(int row, const QString& fieldName) const {
    // The index fits because valued and valueFields_ were filled in step. The row is not checked
    // and must lie between 0 and RowCount() - 1.
    return values_[row][ValueIndex(fieldName)];
}

} // namespace zeb::desktop
