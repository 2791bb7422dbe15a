/*
 * Serves a fixed snapshot of rows to a table view and keeps one mark per row beside it. Callers
 * must tell view columns from snapshot columns: with marks, view column 0 is the check box and
 * SnapshotColumn gives -1 for it, the test used throughout. Marks set by click, key or button end
 * in SetMarked or MarkAll, which tell the view.
 */
#include "PickListModel.h"

namespace zeb::desktop {

PickListModel::PickListModel(DataSetSnapshot snapshot, bool withMarks, QObject* parent)
    : QAbstractTableModel(parent)
    , snapshot_(std::move(snapshot))
    , withMarks_(withMarks)
    , marks_(std::size_t(snapshot_.RowCount()), false) {}

int PickListModel::rowCount(const QModelIndex& parent) const {
    // Cells of a table have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : snapshot_.RowCount();
}

int PickListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(snapshot_.Columns().size()) + (withMarks_ ? 1 : 0);
}

QVariant PickListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int column = SnapshotColumn(index.column());
    if (column < 0) {
        // The mark column answers with a check state and nothing else, so it shows a box without
        // text.
        if (role == Qt::CheckStateRole)
            return marks_[index.row()] ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return snapshot_.Text(index.row(), column);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            Qt::AlignVCenter |
            (snapshot_.Columns()[column].numeric ? Qt::AlignRight : Qt::AlignLeft));
    default:
        return {};
    }
}

bool PickListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only the check state of the mark column can be written; the snapshot's own cells are
    // read-only.
    if (!index.isValid() || SnapshotColumn(index.column()) >= 0 || role != Qt::CheckStateRole)
        return false;
    SetMarked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

QVariant PickListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const int column = SnapshotColumn(section);
    return column < 0 ? QString() : snapshot_.Columns()[column].title;
}

Qt::ItemFlags PickListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Without this flag the delegate would draw the box but ignore clicks on it.
    if (index.isValid() && SnapshotColumn(index.column()) < 0)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

void PickListModel::SetMarked(int row, bool marked) {
    // Rows out of range are ignored, and an unchanged mark sends no signal.
    if (row < 0 || row >= int(marks_.size()) || marks_[row] == marked)
        return;
    marks_[row] = marked;
    const QModelIndex cell = index(row, 0);
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
}

void PickListModel::MarkAll(bool marked) {
    // With no rows the last index below would be row -1, which is not valid.
    if (marks_.empty())
        return;
    std::fill(marks_.begin(), marks_.end(), marked);
    // One signal covers the whole column instead of one for each row.
    emit dataChanged(index(0, 0), index(int(marks_.size()) - 1, 0), {Qt::CheckStateRole});
}

std::vector<int> PickListModel::MarkedRows() const {
    std::vector<int> rows;
    // Going through the rows in order gives an ascending result, whatever the order of marking.
    for (int row = 0; row < int(marks_.size()); ++row) {
        if (marks_[row])
            rows.push_back(row);
    }
    return rows;
}

int PickListModel::FindPrefix(int snapshotColumn, const QString& prefix, int from) const {
    const int count = snapshot_.RowCount();
    if (count == 0 || snapshotColumn < 0 || snapshotColumn >= int(snapshot_.Columns().size()))
        return -1;
    for (int step = 0; step < count; ++step) {
        // Visits each row once: with 5 rows and from = 3 the order is 3, 4, 0, 1, 2. from must not
        // be negative, as % would keep the sign.
        const int row = (from + step) % count;
        if (snapshot_.Text(row, snapshotColumn).startsWith(prefix, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

} // namespace zeb::desktop
