// Calls per second and latency of a read (GetCapaOperaBem, through the
// client's invoke, which hands the packet over as text) and of a save
// (SetOperaBem), with 1 and with 16 clients, each on its own keep-alive
// connection, next to the round trip of an empty request (GetServerInfo) on
// the same connection and to the work the server does for the call without
// the network. Target: a call costs at most twice the empty round trip plus
// that work.
#include "appserver/AppServer.h"
#include "appserver/CallExecutor.h"
#include "appserver/RpcService.h"
#include "appserver/SqliteTuning.h"
#include "appserver/TransactionalExecutor.h"
#include "database/Database.h"
#include "database/DemoData.h"
#include "database/SchemaUpgrade.h"
#include "net/RpcClient.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

using nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

const QString kPassword = QStringLiteral("bench-senha");
const QString kOperator = QStringLiteral("000000000001");
// This count is per client, so a run with 16 clients makes 32,000 calls. It is even, so a run of
// alternating saves ends with the header back on its first reason.
constexpr int kCallsPerClient = 2000;

// A demo database served in this process on a port of the OS's choosing.
class BenchServer {
public:
    // The order matters: schema and demo data are in place before the server exists, and bind
    // yields the port that client() needs. The wait at the end keeps the first client from calling
    // before the server thread is running.
    BenchServer() {
        url_ = QStringLiteral("sqlite:") + directory_.filePath(QStringLiteral("bench.db"));
        database_ = std::make_unique<zeb::db::Database>(zeb::db::DatabaseUrl::parse(url_));
        zeb::db::createOrUpgradeSchema(*database_);
        zeb::db::DemoOptions demo;
        demo.password = kPassword;
        demo.passwordIterations = 1000;
        // A fixed date keeps the demo data in step with the fixed dates in headersCall and
        // saveCycle, whatever day the benchmark runs.
        demo.today = QDate(2026, 12, 18);
        zeb::db::loadDemoData(*database_, demo);
        server_ = std::make_unique<zeb::appserver::AppServer>(*database_,
                                                              zeb::appserver::ServerOptions());
        port_ = server_->bind(QStringLiteral("127.0.0.1"), 0);
        serving_ = std::thread([this] { server_->serve(); });
        while (!server_->isRunning())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The server must stop before the join, since the thread lasts as long as serve() does;
    // destroying a std::thread that is still joinable would end the program.
    ~BenchServer() {
        server_->stop();
        serving_.join();
    }

    std::unique_ptr<zeb::net::RpcClient> client() const {
        auto client = std::make_unique<zeb::net::RpcClient>(QStringLiteral("127.0.0.1"), port_);
        client->login(kOperator, kPassword);
        return client;
    }
    zeb::db::Database& database() { return *database_; }

private:
    // Members are destroyed in reverse order, so the server goes before the database it refers to,
    // and the directory holding the database file goes last.
    QTemporaryDir directory_;
    QString url_;
    std::unique_ptr<zeb::db::Database> database_;
    std::unique_ptr<zeb::appserver::AppServer> server_;
    std::thread serving_;
    int port_ = 0;
};

// Built on first use, so the cost of creating the database falls into the first benchmark that
// asks for a client, but not into its per-call figures.
BenchServer& server() {
    static BenchServer instance;
    return instance;
}

// The header that saveCycle inserts is dated 2026-12-18, between these two dates; a period that
// left it out would keep saveCycle from finding its row again.
json headersCall() {
    return json::array({"01", "2026-11-18T00:00:00", "2026-12-31T00:00:00"});
}

// Two deltas that move one header of its own back and forth between two
// reasons, so that a client can save again and again without conflicts.
struct SaveCycle {
    QByteArray toSecond; // delta texts, as a dataset's change log gives them
    QByteArray toFirst;
};

// Inserts a new header through the given connection, reads it back and builds both deltas from the
// stored row. Each call takes a new number, so clients do not save over each other's header. The
// first operation type found must have at least two reasons.
SaveCycle saveCycle(zeb::net::RpcClient& client) {
    QSqlQuery reasons = server().database().prepare(QStringLiteral(
        "SELECT M.CDTIPOOPERBEM, M.CDMOTIVOOPER FROM MOTIVOOPER M JOIN TIPOOPERBEM T ON "
        "T.CDEMPRESA = M.CDEMPRESA AND T.CDTIPOOPERBEM = M.CDTIPOOPERBEM WHERE M.CDEMPRESA = "
        "'01' AND T.IDTIPOOPERBEM IN ('04','05') ORDER BY M.CDTIPOOPERBEM, M.CDMOTIVOOPER"));
    zeb::db::Database::exec(reasons);
    std::vector<std::pair<std::string, std::string>> pairs;
    while (zeb::db::Database::next(reasons))
        pairs.emplace_back(reasons.value(0).toString().toStdString(),
                           reasons.value(1).toString().toStdString());
    // Takes the first type and its first reason, then the last other reason of that type. With
    // (A,1), (A,2), (A,3), (B,1) the cycle moves between 1 and 3 of type A.
    const auto [type, first] = pairs.at(0);
    std::string second;
    for (const auto& [t, reason] : pairs)
        if (t == type && reason != first)
            second = reason;
    // This read only supplies the field list. Rows are arrays of values by position, so column()
    // must turn each name into its index in this list; an unknown name throws.
    const json empty = client.call(QStringLiteral("GetCapaOperaBem"), headersCall());
    const json fields = empty["packet"]["fields"];
    const auto column = [&](const std::string& name) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i]["name"] == name)
                return i;
        throw std::runtime_error(name);
    };
    const std::string number = std::to_string(
        client.call(QStringLiteral("PrxCapaOperaBem"), json::array({"01", "R"}))["number"]
            .get<long long>());
    // Every field needs a slot, even an unset one, or the values after it would shift to the wrong
    // columns.
    json row = json::array();
    for (std::size_t i = 0; i < fields.size(); ++i)
        row.push_back(nullptr);
    row[column("CDEMPRESA")] = "01";
    row[column("NRSEQCAPAOPEBEM")] = number;
    row[column("DTCAPAOPEBEM")] = "2026-12-18T00:00:00";
    row[column("CDTIPOOPERBEM")] = type;
    row[column("CDMOTIVOOPER")] = first;
    row[column("CDOPERESPOPERA")] = kOperator.toStdString();
    const auto delta = [&](json changes) {
        return QByteArray::fromStdString(json{
            {"packet", "zeb.delta"},
            {"version", 1},
            {"fields", fields},
            {"changes", std::move(changes)}}.dump());
    };
    client.call(QStringLiteral("SetOperaBem"),
                QVariantList{delta(json::array({{{"op", "insert"}, {"new", row}}}))});
    // The old values come from the row as the server returns it, including whatever it filled in
    // on insert, rather than from the row that was sent.
    const json rows =
        client.call(QStringLiteral("GetCapaOperaBem"), headersCall())["packet"]["rows"];
    json stored;
    for (const json& r : rows)
        if (r[column("NRSEQCAPAOPEBEM")] == number)
            stored = r;
    // Each delta's old row is the other's new row, so they must be sent in turn, toSecond first,
    // because the header starts on the first reason.
    json moved = stored;
    moved[column("CDMOTIVOOPER")] = second;
    return {delta(json::array({{{"op", "modify"}, {"old", stored}, {"new", moved}}})),
            delta(json::array({{{"op", "modify"}, {"old", moved}, {"new", stored}}}))};
}

