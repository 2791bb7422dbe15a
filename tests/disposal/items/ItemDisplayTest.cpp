/*
 * Checks how an item's numeric fields are shown while the row is browsed or edited, and which data
 * set the page control makes current in dtsPadrao. The display tests move cdsItCapaOperaBem
 * between its states and compare field formats, field texts and edit texts. The page tests
 * activate a tab, call the page control's handlers or click, and then read the data source. An
 * operation is opened and an item added before each check, in the test body or in the SetUp of
 * ItemPages.
 */
#include "ItemsTest.h"

#include "disposal/TfrmBaixaBem.h"

#include "dataset/ClientDataSet.h"
#include "dataset/Locale.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/PageControl.h"
#include "ui/TabSheet.h"

namespace {

using zeb::data::ClientDataSet;
using zeb::data::DataSetState;

// These are expected to carry "#,##0.00" in browse state and an empty format in the other states.
// A field that gains or loses the format on the screen needs the same change here.
const char* const kValueFields[] = {"VRAQUIBEMATIVO",  "VRTAXDEPITCANTE", "VRTAXANODEPBEM",
                                    "VRTAXDEPITCNOVO", "VRITCAPAOPERA",   "VRINIDEPBEM",
                                    "VRJADEPBEMATIVO", "VRFALTADEPBEM",   "PROPROCIONAL"};

class ItemDisplay : public zeb::test::ItemsTest {
protected:
    ClientDataSet& Items() const { return *Screen().cdsItCapaOperaBem; }
    zeb::data::Field& Item(const char* name) const {
        return Items().FieldByName(QLatin1String(name));
    }
};

struct State {
    const char* name;
    DataSetState state;
    // False means that DisplayFormat() must be empty, so the value shows unrounded.
    bool grouped;
};

// GoogleTest finds PrintTo through the argument's namespace, so it has to stay beside State.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const State& value, std::ostream* out) {
    *out << value.name;
}

class ItemDisplayState : public ItemDisplay, public testing::WithParamInterface<State> {};

TEST_P(ItemDisplayState, TheValueFieldsAreGroupedInBrowseOnly) {
    OpenOperation(NewOperation());
    AddItem(FreeAsset(), 1);
    switch (GetParam().state) {
    case DataSetState::Edit:
        Items().Edit();
        break;
    case DataSetState::Insert:
        Items().Append();
        break;
    case DataSetState::Inactive:
        Items().Close();
        break;
    case DataSetState::Browse:
        // Going through Edit and back shows that the format is restored on the return to browse,
        // not merely left over from the time before.
        Items().Edit();
        Items().Cancel();
        break;
    }
    // Stops the test if the state was not reached, since the format checks below would then speak
    // of another state.
    ASSERT_EQ(Items().State(), GetParam().state);
    for (const char* name : kValueFields)
        EXPECT_EQ(Item(name).DisplayFormat(), GetParam().grouped ? "#,##0.00" : "") << name;
    // These three have no format in any of the four states, Browse included.
    for (const char* name : {"QTITCAPAOPENOVO", "QTITCAPAOPEANTE", "RESULTADO"})
        EXPECT_EQ(Item(name).DisplayFormat(), "") << name;
}

// The last argument names each case after State::name, so the names must be unique and hold just
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ItemDisplayState,
                         testing::Values(State{"Browse", DataSetState::Browse, true},
                                         State{"Edit", DataSetState::Edit, false},
                                         State{"Insert", DataSetState::Insert, false},
                                         State{"Closed", DataSetState::Inactive, false}),
                         [](const testing::TestParamInfo<State>& info) { return info.param.name; });

// What the grid and the edits show of a value, while it is typed and after.
TEST_F(ItemDisplay, ValuesShowEveryDigitWhileTypedAndTwoGroupedDecimalsAfter) {
    const QString operation = NewOperation();
    OpenOperation(operation);
    AddItem(FreeAsset(), 1);
    Items().Edit();
    // Four decimals make the two displays differ: 1234.5678 reads "1234,5678" during the edit and
    // "1.234,57" after the post.
    Item("VRITCAPAOPERA").SetAsFloat(1234.5678);
    Item("VRAQUIBEMATIVO").SetAsFloat(98765.4321);

    EXPECT_EQ(Item("VRITCAPAOPERA").DisplayText(), "1234,5678");
    EXPECT_EQ(Screen().dbeVrItCapaOpera->Text(), "1234,5678");
    EXPECT_EQ(Screen().dbeVrAquisicao->Text(), "98765,4321");

    ASSERT_TRUE(Act([&] { Items().Post(); })) << TakeErrors().join(' ').toStdString();

    EXPECT_EQ(Item("VRITCAPAOPERA").DisplayText(), "1.234,57");
    EXPECT_EQ(Screen().dbeVrItCapaOpera->Text(), "1.234,57");
    // The post's quantity rule takes the acquisition value from the asset again.
    EXPECT_EQ(Screen().dbeVrAquisicao->Text(),
              zeb::data::Locale::FormatDisplay(Item("VRAQUIBEMATIVO").AsFloat(), "#,##0.00"));
    // The format rounds the text alone; the field keeps all four decimals through the post.
    EXPECT_EQ(Item("VRITCAPAOPERA").AsFloat(), 1234.5678);
}

