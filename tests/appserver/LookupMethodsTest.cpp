/*
 * Checks the lookups that fill a client's choices: assets, depreciation dates, series, invoices,
 * the open period and pending operations. The tests are mostly tables of cases, each with the
 * parameters of a call and the values or row count expected. The column helper turns one field of
 * the returned packet into a list for comparison. Some tests create operations first, because
 * those lookups depend on which operation holds an asset.
 */
#include "AppServerTest.h"

using namespace zeb::test;

namespace {

class LookupMethodsTest : public AppServerTest {
protected:
    // Keeps the order of the rows, so a comparison checks values, order and count at once. A null
    // comes out as empty text.
    static std::vector<std::string> column(const PacketView& view, const std::string& field) {
        std::vector<std::string> values;
        for (int i = 0; i < view.size(); ++i)
            values.push_back(view.text(i, field));
        return values;
    }
    using Texts = std::vector<std::string>;
};

TEST_P(LookupMethodsTest, AssetLookupInItsThreeModes) {
    const std::string number = newHeader(15);
    // Has no items, so an asset that exists can still be shown not to belong to an operation.
    const std::string empty = newHeader(16);
    newItem(number, "0000000001", 1, 300);
    struct Case {
        const char* name;
        std::string code, mode, operation;
        Texts patrimonies;
    };
    // Mode 1 searches the assets still held, by code or, with T, all of them; PAT-004 is written
    // off and so missing from both. Mode 2 finds an asset only when it is an item of the given
    // operation. The SQL fragment is taken as a code and matches nothing, where splicing it into
    // the query could match every row.
    const Case cases[] = {
        {"every asset still held",
         "T",
         "1",
         "",
         {"PAT-001", "PAT-002", "PAT-003", "PAT-005", "PAT-006"}},
        {"one asset", "PAT-003", "1", "", {"PAT-003"}},
        {"written off in full", "PAT-004", "1", "", {}},
        {"no such code", "PAT-999", "1", "", {}},
        {"sql in the code", "' OR '1'='1", "1", "", {}},
        {"item of the operation", "PAT-001", "2", number, {"PAT-001"}},
        {"not an item of it", "PAT-001", "2", empty, {}},
        {"other asset of it", "PAT-003", "2", number, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PacketView view(call("BemAtivo", {"01", c.code, c.mode, c.operation}));
        // The layout is complete even for the cases that return no rows.
        EXPECT_EQ(view.fields().size(), 24u);
        EXPECT_EQ(column(view, "CDPATRIBEMATIVO"), c.patrimonies);
    }
    const PacketView torno(call("BemAtivo", {"01", "PAT-001", "1", ""}));
    EXPECT_EQ(torno.text(0, "CDBEMATIVO"), "0000000001");
    EXPECT_EQ(torno.number(0, "VRAQUIBEMATIVO"), 1000.0);
    EXPECT_EQ(torno.number(0, "QTATUABEMATIVO"), 4.0);
    EXPECT_EQ(torno.text(0, "NMFILIAL"), "Matriz");
    EXPECT_EQ(torno.text(0, "CDFORNECED"), "F0001");
    EXPECT_EQ(torno.text(0, "DTULTDEPBEM"), "2026-11-30T00:00:00");
    // The same patrimony code exists in both companies, so the company parameter decides which
    // asset is meant.
    EXPECT_EQ(column(PacketView(call("BemAtivo", {"02", "PAT-001", "1", ""})), "NMBEMATIVO"),
              Texts{"Torno da empresa 2"});
    // There is no mode 3, and mode 2 is refused when no operation is given, whether the code is T
    // or a real one.
    for (const auto& [mode, code, operation] :
         {std::tuple{"3", "PAT-001", ""}, std::tuple{"2", "T", ""}, std::tuple{"2", "PAT-001", ""}})
        EXPECT_EQ(call("BemAtivo", {"01", code, mode, operation})["status"], "error") << mode;
}

TEST_P(LookupMethodsTest, LastDepreciationOfAnAsset) {
    const PacketView known(call("GetDtultdep", {"01", "0000000001"}));
    ASSERT_EQ(known.size(), 1);
    EXPECT_EQ(known.text(0, "DTULTDEPBEM"), "2026-11-30T00:00:00");
    // An asset without a depreciation date still gives one row, with null in it, whereas an empty
    // asset code gives no row.
    EXPECT_TRUE(
        PacketView(call("GetDtultdep", {"01", "0000000003"})).value(0, "DTULTDEPBEM").is_null());
    EXPECT_EQ(PacketView(call("GetDtultdep", {"01", ""})).size(), 0);
}

TEST_P(LookupMethodsTest, SeriesOfTheCompanyOrOfTheRecipient) {
    const std::string masked = "11.222.333/0001-81";
    struct Case {
        const char* name;
        json params;
        Texts series;
    };
    // T asks for all series and needs no recipient. Otherwise the tax number decides, and it may
    // belong to a client or a supplier, with or without punctuation.
    const Case cases[] = {
        {"all", json::array({"01", "", "T"}), {"1", "2"}},
        {"recipient", json::array({"01", masked, ""}), {"1"}},
        {"supplier", json::array({"01", "44555666000100", ""}), {"2"}},
        {"unknown recipient", json::array({"01", "1", ""}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const json result = client().call(QStringLiteral("PesqSerie"), c.params);
        EXPECT_EQ(column(PacketView(result), "CDSERIE"), c.series);
    }
    // The parameters come back by position. The masked 11.222.333/0001-81 returns as bare digits,
    // the third as it was sent, and the first as null.
    EXPECT_EQ(client().call(QStringLiteral("PesqSerie"), cases[1].params)["refs"],
              json::array({nullptr, "11222333000181", ""}));
    struct Check {
        const char* name;
        std::string tax, all, series, kind;
        bool found;
    };
    // C looks the tax number up among clients and F among suppliers, so a client's own series is
    // not found under F. With T the series only has to exist.
    const Check checks[] = {
        {"client's series", "11222333000181", "", "1", "C", true},
        {"series the client may not use", "11222333000181", "", "2", "C", false},
        {"client taken for a supplier", "11222333000181", "", "1", "F", false},
        {"any series without recipient", "", "T", "2", "", true},
        {"unknown series", "", "T", "9", "", false},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PacketView(call("VDSERIE", {"01", c.tax, c.all, c.series, c.kind})).size(),
                  c.found ? 1 : 0);
    }
}

TEST_P(LookupMethodsTest, InvoicesOfARecipient) {
    const std::string buyer = "11222333000181";
    // The two T values ask for any series and any number. Invoice 000124 is absent because it
    // belongs to the supplier used below.
    const PacketView all(call("GetNotaFiscal", {buyer, "", "T", "T", "1", "C"}));
    EXPECT_EQ(column(all, "NRNOTAFISC"), (Texts{"000123", "000125"}));
    EXPECT_EQ(column(all, "NOTA"), (Texts{"1-000123", "1-000125"}));
    EXPECT_EQ(all.text(0, "CDFILIAL"), "0001");
    EXPECT_EQ(all.text(0, "NRLANCTONF"), "0000000001");
    EXPECT_EQ(all.number(0, "VRNOTAFISC"), 1500.0);
    struct Case {
        const char* name;
        std::string tax, series, allSeries, number, mode, kind;
        int rows;
    };
    // Both of the buyer's invoices are in series 1, so narrowing by that series still gives 2
    // rows, here with the kind left empty. An empty tax number gives none, not everybody's.
    const Case cases[] = {
        {"one invoice", buyer, "1", "", "000125", "2", "C", 1},
        {"wrong series", buyer, "2", "", "000125", "2", "C", 0},
        {"supplier's invoice", "44555666000100", "2", "", "000124", "2", "F", 1},
        {"supplier's invoice as a client's", "44555666000100", "2", "", "000124", "2", "C", 0},
        {"series narrows the list", buyer, "1", "", "T", "1", "", 2},
        {"nobody's invoices", "", "", "T", "T", "1", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PacketView(call("GetNotaFiscal",
                                  {c.tax, c.series, c.allSeries, c.number, c.mode, c.kind}))
                      .size(),
                  c.rows);
    }
    // Mode 3 does not exist, and mode 2 looks for one invoice, so it refuses a request for all of
    // them.
    EXPECT_EQ(call("GetNotaFiscal", {buyer, "", "T", "T", "3", "C"})["status"], "error");
    EXPECT_EQ(call("GetNotaFiscal", {buyer, "", "T", "T", "2", "C"})["status"], "error");
    const PacketView check(call("VerificaNota", {"01", "000123"}));
    ASSERT_EQ(check.size(), 1);
    EXPECT_EQ(check.text(0, "CDFILIAL"), "0001");
    EXPECT_EQ(check.text(0, "NRLANCTONF"), "0000000001");
    EXPECT_EQ(PacketView(call("VerificaNota", {"01", "999"})).size(), 0);
    // The invoice number exists, but not for this company.
    EXPECT_EQ(PacketView(call("VerificaNota", {"02", "000123"})).size(), 0);
}

TEST_P(LookupMethodsTest, OpenPeriodOfTheCompany) {
    const PacketView period(call("getVdData", {"01"}));
    ASSERT_EQ(period.size(), 1);
    EXPECT_EQ(period.text(0, "DTINIINTCONTZEB"), "2026-12-01T00:00:00");
    EXPECT_EQ(period.text(0, "DTFININTCONTZEB"), "2026-12-31T00:00:00");
    // A company without an open period gives an empty packet, which the caller must be ready for.
    EXPECT_EQ(PacketView(call("getVdData", {"02"})).size(), 0);
}

TEST_P(LookupMethodsTest, PendingOperationsThatHoldTheAssets) {
    const std::string holder = newHeader(12);
    newItem(holder, "0000000001", 1, 300);
    const std::string working = newHeader(15);
    // An item the server would refuse today, as an older client could have left it.
    scalar(QStringLiteral("INSERT INTO ITCAPAOPERABEM (CDEMPRESA, IDSIMULOPERABEM, "
                          "NRSEQCAPAOPEBEM, NRSEQITCAPAOPE, CDBEMATIVO) VALUES ('01', 'R', ?, "
                          "'900', '0000000001')"),
           {QString::fromStdString(working)});
    struct Case {
        const char* name;
        std::string asset, operation;
        Texts operations;
    };
    // The operation passed in is the one being worked on, and it is left out of the answer. That
    // is why asking on behalf of either one names the other. An empty asset code stands for all
    // assets of that operation.
    const Case cases[] = {
        {"asset held by another", "0000000001", working, {holder}},
        {"asset held only by this one", "0000000001", holder, {working}},
        {"assets of this operation", "", working, {holder}},
        {"asset nobody holds", "0000000003", working, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PacketView view(call("getBaixaPendente", {c.asset, "01", c.operation}));
        EXPECT_EQ(column(view, "NRSEQCAPAOPEBEM"), c.operations);
    }
    const PacketView row(call("getBaixaPendente", {"", "01", working}));
    EXPECT_EQ(row.text(0, "CDPATRIBEMATIVO"), "PAT-001");
    EXPECT_EQ(row.text(0, "NMBEMATIVO"), "Torno");
    EXPECT_EQ(row.text(0, "DTCAPAOPEBEM"), day(12));
    // Only pending operations hold an asset. Once this one is processed it is no longer reported,
    // though its item is still in the table.
    scalar(QStringLiteral("UPDATE CAPAOPERABEM SET IDSITCAPAOPER = '2' WHERE NRSEQCAPAOPEBEM = ?"),
           {QString::fromStdString(holder)});
    EXPECT_EQ(PacketView(call("getBaixaPendente", {"", "01", working})).size(), 0);
}

ZEB_INSTANTIATE_ON_ENGINES(LookupMethodsTest);

} // namespace
