/*
 * These tests check what the disposal screen shows for an asset item and what its grid lets the
 * user do. Each one opens an operation holding one item in a chosen situation, puts a value into
 * the item record where needed, and then reads the field's display text or calls a grid handler
 * directly. The operation's situation decides most outcomes: texts and key filtering come with
 * situations 2 and 4, while 1 leaves the texts empty and the grid open for typing.
 */
#include "ItemsTest.h"

#include "disposal/TfrmBaixaBem.h"

#include "dataset/ClientDataSet.h"
#include "ui/Canvas.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"

namespace {

using zeb::data::ClientDataSet;
using zeb::ui::Color;

class ResultTexts : public zeb::test::ItemsTest {
protected:
    ClientDataSet& Items() const { return *Screen().cdsItCapaOperaBem; }
    zeb::data::Field& Item(const char* name) const {
        return Items().FieldByName(QLatin1String(name));
    }
    // An operation with one item, reloaded in that situation.
    void OpenWithItem(const char* situation) {
        const QString operation = NewOperation();
        OpenOperation(operation);
        AddItem(FreeAsset(), 1);
        // The item goes in before the situation changes, and the second opening makes the screen
        // read the operation again; without it the handlers would work with the situation loaded
        // earlier.
        SetSituation(operation, QLatin1String(situation));
        OpenOperation(operation);
        // ASSERT macros return without a value, so a helper that uses them has to be void.
        ASSERT_FALSE(Items().IsEmpty());
    }
    // Leaves the item in edit state with nothing posted, so the value lives in the loaded record
    // while the text is worked out.
    QString Shown(const char* field, const QString& value) {
        Items().Edit();
        Item(field).SetAsString(value);
        return Item(field).DisplayText();
    }
};

struct Status {
    // Becomes the end of the generated test name, so it has to be unique within the suite and free
    // of spaces and punctuation.
    const char* name;
    const char* situation;
    const char* deprec;
    const char* text;
};

// GoogleTest finds this by argument type, in the type's own namespace, and prints the case name
// instead of the raw bytes of the struct.
void PrintTo(const Status& value, std::ostream* out) {
    *out << value.name;
}

class DepreciationText : public ResultTexts, public testing::WithParamInterface<Status> {};

TEST_P(DepreciationText, TheStatusIsShownInWordsOnceProcessed) {
    const Status& c = GetParam();
    OpenWithItem(c.situation);
    EXPECT_EQ(Shown("DEPREC", QLatin1String(c.deprec)), QString::fromUtf8(c.text));
}

// DEP_TOT gives a text in situation 2 but none in situation 1, and a code outside the table gives
// an empty text even once processed.
INSTANTIATE_TEST_SUITE_P(
    Cases, DepreciationText,
    testing::Values(Status{"Total", "2", "DEP_TOT", "Totalmente depreciado."},
                    Status{"NotStarted", "2", "DEP_N_INI", "Depreciação não iniciada."},
                    Status{"Partial", "4", "DEP_PARC", "Parcialmente depreciado."},
                    Status{"Unknown", "2", "OUTRO", ""}, Status{"Pending", "1", "DEP_TOT", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct Result {
    const char* name;
    const char* situation;
    const char* value;
    const char* text;
    Color color;
};

void PrintTo(const Result& value, std::ostream* out) {
    *out << value.name;
}

class GainOrLoss : public ResultTexts, public testing::WithParamInterface<Result> {};

TEST_P(GainOrLoss, TheResultIsRoundedAndColoured) {
    const Result& c = GetParam();
    OpenWithItem(c.situation);
    // Opening the item may already have coloured the font, so the colour is taken here as the
    // reference for cases where no text appears.
    const Color before = Screen().dbeGanhoPerda->GetFont().color;
    EXPECT_EQ(Shown("RESULTADO", QLatin1String(c.value)), QString::fromUtf8(c.text));
    // An empty text must leave the font alone. For Pending the expected colour is therefore the
    // one read before, and the Color() in its row is not used.
    const Color expected = c.text[0] == '\0' ? before : c.color;
    EXPECT_EQ(Screen().dbeGanhoPerda->GetFont().color, expected);
}

// The sign is judged after rounding to two decimals: 0,004 becomes 0 and counts as neither gain
// nor loss. 0,285 must give 0,29 although the nearest double lies slightly below 0,285, so cutting
// or rounding the raw binary value would show 0,28.
INSTANTIATE_TEST_SUITE_P(
    Cases, GainOrLoss,
    testing::Values(
        Result{"Gain", "2", "150,5", "Ganho de Capital (150,5)", Color::FromRgb(0, 128, 0)},
        Result{"Loss", "2", "-80", "Perda de Capital (-80)", Color::FromRgb(255, 0, 0)},
        Result{"RoundsToNothing", "4", "0,004", "Não houve ganho e nem perda de capital.",
               Color::FromRgb(0, 0, 255)},
        Result{"RoundsUp", "2", "0,285", "Ganho de Capital (0,29)", Color::FromRgb(0, 128, 0)},
        Result{"Pending", "1", "150,5", "", Color()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultTexts, AProcessedOperationTakesOnlyFourCharactersInTheGrid) {
    OpenWithItem("2");
    // The characters from % to ( have the codes 37 to 40 and are kept; ) is 41, just past the
    // range, and 'a' (97) and '1' (49) lie well outside it.
    for (char16_t typed : {u'a', u'1', u'%', u'&', u'\'', u'(', u')'}) {
        QChar key(typed);
        // The handler receives the key by reference and discards it by setting it to 0.
        Screen().dbgBemKeyPress(*Screen().dbgBem, key);
        EXPECT_EQ(key, typed >= 37 && typed <= 40 ? QChar(typed) : QChar(0)) << char(typed);
    }
}

TEST_F(ResultTexts, APendingOperationLetsEveryCharacterIntoTheGrid) {
    OpenWithItem("1");
    QChar key(u'a');
    Screen().dbgBemKeyPress(*Screen().dbgBem, key);
    EXPECT_EQ(key, QChar(u'a'));
}

struct Drawing {
    const char* name;
    bool writtenOff;
    bool selected;
    Color background;
    Color text;
};

void PrintTo(const Drawing& value, std::ostream* out) {
    *out << value.name;
}

class CellDrawing : public ResultTexts, public testing::WithParamInterface<Drawing> {};

TEST_P(CellDrawing, RowsWrittenOffInFullAreDrawnInTheInactiveCaptionColour) {
    const Drawing& c = GetParam();
    OpenWithItem("2");
    // A date in this field is what marks the item as written off in full.
    if (c.writtenOff) {
        Items().Edit();
        Item("DTBAIXATOTABEMA").SetAsString(QStringLiteral("01/02/2026"));
    }
    zeb::ui::DBGrid& grid = *Screen().dbgBem;
    // The cell starts at 10,20 while the text is expected at 3,3, so the text position counts from
    // the cell's corner.
    const zeb::ui::Rect rect{10, 20, 90, 37};
    zeb::ui::Canvas canvas(rect);
    const zeb::ui::DrawState state =
        c.selected ? zeb::ui::DrawState(zeb::ui::DrawStateFlag::Selected) : zeb::ui::DrawState();
    Screen().dbgBemDrawColumnCell(grid, canvas, rect, 0, grid.ColumnAt(0), state);
    EXPECT_EQ(canvas.Background(), c.background);
    EXPECT_EQ(canvas.TextColor(), c.text);
    EXPECT_EQ(canvas.Text(), Item("CDPATRIBEMATIVO").DisplayText());
    EXPECT_EQ(canvas.TextX(), 3);
    EXPECT_EQ(canvas.TextY(), 3);
}

// The Selected row is also written off, which shows that the highlight colours win over the
// inactive caption colour.
INSTANTIATE_TEST_SUITE_P(Cases, CellDrawing,
                         testing::Values(Drawing{"InForce", false, false, zeb::ui::clInfoBk,
                                                 zeb::ui::clBlack},
                                         Drawing{"WrittenOff", true, false, zeb::ui::clInfoBk,
                                                 zeb::ui::clInactiveCaptionText},
                                         Drawing{"Selected", true, true, zeb::ui::clHighlight,
                                                 zeb::ui::clHighlightText}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

struct ColumnEditing {
    const char* name;
    const char* situation;
    const char* column;
    bool writtenOff;
    bool editing;
};

void PrintTo(const ColumnEditing& value, std::ostream* out) {
    *out << value.name;
}

class GridColumnEditing : public ResultTexts, public testing::WithParamInterface<ColumnEditing> {};

TEST_P(GridColumnEditing, OnlyTheCodeOfAPendingItemInForceIsTypedInTheGrid) {
    const ColumnEditing& c = GetParam();
    OpenWithItem(c.situation);
    if (c.writtenOff) {
        Items().Edit();
        Item("DTBAIXATOTABEMA").SetAsString(QStringLiteral("01/02/2026"));
    }
    zeb::ui::DBGrid& grid = *Screen().dbgBem;
    // Starts from the opposite of the expected result, so the check passes only if the handler
    // really sets the option.
    grid.SetOption(zeb::ui::GridOption::Editing, !c.editing);
    // The handler is given just the grid, so the column has to be selected before it is called.
    grid.SetSelectedIndex(grid.ColumnOf(QLatin1String(c.column)));
    Screen().dbgBemColEnter(grid);
    EXPECT_EQ(grid.HasOption(zeb::ui::GridOption::Editing), c.editing);
}

// The first row allows editing; each other row changes one condition of it (written off, situation
// 2, another column), and that alone turns editing off.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridColumnEditing,
    testing::Values(ColumnEditing{"CodePending", "1", "CDPATRIBEMATIVO", false, true},
                    ColumnEditing{"CodeWrittenOff", "1", "CDPATRIBEMATIVO", true, false},
                    ColumnEditing{"CodeProcessed", "2", "CDPATRIBEMATIVO", false, false},
                    ColumnEditing{"QuantityPending", "1", "QTITCAPAOPENOVO", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
