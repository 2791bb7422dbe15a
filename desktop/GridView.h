#pragma once

#include "ControlView.h"

#include "ui/Font.h"

#include <QColor>

#include <memory>
#include <vector>

class QKeyEvent;
class QTableView;

namespace zeb::ui {
class DBGrid;
}

namespace zeb::desktop {

class GridDelegate;
class GridModel;

// What one cell shows: the grid's drawing of it (its draw-cell event
// included), and the editor or buttons of the selected cell.
struct CellPicture {
    struct Writing {
        QPoint offset;
        QString text;
        ui::Font font;
    };
    QColor background;
    std::vector<Writing> writings;
    bool editor = false;
    QString editorText;
    bool ellipsis = false;
    bool dropDown = false;
    // A number: the default writing goes to the right, as on the platform.
    bool numeric = false;

    QString Text() const {
        return editor ? editorText : writings.empty() ? QString() : writings.back().text;
    }
};

// A data-aware grid as a table: rows and selection are the model's, cells
// are drawn by the model's draw-cell event, keys go to the model's grid (so
// editing, column and row moves and posts behave as headless), and clicks
// on cells and on the ellipsis button go to the model.
class GridView : public ControlView {
public:
    GridView(Renderer& renderer, ui::DBGrid& model);
    ~GridView() override;

    QWidget* Widget() const override;
    QTableView* Table() const { return table_; }
    ui::DBGrid& Grid() const { return grid_; }
    void Sync(ui::Property property) override;
    bool MousePress(QWidget* target, QMouseEvent& event) override;
    // Page and Ctrl+Home/End moves, which the model leaves to the renderer.
    bool PageKey(const QKeyEvent& event);

    CellPicture Picture(int row, int column) const;
    // Where the ellipsis or drop-down button of a cell is drawn.
    QRect ButtonRect(const QRect& cell) const;
    // The user clicks the cell at row, column (or its button).
    bool ClickCell(int row, int column, bool onButton);

private:
    void ApplyOptions();
    void ApplyColumns();
    void ShowSelection();
    void OpenPickList();

    ui::DBGrid& grid_;
    QTableView* table_;
    std::unique_ptr<GridModel> model_;
    std::unique_ptr<GridDelegate> delegate_;
    bool syncing_ = false;
};

} // namespace zeb::desktop
