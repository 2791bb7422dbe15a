#pragma once

#include "dataset/FieldDef.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>

namespace zeb::data {

class ClientDataSet;

// A column of a ClientDataSet and the access to its value in the current row.
// Fields live as long as their dataset's field definitions; the dataset owns them.
class Field {
public:
    using GetTextEvent = std::function<void(Field& field, QString& text, bool displayText)>;
    using SetTextEvent = std::function<void(Field& field, const QString& text)>;
    using ChangeEvent = std::function<void(Field& field)>;

    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    const QString& FieldName() const { return def_.name; }
    FieldType DataType() const { return def_.type; }
    int Size() const { return def_.size; }
    int Index() const { return index_; }
    ClientDataSet& DataSet() const { return dataSet_; }
    const FieldDef& Def() const { return def_; }

    const QString& DisplayLabel() const { return def_.displayLabel; }
    void SetDisplayLabel(const QString& label) { def_.displayLabel = label; }
    bool Visible() const { return def_.visible; }
    void SetVisible(bool visible) { def_.visible = visible; }
    const QString& DisplayFormat() const { return def_.displayFormat; }
    // Numeric fields only; a malformed format is refused with zeb::Error.
    void SetDisplayFormat(const QString& format);
    const QString& EditMask() const { return def_.editMask; }
    // A malformed mask is refused with zeb::Error.
    void SetEditMask(const QString& mask);
    int DisplayWidth() const { return def_.displayWidth; }
    void SetDisplayWidth(int width) { def_.displayWidth = width; }
    // Read-only concerns data-aware controls; code may still assign the field.
    bool ReadOnly() const { return def_.readOnly; }
    void SetReadOnly(bool readOnly) { def_.readOnly = readOnly; }

    // Values of the current row (the row being edited or inserted, if any).
    bool IsNull() const;
    QString AsString() const;
    double AsFloat() const;
    int AsInteger() const;
    QDateTime AsDateTime() const;
    QVariant Value() const;
    // The value as last loaded or merged; null for a row inserted since.
    QVariant OldValue() const;

    // Assignments need the dataset in edit or insert state.
    void SetAsString(const QString& text);
    void SetAsFloat(double value);
    void SetAsInteger(int value);
    void SetAsDateTime(const QDateTime& value);
    void SetValue(const QVariant& value);
    void Clear();

    // The text for editing, the text for display, and typing a text back.
    QString Text() const;
    QString DisplayText() const;
    void SetText(const QString& text);

    GetTextEvent OnGetText;
    SetTextEvent OnSetText;
    // Runs after every assignment, also when the new value equals the old.
    ChangeEvent OnChange;

private:
    friend class ClientDataSet;
    Field(ClientDataSet& dataSet, FieldDef def, int index);

    ClientDataSet& dataSet_;
    FieldDef def_;
    int index_;
};

} // namespace zeb::data
