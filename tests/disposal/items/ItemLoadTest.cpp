/*
 * Checks how an operation's items reach cdsItCapaOperaBem, through a direct call of ChamaInfItCapa
 * or a move of the header cdsCapaOperaBem, and how they are copied to cdsItCapaOperaBemAux. The
 * tests add items through the screen, then change the rows on the server with SQL or stop the
 * server, and load again. They compare the rows, the current item and the calls noted in the log,
 * which is marked just before the step to be counted. The cursor of cdsItCapaOperaBem is shared by
 * the helpers and the checks, so reading another row also moves the current item.
 */
#include "ItemsTest.h"

#include "disposal/TfrmBaixaBem.h"

#include "dataset/ClientDataSet.h"
#include "framework/Showavi.h"

#include <functional>

namespace {

using zeb::data::DataSetState;

class ItemLoad : public zeb::test::ItemsTest {
protected:
    QString Current() const {
        return Screen().cdsItCapaOperaBem->FieldByName(QStringLiteral("NRSEQITCAPAOPE")).AsString();
    }
    // Moves the cursor to the row, counted from 1, and leaves it there although the method is
    // const. Use it where the current item no longer matters.
    QString NumberAt(int recNo) const {
        Screen().cdsItCapaOperaBem->SetRecNo(recNo);
        return Current();
    }
};

TEST_F(ItemLoad, TheItemsOfTheCurrentOperationUnderTheLoadAnimation) {
    const QString operation = NewOperation();
    OpenOperation(operation);
    const QString first = AddItem(FreeAsset(), 1);
    const QString second = AddItem(FreeAsset(), 1);
    // Opening the operation and adding items have left their own traces; clearing and marking here
    // ties the animation and the single call checked below to this load.
    dialogs.ClearShown();
    log.Mark();

    Screen().ChamaInfItCapa();

    // A const view of the same data set whose cursor the loop moves, so its fields follow each
    // SetRecNo.
    const zeb::data::ClientDataSet& items = *Screen().cdsItCapaOperaBem;
    EXPECT_EQ(items.State(), DataSetState::Browse);
    ASSERT_EQ(items.RecordCount(), 2);
    EXPECT_EQ(log.Count(QStringLiteral("GetItCapaOperaBem")), 1);
    for (int recNo : {1, 2}) {
        Screen().cdsItCapaOperaBem->SetRecNo(recNo);
        EXPECT_EQ(items.FieldByName(QStringLiteral("CDEMPRESA")).AsString(), Company());
        EXPECT_EQ(items.FieldByName(QStringLiteral("NRSEQCAPAOPEBEM")).AsString(), operation);
        // A freshly posted item still has null in this column; the value arrives with the load.
        EXPECT_EQ(items.FieldByName(QStringLiteral("IDSIMULOPERABEM")).AsString(), "R");
        EXPECT_FALSE(items.FieldByName(QStringLiteral("NMBEMATIVO")).AsString().isEmpty());
    }
    // The rows must come in the order in which they were added. Braced lists are evaluated from
    // left to right, so each NumberAt moves the cursor and reads before the next one does.
    EXPECT_EQ(QStringList({NumberAt(1), NumberAt(2)}), QStringList({first, second}));
    EXPECT_TRUE(SawBusy(Showavi::kLoad));
    EXPECT_FALSE(dialogs.Busy());
}

// Moving to another header reads that operation's items.
TEST_F(ItemLoad, TheItemsFollowTheCurrentHeader) {
    const QString withItems = NewOperation();
    const QString withoutItems = NewOperation();
    OpenOperation(withItems);
    AddItem(FreeAsset(), 1);
    log.Mark();

    // ChamaInfItCapa is not called in this test: the move of the header's cursor has to cause the
    // load by itself.
    ASSERT_TRUE(
        Screen().cdsCapaOperaBem->Locate(QStringLiteral("NRSEQCAPAOPEBEM"), {withoutItems}));
    EXPECT_TRUE(Screen().cdsItCapaOperaBem->IsEmpty());
    ASSERT_TRUE(Screen().cdsCapaOperaBem->Locate(QStringLiteral("NRSEQCAPAOPEBEM"), {withItems}));
    ASSERT_EQ(Screen().cdsItCapaOperaBem->RecordCount(), 1);
    EXPECT_EQ(Screen().cdsItCapaOperaBem->FieldByName(QStringLiteral("NRSEQCAPAOPEBEM")).AsString(),
              withItems);
    // One call for the move away and one for the move back, so the rows of the first operation are
    // read again rather than kept.
    EXPECT_EQ(log.Count(QStringLiteral("GetItCapaOperaBem")), 2);
}

// The scratch copy holds every item; an invoice text longer than its field
// there is cut, the codes, names and dates it is read for arrive whole.
TEST_F(ItemLoad, TheScratchCopyTakesEveryItemWithALongInvoiceText) {
    const QString operation = NewOperation();
    OpenOperation(operation);
    const QString item = AddItem(FreeAsset(), 1);
    AddItem(FreeAsset(), 1);
    // The size counts UTF-16 units, so "é" is one and the text has 20. Cut to 14 it reads "Série 1
    // - NF 1".
    const QString note = QStringLiteral("Série 1 - NF 1234567");
    ASSERT_EQ(note.size(), 20);
    Sql(QStringLiteral("UPDATE ITCAPAOPERABEM SET NOTA = :NOTA WHERE CDEMPRESA = :CDEMPRESA AND "
                       "NRSEQITCAPAOPE = :ITEM"),
        {{QStringLiteral(":NOTA"), note},
         {QStringLiteral(":CDEMPRESA"), Company()},
         {QStringLiteral(":ITEM"), item}});
    // The update changed the server's row alone; without this load the client's rows, and so the
    // copy, would lack the long text.
    Screen().ChamaInfItCapa();

    Screen().CopiaItCapaOperaBemAux();

    const zeb::data::ClientDataSet& items = *Screen().cdsItCapaOperaBem;
    zeb::data::ClientDataSet& copy = *Screen().cdsItCapaOperaBemAux;
    ASSERT_EQ(copy.RecordCount(), 2);
    ASSERT_TRUE(copy.Locate(QStringLiteral("NRSEQITCAPAOPE"), {item}));
    EXPECT_EQ(copy.FieldByName(QStringLiteral("NOTA")).AsString(), note.left(14));
    // Both data sets must stand on the same item before their fields are compared, as each has a
    // cursor of its own.
    ASSERT_TRUE(Screen().cdsItCapaOperaBem->Locate(QStringLiteral("NRSEQITCAPAOPE"), {item}));
    for (const char* name : {"CDBEMATIVO", "CDPATRIBEMATIVO", "NMBEMATIVO", "DTBAIXATOTABEMA",
                             "VRITCAPAOPERA", "DTULTDEPBEM"})
        EXPECT_EQ(copy.FieldByName(QLatin1String(name)).Value(),
                  items.FieldByName(QLatin1String(name)).Value())
            << name;
    // The cut concerns the copy; the loaded item keeps the whole text.
    EXPECT_EQ(items.FieldByName(QStringLiteral("NOTA")).AsString(), note);
}

TEST_F(ItemLoad, AnOperationWithoutItemsLoadsAnEmptyDataSet) {
    OpenOperation(NewOperation());
    // An empty result still opens the data set, so it is in Browse with no rows and not Inactive.
    EXPECT_EQ(Screen().cdsItCapaOperaBem->State(), DataSetState::Browse);
    EXPECT_TRUE(Screen().cdsItCapaOperaBem->IsEmpty());
}

// What changes on the server between two loads, given the operation and the
// numbers of its three items, and the item current after the reload.
struct Reload {
    const char* name;
    // ItemReload is declared after this struct, so the parameter has the base type. A change that
    // needs Renumber or Remove casts it back, which holds because the test passes itself.
    std::function<void(ItemLoad& test, const QString& operation, const QStringList& items)> change;
    // Row numbers count from 1 and expectedIndex from 0: row 2 before the reload is index 1 after
    // it.
    int currentBefore;
    int expectedIndex; // of the items after the change; -1 for "the first row"
};

void PrintTo(const Reload& value, std::ostream* out) {
    *out << value.name;
}

// The helpers are public because the lambdas in the parameter list call them from outside the
// class.
class ItemReload : public ItemLoad, public testing::WithParamInterface<Reload> {
public:
    // Renumbers an item on the server, as a number stored in another case.
    void Renumber(const QString& operation, const QString& from, const QString& to) {
        Sql(QStringLiteral("UPDATE ITCAPAOPERABEM SET NRSEQITCAPAOPE = :PARA WHERE CDEMPRESA = "
                           ":CDEMPRESA AND NRSEQCAPAOPEBEM = :NUMERO AND NRSEQITCAPAOPE = :DE"),
            {{QStringLiteral(":PARA"), to},
             {QStringLiteral(":CDEMPRESA"), Company()},
             {QStringLiteral(":NUMERO"), operation},
             {QStringLiteral(":DE"), from}});
    }
    void Remove(const QString& operation, const QString& item) {
        Sql(QStringLiteral("DELETE FROM ITCAPAOPERABEM WHERE CDEMPRESA = :CDEMPRESA AND "
                           "NRSEQCAPAOPEBEM = :NUMERO AND NRSEQITCAPAOPE = :ITEM"),
            {{QStringLiteral(":CDEMPRESA"), Company()},
             {QStringLiteral(":NUMERO"), operation},
             {QStringLiteral(":ITEM"), item}});
    }
};

TEST_P(ItemReload, KeepsTheCurrentItemByNumber) {
    const QString operation = NewOperation();
    OpenOperation(operation);
    QStringList numbers;
    for (int i = 0; i < 3; ++i)
        numbers << AddItem(FreeAsset(), 1);
    // Letters in a stored number: the client's rows say "X<n>", the server
    // later holds "x<n>".
    for (QString& number : numbers) {
        // The update finds the row by its old number, so the list entry is changed afterwards:
        // "57" becomes "X57" on the server first and then here.
        Renumber(operation, number, QStringLiteral("X") + number);
        number.prepend(QLatin1Char('X'));
    }
    // Brings the "X" numbers into the client's rows, so the change made next is known to the
    // server alone until the second load.
    Screen().ChamaInfItCapa();
    Screen().cdsItCapaOperaBem->SetRecNo(GetParam().currentBefore);
    GetParam().change(*this, operation, numbers);

    Screen().ChamaInfItCapa();

    const int index = GetParam().expectedIndex;
    if (index < 0) {
        // With the third of three items deleted its number is no longer found, and the first row
        // becomes current.
        EXPECT_EQ(Screen().cdsItCapaOperaBem->RecNo(), 1);
    } else {
        // In the case with other letters the reload brings "x57", whose upper case equals the
        // "X57" kept in the list; the other cases are unaffected.
        EXPECT_EQ(Current().toUpper(), numbers[index]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemReload,
    testing::Values(Reload{"Unchanged", [](ItemLoad&, const QString&, const QStringList&) {}, 2, 1},
                    Reload{"LastRow", [](ItemLoad&, const QString&, const QStringList&) {}, 3, 2},
                    Reload{"NumberInAnotherCase",
                           [](ItemLoad& test, const QString& operation, const QStringList& items) {
                               static_cast<ItemReload&>(test).Renumber(operation, items[1],
                                                                       items[1].toLower());
                           },
                           2, 1},
                    Reload{"ItemGone",
                           [](ItemLoad& test, const QString& operation, const QStringList& items) {
                               static_cast<ItemReload&>(test).Remove(operation, items[2]);
                           },
                           3, -1}),
    [](const testing::TestParamInfo<Reload>& info) { return info.param.name; });

TEST_F(ItemLoad, AServerFailureKeepsTheItemsAndStopsTheAnimation) {
    const QString operation = NewOperation();
    OpenOperation(operation);
    AddItem(FreeAsset(), 1);
    AddItem(FreeAsset(), 1);
    // The second row, so that a kept position can be told from a fall back to the first.
    Screen().cdsItCapaOperaBem->SetRecNo(2);
    const QString current = Current();
    dialogs.ClearShown();

    Server().Stop();
    const bool loaded = Act([&] { Screen().ChamaInfItCapa(); });
    // Restart and login come before the checks, so the server is running again whatever they find.
    Server().Restart();
    LogIn();

    // The load reports failure with a single error, while both rows and the cursor stay as they
    // were.
    EXPECT_FALSE(loaded);
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_FALSE(dialogs.Busy());
    EXPECT_EQ(Screen().cdsItCapaOperaBem->RecordCount(), 2);
    EXPECT_EQ(Current(), current);
}

} // namespace
