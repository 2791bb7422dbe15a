#pragma once

#include "ui/Canvas.h"
#include "ui/Column.h"
#include "ui/Component.h"
#include "ui/GridOption.h"
#include "ui/TextBuffer.h"

#include "dataset/DataLink.h"

#include <QFlags>

#include <functional>
#include <memory>
#include <vector>

namespace zeb::data {
class ClientDataSet;
class DataSource;
class Field;
} // namespace zeb::data

namespace zeb::ui {

enum class DrawStateFlag { Selected = 0x1, Focused = 0x2 };
Q_DECLARE_FLAGS(DrawState, DrawStateFlag)

// A grid over its data source's dataset: one row per row of the dataset (a
// row being inserted included), the current row being the dataset's. The
// selected cell has an editor; what the user types there goes to the field
// when the column or the row is left, when the grid is left, when Enter is
// pressed and whenever the dataset posts. Leaving an edited row posts it (a
// row nothing was typed into is cancelled instead); a failed post keeps the
// grid on the row. Rules in docs/component-model.md.
class DBGrid : public Component {
public:
    using CellClickEvent = std::function<void(DBGrid& sender, Column& column)>;
    using DrawColumnCellEvent = std::function<void(DBGrid& sender, Canvas& canvas, const Rect& rect,
                                                   int dataCol, Column& column, DrawState state)>;

    DBGrid(Form& owner, const QString& name);
    ~DBGrid() override;

    ComponentKind Kind() const override { return ComponentKind::DBGrid; }
    bool Focusable() const override { return true; }

    data::DataSource* DataSource() const;
    void SetDataSource(data::DataSource* source);
    data::ClientDataSet* DataSet() const;

    GridOptions Options() const { return options_; }
    void SetOptions(GridOptions options);
    bool HasOption(GridOption option) const { return options_.testFlag(option); }
    void SetOption(GridOption option, bool on);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    // Declared columns; without any, one column per visible field.
    Column& AddColumn(const QString& fieldName);
    void ClearColumns();
    int ColumnCount() const { return int(columns_.size()); }
    Column& ColumnAt(int index) const;
    // The index of the column showing fieldName (case ignored), or -1.
    int ColumnOf(const QString& fieldName) const;

    int SelectedIndex() const { return selected_; }
    // Writes the editor, runs OnColExit (which may throw to keep the column),
    // selects the column, then runs OnColEnter.
    void SetSelectedIndex(int index);
    Column* SelectedColumn() const;
    data::Field* SelectedField() const;
    // zeb::Error when no column shows the field.
    void SetSelectedField(const data::Field& field);

    // 0-based; -1 without rows.
    int Row() const;
    int RowCount() const;
    // Leaves the current row (posting or cancelling it) and moves to row.
    void MoveToRow(int row);

    // Whether the selected cell can be edited now (ignoring auto-edit).
    bool CanEditCell() const;
    bool EditorActive() const { return editorActive_; }
    bool EditorModified() const { return editorModified_; }
    // The selected cell's text as the user sees it in its editor.
    QString EditorText() const { return editor_.Value(); }

    // The user clicks a cell (the grid takes the focus, the row and column
    // move, then OnCellClick); false when refused.
    bool ClickCell(int row, int column);
    bool CellClick(int column) { return ClickCell(Row(), column); }
    // The user clicks the ellipsis button of the selected cell, shown when the
    // column has one and the grid allows editing; false when it is not shown.
    bool EditButtonClick();
    bool ShowsEditButton() const;
    // The user chooses an item of the selected column's pick list; written
    // into the field at once. zeb::Error for an item not in the list.
    bool PickListSelect(const QString& item);

    Rect CellRect(int row, int column) const;
    // Draws a cell: the default drawing (selected: highlight colours; else
    // the grid's colour and font; the display text at 2,2), then
    // OnDrawColumnCell.
    Canvas DrawCell(int row, int column);

    Event OnColEnter;
    Event OnColExit;
    Event OnEditButtonClick;
    CellClickEvent OnCellClick;
    DrawColumnCellEvent OnDrawColumnCell;

protected:
    void HandleKey(QChar key) override;
    void HandleKeyDown(Key key) override;
    void Leaving() override;
    bool FocusField(const data::Field& field) override;

private:
    friend class Column;
    class Link;

    void ColumnChanged();
    void BuildDefaultColumns();
    void ResetEditor();
    void WriteEditor();
    bool Editing() const;
    bool CanChangeRows() const;
    void MoveColumnBy(int delta);
    void TabBy(bool forward);
    void DeleteRow();

    std::unique_ptr<Link> link_;
    std::vector<std::unique_ptr<Column>> columns_;
    bool defaultColumns_ = true;
    GridOptions options_;
    bool readOnly_ = false;
    int selected_ = 0;
    TextBuffer editor_;
    bool editorActive_ = false;
    bool editorModified_ = false;
    unsigned columnMove_ = 0;
    bool columnExiting_ = false;
};

} // namespace zeb::ui

Q_DECLARE_OPERATORS_FOR_FLAGS(zeb::ui::DrawState)
