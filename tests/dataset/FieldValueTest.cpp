/*
 * Covers how a Field converts, checks, formats and reports its value for each type. Every test
 * starts with a loaded data set already in Edit, because assigning in any other state is refused.
 * Text follows Brazilian habits, with a decimal comma, dots between thousands and day/month/year
 * dates. Most tests assign through one accessor and read back through another, so they tie the
 * stored value to its text forms; the rest cover text and change events, old values and field
 * definitions.
 */
#include "Fixtures.h"

#include "core/Error.h"

#include <gtest/gtest.h>

namespace zeb::data::test {
namespace {

class FieldValue : public ::testing::Test {
protected:
    void SetUp() override {
        ds = MakeLoadedDataSet();
        ds->Edit();
    }
    Field& F(const char* name) { return ds->FieldByName(QString::fromLatin1(name)); }
    // Returns the message so that it can be compared word for word. When nothing is thrown the
    // marker "(no error)" comes back, so a value that should have been refused shows up as a
    // mismatch. Exceptions of other types are not caught.
    QString ErrorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const Error& error) {
            return error.message();
        }
        return QStringLiteral("(no error)");
    }

    std::unique_ptr<ClientDataSet> ds;
};

// A string field tells an empty text from null, but AsString() gives "" for both, so only IsNull()
// or Value() can separate them. Other types have no empty text and turn it into null.
TEST_F(FieldValue, NullIsNotEmpty) {
    F("NMTIPO").SetAsString("");
    EXPECT_FALSE(F("NMTIPO").IsNull());
    EXPECT_EQ(F("NMTIPO").Value(), QVariant(QString()));
    F("NMTIPO").Clear();
    EXPECT_TRUE(F("NMTIPO").IsNull());
    EXPECT_FALSE(F("NMTIPO").Value().isValid());
    EXPECT_EQ(F("NMTIPO").AsString(), "");

    // Empty text on a non-string field is null.
    F("VALOR").SetAsString("");
    EXPECT_TRUE(F("VALOR").IsNull());
    EXPECT_EQ(F("VALOR").AsFloat(), 0);
    // Blanks alone count as empty here. Typed reads of a null give 0 or an invalid date instead of
    // throwing.
    F("QTDE").SetAsString("  ");
    EXPECT_TRUE(F("QTDE").IsNull());
    EXPECT_EQ(F("QTDE").AsInteger(), 0);
    F("DTOPER").SetAsString("");
    EXPECT_TRUE(F("DTOPER").IsNull());
    EXPECT_FALSE(F("DTOPER").AsDateTime().isValid());
}

TEST_F(FieldValue, TextFormsByType) {
    struct Case {
        const char* field;
        const char* input;
        const char* asString;
    };
    // Grouping dots are accepted on input but not written back, so "1.234,5" returns as "1234,5".
    // Dates are padded to two digits, and a time appears only if one was given, with seconds
    // filled in as 00. String fields keep their blanks untouched.
    const Case cases[] = {
        {"VALOR", "150,5", "150,5"},
        {"VALOR", "1.234,5", "1234,5"},
        {"VALOR", "1234,5", "1234,5"},
        {"VALOR", "2", "2"},
        {"VALOR", "-0,25", "-0,25"},
        {"QTDE", "42", "42"},
        {"QTDE", "1.000", "1000"},
        {"DTOPER", "18/12/2026", "18/12/2026"},
        {"DTOPER", "1/2/2026", "01/02/2026"},
        {"DTOPER", "18/12/2026 14:05:09", "18/12/2026 14:05:09"},
        {"DTOPER", "18/12/2026 14:05", "18/12/2026 14:05:00"},
        {"NRSEQ", "  x ", "  x "},
    };
    for (const Case& c : cases) {
        // All cases write to the same row, so the field and input are needed to tell which one
        // failed.
        SCOPED_TRACE(std::string(c.field) + " " + c.input);
        F(c.field).SetAsString(QString::fromUtf8(c.input));
        EXPECT_EQ(F(c.field).AsString(), QString::fromUtf8(c.asString));
    }
}

