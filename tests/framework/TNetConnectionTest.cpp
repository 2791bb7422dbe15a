/*
 * Tests TNetConnection over real local HTTP against a small JSON-RPC server running on its own
 * thread. A test starts a server, writes its port to the settings and then connects or calls; the
 * BeforeConnect handler copies the address from the framework into the connection each time. The
 * connection asks the server to identify itself, sends calls with the session token and writes
 * returned values back into the caller's variables. What the server received is kept under a mutex
 * for the test to inspect, and the count of connects shows when a connection was really attempted.
 */
#include "framework/TNetConnection.h"
#include "core/Error.h"
#include "framework/Morvane.h"
#include "net/RpcProtocol.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <thread>

using nlohmann::json;

namespace {

// A stand-in application server on a given port (0: any free one). It
// identifies itself, logs operator 000000000001 in with "segredo", answers
// "Eco" with what it received and refuses any other method.
class FakeAppServer {
public:
    explicit FakeAppServer(int wantedPort = 0, std::string serverName = "Zeb00500.rdmBaixaBem")
        : name(std::move(serverName)) {
        // Sends small replies at once and does not hold them back to be merged with later data.
        server.set_tcp_nodelay(true);
        // Stopping waits for idle kept-alive connections: keep that short.
        server.set_keep_alive_timeout(1);
        server.Post(zeb::net::protocol::kPath,
                    [this](const httplib::Request& request, httplib::Response& response) {
                        answer(request, response);
                    });
        // A wanted port that cannot be bound becomes -1, which is why the tests that restart on a
        // fixed port assert the port first.
        port = wantedPort == 0 ? server.bind_to_any_port("127.0.0.1")
                               : (server.bind_to_port("127.0.0.1", wantedPort) ? wantedPort : -1);
        // Binding came before the thread started, so the port is already known and only the accept
        // loop runs here.
        thread = std::thread([this] { server.listen_after_bind(); });
        // Returning earlier would let a destructor call stop() before the loop had begun.
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FakeAppServer() {
        // Makes listen_after_bind return; without that the join would wait for ever, and without
        // the join destroying the thread would end the process.
        server.stop();
        thread.join();
    }

    // Returns a copy made under the lock, so the test can examine it while the server goes on
    // answering.
    json lastParams() {
        const std::lock_guard lock(mutex);
        return params;
    }
    std::string lastAuthorization() {
        const std::lock_guard lock(mutex);
        return authorization;
    }

    // What the next Eco answers as written-back values, one entry for each argument; set it before
    // the call.
    json refs = nullptr;
    httplib::Server server;
    std::thread thread;
    std::string name;
    int port = 0;

private:
    void answer(const httplib::Request& request, httplib::Response& response) {
        const json call = json::parse(request.body);
        const std::string method = call["method"];
        json result = {{"status", "ok"}, {"message", ""}};
        if (method == "GetServerInfo") {
            result["server"] = name;
        } else if (method == "Login") {
            // A refused login is still a successful RPC reply: the refusal travels as a status
            // inside the result, unlike the error object sent for an unknown method.
            if (call["params"] != json::array({"000000000001", "segredo"}))
                result = {{"status", "error"}, {"message", "Operador ou senha inválidos."}};
            else
                result["token"] = "f00d";
        } else if (method == "Eco") {
            // Only Eco records, so the identification and login requests made along the way do not
            // overwrite what a test wants to see.
            const std::lock_guard lock(mutex);
            params = call["params"];
            authorization = request.get_header_value("Authorization");
            result["refs"] = refs;
        } else {
            response.set_content(
                json{{"jsonrpc", "2.0"},
                     {"id", call["id"]},
                     {"error", {{"code", -32601}, {"message", "Method not found"}}}}
                    .dump(),
                "application/json");
            return;
        }
        response.set_content(
            json{{"jsonrpc", "2.0"}, {"id", call["id"]}, {"result", result}}.dump(),
            "application/json");
    }

    // Guards params and authorization, which are written on the server's side and read by the test
    // thread.
    std::mutex mutex;
    json params;
    std::string authorization;
};

// The connection as the disposal screen sets it up: host and port from the
// framework at every connect.
class TNetConnectionTest : public ::testing::Test {
protected:
    TNetConnectionTest() {
        net.ServerName = "Zeb00500.rdmBaixaBem";
        net.ServerGUID = Morvane::ServerGUID();
        // A failed SetConnected then shows in Connected and LastError without throwing; failed
        // calls throw regardless.
        net.ThrowException = false;
        net.BeforeConnect = [this](TNetConnection& sender) {
            ++connects;
            sender.SetHost(Morvane::WebURL());
            sender.SetPort(Morvane::WebPort());
        };
    }
    ~TNetConnectionTest() override {
        // Closes the connection while the servers still exist, then clears the settings, which
        // would otherwise carry an address or session into the next test.
        net.SetConnected(false);
        for (const char* key : {"server/host", "server/port", "session/token", "operator/code"})
            zeb::Settings::instance().unset(key);
    }
    // Servers live until the connection has closed, so stopping one does not
    // wait for an idle kept-alive connection.
    FakeAppServer& serve(int port = 0, std::string name = "Zeb00500.rdmBaixaBem") {
        // The vector holds pointers, so references returned earlier stay valid when it grows.
        servers.push_back(std::make_unique<FakeAppServer>(port, std::move(name)));
        return *servers.back();
    }
    // Changes the settings only; an open connection keeps its address until it connects again.
    void pointAt(int port) {
        zeb::Settings::instance().set("server/host", "127.0.0.1");
        zeb::Settings::instance().set("server/port", QString::number(port));
    }

