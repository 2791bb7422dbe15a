/*
 * Drives RpcClient over the loopback interface against servers whose answers the tests choose, so
 * that transport failures, refusals and malformed answers come on demand. FakeServer runs the
 * handler on its own thread, and quick() gives the client timeouts of half a second. The tests
 * then check the error text, or the result and the token the client keeps.
 */
#include "net/RpcClient.h"

#include "net/RpcFault.h"
#include "net/RpcProtocol.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using nlohmann::json;
using zeb::net::RpcClient;

namespace {

// A stand-in server whose answer each test chooses.
class FakeServer {
public:
    using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;

    // The order matters: the handler is registered and the port bound before the thread starts, so
    // port is already known. The constructor returns only once the server reports that it runs, so
    // neither a request nor the destructor's stop() can come before the listening loop.
    explicit FakeServer(Answer answer) {
        server.set_tcp_nodelay(true);
        server.Post(zeb::net::protocol::kPath, std::move(answer));
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FakeServer() {
        // stop() makes listen_after_bind return; without it join() would wait forever. The join is
        // needed too, since destroying a thread that is still joinable ends the program.
        server.stop();
        thread.join();
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
};

void answerWith(httplib::Response& response, const json& body, int status = 200) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

// A port that nothing listens on: bound for a moment, then closed.
int unusedPort() {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed sin_port asks the kernel for any free port. getsockname then reads back the one
    // it chose, in network byte order, hence the ntohs at the end.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(sock);
    return ntohs(address.sin_port);
}

zeb::net::RpcClientOptions quick() {
    zeb::net::RpcClientOptions options;
    options.connectTimeoutMs = 500;
    // Must stay below the 800 ms that the slow answer sleeps in the last test, or that call would
    // not time out.
    options.readTimeoutMs = 500;
    return options;
}

TEST(RpcClient, UnreachableServerIsNamedInTheMessage) {
    const int port = unusedPort();
    RpcClient client(QStringLiteral("127.0.0.1"), port, quick());
    try {
        client.call(QStringLiteral("GetServerInfo"), QVariantList{});
        FAIL() << "no error";
    } catch (const zeb::Error& error) {
        EXPECT_EQ(error.message().toStdString(),
                  QStringLiteral("Não foi possível conectar ao servidor de aplicação 127.0.0.1:%1.")
                      .arg(port)
                      .toStdString());
    }
}

TEST(RpcClient, SendsTheTokenAndReconnectsAfterAFailure) {
    // Declared before the server because the handler writes to it by reference: the server is
    // destroyed first and joins its thread while the string still exists.
    std::string seenAuthorization;
    FakeServer server([&](const httplib::Request& request, httplib::Response& response) {
        seenAuthorization = request.get_header_value("Authorization");
        const json call = json::parse(request.body);
        if (call["method"] == "Login")
            answerWith(response, {{"jsonrpc", "2.0"},
                                  {"id", call["id"]},
                                  {"result", {{"status", "ok"}, {"token", "abc123"}}}});
        else
            answerWith(response, {{"jsonrpc", "2.0"},
                                  {"id", call["id"]},
                                  {"result", {{"status", "ok"}, {"params", call["params"]}}}});
    });
    RpcClient client(QStringLiteral("127.0.0.1"), unusedPort(), quick());
    // The same client object first fails on a dead port and is then pointed at the live server, so
    // a failed connection must not leave it unusable.
    EXPECT_THROW(client.call(QStringLiteral("X"), QVariantList{}), zeb::Error);
    client.setEndpoint(QStringLiteral("127.0.0.1"), server.port);
    client.login(QStringLiteral("0001"), QStringLiteral("segredo"));
    EXPECT_EQ(client.token(), QStringLiteral("abc123"));
    const json result = client.call(QStringLiteral("X"), QVariantList{QStringLiteral("01"), 3});
    EXPECT_EQ(result["params"], json::array({"01", 3}));
    // The handler overwrites the string on each request, so this is the header of the call after
    // the login, which must carry the token just received.
    EXPECT_EQ(seenAuthorization, "Bearer abc123");
}

TEST(RpcClient, RefusedLoginCarriesTheServersMessage) {
    FakeServer server([](const httplib::Request& request, httplib::Response& response) {
        // The refusal comes with HTTP 200 and a well-formed result; only its status field says
        // "error". The client must turn that into an exception and keep no token.
        answerWith(
            response,
            {{"jsonrpc", "2.0"},
             {"id", json::parse(request.body)["id"]},
             {"result", {{"status", "error"}, {"message", "Operador ou senha inválidos."}}}});
    });
    RpcClient client(QStringLiteral("127.0.0.1"), server.port, quick());
    try {
        client.login(QStringLiteral("0001"), QStringLiteral("errada"));
        FAIL() << "login accepted";
    } catch (const zeb::Error& error) {
        EXPECT_EQ(error.message().toStdString(), "Operador ou senha inválidos.");
    }
    EXPECT_TRUE(client.token().isEmpty());
}

TEST(RpcClient, AnswersThatAreNotJsonRpcAreReportedAndTheNextCallWorks) {
    int calls = 0;
    FakeServer server([&](const httplib::Request& request, httplib::Response& response) {
        const json call = json::parse(request.body);
        // Each request moves to the next answer: HTML with status 500, a wrong id, a result that
        // is not an object, an answer 800 ms late, and from then on a proper one. The calls below
        // rely on this order, one request per call.
        switch (calls++) {
        case 0:
            response.status = 500;
            response.set_content("<html>oops</html>", "text/html");
            break;
        case 1:
            answerWith(response, {{"jsonrpc", "2.0"}, {"id", 999}, {"result", {{"status", "ok"}}}});
            break;
        case 2:
            answerWith(response, {{"jsonrpc", "2.0"}, {"id", call["id"]}, {"result", "ok"}});
            break;
        case 3:
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            answerWith(response, {{"jsonrpc", "2.0"}, {"id", call["id"]}, {"result", {}}});
            break;
        default:
            answerWith(response,
                       {{"jsonrpc", "2.0"}, {"id", call["id"]}, {"result", {{"status", "ok"}}}});
        }
    });
    RpcClient client(QStringLiteral("127.0.0.1"), server.port, quick());
    // Uses up answers 0 to 2. An RpcFault fails the test, because these answers are not valid
    // refusals by the server but unreadable ones.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        try {
            client.call(QStringLiteral("X"), QVariantList{});
            FAIL() << "accepted";
        } catch (const zeb::net::RpcFault&) {
            FAIL() << "not a fault";
        } catch (const zeb::Error& error) {
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("Resposta inválida")))
                << error.message().toStdString();
        }
    }
    // The fourth call meets the late answer and gives up after 500 ms.
    try {
        client.call(QStringLiteral("X"), QVariantList{});
        FAIL() << "no timeout";
    } catch (const zeb::Error& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("não respondeu")))
            << error.message().toStdString();
    }
    // The handler of the timed-out call may still be sleeping now; its late answer must not be
    // taken for this call's.
    EXPECT_EQ(client.call(QStringLiteral("X"), QVariantList{})["status"], "ok");
}

} // namespace
