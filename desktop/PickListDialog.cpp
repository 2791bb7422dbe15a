/*
 * Lets the user pick one row or mark several in a table with a search field above it. An event
 * filter on both widgets shares out the keys: the focus may be in either, yet movement reaches the
 * table and typing reaches the search field, whose edits run Search. The dialog only records the
 * choice; after exec the caller reads CurrentRow or MarkedRows. The model owns the snapshot and
 * the marks, and its view columns are shifted by one when there are marks.
 */
#include "PickListDialog.h"

#include "HostTexts.h"
#include "PickListModel.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

namespace zeb::desktop {

namespace {

bool IsMoveKey(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
           key == Qt::Key_PageDown;
}

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

PickListDialog::PickListDialog(DataSetSnapshot snapshot, const QString& title, Mode mode,
                               QWidget* parent)
    : QDialog(parent)
    , mode_(mode)
    , model_(new PickListModel(std::move(snapshot), mode == Mode::Multi, this))
    , table_(new QTableView(this))
    , search_(new QLineEdit(this)) {
    setWindowTitle(title);
    setObjectName(QStringLiteral("pickList"));

    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Stops text editors only; check boxes still react to a click, because the delegate handles
    // that apart from the edit triggers.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next widget instead of walking through the cells.
    table_->setTabKeyNavigation(false);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->installEventFilter(this);
    search_->installEventFilter(this);

    auto* searchLabel = new QLabel(texts::kSearch, this);
    searchLabel->setBuddy(search_);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(search_, 1);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(texts::kOk, QDialogButtonBox::AcceptRole);
    buttons->addButton(texts::kCancel, QDialogButtonBox::RejectRole);
    if (mode_ == Mode::Multi) {
        QPushButton* all = buttons->addButton(texts::kMarkAll, QDialogButtonBox::ActionRole);
        QPushButton* none = buttons->addButton(texts::kUnmarkAll, QDialogButtonBox::ActionRole);
        // Push buttons in a dialog are auto-default unless told otherwise; turned off, neither can
        // become the button that Enter presses.
        all->setAutoDefault(false);
        none->setAutoDefault(false);
        connect(all, &QPushButton::clicked, this, [this] { model_->MarkAll(true); });
        connect(none, &QPushButton::clicked, this, [this] { model_->MarkAll(false); });
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &PickListDialog::Choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // The mark column maps to -1, so two quick clicks on a check box do not close the dialog.
        if (model_->SnapshotColumn(index.column()) >= 0)
            Choose();
    });
    // textEdited fires for the user's edits, not for setText.
    connect(search_, &QLineEdit::textEdited, this, &PickListDialog::Search);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);

    // Needs the model set above, as the header has no columns to size before that.
    SizeColumns();
    if (model_->rowCount() > 0)
        SetCurrentRow(0);
    // Typing can start in the table, since eventFilter passes the text on to the search field.
    table_->setFocus();
}

void PickListDialog::SizeColumns() {
    const int charWidth = table_->fontMetrics().averageCharWidth();
    int total = 0;
    const auto& columns = model_->Snapshot().Columns();
    if (model_->WithMarks()) {
        table_->setColumnWidth(0, 28);
        total += 28;
    }
    for (int i = 0; i < int(columns.size()); ++i) {
        const int titleWidth = table_->fontMetrics().horizontalAdvance(columns[i].title) + 16;
        // The wider of content and title wins: 10 characters of 6 pixels give 72, a title of 50
        // pixels gives 66, so the column gets 72.
        const int width = std::max(columns[i].widthChars * charWidth + 12, titleWidth);
        table_->setColumnWidth(model_->ViewColumn(i), width);
        total += width;
    }
    int maxWidth = 1000;
    if (const QScreen* screen = this->screen())
        maxWidth = screen->availableGeometry().width() * 9 / 10;
    // The 40 extra pixels leave room beside the columns. A total of 200 gives 240, raised to 360;
    // on a screen 1920 wide the limit is 1728.
    resize(std::clamp(total + 40, 360, maxWidth), 420);
}

int PickListDialog::SearchColumn() const {
    const int column = model_->SnapshotColumn(table_->currentIndex().column());
    // Without a current cell, or with the mark column current, the search uses the first data
    // column.
    return column >= 0 ? column : 0;
}

void PickListDialog::Search(const QString& text) {
    if (text.isEmpty())
        return;
    // No start row is passed, so each edit searches from the top, not from the current row.
    const int row = model_->FindPrefix(SearchColumn(), text);
    QPalette palette = search_->palette();
    // Red text tells that no row matches; the current row then stays where it was.
    palette.setColor(QPalette::Text, row < 0 ? Qt::red : QPalette().color(QPalette::Text));
    search_->setPalette(palette);
    if (row >= 0)
        SetCurrentRow(row);
}

int PickListDialog::CurrentRow() const {
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void PickListDialog::SetCurrentRow(int row) {
    // Keeps the current column, which is also the search column, but moves off the mark column:
    // with marks, column 0 becomes 1. Before there is a current cell its column is -1, which gives
    // the first data column too.
    const int column = std::max(table_->currentIndex().column(), model_->ViewColumn(0));
    const QModelIndex index = model_->index(row, std::min(column, model_->columnCount() - 1));
    table_->setCurrentIndex(index);
    table_->scrollTo(index);
}

std::vector<int> PickListDialog::MarkedRows() const {
    return model_->MarkedRows();
}

void PickListDialog::SetMarked(int row, bool marked) {
    model_->SetMarked(row, marked);
}

void PickListDialog::Choose() {
    // A single choice needs a row. Multi mode accepts even with nothing marked, so an empty
    // selection is a valid answer.
    if (mode_ == Mode::Single && CurrentRow() < 0)
        return;
    accept();
}

bool PickListDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Taken here for both widgets, so Enter chooses whichever of them has the focus.
    if (IsEnter(key->key())) {
        Choose();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (watched == search_ && IsMoveKey(key->key())) {
        // The copy passes through this filter again with the table as target; it matches none of
        // the table's cases, so the table gets it and moves.
        QKeyEvent copy(key->type(), key->key(), key->modifiers());
        QCoreApplication::sendEvent(table_, &copy);
        return true;
    }
    if (watched == table_) {
        // Comes before the typing case below, because a space is printable. In Single mode a space
        // therefore goes to the search field.
        if (mode_ == Mode::Multi && key->key() == Qt::Key_Space) {
            if (CurrentRow() >= 0)
                model_->Toggle(CurrentRow());
            return true;
        }
        // Printable text without Ctrl, or Backspace, counts as typing; arrows have no text and
        // stay with the table.
        if (key->key() == Qt::Key_Backspace ||
            (!key->text().isEmpty() && key->text()[0].isPrint() &&
             !(key->modifiers() & Qt::ControlModifier))) {
            // The focus moves first, so the following keys go straight to the field. The copy
            // carries the text, which the line edit needs to insert the character.
            search_->setFocus();
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(search_, &copy);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zeb::desktop