TEST_F(FieldValue, TypedAccess) {
    // The sum is 0.30000000000000004 as a double. The text form rounds it to "0,3", while
    // AsFloat() returns the stored value unrounded.
    F("VALOR").SetAsFloat(0.1 + 0.2);
    EXPECT_EQ(F("VALOR").AsString(), "0,3");
    EXPECT_EQ(F("VALOR").AsFloat(), 0.1 + 0.2);
    F("VALOR").SetAsInteger(3);
    EXPECT_EQ(F("VALOR").AsInteger(), 3);
    EXPECT_EQ(F("VALOR").Value(), QVariant(3.0));
    F("QTDE").SetAsFloat(7.0);
    EXPECT_EQ(F("QTDE").Value(), QVariant(7));
    // A string field stores the number in its text form, with a decimal comma, and AsFloat()
    // parses that text again.
    F("NRSEQ").SetAsFloat(150.5);
    EXPECT_EQ(F("NRSEQ").AsString(), "150,5");
    EXPECT_EQ(F("NRSEQ").AsFloat(), 150.5);
    F("NRSEQ").SetAsInteger(12);
    EXPECT_EQ(F("NRSEQ").AsInteger(), 12);
    // The 999 milliseconds are cut off, not rounded up: the value reads back as 10:30:15.
    const QDateTime moment(QDate(2026, 12, 18), QTime(10, 30, 15, 999));
    F("DTOPER").SetAsDateTime(moment);
    EXPECT_EQ(F("DTOPER").AsDateTime(), QDateTime(QDate(2026, 12, 18), QTime(10, 30, 15)));
    F("DTOPER").SetValue(QDate(2026, 1, 2));
    EXPECT_EQ(F("DTOPER").AsString(), "02/01/2026");
    // A string passed to SetValue() is parsed like typed text, so "2,5" becomes 2.5; an invalid
    // QVariant clears the field.
    F("VALOR").SetValue(QStringLiteral("2,5"));
    EXPECT_EQ(F("VALOR").AsFloat(), 2.5);
    F("VALOR").SetValue(QVariant());
    EXPECT_TRUE(F("VALOR").IsNull());
}

// Nothing is rounded or cut off silently: 1.5 has a fraction, and 1e12 is whole but far above
// 2147483647, the largest 32-bit integer, so both throw.
TEST_F(FieldValue, AsIntegerOfAFloatNeedsAWholeValue) {
    F("VALOR").SetAsFloat(-4.0);
    EXPECT_EQ(F("VALOR").AsInteger(), -4);
    F("VALOR").SetAsFloat(1.5);
    EXPECT_THROW(F("VALOR").AsInteger(), Error);
    F("VALOR").SetAsFloat(1e12);
    EXPECT_THROW(F("VALOR").AsInteger(), Error);
}

TEST_F(FieldValue, RefusedValuesNameTheValueAndTheField) {
    EXPECT_EQ(ErrorOf([&] { F("VALOR").SetAsString("abc"); }),
              QStringLiteral("'abc' não é um valor válido para o campo VALOR."));
    // The field holds 2 characters and the text has 3; it is refused, not shortened.
    EXPECT_EQ(ErrorOf([&] { F("CDEMPRESA").SetAsString("123"); }),
              QStringLiteral("'123' excede o tamanho do campo CDEMPRESA (2 caracteres)."));
    EXPECT_EQ(ErrorOf([&] { F("QTDE").SetAsString("1,5"); }),
              QStringLiteral("'1,5' não é um valor válido para o campo QTDE."));
    // February has no day 31, and the date is not rolled over into March.
    EXPECT_EQ(ErrorOf([&] { F("DTOPER").SetAsString("31/02/2026"); }),
              QStringLiteral("'31/02/2026' não é um valor válido para o campo DTOPER."));
    EXPECT_NE(ErrorOf([&] { F("DTOPER").SetAsFloat(1); }), "(no error)");
    EXPECT_NE(ErrorOf([&] { F("VALOR").SetAsDateTime(QDateTime::currentDateTime()); }),
              "(no error)");
    EXPECT_NE(ErrorOf([&] { F("VALOR").SetAsFloat(std::numeric_limits<double>::infinity()); }),
              "(no error)");
    // Five billion does not fit a 32-bit integer, so the value is refused instead of wrapping
    // round.
    EXPECT_NE(ErrorOf([&] { F("QTDE").SetValue(QVariant(5000000000LL)); }), "(no error)");
    EXPECT_NE(ErrorOf([&] { F("VALOR").SetValue(QVariant(true)); }), "(no error)");
    // A refused value leaves the old one.
    EXPECT_EQ(F("CDEMPRESA").AsString(), "01");
}

