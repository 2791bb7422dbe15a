/*
 * Checks how the specification values of an item are saved, listed and validated. SetUp creates
 * one operation with two items, so that each test can save to the first and see that the second is
 * untouched. The save helper builds a one-row insert over the field list that GetEspecItCapa
 * returned and sends it to SetEspecItBem; the tests then read the rows back or count them in the
 * table.
 */
#include "AppServerTest.h"

using namespace zeb::test;

namespace {

class ItemAttributeMethodsTest : public AppServerTest {
protected:
    void SetUp() override {
        AppServerTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function. Without this
        // check the calls below would run on a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        number = newHeader(15);
        item = newItem(number, "0000000001", 1, 300);
        otherItem = newItem(number, "0000000003", 1, 300);
    }
    PacketView specifications(const std::string& ofItem) {
        return PacketView(call("GetEspecItCapa", {"01", number, ofItem}));
    }
    // Starts from a valid row for the first item, entered by ana, and lets the given values
    // replace or extend it. A case can thus override one default, such as item 4242, and keep the
    // rest. A name that is not among the packet's fields throws.
    json save(const std::map<std::string, json>& values) {
        std::map<std::string, json> row = {{"CDEMPRESA", "01"},
                                           {"IDSIMULOPERABEM", "R"},
                                           {"NRSEQCAPAOPEBEM", number},
                                           {"NRSEQITCAPAOPE", item},
                                           {"CDOPEINCESPOPER", FixtureData::ana.toStdString()},
                                           {"CDOPEATUESPOPER", FixtureData::ana.toStdString()}};
        for (const auto& [name, value] : values)
            row[name] = value;
        return call("SetEspecItBem",
                    {DeltaJson(specifications(item).fields()).insert(row).build()});
    }
    int rowsOf(const std::string& code, const std::string& ofItem) {
        return PacketView(call("GetVdEspec", {"01", code, number, ofItem})).size();
    }

    std::string number, item, otherItem;
};

TEST_P(ItemAttributeMethodsTest, CheckAnswersNoneOneOrTwoRows) {
    EXPECT_EQ(rowsOf("000004", item), 0); // exists, but the type does not ask for it
    EXPECT_EQ(rowsOf("000099", item), 0);
    EXPECT_EQ(rowsOf("000001", item), 1);
    ASSERT_TRUE(accepted(save({{"CDESPECIFICABEM", "000001"}, {"DTESPECITCAPAOP", "15/12/2026"}})));
    // The saved value adds a row to the one that the type's request already gives, so 1 becomes 2.
    // The other item stays at 1.
    EXPECT_EQ(rowsOf("000001", item), 2);
    EXPECT_EQ(rowsOf("000001", otherItem), 1);
    const PacketView row(call("GetVdEspec", {"01", "000001", number, item}));
    EXPECT_EQ(row.text(0, "NMESPECIFICABEM"), "Data do laudo");
    EXPECT_EQ(row.text(0, "IDESPECIFICABEM"), "01");
}

TEST_P(ItemAttributeMethodsTest, EachKindKeepsItsValueAndShowsItAsValor) {
    // Each kind fills a column of its own: a date, a number or a text. VALOR shows whichever is
    // filled as text, and the number keeps its decimal comma.
    ASSERT_TRUE(accepted(save({{"CDESPECIFICABEM", "000001"}, {"DTESPECITCAPAOP", "15/12/2026"}})));
    ASSERT_TRUE(accepted(save({{"CDESPECIFICABEM", "000002"}, {"VRESPECITCAPAOP", "1234,5"}})));
    ASSERT_TRUE(accepted(save({{"CDESPECIFICABEM", "000003"}, {"DSESPECITCAPAOP", "BO 77/2026"}})));
    const PacketView view = specifications(item);
    ASSERT_EQ(view.size(), 3);
    EXPECT_EQ(view.fields().size(), 15u);
    EXPECT_EQ(view.text(0, "VALOR"), "15/12/2026");
    EXPECT_EQ(view.text(1, "VALOR"), "1234,5");
    EXPECT_EQ(view.text(2, "VALOR"), "BO 77/2026");
    EXPECT_EQ(view.text(2, "NMESPECIFICABEM"), "Boletim");
    EXPECT_EQ(view.text(2, "IDESPECIFICABEM"), "03");
    EXPECT_FALSE(view.text(2, "DTINCESPEOPERA").empty());
    EXPECT_EQ(specifications(otherItem).size(), 0);

    // One delta carries both an edit and a deletion, each with the row as last read. Removing the
    // first of three rows moves the edited one from index 2 to index 1.
    const json changed = DeltaJson(view.fields())
                             .modify(view.row(2), {{"DSESPECITCAPAOP", "BO 78/2026"}})
                             .remove(view.row(0))
                             .build();
    ASSERT_TRUE(accepted(call("SetEspecItBem", {changed})));
    const PacketView after = specifications(item);
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after.text(1, "VALOR"), "BO 78/2026");
}

