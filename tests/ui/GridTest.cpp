/*
 * Checks how a data grid moves between cells and rows, edits fields, and draws, against a client
 * dataset reached through a data source. Typed text lives in the cell editor first, is written to
 * the field when the cell is left or Enter is pressed, and is posted when the row is left.
 * Handlers append to the shared log, so many tests compare the exact order of column events and
 * posts. The dataset starts with two rows, coded 000001 and 000002, and the grid starts focused on
 * the first cell.
 */
#include "DataFixture.h"

#include "ui/DBGrid.h"
#include "ui/Edit.h"

#include "core/Abort.h"
#include "core/Error.h"

namespace zeb::ui::test {
namespace {

// Prepares a grid with three declared columns and a second control to take the focus. The grid is
// created before the edit, which puts the edit next when Tab leaves the grid.
class GridTest : public DataTest {
protected:
    GridTest() {
        grid.SetDataSource(&dts);
        grid.AddColumn("CDTIPOOPERBEM").SetWidth(94);
        grid.AddColumn("NMTIPOOPERBEM");
        grid.AddColumn("VRITCAPAOPERA");
        grid.OnColExit = [this](Component&) {
            // Logs both the index and the field's value, which reveals whether the cell had been
            // written, and on which row, when the handler ran.
            Log(QStringLiteral("colexit %1 %2")
                    .arg(grid.SelectedIndex())
                    .arg(grid.SelectedField()->AsString()));
        };
        grid.OnColEnter = [this](Component&) {
            Log(QStringLiteral("colenter %1").arg(grid.SelectedIndex()));
        };
        cds.BeforePost = [this](data::ClientDataSet&) {
            Log("post");
            // Read at post time, so a test can switch refusal on after construction.
            if (refusePost)
                throw Abort();
        };
        form.Show();
        grid.SetFocus();
        // Showing the form and focusing the grid may log events; tests start from an empty log.
        log.clear();
    }

