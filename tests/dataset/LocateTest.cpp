/*
 * Checks searching for a row by one or more field values, using the three loaded rows. Field names
 * come as one semicolon-separated string and the values as a list in the same order. A hit moves
 * the current row, and a miss leaves it alone.
 */
#include "Fixtures.h"

#include "core/Error.h"

#include <gtest/gtest.h>

namespace zeb::data::test {
namespace {

class Locate : public ::testing::Test {
protected:
    std::unique_ptr<ClientDataSet> ds = MakeLoadedDataSet();
    QString Current() { return ds->FieldByName("NRSEQ").AsString(); }
};

TEST_F(Locate, OneKeyMovesToTheFirstMatch) {
    EXPECT_TRUE(ds->Locate("NRSEQ", {"0000000003"}));
    EXPECT_EQ(ds->RecNo(), 3);
    // The search starts from the top, not from the current row 3: rows 1 and 2 both hold "01", and
    // row 1 wins.
    EXPECT_TRUE(ds->Locate("CDEMPRESA", {"01"}));
    EXPECT_EQ(ds->RecNo(), 1);
}

TEST_F(Locate, SeveralKeys) {
    EXPECT_TRUE(ds->Locate("CDEMPRESA;QTDE", {"01", 2}));
    EXPECT_EQ(Current(), "0000000002");
    // The blank before QTDE must be ignored; an unknown field name would throw instead of
    // returning false.
    EXPECT_FALSE(ds->Locate("CDEMPRESA; QTDE", {"02", 2}));
    EXPECT_TRUE(ds->Locate("VALOR;DTOPER", {10.5, QDate(2026, 12, 1)}));
    EXPECT_EQ(Current(), "0000000001");
}

TEST_F(Locate, NotFoundKeepsTheRowAndRunsNoScroll) {
    ds->SetRecNo(2);
    // Attached after SetRecNo, so the events of that move are not in the log.
    EventLog log(*ds);
    EXPECT_FALSE(ds->Locate("NRSEQ", {"9999"}));
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_TRUE(log.Take().isEmpty());
}

TEST_F(Locate, CaseAndPartialKeys) {
    struct Case {
        const char* key;
        LocateOptions options;
        bool found;
    };
    // Without options the whole text must match, case included. The last key is longer than the
    // field's 20 characters and must simply not be found.
    const Case cases[] = {
        {"venda", {}, false},
        {"venda", LocateOption::CaseInsensitive, true},
        {"VEN", LocateOption::PartialKey, false},
        {"Ven", LocateOption::PartialKey, true},
        {"VEN", LocateOption::PartialKey | LocateOption::CaseInsensitive, true},
        {"DOAÇÃO", LocateOption::CaseInsensitive, true},
        {"doaç", LocateOption::PartialKey | LocateOption::CaseInsensitive, true},
        {"Venda longa demais para o campo de vinte", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ds->Locate("NMTIPO", {QString::fromUtf8(c.key)}, c.options), c.found);
    }
}

TEST_F(Locate, NullMatchesOnlyNull) {
    // Row 3 has a null NMTIPO. An empty string is a different value and finds nothing.
    EXPECT_TRUE(ds->Locate("NMTIPO", {QVariant()}));
    EXPECT_EQ(Current(), "0000000003");
    EXPECT_FALSE(ds->Locate("NMTIPO", {QString("")}));
}

TEST_F(Locate, KeysAreConvertedToTheFieldType) {
    EXPECT_TRUE(ds->Locate("VALOR", {"20"}));
    EXPECT_EQ(Current(), "0000000002");
    EXPECT_THROW(ds->Locate("VALOR", {"vinte"}), Error);
    EXPECT_THROW(ds->Locate("NADA", {"1"}), Error);
    // Two fields with a single value are an error, not a search on the first field.
    EXPECT_THROW(ds->Locate("CDEMPRESA;NRSEQ", {"01"}), Error);
}

TEST_F(Locate, PostsAPendingEditFirst) {
    ds->Edit();
    ds->FieldByName("NMTIPO").SetAsString("Trocado");
    // The new text can be found only because the edit is posted before the search, which leaves
    // one change counted.
    EXPECT_TRUE(ds->Locate("NMTIPO", {"Trocado"}));
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_EQ(ds->ChangeCount(), 1);
}

} // namespace
} // namespace zeb::data::test
