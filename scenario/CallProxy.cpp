/*
 * Runs a small HTTP server on the loopback address that passes each /rpc request to the
 * application server and reports it as a RemoteCall. Start binds a port and runs the listener on
 * its own thread; Forward handles each request, hands the recorder what Describe makes of it, and
 * then fills in the response. Describe parses request and answer as JSON, leaving the wording of
 * arguments to ArgumentText and of the result to Outcome. Stop ends the listener, and the port is
 * kept for the next Start.
 */
#include "scenario/CallProxy.h"

#include "core/Error.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <QRegularExpression>

#include <mutex>
#include <thread>

namespace zeb::scenario {

namespace {

using nlohmann::json;

constexpr const char* kLoopback = "127.0.0.1";

QString Text(const json& value) {
    return QString::fromStdString(value.get<std::string>());
}

// Shortens an argument for a transcript: strings without quotes, delta packets as counts, and
// other values as JSON.
QString ArgumentText(const json& value) {
    if (value.is_null())
        return QStringLiteral("null");
    if (value.is_string()) {
        static const QRegularExpression dateTime(
            QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})T(\\d{2}:\\d{2}:\\d{2})$"));
        const QString text = Text(value);
        const QRegularExpressionMatch match = dateTime.match(text);
        if (!match.hasMatch())
            return text;
        // A time of midnight is taken as a pure date and dropped; "T14:30:00" becomes " 14:30:00"
        // after the date.
        if (match.captured(2) == QLatin1String("00:00:00"))
            return match.captured(1);
        return match.captured(1) + u' ' + match.captured(2);
    }
    if (value.is_object() && value.value("packet", json()) == "zeb.delta") {
        // Two inserts and a delete read "change log (2 insert, 1 delete)".
        int counts[3] = {0, 0, 0};
        static const char* const ops[] = {"insert", "modify", "delete"};
        for (const json& change : value.value("changes", json::array())) {
            for (int i = 0; i < 3; ++i)
                counts[i] += change.value("op", json()) == ops[i] ? 1 : 0;
        }
        QStringList parts;
        for (int i = 0; i < 3; ++i) {
            if (counts[i] > 0)
                parts << QStringLiteral("%1 %2").arg(counts[i]).arg(QLatin1String(ops[i]));
        }
        return QStringLiteral("change log (%1)")
            .arg(parts.isEmpty() ? QStringLiteral("empty") : parts.join(QStringLiteral(", ")));
    }
    return QString::fromStdString(value.dump());
}

// Judges the answer from the outside in: not JSON, a JSON-RPC error, no result, a result whose
// status is not "ok", and last the kinds of success. The order matters because json's value()
// throws on anything but an object.
QString Outcome(int status, const QByteArray& answer) {
    const json reply = json::parse(answer.toStdString(), nullptr, false);
    if (reply.is_discarded() || !reply.is_object())
        return QStringLiteral("failed: HTTP %1 without a JSON-RPC answer").arg(status);
    if (const auto error = reply.find("error"); error != reply.end() && error->is_object()) {
        const json message = error->value("message", json(""));
        return QStringLiteral("refused: %1 (%2)")
            .arg(message.is_string() ? Text(message) : QString())
            .arg(error->value("code", 0));
    }
    const json result = reply.value("result", json());
    if (!result.is_object())
        return QStringLiteral("failed: the answer has no result");
    if (result.value("status", json()) != "ok") {
        const json message = result.value("message", json(""));
        return QStringLiteral("error: %1").arg(message.is_string() ? Text(message) : QString());
    }
    if (const auto packet = result.find("packet"); packet != result.end() && packet->is_object())
        return QStringLiteral("ok, %1 rows").arg(packet->value("rows", json::array()).size());
    if (const auto number = result.find("number"); number != result.end() && !number->is_null())
        return QStringLiteral("ok, number %1").arg(ArgumentText(*number));
    return QStringLiteral("ok");
}

} // namespace

class CallProxy::Impl {
public:
    Impl(const QString& host, int port, Recorder recorder)
        : client(host.toStdString(), port)
        , recorder(std::move(recorder)) {
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
    }

