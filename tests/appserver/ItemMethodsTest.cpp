/*
 * Exercises the items of a write-off operation: saving them through deltas, reading them back, and
 * drawing new item numbers. Tests first create an operation with newHeader, then add items with
 * newItem or send their own delta to SetItCapaOperaBem. Refusals are checked by message and by the
 * number of rows in the table, so that a change which was refused but partly saved would show.
 */
#include "AppServerTest.h"

using namespace zeb::test;

namespace {

class ItemMethodsTest : public AppServerTest {};

TEST_P(ItemMethodsTest, ItemComesBackWithItsAssetsNamesAndNoResultsWhilePending) {
    const std::string number = newHeader(15);
    // Only the asset, a quantity of 1 and a value of 300 are given. The asset's names, branch,
    // group and rate that are checked below are supplied by the server.
    const std::string item = newItem(number, "0000000001", 1, 300);
    const PacketView view = items(number);
    ASSERT_EQ(view.size(), 1);
    EXPECT_EQ(view.fields().size(), 52u);
    EXPECT_EQ(view.text(0, "NRSEQITCAPAOPE"), item);
    EXPECT_EQ(view.text(0, "IDSIMULOPERABEM"), "R");
    EXPECT_EQ(view.text(0, "NMBEMATIVO"), "Torno");
    EXPECT_EQ(view.text(0, "CDPATRIBEMATIVO"), "PAT-001");
    EXPECT_EQ(view.text(0, "NMFILIAL"), "Matriz");
    EXPECT_EQ(view.text(0, "NMCENTCUST"), "Administração");
    EXPECT_EQ(view.text(0, "NMSETOR"), "Oficina");
    EXPECT_EQ(view.text(0, "DSLOCALBEMATIVO"), "Galpão 1");
    EXPECT_EQ(view.text(0, "CDGRUPOBEM"), "000001");
    EXPECT_EQ(view.number(0, "VRTAXANODEPBEM"), 10.0);
    EXPECT_TRUE(view.value(0, "DTBAIXATOTABEMA").is_null());
    EXPECT_EQ(view.number(0, "QTITCAPAOPENOVO"), 1.0);
    EXPECT_EQ(view.number(0, "VRITCAPAOPERA"), 300.0);
    // Reading an unknown field throws, so this also proves that the result columns are in the
    // layout, though they hold null while the operation is pending.
    for (const char* field : {"DEPREC", "RESULTADO", "PROPROCIONAL", "NRSEQOPERABEM"})
        EXPECT_TRUE(view.value(0, field).is_null()) << field;
    EXPECT_EQ(view.text(0, "CDOPEINCITCAPA"), FixtureData::ana.toStdString());
    // An operation number that does not exist lists no items instead of failing.
    EXPECT_EQ(items("999").size(), 0);
}

TEST_P(ItemMethodsTest, RecipientSeriesAndInvoiceAreKeptWhenTheyExist) {
    const std::string number = newHeader(15);
    // Recipient, series and invoice agree with each other here, and the quantity of 2 is all that
    // this asset has.
    const json delta = itemDelta(number, {{"CDBEMATIVO", "0000000003"},
                                          {"QTITCAPAOPENOVO", 2.0},
                                          {"VRITCAPAOPERA", 1500.0},
                                          {"CDCLIENTE", "C0001"},
                                          {"NRINSJURCLIE", "11222333000181"},
                                          {"CDSERIENFITCAPA", "1"},
                                          {"NRNOTAFIITCAPA", "000123"},
                                          {"CDFILIALNF", "0001"},
                                          {"NRLANCTONF", "0000000001"},
                                          {"NOTA", "1-000123"}});
    ASSERT_TRUE(accepted(call("SetItCapaOperaBem", {delta})));
    const PacketView view = items(number);
    // Neither this field nor the patrimony code was sent in the delta; both are filled in from the
    // recipient and the asset.
    EXPECT_EQ(view.text(0, "CDINSCMUNI"), "5550001");
    EXPECT_EQ(view.text(0, "CDPATRIBEMATIVO"), "PAT-003");
    EXPECT_EQ(view.text(0, "NOTA"), "1-000123");
}

TEST_P(ItemMethodsTest, ItemsThatBreakARuleAreRefusedAndNothingIsSaved) {
    // Three operations prepare the clashes: the first already holds asset 1, the second keeps
    // asset 5 pending, and the third is to be processed.
    const std::string number = newHeader(15);
    const std::string other = newHeader(16);
    newItem(number, "0000000001", 1, 300);
    newItem(other, "0000000005", 1, 100);
    const std::string processed = newHeader(17);
    newItem(processed, "0000000006", 1, 100);
    // The status changes only after the item is in, since a processed operation accepts no more
    // items.
    scalar(QStringLiteral("UPDATE CAPAOPERABEM SET IDSITCAPAOPER = '2' WHERE NRSEQCAPAOPEBEM = ?"),
           {QString::fromStdString(processed)});
    struct Case {
        const char* name;
        std::string operation;
        std::map<std::string, json> values;
        std::string message;
    };
    // The quantity must be above 0 and at most what the asset has: asset 3 has 2, so both 0 and 3
    // are refused. An asset of another company gets the same answer as an unknown one. Invoice
    // 000123 exists, but under branch 0001, so naming branch 0002 counts as not registered.
    const std::vector<Case> cases = {
        {"no asset", number, {{"QTITCAPAOPENOVO", 1.0}}, "Bem deve ser informado."},
        {"unknown asset",
         number,
         {{"CDBEMATIVO", "0000000099"}, {"QTITCAPAOPENOVO", 1.0}},
         "Bem não cadastrado."},
        {"asset of another company",
         number,
         {{"CDBEMATIVO", "0000000007"}, {"QTITCAPAOPENOVO", 1.0}},
         "Bem não cadastrado."},
        {"asset written off",
         number,
         {{"CDBEMATIVO", "0000000004"}, {"QTITCAPAOPENOVO", 1.0}},
         "já foi baixado totalmente"},
        {"more than the asset has",
         number,
         {{"CDBEMATIVO", "0000000003"}, {"QTITCAPAOPENOVO", 3.0}},
         "Quantidade à ser baixada não pode ser maior que 2."},
        {"nothing written off",
         number,
         {{"CDBEMATIVO", "0000000003"}, {"QTITCAPAOPENOVO", 0.0}},
         "maior que 0 (zero)"},
        {"asset twice in the operation",
         number,
         {{"CDBEMATIVO", "0000000001"}, {"QTITCAPAOPENOVO", 1.0}},
         "Bem já cadastrado na baixa atual."},
        {"asset pending elsewhere",
         number,
         {{"CDBEMATIVO", "0000000005"}, {"QTITCAPAOPENOVO", 1.0}},
         "Existe Baixa Pendente"},
        {"patrimony of another asset",
         number,
         {{"CDBEMATIVO", "0000000003"}, {"CDPATRIBEMATIVO", "PAT-006"}, {"QTITCAPAOPENOVO", 1.0}},
         "não é o do bem"},
        {"unknown recipient",
         number,
         {{"CDBEMATIVO", "0000000003"}, {"QTITCAPAOPENOVO", 1.0}, {"CDCLIENTE", "X9"}},
         "Destinatário não cadastrado."},
        {"unknown series",
         number,
         {{"CDBEMATIVO", "0000000003"}, {"QTITCAPAOPENOVO", 1.0}, {"CDSERIENFITCAPA", "9"}},
         "Série não cadastrada."},
        {"unknown invoice",
         number,
         {{"CDBEMATIVO", "0000000003"}, {"QTITCAPAOPENOVO", 1.0}, {"NRNOTAFIITCAPA", "777"}},
         "Nota Fiscal de Saída não cadastrada."},
        {"invoice of another branch",
         number,
         {{"CDBEMATIVO", "0000000003"},
          {"QTITCAPAOPENOVO", 1.0},
          {"NRNOTAFIITCAPA", "000123"},
          {"CDFILIALNF", "0002"},
          {"NRLANCTONF", "0000000001"}},
         "Nota Fiscal de Saída não cadastrada."},
        {"number never handed out",
         number,
         {{"CDBEMATIVO", "0000000003"}, {"QTITCAPAOPENOVO", 1.0}, {"NRSEQITCAPAOPE", "9999"}},
         "não foi fornecido"},
        {"unknown operation",
         "4242",
         {{"CDBEMATIVO", "0000000003"}, {"QTITCAPAOPENOVO", 1.0}, {"NRSEQITCAPAOPE", "1"}},
         "não encontrada"},
        {"processed operation",
         processed,
         {{"CDBEMATIVO", "0000000003"}, {"QTITCAPAOPENOVO", 1.0}},
         "não está pendente"},
        {"someone else's name on it",
         number,
         {{"CDBEMATIVO", "0000000003"},
          {"QTITCAPAOPENOVO", 1.0},
          {"CDOPEATUITCAPA", FixtureData::bruno.toStdString()}},
         "não é o operador desta sessão"},
    };
    // Taken after the setup, so the items added above are part of the baseline and the loop
    // compares only what the refused calls might add.
    const int before = count(QStringLiteral("ITCAPAOPERABEM"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(
            refused(call("SetItCapaOperaBem", {itemDelta(c.operation, c.values)}), c.message));
        EXPECT_EQ(count(QStringLiteral("ITCAPAOPERABEM")), before);
    }
}

TEST_P(ItemMethodsTest, EditsAreCheckedLikeInsertsAndDeletesTakeTheItemsRows) {
    const std::string number = newHeader(15);
    const std::string item = newItem(number, "0000000001", 1, 300);
    // The fields and the row are kept because a delta needs the layout and the row as it was
    // before the change.
    const json fields = items(number).fields();
    const json row = items(number).row(0);
    // The asset has 4, so 5 is one too many. The refusal leaves the stored row as it was, which is
    // why the same old row can be used for the next edit.
    EXPECT_TRUE(refused(call("SetItCapaOperaBem",
                             {DeltaJson(fields).modify(row, {{"QTITCAPAOPENOVO", 5.0}}).build()}),
                        "não pode ser maior que 4"));
    // The limit itself is allowed: 4 out of 4 passes.
    ASSERT_TRUE(accepted(call("SetItCapaOperaBem", {DeltaJson(fields)
                                                        .modify(row, {{"QTITCAPAOPENOVO", 4.0},
                                                                      {"DSOBSITCAPAOPER", "tudo"}})
                                                        .build()})));
    EXPECT_EQ(items(number).number(0, "QTITCAPAOPENOVO"), 4.0);
    EXPECT_EQ(items(number).text(0, "DSOBSITCAPAOPER"), "tudo");
    // Written straight into the table, so that this test depends on the item methods alone and the
    // item has a dependent row to take along.
    scalar(QStringLiteral("INSERT INTO ESPECITCAPA (CDEMPRESA, IDSIMULOPERABEM, NRSEQCAPAOPEBEM, "
                          "NRSEQITCAPAOPE, CDESPECIFICABEM, DSESPECITCAPAOP) "
                          "VALUES ('01', 'R', ?, ?, '000003', 'BO 1')"),
           {QString::fromStdString(number), QString::fromStdString(item)});
    // The old row is read again because the edit changed its quantity from 1 to 4 and added a
    // note; the copy taken earlier no longer matches what is stored.
    ASSERT_TRUE(accepted(
        call("SetItCapaOperaBem", {DeltaJson(fields).remove(items(number).row(0)).build()})));
    EXPECT_EQ(items(number).size(), 0);
    // Deleting the item must also delete its specification value, or a row would remain that
    // belongs to no item.
    EXPECT_EQ(count(QStringLiteral("ESPECITCAPA")), 0);
}

TEST_P(ItemMethodsTest, ItemNumbersAreNewEachTimeAndNeedAnOperation) {
    const std::string number = newHeader(15);
    // No item is saved between the two calls, so a number worked out as the highest saved one plus
    // one would come out the same twice.
    const long long first = call("PrxItCapaOperaBem", {"01", "R", number})["number"];
    const long long second = call("PrxItCapaOperaBem", {"01", "R", number})["number"];
    EXPECT_GT(second, first);
    EXPECT_TRUE(refused(call("PrxItCapaOperaBem", {"01", "R", "4242"}), "não encontrada"));
}

ZEB_INSTANTIATE_ON_ENGINES(ItemMethodsTest);

} // namespace
