/*
 * Checks what posting an item does to the client's row, to the stored row and to the calls made on
 * the server. A test appends or edits a row, fills it with TakeAsset and direct field changes, and
 * posts it inside Act, which returns false when the post is refused. The quantity is checked
 * before anything is copied, and an invoice number is looked up before the item's own number is
 * taken and the item saved. Item reads the client's row and Stored the server's, while the log
 * shows which calls were made since its last mark.
 */
#include "ItemsTest.h"

#include "disposal/TfrmBaixaBem.h"

#include "dataset/ClientDataSet.h"
#include "framework/Morvane.h"
#include "ui/DBEdit.h"
#include "ui/PageControl.h"
#include "ui/TabSheet.h"

namespace {

using zeb::data::ClientDataSet;
using zeb::data::DataSetState;

class ItemPost : public zeb::test::ItemsTest {
protected:
    ClientDataSet& Items() const { return *Screen().cdsItCapaOperaBem; }
    zeb::data::Field& Item(const char* name) const {
        return Items().FieldByName(QLatin1String(name));
    }
    // Whether the methods were called in this order (others may come between).
    static bool InOrder(const QStringList& calls, const QStringList& methods) {
        qsizetype at = 0;
        for (const QString& method : methods) {
            // The search goes on from the last match. For the calls A, C, B the methods A, B are
            // found at 0 and 2; for B, A the second search starts at 3, past the end, and gives
            // -1.
            at = calls.indexOf(method, at);
            if (at < 0)
                return false;
            // Steps past the match, so a method listed twice needs two calls.
            ++at;
        }
        return true;
    }
};

TEST_F(ItemPost, ANewItemIsEmptyAndNumberedByTheServerOnlyWhenPosted) {
    const QString operation = NewOperation();
    OpenOperation(operation);
    log.Mark();
    Items().Append();
    // Append fills in no defaults: the columns stay null until the asset is taken or the item
    // posted.
    for (const zeb::data::Field* field : Items().Fields())
        EXPECT_TRUE(field->IsNull()) << field->FieldName().toStdString();
    TakeAsset(FreeAsset());
    // Neither appending nor taking an asset uses up a number, so a row abandoned at this point
    // leaves no gap.
    EXPECT_EQ(log.Count(QStringLiteral("PrxItCapaOperaBem")), 0);

    ASSERT_TRUE(Act([&] { Items().Post(); }));

    const QString number = Item("NRSEQITCAPAOPE").AsString();
    // NRULTNUMERADOR holds the last number given for the company. Comparing it as text also shows
    // that the item's number carries no leading zeros.
    const QVariant last = SqlValue(
        QStringLiteral("SELECT NRULTNUMERADOR FROM NUMERADOR WHERE CDEMPRESA = :CDEMPRESA AND "
                       "IDNUMERADOR = 'ITCAPAOPERABEM'"),
        {{QStringLiteral(":CDEMPRESA"), Company()}});
    EXPECT_EQ(number, QString::number(last.toLongLong()));
    EXPECT_EQ(log.Count(QStringLiteral("PrxItCapaOperaBem")), 1);
    EXPECT_EQ(Items().State(), DataSetState::Browse);
    // No change is left waiting on the client: the post has already sent the row to the server.
    EXPECT_EQ(Items().ChangeCount(), 0);
    EXPECT_EQ(Stored(operation, number, QStringLiteral("CDBEMATIVO")).toString(),
              Item("CDBEMATIVO").AsString());

    // The next one gets the next number, whatever the rows hold.
    const QString next = AddItem(FreeAsset(), 1);
    // Compared as numbers, since the step from 9 to 10 also changes the length of the text.
    EXPECT_EQ(next.toLongLong(), number.toLongLong() + 1);
}

TEST_F(ItemPost, AnInsertTakesTheKeyAndBothOperators) {
    const QString operation = NewOperation();
    OpenOperation(operation);
    AddItem(FreeAsset(), 1);
    EXPECT_EQ(Item("CDEMPRESA").AsString(), Company());
    EXPECT_EQ(Item("NRSEQCAPAOPEBEM").AsString(), operation);
    EXPECT_EQ(Item("CDOPEINCITCAPA").AsString(), Morvane::Operador());
    EXPECT_EQ(Item("CDOPEATUITCAPA").AsString(), Morvane::Operador());
    // The simulation indicator is the server's.
    EXPECT_TRUE(Item("IDSIMULOPERABEM").IsNull());
}

// An edit stamps the operator of the change and leaves who added the item.
TEST_F(ItemPost, AnEditTakesOnlyTheOperatorOfTheChange) {
    const QString operation = NewOperation();
    OpenOperation(operation);
    const QString item = AddItem(FreeAsset(), 1);
    // Has to differ from Morvane::Operador(), or an operator left alone could not be told from one
    // stamped again.
    const QString other = QStringLiteral("000000000002");
    Sql(QStringLiteral("UPDATE ITCAPAOPERABEM SET CDOPEINCITCAPA = :OUTRO, CDOPEATUITCAPA = "
                       ":OUTRO WHERE CDEMPRESA = :CDEMPRESA AND NRSEQITCAPAOPE = :ITEM"),
        {{QStringLiteral(":OUTRO"), other},
         {QStringLiteral(":CDEMPRESA"), Company()},
         {QStringLiteral(":ITEM"), item}});
    // Without this load the client's row would still hold the operator of the insert, and the
    // check of CDOPEINCITCAPA would fail.
    Screen().ChamaInfItCapa();
    log.Mark();

    Items().Edit();
    Item("DSOBSITCAPAOPER").SetAsString(QStringLiteral("Vendido com desconto."));
    ASSERT_TRUE(Act([&] { Items().Post(); }));

    EXPECT_EQ(Item("CDOPEINCITCAPA").AsString(), other);
    EXPECT_EQ(Item("CDOPEATUITCAPA").AsString(), Morvane::Operador());
    EXPECT_EQ(Item("NRSEQITCAPAOPE").AsString(), item);
    // An edited item keeps its number and asks the server for no new one.
    EXPECT_EQ(log.Count(QStringLiteral("PrxItCapaOperaBem")), 0);
    EXPECT_EQ(Stored(operation, item, QStringLiteral("CDOPEATUITCAPA")).toString(),
              Morvane::Operador());
    EXPECT_EQ(Stored(operation, item, QStringLiteral("DSOBSITCAPAOPER")).toString(),
              "Vendido com desconto.");
}

// Both month counts and the rate, location and group of the asset go into the
// item's own columns.
TEST_F(ItemPost, CopiesTheAssetDataIntoTheItemAsText) {
    OpenOperation(NewOperation());
    Items().Append();
    TakeAsset(FreeAsset());
    // Changed on the row after the asset was taken, so the copy is seen to use the row's present
    // text.
    Item("DSLOCALBEMATIVO").SetAsString(QStringLiteral("Galpão 2, doca 3"));
    // Wrong values are put in first, here and in the two lines below, to show that the post
    // overwrites these columns and does not just fill empty ones.
    for (const char* name : {"QTMESDEPITCANTE", "QTMESDEPITCNOVO", "VRTAXDEPITCNOVO"})
        Item(name).SetAsFloat(-1);
    Item("DSLOCALITCANTE").SetAsString(QStringLiteral("antes"));
    Item("CDGRUPOITCANTE").SetAsString(QStringLiteral("x"));

    ASSERT_TRUE(Act([&] { Items().Post(); }));

    EXPECT_EQ(Item("QTMESDEPITCANTE").AsString(), Item("QTMESDEPBEM").AsString());
    EXPECT_EQ(Item("QTMESDEPITCNOVO").AsString(), Item("QTMESDEPBEM").AsString());
    // The new rate is made equal to the previous one held in the same row, replacing the -1.
    EXPECT_EQ(Item("VRTAXDEPITCNOVO").AsString(), Item("VRTAXDEPITCANTE").AsString());
    EXPECT_EQ(Item("DSLOCALITCANTE").AsString(), "Galpão 2, doca 3");
    EXPECT_EQ(Item("CDGRUPOITCANTE").AsString(), Item("CDGRUPOBEM").AsString());
    // Keeps the comparison above from passing on two empty texts.
    EXPECT_FALSE(Item("CDGRUPOBEM").AsString().isEmpty());
}

TEST_F(ItemPost, WithoutAnInvoiceNumberTheInvoiceEntryIsEmptied) {
    const QString operation = NewOperation();
    OpenOperation(operation);
    log.Mark();
    Items().Append();
    TakeAsset(FreeAsset());
    // NRNOTAFIITCAPA stays unset while its entry is filled, so the post has something to empty.
    Item("CDFILIALNF").SetAsString(QStringLiteral("0001"));
    Item("NRLANCTONF").SetAsString(QStringLiteral("55"));

    ASSERT_TRUE(Act([&] { Items().Post(); }));

    for (const char* name : {"CDFILIALNF", "NRLANCTONF"}) {
        // Emptied means an empty text and not null; the two differ here, and the test with an
        // invoice number expects null in the same columns.
        EXPECT_FALSE(Item(name).IsNull()) << name;
        EXPECT_EQ(Item(name).AsString(), "") << name;
    }
    EXPECT_EQ(log.Count(QStringLiteral("VerificaNota")), 0);
}

// The invoice's entry found by number is loaded and nothing else follows
// from it; then the number is taken, then the item saved.
TEST_F(ItemPost, AnInvoiceNumberIsLookedUpBeforeTheItemIsNumbered) {
    const QString operation = NewOperation();
    OpenOperation(operation);
    // Takes an invoice that exists for the company. With none MIN gives null, which becomes an
    // empty text and stops the test at the assertion below.
    const QString invoice = SqlValue(QStringLiteral("SELECT MIN(NRNOTAFISC) FROM NOTAFISCAL "
                                                    "WHERE CDEMPRESA = :CDEMPRESA"),
                                     {{QStringLiteral(":CDEMPRESA"), Company()}})
                                .toString();
    ASSERT_FALSE(invoice.isEmpty());
    log.Mark();
    Items().Append();
    TakeAsset(FreeAsset());
    Item("NRNOTAFIITCAPA").SetAsString(invoice);
    // A value set on the field shows in the edit at once, before the post.
    ASSERT_EQ(Screen().dbeNFsaida->Text(), invoice);

    ASSERT_TRUE(Act([&] { Items().Post(); })) << TakeErrors().join(' ').toStdString();

    EXPECT_TRUE(
        InOrder(log.Calls(), {QStringLiteral("VerificaNota"), QStringLiteral("PrxItCapaOperaBem"),
                              QStringLiteral("SetItCapaOperaBem")}))
        << log.Calls().join(' ').toStdString();
    // The entry that was found stays in this data set; its NRLANCTONF is not carried over to the
    // item.
    const ClientDataSet& answer = *Screen().cdsVerificaNota;
    ASSERT_TRUE(answer.Active());
    EXPECT_GE(answer.RecordCount(), 1);
    EXPECT_FALSE(answer.FieldByName(QStringLiteral("NRLANCTONF")).AsString().isEmpty());
    EXPECT_TRUE(Item("CDFILIALNF").IsNull());
    EXPECT_TRUE(Item("NRLANCTONF").IsNull());
}

struct Quantity {
    const char* name;
    // Has no effect when zero is set.
    double overCurrent;  // the quantity written off minus the asset's current one
    bool zero;           // or a quantity of zero
    const char* message; // "%s": the current quantity
};

void PrintTo(const Quantity& value, std::ostream* out) {
    *out << value.name;
}

class ItemQuantity : public ItemPost, public testing::WithParamInterface<Quantity> {};

// Checked again against the current quantity; a refusal stops the sequence
// before anything is copied or numbered, with the row as typed.
TEST_P(ItemQuantity, AQuantityAboveTheCurrentOneOrZeroStopsThePost) {
    OpenOperation(NewOperation());
    ShowItemData();
    // The focus starts on another edit, so finding it on the quantity at the end shows that the
    // refusal moved it.
    Screen().dbeVrItCapaOpera->SetFocus();
    Items().Append();
    TakeAsset(FreeAsset(2));
    const double current = Item("QTITCAPAOPEANTE").AsFloat();
    // With a current quantity of 2 the three cases try 3, 2.5 and 0.
    const double quantity = GetParam().zero ? 0 : current + GetParam().overCurrent;
    Item("QTITCAPAOPENOVO").SetAsFloat(quantity);
    log.Mark();

    EXPECT_FALSE(Act([&] { Items().Post(); }));

    // The whole list is compared, so the refusal must give exactly one message, with the current
    // quantity written as the field's own text.
    EXPECT_EQ(TakeErrors(),
              QStringList{QString::fromUtf8(GetParam().message)
                              .replace(QStringLiteral("%s"), Item("QTITCAPAOPEANTE").AsString())});
    EXPECT_EQ(Items().State(), DataSetState::Insert);
    EXPECT_EQ(Item("QTITCAPAOPENOVO").AsFloat(), quantity);
    // A successful post fills both the operator and the number, so nulls here show that it stopped
    // before either step.
    EXPECT_TRUE(Item("CDOPEATUITCAPA").IsNull());
    EXPECT_TRUE(Item("NRSEQITCAPAOPE").IsNull());
    EXPECT_EQ(log.Count(QStringLiteral("PrxItCapaOperaBem")), 0);
    EXPECT_EQ(log.Count(QStringLiteral("SetItCapaOperaBem")), 0);
    EXPECT_TRUE(Screen().dbeQTITCAPAOPENOVO->Focused());
}

// The half above shows that fractions count: 2.5 against 2 is refused and not rounded down. The
// messages hold accented letters, so the test reads them as UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemQuantity,
    testing::Values(
        Quantity{"OneAbove", 1, false, "Quantidade à ser baixada não pode ser maior que %s."},
        Quantity{"AHalfAbove", 0.5, false, "Quantidade à ser baixada não pode ser maior que %s."},
        Quantity{"Zero", 0, true, "Quantidade a ser baixada deve ser maior que 0 (zero)."}),
    [](const testing::TestParamInfo<Quantity>& info) { return info.param.name; });

// 9 of 10 passes: the quantities are compared as numbers, not as texts.
TEST_F(ItemPost, QuantitiesAreComparedAsNumbers) {
    const QString operation = NewOperation();
    OpenOperation(operation);
    const QString patrimony = FreeAsset(10);
    Items().Append();
    TakeAsset(patrimony);
    // The current quantity needs two digits, or the comparison below would prove nothing.
    ASSERT_GE(Item("QTITCAPAOPEANTE").AsFloat(), 10);
    // As texts "9" sorts after "10" and would be refused as too large; as numbers 9 is below 10
    // and passes.
    Item("QTITCAPAOPENOVO").SetAsFloat(9);

    ASSERT_TRUE(Act([&] { Items().Post(); })) << TakeErrors().join(' ').toStdString();
    // Read back from the server, to show that the accepted quantity was saved as well.
    EXPECT_EQ(
        Stored(operation, Item("NRSEQITCAPAOPE").AsString(), QStringLiteral("QTITCAPAOPENOVO"))
            .toDouble(),
        9);
}

} // namespace
