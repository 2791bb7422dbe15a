/*
 * Checks the JSON packets that carry rows and deltas between data sets. Most tests fill a data
 * set, encode it with Data(), load the text into another through SetData and compare, with
 * extremes of each type. Others load handwritten packets to fix how fields are matched, or call
 * DataPacket directly without a data set. Refusal is tested as strictly as acceptance: a bad
 * packet must raise an error naming the problem and leave rows, position and state untouched.
 */
#include "Fixtures.h"

#include "core/Error.h"
#include "dataset/DataPacket.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace zeb::data::test {
namespace {

// Comparing bit patterns is stricter than ==, which treats 0.0 and -0.0 as equal.
std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

TEST(DataPacket, RoundTripKeepsEveryValue) {
    auto ds = MakeLoadedDataSet();
    const QByteArray text = ds->Data();
    ClientDataSet copy("cdsCopia");
    copy.SetData(text);
    // Encoding the loaded copy again must give the same text, which covers field definitions as
    // well as values.
    EXPECT_EQ(copy.Data(), text);
    EXPECT_EQ(copy.FieldCount(), 6);
    EXPECT_EQ(copy.FieldByName("CDEMPRESA").Size(), 2);
    EXPECT_EQ(copy.FieldByName("QTDE").DataType(), FieldType::Integer);
    copy.SetRecNo(2);
    EXPECT_EQ(copy.FieldByName("NMTIPO").AsString(), QStringLiteral("Doação"));
    EXPECT_TRUE(copy.FieldByName("DTOPER").IsNull());
    EXPECT_EQ(copy.FieldByName("VALOR").AsFloat(), 20.0);
}

TEST(DataPacket, DoublesComeBackBitIdentical) {
    // The fixed seed makes the engine produce the same sequence on each run, so a failing row can
    // be reproduced.
    std::mt19937_64 random(42);
    // Chosen for awkward conversions: 0.1 + 0.2 needs 17 significant digits to be told apart from
    // 0.3, 5e-324 is the smallest subnormal, and -0.0 loses its sign if it is written as a plain
    // 0.
    std::vector<double> values = {0.1 + 0.2,
                                  1.0 / 3.0,
                                  -0.0,
                                  5e-324,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::lowest(),
                                  std::numeric_limits<double>::min(),
                                  123456789.123456789,
                                  2.675};
    for (int i = 0; i < 2000; ++i) {
        double value;
        // Random bit patterns spread over the whole exponent range, unlike a uniform distribution.
        // Infinities and NaNs are drawn again because JSON has no number form for them.
        do {
            const std::uint64_t bits = random();
            std::memcpy(&value, &bits, sizeof value);
        } while (!std::isfinite(value));
        values.push_back(value);
    }
    ClientDataSet ds("cdsNumeros");
    ds.SetFieldDefs({{"V", FieldType::Float}});
    ds.CreateDataSet();
    for (const double value : values) {
        ds.Append();
        ds.FieldByName("V").SetAsFloat(value);
        ds.Post();
    }
    ClientDataSet copy("cdsCopia");
    copy.SetData(ds.Data());
    // Ends the test on a mismatch, because the loop uses the row number to index values.
    ASSERT_EQ(copy.RecordCount(), static_cast<int>(values.size()));
    int row = 0;
    for (copy.First(); !copy.Eof(); copy.Next(), ++row)
        ASSERT_EQ(Bits(copy.FieldByName("V").AsFloat()), Bits(values[row])) << row;
}

TEST(DataPacket, DateTimesKeepTheSecond) {
    ClientDataSet ds("cdsDatas");
    ds.SetFieldDefs({{"D", FieldType::DateTime}});
    ds.CreateDataSet();
    // Covers the first and last four-digit years, a leap day and times with and without seconds.
    const QDateTime values[] = {
        QDateTime(QDate(1, 1, 1), QTime(0, 0)), QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)),
        QDateTime(QDate(2024, 2, 29), QTime(12, 0, 1)), QDateTime(QDate(1900, 3, 1), QTime(8, 30))};
    for (const QDateTime& value : values) {
        ds.Append();
        ds.FieldByName("D").SetAsDateTime(value);
        ds.Post();
    }
    // Years are padded to four digits, so year 1 is written as 0001.
    EXPECT_TRUE(ds.Data().contains("\"0001-01-01T00:00:00\""));
    EXPECT_TRUE(ds.Data().contains("\"9999-12-31T23:59:59\""));
    ClientDataSet copy("cdsCopia");
    copy.SetData(ds.Data());
    int row = 0;
    for (copy.First(); !copy.Eof(); copy.Next(), ++row)
        EXPECT_EQ(copy.FieldByName("D").AsDateTime(), values[row]);
}

