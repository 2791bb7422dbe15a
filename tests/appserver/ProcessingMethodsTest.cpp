/*
 * Drives the write-off of assets through the server's methods and then reads the tables directly
 * to see what changed. An operation starts as a header with items; SetProcessar takes the units
 * off the assets, GetContabilizar turns its entries into a batch, and SetCancelaConta and
 * SetCancelarProc undo those steps in reverse order. The operation's situation follows that path:
 * 1 before processing, 2 once processed, 4 with a batch. Snapshots of the assets show whether a
 * cancel or a refusal left a trace, and accepted calls are repeated to show that the second one
 * changes nothing.
 */
#include "AppServerTest.h"

#include "net/RpcFault.h"
#include "net/RpcProtocol.h"

using namespace zeb::test;

namespace {

class ProcessingMethodsTest : public AppServerTest {
protected:
    // What an asset holds, to compare before and after.
    struct AssetState {
        double quantity, acquisition, initial, depreciated, remaining;
        QString total, partial;
        bool operator==(const AssetState&) const = default;
    };
    // Seven queries make one snapshot, so it is consistent only while no call is changing the
    // asset. The comparison of doubles is exact.
    AssetState asset(const std::string& code) {
        // A column name cannot be a bound parameter, so it goes into the text through arg and has
        // to be a literal from this function.
        const auto value = [&](const char* column) {
            return scalar(QStringLiteral("SELECT %1 FROM BEMATIVO WHERE CDEMPRESA = '01' AND "
                                         "CDBEMATIVO = ?")
                              .arg(QLatin1String(column)),
                          {QString::fromStdString(code)});
        };
        // A missing date becomes an empty string, which is how the expected values below write it.
        // Inside this function the name hides the day(n) used for call arguments.
        const auto day = [&](const char* column) {
            const QDateTime moment = database().dialect().dateTimeFromSql(value(column));
            return moment.isValid() ? moment.date().toString(Qt::ISODate) : QString();
        };
        // Filled by position, so this order has to stay that of the members; the expected values
        // in the tests rely on it too.
        return {value("QTATUABEMATIVO").toDouble(),
                value("VRAQUIBEMATIVO").toDouble(),
                value("VRINIDEPBEM").toDouble(),
                value("VRJADEPBEMATIVO").toDouble(),
                value("VRFALTADEPBEM").toDouble(),
                day("DTBAIXATOTABEMA"),
                day("DTBAIXAPARCBEMA")};
    }
    std::string situation(const std::string& number) {
        return scalar(QStringLiteral("SELECT IDSITCAPAOPER FROM CAPAOPERABEM WHERE "
                                     "NRSEQCAPAOPEBEM = ?"),
                      {QString::fromStdString(number)})
            .toString()
            .toStdString();
    }
    json process(const std::string& number) {
        return call("SetProcessar", {"01", number, FixtureData::ana.toStdString(), "R"});
    }
    // Names the last item, yet the tests expect the whole operation to be undone. The rows are
    // read again on each call because processing fills NRSEQOPERABEM and cancelling empties it.
    // Without items, last would be -1.
    json cancel(const std::string& number) {
        const PacketView view = items(number);
        const int last = view.size() - 1;
        return call("SetCancelarProc",
                    {"01", view.text(last, "CDBEMATIVO"), number, view.text(last, "NRSEQOPERABEM"),
                     view.text(last, "NRSEQITCAPAOPE"), "1", "1"});
    }
    // Inserts one row into a delta built on the field list that GetCtblItCapa returns. ASSERT_TRUE
    // needs a void function, and a failed save ends this helper but not the test that called it.
    void addEntry(const std::string& number, const std::string& item, const std::string& order,
                  const std::string& type, const std::string& account, double value,
                  const std::string& history) {
        const json fields = PacketView(call("GetCtblItCapa", {"01", number, item})).fields();
        const json saved = call("SetCtblItCapa", {DeltaJson(fields)
                                                      .insert({{"CDEMPRESA", "01"},
                                                               {"NRSEQCAPAOPEBEM", number},
                                                               {"NRSEQITCAPAOPE", item},
                                                               {"NRSEQCTBLITCAPA", order},
                                                               {"IDTIPOOPERCONT", type},
                                                               {"CDCONTCTBL", account},
                                                               {"VRCONTCTBLITC", value},
                                                               {"CDHISTPADR", history},
                                                               {"CDFILIAL", "0001"},
                                                               {"CDCENTCUST", "0101"}})
                                                      .build()});
        ASSERT_TRUE(accepted(saved));
    }
    int batches() { return count(QStringLiteral("LOTECTBL")); }
};

TEST_P(ProcessingMethodsTest, ProcessingWritesOffTheItemsAndCancellingGivesEverythingBack) {
    const std::string number = newHeader(15);
    newItem(number, "0000000001", 1, 300);
    newItem(number, "0000000002", 1, 50);
    newItem(number, "0000000003", 2, 1000);
    newItem(number, "0000000005", 1, 80);
    const std::vector<std::string> codes = {"0000000001", "0000000002", "0000000003", "0000000005"};
    std::vector<AssetState> before;
    for (const std::string& code : codes)
        before.push_back(asset(code));

    ASSERT_TRUE(accepted(process(number)));
    EXPECT_EQ(situation(number), "2");
    // One of four units goes: 3 stay, with 750 acquired less 300 depreciated leaving 450. Taking
    // the last unit zeroes the amounts and sets the total date instead.
    EXPECT_EQ(asset("0000000001"), (AssetState{3, 750, 0, 300, 450, "", "2026-12-15"}));
    EXPECT_EQ(asset("0000000002"), (AssetState{0, 0, 0, 0, 0, "2026-12-15", ""}));
    EXPECT_EQ(asset("0000000003"), (AssetState{0, 0, 0, 0, 0, "2026-12-15", ""}));
    EXPECT_EQ(asset("0000000005"), (AssetState{2, 200, 20, 60, 140, "", "2026-12-15"}));
    const PacketView processed = items(number);
    struct Result {
        const char* status;
        double result, proportional;
    };
    // The 3 units left of asset 1 hold 750 and 300, so the unit sold carried 250 and 100. Its book
    // value was 150, and 300 received leaves a result of 150. For asset 5, 100 less 30 is 70, and
    // 80 less 70 is 10.
    const Result results[] = {
        {"DEP_PARC", 150, 100}, {"DEP_TOT", 50, 500}, {"DEP_N_INI", 200, 0}, {"DEP_PARC", 10, 30}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(processed.text(i, "DEPREC"), results[i].status);
        EXPECT_DOUBLE_EQ(processed.number(i, "RESULTADO"), results[i].result);
        EXPECT_DOUBLE_EQ(processed.number(i, "PROPROCIONAL"), results[i].proportional);
        EXPECT_FALSE(processed.text(i, "NRSEQOPERABEM").empty());
    }
    EXPECT_EQ(processed.text(1, "DTBAIXATOTABEMA"), day(15));
    EXPECT_EQ(count(QStringLiteral("BAIXABEM")), 4);

    // Processing again is accepted but must not take the units off twice, which would leave 2
    // units and 8 write-offs.
    ASSERT_TRUE(accepted(process(number)));
    EXPECT_EQ(count(QStringLiteral("BAIXABEM")), 4);
    EXPECT_EQ(asset("0000000001").quantity, 3);

    // Read once and used by both loops, so the second loop still works with the quantities and
    // dates from before the updBem calls.
    const PacketView writeOffs(call("GetBaixa", {"01", number}));
    ASSERT_EQ(writeOffs.size(), 4);
    for (int i = 0; i < writeOffs.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string code = writeOffs.text(i, "CDBEMATIVO");
        // Units left mean a partial write-off, so action 3 with the date as text and a double;
        // otherwise action 1 with a date value and an integer. Action 1 sends day(18), but the
        // date set by processing must stay.
        const json result = writeOffs.number(i, "QTATUABEMATIVO") > 0
                                ? call("updBem", {"01", code, "3", "15/12/2026", 0.0})
                                : call("updBem", {"01", code, "1", day(18), 0});
        ASSERT_TRUE(accepted(result));
    }
    EXPECT_EQ(call("updBem", {"01", "0000000001", "3", "15/12/2026", 0.0})["refs"][4], 750.0);
    EXPECT_EQ(asset("0000000002").total, "2026-12-15");

    // The undo actions take a counter by reference and return it one higher. Passing the result on
    // to the next call gives 1, 2, 3, 4.
    int counter = 0;
    for (int i = 0; i < writeOffs.size(); ++i) {
        const std::string code = writeOffs.text(i, "CDBEMATIVO");
        const json result =
            writeOffs.number(i, "QTATUABEMATIVO") > 0
                ? call("updBem", {"01", code, "4", writeOffs.value(i, "DTBAIXAPARCBEMA"), counter})
                : call("updBem", {"01", code, "2", "", counter});
        ASSERT_TRUE(accepted(result));
        EXPECT_EQ(result["refs"][4], counter + 1);
        counter = result["refs"][4];
    }
    ASSERT_TRUE(accepted(cancel(number)));
    EXPECT_EQ(situation(number), "1");
    for (std::size_t i = 0; i < codes.size(); ++i)
        EXPECT_EQ(asset(codes[i]), before[i]) << codes[i];
    // This asset had an earlier partial write-off. Processing replaced its date with 2026-12-15,
    // so the cancel has to bring the old date back, not just empty the column.
    EXPECT_EQ(asset("0000000005").partial, "2026-06-01");
    // Cancelled write-offs keep their rows, marked C, so a plain count of BAIXABEM stays at 4.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM BAIXABEM WHERE IDSITBAIXA = 'C'")).toInt(), 4);
    for (const char* field : {"DEPREC", "RESULTADO", "PROPROCIONAL", "NRSEQOPERABEM"})
        EXPECT_TRUE(items(number).value(0, field).is_null()) << field;
    ASSERT_TRUE(accepted(cancel(number)));
    EXPECT_EQ(asset("0000000001"), before[0]);
}

// The last three cases change the database after the item was saved, because processing has to
// check again what was valid when the item was entered. An empty change means the parameters alone
// cause the refusal.
TEST_P(ProcessingMethodsTest, ProcessingThatCannotRunChangesNothing) {
    const std::string empty = newHeader(14);
    const std::string number = newHeader(15);
    newItem(number, "0000000001", 2, 300);
    const AssetState before = asset("0000000001");
    struct Case {
        const char* name;
        QString change, undo;
        QVariant changed, restored;
        json params;
        std::string message;
    };
    const json byAna = json::array({"01", number, FixtureData::ana.toStdString(), "R"});
    const QString periodEnd = QStringLiteral("UPDATE PARAMZEB SET DTFININTCONTZEB = ?");
    // Put back with a typed null date, which is bound as NULL and leaves the asset not written
    // off.
    const QString writtenOff =
        QStringLiteral("UPDATE BEMATIVO SET DTBAIXATOTABEMA = ? WHERE CDBEMATIVO = '0000000001'");
    // The item asks for 2 units, which no longer fit once the asset has 1; 4 is the quantity to
    // put back.
    const QString units =
        QStringLiteral("UPDATE BEMATIVO SET QTATUABEMATIVO = ? WHERE CDBEMATIVO = '0000000001'");
    const std::vector<Case> cases = {
        {"no items",
         {},
         {},
         {},
         {},
         json::array({"01", empty, FixtureData::ana.toStdString(), "R"}),
         "Bens para realização da baixa devem ser informados."},
        {"another operator",
         {},
         {},
         {},
         {},
         json::array({"01", number, FixtureData::bruno.toStdString(), "R"}),
         "não é o operador desta sessão"},
        {"unknown operation",
         {},
         {},
         {},
         {},
         json::array({"01", "4242", FixtureData::ana.toStdString(), "R"}),
         "não encontrada"},
        {"period closed since", periodEnd, periodEnd, QDate(2026, 12, 10), FixtureData::periodEnd,
         byAna, "Data fora do periodo"},
        {"asset written off since", writtenOff, writtenOff, QDate(2026, 12, 1),
         QVariant(QMetaType(QMetaType::QDate)), byAna, "já foi baixado totalmente"},
        {"asset has fewer units since", units, units, 1.0, 4.0, byAna, "não cabe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.change.isEmpty())
            scalar(c.change, {c.changed});
        EXPECT_TRUE(refused(client().call(QStringLiteral("SetProcessar"), c.params), c.message));
        // Undone before the checks, so that the comparison shows what SetProcessar did and not the
        // change made here, and the next case starts from the same state.
        if (!c.undo.isEmpty())
            scalar(c.undo, {c.restored});
        EXPECT_EQ(situation(number), "1");
        EXPECT_EQ(count(QStringLiteral("BAIXABEM")), 0);
        EXPECT_EQ(asset("0000000001"), before);
    }
}

// Arguments of the right kind that do not suit the asset come back as a refusal with a message;
// arguments of the wrong kind for the action raise an RpcFault.
TEST_P(ProcessingMethodsTest, UpdBemTakesTheArgumentsOfItsAction) {
    const std::string number = newHeader(15);
    newItem(number, "0000000001", 1, 300);
    newItem(number, "0000000002", 1, 50);
    ASSERT_TRUE(accepted(process(number)));
    struct Refusal {
        const char* name;
        json params;
        std::string message;
    };
    // 31/13/2026 belongs here because it is text, as action 3 wants, and fails when it is read as
    // a date.
    const std::vector<Refusal> refusals = {
        {"total of an asset with units left", json::array({"01", "0000000001", "1", day(18), 0}),
         "ainda tem 3 unidade(s)"},
        {"partial of an asset without units", json::array({"01", "0000000002", "3", "", 0.0}),
         "não tem unidades"},
        {"unknown action", json::array({"01", "0000000001", "9", "", 0}), "Ação inválida"},
        {"impossible partial date", json::array({"01", "0000000001", "3", "31/13/2026", 0.0}),
         "Data de baixa parcial inválida"},
        {"undo a total no operation made", json::array({"01", "0000000004", "2", "", 0}),
         "não tem baixa total"},
        {"undo a partial that never was", json::array({"01", "0000000003", "4", day(15), 0}),
         "não tem baixa parcial"},
        {"unknown asset", json::array({"01", "0000000099", "2", "", 0}), "Bem não cadastrado."},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(refused(client().call(QStringLiteral("updBem"), r.params), r.message));
    }
    // The action decides the kind of the last two arguments: a date value and an integer for 1 and
    // 4, text and a double for 3, empty text and an integer for 2. Each entry breaks one of them.
    const json wrongKinds[] = {
        json::array({"01", "0000000002", "1", "18/12/2026", 0}),
        json::array({"01", "0000000002", "1", day(18), 0.5}),
        json::array({"01", "0000000001", "3", 5, 0.0}),
        json::array({"01", "0000000001", "3", "", "0"}),
        json::array({"01", "0000000002", "2", day(18), 0}),
        json::array({"01", "0000000001", "4", "ontem", 0}),
        json::array({"01", "0000000001", "4", day(15), 1.5}),
    };
    for (const json& params : wrongKinds) {
        SCOPED_TRACE(params.dump());
        try {
            client().call(QStringLiteral("updBem"), params);
            ADD_FAILURE() << "accepted";
        } catch (const zeb::net::RpcFault& fault) {
            EXPECT_EQ(fault.code(), zeb::net::protocol::InvalidParams);
        }
    }
    EXPECT_EQ(asset("0000000001").quantity, 3);
}

// The first operation balances, C 250 + 50 against D 100 + 200; the second has C 400 against D
// 100; the third has no entries.
TEST_P(ProcessingMethodsTest, AccountingBatchNeedsBalancedEntries) {
    const std::string balanced = newHeader(15);
    const std::string item = newItem(balanced, "0000000001", 1, 300);
    addEntry(balanced, item, "001", "C", "1230100001", 250, "0001");
    addEntry(balanced, item, "002", "C", "4100100001", 50, "0003");
    addEntry(balanced, item, "003", "D", "1230200001", 100, "0002");
    addEntry(balanced, item, "004", "D", "5200100001", 200, "0003");
    const std::string unbalanced = newHeader(16);
    const std::string other = newItem(unbalanced, "0000000003", 1, 100);
    addEntry(unbalanced, other, "001", "C", "1230100001", 400, "0001");
    addEntry(unbalanced, other, "002", "D", "1230200001", 100, "0002");
    const std::string bare = newHeader(17);
    newItem(bare, "0000000006", 1, 100);
    const auto generate = [&](const std::string& number, const QString& who = FixtureData::ana) {
        return call("GetContabilizar", {"01", number, "R", who.toStdString()});
    };

    EXPECT_TRUE(refused(generate(balanced), "ainda não foi processada"));
    for (const std::string& number : {balanced, unbalanced, bare})
        ASSERT_TRUE(accepted(process(number)));
    EXPECT_TRUE(refused(generate(balanced, FixtureData::bruno), "não é o operador desta sessão"));
    ASSERT_TRUE(accepted(generate(balanced)));
    EXPECT_EQ(situation(balanced), "4");
    EXPECT_EQ(batches(), 1);
    EXPECT_EQ(count(QStringLiteral("LANCLOTECTBL")), 4);
    // Needs no WHERE because one batch exists at this point; a second one would make the result
    // ambiguous.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT VRTOTDEBLOTE FROM LOTECTBL")).toDouble(), 300);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT VRTOTCRELOTE FROM LOTECTBL")).toDouble(), 300);
    ASSERT_TRUE(accepted(generate(balanced)));
    EXPECT_EQ(batches(), 1);
    EXPECT_EQ(count(QStringLiteral("LANCLOTECTBL")), 4);

    // While the batch exists the operation can be neither cancelled nor processed again;
    // SetCancelaConta has to come first.
    EXPECT_TRUE(refused(cancel(balanced), "cancele a contabilização antes"));
    EXPECT_TRUE(refused(process(balanced), "cancele a contabilização antes"));
    EXPECT_TRUE(refused(generate(unbalanced), "não conferem"));
    EXPECT_EQ(situation(unbalanced), "2");
    EXPECT_TRUE(refused(generate(bare), "não tem lançamentos contábeis"));
    EXPECT_EQ(batches(), 1);

    // Unlike cancelled write-offs, the batch and its entries are deleted. A second cancel is
    // accepted and changes nothing, while an operation that was never processed is refused.
    ASSERT_TRUE(accepted(call("SetCancelaConta", {"01", balanced, "R"})));
    EXPECT_EQ(situation(balanced), "2");
    EXPECT_EQ(batches(), 0);
    EXPECT_EQ(count(QStringLiteral("LANCLOTECTBL")), 0);
    ASSERT_TRUE(accepted(call("SetCancelaConta", {"01", balanced, "R"})));
    EXPECT_TRUE(
        refused(call("SetCancelaConta", {"01", newHeader(18), "R"}), "ainda não foi processada"));
}

// Write-offs of one asset stack up, from 4 units to 3 to 2, and have to come off in reverse order.
// Cancelling the first one early is refused with the number of the operation that blocks it.
TEST_P(ProcessingMethodsTest, CancellingWaitsForALaterWriteOffOfTheSameAsset) {
    const AssetState before = asset("0000000001");
    const std::string first = newHeader(15);
    newItem(first, "0000000001", 1, 300);
    ASSERT_TRUE(accepted(process(first)));
    const std::string second = newHeader(16);
    newItem(second, "0000000001", 1, 300);
    ASSERT_TRUE(accepted(process(second)));
    EXPECT_EQ(asset("0000000001").quantity, 2);
    EXPECT_TRUE(refused(cancel(first), "foi baixado depois pela operação " + second));
    ASSERT_TRUE(accepted(cancel(second)));
    ASSERT_TRUE(accepted(cancel(first)));
    EXPECT_EQ(asset("0000000001"), before);
}

ZEB_INSTANTIATE_ON_ENGINES(ProcessingMethodsTest);

} // namespace