// The two letters take four bytes in UTF-8 but count as 2, so they just fit.
TEST_F(FieldValue, SizeCountsCharactersNotBytes) {
    F("CDEMPRESA").SetAsString(QStringLiteral("çã"));
    EXPECT_EQ(F("CDEMPRESA").AsString(), QStringLiteral("çã"));
}

TEST_F(FieldValue, TextAndDisplayText) {
    F("VALOR").SetAsFloat(1234.5);
    EXPECT_EQ(F("VALOR").Text(), "1234,5");
    EXPECT_EQ(F("VALOR").DisplayText(), "1234,5");
    // In the pattern the comma stands for grouping and the dot for the decimal point, whatever the
    // output uses: 1234.5 shows as "1.234,50". Text(), the form for editing, ignores the pattern.
    F("VALOR").SetDisplayFormat("#,##0.00");
    EXPECT_EQ(F("VALOR").DisplayText(), "1.234,50");
    EXPECT_EQ(F("VALOR").Text(), "1234,5");
    F("VALOR").Clear();
    EXPECT_EQ(F("VALOR").DisplayText(), "");
    EXPECT_THROW(F("NMTIPO").SetDisplayFormat("#,##0.00"), Error);
    EXPECT_THROW(F("VALOR").SetDisplayFormat("#.0.0"), Error);
    // The refused pattern did not replace the earlier one.
    EXPECT_EQ(F("VALOR").DisplayFormat(), "#,##0.00");
}

TEST_F(FieldValue, GetAndSetTextEvents) {
    Field& situation = F("CDEMPRESA");
    situation.OnGetText = [](Field& field, QString& text, bool displayText) {
        if (field.AsString() == "01")
            text = displayText ? QStringLiteral("Pendente") : QStringLiteral("pendente");
    };
    // Stores through SetAsString(), since SetText() would run this handler again.
    situation.OnSetText = [](Field& field, const QString& text) {
        if (text == "Pendente")
            field.SetAsString("01");
    };
    EXPECT_EQ(situation.DisplayText(), "Pendente");
    EXPECT_EQ(situation.Text(), "pendente");
    situation.SetAsString("77");
    EXPECT_EQ(situation.DisplayText(), ""); // the event starts from an empty text
    situation.SetText("Pendente");
    EXPECT_EQ(situation.AsString(), "01");
    // With a handler installed SetText() stores nothing by itself; this handler does not know
    // "Outra", so the value stays "01".
    situation.SetText("Outra");
    EXPECT_EQ(situation.AsString(), "01");
    F("NMTIPO").SetText("sem evento");
    EXPECT_EQ(F("NMTIPO").AsString(), "sem evento");
}

// The handler runs after the value is stored, without comparing it with the old one, and Clear()
// counts as an assignment too. A handler that assigns to its own field would therefore trigger
// itself again.
TEST_F(FieldValue, OnChangeRunsAfterEveryAssignmentEvenTheSameValue) {
    QStringList seen;
    F("NMTIPO").OnChange = [&](Field& field) {
        seen.append(field.AsString());
    };
    F("NMTIPO").SetAsString("a");
    F("NMTIPO").SetAsString("a");
    F("NMTIPO").Clear();
    EXPECT_EQ(seen, QStringList({"a", "a", ""}));
}

