/*
 * Tests CallProxy from two sides: the wording it gives a call, and the forwarding itself. The
 * first test passes raw bodies and an HTTP status to Describe, with no network. The second puts a
 * proxy between an RpcClient and EchoServer and collects what the callback receives through a
 * start, a stop and a second start.
 */
#include "Printers.h"

#include "core/Error.h"
#include "net/RpcClient.h"
#include "scenario/CallProxy.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <thread>

using zeb::scenario::CallProxy;

TEST(CallProxy, DescribesCallsAsAScenarioReadsThem) {
    const struct {
        const char* name;
        // Several rows leave out "jsonrpc" and "id": the description does not depend on them.
        const char* request;
        // Shows up in the outcome only when the answer is not JSON-RPC. The 404 row has a proper
        // error object, so its text comes from that object instead.
        int status;
        const char* answer;
        const char* method;
        // A time of midnight is dropped: "2026-11-01T00:00:00" becomes "2026-11-01", while
        // 08:30:00 is kept. A delta is reduced to counts by kind, so one insert and two modify
        // entries give "change log (1 insert, 2 modify)". The password of a Login is replaced, so
        // it does not appear in the description.
        QStringList arguments;
        // Begins with the result's status, followed by the message of an error, the number, or the
        // count of packet rows: [[1],[2]] gives "ok, 2 rows". A JSON-RPC error object reads
        // "refused:" with its code in parentheses.
        const char* outcome;
    } cases[] = {
        {"packet with dates",
         R"({"jsonrpc":"2.0","id":1,"method":"GetCapaOperaBem","params":["01","2026-11-01T00:00:00","2026-12-01T08:30:00"]})",
         200,
         R"({"jsonrpc":"2.0","id":1,"result":{"status":"ok","message":"","packet":{"rows":[[1],[2]]}}})",
         "GetCapaOperaBem",
         {"01", "2026-11-01", "2026-12-01 08:30:00"},
         "ok, 2 rows"},
        {"number",
         R"({"method":"PrxCapaOperaBem","params":["01","R"]})",
         200,
         R"({"result":{"status":"ok","number":12}})",
         "PrxCapaOperaBem",
         {"01", "R"},
         "ok, number 12"},
        {"numbers and null",
         R"({"method":"updBem","params":["01","7","3",2.5,null]})",
         200,
         R"({"result":{"status":"ok"}})",
         "updBem",
         {"01", "7", "3", "2.5", "null"},
         "ok"},
        {"change log",
         R"({"method":"SetOperaBem","params":[{"packet":"zeb.delta","changes":[{"op":"insert"},{"op":"modify"},{"op":"modify"}]}]})",
         200,
         R"({"result":{"status":"error","message":"Operação já processada."}})",
         "SetOperaBem",
         {"change log (1 insert, 2 modify)"},
         "error: Operação já processada."},
        {"empty change log",
         R"({"method":"SetOperaBem","params":[{"packet":"zeb.delta","changes":[]}]})",
         200,
         R"({"result":{"status":"ok"}})",
         "SetOperaBem",
         {"change log (empty)"},
         "ok"},
        {"refused call",
         R"({"method":"Nada","params":[]})",
         404,
         R"({"error":{"code":-32601,"message":"Método desconhecido: Nada"}})",
         "Nada",
         {},
         "refused: Método desconhecido: Nada (-32601)"},
        {"password hidden",
         R"({"method":"Login","params":["000000000001","segredo"]})",
         200,
         R"({"result":{"status":"ok","token":"abc"}})",
         "Login",
         {"000000000001", "(password)"},
         "ok"},
        {"not JSON-RPC",
         "garbage",
         500,
         "oops",
         "(not a JSON-RPC request)",
         {},
         "failed: HTTP 500 without a JSON-RPC answer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto call =
            CallProxy::Describe(QByteArray(c.request), c.status, QByteArray(c.answer));
        EXPECT_EQ(call.method, QString::fromUtf8(c.method));
        EXPECT_EQ(call.arguments, c.arguments);
        EXPECT_EQ(call.outcome, QString::fromUtf8(c.outcome));
    }
}

namespace {

// A stand-in application server answering every call with its method name.
class EchoServer {
public:
    EchoServer() {
        server.Post("/rpc", [](const httplib::Request& request, httplib::Response& response) {
            const auto sent = nlohmann::json::parse(request.body);
            // The id is copied from the request, since RpcClient rejects an answer with another
            // id. "auth" returns the Authorization header as it arrived, which lets a test see
            // what passed through the proxy.
            const nlohmann::json answer = {{"jsonrpc", "2.0"},
                                           {"id", sent["id"]},
                                           {"result",
                                            {{"status", "ok"},
                                             {"server", "Zeb00500.rdmBaixaBem"},
                                             {"token", "t"},
                                             {"auth", request.get_header_value("Authorization")}}}};
            response.set_content(answer.dump(), "application/json");
        });
        // Binding comes before the thread, so port is set when the constructor returns; the loop
        // below then waits until the server runs.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~EchoServer() {
        server.stop();
        thread.join();
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
};

} // namespace

TEST(CallProxy, ForwardsAndRecordsUntilStoppedThenServesAgainOnItsPort) {
    EchoServer echo;
    // Declared before the proxy, whose callback appends to it by reference, so it outlives the
    // proxy.
    std::vector<zeb::scenario::RemoteCall> recorded;
    CallProxy proxy(QStringLiteral("127.0.0.1"), echo.port,
                    [&](const zeb::scenario::RemoteCall& call) { recorded.push_back(call); });
    proxy.Start();
    const int port = proxy.Port();
    // The client is given the proxy's port, not echo.port, so its calls can reach the echo server
    // only by way of the proxy.
    zeb::net::RpcClient client(QStringLiteral("127.0.0.1"), port);
    client.setToken(QStringLiteral("tok"));
    EXPECT_EQ(client.call(QStringLiteral("GetBaixa"), QVariantList{QStringLiteral("01")})["auth"],
              "Bearer tok");
    // An ASSERT, because the next lines read recorded[0].
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].Describe(), QStringLiteral("GetBaixa(\"01\")"));
    EXPECT_EQ(recorded[0].outcome, QStringLiteral("ok"));

    proxy.Stop();
    EXPECT_FALSE(proxy.Running());
    // With the proxy stopped nothing answers on the port, so the call throws, and the count below
    // stays at one.
    EXPECT_THROW(client.call(QStringLiteral("GetBaixa"), QVariantList{}), zeb::Error);
    EXPECT_EQ(recorded.size(), 1u);

    // The client is not given a new endpoint, so the call below succeeds only if the proxy takes
    // the same port again.
    proxy.Start();
    EXPECT_EQ(proxy.Port(), port);
    EXPECT_EQ(
        client.call(QStringLiteral("getVdData"), QVariantList{QStringLiteral("01")})["status"],
        "ok");
    EXPECT_EQ(recorded.size(), 2u);
}
