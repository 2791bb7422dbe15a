/*
 * Shows a dataset as rows and columns and lets the user edit the selected cell. Link turns
 * data-link callbacks into editor resets and notifications, and writes typed text back when asked
 * to. One TextBuffer serves whichever cell is selected, and what is typed there stays pending
 * until WriteEditor puts it into the field, so row moves, column moves and leaving the grid call
 * that first. ResetEditor goes the other way, reloading the buffer from the field and dropping
 * pending text. The current row is the dataset's; the selected column is kept in selected_.
 */
#include "DBGrid.h"

#include "Application.h"
#include "Dialogs.h"

#include "core/Error.h"
#include "dataset/ClientDataSet.h"
#include "dataset/DataSource.h"
#include "dataset/Field.h"

#include <algorithm>

namespace zeb::ui {

namespace {

constexpr int kRowHeight = 17;
constexpr int kIndicatorWidth = 11;

} // namespace

class DBGrid::Link final : public data::DataLink {
public:
    explicit Link(DBGrid& grid)
        : grid_(grid) {}

protected:
    void ActiveChanged() override {
        // Generated columns follow the fields of the active dataset, so they are rebuilt before
        // Changed() reloads the editor from the selected one.
        if (grid_.defaultColumns_)
            grid_.BuildDefaultColumns();
        Changed();
    }
    void DataSetChanged() override { Changed(); }
    void RecordChanged(data::Field* field) override {
        // A change to some other field leaves the pending text alone; a null field resets the
        // editor as the selected field does.
        if (!field || field == grid_.SelectedField())
            grid_.ResetEditor();
        grid_.Notify(Property::Rows);
    }
    void EditingChanged() override { Changed(); }
    void UpdateData() override { grid_.WriteEditor(); }

private:
    void Changed() {
        grid_.ResetEditor();
        grid_.Notify(Property::Rows);
        grid_.Notify(Property::Selection);
    }