TEST_P(ItemAttributeMethodsTest, RowsThatBreakARuleAreRefused) {
    // This row gives the duplicate case something to clash with, and makes 1 the count that must
    // hold after each refusal.
    ASSERT_TRUE(accepted(save({{"CDESPECIFICABEM", "000003"}, {"DSESPECITCAPAOP", "BO 1"}})));
    struct Case {
        const char* name;
        std::map<std::string, json> values;
        std::string message;
    };
    // A single blank counts as no value, and 31/02/2026 is refused although it has the shape of a
    // date.
    const std::vector<Case> cases = {
        {"not asked for by the type",
         {{"CDESPECIFICABEM", "000004"}, {"DSESPECITCAPAOP", "x"}},
         "Especificação não cadastrada."},
        {"held already",
         {{"CDESPECIFICABEM", "000003"}, {"DSESPECITCAPAOP", "BO 2"}},
         "Especificação já cadastrada."},
        {"no value",
         {{"CDESPECIFICABEM", "000001"}, {"DSESPECITCAPAOP", " "}},
         "Valor deve ser informado"},
        {"impossible date",
         {{"CDESPECIFICABEM", "000001"}, {"DTESPECITCAPAOP", "31/02/2026"}},
         "Data inválida"},
        {"number with letters",
         {{"CDESPECIFICABEM", "000002"}, {"VRESPECITCAPAOP", "12a"}},
         "Valor inválido"},
        {"unknown item",
         {{"CDESPECIFICABEM", "000002"}, {"VRESPECITCAPAOP", "1"}, {"NRSEQITCAPAOPE", "4242"}},
         "não encontrado"},
        {"someone else's name on it",
         {{"CDESPECIFICABEM", "000002"},
          {"VRESPECITCAPAOP", "1"},
          {"CDOPEINCESPOPER", FixtureData::bruno.toStdString()}},
         "não é o operador desta sessão"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(refused(save(c.values), c.message));
        EXPECT_EQ(count(QStringLiteral("ESPECITCAPA")), 1);
    }
    // With no WHERE clause, all operations leave the pending state. From then on both adding and
    // deleting a value are refused, and the saved row stays.
    scalar(QStringLiteral("UPDATE CAPAOPERABEM SET IDSITCAPAOPER = '2'"));
    EXPECT_TRUE(refused(save({{"CDESPECIFICABEM", "000002"}, {"VRESPECITCAPAOP", "1"}}),
                        "não está pendente"));
    EXPECT_TRUE(refused(
        call(
            "SetEspecItBem",
            {DeltaJson(specifications(item).fields()).remove(specifications(item).row(0)).build()}),
        "não está pendente"));
    EXPECT_EQ(count(QStringLiteral("ESPECITCAPA")), 1);
}

// TEST_P only describes tests; they run through this instantiation, once for each parameter.
ZEB_INSTANTIATE_ON_ENGINES(ItemAttributeMethodsTest);

} // namespace
