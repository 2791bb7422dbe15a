#pragma once

#include "dataset/Delta.h"

#include <QStringList>
#include <QVariant>

namespace zeb::appserver {

// One change of a delta, read by field name.
class DeltaRow {
public:
    DeltaRow(const data::Delta& delta, const data::DeltaChange& change);

    data::ChangeOp op() const { return change_.op; }
    bool has(const QString& field) const { return index(field) >= 0; }
    QVariant oldValue(const QString& field) const;
    QVariant newValue(const QString& field) const;
    // The row as it will be: new values, or the old ones of a deleted row.
    QVariant value(const QString& field) const;
    QString text(const QString& field) const;
    // A modified field: its old and new values differ.
    bool changed(const QString& field) const;
    QStringList changedFields() const;

private:
    int index(const QString& field) const;

    const data::Delta& delta_;
    const data::DeltaChange& change_;
};

} // namespace zeb::appserver
