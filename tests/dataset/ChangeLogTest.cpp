/*
 * Checks how a client data set records pending edits. Each test starts from three loaded rows,
 * changes them through Edit, Append or Delete, and decodes the delta packet to see what was
 * logged. The common rule is that the log holds the net difference between a row and its base
 * values, so repeated edits collapse into one change and an edit that is undone disappears.
 * MergeChangeLog moves the base forward, CancelUpdates goes back to it, and with logging off the
 * edits alter it directly.
 */
#include "Fixtures.h"

#include "dataset/DataPacket.h"

#include <gtest/gtest.h>

namespace zeb::data::test {
namespace {

class ChangeLog : public ::testing::Test {
protected:
    std::unique_ptr<ClientDataSet> ds = MakeLoadedDataSet();

    // Reads the log through its encoded form, so these tests depend on delta encoding and decoding
    // as well as on the log itself.
    Delta Changes() const { return DataPacket::DecodeDelta(ds->Delta()); }
    // Moves the current record to recNo, which counts from 1, and leaves it there; later calls
    // that act on the current row are affected.
    void SetName(int recNo, const char* name) {
        ds->SetRecNo(recNo);
        ds->Edit();
        ds->FieldByName("NMTIPO").SetAsString(QString::fromUtf8(name));
        ds->Post();
    }
    void AppendRow(const char* number) {
        ds->Append();
        ds->FieldByName("CDEMPRESA").SetAsString("01");
        ds->FieldByName("NRSEQ").SetAsString(QString::fromUtf8(number));
        ds->Post();
    }
    // The value lists follow field order, so the index is a position: 1 is NRSEQ and 2 is NMTIPO.
    static QVariant Name(const QVariantList& values) { return values.at(2); }
    static QVariant Number(const QVariantList& values) { return values.at(1); }
};

TEST_F(ChangeLog, FreshDataHasNoChanges) {
    EXPECT_EQ(ds->ChangeCount(), 0);
    const Delta delta = Changes();
    EXPECT_TRUE(delta.changes.empty());
    ASSERT_EQ(delta.fields.size(), 6u);
    EXPECT_EQ(delta.fields[0].name, "CDEMPRESA");
    EXPECT_EQ(delta.fields[0].size, 2);
}

TEST_F(ChangeLog, InsertModifyDelete) {
    AppendRow("0000000009");
    SetName(1, "Alterado");
    // Row 3 is still the third loaded row because the appended row went to position 4.
    ds->SetRecNo(3);
    ds->Delete();
    EXPECT_EQ(ds->ChangeCount(), 3);
    const Delta delta = Changes();
    // Stops the test on a wrong count, since the indexing below would otherwise run past the end.
    ASSERT_EQ(delta.changes.size(), 3u);

    EXPECT_EQ(delta.changes[0].op, ChangeOp::Insert);
    EXPECT_EQ(Number(delta.changes[0].newValues), "0000000009");
    EXPECT_TRUE(delta.changes[0].oldValues.isEmpty());

    EXPECT_EQ(delta.changes[1].op, ChangeOp::Modify);
    EXPECT_EQ(Name(delta.changes[1].oldValues), "Venda");
    EXPECT_EQ(Name(delta.changes[1].newValues), "Alterado");
    EXPECT_EQ(delta.changes[1].oldValues.at(3), QVariant(10.5));
    // A modify carries the whole row on both sides, including fields that were not touched, such
    // as this date.
    EXPECT_EQ(delta.changes[1].newValues.at(5),
              QVariant(QDateTime(QDate(2026, 12, 1), QTime(0, 0))));

    EXPECT_EQ(delta.changes[2].op, ChangeOp::Delete);
    EXPECT_EQ(Number(delta.changes[2].oldValues), "0000000003");
    EXPECT_TRUE(delta.changes[2].newValues.isEmpty());
}

TEST_F(ChangeLog, AnInsertedRowStaysOneInsertWithItsLatestValues) {
    AppendRow("0000000009");
    // Three rows are loaded, so the appended one is record 4.
    SetName(4, "primeiro");
    SetName(4, "segundo");
    const Delta delta = Changes();
    ASSERT_EQ(delta.changes.size(), 1u);
    EXPECT_EQ(delta.changes[0].op, ChangeOp::Insert);
    EXPECT_EQ(Name(delta.changes[0].newValues), "segundo");
}

TEST_F(ChangeLog, AnInsertedRowThatIsDeletedLeavesNoTrace) {
    // This unrelated edit must survive, which shows that deleting the new row removes only that
    // row's entry.
    SetName(2, "antes");
    AppendRow("0000000009");
    ds->Last();
    ds->Delete();
    const Delta delta = Changes();
    ASSERT_EQ(delta.changes.size(), 1u);
    EXPECT_EQ(delta.changes[0].op, ChangeOp::Modify);
    EXPECT_EQ(ds->ChangeCount(), 1);
}

TEST_F(ChangeLog, SeveralEditsOfARowAreOneModifyAgainstTheLoadedValues) {
    SetName(1, "um");
    SetName(2, "outro");
    // The second edit of row 1 comes after the edit of row 2, yet row 1 keeps its first place in
    // the log, with "Venda" as the old value instead of "um".
    SetName(1, "dois");
    const Delta delta = Changes();
    ASSERT_EQ(delta.changes.size(), 2u);
    EXPECT_EQ(Name(delta.changes[0].oldValues), "Venda");
    EXPECT_EQ(Name(delta.changes[0].newValues), "dois");
    EXPECT_EQ(Name(delta.changes[1].newValues), "outro");
}

TEST_F(ChangeLog, AModifiedRowThatIsDeletedIsADeleteOfTheLoadedValues) {
    SetName(1, "mudou");
    ds->SetRecNo(1);
    ds->Delete();
    const Delta delta = Changes();
    ASSERT_EQ(delta.changes.size(), 1u);
    EXPECT_EQ(delta.changes[0].op, ChangeOp::Delete);
    EXPECT_EQ(Name(delta.changes[0].oldValues), "Venda");
}

TEST_F(ChangeLog, PostingWithoutADifferenceLogsNothing) {
    ds->Edit();
    ds->FieldByName("NMTIPO").SetAsString("Venda");
    // Assigning an equal value still marks the record as modified; the comparison that drops the
    // change happens by the time Post is done.
    EXPECT_TRUE(ds->Modified());
    ds->Post();
    EXPECT_EQ(ds->ChangeCount(), 0);
    SetName(1, "outro");
    SetName(1, "Venda"); // back to the loaded value
    EXPECT_EQ(ds->ChangeCount(), 0);
}

TEST_F(ChangeLog, MergeMakesTheChangesTheBaseData) {
    SetName(1, "novo");
    AppendRow("0000000009");
    ds->SetRecNo(2);
    ds->Delete();
    // Data() already reflects pending edits, so merging must clear the log without altering this
    // packet.
    const QByteArray before = ds->Data();
    ds->MergeChangeLog();
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_TRUE(Changes().changes.empty());
    EXPECT_EQ(ds->Data(), before);
    SetName(1, "depois");
    const Delta delta = Changes();
    ASSERT_EQ(delta.changes.size(), 1u);
    // The old value is now "novo", the merged name, and no longer the "Venda" that was loaded.
    EXPECT_EQ(Name(delta.changes[0].oldValues), "novo");
}

TEST_F(ChangeLog, WithLoggingOffPostsAndDeletesChangeTheBaseData) {
    ds->SetLogChanges(false);
    EXPECT_FALSE(ds->LogChanges());
    SetName(1, "direto");
    AppendRow("0000000009");
    ds->SetRecNo(2);
    ds->Delete();
    EXPECT_EQ(ds->ChangeCount(), 0);
    ds->First();
    // OldValue gives the name just posted, because without logging there is no earlier base value
    // to keep.
    EXPECT_EQ(ds->FieldByName("NMTIPO").OldValue(), QVariant(QStringLiteral("direto")));
    ds->CancelUpdates(); // nothing to undo
    // Three loaded rows plus one appended minus one deleted leaves 3, and CancelUpdates must not
    // change that.
    EXPECT_EQ(ds->RecordCount(), 3);
    EXPECT_EQ(ds->FieldByName("NMTIPO").AsString(), "direto");
}

TEST_F(ChangeLog, CancelUpdatesRestoresTheLoadedRowsInPlace) {
    const QByteArray loaded = ds->Data();
    // Row 3 is edited first because the deletions that follow shift the record numbers.
    SetName(3, "mudou");
    ds->SetRecNo(2);
    ds->Delete();
    ds->First();
    ds->Delete();
    AppendRow("0000000009");
    ds->First();
    ds->Insert();
    ds->FieldByName("NRSEQ").SetAsString("novo");
    ds->Post();
    // Attached after the edits, so it captures only what CancelUpdates raises: a single scroll,
    // however many rows are restored.
    EventLog log(*ds);
    ds->CancelUpdates();
    EXPECT_EQ(log.Take(), QStringList({"AfterScroll"}));
    EXPECT_EQ(ds->ChangeCount(), 0);
    // Comparing the full packet checks row order too, so deleted rows must return to their former
    // positions.
    EXPECT_EQ(ds->Data(), loaded);
    EXPECT_EQ(ds->RecNo(), 1);
}

TEST_F(ChangeLog, EmptyDataSetDropsRowsAndLog) {
    SetName(1, "x");
    ds->EmptyDataSet();
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_EQ(ds->ChangeCount(), 0);
}

} // namespace
} // namespace zeb::data::test
