/*
 * Checks that a rendered DBGrid and its data set stay in step in both directions. Mouse and key
 * events go to the Qt table, and the tests then look at the grid model, the data set and the
 * pictures the view makes of its cells. Changes made to the data set directly must show in the
 * table as well. Table rows count from 0 and RecNo from 1, so row 2 is record 3.
 */
#include "RendererFixture.h"

#include "desktop/GridView.h"

#include "ui/DBGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

namespace zeb::desktop {
namespace {

// The edit comes first in the tab order, so the grid does not start with the focus. The columns
// carry no captions, so their titles come from the field labels.
const char* const kDesign = R"json({
  "properties": {"Caption": "Teste", "Width": 640, "Height": 400},
  "children": [
    {"kind": "Edit", "name": "edtAntes",
     "properties": {"Left": 8, "Top": 8, "Width": 60, "Height": 21, "TabOrder": 0}},
    {"kind": "DBGrid", "name": "dbgTipo",
     "properties": {"Left": 8, "Top": 40, "Width": 400, "Height": 200, "TabOrder": 1,
                    "DataSource": "dts", "Color": "clInfoBk",
                    "Options": ["Editing", "Titles", "ColLines", "RowLines", "Tabs", "CancelOnExit"]},
     "columns": [
       {"FieldName": "CDTIPOOPERBEM", "Width": 94, "ButtonStyle": "Ellipsis"},
       {"FieldName": "NMTIPOOPERBEM", "Width": 181}
     ]}
  ]
})json";

// Hooks the grid's events before Show, so that the first painting already goes through them.
class RendererGridTest : public test::RendererTest {
protected:
    RendererGridTest() {
        Load(kDesign);
        // The handler reads the fields of the data set, not a row number, so the grid has to
        // present the row being drawn through the data set while the event runs.
        Grid().OnDrawColumnCell = [this](ui::DBGrid&, ui::Canvas& canvas, const ui::Rect& rect, int,
                                         ui::Column&, ui::DrawState) {
            // Written-off rows are drawn in the inactive-caption colour.
            if (!cds.FieldByName("DTBAIXA").IsNull()) {
                canvas.Font.color = ui::clInactiveCaptionText;
                canvas.TextOut(rect.left + 2, rect.top + 2,
                               cds.FieldByName("NMTIPOOPERBEM").DisplayText());
            }
        };
        Grid().OnEditButtonClick = [this](ui::Component&) {
            log << "ellipsis";
        };
        Show();
    }

    ui::DBGrid& Grid() { return Model<ui::DBGrid>("dbgTipo"); }
    // The cast is unchecked and relies on the renderer giving a DBGrid a GridView.
    GridView& View() { return *static_cast<GridView*>(renderer.ViewOf(Grid())); }
    QTableView* Table() { return View().Table(); }
    // The rectangle is in viewport coordinates, which is why clicks are sent to the viewport and
    // not to the table.
    QRect Cell(int row, int column) {
        return Table()->visualRect(Table()->model()->index(row, column));
    }
    // A null offset means the centre of the cell, so the exact top left corner cannot be asked
    // for.
    void ClickCell(int row, int column, QPoint offset = {}) {
        const QRect cell = Cell(row, column);
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {},
                          offset.isNull() ? cell.center() : cell.topLeft() + offset);
    }
};

TEST_F(RendererGridTest, ShowsTheRowsWithTheColumnsTitlesAndWidths) {
    EXPECT_EQ(Table()->model()->rowCount(), 3);
    EXPECT_EQ(Table()->model()->headerData(0, Qt::Horizontal).toString(), "Código");
    EXPECT_EQ(Table()->columnWidth(1), 181);
    EXPECT_EQ(Table()->model()->index(2, 1).data().toString(), "Sucata");
    // The design's clInfoBk has to arrive as the table's base colour.
    EXPECT_EQ(Table()->palette().color(QPalette::Base), QColor(0xff, 0xff, 0xe1));
}

