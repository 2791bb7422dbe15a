/*
 * Checks that PacketSplitter::split takes result.packet out of a JSON-RPC answer as text and
 * leaves the rest as a valid envelope.
 */
#include "net/PacketSplitter.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using nlohmann::json;
using zeb::net::PacketSplitter;

TEST(PacketSplitter, CutsThePacketOfTheResultOutAsText) {
    // The string values hold a quote and unbalanced brackets, so counting brackets without
    // following strings and escapes would cut in the wrong place.
    const json packet = {{"packet", "zeb.datapacket"},
                         {"rows", json::array({json::array({"a}\"{", "[,]", nullptr, 1.5})})}};
    const std::string text = packet.dump();
    // The packet stands last, first, and in the middle with spaces around it. The last body has a
    // second "packet" key inside refs, which must stay in the envelope.
    const std::vector<std::string> bodies = {
        R"({"id":1,"jsonrpc":"2.0","result":{"message":"","status":"ok","packet":)" + text + "}}",
        R"({"result":{"packet":)" + text + R"(,"status":"ok"},"id":1})",
        "{ \"result\" : { \"status\" : \"ok\" , \"packet\" : " + text +
            " , \"refs\" : [ {\"packet\": 1} ] } , \"id\" : 1 }",
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body);
        const auto parts = PacketSplitter::split(body);
        ASSERT_TRUE(parts);
        EXPECT_EQ(json::parse(parts->packet.toStdString()), packet);
        json expected = json::parse(body);
        expected["result"].erase("packet");
        EXPECT_EQ(json::parse(parts->envelope), expected);
    }
}

TEST(PacketSplitter, LeavesAnswersWithoutAPacketWholeAndRefusesBrokenText) {
    // Here "packet" is nested too deep, a mere string value, or outside result; none of these
    // counts as the packet.
    for (const std::string body :
         {R"({"id":1,"result":{"status":"ok","refs":[{"packet":{}}]}})",
          R"({"id":1,"error":{"code":-32601,"message":"packet"}})", R"({"packet":{},"id":1})"}) {
        SCOPED_TRACE(body);
        const auto parts = PacketSplitter::split(body);
        ASSERT_TRUE(parts);
        EXPECT_TRUE(parts->packet.isEmpty());
        EXPECT_EQ(parts->envelope, body);
    }
    for (const std::string body : {"", "[1]", R"({"result":{"packet":{"a":"b)", R"({"result")"})
        EXPECT_FALSE(PacketSplitter::split(body)) << body;
}