// The read-only flag does not block assignments made in code, so whoever offers a field for typing
// has to check it.
TEST_F(FieldValue, ReadOnlyFieldsCanBeAssignedFromCode) {
    F("NMTIPO").SetReadOnly(true);
    F("NMTIPO").SetAsString("código");
    EXPECT_EQ(F("NMTIPO").AsString(), "código");
}

// Post() does not move the old value: it stays "Venda" until MergeChangeLog() makes the current
// values the new starting point. An appended row has nothing to go back to, so its old value is
// invalid.
TEST_F(FieldValue, OldValueIsTheLoadedValue) {
    F("NMTIPO").SetAsString("novo");
    EXPECT_EQ(F("NMTIPO").OldValue(), QVariant(QStringLiteral("Venda")));
    ds->Post();
    EXPECT_EQ(F("NMTIPO").OldValue(), QVariant(QStringLiteral("Venda")));
    ds->MergeChangeLog();
    EXPECT_EQ(F("NMTIPO").OldValue(), QVariant(QStringLiteral("novo")));
    ds->Append();
    EXPECT_FALSE(F("NMTIPO").OldValue().isValid());
}

TEST_F(FieldValue, FieldPropertiesComeFromTheDefinition) {
    ClientDataSet item("cdsItem");
    FieldDef def{"VRITCAPAOPERA", FieldType::Float};
    def.displayLabel = "Valor Operação";
    def.displayFormat = "#,##0.00";
    def.visible = false;
    def.displayWidth = 12;
    item.AddFieldDef(def);
    // Filled in by position, so reordering the members of FieldDef would change its meaning.
    item.AddFieldDef({"CPF", FieldType::String, 11, {}, true, {}, "999.999.999-99;0;_"});
    const Field& field = item.FieldByName("VRITCAPAOPERA");
    EXPECT_EQ(field.DisplayLabel(), "Valor Operação");
    EXPECT_EQ(field.DisplayFormat(), "#,##0.00");
    EXPECT_FALSE(field.Visible());
    EXPECT_EQ(field.DisplayWidth(), 12);
    EXPECT_EQ(field.Index(), 0);
    EXPECT_EQ(&field.DataSet(), &item);
    EXPECT_EQ(item.FieldByName("CPF").EditMask(), "999.999.999-99;0;_");
    EXPECT_EQ(item.FieldCount(), 2);
    // Names must be unique regardless of case, so "cpf" clashes with "CPF". The next three are
    // refused for a string size of 0, an empty name and a numeric format on a date. None of them
    // is added, and the count stays 2.
    EXPECT_THROW(item.AddFieldDef({"cpf", FieldType::String, 5}), Error);
    EXPECT_THROW(item.AddFieldDef({"NOME", FieldType::String, 0}), Error);
    EXPECT_THROW(item.AddFieldDef({"", FieldType::Float}), Error);
    EXPECT_THROW(item.AddFieldDef({"DT", FieldType::DateTime, 0, {}, true, "0.00"}), Error);
    EXPECT_EQ(item.FieldCount(), 2);
}

// An open data set without rows reads as null, 0 or "", whereas reading from a closed one throws.
// The Cancel() ends the edit begun in SetUp().
TEST_F(FieldValue, ValuesOfAnEmptyDataSetAreNull) {
    ds->Cancel();
    ds->EmptyDataSet();
    EXPECT_TRUE(F("NMTIPO").IsNull());
    EXPECT_EQ(F("VALOR").AsFloat(), 0);
    EXPECT_EQ(F("NMTIPO").DisplayText(), "");
}

} // namespace
} // namespace zeb::data::test
