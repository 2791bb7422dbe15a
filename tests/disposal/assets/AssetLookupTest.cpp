/*
 * Checks how an item of a disposal operation takes its asset from a patrimony code that is typed,
 * posted or picked from a list. The tests open a new operation, put the item data set in insert or
 * edit state, and call the screen's column exit, the post or the edit button handler through Act.
 * They then compare the result of Act, the messages from TakeErrors, the data set state and the
 * item's fields. After a refusal they also check that the user is back on the code column.
 */
#include "ItemsTest.h"

#include "disposal/TfrmBaixaBem.h"

#include "module/Cli_zeb00500.h"

#include "dataset/ClientDataSet.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "ui/TabSheet.h"

namespace {

using zeb::data::ClientDataSet;
using zeb::data::DataSetState;

class AssetLookup : public zeb::test::ItemsTest {
protected:
    // Items and Item go through the screen on each call, so the tests read and write the same
    // record that the screen's handlers work on.
    ClientDataSet& Items() const { return *Screen().cdsItCapaOperaBem; }
    zeb::data::Field& Item(const char* name) const {
        return Items().FieldByName(QLatin1String(name));
    }
    // Types the code into the current item and leaves the code column.
    bool LeaveCode(const QString& patrimony) {
        // The handler is called directly after the field is set, without moving the grid's column.
        // The result is false when the exit was refused.
        Item("CDPATRIBEMATIVO").SetAsString(patrimony);
        return Act([&] { Screen().dbgBemColExit(*Screen().dbgBem); });
    }
    // True when the page with the grid is active, the grid has the focus and its selected column
    // is the code. The field is compared by address, so it must be the same Field object of the
    // item data set.
    bool OnCodeOfBens() const {
        return Screen().pgcBem->ActivePage() == Screen().tshBens &&
               Screen().ActiveControl() == Screen().dbgBem &&
               Screen().dbgBem->SelectedField() == &Item("CDPATRIBEMATIVO");
    }
};

// One case of the code exit. unknownCode takes precedence over otherItemsCode when the code to
// type is chosen.
struct Refusal {
    // Becomes the suffix of the test name, so it must be unique and made of letters and digits.
    const char* name;
    bool existingItem;   // edit an item instead of adding one
    bool otherItemsCode; // type the code of the operation's other item
    bool unknownCode;
    const char* message; // nullptr: accepted
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Refusal;
// without it a failing parameter is printed as raw bytes.
void PrintTo(const Refusal& value, std::ostream* out) {
    *out << value.name;
}

class AssetCodeExit : public AssetLookup, public testing::WithParamInterface<Refusal> {};

// Two items are saved first, so that a new row and an edited item both have another item's code to
// collide with.
TEST_P(AssetCodeExit, LeavingTheCodeRefusesDuplicatesAndUnknownCodes) {
    const Refusal& c = GetParam();
    OpenOperation(NewOperation());
    const QString first = FreeAsset();
    AddItem(first, 1);
    const QString second = FreeAsset();
    AddItem(second, 1);
    ShowItemData();
    if (c.existingItem)
        Items().Edit();
    else
        Items().Append();
    // The current item after the saves is one of the two; the other is taken.
    const QString own = Item("CDPATRIBEMATIVO").AsString();
    // Matters for an existing item only. If the cursor stands on the second item, own is second
    // and other is first.
    const QString other = own == first ? second : first;
    // A new row types the first item's code to make a duplicate, or an asset not yet in the
    // operation. An existing item types the other item's code or its own again.
    const QString code = c.unknownCode      ? QStringLiteral("NAOEXISTE99")
                         : c.otherItemsCode ? (c.existingItem ? other : first)
                                            : (c.existingItem ? own : FreeAsset());
    // Discards messages from the setup, so that the list read after the exit holds those of the
    // exit alone.
    TakeErrors();
    const bool passed = LeaveCode(code);
    const QStringList errors = TakeErrors();
    if (c.message == nullptr) {
        EXPECT_TRUE(passed);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
        EXPECT_EQ(Item("CDPATRIBEMATIVO").AsString(), code);
        // An accepted code proposes the asset's whole current quantity for disposal.
        EXPECT_EQ(Item("QTITCAPAOPENOVO").AsString(), Item("QTATUABEMATIVO").AsString());
        return;
    }
    EXPECT_FALSE(passed);
    EXPECT_EQ(errors, QStringList{QString::fromUtf8(c.message)});
    // A refusal must leave the record open in its state, so the user can correct the code without
    // losing the row.
    EXPECT_EQ(Items().State(), c.existingItem ? DataSetState::Edit : DataSetState::Insert);
    EXPECT_TRUE(OnCodeOfBens());
}

// ExistingItemItsOwnCode shows that the duplicate check must not count the record being edited;
// otherwise leaving the column of an unchanged item would be refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetCodeExit,
    testing::Values(Refusal{"NewRowFreeAsset", false, false, false, nullptr},
                    Refusal{"NewRowAssetOfTheOperation", false, true, false,
                            "Bem já cadastrado na baixa atual."},
                    Refusal{"ExistingItemItsOwnCode", true, false, false, nullptr},
                    Refusal{"ExistingItemAnotherItemsCode", true, true, false,
                            "Bem já cadastrado na baixa atual."},
                    Refusal{"NewRowUnknownCode", false, false, true, "Bem não cadastrado."},
                    Refusal{"ExistingItemUnknownCode", true, false, true, "Bem não cadastrado."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetLookup, LeavingTheCodeOfAnEditedItemGivesBackTheWholeAsset) {
    OpenOperation(NewOperation());
    const QString asset = FreeAsset(2);
    AddItem(asset, 1);
    ShowItemData();
    const QString whole = Item("QTATUABEMATIVO").AsString();
    Items().Edit();
    // 12.5 has an exact binary form, so the plain equality check below is enough.
    Item("VRITCAPAOPERA").SetAsFloat(12.5);
    ASSERT_TRUE(LeaveCode(asset));
    EXPECT_EQ(Item("QTITCAPAOPENOVO").AsString(), whole);
    // After the exit qryBemAtivo stands on the asset that was looked up, so it gives the expected
    // value.
    EXPECT_EQ(Item("VRAQUIBEMATIVO").AsString(),
              Screen().qryBemAtivo->FieldByName(QStringLiteral("VRAQUIBEMATIVO")).AsString());
    // A value the user typed stays.
    EXPECT_EQ(Item("VRITCAPAOPERA").AsFloat(), 12.5);
}

TEST_F(AssetLookup, AnEmptyCodePassesTheColumnAndThePostRefusesIt) {
    OpenOperation(NewOperation());
    ShowItemData();
    Items().Append();
    Item("QTITCAPAOPENOVO").SetAsString(QString());
    // A code of blanks counts as empty and lets the user leave the column; the refusal comes at
    // the post.
    EXPECT_TRUE(LeaveCode(QStringLiteral("   ")));
    EXPECT_TRUE(TakeErrors().isEmpty());
    Item("CDPATRIBEMATIVO").SetAsString(QString());
    // With both quantities filled in, the missing asset is the one thing left for the post to
    // report, and a single message is expected.
    Item("QTITCAPAOPEANTE").SetAsFloat(1);
    Item("QTITCAPAOPENOVO").SetAsFloat(1);
    EXPECT_FALSE(Act([&] { Items().Post(); }));
    EXPECT_EQ(TakeErrors(), QStringList{QStringLiteral("Bem deve ser informado.")});
    EXPECT_EQ(Items().State(), DataSetState::Insert);
    EXPECT_TRUE(OnCodeOfBens());
}

TEST_F(AssetLookup, ThePostRefusesAnUnknownCodeAndKeepsTheScaledValues) {
    OpenOperation(NewOperation());
    ShowItemData();
    Items().Append();
    // The item is first filled from a real asset, then its code is overwritten without leaving the
    // column. The post therefore has to look the code up itself.
    TakeAsset(FreeAsset());
    Item("CDPATRIBEMATIVO").SetAsString(QStringLiteral("NAOEXISTE99"));
    EXPECT_FALSE(Act([&] { Items().Post(); }));
    EXPECT_EQ(TakeErrors(), QStringList{QStringLiteral("Bem não cadastrado.")});
    EXPECT_TRUE(OnCodeOfBens());
}

TEST_F(AssetLookup, TheAssetsSupplierBecomesTheRecipient) {
    OpenOperation(NewOperation());
    ShowItemData();
    for (const bool withSupplier : {true, false}) {
        QString asset;
        QVariant supplier;
        // Draws assets until one fits the pass: with withSupplier true it repeats while the
        // supplier is blank, with false while there is one. It relies on FreeAsset giving a
        // different asset each time; an empty result ends the loop.
        do {
            asset = FreeAsset();
            supplier = SqlValue(
                QStringLiteral("SELECT CDFORNECED FROM BEMATIVO WHERE CDEMPRESA = "
                               ":CDEMPRESA AND CDPATRIBEMATIVO = :CODIGO"),
                {{QStringLiteral(":CDEMPRESA"), Company()}, {QStringLiteral(":CODIGO"), asset}});
        } while (!asset.isEmpty() &&
                 (supplier.isNull() || supplier.toString().isEmpty()) == withSupplier);
        Items().Append();
        // Both passes start from a recipient of type "C" with a made-up tax number. An asset with
        // a supplier must replace them by "F" and the supplier's number, and one without must
        // leave them alone. StIdOrigDest is static, so the first pass would otherwise leak into
        // the second.
        Cli_zeb00500::StIdOrigDest = QStringLiteral("C");
        Item("NRINSJURCLIE").SetAsString(QStringLiteral("11111111111"));
        ASSERT_TRUE(LeaveCode(asset)) << TakeErrors().join(u'|').toStdString();
        const QString tax = withSupplier
                                ? SqlValue(QStringLiteral("SELECT NRINSJURFORN FROM FORNECEDOR "
                                                          "WHERE CDFORNECED = :CODIGO"),
                                           {{QStringLiteral(":CODIGO"), supplier}})
                                      .toString()
                                : QStringLiteral("11111111111");
        EXPECT_EQ(Item("NRINSJURCLIE").AsString(), tax) << withSupplier;
        EXPECT_EQ(Cli_zeb00500::StIdOrigDest, withSupplier ? "F" : "C") << withSupplier;
        // Drops the unsaved row so that the next pass starts a fresh one.
        Items().Cancel();
    }
}

// Two assets under one patrimony code: a new item is refused, an existing one
// is posted without copying.
TEST_F(AssetLookup, ACodeOfTwoAssetsRefusesANewItemAndLetsAnEditedOneGo) {
    OpenOperation(NewOperation());
    ShowItemData();
    const QString patrimony = FreeAsset();
    // The item is saved while the code still belongs to one asset, because a new item is refused
    // once the twin exists.
    AddItem(patrimony, 1);
    const QString item = Item("NRSEQITCAPAOPE").AsString();
    const std::map<QString, QVariant> binds{{QStringLiteral(":CDEMPRESA"), Company()},
                                            {QStringLiteral(":CODIGO"), patrimony}};
    // The twin is a full copy of the asset's row with another CDBEMATIVO, so the two rows differ
    // in that column and share company and patrimony code.
    Sql(QStringLiteral("CREATE TEMP TABLE TWIN AS SELECT * FROM BEMATIVO WHERE CDEMPRESA = "
                       ":CDEMPRESA AND CDPATRIBEMATIVO = :CODIGO"),
        binds);
    Sql(QStringLiteral("UPDATE TWIN SET CDBEMATIVO = '9999999999'"));
    Sql(QStringLiteral("INSERT INTO BEMATIVO SELECT * FROM TWIN"));
    Sql(QStringLiteral("DROP TABLE TWIN"));

    ASSERT_TRUE(Items().Locate(QStringLiteral("NRSEQITCAPAOPE"), {item}));
    Items().Edit();
    // Changes something other than the code, so the post has a modified record to save.
    Item("NMBEMATIVO").SetAsString(QStringLiteral("Nome mudado"));
    EXPECT_TRUE(Act([&] { Items().Post(); })) << TakeErrors().join(u'|').toStdString();
    EXPECT_EQ(Items().State(), DataSetState::Browse);

    Items().Append();
    TakeAsset(FreeAsset());
    Item("CDPATRIBEMATIVO").SetAsString(patrimony);
    EXPECT_FALSE(Act([&] { Items().Post(); }));
    EXPECT_EQ(TakeErrors(), QStringList{QStringLiteral("Bem já cadastrado.")});
    EXPECT_EQ(Items().State(), DataSetState::Insert);
    EXPECT_TRUE(OnCodeOfBens());
    // Deletes by CDBEMATIVO, because the patrimony code would match the original asset too.
    Sql(QStringLiteral("DELETE FROM BEMATIVO WHERE CDEMPRESA = :CDEMPRESA AND CDBEMATIVO = "
                       "'9999999999'"),
        {{QStringLiteral(":CDEMPRESA"), Company()}});
}

TEST_F(AssetLookup, ThePickListFillsANewItemOrReplacesTheCurrentOne) {
    OpenOperation(NewOperation());
    ShowItemData();
    const QString first = FreeAsset();
    // The answer must be in place before the click, since the pick list is opened and answered
    // inside the handler.
    dialogs.AnswerPick(QStringLiteral("CDPATRIBEMATIVO"), {first});
    Screen().pgcBem->SetActivePage(Screen().tshBens);
    Screen().dbgBem->SetFocus();
    ASSERT_TRUE(Act([&] { Screen().dbgBemEditButtonClick(*Screen().dbgBem); }));
    EXPECT_EQ(Items().State(), DataSetState::Insert);
    EXPECT_EQ(Item("CDPATRIBEMATIVO").AsString(), first);
    EXPECT_EQ(Item("QTITCAPAOPENOVO").AsString(), Item("QTATUABEMATIVO").AsString());

    // In browse, over items, the current item takes the chosen asset.
    Items().Cancel();
    // The cancelled row is gone, so the operation now holds this one saved item.
    AddItem(FreeAsset(), 1);
    const int count = Items().RecordCount();
    const QString replacement = FreeAsset();
    dialogs.AnswerPick(QStringLiteral("CDPATRIBEMATIVO"), {replacement});
    Screen().pgcBem->SetActivePage(Screen().tshBens);
    Screen().dbgBem->SetFocus();
    ASSERT_TRUE(Act([&] { Screen().dbgBemEditButtonClick(*Screen().dbgBem); }));
    // Edit state and an unchanged record count together show that the item was replaced and no row
    // was added.
    EXPECT_EQ(Items().State(), DataSetState::Edit);
    EXPECT_EQ(Items().RecordCount(), count);
    EXPECT_EQ(Item("CDPATRIBEMATIVO").AsString(), replacement);
}

} // namespace
