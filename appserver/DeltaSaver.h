#pragma once

#include "DeltaRow.h"
#include "RowStore.h"

#include <QSqlRecord>
#include <QStringList>

namespace zeb::appserver {

struct CallContext;

// The columns a save stamps itself: creation and update time and operator.
struct SaveStamps {
    QString createdAt;
    QString createdBy;
    QString updatedAt;
    QString updatedBy;
};

// The shape the four saves share. Every change of the delta is applied in
// order inside the call's transaction; any refusal throws, so the whole delta
// is applied or nothing. A modified or deleted row must still be as the client
// read it: found by its original key, with the original values of the fields
// the client changed (for a delete, of every field the client writes).
class DeltaSaver {
public:
    DeltaSaver(CallContext& call, QString table, QStringList key, QStringList writable,
               SaveStamps stamps);
    virtual ~DeltaSaver() = default;

    void apply(const data::Delta& delta);

    // The delta of a call's argument; a malformed one is a protocol error.
    static data::Delta decode(const CallContext& call, int index);

protected:
    CallDatabase& database();
    CallContext& call() { return call_; }

    // The key of the row a change names; `original` for the values as read.
    virtual QVariantList keyOf(const DeltaRow& row, bool original) const;
    // Refusals particular to the table; each may add values to write.
    virtual void checkInsert(const DeltaRow& row, Values& values) = 0;
    virtual void checkModify(const DeltaRow& row, const QSqlRecord& stored, Values& values) = 0;
    virtual void checkDelete(const QSqlRecord& stored) = 0;
    // Rows that go with a deleted row.
    virtual void removeDependents(const QSqlRecord& stored) {}
    // False when the engine assigns the key at insert (no key to check).
    virtual bool clientKeyed() const { return true; }
    // The refusal of an insert whose key is taken.
    virtual QString duplicateMessage() const;

    static QString storedText(const QSqlRecord& record, const QString& column);

private:
    void insert(const DeltaRow& row);
    void modify(const DeltaRow& row);
    void remove(const DeltaRow& row);
    void requireKeyFields(const data::Delta& delta) const;
    void requireUnchanged(const QSqlRecord& stored, const DeltaRow& row,
                          const QStringList& fields) const;
    QString operatorFrom(const DeltaRow& row, const QString& field) const;

    CallContext& call_;
    RowStore store_;
    QString table_;
    QStringList key_;
    QStringList writable_;
    SaveStamps stamps_;
};

} // namespace zeb::appserver