struct Figures {
    double callsPerSecond = 0;
    double medianUs = 0;
    double p99Us = 0;
};

// Latencies are taken by value because they are sorted here, and must not be empty. With 2000 of
// them the median is the one at index 1000 and the 99th percentile the one at index 1980; the min
// keeps the index inside the vector.
Figures figuresOf(std::vector<double> latencies, double seconds) {
    std::sort(latencies.begin(), latencies.end());
    return {double(latencies.size()) / seconds, latencies[latencies.size() / 2],
            latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)]};
}

enum class Kind { Empty, Read, Save };

// Every client makes its calls at the same time; each call is timed alone.
Figures measure(Kind kind, int clients) {
    // Connecting, logging in and preparing the save cycles all happen before the threads start, so
    // they stay out of the latencies and of the calls per second.
    std::vector<std::unique_ptr<zeb::net::RpcClient>> connections;
    std::vector<SaveCycle> cycles;
    for (int i = 0; i < clients; ++i) {
        connections.push_back(server().client());
        if (kind == Kind::Save)
            cycles.push_back(saveCycle(*connections.back()));
    }
    // Each thread writes only to its own vector, so no lock is needed; the outer vector has its
    // full size beforehand and does not move while threads hold references into it.
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
    // One place more than there are clients: the main thread takes part, so no client starts
    // before the main thread has read its clock.
    std::barrier start(clients + 1);
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            zeb::net::RpcClient& client = *connections[std::size_t(c)];
            std::vector<double>& mine = latencies[std::size_t(c)];
            // Reserving here keeps the vector from reallocating during the calls.
            mine.reserve(kCallsPerClient);
            start.arrive_and_wait();
            for (int i = 0; i < kCallsPerClient; ++i) {
                const auto before = Clock::now();
                json result;
                switch (kind) {
                case Kind::Empty:
                    result = client.call(QStringLiteral("GetServerInfo"), json::array());
                    break;
                case Kind::Read:
                    result = client.invoke(QStringLiteral("GetCapaOperaBem"), headersCall()).result;
                    break;
                case Kind::Save:
                    // Even calls move the header to the second reason and odd ones back, so call 0
                    // starts from the state saveCycle left.
                    result = client.call(QStringLiteral("SetOperaBem"),
                                         QVariantList{i % 2 ? cycles[std::size_t(c)].toFirst
                                                            : cycles[std::size_t(c)].toSecond});
                    break;
                }
                // A refused call is printed but still counted, so figures from a run that printed
                // refusals do not describe successful calls.
                if (result.value("status", "") != "ok")
                    std::fprintf(stderr, "refused: %s\n", result.dump().c_str());
                mine.push_back(
                    std::chrono::duration<double, std::micro>(Clock::now() - before).count());
            }
        });
    // Read before arriving at the barrier, because once it opens the clients may already be
    // calling. The span ends when the slowest client has finished.
    const auto began = Clock::now();
    start.arrive_and_wait();
    for (std::thread& thread : threads)
        thread.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    std::vector<double> all;
    for (const auto& mine : latencies)
        all.insert(all.end(), mine.begin(), mine.end());
    // Throughput is all calls over the shared wall time: 16 clients finishing 32,000 calls in 4 s
    // give 8,000 per second, however long each call took.
    return figuresOf(std::move(all), seconds);
}

