/*
 * Runs a real HttpServer on a loopback port and calls it from the same process, through RpcClient
 * or, where the raw HTTP status and body matter, through a plain httplib client. A request passes
 * through the RpcService to a handler in the router, and the handler's result travels back as
 * JSON. SetUp starts serve() on a thread of its own, and TearDown stops the server before it joins
 * that thread. A test that stops the server itself must therefore leave a joinable thread behind.
 */
#include "appserver/HttpServer.h"
#include "appserver/CallContext.h"
#include "appserver/CallExecutor.h"
#include "appserver/MethodRouter.h"
#include "appserver/RpcService.h"
#include "appserver/SessionStore.h"
#include "net/RpcClient.h"
#include "net/RpcFault.h"
#include "net/RpcProtocol.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

using namespace zeb::appserver;
using nlohmann::json;
namespace protocol = zeb::net::protocol;

namespace {

// A server on a port of the OS's choosing, serving a few plain methods.
class HttpServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        router.add({QStringLiteral("Open"),
                    {ArgKind::Text},
                    [](CallContext& call) {
                        call.result.setField("echo", call.args.text(0).toStdString());
                    },
                    Access::Public});
        router.add({QStringLiteral("Rows"),
                    {},
                    [](CallContext& call) {
                        // The cell holds a closing brace inside a string. Code that cut the packet
                        // out of the reply by counting braces, without minding quotes, would end
                        // it too early.
                        call.result.setPacket(R"({"packet":"zeb.datapacket","rows":[["}"]]})");
                    },
                    Access::Public});
        router.add({QStringLiteral("Slow"),
                    {},
                    [](CallContext& call) {
                        // Must outlast the 100 ms that the stop test waits, so that the call is
                        // still running when the server is told to stop.
                        std::this_thread::sleep_for(std::chrono::milliseconds(300));
                        call.result.setField("slept", true);
                    },
                    Access::Public});
        HttpServerOptions options;
        // More than the 48 clients that the burst test opens at once.
        options.threads = 64;
        // Small enough for a 10000-character argument to exceed it, while the ordinary calls here
        // stay well below.
        options.maxRequestBytes = 4096;
        server = std::make_unique<HttpServer>(service, options);
        // Port 0 asks for a free port, and the return value is the one really taken. Clients need
        // it, so binding is done here, before the serving thread starts.
        port = server->bind(QStringLiteral("127.0.0.1"), 0);
        serving = std::thread([this] { server->serve(); });
        // The thread may not have reached its serving state yet, so no test body starts until the
        // server reports that it is running.
        while (!server->isRunning())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        server->stop();
        serving.join();
    }

    static std::string request(const std::string& method, const json& params) {
        return json{{"jsonrpc", "2.0"}, {"id", 9}, {"method", method}, {"params", params}}.dump();
    }

    // Declaration order matters: the service is built from the router, sessions and executor, and
    // the server from the service. Destruction runs the other way, so the server goes before what
    // it uses.
    MethodRouter router;
    SessionStore sessions{std::chrono::seconds(60)};
    DirectExecutor executor;
    RpcService service{router, sessions, executor};
    std::unique_ptr<HttpServer> server;
    std::thread serving;
    int port = 0;
};

TEST_F(HttpServerTest, ClientCallsManyTimesOverOneConnection) {
    zeb::net::RpcClient client(QStringLiteral("127.0.0.1"), port);
    for (int i = 0; i < 50; ++i) {
        const json result = client.call(QStringLiteral("Open"), QVariantList{QString::number(i)});
        // The echo differs on each round, so a reply left over from the previous call would be
        // noticed.
        ASSERT_EQ(result["echo"], std::to_string(i));
    }
}

TEST_F(HttpServerTest, InvokeHandsThePacketOverAsText) {
    zeb::net::RpcClient client(QStringLiteral("127.0.0.1"), port);
    const auto reply = client.invoke(QStringLiteral("Rows"), QVariantList{});
    EXPECT_EQ(reply.result["status"], "ok");
    // The client takes the packet out of the result and hands it over separately; a method that
    // sets no packet gives an empty one.
    EXPECT_FALSE(reply.result.contains("packet"));
    EXPECT_EQ(json::parse(reply.packet.toStdString())["rows"][0][0], "}");
    EXPECT_TRUE(
        client.invoke(QStringLiteral("Open"), QVariantList{QStringLiteral("x")}).packet.isEmpty());
}