    DBGrid& grid = Make<DBGrid>("dbgBem");
    Edit& elsewhere = Make<Edit>("edtOutro");
    bool refusePost = false;
};

TEST_F(GridTest, ColumnsComeFromVisibleFieldsUntilDeclared) {
    auto& plain = Make<DBGrid>("dbgPadrao");
    // One hidden field leaves three automatic columns, titled by display label where set and by
    // field name otherwise. The first AddColumn discards the automatic set, so the count drops
    // from three to one.
    Field("DTCAPAOPEBEM").SetVisible(false);
    Field("NMTIPOOPERBEM").SetDisplayLabel("Nome");
    plain.SetDataSource(&dts);
    ASSERT_EQ(plain.ColumnCount(), 3);
    EXPECT_EQ(plain.ColumnAt(1).Title(), "Nome");
    EXPECT_EQ(plain.ColumnAt(0).Title(), "CDTIPOOPERBEM");
    plain.AddColumn("VRITCAPAOPERA").SetTitle("Valor");
    ASSERT_EQ(plain.ColumnCount(), 1);
    EXPECT_EQ(plain.ColumnAt(0).Title(), "Valor");
    EXPECT_EQ(plain.ColumnOf("vritcapaopera"), 0);
    // An unknown field name gives -1, whereas an index out of range throws.
    EXPECT_EQ(plain.ColumnOf("NADA"), -1);
    EXPECT_THROW(plain.ColumnAt(3), Error);
}

TEST_F(GridTest, LeavingAColumnWritesTheCellThenRunsColExitThenColEnter) {
    grid.TypeKey('7');
    form.KeyDown(Key::Right);
    // The handler already reads 7 while index 0 is still selected, so the cell is written before
    // OnColExit and the index moves after it. No post is logged: changing column leaves the record
    // in edit.
    EXPECT_EQ(log, (QStringList{"colexit 0 7", "colenter 1"}));
    EXPECT_EQ(grid.SelectedIndex(), 1);
    EXPECT_EQ(cds.State(), data::DataSetState::Edit);
}

// OnColExit can veto the move: its exception passes through SetSelectedIndex before the index
// changes, and OnColEnter does not run.
TEST_F(GridTest, AnAbortInColExitKeepsTheColumn) {
    grid.OnColExit = [](Component&) {
        throw Abort();
    };
    EXPECT_THROW(grid.SetSelectedIndex(2), Abort);
    EXPECT_EQ(grid.SelectedIndex(), 0);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(GridTest, AColExitSelectingAColumnItselfWins) {
    grid.OnColExit = [this](Component&) {
        Log("colexit");
        // The nested call wins over the outer request for column 2. It does not run OnColExit
        // again, which would recurse, and OnColEnter runs once, for column 1.
        grid.SetSelectedIndex(1);
    };
    grid.SetSelectedIndex(2);
    EXPECT_EQ(grid.SelectedIndex(), 1);
    EXPECT_EQ(log, (QStringList{"colexit", "colenter 1"}));
}

TEST_F(GridTest, LeavingAnEditedRowPostsIt) {
    grid.TypeKey('9');
    form.KeyDown(Key::Down);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(cds.State(), data::DataSetState::Browse);
    // Goes back to the row just left to read the posted value. The log holds only the post, so a
    // row change on its own raises no column events.
    cds.First();
    EXPECT_EQ(Field("CDTIPOOPERBEM").AsString(), "9");
    EXPECT_EQ(log, QStringList{"post"});
}

TEST_F(GridTest, AFailedPostKeepsTheGridOnTheRow) {
    refusePost = true;
    grid.TypeKey('9');
    // The cell reaches the field before the post is tried, so after the refusal the record is
    // still in edit with 9 in it and nothing typed is lost. A click on another row meets the same
    // refusal.
    EXPECT_THROW(form.KeyDown(Key::Down), Abort);
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(cds.State(), data::DataSetState::Edit);
    EXPECT_EQ(Field("CDTIPOOPERBEM").AsString(), "9");
    EXPECT_THROW(grid.ClickCell(1, 0), Abort);
    EXPECT_EQ(grid.Row(), 0);
}

// Insert places the new row at the current position, so the count becomes 3 with the grid on row
// 0. Down then cancels it without posting and lands on the old first row, not one further.
TEST_F(GridTest, AnUntouchedNewRowIsCancelledWhenLeft) {
    form.KeyDown(Key::Insert);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.Row(), 0);
    form.KeyDown(Key::Down);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(Field("CDTIPOOPERBEM").AsString(), "000001");
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(GridTest, DownOnTheLastRowAppendsOnce) {
    grid.MoveToRow(1);
    form.KeyDown(Key::Down);
    EXPECT_EQ(cds.State(), data::DataSetState::Insert);
    EXPECT_EQ(grid.Row(), 2);
    // The appended row is still untouched, so pressing Down again does not pile up a fourth row.
    form.KeyDown(Key::Down);
    EXPECT_EQ(grid.RowCount(), 3);
    // With editing switched off, Down at the end has no right to append, and the count stays at
    // two after the cancel.
    grid.SetOption(GridOption::Editing, false);
    cds.Cancel();
    form.KeyDown(Key::Down);
    EXPECT_EQ(grid.RowCount(), 2);
}

TEST_F(GridTest, TypingEditsOnlyWhereEditingIsAllowed) {
    struct Case {
        const char* name;
        // Called with true it blocks editing, with false it restores it. Settings that express
        // permission, such as the Editing option and auto-edit, are therefore passed inverted.
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        {"grid option",
         [&](bool on) {
             grid.SetOption(GridOption::Editing, !on);
         }},
        {"grid read-only",
         [&](bool on) {
             grid.SetReadOnly(on);
         }},
        {"column read-only",
         [&](bool on) {
             grid.ColumnAt(0).SetReadOnly(on);
         }},
        {"field read-only",
         [&](bool on) {
             Field("CDTIPOOPERBEM").SetReadOnly(on);
         }},
        {"no auto-edit",
         [&](bool on) {
             dts.SetAutoEdit(!on);
         }},
    };
    QString seen;
    grid.OnKeyPress = [&](Component&, QChar& key) {
        seen += key;
    };
    for (const Case& c : cases) {
        c.set(true);
        seen.clear();
        grid.TypeKey('5');
        // The key handler sees the key even where editing is blocked; only the editor and the
        // dataset stay unchanged.
        EXPECT_EQ(seen, "5") << c.name;
        EXPECT_EQ(grid.EditorText(), "000001") << c.name;
        EXPECT_EQ(cds.State(), data::DataSetState::Browse) << c.name;
        // Undoes the block so that the next case tests one obstacle alone.
        c.set(false);
    }
}

TEST_F(GridTest, TheKeyPressHandlerMayDiscardAKey) {
    grid.OnKeyPress = [](Component&, QChar& key) {
        if (!key.isDigit())
            key = QChar();
    };
    grid.TypeText("a1b");
    EXPECT_EQ(grid.EditorText(), "1");
}

TEST_F(GridTest, TheFirstKeyReplacesTheCellAndEscapeUndoesStepByStep) {
    // The 1 replaces 000001 and the 2 is appended to it. The first Escape restores the cell text
    // but leaves the dataset in edit; the second cancels the record edit.
    grid.TypeText("12");
    EXPECT_EQ(grid.EditorText(), "12");
    EXPECT_TRUE(grid.EditorModified());
    grid.TypeKey(kEscape);
    EXPECT_EQ(grid.EditorText(), "000001");
    EXPECT_EQ(cds.State(), data::DataSetState::Edit);
    grid.TypeKey(kEscape);
    EXPECT_EQ(cds.State(), data::DataSetState::Browse);
}

TEST_F(GridTest, EnterWritesTheCellIntoTheField) {
    grid.TypeText("33");
    grid.TypeKey(kEnter);
    EXPECT_EQ(Field("CDTIPOOPERBEM").AsString(), "33");
    // Once written, the editor no longer counts as modified.
    EXPECT_FALSE(grid.EditorModified());
}

TEST_F(GridTest, TabMovesThroughCellsAndRowsThenLeavesTheGrid) {
    QStringList cells;
    for (int i = 0; i < 6; ++i) {
        grid.TypeKey(kTab);
        cells << QStringLiteral("%1,%2").arg(grid.Row()).arg(grid.SelectedIndex());
    }
    // From cell 0,0 five Tabs reach the last cell, wrapping to the next row after column 2. The
    // sixth has nowhere to go, so the position repeats and the focus passes to the next control;
    // no row is appended.
    EXPECT_EQ(cells, (QStringList{"0,1", "0,2", "1,0", "1,1", "1,2", "1,2"}));
    EXPECT_TRUE(elsewhere.Focused());
    grid.SetFocus();
    form.KeyDown(Key::BackTab);
    EXPECT_EQ(grid.SelectedIndex(), 1);
    // With the option off, Tab leaves the grid at once, though column 2 is still to the right.
    grid.SetOption(GridOption::Tabs, false);
    grid.TypeKey(kTab);
    EXPECT_TRUE(elsewhere.Focused());
}

TEST_F(GridTest, LeavingTheGridWritesTheCellBeforeItsExitHandler) {
    QString seen;
    grid.OnExit = [&](Component&) {
        // OnExit may rely on the field, because the pending cell text is stored before it runs.
        seen = Field("CDTIPOOPERBEM").AsString();
    };
    grid.TypeText("8");
    elsewhere.SetFocus();
    EXPECT_EQ(seen, "8");
}

TEST_F(GridTest, LeavingTheGridCancelsAnUntouchedNewRowOnly) {
    form.KeyDown(Key::Insert);
    elsewhere.SetFocus();
    EXPECT_EQ(cds.State(), data::DataSetState::Browse);
    EXPECT_EQ(grid.RowCount(), 2);

    grid.SetFocus();
    form.KeyDown(Key::Insert);
    grid.TypeKey('4');
    elsewhere.SetFocus();
    // A new row with typed data survives loss of focus, neither cancelled nor posted.
    EXPECT_EQ(cds.State(), data::DataSetState::Insert);
    EXPECT_EQ(Field("CDTIPOOPERBEM").AsString(), "4");

    // Without this option even an untouched new row stays. The typed row is cancelled first so
    // that the following Insert starts from browse state.
    grid.SetOption(GridOption::CancelOnExit, false);
    cds.Cancel();
    grid.SetFocus();
    form.KeyDown(Key::Insert);
    elsewhere.SetFocus();
    EXPECT_EQ(cds.State(), data::DataSetState::Insert);
}

TEST_F(GridTest, TheEllipsisButtonShowsOnlyWithEditing) {
    int clicks = 0;
    grid.OnEditButtonClick = [&](Component&) {
        ++clicks;
    };
    // The column has no ellipsis style yet, so there is no button to click.
    EXPECT_FALSE(grid.EditButtonClick());
    grid.ColumnAt(0).SetButtonStyle(ButtonStyle::Ellipsis);
    grid.SetOption(GridOption::Editing, false);
    EXPECT_FALSE(grid.ShowsEditButton());
    grid.SetOption(GridOption::Editing, true);
    // A read-only column keeps its button, unlike a grid with editing off. Clicking it also brings
    // the focus back to the grid.
    grid.ColumnAt(0).SetReadOnly(true);
    elsewhere.SetFocus();
    EXPECT_TRUE(grid.EditButtonClick());
    EXPECT_TRUE(grid.Focused());
    EXPECT_EQ(clicks, 1);
}

TEST_F(GridTest, ClickingACellMovesThereThenRunsCellClick) {
    elsewhere.SetFocus();
    grid.OnCellClick = [this](DBGrid&, Column& column) {
        Log("cellclick " + column.FieldName());
    };
    EXPECT_TRUE(grid.ClickCell(1, 2));
    EXPECT_TRUE(grid.Focused());
    EXPECT_EQ(grid.Row(), 1);
    // Leaving column 0 reports 000002, the second row's code, so the row moves first and the
    // column afterwards. The cell click comes last, when both are settled.
    EXPECT_EQ(log, (QStringList{"colexit 0 000002", "colenter 2", "cellclick VRITCAPAOPERA"}));
    grid.SetEnabled(false);
    EXPECT_FALSE(grid.ClickCell(0, 0));
}

TEST_F(GridTest, DefaultDrawingHighlightsTheSelectedCell) {
    grid.SetColor(clInfoBk);
    const Canvas selected = grid.DrawCell(0, 0);
    EXPECT_EQ(selected.Background(), clHighlight);
    EXPECT_EQ(selected.TextColor(), clHighlightText);
    EXPECT_EQ(selected.Text(), "000001");
    EXPECT_EQ(selected.TextX(), 2);
    EXPECT_EQ(selected.TextY(), 2);
    const Canvas other = grid.DrawCell(0, 2);
    EXPECT_EQ(other.Background(), clInfoBk);
    EXPECT_EQ(other.TextColor(), clWindowText);
    EXPECT_EQ(other.Text(), "1.234,50");
    // The first column starts at 12 and takes its width of 94 plus one, the second 64 plus one.
    // The third therefore begins at 12 + 95 + 65 = 172 and ends at 236.
    EXPECT_EQ(other.Cell(), (Rect{12 + 95 + 65, 18, 12 + 95 + 65 + 64, 35}));
    elsewhere.SetFocus();
    // The selection loses its highlight with the focus unless AlwaysShowSelection is set.
    EXPECT_EQ(grid.DrawCell(0, 0).Background(), clInfoBk);
    grid.SetOption(GridOption::AlwaysShowSelection, true);
    EXPECT_EQ(grid.DrawCell(0, 0).Background(), clHighlight);
}

TEST_F(GridTest, ADrawHandlerMayRepaintTheCell) {
    grid.OnDrawColumnCell = [](DBGrid&, Canvas& canvas, const Rect& rect, int, Column& column,
                               DrawState state) {
        canvas.Brush.color = state.testFlag(DrawStateFlag::Selected) ? clHighlight : clInfoBk;
        canvas.Font.color = clInactiveCaptionText;
        // The default text is drawn before the handler runs; filling the cell removes it, which is
        // why one writing remains at the end.
        canvas.FillRect(rect);
        canvas.TextOut(rect.left + 3, rect.top + 3, "[" + column.Field()->DisplayText() + "]");
    };
    const Canvas canvas = grid.DrawCell(0, 1);
    EXPECT_EQ(canvas.Background(), clInfoBk);
    EXPECT_EQ(canvas.TextColor(), clInactiveCaptionText);
    EXPECT_EQ(canvas.Text(), "[Venda]");
    // Text positions are relative to the cell: written at rect.left + 3, read back as 3.
    EXPECT_EQ(canvas.TextX(), 3);
    EXPECT_EQ(canvas.Writings().size(), 1u);
}

TEST_F(GridTest, OtherRowsAreDrawnWithTheirOwnValuesWithoutMoving) {
    QStringList seen;
    grid.OnDrawColumnCell = [&](DBGrid&, Canvas&, const Rect&, int, Column& column, DrawState) {
        seen << column.Field()->DisplayText();
    };
    const int before = grid.Row();
    const Canvas second = grid.DrawCell(1, 0);
    // The handler draws nothing, so the default text stands. During the call the column's field
    // shows the values of the drawn row, while the grid's own row is unchanged afterwards.
    EXPECT_EQ(second.Text(), "000002");
    EXPECT_EQ(second.Background(), grid.GetColor());
    EXPECT_EQ(seen, QStringList{"000002"});
    EXPECT_EQ(grid.Row(), before);
    EXPECT_THROW(grid.DrawCell(grid.RowCount(), 0), Error);
}

TEST_F(GridTest, PickListChoicesGoToTheFieldAtOnce) {
    grid.ColumnAt(1).SetPickList({"Crédito", "Débito"});
    grid.SetSelectedIndex(1);
    // The choice reaches the field without Enter or leaving the cell. A value outside the list
    // throws, but with the button style None selection is simply refused with false, even for a
    // listed value.
    EXPECT_TRUE(grid.PickListSelect("Débito"));
    EXPECT_EQ(Field("NMTIPOOPERBEM").AsString(), "Débito");
    EXPECT_THROW(grid.PickListSelect("Outro"), Error);
    grid.ColumnAt(1).SetButtonStyle(ButtonStyle::None);
    EXPECT_FALSE(grid.PickListSelect("Crédito"));
}

TEST_F(GridTest, FocusFieldSelectsTheColumnAndFocusesTheGrid) {
    elsewhere.SetFocus();
    EXPECT_TRUE(form.FocusField(Field("VRITCAPAOPERA")));
    EXPECT_TRUE(grid.Focused());
    EXPECT_EQ(grid.SelectedIndex(), 2);
    // This field has no column in the grid, so there is nothing to focus.
    EXPECT_FALSE(form.FocusField(Field("DTCAPAOPEBEM")));
}

TEST_F(GridTest, CtrlDeleteAsksFirst) {
    // Answers are used in the order queued: the first keeps the record, the second deletes it.
    dialogs.AnswerConfirm(false);
    dialogs.AnswerConfirm(true);
    form.KeyDown(Key::CtrlDelete);
    EXPECT_EQ(grid.RowCount(), 2);
    form.KeyDown(Key::CtrlDelete);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::BoxKind::Confirm),
              (QStringList{"Excluir o registro?", "Excluir o registro?"}));
}

TEST_F(GridTest, ACodeAssignmentReplacesTheCellEditor) {
    grid.TypeText("5");
    // An assignment from code takes precedence over unsaved typing: the pending 5 is dropped and
    // cannot overwrite the new value later.
    Field("CDTIPOOPERBEM").SetAsString("000009");
    EXPECT_EQ(grid.EditorText(), "000009");
    EXPECT_FALSE(grid.EditorModified());
}

} // namespace
} // namespace zeb::ui::test
