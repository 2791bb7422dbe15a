/*
 * Checks how RpcArgumentEncoder turns Qt values into JSON arguments, and that it throws for those
 * it can't represent.
 */
#include "net/RpcArgumentEncoder.h"

#include "core/Error.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <nlohmann/json.hpp>

#include <limits>

using nlohmann::json;
using zeb::net::RpcArgumentEncoder;

TEST(RpcArgumentEncoder, EachKindBecomesItsWireValue) {
    // Matched by position with the array below. A null QString is sent as an empty string, while
    // an invalid QVariant and a null QDateTime become null. A bare date gets midnight as its time,
    // and a byte array is sent as the JSON object it contains, not as a string.
    const QVariantList arguments = {
        QStringLiteral("01"),
        QString(),
        QDate(2026, 12, 18),
        QDateTime(QDate(2026, 12, 18), QTime(8, 30)),
        42,
        2.5,
        QVariant(),
        QDateTime(),
        QByteArray(R"({"packet":"zeb.delta","version":1})"),
        QVariantMap{{QStringLiteral("packet"), QStringLiteral("zeb.delta")}},
    };
    const json expected = json::array({"01",
                                       "",
                                       "2026-12-18T00:00:00",
                                       "2026-12-18T08:30:00",
                                       42,
                                       2.5,
                                       nullptr,
                                       nullptr,
                                       {{"packet", "zeb.delta"}, {"version", 1}},
                                       {{"packet", "zeb.delta"}}});
    EXPECT_EQ(json::parse(RpcArgumentEncoder::encode(arguments)), expected);
}

TEST(RpcArgumentEncoder, ValuesWithoutAWireFormAreRefused) {
    // Infinity has no JSON form, and 1 << 40 is 1,099,511,627,776, beyond 32 bits. The byte arrays
    // fail in three ways: not JSON, JSON but an array, and an object without its closing brace.
    const QVariantList refused = {
        QVariant(true),
        QVariant(std::numeric_limits<double>::infinity()),
        QVariant(qlonglong(1) << 40),
        QVariant(QByteArray("not json")),
        QVariant(QByteArray("[1,2]")),
        QVariant(QByteArray(R"({"packet": "zeb.delta")")),
        QVariant(QStringList{QStringLiteral("a")}),
    };
    for (const QVariant& value : refused) {
        SCOPED_TRACE(value.typeName());
        EXPECT_THROW(RpcArgumentEncoder::encode(value), zeb::Error);
    }
}
