/*
 * Tests the accounting entries of a disposal item through the app server: which accounts and
 * histories are offered, what the check methods answer, and how entries are saved, changed,
 * removed and refused. Each test starts with its own header and item, and the helpers build a
 * valid entry that a test alters field by field. Changes travel as deltas built on the columns and
 * rows the server last returned, so a test reads the entries before it edits them.
 */
#include "AppServerTest.h"

using namespace zeb::test;

namespace {

class AccountingMethodsTest : public AppServerTest {
protected:
    void SetUp() override {
        AppServerTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so without
        // this check the calls below would run anyway.
        if (IsSkipped() || HasFatalFailure())
            return;
        number = newHeader(15);
        item = newItem(number, "0000000001", 1, 300);
    }
    // Asks the server again on every use, so the result shows what is stored now and not an
    // earlier view.
    PacketView entries() { return PacketView(call("GetCtblItCapa", {"01", number, item})); }
    // A complete entry that the server accepts as it stands; the given values replace its
    // defaults. For example, {"NRSEQCTBLITCAPA", "002"} changes the order and leaves the account,
    // value and history alone.
    std::map<std::string, json> entry(const std::map<std::string, json>& values) {
        std::map<std::string, json> row = {{"CDEMPRESA", "01"},
                                           {"NRSEQCAPAOPEBEM", number},
                                           {"NRSEQITCAPAOPE", item},
                                           {"NRSEQCTBLITCAPA", "001"},
                                           {"IDTIPOOPERCONT", "C"},
                                           {"CDCONTCTBL", "1230100001"},
                                           {"VRCONTCTBLITC", 300.0},
                                           {"CDHISTPADR", "0001"},
                                           {"CDFILIAL", "0001"},
                                           {"CDCENTCUST", "0101"},
                                           {"CDOPEINCCTBLITC", FixtureData::ana.toStdString()},
                                           {"CDOPEATUCTBLITC", FixtureData::ana.toStdString()}};
        for (const auto& [name, value] : values)
            row[name] = value;
        return row;
    }
    // Reads the entries first, because the delta needs the field list of the current answer, even
    // when there are no rows yet.
    json save(const std::map<std::string, json>& values) {
        return call("SetCtblItCapa", {DeltaJson(entries().fields()).insert(entry(values)).build()});
    }
    static std::vector<std::string> codes(const PacketView& view, const std::string& field) {
        std::vector<std::string> values;
        for (int i = 0; i < view.size(); ++i)
            values.push_back(view.text(i, field));
        return values;
    }

