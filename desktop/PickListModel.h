#pragma once

#include "DataSetSnapshot.h"

#include <QAbstractTableModel>

#include <vector>

namespace zeb::desktop {

// The rows of a pick list; with marks, a first column of check boxes.
class PickListModel : public QAbstractTableModel {
public:
    PickListModel(DataSetSnapshot snapshot, bool withMarks, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const DataSetSnapshot& Snapshot() const { return snapshot_; }
    bool WithMarks() const { return withMarks_; }
    // The snapshot's column shown in a view column; -1 for the mark column.
    int SnapshotColumn(int viewColumn) const { return viewColumn - (withMarks_ ? 1 : 0); }
    int ViewColumn(int snapshotColumn) const { return snapshotColumn + (withMarks_ ? 1 : 0); }

    bool Marked(int row) const { return marks_[row]; }
    void SetMarked(int row, bool marked);
    void Toggle(int row) { SetMarked(row, !marks_[row]); }
    void MarkAll(bool marked);
    std::vector<int> MarkedRows() const;

    // The first row at or after from whose text in the snapshot column starts
    // with prefix, case ignored (wrapping to the top); -1 when none.
    int FindPrefix(int snapshotColumn, const QString& prefix, int from = 0) const;

private:
    DataSetSnapshot snapshot_;
    bool withMarks_;
    std::vector<bool> marks_;
};

} // namespace zeb::desktop
