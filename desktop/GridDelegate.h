#pragma once

#include <QStyledItemDelegate>

namespace zeb::desktop {

class GridView;

// Paints a grid cell from its CellPicture.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(GridView& view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    GridView& view_;
};

} // namespace zeb::desktop
