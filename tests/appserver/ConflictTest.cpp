/*
 * Lets two sessions, the default one and a second one for bruno, send deltas built from the same
 * earlier read of a row. The first save has to be accepted, which makes the second session's copy
 * stale; the test then checks the reply to the second save and the values left in the row.
 * Clashing edits and deletes are covered for headers, clashing edits for items, and a further test
 * covers edits that do not touch the same field.
 */
#include "AppServerTest.h"

using namespace zeb::test;

namespace {

// Two people working on the same rows: whoever saves second over a row that
// changed since they read it is refused, and the first one's values stay.
class ConflictTest : public AppServerTest {};

TEST_P(ConflictTest, SecondSaveOverAChangedHeaderIsRefused) {
    struct Case {
        const char* name;
        std::map<std::string, json> first;  // empty: the first one deletes
        std::map<std::string, json> second; // empty: the second one deletes
        std::string message;
        // Date the header must have at the end; empty means that the header must be gone.
        std::string dateAfter;
    };
    const std::string bruno = FixtureData::bruno.toStdString();
    const Case cases[] = {
        {"both change the date",
         {{"DTCAPAOPEBEM", day(20)}},
         {{"DTCAPAOPEBEM", day(21)}},
         "Registro alterado por outro usuário.",
         day(20)},
        {"the second deletes what the first changed",
         {{"DTCAPAOPEBEM", day(20)}},
         {},
         "Registro alterado por outro usuário.",
         day(20)},
        {"the second changes what the first deleted",
         {},
         {{"DTCAPAOPEBEM", day(21)}},
         "Registro excluído por outro usuário.",
         ""},
        {"both delete", {}, {}, "Registro excluído por outro usuário.", ""},
    };
    auto other = login(FixtureData::bruno);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new header for each case, so no case sees what the one before it changed or deleted.
        const std::string number = newHeader(15, "000002", "000001");
        // Read once, before either save. Reading again before the second save would give it
        // current values, and there would be no conflict left to test.
        const json read = headerRow(number);
        const json fields = headers().fields();
        // Both sides use the same old row as their base. A delete carries just that row, while an
        // edit also names the operator of the session that sends it.
        const auto change = [&](const std::map<std::string, json>& values, const std::string& who) {
            DeltaJson delta(fields);
            if (values.empty())
                return delta.remove(read).build();
            std::map<std::string, json> withOperator = values;
            withOperator["CDOPEATUCAPA"] = who;
            return delta.modify(read, withOperator).build();
        };
        // If the first save fails, nothing has changed under the second one, so the case stops
        // here.
        ASSERT_TRUE(
            accepted(call("SetOperaBem", {change(c.first, FixtureData::ana.toStdString())})));
        EXPECT_TRUE(refused(callWith(*other, "SetOperaBem", {change(c.second, bruno)}), c.message));
        const PacketView after = headers();
        const int row = after.find("NRSEQCAPAOPEBEM", number);
        if (c.dateAfter.empty()) {
            EXPECT_LT(row, 0);
        } else {
            // Fatal, because the row number is used as an index in the lines below.
            ASSERT_GE(row, 0);
            EXPECT_EQ(after.text(row, "DTCAPAOPEBEM"), c.dateAfter);
            EXPECT_EQ(after.text(row, "CDOPEATUCAPA"), FixtureData::ana.toStdString());
        }
    }
}

// The second delta is as stale as in the test above, but it changes the date while the first one
// changed the reason, so neither overwrites the other.
TEST_P(ConflictTest, ChangesToDifferentFieldsBothStay) {
    const std::string number = newHeader(15, "000002", "000001");
    const json read = headerRow(number);
    const json fields = headers().fields();
    auto other = login(FixtureData::bruno);
    ASSERT_TRUE(accepted(call(
        "SetOperaBem", {DeltaJson(fields).modify(read, {{"CDMOTIVOOPER", "000002"}}).build()})));
    ASSERT_TRUE(
        accepted(callWith(*other, "SetOperaBem",
                          {DeltaJson(fields)
                               .modify(read, {{"DTCAPAOPEBEM", day(20)},
                                              {"CDOPEATUCAPA", FixtureData::bruno.toStdString()}})
                               .build()})));
    const json after = headerRow(number);
    // Values are taken by position, so these indexes hold only while the header fields keep their
    // order: 7 is expected to be the reason and 3 the date.
    EXPECT_EQ(after[7], "000002");
    EXPECT_EQ(after[3], day(20));
}

TEST_P(ConflictTest, SecondSaveOverAChangedItemIsRefused) {
    const std::string number = newHeader(15);
    // The fixture gives this asset a quantity of 4, so the 2 and the 3 sent below both stay under
    // it and only the stale read stands in the way of the second save.
    newItem(number, "0000000001", 1, 300);
    const PacketView read = items(number);
    auto other = login(FixtureData::bruno);
    ASSERT_TRUE(accepted(
        call("SetItCapaOperaBem",
             {DeltaJson(read.fields()).modify(read.row(0), {{"QTITCAPAOPENOVO", 2.0}}).build()})));
    EXPECT_TRUE(refused(
        callWith(*other, "SetItCapaOperaBem",
                 {DeltaJson(read.fields())
                      .modify(read.row(0), {{"QTITCAPAOPENOVO", 3.0},
                                            {"CDOPEATUITCAPA", FixtureData::bruno.toStdString()}})
                      .build()}),
        "Registro alterado por outro usuário."));
    EXPECT_EQ(items(number).number(0, "QTITCAPAOPENOVO"), 2.0);
}

ZEB_INSTANTIATE_ON_ENGINES(ConflictTest);

} // namespace
