/*
 * Shows a data-aware grid in a QTableView that is stripped of its own focus, editing, selection
 * and tab handling, because the grid model decides all of these. Changes in the grid arrive
 * through Sync, which brings the table model, column widths, options and current cell up to date.
 * Input travels the other way: mouse presses, paging keys and header drags become calls on the
 * grid, wrapped in Act. Picture collects what one cell has to show at the moment it is asked. The
 * flag syncing_ separates widths written by this code from widths dragged by the user.
 */
#include "GridView.h"

#include "GridDelegate.h"
#include "GridModel.h"
#include "Palette.h"

#include "dataset/ClientDataSet.h"
#include "dataset/Field.h"
#include "ui/DBGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>

namespace zeb::desktop {

namespace {

constexpr int kRowHeight = 17;
constexpr int kButtonWidth = 16;

} // namespace

GridView::GridView(Renderer& renderer, ui::DBGrid& model)
    : ControlView(renderer, model)
    , grid_(model)
    , table_(new QTableView)
    , model_(std::make_unique<GridModel>(*this, model))
    , delegate_(std::make_unique<GridDelegate>(*this)) {
    table_->setObjectName(model.Name());
    // The viewport is a widget of its own, so it has to refuse the focus separately from the
    // table.
    table_->setFocusPolicy(Qt::NoFocus);
    table_->viewport()->setFocusPolicy(Qt::NoFocus);
    table_->setContextMenuPolicy(Qt::NoContextMenu);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->setModel(model_.get());
    table_->setItemDelegate(delegate_.get());
    table_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table_->verticalHeader()->setMinimumSectionSize(kRowHeight);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setFixedWidth(14);
    table_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->horizontalHeader()->setMinimumSectionSize(8);
    table_->horizontalHeader()->setSectionsClickable(false);
    Watch(table_);
    Watch(table_->viewport());
    // Context() is the receiver, so the connection ends with that object and the lambda's use of
    // this is bound to its lifetime.
    QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionResized, Context(),
                     [this](int column, int, int width) {
                         // Widths that ApplyColumns is writing came from the grid and must not be
                         // sent back. The column test covers a table that still has more sections
                         // than the grid, before Refresh has adjusted the counts.
                         if (syncing_ || column >= grid_.ColumnCount())
                             return;
                         Act([&] { grid_.ColumnAt(column).SetWidth(width); });
                     });
}

GridView::~GridView() {
    // A QTableView does not own its model or delegate. Both are detached here, while they still
    // exist, because the unique_ptr members are destroyed right after this body.
    table_->setModel(nullptr);
    table_->setItemDelegate(nullptr);
}

QWidget* GridView::Widget() const {
    return table_;
}

CellPicture GridView::Picture(int row, int column) const {
    CellPicture picture;
    // Set before anything can fail or return, so a row or column past the end, or a cell whose
    // drawing throws, still gets the grid's colour. Just the upper bounds are tested below, so
    // callers must pass indexes of zero or more.
    picture.background = ToQColor(grid_.GetColor());
    if (column >= grid_.ColumnCount() || row >= grid_.RowCount())
        return picture;
    try {
        const ui::Canvas canvas = grid_.DrawCell(row, column);
        picture.background = ToQColor(canvas.Background());
        // The canvas writes in its own coordinates, while the picture wants offsets from the
        // cell's corner: text at x 52 in a cell whose left is 50 gets offset 2.
        for (const ui::Canvas::Writing& writing : canvas.Writings())
            picture.writings.push_back(
                {QPoint(writing.x - canvas.Cell().left, writing.y - canvas.Cell().top),
                 writing.text, writing.font});
    } catch (const std::exception&) {
        // A draw event that fails leaves the cell empty rather than the
        // whole paint broken.
    }
    // A column can be without a field; numeric then stays false.
    if (const data::Field* field = grid_.ColumnAt(column).Field())
        picture.numeric = field->DataType() == data::FieldType::Float ||
                          field->DataType() == data::FieldType::Integer;
    // The editor and the buttons belong to the selected cell of a focused grid. With editor set,
    // CellPicture::Text returns editorText instead of the last writing.
    if (row == grid_.Row() && column == grid_.SelectedIndex() && grid_.Focused()) {
        picture.editor = grid_.EditorActive();
        picture.editorText = grid_.EditorText();
        picture.ellipsis = grid_.ShowsEditButton();
        picture.dropDown = grid_.ColumnAt(column).HasPickList() && grid_.CanEditCell();
    }
    return picture;
}

QRect GridView::ButtonRect(const QRect& cell) const {
    // QRect::right() is the last pixel inside the rectangle, hence the + 1. A cell from 100 to 149
    // gets a button from 134 to 149, which is 16 pixels wide.
    return QRect(cell.right() - kButtonWidth + 1, cell.top(), kButtonWidth, cell.height());
}

