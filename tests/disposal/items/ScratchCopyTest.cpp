/*
 * Checks ScratchCopy::Replace, which fills one dataset with the posted rows of another, matching
 * fields by name. The fixture opens a source of five fields and only defines a copy with four of
 * them, in another order and with a shorter NOTE. Tests add source rows, call Replace and read the
 * copy. They cover cutting of long texts, exact transfer of other values, repeated replacement, a
 * row still being typed, and targets whose fields don't match.
 */
#include "disposal/items/ScratchCopy.h"

#include "core/Error.h"
#include "dataset/ClientDataSet.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

using zeb::data::ClientDataSet;
using zeb::data::FieldDef;
using zeb::data::FieldType;

// The source holds a long text, the copy a shorter field of the same name.
class ScratchCopyTest : public testing::Test {
protected:
    // Only the source is created; the copy stays closed, so the first Replace of each test has to
    // open it. EXTRA exists in the source alone and must not disturb the copying, while a field
    // that only the target has is refused.
    void SetUp() override {
        source.SetFieldDefs({{QStringLiteral("CODE"), FieldType::String, 10},
                             {QStringLiteral("NOTE"), FieldType::String, 20},
                             {QStringLiteral("VALUE"), FieldType::Float},
                             {QStringLiteral("WHEN"), FieldType::DateTime},
                             {QStringLiteral("EXTRA"), FieldType::String, 5}});
        source.CreateDataSet();
        copy.SetFieldDefs({{QStringLiteral("WHEN"), FieldType::DateTime},
                           {QStringLiteral("CODE"), FieldType::String, 10},
                           {QStringLiteral("NOTE"), FieldType::String, 14},
                           {QStringLiteral("VALUE"), FieldType::Float}});
    }

    // Leaving out the last argument stores a null WHEN. The row is posted at the end, since an
    // unposted one would not be copied.
    void Add(const QVariant& code, const QVariant& note, const QVariant& value,
             const QVariant& when = {}) {
        source.Append();
        source.FieldByName(QStringLiteral("CODE")).SetValue(code);
        source.FieldByName(QStringLiteral("NOTE")).SetValue(note);
        source.FieldByName(QStringLiteral("VALUE")).SetValue(value);
        source.FieldByName(QStringLiteral("WHEN")).SetValue(when);
        source.Post();
    }

    // Reads the copy's current row; the tests call it right after Replace and expect the first row
    // there.
    QVariant CopyValue(const char* field) const {
        return copy.FieldByName(QLatin1String(field)).Value();
    }

    ClientDataSet source{QStringLiteral("source")};
    ClientDataSet copy{QStringLiteral("copy")};
};

struct Note {
    const char* name;
    QVariant note;
    // A QVariant rather than a text, so that a case can expect null.
    QVariant expected;
};

void PrintTo(const Note& value, std::ostream* out) {
    *out << value.name;
}

class ScratchCopyNote : public ScratchCopyTest, public testing::WithParamInterface<Note> {};

TEST_P(ScratchCopyNote, TextsLongerThanTheCopysFieldAreCutToItsSize) {
    Add(QStringLiteral("0000000001"), GetParam().note, 1.5);
    ScratchCopy::Replace(source, copy);
    ASSERT_EQ(copy.RecordCount(), 1);
    EXPECT_EQ(CopyValue("NOTE"), GetParam().expected);
    // CODE fills its ten characters exactly and has the same size on both sides, so the cut of
    // NOTE must leave it whole.
    EXPECT_EQ(CopyValue("CODE").toString(), "0000000001");
}

// The copy's NOTE takes 14 characters, counted as a reader would. The accented text has 16 and
// loses its last two, though its UTF-8 form is longer. An emoji takes two QChars, so the 14 kept
// fill 28; a cut by QString length would keep only seven.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScratchCopyNote,
    testing::Values(
        Note{"Longer", QStringLiteral("12345678901234567890"), QStringLiteral("12345678901234")},
        Note{"JustFits", QStringLiteral("12345678901234"), QStringLiteral("12345678901234")},
        Note{"Shorter", QStringLiteral("NF 1-1001"), QStringLiteral("NF 1-1001")},
        Note{"AccentsCountAsOneCharacter", QStringLiteral("ÇÃOÉÍÓÚçãoéíóúÀÈ"),
             QStringLiteral("ÇÃOÉÍÓÚçãoéíóú")},
        Note{"CharactersOutsideTheBasicPlane", QString::fromUtf8("😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀"),
             QString::fromUtf8("😀😀😀😀😀😀😀😀😀😀😀😀😀😀")},
        Note{"Empty", QStringLiteral(""), QStringLiteral("")},
        Note{"Null", QVariant(), QVariant()}),
    [](const testing::TestParamInfo<Note>& info) { return info.param.name; });