    // Keys of the header and item made in SetUp; entries() and entry() both depend on them.
    std::string number, item;
};

// The expected lists fix the order as well as the content. The entry type matters twice: it
// separates the accounts, and for account 1230100001 it gives one history under "C" and none under
// "D".
TEST_P(AccountingMethodsTest, AccountsAndHistoriesAllowedByTheTypeAndEntryType) {
    using Texts = std::vector<std::string>;
    EXPECT_EQ(codes(PacketView(call("GetContCtbl", {"01", "C", number, item})), "CDCONTCTBL"),
              (Texts{"1230100001", "4100100001"}));
    EXPECT_EQ(codes(PacketView(call("GetContCtbl", {"01", "D", number, item})), "CDCONTCTBL"),
              (Texts{"1230200001", "5200100001"}));
    EXPECT_EQ(PacketView(call("GetContCtbl", {"01", "C", number, item})).text(0, "NMCONTCTBL"),
              "Máquinas");
    EXPECT_EQ(codes(PacketView(call("GetHistPadr", {"01", "C", number, item, "1230100001"})),
                    "CDHISTPADR"),
              Texts{"0001"});
    EXPECT_EQ(PacketView(call("GetHistPadr", {"01", "D", number, item, "1230100001"})).size(), 0);
}

// The row count is the answer: 0 when the account or history is not allowed, 1 when it is allowed,
// and 2 when the item also has an entry using it.
TEST_P(AccountingMethodsTest, ChecksAnswerNoneOneOrTwoRows) {
    const auto accountRows = [&](const std::string& type, const std::string& account) {
        return PacketView(call("GetVdContCtbl", {"01", type, number, item, account})).size();
    };
    const auto historyRows = [&](const std::string& type, const std::string& account,
                                 const std::string& history) {
        return PacketView(call("GetVdHistPadr", {"01", type, number, item, account, history}))
            .size();
    };
    EXPECT_EQ(accountRows("C", "1230200001"), 0);
    EXPECT_EQ(accountRows("C", "1000000000"), 0);
    EXPECT_EQ(accountRows("C", "1230100001"), 1);
    EXPECT_EQ(historyRows("C", "1230100001", "0002"), 0);
    EXPECT_EQ(historyRows("C", "1230100001", "0001"), 1);
    ASSERT_TRUE(accepted(save({})));
    // The saved default entry uses this account and history, so both counts go from 1 to 2.
    // Account 4100100001 is allowed but not used by it, so it stays at 1.
    EXPECT_EQ(accountRows("C", "1230100001"), 2);
    EXPECT_EQ(historyRows("C", "1230100001", "0001"), 2);
    EXPECT_EQ(accountRows("C", "4100100001"), 1);
}

TEST_P(AccountingMethodsTest, EntryIsFoundAgainByItsLocateKey) {
    ASSERT_TRUE(accepted(save({})));
    // A second entry of the other type, so that there are two keys to tell apart. Its value of 0.0
    // is accepted; the refusal test covers missing and negative values.
    ASSERT_TRUE(accepted(save({{"NRSEQCTBLITCAPA", "002"},
                               {"IDTIPOOPERCONT", "D"},
                               {"CDCONTCTBL", "1230200001"},
                               {"CDHISTPADR", "0002"},
                               {"VRCONTCTBLITC", 0.0}})));
    PacketView view = entries();
    ASSERT_EQ(view.size(), 2);
    // Adding or dropping a column in the server's answer means changing this number.
    EXPECT_EQ(view.fields().size(), 17u);
    EXPECT_EQ(view.text(0, "NMCONTCTBL"), "Máquinas");
    EXPECT_EQ(view.text(0, "DSHISTPADR"), "Baixa por venda");
    // The key is compared but never interpreted: it must be filled, differ between rows and
    // survive a change to the row.
    const std::string locate = view.text(0, "LOCATE");
    EXPECT_FALSE(locate.empty());
    EXPECT_NE(locate, view.text(1, "LOCATE"));
    ASSERT_TRUE(accepted(
        call("SetCtblItCapa",
             {DeltaJson(view.fields()).modify(view.row(0), {{"VRCONTCTBLITC", 250.0}}).build()})));
    // Read again so that the checks see the stored row and the removal below starts from current
    // values.
    view = entries();
    EXPECT_EQ(view.text(0, "LOCATE"), locate);
    EXPECT_EQ(view.number(0, "VRCONTCTBLITC"), 250.0);
    ASSERT_TRUE(
        accepted(call("SetCtblItCapa", {DeltaJson(view.fields()).remove(view.row(1)).build()})));
    EXPECT_EQ(entries().size(), 1);
}

// One valid entry is saved first. Every refusal after it must leave the table at exactly that one
// row, which shows that nothing was partly written.
TEST_P(AccountingMethodsTest, EntriesThatBreakARuleAreRefused) {
    ASSERT_TRUE(accepted(save({})));
    struct Case {
        const char* name;
        std::map<std::string, json> values;
        std::string message;
    };
    // Apart from the first two, the cases move to order "002", so that the clash with the saved
    // "001" does not hide the rule being tested. The first case changes nothing and therefore hits
    // that clash.
    const std::vector<Case> cases = {
        {"order taken for the type", {}, "Ordem 001 já cadastrada para o tipo C."},
        {"no order", {{"NRSEQCTBLITCAPA", ""}}, "Ordem deve ser informada."},
        {"unknown type",
         {{"NRSEQCTBLITCAPA", "002"}, {"IDTIPOOPERCONT", "X"}},
         "Tipo de Conta deve ser informado."},
        {"account of the other type",
         {{"NRSEQCTBLITCAPA", "002"}, {"CDCONTCTBL", "1230200001"}},
         "Conta Contábil não cadastrada."},
        {"heading account",
         {{"NRSEQCTBLITCAPA", "002"}, {"CDCONTCTBL", "1000000000"}},
         "Conta Contábil não cadastrada."},
        {"no value",
         {{"NRSEQCTBLITCAPA", "002"}, {"VRCONTCTBLITC", nullptr}},
         "Valor deve ser informado"},
        {"negative value", {{"NRSEQCTBLITCAPA", "002"}, {"VRCONTCTBLITC", -1.0}}, "negativo"},
        {"history of another account",
         {{"NRSEQCTBLITCAPA", "002"}, {"CDHISTPADR", "0002"}},
         "Histórico Padrão não cadastrado."},
        {"no history",
         {{"NRSEQCTBLITCAPA", "002"}, {"CDHISTPADR", ""}},
         "Histórico Padrão deve ser informado."},
        {"unknown branch",
         {{"NRSEQCTBLITCAPA", "002"}, {"CDFILIAL", "0099"}},
         "Filial não cadastrada."},
        {"cost centre of another branch",
         {{"NRSEQCTBLITCAPA", "002"}, {"CDFILIAL", "0002"}, {"CDCENTCUST", "0101"}},
         "Centro de Custo não cadastrado"},
        {"someone else's name on it",
         {{"NRSEQCTBLITCAPA", "002"}, {"CDOPEATUCTBLITC", FixtureData::bruno.toStdString()}},
         "não é o operador desta sessão"},
    };
    // The trace names the failing case, as all of them share the same two expectations.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(refused(save(c.values), c.message));
        EXPECT_EQ(count(QStringLiteral("CTBLITCAPA")), 1);
    }
    const PacketView view = entries();
    json gone = view.row(0);
    // Rows are arrays, so the column is found by name. "999999" is a well-formed key that no entry
    // has and must read as a row already deleted; "x" is not a number and must be refused with a
    // message about LOCATE itself.
    gone[std::size_t(view.column("LOCATE"))] = "999999";
    json garbage = view.row(0);
    garbage[std::size_t(view.column("LOCATE"))] = "x";
    EXPECT_TRUE(refused(call("SetCtblItCapa", {DeltaJson(view.fields()).remove(gone).build()}),
                        "Registro excluído por outro usuário."));
    EXPECT_TRUE(refused(call("SetCtblItCapa", {DeltaJson(view.fields()).remove(garbage).build()}),
                        "LOCATE"));
    // An existing entry belongs to its item: changing the item number through a modify is refused,
    // even with a valid key.
    EXPECT_TRUE(refused(
        call("SetCtblItCapa",
             {DeltaJson(view.fields()).modify(view.row(0), {{"NRSEQITCAPAOPE", "4242"}}).build()}),
        "não pode mudar de item"));
    EXPECT_EQ(count(QStringLiteral("CTBLITCAPA")), 1);
}

// TEST_P bodies only run for the parameters they are instantiated with, so without this line none
// of the tests above would execute.
ZEB_INSTANTIATE_ON_ENGINES(AccountingMethodsTest);

} // namespace