// The same call handed to the server's own service, without HTTP: the work
// the server does for it (envelope, session, database, packet).
double serverWorkUs(Kind kind) {
    // The client only prepares the save cycle; the timed calls go to a router, session store and
    // executor of their own, over the same database. Kind must be Read or Save, as any other value
    // would take the save branch.
    auto client = server().client();
    const SaveCycle cycle = kind == Kind::Save ? saveCycle(*client) : SaveCycle();
    zeb::appserver::MethodRouter router;
    zeb::appserver::SessionStore sessions(std::chrono::seconds(60));
    const std::string token = sessions.open({kOperator}).toStdString();
    zeb::appserver::TransactionalExecutor executor(server().database());
    zeb::appserver::AppServer::registerMethods(router, sessions);
    zeb::appserver::RpcService service(router, sessions, executor);
    std::vector<double> latencies;
    for (int i = 0; i < kCallsPerClient; ++i) {
        // The request is built and serialised before the clock starts, since that is the caller's
        // work. The delta texts are parsed so that they go into the body as JSON objects rather
        // than as quoted strings.
        const json params =
            kind == Kind::Read ? headersCall()
                               : json::array({json::parse(i % 2 ? cycle.toFirst : cycle.toSecond)});
        const std::string body = json{
            {"jsonrpc", "2.0"},
            {"id", i},
            {"method", kind == Kind::Read ? "GetCapaOperaBem" : "SetOperaBem"},
            {"params", params}}.dump();
        const auto before = Clock::now();
        benchmark::DoNotOptimize(service.handle(body, "Bearer " + token));
        latencies.push_back(
            std::chrono::duration<double, std::micro>(Clock::now() - before).count());
    }
    // Only the median is used, so the 1 second passed here is arbitrary and the resulting rate
    // means nothing.
    return figuresOf(std::move(latencies), 1).medianUs;
}