// Every other value arrives exactly, by name, in the copy's own order.
TEST_F(ScratchCopyTest, OtherValuesArriveExactly) {
    const QDateTime when(QDate(2026, 12, 18), QTime(10, 30, 5));
    // Values that a detour through rounded text or an integer would spoil: 0.1 + 0.2 differs from
    // 0.3 in its last digits, 1e20 is beyond 64-bit integers, and 5e-324 is the smallest positive
    // double.
    const double values[] = {0.1 + 0.2, 1e20, -1234.5678, 3, 5e-324};
    for (double value : values)
        Add(QStringLiteral("C"), QStringLiteral("N"), value, when);
    // The sixth row carries the nulls, so the loop below covers the five values and Last() checks
    // this one.
    Add(QStringLiteral("C"), QStringLiteral("N"), QVariant(), QVariant());

    ScratchCopy::Replace(source, copy);

    ASSERT_EQ(copy.RecordCount(), int(std::size(values)) + 1);
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // Record numbers start at 1, the array at 0.
        copy.SetRecNo(int(i) + 1);
        // Compared exactly, without a tolerance, because the copy may not round.
        EXPECT_EQ(copy.FieldByName(QStringLiteral("VALUE")).AsFloat(), values[i]);
        EXPECT_EQ(copy.FieldByName(QStringLiteral("WHEN")).AsDateTime(), when);
    }
    copy.Last();
    EXPECT_TRUE(copy.FieldByName(QStringLiteral("VALUE")).IsNull());
    EXPECT_TRUE(copy.FieldByName(QStringLiteral("WHEN")).IsNull());
    // Copied rows count as original data, not as changes waiting to be saved.
    EXPECT_EQ(copy.ChangeCount(), 0);
}

TEST_F(ScratchCopyTest, AClosedCopyIsCreatedAndAnOpenOneReplaced) {
    // The source has no rows yet: the copy must still be opened, and empty.
    ScratchCopy::Replace(source, copy);
    EXPECT_TRUE(copy.Active());
    EXPECT_TRUE(copy.IsEmpty());

    Add(QStringLiteral("A"), QStringLiteral("x"), 1);
    Add(QStringLiteral("B"), QStringLiteral("y"), 2);
    ScratchCopy::Replace(source, copy);
    EXPECT_EQ(copy.RecordCount(), 2);
    EXPECT_EQ(CopyValue("CODE").toString(), "A");

    // Removes "A", leaving "B" alone. Had the next Replace added to the copy's two rows, there
    // would be three, with "A" still first.
    source.First();
    source.Delete();
    ScratchCopy::Replace(source, copy);
    EXPECT_EQ(copy.RecordCount(), 1);
    EXPECT_EQ(CopyValue("CODE").toString(), "B");
}

// A row still being typed in the source is not part of the copy.
TEST_F(ScratchCopyTest, OnlyPostedRowsAreCopied) {
    Add(QStringLiteral("A"), QStringLiteral("x"), 1);
    source.Append();
    source.FieldByName(QStringLiteral("CODE")).SetAsString(QStringLiteral("B"));
    ScratchCopy::Replace(source, copy);
    EXPECT_EQ(copy.RecordCount(), 1);
    // Replace must neither post nor cancel the row being typed; the source stays in insert state
    // with "B" pending.
    EXPECT_EQ(source.State(), zeb::data::DataSetState::Insert);
}

struct Mismatch {
    const char* name;
    // The target's second field: one case names a field the source lacks, the other gives VALUE a
    // text type where the source has a float.
    FieldDef extra;
};

void PrintTo(const Mismatch& value, std::ostream* out) {
    *out << value.name;
}

class ScratchCopyMismatch : public ScratchCopyTest, public testing::WithParamInterface<Mismatch> {};

// CODE matches the source, so only the extra field can cause the refusal. The KEEP row shows that
// the fields are checked before the target is emptied.
TEST_P(ScratchCopyMismatch, IsRefusedAndTheCopyKeepsItsRows) {
    Add(QStringLiteral("A"), QStringLiteral("x"), 1);
    ClientDataSet other{QStringLiteral("other")};
    other.SetFieldDefs({{QStringLiteral("CODE"), FieldType::String, 10}, GetParam().extra});
    other.CreateDataSet();
    other.Append();
    other.FieldByName(QStringLiteral("CODE")).SetAsString(QStringLiteral("KEEP"));
    other.Post();

    EXPECT_THROW(ScratchCopy::Replace(source, other), zeb::Error);

    ASSERT_EQ(other.RecordCount(), 1);
    EXPECT_EQ(other.FieldByName(QStringLiteral("CODE")).AsString(), "KEEP");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScratchCopyMismatch,
    testing::Values(
        Mismatch{"FieldTheSourceLacks", {QStringLiteral("MISSING"), FieldType::String, 3}},
        Mismatch{"FieldOfAnotherType", {QStringLiteral("VALUE"), FieldType::String, 3}}),
    [](const testing::TestParamInfo<Mismatch>& info) { return info.param.name; });

} // namespace