    DBGrid& grid_;
};

DBGrid::DBGrid(Form& owner, const QString& name)
    : Component(owner, name)
    , link_(std::make_unique<Link>(*this)) {
    SetDefaultTabStop(true);
    SetDefaultColor(clWindow);
    options_ = GridOption::Editing | GridOption::Titles | GridOption::Indicator |
               GridOption::ColumnResize | GridOption::ColLines | GridOption::RowLines |
               GridOption::Tabs | GridOption::ConfirmDelete | GridOption::CancelOnExit;
}

// Defaulted here because destroying link_ needs the complete Link type, which the header only
// declares.
DBGrid::~DBGrid() = default;

void DBGrid::SetDataSource(data::DataSource* source) {
    link_->SetDataSource(source);
    if (defaultColumns_)
        BuildDefaultColumns();
    ResetEditor();
    Notify(Property::Rows);
}

data::DataSource* DBGrid::DataSource() const {
    return link_->DataSource();
}

data::ClientDataSet* DBGrid::DataSet() const {
    return link_->DataSet();
}

void DBGrid::SetOptions(GridOptions options) {
    if (options_ == options)
        return;
    options_ = options;
    Notify(Property::Options);
}

void DBGrid::SetOption(GridOption option, bool on) {
    GridOptions options = options_;
    options.setFlag(option, on);
    SetOptions(options);
}

void DBGrid::SetReadOnly(bool readOnly) {
    if (readOnly_ == readOnly)
        return;
    readOnly_ = readOnly;
    Notify(Property::ReadOnly);
}

Column& DBGrid::AddColumn(const QString& fieldName) {
    // The first declared column replaces the generated ones, which stay away until ClearColumns.
    if (defaultColumns_) {
        columns_.clear();
        defaultColumns_ = false;
    }
    // Columns are held by pointer, so a returned reference survives later additions, until the
    // list is cleared.
    columns_.push_back(std::make_unique<Column>(*this, fieldName));
    ColumnChanged();
    return *columns_.back();
}

void DBGrid::ClearColumns() {
    columns_.clear();
    defaultColumns_ = true;
    BuildDefaultColumns();
    ColumnChanged();
}

void DBGrid::BuildDefaultColumns() {
    columns_.clear();
    if (data::ClientDataSet* dataSet = DataSet(); dataSet && link_->Active()) {
        for (data::Field* field : dataSet->Fields()) {
            if (field->Visible())
                columns_.push_back(std::make_unique<Column>(*this, field->FieldName()));
        }
    }
    // Keeps selected_ in range when the list shrinks: with 3 columns left, 4 becomes 2. With none
    // it becomes 0, so SelectedColumn tests for an empty list before indexing.
    selected_ = std::clamp(selected_, 0, std::max(0, ColumnCount() - 1));
    Notify(Property::Columns);
}

void DBGrid::ColumnChanged() {
    selected_ = std::clamp(selected_, 0, std::max(0, ColumnCount() - 1));
    Notify(Property::Columns);
}

Column& DBGrid::ColumnAt(int index) const {
    if (index < 0 || index >= ColumnCount())
        throw Error(QStringLiteral("'%1' não tem a coluna %2.").arg(Name()).arg(index));
    return *columns_[std::size_t(index)];
}

int DBGrid::ColumnOf(const QString& fieldName) const {
    for (int i = 0; i < ColumnCount(); ++i) {
        if (columns_[std::size_t(i)]->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void DBGrid::SetSelectedIndex(int index) {
    // Called for its range check: a bad index throws before anything changes.
    ColumnAt(index);
    if (index == selected_)
        return;
    // OnColExit may select a column itself: that move wins, and the exit of
    // the column being left does not run twice.
    const unsigned move = ++columnMove_;
    // Suppose column 0 is selected and, on a move to 1, OnColExit selects 2. The inner call finds
    // columnExiting_ set, skips the write and the exit event, and selects 2; the outer call then
    // sees that columnMove_ has advanced and returns.
    if (!columnExiting_) {
        // Written before OnColExit, so the handler finds the typed value in the field.
        WriteEditor();
        columnExiting_ = true;
        try {
            Raise(OnColExit, *this);
        } catch (...) {
            // A throwing handler leaves selected_ as it was. Without this reset, later moves would
            // skip WriteEditor and OnColExit.
            columnExiting_ = false;
            throw;
        }
        columnExiting_ = false;
        if (columnMove_ != move)
            return;
    }
    selected_ = index;
    ResetEditor();
    Notify(Property::Selection);
    Raise(OnColEnter, *this);
}

Column* DBGrid::SelectedColumn() const {
    return columns_.empty() ? nullptr : columns_[std::size_t(selected_)].get();
}

data::Field* DBGrid::SelectedField() const {
    const Column* column = SelectedColumn();
    return column ? column->Field() : nullptr;
}

void DBGrid::SetSelectedField(const data::Field& field) {
    for (int i = 0; i < ColumnCount(); ++i) {
        if (columns_[std::size_t(i)]->Field() == &field) {
            SetSelectedIndex(i);
            return;
        }
    }
    throw Error(QStringLiteral("'%1' não tem coluna do campo %2.").arg(Name(), field.FieldName()));
}

int DBGrid::Row() const {
    const data::ClientDataSet* dataSet = DataSet();
    // RecNo counts from 1, grid rows from 0.
    return dataSet && link_->Active() ? dataSet->RecNo() - 1 : -1;
}

int DBGrid::RowCount() const {
    const data::ClientDataSet* dataSet = DataSet();
    if (!dataSet || !link_->Active())
        return 0;
    return dataSet->RecordCount() + (dataSet->State() == data::DataSetState::Insert ? 1 : 0);
}

bool DBGrid::Editing() const {
    return link_->Editing();
}

void DBGrid::MoveToRow(int row) {
    data::ClientDataSet* dataSet = DataSet();
    if (!dataSet || !link_->Active())
        return;
    if (row < 0 || row >= RowCount())
        throw Error(QStringLiteral("'%1' não tem a linha %2.").arg(Name()).arg(row));
    if (row == Row())
        return;
    // Taken before the write and the cancel, which can change state and position. Cancelling an
    // untouched insert removes its row and the rows below shift up: when inserting at row 2, a
    // move to row 4 becomes row 3, which is RecNo 4.
    const int insertRow = dataSet->State() == data::DataSetState::Insert ? Row() : -1;
    WriteEditor();
    if (Editing()) {
        if (dataSet->Modified()) {
            dataSet->Post();
        } else {
            dataSet->Cancel();
            if (insertRow >= 0 && row > insertRow)
                --row;
        }
    }
    // The clamp covers a record count that changed when the row was posted or cancelled; with no
    // records there is nothing to move to.
    if (dataSet->RecordCount() > 0)
        dataSet->SetRecNo(std::clamp(row, 0, dataSet->RecordCount() - 1) + 1);
}

bool DBGrid::CanEditCell() const {
    const Column* column = SelectedColumn();
    const data::Field* field = SelectedField();
    return link_->Active() && HasOption(GridOption::Editing) && !readOnly_ && column &&
           !column->ReadOnly() && field && !field->ReadOnly();
}

// Unlike CanEditCell, this ignores the selected column and field, so rows can be added or deleted
// while a read-only column is selected.
bool DBGrid::CanChangeRows() const {
    return link_->Active() && HasOption(GridOption::Editing) && !readOnly_;
}

void DBGrid::ResetEditor() {
    if (EventsBlocked())
        return;
    // Also makes the next key count as the first one in the cell, so HandleKey replaces the text.
    editorActive_ = false;
    editorModified_ = false;
    const data::Field* field = SelectedField();
    const QString text = field && link_->Active() ? field->Text() : QString();
    editor_.SetMaxLength(field && field->DataType() == data::FieldType::String ? field->Size() : 0);
    editor_.SetMask(field ? EditMask::Parse(field->EditMask()) : EditMask());
    // A stored value the mask cannot show is shown as it is.
    if (!editor_.Fits(text))
        editor_.SetMask(EditMask());
    editor_.Assign(text);
    Notify(Property::Text);
}

void DBGrid::WriteEditor() {
    data::Field* field = SelectedField();
    if (!editorModified_ || !field || !Editing())
        return;
    field->SetText(editor_.Value());
    // Cleared only once SetText has returned, so an exception from it leaves the text pending.
    editorModified_ = false;
}

void DBGrid::Leaving() {
    WriteEditor();
    data::ClientDataSet* dataSet = DataSet();
    // Tested after WriteEditor, so typed text can count as a modification. Only an untouched
    // insert is dropped; an edited row stays open.
    if (HasOption(GridOption::CancelOnExit) && dataSet &&
        dataSet->State() == data::DataSetState::Insert && !dataSet->Modified())
        dataSet->Cancel();
}

bool DBGrid::FocusField(const data::Field& field) {
    const int index = [&] {
        for (int i = 0; i < ColumnCount(); ++i) {
            if (columns_[std::size_t(i)]->Field() == &field)
                return i;
        }
        return -1;
    }();
    // Checked before the column moves, so a refused request changes nothing.
    if (index < 0 || !CanFocus())
        return false;
    SetSelectedIndex(index);
    SetFocus();
    return true;
}

void DBGrid::HandleKey(QChar key) {
    if (key == kTab) {
        TabBy(true);
        return;
    }
    if (!RaiseKeyPress(key))
        return;
    if (key == kEscape) {
        // Escape works in two steps: the first press drops pending text, the next one cancels the
        // dataset's edit.
        if (editorModified_)
            ResetEditor();
        else if (Editing())
            DataSet()->Cancel();
        return;
    }
    if (key == kEnter) {
        WriteEditor();
        return;
    }
    const TextBuffer::Op op = key == kBackspace ? TextBuffer::Op::Backspace : TextBuffer::Op::Type;
    if (!CanEditCell())
        return;
    // The first key typed into a cell replaces its text, as in an edit that
    // got the focus.
    if (!editorActive_)
        editor_.SelectAll();
    // Allows comes first, so a key it refuses does not put the dataset into edit.
    if (!editor_.Allows(op, key) || !link_->Edit())
        return;
    // If Edit() led to EditingChanged, ResetEditor has reloaded the buffer and lost the selection
    // made above, so the text is selected again.
    if (!editorActive_) {
        editorActive_ = true;
        editor_.SelectAll();
    }
    if (!editor_.Perform(op, key))
        return;
    editorModified_ = true;
    Notify(Property::Text);
}

void DBGrid::HandleKeyDown(Key key) {
    data::ClientDataSet* dataSet = DataSet();
    switch (key) {
    case Key::Up:
        if (Row() > 0)
            MoveToRow(Row() - 1);
        break;
    case Key::Down:
        // Down on the last row appends a new one, unless that row is itself an untouched insert,
        // so repeated presses do not pile up blank rows.
        if (Row() + 1 < RowCount()) {
            MoveToRow(Row() + 1);
        } else if (CanChangeRows()) {
            WriteEditor();
            if (!(dataSet->State() == data::DataSetState::Insert && !dataSet->Modified()))
                dataSet->Append();
        }
        break;
    case Key::Left:
        MoveColumnBy(-1);
        break;
    case Key::Right:
        MoveColumnBy(1);
        break;
    case Key::Home:
        if (ColumnCount() > 0)
            SetSelectedIndex(0);
        break;
    case Key::End:
        if (ColumnCount() > 0)
            SetSelectedIndex(ColumnCount() - 1);
        break;
    case Key::Insert:
        if (CanChangeRows()) {
            WriteEditor();
            dataSet->Insert();
        }
        break;
    case Key::CtrlDelete:
        DeleteRow();
        break;
    case Key::BackTab:
        TabBy(false);
        break;
    case Key::Delete:
        break;
    }
}

void DBGrid::MoveColumnBy(int delta) {
    const int target = selected_ + delta;
    if (target >= 0 && target < ColumnCount())
        SetSelectedIndex(target);
}

void DBGrid::TabBy(bool forward) {
    if (!HasOption(GridOption::Tabs) || ColumnCount() == 0) {
        Owner().SelectNext(forward);
        return;
    }
    // With 3 columns, going forward from column 2 gives 3, so the move continues at column 0 of
    // the next row; going back from column 0 continues at the last column of the row above. Beyond
    // the first or last row, the form's SelectNext takes over.
    const int target = selected_ + (forward ? 1 : -1);
    if (target >= 0 && target < ColumnCount()) {
        SetSelectedIndex(target);
        return;
    }
    const int row = Row() + (forward ? 1 : -1);
    if (row < 0 || row >= RowCount()) {
        Owner().SelectNext(forward);
        return;
    }
    MoveToRow(row);
    SetSelectedIndex(forward ? 0 : ColumnCount() - 1);
}

void DBGrid::DeleteRow() {
    data::ClientDataSet* dataSet = DataSet();
    if (!CanChangeRows() || RowCount() == 0)
        return;
    if (HasOption(GridOption::ConfirmDelete) &&
        !Owner().App().GetDialogs().Confirm(DeleteRecordQuestion()))
        return;
    // A row still being inserted is removed by cancelling it, not by deleting a record.
    if (dataSet->State() == data::DataSetState::Insert)
        dataSet->Cancel();
    else
        dataSet->Delete();
}

bool DBGrid::ClickCell(int row, int column) {
    ColumnAt(column);
    if (!Reachable() || (!Focused() && !FocusByClick()))
        return false;
    // Without rows Row() is -1, and this test keeps CellClick from failing the range check in
    // MoveToRow.
    if (row != Row())
        MoveToRow(row);
    SetSelectedIndex(column);
    Raise(OnCellClick, *this, *columns_[std::size_t(column)]);
    return true;
}

bool DBGrid::ShowsEditButton() const {
    const Column* column = SelectedColumn();
    return column && column->HasEllipsis() && HasOption(GridOption::Editing) && !readOnly_;
}

bool DBGrid::EditButtonClick() {
    if (!Reachable() || !ShowsEditButton() || (!Focused() && !FocusByClick()))
        return false;
    Raise(OnEditButtonClick, *this);
    return true;
}

bool DBGrid::PickListSelect(const QString& item) {
    const Column* column = SelectedColumn();
    if (!Reachable() || !column || !column->HasPickList() || !CanEditCell())
        return false;
    if (!column->PickList().contains(item))
        throw Error(QStringLiteral("\"%1\" não está na lista da coluna %2 de '%3'.")
                        .arg(item, column->Title(), Name()));
    // Edit() comes before the buffer is filled, because a reset on entering edit state would
    // discard the item.
    if ((!Focused() && !FocusByClick()) || !link_->Edit())
        return false;
    editor_.SetMask(EditMask());
    editor_.Assign(item);
    editorActive_ = true;
    // WriteEditor below returns without writing unless this is set.
    editorModified_ = true;
    Notify(Property::Text);
    WriteEditor();
    return true;
}

// With titles, indicator and both line options on, and columns 64 and 80 wide, row 2 of column 1
// has left 12 + 65 = 77, top 18 + 2 * 18 = 54, right 157 and bottom 71. The row is not
// range-checked.
Rect DBGrid::CellRect(int row, int column) const {
    ColumnAt(column);
    const int colLine = HasOption(GridOption::ColLines) ? 1 : 0;
    const int rowLine = HasOption(GridOption::RowLines) ? 1 : 0;
    int left = HasOption(GridOption::Indicator) ? kIndicatorWidth + colLine : 0;
    for (int i = 0; i < column; ++i)
        left += columns_[std::size_t(i)]->Width() + colLine;
    const int top =
        (HasOption(GridOption::Titles) ? kRowHeight + rowLine : 0) + row * (kRowHeight + rowLine);
    return {left, top, left + columns_[std::size_t(column)]->Width(), top + kRowHeight};
}

Canvas DBGrid::DrawCell(int row, int column) {
    Column& drawn = ColumnAt(column);
    // Without an active dataset RowCount() is 0, so every row throws here and DataSet() is not
    // null below.
    if (row < 0 || row >= RowCount())
        throw Error(QStringLiteral("'%1' não tem a linha %2.").arg(Name()).arg(row));
    const Rect rect = CellRect(row, column);
    Canvas canvas(rect);
    // The fields show the drawn row while its cell is drawn, as for the current one.
    DataSet()->ReadDisplayRow(row, [&] {
        DrawState state;
        const bool selected = row == Row() && column == selected_;
        if (selected)
            state |= DrawStateFlag::Selected;
        if (selected && Focused())
            state |= DrawStateFlag::Focused;
        const bool highlight =
            selected && (Focused() || HasOption(GridOption::AlwaysShowSelection));
        canvas.Brush.color = highlight ? clHighlight : GetColor();
        canvas.Font = GetFont();
        if (highlight)
            canvas.Font.color = clHighlightText;
        canvas.FillRect(rect);
        const data::Field* field = drawn.Field();
        canvas.TextOut(rect.left + 2, rect.top + 2, field ? field->DisplayText() : QString());
        // Raised last, so a handler paints over the default drawing, and inside the callback,
        // while the fields still show the drawn row.
        Raise(OnDrawColumnCell, *this, canvas, rect, column, drawn, state);
    });
    return canvas;
}

} // namespace zeb::ui