// The remarks take up to 2000 characters from the server, 255 from the keys.
TEST_F(ItemDisplay, TheRemarksMemoTakesAtMost255TypedCharacters) {
    OpenOperation(NewOperation());
    AddItem(FreeAsset(), 1);
    ShowItemData();
    Screen().dbmObsOperBaixa->SetFocus();

    // Of the 300 characters the last 45 are dropped. Nothing here calls Edit(), so the Edit state
    // expected below comes from the typing.
    Screen().TypeText(QString(300, QLatin1Char('a')));

    EXPECT_EQ(Items().State(), DataSetState::Edit);
    EXPECT_EQ(Screen().dbmObsOperBaixa->Text().size(), 255);
    ASSERT_TRUE(Act([&] { Items().Post(); })) << TakeErrors().join(' ').toStdString();
    EXPECT_EQ(Item("DSOBSITCAPAOPER").AsString(), QString(255, QLatin1Char('a')));
}

class ItemPages : public ItemDisplay {
protected:
    void SetUp() override {
        ItemDisplay::SetUp();
        OpenOperation(NewOperation());
        AddItem(FreeAsset(), 1);
    }
};

struct Page {
    const char* name;
    // Pointers to members, because the parameters are built before any fixture or screen exists;
    // the test resolves them against its own screen with ".*".
    zeb::ui::TabSheet* TfrmBaixaBem::*sheet;
    ClientDataSet* TfrmBaixaBem::*current;
};

void PrintTo(const Page& value, std::ostream* out) {
    *out << value.name;
}

class ItemPageData : public ItemPages, public testing::WithParamInterface<Page> {};

// The record commands act on the rows of the page shown, whether the page
// changed or the focus came into the page control.
TEST_P(ItemPageData, ThePageShownDecidesTheCurrentDataSet) {
    TfrmBaixaBem& screen = Screen();
    ClientDataSet* expected = screen.*GetParam().current;
    screen.pgcBem->SetActivePage(screen.*GetParam().sheet);

    // None of the cases expects the header's data set, so putting it back before each handler
    // proves that the handler itself made the assignment.
    screen.dtsPadrao.SetDataSet(screen.cdsCapaOperaBem);
    screen.pgcBemChange(*screen.pgcBem);
    EXPECT_EQ(screen.dtsPadrao.DataSet(), expected);

    screen.dtsPadrao.SetDataSet(screen.cdsCapaOperaBem);
    screen.pgcBemEnter(*screen.pgcBem);
    EXPECT_EQ(screen.dtsPadrao.DataSet(), expected);

    // Leaving the page control keeps the page's data set and does not go back to the header's.
    screen.pgcBemExit(*screen.pgcBem);
    EXPECT_EQ(screen.dtsPadrao.DataSet(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemPageData,
    testing::Values(
        Page{"Bens", &TfrmBaixaBem::tshBens, &TfrmBaixaBem::cdsItCapaOperaBem},
        Page{"DadosDaOperacao", &TfrmBaixaBem::tshDadosOperacao, &TfrmBaixaBem::cdsItCapaOperaBem},
        Page{"Especificacao", &TfrmBaixaBem::tshEspecificacao, &TfrmBaixaBem::cdsEspecItCapa},
        Page{"Contabilizacao", &TfrmBaixaBem::tshContab, &TfrmBaixaBem::cdsCtblItCapa}),
    [](const testing::TestParamInfo<Page>& info) { return info.param.name; });

// A click on a tab, as the user does it, runs the page control's reactions.
TEST_F(ItemPages, AClickOnATabMakesItsRowsCurrent) {
    TfrmBaixaBem& screen = Screen();
    ShowItemData();
    // The source starts on a data set that neither click expects, so the first check cannot pass
    // without a reaction.
    screen.dtsPadrao.SetDataSet(screen.cdsCapaOperaBem);

    ASSERT_TRUE(screen.pgcBem->ClickTab(*screen.tshBens));
    EXPECT_EQ(screen.dtsPadrao.DataSet(), screen.cdsItCapaOperaBem);
    ASSERT_TRUE(screen.pgcBem->ClickTab(*screen.tshContab));
    EXPECT_EQ(screen.dtsPadrao.DataSet(), screen.cdsCtblItCapa);
}

// Assigning the data source again would tell its observers of a change.
TEST_F(ItemPages, TheCurrentDataSetIsAssignedOnlyWhenItChanges) {
    TfrmBaixaBem& screen = Screen();
    screen.pgcBem->SetActivePage(screen.tshBens);
    // Page and source already agree here, and the assignment comes before the counter is installed
    // so that it is not counted itself.
    screen.dtsPadrao.SetDataSet(screen.cdsItCapaOperaBem);
    int changes = 0;
    const auto screensHandler = screen.dtsPadrao.OnStateChange;
    screen.dtsPadrao.OnStateChange = [&](zeb::data::DataSource&) {
        ++changes;
    };
    screen.pgcBemChange(*screen.pgcBem);
    screen.pgcBemEnter(*screen.pgcBem);
    // The lambda refers to the local counter, so the screen's own handler goes back before the
    // test ends.
    screen.dtsPadrao.OnStateChange = screensHandler;
    EXPECT_EQ(changes, 0);
}

} // namespace