    std::vector<std::unique_ptr<FakeAppServer>> servers;
    TNetConnection net;
    int connects = 0;
};

TEST_F(TNetConnectionTest, EveryConnectReadsTheAddressAgainAndChecksTheServer) {
    FakeAppServer& first = serve();
    FakeAppServer& second = serve();
    pointAt(first.port);
    net.SetConnected(true);
    EXPECT_TRUE(net.Connected());
    EXPECT_EQ(net.Port(), first.port);
    net.SetConnected(false);
    pointAt(second.port);
    net.SetConnected(true);
    EXPECT_EQ(net.Port(), second.port);
    EXPECT_EQ(connects, 2);

    FakeAppServer& other = serve(0, "Outro.Objeto");
    pointAt(other.port);
    net.SetConnected(false);
    // The address is right but the server gives another name than ServerName, so the connection is
    // refused and the error tells which name was found.
    net.SetConnected(true);
    EXPECT_FALSE(net.Connected());
    EXPECT_TRUE(net.LastError().contains("Outro.Objeto")) << net.LastError().toStdString();
    net.ThrowException = true;
    EXPECT_THROW(net.SetConnected(true), zeb::Error);
}

TEST_F(TNetConnectionTest, CallsByNameAndWritesReferencesBack) {
    FakeAppServer& server = serve();
    // Nine entries for nine arguments: null leaves an argument alone, and the last four belong to
    // the arguments passed by reference.
    server.refs = {nullptr, nullptr, nullptr,
                   nullptr, nullptr, "12345678000195",
                   80.5,    3,       "2026-12-01T00:00:00"};
    pointAt(server.port);
    Morvane::SetSessionToken("f00d");
    zeb::data::ClientDataSet cds("cdsItem");
    cds.AddFieldDef({.name = "CODIGO", .size = 2});
    cds.CreateDataSet();
    cds.Append();
    cds.FieldByName("CODIGO").SetAsString("07");
    cds.Post();

    QString taxNumber = "123";
    double value = 0;
    int counter = 0;
    QVariant when = QDateTime(QDate(2026, 11, 30), QTime(0, 0));
    // The call opens the connection by itself. Dates travel as ISO text, the dataset as a packet
    // with its one appended row, and &when is sent like the ByRef arguments and overwritten by the
    // reply.
    const RemoteResult result =
        net.AppServer().Call("Eco", {"01", QDate(2026, 12, 18), 0, 2.5, Delta(cds),
                                     ByRef(taxNumber), ByRef(value), ByRef(counter), &when});
    EXPECT_FALSE(result.IsError());
    const json sent = server.lastParams();
    ASSERT_EQ(sent.size(), 9u);
    EXPECT_EQ(sent[0], "01");
    EXPECT_EQ(sent[1], "2026-12-18T00:00:00");
    EXPECT_EQ(sent[2], 0);
    EXPECT_EQ(sent[3], 2.5);
    EXPECT_EQ(sent[4]["packet"], "zeb.delta");
    EXPECT_EQ(sent[4]["changes"].size(), 1u);
    EXPECT_EQ(sent[5], "123");
    EXPECT_EQ(sent[8], "2026-11-30T00:00:00");
    EXPECT_EQ(server.lastAuthorization(), "Bearer f00d");
    EXPECT_EQ(taxNumber, "12345678000195");
    EXPECT_DOUBLE_EQ(value, 80.5);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(when.toDateTime(), QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
    EXPECT_EQ(connects, 1);
}

TEST_F(TNetConnectionTest, RefusesAWrittenBackValueOfAnotherKind) {
    FakeAppServer& server = serve();
    pointAt(server.port);
    // The first list holds a number where a text is expected, the second is an object and no list
    // at all. Either way the caller's variable has to keep its old value.
    for (const json& refs : {json{1}, json::object()}) {
        server.refs = refs;
        QString text = "x";
        EXPECT_THROW(net.AppServer().Call("Eco", {ByRef(text)}), zeb::Error) << refs.dump();
        EXPECT_EQ(text, "x");
    }
    // A text that looks like a number is not converted for an int argument.
    server.refs = {"1.5"};
    int number = 0;
    EXPECT_THROW(net.AppServer().Call("Eco", {ByRef(number)}), zeb::Error);
    server.refs = {nullptr};
    QString untouched = "igual";
    net.AppServer().Call("Eco", {ByRef(untouched)});
    EXPECT_EQ(untouched, "igual");
}

TEST_F(TNetConnectionTest, LoginKeepsTheSessionForTheFramework) {
    FakeAppServer& server = serve();
    pointAt(server.port);
    try {
        net.Login("000000000001", "errada");
        FAIL() << "login accepted";
    } catch (const zeb::Error& error) {
        EXPECT_EQ(error.message(), "Operador ou senha inválidos.");
    }
    // The failed attempt must not leave a session behind.
    EXPECT_TRUE(Morvane::SessionToken().isEmpty());
    net.Login("000000000001", "segredo");
    EXPECT_EQ(Morvane::SessionToken(), "f00d");
    EXPECT_EQ(Morvane::Operador(), "000000000001");
    // Shows that later calls pick up the token from the login without being told.
    net.AppServer().Call("Eco");
    EXPECT_EQ(server.lastAuthorization(), "Bearer f00d");
}

TEST_F(TNetConnectionTest, ADownServerFailsAtTheFirstCallAndTheNextCallReconnects) {
    // Starting a server and stopping it again yields a port on which nothing listens.
    const int port = serve().port;
    servers.clear();
    pointAt(port);
    // Does not throw, because ThrowException is off; the call below tries again and does.
    net.SetConnected(true);
    EXPECT_FALSE(net.Connected());
    try {
        net.AppServer().Call("Eco");
        FAIL() << "call to a down server";
    } catch (const zeb::Error& error) {
        EXPECT_TRUE(error.message().contains(QString("127.0.0.1:%1").arg(port)))
            << error.message().toStdString();
    }
    ASSERT_EQ(serve(port).port, port);
    EXPECT_NO_THROW(net.AppServer().Call("Eco"));
    EXPECT_TRUE(net.Connected());
    servers.clear(); // goes down with the connection open
    // The broken connection is noticed only by using it; this call fails and marks it closed,
    // leaving the reconnect to the next one.
    EXPECT_THROW(net.AppServer().Call("Eco"), zeb::Error);
    EXPECT_FALSE(net.Connected());
    ASSERT_EQ(serve(port).port, port);
    EXPECT_NO_THROW(net.AppServer().Call("Eco"));
    // One attempt by SetConnected, one by the first failed call, and one after each restart. The
    // call that met the broken connection adds none, so it was not silently repeated.
    EXPECT_EQ(connects, 4);
}

TEST_F(TNetConnectionTest, AMethodTheServerLacksIsAClearErrorAndKeepsTheConnection) {
    FakeAppServer& server = serve();
    pointAt(server.port);
    try {
        net.AppServer().Call("NaoExiste", {"01"});
        FAIL() << "unknown method accepted";
    } catch (const zeb::Error& error) {
        EXPECT_TRUE(error.message().contains("Method not found")) << error.message().toStdString();
    }
    // The server did answer, if only with an error, so there is no reason to drop the connection.
    EXPECT_TRUE(net.Connected());
}

} // namespace
