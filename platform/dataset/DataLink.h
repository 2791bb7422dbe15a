#pragma once

#include <QString>

namespace zeb::data {

class ClientDataSet;
class DataSource;
class Field;

// The side of a data-aware control: told about its source's dataset, and asked
// at the start of every post to write a pending text into its field.
class DataLink {
public:
    DataLink(const DataLink&) = delete;
    DataLink& operator=(const DataLink&) = delete;
    virtual ~DataLink();

    void SetDataSource(zeb::data::DataSource* source);
    zeb::data::DataSource* DataSource() const { return source_; }
    ClientDataSet* DataSet() const;
    bool Active() const;
    bool Editing() const;
    // Asks the source to put the dataset into edit state; true when it is then
    // being edited or inserted.
    bool Edit();

    void SetFieldName(const QString& name) { fieldName_ = name; }
    const QString& FieldName() const { return fieldName_; }
    // The field named FieldName() in the linked dataset, or nullptr.
    Field* BoundField() const;

protected:
    DataLink() = default;

    // The dataset opened or closed, or the link now reaches another dataset.
    virtual void ActiveChanged() {}
    // Rows reloaded, or another row is current, or the row was posted or cancelled.
    virtual void DataSetChanged() {}
    // A value of the current row was assigned.
    virtual void RecordChanged(Field* field) {}
    // The dataset entered or left edit or insert state.
    virtual void EditingChanged() {}
    // Called at the start of Post, before BeforePost.
    virtual void UpdateData() {}

private:
    friend class zeb::data::DataSource;

    zeb::data::DataSource* source_ = nullptr;
    QString fieldName_;
};

} // namespace zeb::data
