/*
 * Saves, deletes and cancels items on the disposal screen and compares the outcome in the dataset,
 * in the rows of ITCAPAOPERABEM and in the server's call log. The step under test runs inside Act,
 * whose result tells whether it completed. Refusals are provoked by setting the operation's
 * situation to "2" in the database; the edit and insert tests then set it back to "1" to see the
 * logged change sent again. The cancel cases share one parameterised body built on the same
 * helpers.
 */
#include "ItemsTest.h"

#include "disposal/TfrmBaixaBem.h"

#include "dataset/ClientDataSet.h"
#include "framework/Showavi.h"
#include "ui/PageControl.h"
#include "ui/TabSheet.h"

namespace {

using zeb::data::ClientDataSet;
using zeb::data::DataSetState;

class ItemSave : public zeb::test::ItemsTest {
protected:
    ClientDataSet& Items() const { return *Screen().cdsItCapaOperaBem; }
    // Reads or writes the current row, so the same call answers for another item once GoTo, a
    // delete or a reload has moved the cursor.
    zeb::data::Field& Item(const char* name) const {
        return Items().FieldByName(QLatin1String(name));
    }
    QString Current() const { return Item("NRSEQITCAPAOPE").AsString(); }
    bool GoTo(const QString& item) {
        return Items().Locate(QStringLiteral("NRSEQITCAPAOPE"), {item});
    }
    // False has two causes: no row with that number, or a post that did not complete. A test that
    // expects false therefore also looks at the error boxes to know the server was asked.
    bool SetValue(const QString& item, double value) {
        if (!GoTo(item))
            return false;
        Items().Edit();
        Item("VRITCAPAOPERA").SetAsFloat(value);
        // The post is what triggers the save, so it alone goes through Act; a refusal comes back
        // as false instead of ending the test.
        return Act([&] { Items().Post(); });
    }
    // Counts in the table itself, past the dataset, so an insert or delete that is only logged on
    // the screen shows up as a difference between this and RecordCount.
    int StoredCount(const QString& operation) {
        return SqlValue(QStringLiteral("SELECT COUNT(*) FROM ITCAPAOPERABEM WHERE CDEMPRESA = "
                                       ":CDEMPRESA AND NRSEQCAPAOPEBEM = :NUMERO"),
                        {{QStringLiteral(":CDEMPRESA"), Company()},
                         {QStringLiteral(":NUMERO"), operation}})
            .toInt();
    }
};

TEST_F(ItemSave, AnEditIsSavedUnderTheSaveAnimationAndMerged) {
    const QString operation = NewOperation();
    OpenOperation(operation);
    const QString item = AddItem(FreeAsset(), 1);
    // AddItem posts too. Clearing the boxes and marking the log here leaves only the traces of the
    // edit for the checks below.
    dialogs.ClearShown();
    log.Mark();

    ASSERT_TRUE(SetValue(item, 1234.56));

    EXPECT_EQ(log.Count(QStringLiteral("SetItCapaOperaBem")), 1);
    EXPECT_EQ(log.Count(QStringLiteral("GetItCapaOperaBem")), 0);
    EXPECT_EQ(Items().ChangeCount(), 0);
    // After the merge the saved value is also the field's old value; while the change was still
    // pending, OldValue would give the value from before the edit.
    EXPECT_EQ(Item("VRITCAPAOPERA").OldValue().toDouble(), 1234.56);
    EXPECT_EQ(Stored(operation, item, QStringLiteral("VRITCAPAOPERA")).toDouble(), 1234.56);
    EXPECT_TRUE(SawBusy(Showavi::kSave));
    EXPECT_FALSE(dialogs.Busy());
}

TEST_F(ItemSave, APostWithoutChangesCallsNothing) {
    OpenOperation(NewOperation());
    AddItem(FreeAsset(), 1);
    log.Mark();

    // Edit without an assignment: the post still has to end the edit state, but has nothing to
    // send.
    Items().Edit();
    ASSERT_TRUE(Act([&] { Items().Post(); }));

    EXPECT_EQ(Items().State(), DataSetState::Browse);
    EXPECT_EQ(log.Count(QStringLiteral("SetItCapaOperaBem")), 0);
}

// The delete goes to the server, then the list is read again and stays on
// the item that followed the deleted one.
TEST_F(ItemSave, ADeleteIsSentAndTheItemsReloaded) {
    const QString operation = NewOperation();
    OpenOperation(operation);
    QStringList items;
    for (int i = 0; i < 3; ++i)
        items << AddItem(FreeAsset(), 1);
    // The middle row of three has a neighbour on each side, so ending on items[2] can't be
    // confused with a cursor left on the first row after the reload.
    ASSERT_TRUE(GoTo(items[1]));
    log.Mark();

    ASSERT_TRUE(Act([&] { Items().Delete(); }));

    // The order matters as much as the names: a list read before the delete was stored would bring
    // the row back.
    EXPECT_EQ(log.Calls(), QStringList({QStringLiteral("SetItCapaOperaBem"),
                                        QStringLiteral("GetItCapaOperaBem")}));
    EXPECT_EQ(StoredCount(operation), 2);
    EXPECT_EQ(Items().RecordCount(), 2);
    EXPECT_EQ(Current(), items[2]);
    EXPECT_EQ(Items().ChangeCount(), 0);
}

// The server refuses while the operation is processed behind the screen's
// back: the row stays posted, its change stays logged and goes again with
// the next save.
TEST_F(ItemSave, ARefusedEditGoesAgainWithTheNextSave) {
    const QString operation = NewOperation();
    OpenOperation(operation);
    const QString first = AddItem(FreeAsset(), 1);
    const QString second = AddItem(FreeAsset(), 1);
    SetSituation(operation, QStringLiteral("2"));
    dialogs.ClearShown();

    EXPECT_FALSE(SetValue(first, 500));

    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_FALSE(dialogs.Busy());
    EXPECT_EQ(Items().State(), DataSetState::Browse);
    EXPECT_EQ(Item("VRITCAPAOPERA").AsFloat(), 500);
    EXPECT_EQ(Items().ChangeCount(), 1);
    // The stored value came from the asset and varies with it, so the test can only say that it is
    // not 500.
    EXPECT_NE(Stored(operation, first, QStringLiteral("VRITCAPAOPERA")).toDouble(), 500);

    SetSituation(operation, QStringLiteral("1"));
    // Only the second item is edited here. That the first one's 500 also reaches the table shows a
    // save sends the whole change log, not just the row being posted.
    ASSERT_TRUE(SetValue(second, 700));

    EXPECT_EQ(Items().ChangeCount(), 0);
    EXPECT_EQ(Stored(operation, first, QStringLiteral("VRITCAPAOPERA")).toDouble(), 500);
    EXPECT_EQ(Stored(operation, second, QStringLiteral("VRITCAPAOPERA")).toDouble(), 700);
}

TEST_F(ItemSave, ARefusedInsertKeepsItsNumberAndGoesAgainWithItsLatestValues) {
    const QString operation = NewOperation();
    OpenOperation(operation);
    SetSituation(operation, QStringLiteral("2"));
    dialogs.ClearShown();

    Items().Append();
    TakeAsset(FreeAsset());
    EXPECT_FALSE(Act([&] { Items().Post(); }));

    EXPECT_EQ(TakeErrors().size(), 1);
    // The number exists although the server refused the row. It serves below to find the row again
    // and to read what was stored under it.
    const QString item = Current();
    EXPECT_FALSE(item.isEmpty());
    EXPECT_EQ(Items().RecordCount(), 1);
    EXPECT_EQ(Items().ChangeCount(), 1);
    EXPECT_EQ(StoredCount(operation), 0);

    SetSituation(operation, QStringLiteral("1"));
    // Edits a row the server has never seen. One stored row holding 321 shows that the pending
    // insert went out with the newer value.
    ASSERT_TRUE(SetValue(item, 321));

    EXPECT_EQ(Items().ChangeCount(), 0);
    EXPECT_EQ(StoredCount(operation), 1);
    EXPECT_EQ(Stored(operation, item, QStringLiteral("VRITCAPAOPERA")).toDouble(), 321);
}

TEST_F(ItemSave, ARefusedDeleteStaysLoggedAndIsNotReloaded) {
    const QString operation = NewOperation();
    OpenOperation(operation);
    AddItem(FreeAsset(), 1);
    AddItem(FreeAsset(), 1);
    SetSituation(operation, QStringLiteral("2"));
    dialogs.ClearShown();
    log.Mark();

    EXPECT_FALSE(Act([&] { Items().Delete(); }));

    EXPECT_EQ(TakeErrors().size(), 1);
    // A reload at this point would put the deleted row back on the screen and lose the logged
    // delete. Hence one row on the screen against two in the table.
    EXPECT_EQ(log.Calls(), QStringList{QStringLiteral("SetItCapaOperaBem")});
    EXPECT_EQ(Items().RecordCount(), 1);
    EXPECT_EQ(Items().ChangeCount(), 1);
    EXPECT_EQ(StoredCount(operation), 2);
    EXPECT_FALSE(dialogs.Busy());
}

struct Cancelling {
    const char* name;
    // Whether one saved item exists before the cancelled change.
    bool withItems;
    // True cancels an appended row, false an edit of the existing item, which needs withItems.
    bool insert;
    bool bensAfter; // "Bens" shown after the cancel (from "Dados da Operação")
};

// GoogleTest finds this overload by argument type and prints the case name instead of the struct's
// bytes.
void PrintTo(const Cancelling& value, std::ostream* out) {
    *out << value.name;
}

class ItemCancel : public ItemSave, public testing::WithParamInterface<Cancelling> {};

// A cancel reads the items again; an operation left without items shows the
// "Bens" tab.
TEST_P(ItemCancel, ReloadsTheItems) {
    const QString operation = NewOperation();
    OpenOperation(operation);
    QString item;
    if (GetParam().withItems)
        item = AddItem(FreeAsset(), 1);
    // Starts away from "Bens", so that finding it active afterwards can only come from the cancel.
    Screen().pgcBem->SetActivePage(Screen().tshDadosOperacao);
    if (GetParam().insert) {
        Items().Append();
        TakeAsset(FreeAsset());
    } else {
        Items().Edit();
        Item("VRITCAPAOPERA").SetAsFloat(999);
    }
    log.Mark();

    ASSERT_TRUE(Act([&] { Items().Cancel(); }));

    EXPECT_EQ(log.Count(QStringLiteral("GetItCapaOperaBem")), 1);
    EXPECT_EQ(Items().State(), DataSetState::Browse);
    // With "InsertBesideAnItem" the list goes from two rows back to one; with
    // "InsertIntoAnEmptyOperation" from one to none, the case that changes the tab.
    EXPECT_EQ(Items().RecordCount(), GetParam().withItems ? 1 : 0);
    if (GetParam().withItems)
        EXPECT_EQ(Current(), item);
    EXPECT_EQ(Screen().pgcBem->ActivePage() == Screen().tshBens, GetParam().bensAfter);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemCancel,
    testing::Values(Cancelling{"InsertIntoAnEmptyOperation", false, true, true},
                    Cancelling{"InsertBesideAnItem", true, true, false},
                    Cancelling{"EditOfAnItem", true, false, false}),
    [](const testing::TestParamInfo<Cancelling>& info) { return info.param.name; });

} // namespace
