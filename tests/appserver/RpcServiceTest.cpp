/*
 * Exercises RpcService inside the test process, with no socket: a request body and an
 * authorization header go in, and a JSON reply with an HTTP status comes out. The fixture
 * registers small handlers that echo, refuse, throw or return a packet, so a test can tell which
 * stage answered. Malformed requests, unknown methods, bad arguments and missing sessions must end
 * in a JSON-RPC error, while a refusal by a handler is a normal result with an error status.
 */
#include "appserver/RpcService.h"
#include "appserver/CallContext.h"
#include "appserver/CallExecutor.h"
#include "appserver/MethodRouter.h"
#include "appserver/SessionStore.h"
#include "core/Error.h"
#include "net/RpcProtocol.h"

#include <gtest/gtest.h>

using namespace zeb::appserver;
using nlohmann::json;
namespace protocol = zeb::net::protocol;

namespace {

// Covers by-value and by-reference kinds. The order has to match probeParams(), since arguments
// are checked by position.
const Signature kProbeSignature = {ArgKind::Text,    ArgKind::TextRef,   ArgKind::Date,
                                   ArgKind::Integer, ArgKind::NumberRef, ArgKind::IntegerRef,
                                   ArgKind::DateRef, ArgKind::Delta};

json probeParams() {
    return json::array({"01", "ref", "2026-12-18T00:00:00", 7, 1.5, 3, "2026-01-31T10:20:30",
                        json::object({{"packet", "zeb.delta"}})});
}

class RpcServiceTest : public ::testing::Test {
protected:
    RpcServiceTest() {
        // Echoes the session's operator and the first argument, and overwrites reference 1 alone,
        // so the reply shows both changed and unchanged references.
        router.add({QStringLiteral("Probe"), kProbeSignature, [](CallContext& call) {
                        call.result.setField("operator", call.session->operatorCode.toStdString());
                        call.result.setField("first", call.args.text(0).toStdString());
                        call.args.setRef(1, "written back");
                    }});
        router.add({QStringLiteral("Refuse"), {ArgKind::Text}, [](CallContext&) {
                        throw zeb::Error(QStringLiteral("Registro alterado por outro usuário."));
                    }});
        // Throws something other than zeb::Error, which has to surface as InternalError and not as
        // a refusal with its own text.
        router.add({QStringLiteral("Crash"), {}, [](CallContext&) {
                        throw std::runtime_error("disk on fire");
                    }});
        router.add({QStringLiteral("Packet"), {}, [](CallContext& call) {
                        call.result.setPacket(R"({"packet":"zeb.datapacket","rows":[]})");
                    }});
        // The one public method here: it answers without a session, while the others need the
        // token opened below.
        router.add({QStringLiteral("Open"), {}, [](CallContext&) {}, Access::Public});
        token = sessions.open(Session{QStringLiteral("ANA")});
    }

    // An empty auth stands for the fixture's valid token, so a test that wants no session has to
    // pass some other text. The whole reply stays in last for checks on the HTTP status.
    json send(const std::string& body, const std::string& auth = {}) {
        last = service.handle(body, auth.empty() ? "Bearer " + token.toStdString() : auth);
        return json::parse(last.body);
    }
    json call(const std::string& method, const json& params) {
        return send(
            json{{"jsonrpc", "2.0"}, {"id", 1}, {"method", method}, {"params", params}}.dump());
    }