TEST_F(RendererGridTest, EveryRowIsDrawnThroughTheDrawCellEventWithoutMovingTheDataSet) {
    int scrolls = 0;
    cds.AfterScroll = [&](data::ClientDataSet&) {
        ++scrolls;
    };
    // Row 1 is the one with a DTBAIXA. The handler's text is the last writing in the picture,
    // hence the use of back(); the rows before and after must not take on its colour.
    const CellPicture written = View().Picture(1, 1);
    EXPECT_EQ(written.Text(), "Doação");
    ASSERT_FALSE(written.writings.empty());
    EXPECT_EQ(written.writings.back().font.color, ui::clInactiveCaptionText);
    EXPECT_NE(View().Picture(0, 1).writings.back().font.color, ui::clInactiveCaptionText);
    EXPECT_NE(View().Picture(2, 1).writings.back().font.color, ui::clInactiveCaptionText);
    // Repaints at once, so the counters below also cover a real painting: the current record stays
    // 1 and no scroll event is seen.
    Table()->viewport()->repaint();
    EXPECT_EQ(cds.RecNo(), 1);
    EXPECT_EQ(scrolls, 0);
}

TEST_F(RendererGridTest, AClickOnACellMovesTheRowAndTheColumnAndFocusesTheGrid) {
    ClickCell(2, 1);
    EXPECT_TRUE(Grid().Focused());
    EXPECT_EQ(QApplication::focusWidget(), Table());
    EXPECT_EQ(cds.RecNo(), 3);
    EXPECT_EQ(Grid().SelectedIndex(), 1);
    EXPECT_EQ(Table()->currentIndex(), Table()->model()->index(2, 1));
}

TEST_F(RendererGridTest, TypingEditsTheCellAndLeavingTheRowPostsIt) {
    ClickCell(0, 1);
    // The typed text replaces the old "Venda" instead of being added to it, and the data set stays
    // in Edit until the row is left.
    TypeInto(Table(), "Venda à vista");
    EXPECT_TRUE(Grid().EditorActive());
    const CellPicture editing = View().Picture(0, 1);
    EXPECT_TRUE(editing.editor);
    EXPECT_EQ(editing.editorText, "Venda à vista");
    EXPECT_EQ(cds.State(), data::DataSetState::Edit);
    // Moving down posts the row before the second record becomes current.
    QTest::keyClick(Table(), Qt::Key_Down);
    EXPECT_EQ(cds.State(), data::DataSetState::Browse);
    EXPECT_EQ(cds.RecNo(), 2);
    cds.First();
    EXPECT_EQ(cds.FieldByName("NMTIPOOPERBEM").AsString(), "Venda à vista");
    EXPECT_EQ(Table()->model()->index(0, 1).data().toString(), "Venda à vista");
}

TEST_F(RendererGridTest, PageKeysAndTabMoveThroughTheCells) {
    ClickCell(0, 0);
    QTest::keyClick(Table(), Qt::Key_Tab);
    EXPECT_EQ(Grid().SelectedIndex(), 1);
    // With three rows a page goes past the end, so the move stops at the last record.
    QTest::keyClick(Table(), Qt::Key_PageDown);
    EXPECT_EQ(cds.RecNo(), 3);
    QTest::keyClick(Table(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(cds.RecNo(), 1);
}

TEST_F(RendererGridTest, TheEllipsisButtonOfTheSelectedCellReachesTheModel) {
    // The first click selects the cell, which brings up its button; the second hits the button.
    // The log must hold one entry, so the selecting click does not count as a press.
    ClickCell(1, 0);
    EXPECT_TRUE(View().Picture(1, 0).ellipsis);
    EXPECT_FALSE(View().Picture(1, 1).ellipsis);
    const QRect button = View().ButtonRect(Cell(1, 0));
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, button.center());
    EXPECT_EQ(log, QStringList{"ellipsis"});
}

TEST_F(RendererGridTest, RowsFollowTheDataSet) {
    // The row being appended already counts as a fourth row, marked with an asterisk in the
    // vertical header, and cancelling takes it away again.
    cds.Append();
    EXPECT_EQ(Table()->model()->rowCount(), 4);
    EXPECT_EQ(Table()->model()->headerData(3, Qt::Vertical).toString(), "*");
    cds.Cancel();
    EXPECT_EQ(Table()->model()->rowCount(), 3);
    cds.Last();
    EXPECT_EQ(Table()->currentIndex().row(), 2);
}

} // namespace
} // namespace zeb::desktop