TEST(DataPacket, StringsWithEscapesAndUnicode) {
    ClientDataSet ds("cdsTextos");
    ds.SetFieldDefs({{"T", FieldType::String, 30}});
    ds.CreateDataSet();
    // Covers characters that JSON must escape (quote, backslash, newline, tab and U+0001), a
    // character outside the basic plane, and a null QString.
    const QString texts[] = {QStringLiteral("aspas \" e \\ barra"), QStringLiteral("linha\nnova\t"),
                             QStringLiteral("ação 😀"), QString(QChar(1)), QString()};
    for (const QString& text : texts) {
        ds.Append();
        ds.FieldByName("T").SetAsString(text);
        ds.Post();
    }
    ClientDataSet copy("cdsCopia");
    copy.SetData(ds.Data());
    int row = 0;
    for (copy.First(); !copy.Eof(); copy.Next(), ++row) {
        EXPECT_EQ(copy.FieldByName("T").AsString(), texts[row]);
        // The null QString in the last row must also come back as a non-null field: assigning it
        // stores an empty string, which differs from a field without a value.
        EXPECT_FALSE(copy.FieldByName("T").IsNull());
    }
    copy.SetData(
        R"({"packet":"zeb.datapacket","version":1,"fields":[{"name":"T","type":"string","size":3}],
                    "rows":[["\u00e7\u00E3o"],["\ud83d\ude00"]]})");
    EXPECT_EQ(copy.FieldByName("T").AsString(), QStringLiteral("ção"));
    copy.Next();
    EXPECT_EQ(copy.FieldByName("T").AsString(), QStringLiteral("😀"));
}

TEST(DataPacket, DeclaredFieldsAreMatchedByName) {
    auto ds = MakeDataSet();
    // A display label is not part of the packet, so it survives only if the existing field objects
    // are kept.
    ds->FieldByName("NMTIPO").SetDisplayLabel("Tipo");
    // Other order, other case, an extra field: loaded by name, the extra skipped.
    ds->SetData(R"({"packet":"zeb.datapacket","version":1,"fields":[
        {"name":"dtoper","type":"datetime"},{"name":"EXTRA","type":"float"},
        {"name":"QTDE","type":"integer"},{"name":"VALOR","type":"float"},
        {"name":"NMTIPO","type":"string","size":50},{"name":"NRSEQ","type":"string","size":10},
        {"name":"CDEMPRESA","type":"string","size":2}],
        "rows":[["2026-01-02T00:00:00",{"x":[1,2]},3,1.5,"Venda","7","01"]]})");
    EXPECT_EQ(ds->FieldCount(), 6);
    EXPECT_EQ(ds->FieldByName("NMTIPO").DisplayLabel(), "Tipo");
    // The packet says 50, but the declared size of 20 stays in force.
    EXPECT_EQ(ds->FieldByName("NMTIPO").Size(), 20);
    EXPECT_EQ(ds->FieldByName("QTDE").AsInteger(), 3);
    EXPECT_EQ(ds->FieldByName("CDEMPRESA").AsString(), "01");
    // Text output puts the day first and drops a midnight time: 2026-01-02T00:00:00 becomes
    // 02/01/2026.
    EXPECT_EQ(ds->FieldByName("DTOPER").AsString(), "02/01/2026");
}

TEST(DataPacket, FieldsTakenFromAPacketFollowTheNextPacket) {
    ClientDataSet ds("cdsQuery");
    ds.SetData(
        R"({"packet":"zeb.datapacket","version":1,"fields":[{"name":"A","type":"float"}],"rows":[[1]]})");
    // Keeps the field's address to tell whether the next load reuses the object or builds a new
    // one.
    Field* first = &ds.FieldByName("A");
    ds.SetData(
        R"({"packet":"zeb.datapacket","version":1,"fields":[{"name":"A","type":"float"}],"rows":[[2]]})");
    EXPECT_EQ(&ds.FieldByName("A"), first); // same shape: the same fields
    // A different shape replaces the fields, so the pointer taken above must not be used after
    // this call.
    ds.SetData(
        R"({"packet":"zeb.datapacket","version":1,"fields":[{"name":"B","type":"string","size":1}],"rows":[["x"]]})");
    EXPECT_EQ(ds.FindField("A"), nullptr);
    EXPECT_EQ(ds.FieldByName("B").AsString(), "x");
}

