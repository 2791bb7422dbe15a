/*
 * Checks picking rows from a list at three levels: the snapshot taken of a data set's visible
 * fields, the model that searches it by prefix, and the dialogs that show it. The QtDialogs tests
 * run the whole path, from the data source through a modal window back to the data set's current
 * row or the list of keys. There the keystrokes are armed before the call under test, because that
 * call blocks until the window closes.
 */
#include "ModalHelper.h"
#include "SampleRows.h"

#include "desktop/DataSetSnapshot.h"
#include "desktop/PickListDialog.h"
#include "desktop/PickListModel.h"
#include "desktop/QtDialogs.h"

#include "core/Error.h"
#include "dataset/DataSource.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace zeb::desktop {
namespace {

using test::Companies;
using test::WhenModalShows;

// The parts are CDEMPRESA, NMEMPRESA and CDINTERNO; the last is not a visible column, so it is
// reachable only as a value field.
const QStringList kRows{"01|Matriz Comercial|A1", "02|Filial Norte|B2", "03|Metalúrgica Sul|C3"};

TEST(DataSetSnapshotTest, TakesVisibleFieldsWithLabelsAndLeavesTheDataSetWhereItWas) {
    auto dataSet = Companies(kRows);
    dataSet->SetRecNo(2);
    int scrolls = 0;
    // Taking the snapshot has to read three rows, yet must neither fire this event nor leave row
    // 2.
    dataSet->AfterScroll = [&](data::ClientDataSet&) {
        ++scrolls;
    };
    // The upper-case name expected below proves that the snapshot takes its texts through the
    // field's display event.
    dataSet->FieldByName("NMEMPRESA").OnGetText = [](data::Field& field, QString& text, bool) {
        text = field.AsString().toUpper();
    };

    const DataSetSnapshot snapshot = DataSetSnapshot::Take(*dataSet, {"CDINTERNO"});

    ASSERT_EQ(snapshot.Columns().size(), 2u);
    EXPECT_EQ(snapshot.Columns()[0].title, "Código");
    EXPECT_EQ(snapshot.Columns()[1].title, "Nome");
    EXPECT_EQ(snapshot.RowCount(), 3);
    EXPECT_EQ(snapshot.Text(2, 1), "METALÚRGICA SUL");
    // Value fields are found whatever the case of the name, and a visible column such as CDEMPRESA
    // can be read without being asked for.
    EXPECT_EQ(snapshot.Value(1, "cdinterno"), "B2");
    EXPECT_EQ(snapshot.Value(1, "CDEMPRESA"), "02");
    EXPECT_EQ(dataSet->RecNo(), 2);
    EXPECT_EQ(scrolls, 0);
}

TEST(DataSetSnapshotTest, ColumnWidthComesFromDisplayWidthElseSizeCapped) {
    auto dataSet = Companies(kRows);
    dataSet->Close();
    std::vector<data::FieldDef> defs = dataSet->FieldDefs();
    // A display width is taken as it is (15), while a width derived from the size stops at 40, so
    // 200 gives 40.
    defs[0].displayWidth = 15;
    defs[1].size = 200;
    dataSet->SetFieldDefs(defs);
    dataSet->CreateDataSet();
    const DataSetSnapshot snapshot = DataSetSnapshot::Take(*dataSet, {}, {});
    EXPECT_EQ(snapshot.Columns()[0].widthChars, 15);
    EXPECT_EQ(snapshot.Columns()[1].widthChars, 40);
}

TEST(DataSetSnapshotTest, HiddenColumnsAndUnknownValueFields) {
    auto dataSet = Companies(kRows);
    // The third argument names the columns to hide, again ignoring case, which leaves CDEMPRESA
    // alone.
    const DataSetSnapshot snapshot = DataSetSnapshot::Take(*dataSet, {}, {"nmempresa"});
    ASSERT_EQ(snapshot.Columns().size(), 1u);
    EXPECT_EQ(snapshot.Columns()[0].fieldName, "CDEMPRESA");
    EXPECT_THROW(DataSetSnapshot::Take(*dataSet, {"NAOEXISTE"}), Error);
}

TEST(PickListModelTest, FindPrefixIgnoresCaseAndWraps) {
    auto dataSet = Companies(kRows);
    const PickListModel model(DataSetSnapshot::Take(*dataSet), false);
    // The search includes the from row and wraps past the end: "m" from 1 skips Filial and stops
    // at Metalúrgica in row 2, while from 3, one past the last row, it starts over and finds
    // Matriz in row 0. An unknown prefix or column gives -1.
    struct Case {
        int column;
        QString prefix;
        int from;
        int expected;
    } cases[] = {
        {0, "0", 0, 0}, {0, "02", 0, 1}, {1, "me", 0, 2}, {1, "MAT", 0, 0}, {1, "f", 2, 1},
        {1, "m", 1, 2}, {1, "m", 3, 0},  {1, "x", 0, -1}, {5, "0", 0, -1},  {1, "Metalúrg", 0, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model.FindPrefix(c.column, c.prefix, c.from), c.expected)
            << c.prefix.toStdString() << " from " << c.from;
}

TEST(PickListDialogTest, TypingSearchesTheCurrentColumnAndEnterChooses) {
    auto dataSet = Companies(kRows);
    PickListDialog dialog(DataSetSnapshot::Take(*dataSet), "Empresa", PickListDialog::Mode::Single);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTableView* table = dialog.Table();
    EXPECT_EQ(table->horizontalHeader()->count(), 2);
    EXPECT_EQ(dialog.CurrentRow(), 0);

    // The search follows the current column, so the name column must be current for "fil" to find
    // Filial Norte in row 1.
    table->setCurrentIndex(table->model()->index(0, 1));
    table->setFocus();
    // The keys go to the table, but their text has to end up in the search edit.
    QTest::keyClicks(table, "fil");
    EXPECT_EQ(dialog.SearchEdit()->text(), "fil");
    EXPECT_EQ(dialog.CurrentRow(), 1);
    QTest::keyClick(dialog.SearchEdit(), Qt::Key_Down);
    EXPECT_EQ(dialog.CurrentRow(), 2);
    QTest::keyClick(dialog.SearchEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(QtDialogsTest, PickListPutsTheDataSetOnTheChosenRow) {
    auto dataSet = Companies(kRows);
    data::DataSource source(dataSet.get());
    QtDialogs dialogs;
    WhenModalShows([](QWidget& modal) {
        auto* dialog = static_cast<PickListDialog*>(&modal);
        EXPECT_EQ(dialog->windowTitle(), "Empresa");
        // Typing moves to the row whose code starts with 03, and Enter accepts it; the data set
        // must then stand on that row.
        QTest::keyClicks(dialog->Table(), "03");
        QTest::keyClick(dialog->Table(), Qt::Key_Enter);
    });
    EXPECT_TRUE(dialogs.PickList(source, "Empresa", "Não há Empresa cadastrada"));
    EXPECT_EQ(dataSet->FieldByName("CDEMPRESA").AsString(), "03");
}

TEST(QtDialogsTest, EscapeCancelsAndKeepsTheRow) {
    auto dataSet = Companies(kRows);
    dataSet->SetRecNo(2);
    data::DataSource source(dataSet.get());
    QtDialogs dialogs;
    WhenModalShows([](QWidget& modal) {
        auto* dialog = static_cast<PickListDialog*>(&modal);
        // Down moves the selection in the list, and Escape must keep that move from reaching the
        // data set.
        QTest::keyClick(dialog->Table(), Qt::Key_Down);
        QTest::keyClick(dialog->Table(), Qt::Key_Escape);
    });
    EXPECT_FALSE(dialogs.PickList(source, "Empresa", "Não há Empresa cadastrada"));
    EXPECT_EQ(dataSet->RecNo(), 2);
}

TEST(QtDialogsTest, EmptyListShowsItsTextInsteadOfAList) {
    auto dataSet = Companies({});
    data::DataSource source(dataSet.get());
    QtDialogs dialogs;
    QString shown;
    // With no caption given, the first button closes the box.
    test::AnswerNextBox(shown);
    EXPECT_FALSE(dialogs.PickList(source, "Empresa", "Não há Empresa cadastrada"));
    EXPECT_EQ(shown, "Não há Empresa cadastrada");
}

TEST(QtDialogsTest, MultiPickListStartsFromTheListAndReturnsTheMarkedKeys) {
    auto dataSet = Companies(kRows);
    data::DataSource source(dataSet.get());
    QtDialogs dialogs;
    QString list = "B2";
    WhenModalShows([](QWidget& modal) {
        auto* dialog = static_cast<PickListDialog*>(&modal);
        EXPECT_EQ(dialog->MarkedRows(), (std::vector<int>{1}));
        QTableView* table = dialog->Table();
        // Space toggles the mark of the current row: it marks A1, clears the B2 marked at the
        // start and marks C3, so the keys come back joined as A1_C3.
        QTest::keyClick(table, Qt::Key_Space);
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Space);
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Space);
        QTest::keyClick(table, Qt::Key_Return);
    });
    EXPECT_TRUE(dialogs.MultiPickList(source, "CDINTERNO", "Filial", "Não há filial.", list));
    EXPECT_EQ(list, "A1_C3");
}

TEST(QtDialogsTest, MultiPickListCancelledLeavesTheListAlone) {
    auto dataSet = Companies(kRows);
    data::DataSource source(dataSet.get());
    QtDialogs dialogs;
    QString list = "T";
    WhenModalShows([](QWidget& modal) {
        auto* dialog = static_cast<PickListDialog*>(&modal);
        // A mark is toggled before Escape, so an unchanged list shows that the cancelled marks
        // were dropped.
        QTest::keyClick(dialog->Table(), Qt::Key_Space);
        QTest::keyClick(dialog->Table(), Qt::Key_Escape);
    });
    EXPECT_FALSE(dialogs.MultiPickList(source, "CDEMPRESA", "Filial", "Não há filial.", list));
    EXPECT_EQ(list, "T");
}

} // namespace
} // namespace zeb::desktop