void GridView::Sync(ui::Property property) {
    switch (property) {
    case ui::Property::Columns:
        // The order matters: the table model must have the new column count before widths can be
        // set or a cell index made.
        model_->Refresh();
        ApplyColumns();
        ShowSelection();
        break;
    case ui::Property::Options:
    case ui::Property::ReadOnly:
        ApplyOptions();
        table_->viewport()->update();
        break;
    case ui::Property::Rows:
        model_->Refresh();
        table_->viewport()->update();
        break;
    case ui::Property::Selection:
        ShowSelection();
        break;
    case ui::Property::Text:
        // Picture reads the editor text afresh, so a repaint is enough.
        table_->viewport()->update();
        break;
    case ui::Property::Color:
    case ui::Property::Font: {
        // The base class goes first; the palette is then read back and changed only in its Base
        // role, which fills the table area outside the cells.
        ControlView::Sync(property);
        QPalette palette = table_->palette();
        palette.setColor(QPalette::Base, ToQColor(grid_.GetColor()));
        table_->setPalette(palette);
        table_->viewport()->update();
        break;
    }
    default:
        ControlView::Sync(property);
        break;
    }
}

void GridView::ApplyOptions() {
    using ui::GridOption;
    table_->horizontalHeader()->setVisible(grid_.HasOption(GridOption::Titles));
    table_->verticalHeader()->setVisible(grid_.HasOption(GridOption::Indicator));
    // Qt has a single switch for grid lines, so either option alone shows lines in both
    // directions.
    table_->setShowGrid(grid_.HasOption(GridOption::ColLines) ||
                        grid_.HasOption(GridOption::RowLines));
    table_->horizontalHeader()->setSectionResizeMode(
        grid_.HasOption(GridOption::ColumnResize) ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void GridView::ApplyColumns() {
    // setColumnWidth emits sectionResized before it returns, so the flag must be raised around the
    // whole loop.
    syncing_ = true;
    for (int column = 0; column < grid_.ColumnCount(); ++column)
        table_->setColumnWidth(column, grid_.ColumnAt(column).Width());
    syncing_ = false;
    ApplyOptions();
}

void GridView::ShowSelection() {
    table_->viewport()->update();
    // Refresh comes before the row test so that rowCount() matches the grid. Without a current row
    // or without columns, the table keeps its previous current cell.
    model_->Refresh();
    const int row = grid_.Row();
    if (row < 0 || grid_.ColumnCount() == 0 || row >= model_->rowCount())
        return;
    const QModelIndex index = model_->index(row, grid_.SelectedIndex());
    // NoUpdate moves the current index without selecting anything. The script's ellipsis step
    // later reads this index to find the cell.
    table_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    table_->scrollTo(index);
}

bool GridView::ClickCell(int row, int column, bool onButton) {
    bool clicked = false;
    // A button counts only on the cell that is already selected; anywhere else the same spot is an
    // ordinary click. The pick-list path returns true even when the user dismisses the list.
    if (onButton && row == grid_.Row() && column == grid_.SelectedIndex()) {
        if (grid_.ShowsEditButton()) {
            Act([&] { clicked = grid_.EditButtonClick(); });
            return clicked;
        }
        if (grid_.ColumnAt(column).HasPickList()) {
            OpenPickList();
            return true;
        }
    }
    Act([&] { clicked = grid_.ClickCell(row, column); });
    return clicked;
}

void GridView::OpenPickList() {
    QMenu menu(table_);
    for (const QString& item : grid_.ColumnAt(grid_.SelectedIndex()).PickList())
        menu.addAction(item);
    const QModelIndex index = model_->index(grid_.Row(), grid_.SelectedIndex());
    const QRect cell = table_->visualRect(index);
    // exec blocks in its own event loop and returns null when the menu is dismissed, which leaves
    // the grid unchanged.
    QAction* chosen = menu.exec(table_->viewport()->mapToGlobal(cell.bottomLeft()));
    if (chosen) {
        const QString item = chosen->text();
        Act([&] { grid_.PickListSelect(item); });
    }
}

// Returns true on every path, whatever ClickCell answers. Buttons other than the left one do
// nothing, and presses outside the cells go to ClickModel.
bool GridView::MousePress(QWidget* target, QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return true;
    if (target != table_->viewport()) {
        ClickModel();
        return true;
    }
    const QPoint at = event.position().toPoint();
    const QModelIndex index = table_->indexAt(at);
    if (!index.isValid()) {
        ClickModel();
        return true;
    }
    const bool onButton = ButtonRect(table_->visualRect(index)).contains(at);
    ClickCell(index.row(), index.column(), onButton);
    return true;
}

bool GridView::PageKey(const QKeyEvent& event) {
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    const int rows = grid_.RowCount();
    if (rows == 0 || !grid_.Focused())
        return false;
    // One row less than fits, so a row of context remains: a viewport 170 high holds 10 rows and
    // pages by 9. From row 5 of 12, Page Down aims at 14 and is held at 11. The minimum of 1 keeps
    // the keys working in a very low viewport.
    const int page = std::max(1, table_->viewport()->height() / kRowHeight - 1);
    int target = -1;
    if (event.key() == Qt::Key_PageDown)
        target = std::min(rows - 1, grid_.Row() + page);
    else if (event.key() == Qt::Key_PageUp)
        target = std::max(0, grid_.Row() - page);
    else if (ctrl && event.key() == Qt::Key_Home)
        target = 0;
    else if (ctrl && event.key() == Qt::Key_End)
        target = rows - 1;
    else
        return false;
    Act([&] { grid_.MoveToRow(target); });
    return true;
}

} // namespace zeb::desktop