    ~Impl() { Stop(); }

    int Start(int port) {
        server = std::make_unique<httplib::Server>();
        server->set_tcp_nodelay(true);
        // One request per connection ("Connection: close"): no idle connection
        // of the screens holds a stop back.
        server->set_keep_alive_max_count(1);
        server->Post(R"(/rpc(/.*)?)",
                     [this](const httplib::Request& request, httplib::Response& response) {
                         Forward(request, response);
                     });
        // Port 0 asks the system for a free port; a given port must be had exactly.
        const int bound = port > 0 ? (server->bind_to_port(kLoopback, port) ? port : -1)
                                   : server->bind_to_any_port(kLoopback);
        if (bound <= 0) {
            server.reset();
            throw Error(QStringLiteral("the call tracer cannot listen on %1:%2")
                            .arg(QLatin1String(kLoopback))
                            .arg(port));
        }
        listener = std::thread([this] { server->listen_after_bind(); });
        // Waits until the listener loop runs, so that a Stop right after Start has a running
        // server to stop.
        while (!server->is_running())
            std::this_thread::yield();
        return bound;
    }

    void Stop() {
        // Nothing to do when not started or already stopped; the destructor relies on this.
        if (!server)
            return;
        server->stop();
        // The thread uses server, so it is joined before the server is destroyed.
        if (listener.joinable())
            listener.join();
        server.reset();
    }

    void Forward(const httplib::Request& request, httplib::Response& response) {
        // The server may run handlers on several threads; the lock lets one call through at a
        // time, so calls are recorded in the order they were forwarded.
        std::lock_guard lock(mutex);
        httplib::Headers headers;
        if (request.has_header("Authorization"))
            headers.emplace("Authorization", request.get_header_value("Authorization"));
        const httplib::Result answer =
            client.Post(request.path.c_str(), headers, request.body, "application/json");
        const QByteArray body = QByteArray::fromStdString(request.body);
        if (!answer) {
            // Describe still gives the method and arguments; its outcome for an empty answer is
            // replaced by the connection error.
            RemoteCall call = CallProxy::Describe(body, 0, {});
            call.outcome = QStringLiteral("failed: the server did not answer (%1)")
                               .arg(QString::fromStdString(httplib::to_string(answer.error())));
            recorder(call);
            response.status = 502;
            return;
        }
        recorder(
            CallProxy::Describe(body, answer->status, QByteArray::fromStdString(answer->body)));
        response.status = answer->status;
        response.set_content(answer->body, "application/json");
    }

    httplib::Client client;
    Recorder recorder;
    std::mutex mutex;
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
};

CallProxy::CallProxy(QString serverHost, int serverPort, Recorder recorder)
    : impl_(std::make_unique<Impl>(serverHost, serverPort, std::move(recorder))) {}

CallProxy::~CallProxy() = default;

void CallProxy::Start() {
    // port_ is 0 the first time, so any free port is taken; later starts ask for that same port. A
    // failed start throws before the assignment and leaves port_ unchanged.
    if (!Running())
        port_ = impl_->Start(port_);
}

void CallProxy::Stop() {
    impl_->Stop();
}

bool CallProxy::Running() const {
    return impl_->server != nullptr;
}

RemoteCall CallProxy::Describe(const QByteArray& request, int status, const QByteArray& answer) {
    RemoteCall call;
    const json sent = json::parse(request.toStdString(), nullptr, false);
    // value() throws on non-objects, so a body that is no JSON object gets an empty method here
    // and a placeholder name below.
    const json method = sent.is_object() ? sent.value("method", json()) : json();
    call.method = method.is_string() ? Text(method) : QStringLiteral("(not a JSON-RPC request)");
    if (sent.is_object()) {
        for (const json& argument : sent.value("params", json::array()))
            call.arguments << ArgumentText(argument);
    }
    // A password never reaches a transcript.
    if (call.method == QLatin1String("Login") && call.arguments.size() > 1)
        call.arguments[1] = QStringLiteral("(password)");
    call.outcome = Outcome(status, answer);
    return call;
}

} // namespace zeb::scenario
