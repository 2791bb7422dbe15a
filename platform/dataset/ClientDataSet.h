#pragma once

#include "dataset/DataSetState.h"
#include "dataset/Field.h"
#include "dataset/FieldDef.h"
#include "dataset/LocateOptions.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

namespace zeb::data {

class DataSource;

namespace detail {
class Record;
class RecordBuilder;
class RecordLayout;
class RowStore;
} // namespace detail

// An in-memory table with a current row, edit states, dataset events, a change
// log (the delta sent to the application server) and data packets.
// Event order, the auto-post rule and the change-log rules: docs/dataset.md.
class ClientDataSet {
public:
    using Event = std::function<void(ClientDataSet& dataSet)>;

    explicit ClientDataSet(const QString& name = {});
    virtual ~ClientDataSet();
    ClientDataSet(const ClientDataSet&) = delete;
    ClientDataSet& operator=(const ClientDataSet&) = delete;

    const QString& Name() const { return name_; }

    // Field definitions; changing them needs the dataset closed.
    std::vector<FieldDef> FieldDefs() const;
    void AddFieldDef(const FieldDef& def);
    void SetFieldDefs(const std::vector<FieldDef>& defs);

    void CreateDataSet();
    void Open();
    void Close();
    bool Active() const { return state_ != DataSetState::Inactive; }
    DataSetState State() const { return state_; }

    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();

    void First();
    void Last();
    void Next();
    void Prior();
    // 1-based; 0 when empty. While inserting, the position the new row will take.
    int RecNo() const;
    void SetRecNo(int recNo);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    // Posted rows; a row being inserted is not counted until it is posted.
    int RecordCount() const;
    bool IsEmpty() const { return RecordCount() == 0; }
    // keyFields: names joined by ";", one value per name. Moves to the first
    // matching row and returns true; otherwise stays and returns false.
    bool Locate(const QString& keyFields, const QVariantList& values, LocateOptions options = {});
    // Runs read with the fields showing one row as a grid lists them (0-based;
    // while inserting, the new row counts at its place), without moving the
    // current row or raising any event: how a grid draws its other rows.
    void ReadDisplayRow(int row, const std::function<void()>& read) const;

    Field& FieldByName(const QString& name) const;
    Field* FindField(const QString& name) const;
    const std::vector<Field*>& Fields() const { return fieldList_; }
    int FieldCount() const { return static_cast<int>(fieldList_.size()); }
    // A value was assigned since the row entered edit or insert state.
    bool Modified() const { return modified_; }

    int ChangeCount() const;
    QByteArray Delta() const;
    void MergeChangeLog();
    bool LogChanges() const { return logChanges_; }
    void SetLogChanges(bool logChanges) { logChanges_ = logChanges; }
    void CancelUpdates();

    // Replaces all rows and any change log. A malformed packet throws
    // zeb::Error and leaves the dataset exactly as it was.
    void SetData(const QByteArray& packet);
    QByteArray Data() const;
    // Takes the other's rows (and its fields, when this dataset has none); the
    // change log starts empty.
    void CopyFrom(const ClientDataSet& other);
    void EmptyDataSet();

    Event OnNewRecord;
    Event BeforeInsert;
    Event AfterInsert;
    Event BeforeEdit;
    Event AfterEdit;
    Event BeforePost;
    Event AfterPost;
    Event BeforeCancel;
    Event AfterCancel;
    Event BeforeDelete;
    Event AfterDelete;
    Event BeforeScroll;
    Event AfterScroll;
    Event AfterOpen;
    Event BeforeClose;
    Event AfterClose;

private:
    friend class Field;
    friend class DataSource;

    bool Editing() const { return state_ == DataSetState::Edit || state_ == DataSetState::Insert; }
    const detail::RecordLayout& Layout() const;
    const detail::Record* ReadRecord() const;
    const detail::Record* OriginalRecord() const;
    void Assign(Field& field, const std::function<void(detail::RecordBuilder&)>& put);
    void CheckActive() const;
    void CheckInactive() const;
    void CheckBrowseMode();
    void SetFields(const std::vector<FieldDef>& defs, bool fromData);
    void AppendField(const FieldDef& def);
    void ReplaceRows(std::vector<detail::Record> rows, const std::vector<FieldDef>* defs);
    void ShowRows();
    void BeginInsert(int index);
    void MoveTo(int index, bool bof, bool eof);
    void SetState(DataSetState state);
    void DropEdit();
    void Fire(const Event& event);
    template <typename Notify> void ForEachSource(Notify notify);
    void Attach(DataSource* source);
    void Detach(DataSource* source);

    QString name_;
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<Field*> fieldList_;
    QHash<QString, Field*> fieldsByName_; // upper-case names
    bool fieldsFromData_ = false;         // taken from a packet, replaced by the next one
    std::unique_ptr<detail::RowStore> store_;
    std::unique_ptr<detail::Record> editRecord_;
    std::unique_ptr<detail::RecordBuilder> assignBuilder_; // reused while one row is edited
    std::vector<DataSource*> sources_;
    DataSetState state_ = DataSetState::Inactive;
    int current_ = -1;
    mutable int displayRow_ = -1; // set while ReadDisplayRow runs
    int insertIndex_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    bool modified_ = false;
    bool logChanges_ = true;
};

} // namespace zeb::data