TEST(DataPacket, RowsMayComeBeforeFields) {
    ClientDataSet ds("cdsOrdem");
    // JSON object keys have no order, so rows that arrive first must wait until the fields are
    // known. The unknown "note" key is ignored.
    ds.SetData(
        R"({"rows":[[1],[2]],"version":1,"fields":[{"name":"A","type":"integer"}],"packet":"zeb.datapacket","note":"x"})");
    EXPECT_EQ(ds.RecordCount(), 2);
}

TEST(DataPacket, EmptyPacketLoadsAnEmptyDataSet) {
    auto ds = MakeLoadedDataSet();
    ds->SetData(Packet({}));
    EXPECT_TRUE(ds->Active());
    EXPECT_TRUE(ds->IsEmpty());
    // 0 means there is no current record, while the data set itself is open.
    EXPECT_EQ(ds->RecNo(), 0);
}

TEST(DataPacket, MalformedPacketsAreRefusedAndChangeNothing) {
    // Matches the fields of the loaded data set, so each case below fails for its own defect and
    // not for a field mismatch.
    const QString fields =
        R"("fields":[{"name":"CDEMPRESA","type":"string","size":2},{"name":"NRSEQ","type":"string","size":10},
{"name":"NMTIPO","type":"string","size":20},{"name":"VALOR","type":"float"},
{"name":"QTDE","type":"integer"},{"name":"DTOPER","type":"datetime"}])";
    // Wraps the given row text in an otherwise valid packet; several rows can be passed if they
    // are separated by commas.
    auto packet = [&](const QString& rows) {
        return (QStringLiteral(R"({"packet":"zeb.datapacket","version":1,)") + fields +
                QStringLiteral(R"(,"rows":[)") + rows + QStringLiteral("]}"))
            .toUtf8();
    };
    const QString good = R"(["01","1","a",1.5,1,"2026-01-01T00:00:00"])";
    struct Case {
        const char* name;
        QByteArray text;
        // Text that the error message must contain, so a case cannot pass by being refused for
        // another reason. It is UTF-8, since some messages have accents.
        const char* mentions;
    };
    // Some cases sit just beyond a limit: 2147483648 is one more than a 32-bit integer holds,
    // 1e400 exceeds the largest double (about 1.8e308), and "012" has 3 characters for a size of
    // 2. In the UTF-8 case, byte C3 opens a two-byte sequence that 28 cannot continue. The short
    // row comes second and is reported as "linha 2", so rows are numbered from 1.
    const Case cases[] = {
        {"not JSON", "isto não é JSON", "JSON"},
        {"truncated", packet(good).left(120), "JSON"},
        {"trailing text", packet(good) + "x", "JSON"},
        {"wrong kind", R"({"packet":"zeb.delta","version":1,"fields":[],"rows":[]})", "zeb.delta"},
        {"no kind", (QStringLiteral(R"({"version":1,)") + fields + R"(,"rows":[]})").toUtf8(),
         "packet"},
        {"wrong version", packet(good).replace(R"("version":1)", R"("version":2)"), "versão 2"},
        {"no rows",
         (QStringLiteral(R"({"packet":"zeb.datapacket","version":1,)") + fields + "}").toUtf8(),
         "rows"},
        {"rows twice", packet(good).replace(R"("rows":[)", R"("rows":[],"rows":[)"), "duas vezes"},
        {"missing field",
         R"({"packet":"zeb.datapacket","version":1,"fields":[{"name":"CDEMPRESA","type":"string","size":2}],"rows":[]})",
         "NRSEQ"},
        {"field type differs",
         packet(good).replace(R"({"name":"QTDE","type":"integer"})",
                              R"({"name":"QTDE","type":"float"})"),
         "QTDE"},
        {"unknown type", packet(good).replace(R"("type":"float")", R"("type":"money")"), "money"},
        {"string without size", packet(good).replace(R"(,"size":20)", ""), "NMTIPO"},
        {"short row", packet(good + R"(,["01","2"])"), "linha 2"},
        {"long row", packet(R"(["01","1","a",1.5,1,null,7])"), "7 valores"},
        {"number for a string", packet(R"([1,"1","a",1.5,1,null])"), "CDEMPRESA"},
        {"string for a number", packet(R"(["01","1","a","1.5",1,null])"), "VALOR"},
        {"boolean", packet(R"(["01","1","a",true,1,null])"), "VALOR"},
        {"oversize string", packet(R"(["012","1","a",1.5,1,null])"), "excede o tamanho 2"},
        {"bad date", packet(R"(["01","1","a",1.5,1,"2026-02-30T00:00:00"])"), "2026-02-30"},
        {"date without time", packet(R"(["01","1","a",1.5,1,"2026-02-03"])"), "DTOPER"},
        {"fraction for an integer", packet(R"(["01","1","a",1.5,1.5,null])"), "QTDE"},
        {"integer out of range", packet(R"(["01","1","a",1.5,2147483648,null])"), "2147483648"},
        {"float out of range", packet(R"(["01","1","a",1e400,1,null])"), "1e400"},
        {"leading zero", packet(R"(["01","1","a",01,1,null])"), "JSON"},
        {"bad escape", packet(R"(["\x","1","a",1,1,null])"), "JSON"},
        {"raw control character", packet("[\"0\t\",\"1\",\"a\",1,1,null]"), "JSON"},
        {"deep nesting in an ignored key",
         packet(good).replace(R"("version":1,)", "\"x\":" + QByteArray(100, '[') +
                                                     QByteArray(100, ']') + ",\"version\":1,"),
         "aninhamento"},
        {"invalid UTF-8", packet(good).replace("\"a\"", "\"\xC3\x28\""), "UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new data set, so a failure in one cannot affect the next.
        auto ds = MakeLoadedDataSet();
        // Row 2 is chosen because a partly done load that reset the position to 1 would then be
        // noticed.
        ds->SetRecNo(2);
        const QByteArray before = ds->Data();
        try {
            ds->SetData(c.text);
            // Records the failure without leaving the test, so the checks below and the remaining
            // cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().startsWith("Pacote de dados inválido")) << error.what();
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.mentions))) << error.what();
        }
        // The load has to be validated completely before anything is replaced; one bad value in
        // the last row must not cost the earlier data.
        EXPECT_EQ(ds->Data(), before);
        EXPECT_EQ(ds->RecNo(), 2);
        EXPECT_EQ(ds->State(), DataSetState::Browse);
    }
}

