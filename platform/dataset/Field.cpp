/*
 * Gives typed access to one column. Reads ask the dataset for the record and layout on each call,
 * so the field holds no value itself. The setters hand Assign a callback that writes into a
 * RecordBuilder, so a write goes through the dataset rather than straight into a row. Text,
 * DisplayText and SetText sit on top and let event handlers replace the default conversion.
 */
#include "dataset/Field.h"

#include "core/EditMask.h"
#include "core/Error.h"
#include "dataset/ClientDataSet.h"
#include "dataset/Locale.h"
#include "dataset/detail/FieldValues.h"
#include "dataset/detail/Messages.h"
#include "dataset/detail/RecordBuilder.h"
#include "dataset/detail/RowStore.h"

namespace zeb::data {

namespace Values = detail::FieldValues;

Field::Field(ClientDataSet& dataSet, FieldDef def, int index)
    : dataSet_(dataSet)
    , def_(std::move(def))
    , index_(index) {}

// The stored format changes only after both checks pass. An empty format skips them and so clears
// the setting on a field of any type.
void Field::SetDisplayFormat(const QString& format) {
    if (!format.isEmpty()) {
        if (def_.type != FieldType::Float && def_.type != FieldType::Integer)
            throw Error(detail::Messages::NumericFormatOnly(def_.name));
        Locale::CheckDisplayFormat(format);
    }
    def_.displayFormat = format;
}

void Field::SetEditMask(const QString& mask) {
    // Parsed only for the error it raises; the mask is kept as text.
    if (!mask.isEmpty())
        zeb::EditMask::Parse(mask);
    def_.editMask = mask;
}

bool Field::IsNull() const {
    return Values::IsNull(dataSet_.ReadRecord(), index_);
}

QString Field::AsString() const {
    return Values::AsString(dataSet_.ReadRecord(), dataSet_.Layout(), def_, index_);
}

double Field::AsFloat() const {
    return Values::AsFloat(dataSet_.ReadRecord(), dataSet_.Layout(), def_, index_);
}

int Field::AsInteger() const {
    return Values::AsInteger(dataSet_.ReadRecord(), dataSet_.Layout(), def_, index_);
}

QDateTime Field::AsDateTime() const {
    return Values::AsDateTime(dataSet_.ReadRecord(), dataSet_.Layout(), def_, index_);
}

QVariant Field::Value() const {
    return Values::AsVariant(dataSet_.ReadRecord(), dataSet_.Layout(), index_);
}

QVariant Field::OldValue() const {
    return Values::AsVariant(dataSet_.OriginalRecord(), dataSet_.Layout(), index_);
}

void Field::SetAsString(const QString& text) {
    // The callback holds text by reference, so Assign has to run it before returning; the other
    // value setters rely on this too.
    dataSet_.Assign(*this,
                    [&](detail::RecordBuilder& b) { Values::PutString(b, def_, index_, text); });
}

void Field::SetAsFloat(double value) {
    dataSet_.Assign(*this,
                    [&](detail::RecordBuilder& b) { Values::PutFloat(b, def_, index_, value); });
}

void Field::SetAsInteger(int value) {
    dataSet_.Assign(*this,
                    [&](detail::RecordBuilder& b) { Values::PutInteger(b, def_, index_, value); });
}

void Field::SetAsDateTime(const QDateTime& value) {
    dataSet_.Assign(*this,
                    [&](detail::RecordBuilder& b) { Values::PutDateTime(b, def_, index_, value); });
}

void Field::SetValue(const QVariant& value) {
    dataSet_.Assign(*this,
                    [&](detail::RecordBuilder& b) { Values::PutVariant(b, def_, index_, value); });
}

void Field::Clear() {
    dataSet_.Assign(*this, [&](detail::RecordBuilder& b) { b.SetNull(index_); });
}

QString Field::Text() const {
    if (OnGetText) {
        QString text;
        // Handlers take a non-const Field, hence the cast. False asks for the editing text;
        // DisplayText passes true.
        OnGetText(const_cast<Field&>(*this), text, false);
        return text;
    }
    return AsString();
}

QString Field::DisplayText() const {
    if (OnGetText) {
        QString text;
        OnGetText(const_cast<Field&>(*this), text, true);
        return text;
    }
    const bool numeric = def_.type == FieldType::Float || def_.type == FieldType::Integer;
    // A null number shows as empty text; without the test it would be formatted as whatever
    // AsFloat returns for null.
    if (numeric && !def_.displayFormat.isEmpty())
        return IsNull() ? QString() : Locale::FormatDisplay(AsFloat(), def_.displayFormat);
    return AsString();
}

void Field::SetText(const QString& text) {
    // A handler replaces the assignment: unless it sets the field itself, nothing is stored.
    if (OnSetText)
        OnSetText(*this, text);
    else
        SetAsString(text);
}

} // namespace zeb::data