TEST_F(HttpServerTest, ServerObjectPathAnswersLikeThePlainPath) {
    httplib::Client raw("127.0.0.1", port);
    const auto response =
        raw.Post(protocol::kObjectPath, request("Open", {"x"}), "application/json");
    ASSERT_TRUE(response);
    EXPECT_EQ(json::parse(response->body)["result"]["echo"], "x");
}

TEST_F(HttpServerTest, OversizedOrMisdirectedRequestsGetAJsonRpcErrorAndServingGoesOn) {
    httplib::Client raw("127.0.0.1", port);
    raw.set_keep_alive(true);
    const std::string huge = request("Open", {std::string(10000, 'x')});
    const auto tooBig = raw.Post(protocol::kPath, huge, "application/json");
    ASSERT_TRUE(tooBig);
    EXPECT_EQ(tooBig->status, 413);
    EXPECT_EQ(json::parse(tooBig->body)["error"]["code"], protocol::InvalidRequest);

    // The right path with the wrong verb also answers 404, with a JSON body that carries an error.
    const auto get = raw.Get(protocol::kPath);
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 404);
    EXPECT_TRUE(json::parse(get->body).contains("error"));

    const auto elsewhere = raw.Post("/other", request("Open", {"x"}), "application/json");
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(elsewhere->status, 404);

    zeb::net::RpcClient client(QStringLiteral("127.0.0.1"), port);
    EXPECT_EQ(client.call(QStringLiteral("Open"), QVariantList{QStringLiteral("ok")})["echo"],
              "ok");
}

TEST_F(HttpServerTest, ClientReportsRefusalsWithTheirCode) {
    zeb::net::RpcClient client(QStringLiteral("127.0.0.1"), port);
    try {
        client.call(QStringLiteral("Nope"), QVariantList{});
        FAIL() << "no fault";
    } catch (const zeb::net::RpcFault& fault) {
        EXPECT_EQ(fault.code(), protocol::MethodNotFound);
        EXPECT_TRUE(fault.message().contains(QStringLiteral("Nope")));
    }
    // Open declares one text argument, so the integer 1 is refused. The next call uses the same
    // client and shows that a fault does not end its usefulness.
    EXPECT_THROW(client.call(QStringLiteral("Open"), QVariantList{1}), zeb::net::RpcFault);
    EXPECT_EQ(client.call(QStringLiteral("Open"), QVariantList{QStringLiteral("a")})["echo"], "a");
}

// The library's listen queue held 5: a burst of new clients waited out SYN
// retries, and some saw their first call fail.
TEST_F(HttpServerTest, BurstOfNewConnectionsIsServedWithoutDrops) {
    std::atomic<int> answered = 0;
    std::vector<std::thread> clients;
    for (int i = 0; i < 48; ++i)
        clients.emplace_back([&] {
            // An exception that left the thread function would end the whole test program. A
            // failed client is instead just absent from the count.
            try {
                zeb::net::RpcClient client(QStringLiteral("127.0.0.1"), port);
                if (client.call(QStringLiteral("Open"),
                                QVariantList{QStringLiteral("x")})["echo"] == "x")
                    ++answered;
            } catch (const zeb::Error&) {
            }
        });
    for (std::thread& client : clients)
        client.join();
    EXPECT_EQ(answered, 48);
}

TEST_F(HttpServerTest, StopLetsTheCallInProgressFinish) {
    auto slow = std::async(std::launch::async, [this] {
        zeb::net::RpcClient client(QStringLiteral("127.0.0.1"), port);
        return client.call(QStringLiteral("Slow"), QVariantList{});
    });
    // Gives the call time to reach its handler, which then still has about 200 ms to sleep.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server->stop();
    serving.join();
    EXPECT_EQ(slow.get()["slept"], true);
    // TearDown joins this thread again, and joining one that was already joined throws, so an
    // empty thread takes its place.
    serving = std::thread([] {});
}

} // namespace