TEST(DataPacket, AMalformedPacketLeavesAClosedDataSetClosed) {
    ClientDataSet ds("cdsFechado");
    // Valid JSON, but without the required keys, so the refusal comes from the packet rules and
    // not from the parser.
    EXPECT_THROW(ds.SetData("{}"), Error);
    EXPECT_FALSE(ds.Active());
    EXPECT_EQ(ds.FieldCount(), 0);
}

TEST(DataPacket, EncodeForCodeWithoutADataSet) {
    const std::vector<FieldDef> fields = {{"A", FieldType::String, 3}, {"B", FieldType::Float}};
    // An empty QVariant stands for null, and the integer 2 is accepted for a float field.
    const QByteArray text = DataPacket::Encode(fields, {{"abc", 1.5}, {QVariant(), 2}});
    ClientDataSet ds("cdsServidor");
    ds.SetData(text);
    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.FieldByName("A").AsString(), "abc");
    // Encode checks rows against the definitions as loading does: 4 characters exceed the size of
    // 3, and below, one value does not fill two fields.
    EXPECT_THROW(DataPacket::Encode(fields, {{"abcd", 1}}), Error);
    EXPECT_THROW(DataPacket::Encode(fields, {{"a"}}), Error);
}

TEST(DataPacket, DeltaRoundTrip) {
    Delta delta;
    delta.fields = {{"K", FieldType::String, 4}, {"V", FieldType::Float}};
    // An insert has only new values, a delete only old ones and a modify both; the null in the
    // delete checks that an empty value survives.
    delta.changes = {{ChangeOp::Insert, {}, {"k1", 1.0}},
                     {ChangeOp::Modify, {"k2", 2.0}, {"k2", 2.5}},
                     {ChangeOp::Delete, {"k3", QVariant()}, {}}};
    const Delta back = DataPacket::DecodeDelta(DataPacket::EncodeDelta(delta));
    ASSERT_EQ(back.changes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back.changes[i].op, delta.changes[i].op);
        EXPECT_EQ(back.changes[i].oldValues, delta.changes[i].oldValues);
        EXPECT_EQ(back.changes[i].newValues, delta.changes[i].newValues);
    }
    // A modify without "old" is refused, since there would be nothing to compare the new values
    // with.
    EXPECT_THROW(
        DataPacket::DecodeDelta(
            R"({"packet":"zeb.delta","version":1,"fields":[],"changes":[{"op":"modify","new":[]}]})"),
        Error);
    // An unknown operation name is an error instead of being skipped, so a change cannot be lost
    // silently.
    EXPECT_THROW(
        DataPacket::DecodeDelta(
            R"({"packet":"zeb.delta","version":1,"fields":[],"changes":[{"op":"upsert","new":[]}]})"),
        Error);
}

} // namespace
} // namespace zeb::data::test
