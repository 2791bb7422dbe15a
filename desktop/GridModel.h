#pragma once

#include <QAbstractTableModel>

namespace zeb::ui {
class DBGrid;
}

namespace zeb::desktop {

class GridView;

// The rows and columns of a data-aware grid for a QTableView; the cells
// themselves are painted by the grid's delegate.
class GridModel : public QAbstractTableModel {
public:
    GridModel(GridView& view, ui::DBGrid& grid);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Rows or columns changed: a reset when the counts differ, else a repaint.
    void Refresh();

private:
    GridView& view_;
    ui::DBGrid& grid_;
    int rows_ = 0;
    int columns_ = 0;
};

} // namespace zeb::desktop