// Filled by run() and read by printTarget() after all benchmarks. operator[] would add an all-zero
// entry for a missing key, which is why main checks with count() first.
std::map<std::pair<Kind, int>, Figures>& results() {
    static std::map<std::pair<Kind, int>, Figures> all;
    return all;
}

void report(benchmark::State& state, const Figures& figures) {
    state.counters["calls_per_s"] = figures.callsPerSecond;
    state.counters["p50_us"] = figures.medianUs;
    state.counters["p99_us"] = figures.p99Us;
}

void run(benchmark::State& state, Kind kind) {
    const int clients = int(state.range(0));
    Figures figures;
    for (auto _ : state)
        figures = measure(kind, clients);
    results()[{kind, clients}] = figures;
    report(state, figures);
}

void BM_EmptyRoundTrip(benchmark::State& state) {
    run(state, Kind::Empty);
}
void BM_GetCapaOperaBem(benchmark::State& state) {
    run(state, Kind::Read);
}
void BM_SetOperaBem(benchmark::State& state) {
    run(state, Kind::Save);
}

// One iteration is already a whole run of measure(), so the library must not repeat it to settle
// its timing. Real time is used because the calls run on other threads. The printed iteration time
// includes logins and set-up; the counters do not.
BENCHMARK(BM_EmptyRoundTrip)
    ->Arg(1)
    ->Arg(16)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetCapaOperaBem)
    ->Arg(1)
    ->Arg(16)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetOperaBem)
    ->Arg(1)
    ->Arg(16)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void printTarget() {
    std::printf("\nOne client, medians (us): call <= 2 x empty round trip + server work?\n");
    const double empty = results()[{Kind::Empty, 1}].medianUs;
    for (const auto& [kind, name] :
         {std::pair{Kind::Read, "GetCapaOperaBem"}, std::pair{Kind::Save, "SetOperaBem"}}) {
        const double call = results()[{kind, 1}].medianUs;
        const double work = serverWorkUs(kind);
        // With an empty round trip of 100 us and 400 us of server work the limit is 600 us, so a
        // call of 550 us meets the target.
        const double limit = 2 * empty + work;
        std::printf("  %-16s call %8.1f  empty %6.1f  work %8.1f  limit %8.1f  %s\n", name, call,
                    empty, work, limit, call <= limit ? "met" : "NOT met");
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime"); // as zeb-appserver does
    QCoreApplication application(argc, argv);
    // Comes before the benchmarks run, because the first of them creates the server and opens its
    // database.
    zeb::appserver::SqliteTuning::apply(); // as zeb-appserver does
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // A benchmark filter can leave some of the three out; the comparison needs the one-client
    // figures of all of them.
    if (results().count({Kind::Empty, 1}) && results().count({Kind::Read, 1}) &&
        results().count({Kind::Save, 1}))
        printTarget();
    benchmark::Shutdown();
    return 0;
}