    // Declaration order matters: service is built on the router, sessions and executor above it
    // and so has to come after them. The methods are added in the constructor body, when service
    // already exists.
    MethodRouter router;
    SessionStore sessions{std::chrono::seconds(60)};
    DirectExecutor executor;
    RpcService service{router, sessions, executor};
    QString token;
    RpcReply last;
};

TEST_F(RpcServiceTest, ResultCarriesStatusPayloadAndWrittenBackReferences) {
    const json reply = call("Probe", probeParams());
    ASSERT_TRUE(reply.contains("result")) << reply;
    EXPECT_EQ(reply["jsonrpc"], "2.0");
    EXPECT_EQ(reply["id"], 1);
    const json& result = reply["result"];
    EXPECT_EQ(result["status"], "ok");
    EXPECT_EQ(result["operator"], "ANA");
    EXPECT_EQ(result["first"], "01");
    // One slot for each argument, in order: by-value arguments and the delta give null, and
    // references give their final value. Slot 1 was rewritten by the handler; 4, 5 and 6 return as
    // sent.
    const json expectedRefs = json::array(
        {nullptr, "written back", nullptr, nullptr, 1.5, 3, "2026-01-31T10:20:30", nullptr});
    EXPECT_EQ(result["refs"], expectedRefs);
}

// The handler hands over the packet as text. The outer key is the result's field and the inner one
// comes from that text, so the lookup works only if the text was parsed and not sent as a string.
TEST_F(RpcServiceTest, PacketTextIsEmbeddedAsJson) {
    const json reply = call("Packet", json::array());
    EXPECT_EQ(reply["result"]["packet"]["packet"], "zeb.datapacket");
    EXPECT_EQ(reply["result"]["status"], "ok");
}

// A zeb::Error thrown by a handler becomes status "error" with its message, and the reply has no
// JSON-RPC error member.
TEST_F(RpcServiceTest, ErrorInsideResultIsNotAProtocolError) {
    const json reply = call("Refuse", json::array({"x"}));
    ASSERT_FALSE(reply.contains("error"));
    EXPECT_EQ(reply["result"]["status"], "error");
    EXPECT_EQ(reply["result"]["message"], "Registro alterado por outro usuário.");
}

TEST_F(RpcServiceTest, BrokenRequestsGetTheirJsonRpcErrorAndTheServiceGoesOn) {
    struct Case {
        const char* name;
        std::string body;
        int code;
    };
    // Apart from the last three, the readable requests that name a method use the public Open, so
    // the error comes from the form of the request. The garbage gets an explicit length because it
    // contains a zero byte, where a plain C string would end after two bytes. Params of a wrong
    // type make the request invalid, whereas named params are a valid request with invalid
    // arguments.
    const std::vector<Case> cases = {
        {"not json", "{\"jsonrpc\": \"2.0\", ", protocol::ParseError},
        {"empty body", "", protocol::ParseError},
        {"binary garbage", std::string("\xff\xfe\x00\x01", 4), protocol::ParseError},
        {"batch", R"([{"jsonrpc":"2.0","id":1,"method":"Open"}])", protocol::InvalidRequest},
        {"scalar", "42", protocol::InvalidRequest},
        {"no version", R"({"id":1,"method":"Open"})", protocol::InvalidRequest},
        {"old version", R"({"jsonrpc":"1.0","id":1,"method":"Open"})", protocol::InvalidRequest},
        {"no id", R"({"jsonrpc":"2.0","method":"Open"})", protocol::InvalidRequest},
        {"object id", R"({"jsonrpc":"2.0","id":{},"method":"Open"})", protocol::InvalidRequest},
        {"method not text", R"({"jsonrpc":"2.0","id":1,"method":5})", protocol::InvalidRequest},
        {"params text", R"({"jsonrpc":"2.0","id":1,"method":"Open","params":"a"})",
         protocol::InvalidRequest},
        {"named params", R"({"jsonrpc":"2.0","id":1,"method":"Open","params":{"a":1}})",
         protocol::InvalidParams},
        {"unknown method", R"({"jsonrpc":"2.0","id":1,"method":"DropTables","params":[]})",
         protocol::MethodNotFound},
        {"wrong case", R"({"jsonrpc":"2.0","id":1,"method":"open","params":[]})",
         protocol::MethodNotFound},
        {"crash", R"({"jsonrpc":"2.0","id":1,"method":"Crash","params":[]})",
         protocol::InternalError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const json reply = send(c.body);
        ASSERT_TRUE(reply.contains("error")) << reply;
        EXPECT_EQ(reply["error"]["code"], c.code);
        EXPECT_FALSE(reply["error"]["message"].get<std::string>().empty());
        EXPECT_FALSE(reply.contains("result"));
        // A good call after each broken one shows that the failure left the service usable.
        EXPECT_EQ(call("Open", json::array())["result"]["status"], "ok");
    }
}

TEST_F(RpcServiceTest, ArgumentsOfTheWrongCountOrKindAreRefusedBeforeTheHandler) {
    struct Case {
        const char* name;
        int index; // -1: change the count instead
        json value;
    };
    // Each case replaces one argument of a valid call. The form of a string decides its kind: a
    // full ISO date and time is a date, even where text is expected, while 18/12/2026 or a date
    // without time is text. 4294967296 is 2 to the power 32, one more than 32 bits can hold.
    const std::vector<Case> cases = {
        {"text as number", 0, 1},
        {"text as null", 0, nullptr},
        {"text as date", 0, "2026-12-18T00:00:00"},
        {"by-reference text as list", 1, json::array({"a"})},
        {"date as plain text", 2, "18/12/2026"},
        {"date without time", 2, "2026-12-18"},
        {"impossible date", 2, "2026-02-30T00:00:00"},
        {"date as number", 2, 46000},
        {"integer as fraction", 3, 7.5},
        {"integer as text", 3, "7"},
        {"integer beyond 32 bits", 3, 4294967296LL},
        {"number as text", 4, "1,5"},
        {"by-reference integer as bool", 5, true},
        {"by-reference date as text", 6, "amanhã"},
        {"delta as text", 7, "{\"packet\":\"zeb.delta\"}"},
        {"delta as list", 7, json::array()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json params = probeParams();
        params[static_cast<std::size_t>(c.index)] = c.value;
        const json reply = call("Probe", params);
        ASSERT_TRUE(reply.contains("error")) << reply;
        EXPECT_EQ(reply["error"]["code"], protocol::InvalidParams);
        // The message counts parameters from 1, so index 2 has to be reported as "parâmetro 3".
        EXPECT_NE(reply["error"]["message"].get<std::string>().find("parâmetro " +
                                                                    std::to_string(c.index + 1)),
                  std::string::npos)
            << reply;
    }
    // The signature has 8 arguments and none is optional: 7, 9 and 0 are all refused.
    json missing = probeParams();
    missing.erase(missing.size() - 1);
    json extra = probeParams();
    extra.push_back("one more");
    for (const json& params : {missing, extra, json::array()}) {
        const json reply = call("Probe", params);
        EXPECT_EQ(reply["error"]["code"], protocol::InvalidParams) << reply;
    }
}

// Refuse would answer with a result if it ran, so the error also shows that the handler was not
// reached. The id still comes back, and the scheme has to be written exactly "Bearer".
TEST_F(RpcServiceTest, SessionMethodsNeedALiveBearerToken) {
    const std::string body =
        json{{"jsonrpc", "2.0"}, {"id", "a"}, {"method", "Refuse"}, {"params", {"x"}}}.dump();
    for (const std::string& auth :
         {std::string("Bearer 0123"), std::string("Basic abc"), std::string("Bearer "),
          "bearer " + token.toStdString(), token.toStdString()}) {
        SCOPED_TRACE(auth);
        const json reply = send(body, auth);
        EXPECT_EQ(reply["error"]["code"], protocol::Unauthenticated);
        EXPECT_EQ(reply["id"], "a");
        EXPECT_EQ(last.httpStatus, 401);
    }
    // "none" is sent because an empty header would make send() use the valid token. Open also
    // works without params.
    EXPECT_EQ(send(json{{"jsonrpc", "2.0"}, {"id", 2}, {"method", "Open"}}.dump(),
                   "none")["result"]["status"],
              "ok");
}

} // namespace
