/*
 * Presents the grid to Qt as a table whose cell texts come from the view's pictures and whose
 * headers come from the grid. Row and column counts are cached and change only in Refresh, which
 * has to be called after the grid changes.
 */
#include "GridModel.h"

#include "GridView.h"

#include "dataset/ClientDataSet.h"
#include "ui/DBGrid.h"

namespace zeb::desktop {

GridModel::GridModel(GridView& view, ui::DBGrid& grid)
    : view_(view)
    , grid_(grid)
    , rows_(grid.RowCount())
    , columns_(grid.ColumnCount()) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    // A table has no nested rows, so a valid parent has none.
    return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return view_.Picture(index.row(), index.column()).Text();
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    // The grid may already have fewer columns than the cached count, hence the range check.
    if (orientation == Qt::Horizontal)
        return section < grid_.ColumnCount() ? grid_.ColumnAt(section).Title() : QString();
    // Only the current row gets a mark, which shows the data set's state.
    if (section != grid_.Row() || !grid_.DataSet())
        return QString();
    switch (grid_.DataSet()->State()) {
    case data::DataSetState::Insert:
        return QStringLiteral("*");
    case data::DataSetState::Edit:
        return QStringLiteral("I");
    default:
        return QStringLiteral("▸");
    }
}

void GridModel::Refresh() {
    const int rows = grid_.RowCount();
    const int columns = grid_.ColumnCount();
    if (rows != rows_ || columns != columns_) {
        // Qt requires the counts to change between these two calls, so that views drop their old
        // indexes.
        beginResetModel();
        rows_ = rows;
        columns_ = columns;
        endResetModel();
        return;
    }
    // An empty grid has no corner cells to report.
    if (rows_ > 0 && columns_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
    emit headerDataChanged(Qt::Vertical, 0, std::max(0, rows_ - 1));
}

} // namespace zeb::desktop
