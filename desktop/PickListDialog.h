#pragma once

#include "DataSetSnapshot.h"

#include <QDialog>

#include <vector>

class QLineEdit;
class QTableView;

namespace zeb::desktop {

class PickListModel;

// A list of rows to choose from: typing searches the current column, Enter
// (or a double click) chooses, Esc cancels. With marks, Space or a click on
// the mark column marks a row and Enter confirms the marked ones.
class PickListDialog : public QDialog {
public:
    enum class Mode { Single, Multi };

    PickListDialog(DataSetSnapshot snapshot, const QString& title, Mode mode,
                   QWidget* parent = nullptr);

    // The row that was current when the user chose; -1 when there is none.
    int CurrentRow() const;
    void SetCurrentRow(int row);
    std::vector<int> MarkedRows() const;
    void SetMarked(int row, bool marked);

    QTableView* Table() const { return table_; }
    QLineEdit* SearchEdit() const { return search_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SizeColumns();
    void Search(const QString& text);
    void Choose();
    int SearchColumn() const;

    Mode mode_;
    PickListModel* model_;
    QTableView* table_;
    QLineEdit* search_;
};

} // namespace zeb::desktop
