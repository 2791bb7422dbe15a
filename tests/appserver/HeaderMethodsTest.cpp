/*
 * Exercises the server calls that list operation headers (GetCapaOperaBem), hand out their numbers
 * (PrxCapaOperaBem) and save them (SetOperaBem). A typical test draws a number, builds a delta on
 * the current header fields, sends it and then checks both the reply and the stored rows, because
 * a refused delta must leave nothing behind. States such as a processed header or a later period
 * start are written straight into the database. The expected names, codes and messages depend on
 * the fixture and its open period, December 2026.
 */
#include "AppServerTest.h"

using namespace zeb::test;

namespace {

class HeaderMethodsTest : public AppServerTest {
protected:
    // Counts the rows of all companies directly in the table, so a header saved in spite of a
    // refusal shows up even if the list call would not return it.
    int headerCount() {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM CAPAOPERABEM")).toInt();
    }
    // Starts from a complete header and lets the caller replace single values, so a case differs
    // from the base only in what it overrides. A number is drawn on each call, even when the
    // overrides bring their own.
    json insertHeader(const std::map<std::string, json>& overrides) {
        const long long number = call("PrxCapaOperaBem", {"01", "R"})["number"];
        std::map<std::string, json> values = {{"CDEMPRESA", "01"},
                                              {"NRSEQCAPAOPEBEM", std::to_string(number)},
                                              {"DTCAPAOPEBEM", day(10)},
                                              {"CDTIPOOPERBEM", "000002"},
                                              {"CDMOTIVOOPER", "000002"},
                                              {"CDOPERESPOPERA", FixtureData::bruno.toStdString()},
                                              {"CDOPEINCCAPA", FixtureData::ana.toStdString()},
                                              {"CDOPEATUCAPA", FixtureData::ana.toStdString()}};
        // Applied last so that they win: a CDMOTIVOOPER of "" replaces the "000002" above, and a
        // name not yet in the map is added.
        for (const auto& [name, value] : overrides)
            values[name] = value;
        return call("SetOperaBem", {DeltaJson(headers().fields()).insert(values).build()});
    }
};

TEST_P(HeaderMethodsTest, PeriodIncludesBothEndsAndOnlyTheCompany) {
    const std::string first = newHeader(10);
    const std::string second = newHeader(20);
    struct Case {
        int from, to;
        std::vector<std::string> expected;
    };
    // The headers lie on days 10 and 20. The range 10 to 20 must find both, so both ends count; 11
    // to 19 lies just between them and must find none.
    const Case cases[] = {
        {10, 20, {first, second}},
        {10, 10, {first}},
        {20, 31, {second}},
        {11, 19, {}},
        {21, 31, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + ".." + std::to_string(c.to));
        const PacketView view(call("GetCapaOperaBem", {"01", day(c.from), day(c.to)}));
        // Fatal, because the loop uses the position in the reply as an index into expected. The
        // comparison by position also requires the earlier header to come first.
        ASSERT_EQ(view.size(), int(c.expected.size()));
        for (int i = 0; i < view.size(); ++i)
            EXPECT_EQ(view.text(i, "NRSEQCAPAOPEBEM"), c.expected[std::size_t(i)]);
    }
    // Company 02 has no headers, so even the whole month must give an empty list.
    EXPECT_EQ(PacketView(call("GetCapaOperaBem", {"02", day(1), day(31)})).size(), 0);
}

TEST_P(HeaderMethodsTest, HeaderCarriesTheNamesAndWhatTheServerSet) {
    const std::string number = newHeader(15);
    // The header needs an item for ITEMEXISTE to be 1 below.
    newItem(number, "0000000001", 1, 300);
    const PacketView view = headers();
    const int row = view.find("NRSEQCAPAOPEBEM", number);
    ASSERT_GE(row, 0);
    // Fixes the number of header fields; adding one to the packet means changing this count.
    EXPECT_EQ(view.fields().size(), 20u);
    EXPECT_EQ(view.text(row, "IDSIMULOPERABEM"), "R");
    EXPECT_EQ(view.text(row, "NMTIPOOPERBEM"), "Venda");
    EXPECT_EQ(view.text(row, "IDTIPOOPERBEM"), "04");
    // Holds the IDTIPOOPERBEM of the header's type, which is "04" for a sale.
    EXPECT_EQ(view.text(row, "IDIDENTCAPAOPER"), "04");
    EXPECT_EQ(view.text(row, "NMMOTIVOOPER"), "Venda normal");
    EXPECT_EQ(view.text(row, "NMOPERESPOPERA"), "Bruno Reis");
    EXPECT_EQ(view.text(row, "NMOPEINCCAPA"), "Ana Lima");
    EXPECT_EQ(view.text(row, "NMOPEATUCAPA"), "Ana Lima");
    EXPECT_EQ(view.text(row, "IDSITCAPAOPER"), "1");
    EXPECT_EQ(view.number(row, "ITEMEXISTE"), 1.0);
    EXPECT_FALSE(view.text(row, "DTINCCAPAOPER").empty());
    // No edit has been made yet, so the time of the last change still equals the time of creation.
    EXPECT_EQ(view.text(row, "DTINCCAPAOPER"), view.text(row, "DTATUCAPAOPER"));
}

TEST_P(HeaderMethodsTest, NumbersOnlyGrowEvenAfterADelete) {
    const std::string number = newHeader(15);
    // Deletes the only header. A number worked out from the highest saved row could now come out
    // the same again, which the check below would catch.
    ASSERT_TRUE(accepted(
        call("SetOperaBem", {DeltaJson(headers().fields()).remove(headerRow(number)).build()})));
    const long long next = call("PrxCapaOperaBem", {"01", "R"})["number"];
    EXPECT_GT(next, std::stoll(number));
    EXPECT_TRUE(refused(call("PrxCapaOperaBem", {"99", "R"}), "Empresa não cadastrada."));
}

TEST_P(HeaderMethodsTest, InsertsThatBreakARuleAreRefusedAndNothingIsSaved) {
    struct Case {
        const char* name;
        std::map<std::string, json> values;
        std::string message;
    };
    // The two dates are the nearest ones outside the period, 30 November and 1 January. Type
    // 000009 does exist in the fixture, but with IDTIPOOPERBEM "03", and must be reported like an
    // unknown type.
    const std::vector<Case> cases = {
        {"date after the period",
         {{"DTCAPAOPEBEM", "2027-01-01T00:00:00"}},
         "Data fora do periodo"},
        {"date before the period",
         {{"DTCAPAOPEBEM", "2026-11-30T00:00:00"}},
         "Data fora do periodo"},
        {"no date", {{"DTCAPAOPEBEM", nullptr}}, "Data da Operação deve ser informada."},
        {"type that does not dispose",
         {{"CDTIPOOPERBEM", "000009"}},
         "Tipo operação não cadastrado."},
        {"reason of another type", {{"CDMOTIVOOPER", "000003"}}, "Motivo operação não cadastrado."},
        {"no reason", {{"CDMOTIVOOPER", ""}}, "Motivo operação deve ser informado."},
        {"inactive responsible",
         {{"CDOPERESPOPERA", FixtureData::inactive.toStdString()}},
         "Responsável não cadastrado."},
        {"unknown company", {{"CDEMPRESA", "77"}}, "Empresa não cadastrada."},
        {"number never handed out", {{"NRSEQCAPAOPEBEM", "999999"}}, "não foi fornecido"},
        {"number that is no number",
         {{"NRSEQCAPAOPEBEM", "1 OR 1=1"}},
         "Número de operação inválido"},
        {"creator is someone else",
         {{"CDOPEINCCAPA", FixtureData::bruno.toStdString()}},
         "não é o operador desta sessão"},
        {"updater is someone else",
         {{"CDOPEATUCAPA", FixtureData::bruno.toStdString()}},
         "não é o operador desta sessão"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(refused(insertHeader(c.values), c.message));
        // Checked after each case, so a row that slips through is reported under the case that
        // saved it.
        EXPECT_EQ(headerCount(), 0);
    }
    const std::string taken = newHeader(15);
    // The override puts the used number in place of the fresh one that insertHeader draws; the
    // count of 1 shows that the first header is still the only one.
    EXPECT_TRUE(refused(insertHeader({{"NRSEQCAPAOPEBEM", taken}}), "já cadastrado"));
    EXPECT_EQ(headerCount(), 1);
}

TEST_P(HeaderMethodsTest, OneBadRowRefusesTheWholeDelta) {
    const long long a = call("PrxCapaOperaBem", {"01", "R"})["number"];
    const long long b = call("PrxCapaOperaBem", {"01", "R"})["number"];
    // Builds rows that differ only in number and reason, so the reason alone decides whether a row
    // is valid.
    const auto row = [](long long number, const std::string& reason) {
        return std::map<std::string, json>{
            {"CDEMPRESA", "01"},       {"NRSEQCAPAOPEBEM", std::to_string(number)},
            {"DTCAPAOPEBEM", day(10)}, {"CDTIPOOPERBEM", "000001"},
            {"CDMOTIVOOPER", reason},  {"CDOPERESPOPERA", FixtureData::bruno.toStdString()}};
    };
    // The valid row comes first on purpose: the server may have dealt with it by the time the
    // second one fails, and it must still not be stored. Reason 999999 is in no MOTIVOOPER row.
    const json delta =
        DeltaJson(headers().fields()).insert(row(a, "000001")).insert(row(b, "999999")).build();
    EXPECT_TRUE(refused(call("SetOperaBem", {delta}), "Motivo operação não cadastrado."));
    EXPECT_EQ(headerCount(), 0);
}

TEST_P(HeaderMethodsTest, EditKeepsTheCreatorAndStampsTheChange) {
    const std::string number = newHeader(15);
    const json before = headerRow(number);
    auto bruno = login(FixtureData::bruno);
    // Type and reason change together because reason 000002 exists only under type 000002.
    const json delta = DeltaJson(headers().fields())
                           .modify(before, {{"CDMOTIVOOPER", "000002"},
                                            {"CDTIPOOPERBEM", "000002"},
                                            {"CDOPEATUCAPA", FixtureData::bruno.toStdString()}})
                           .build();
    ASSERT_TRUE(accepted(callWith(*bruno, "SetOperaBem", {delta})));
    const PacketView view = headers();
    const int row = view.find("NRSEQCAPAOPEBEM", number);
    EXPECT_EQ(view.text(row, "CDMOTIVOOPER"), "000002");
    // The delta does not send this field; the server has to take the new "05" from the changed
    // type.
    EXPECT_EQ(view.text(row, "IDIDENTCAPAOPER"), "05");
    EXPECT_EQ(view.text(row, "CDOPEINCCAPA"), FixtureData::ana.toStdString());
    EXPECT_EQ(view.text(row, "CDOPEATUCAPA"), FixtureData::bruno.toStdString());
    // Position 12 of the row read before the edit is expected to hold the creation time, so this
    // index depends on the order of the header fields.
    EXPECT_EQ(view.text(row, "DTINCCAPAOPER"), before[12].get<std::string>());
}

TEST_P(HeaderMethodsTest, OnlyPendingHeadersInsideThePeriodChange) {
    const std::string processed = newHeader(15);
    // The status is set directly in the table, without going through a server call.
    scalar(QStringLiteral("UPDATE CAPAOPERABEM SET IDSITCAPAOPER = '2' WHERE NRSEQCAPAOPEBEM = ?"),
           {QString::fromStdString(processed)});
    const std::string closed = newHeader(16);
    const json fields = headers().fields();
    // Must come after the header of day 16 is saved, because a start on day 17 puts that date one
    // day outside the period. Day 15 is now outside too, so the "não está pendente" expected for
    // the processed header means that its status is reported ahead of its date.
    scalar(QStringLiteral("UPDATE PARAMZEB SET DTINIINTCONTZEB = ?"), {QDate(2026, 12, 17)});
    struct Case {
        const char* name;
        json delta;
        std::string message;
    };
    // Moving the closed header to day 20 is refused although 20 lies inside the new period, so the
    // stored date counts as well as the new one. The key change is made on the same closed header,
    // yet the message about the key is the one expected.
    const Case cases[] = {
        {"edit processed",
         DeltaJson(fields).modify(headerRow(processed), {{"CDMOTIVOOPER", "000001"}}).build(),
         "não está pendente"},
        {"delete processed", DeltaJson(fields).remove(headerRow(processed)).build(),
         "não está pendente"},
        {"edit outside the period",
         DeltaJson(fields)
             .modify(headerRow(closed), {{"CDOPERESPOPERA", FixtureData::ana.toStdString()}})
             .build(),
         "Data fora do periodo"},
        {"move into the period",
         DeltaJson(fields).modify(headerRow(closed), {{"DTCAPAOPEBEM", day(20)}}).build(),
         "Data fora do periodo"},
        {"delete outside the period", DeltaJson(fields).remove(headerRow(closed)).build(),
         "Data fora do periodo"},
        {"change the key",
         DeltaJson(fields).modify(headerRow(closed), {{"NRSEQCAPAOPEBEM", "1"}}).build(),
         "não pode ser alterada"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(refused(call("SetOperaBem", {c.delta}), c.message));
    }
    // Neither delete went through, and the closed header still has its old date.
    EXPECT_EQ(headerCount(), 2);
    EXPECT_EQ(headerRow(closed)[3], day(16));
}

TEST_P(HeaderMethodsTest, DeletingAPendingHeaderTakesItsRowsAlong) {
    const std::string number = newHeader(15);
    const std::string item = newItem(number, "0000000003", 1, 100);
    // Rows for the two dependent tables are inserted with plain SQL under the keys of the header
    // and item just created, so that the delete has something to remove in each table.
    scalar(QStringLiteral("INSERT INTO ESPECITCAPA (CDEMPRESA, IDSIMULOPERABEM, NRSEQCAPAOPEBEM, "
                          "NRSEQITCAPAOPE, CDESPECIFICABEM, DSESPECITCAPAOP) "
                          "VALUES ('01', 'R', ?, ?, '000003', 'BO 1')"),
           {QString::fromStdString(number), QString::fromStdString(item)});
    scalar(QStringLiteral("INSERT INTO CTBLITCAPA (CDEMPRESA, IDSIMULOPERABEM, NRSEQCAPAOPEBEM, "
                          "NRSEQITCAPAOPE, NRSEQCTBLITCAPA, IDTIPOOPERCONT, CDCONTCTBL) "
                          "VALUES ('01', 'R', ?, ?, '001', 'C', '1230100001')"),
           {QString::fromStdString(number), QString::fromStdString(item)});
    // A second header with its own item, to notice a delete that reaches beyond the chosen header.
    const std::string other = newHeader(16);
    newItem(other, "0000000005", 1, 100);
    ASSERT_TRUE(accepted(
        call("SetOperaBem", {DeltaJson(headers().fields()).remove(headerRow(number)).build()})));
    // A table name cannot be bound as a parameter, so it is put into the text from this fixed
    // list, while the header number is bound.
    for (const char* table : {"ITCAPAOPERABEM", "ESPECITCAPA", "CTBLITCAPA"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NRSEQCAPAOPEBEM = ?")
                             .arg(QLatin1String(table)),
                         {QString::fromStdString(number)})
                      .toInt(),
                  0)
            << table;
    EXPECT_EQ(items(other).size(), 1);
    // Removes the same row twice in one delta. The second removal finds no row left, so the whole
    // delta is refused and the first removal must not last either; the item still being there
    // shows that.
    const json twice =
        DeltaJson(headers().fields()).remove(headerRow(other)).remove(headerRow(other)).build();
    EXPECT_TRUE(refused(call("SetOperaBem", {twice}), "Registro excluído por outro usuário."));
    EXPECT_EQ(items(other).size(), 1);
}

ZEB_INSTANTIATE_ON_ENGINES(HeaderMethodsTest);

} // namespace
