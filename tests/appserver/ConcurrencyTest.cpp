/*
 * Runs 32 RPC clients against one server at the same time and checks that no header or item number
 * is handed out twice and that the saved rows reach the database. SetUp first stores a separate
 * asset for each client and item, so the threads never compete for the same asset. Each thread
 * logs in, draws a header number, saves the header, then draws and saves its items one by one
 * under that number. Results go into shared vectors guarded by one mutex, and the checks start
 * only after the threads are joined.
 */
#include "AppServerTest.h"

#include "database/RowInserter.h"
#include "database/Transaction.h"

#include <QSet>

#include <mutex>
#include <thread>

using namespace zeb::test;

namespace {

class ConcurrencyTest : public AppServerTest {
protected:
    static constexpr int clients = 32;
    static constexpr int itemsEach = 3;

    // The client is padded to two digits, so each pair gets its own code: client 3 with item 1
    // gives C03I1, client 31 with item 2 gives C31I2.
    static QString assetCode(int client, int item) {
        return QStringLiteral("C%1I%2").arg(client, 2, 10, QLatin1Char('0')).arg(item);
    }

    void SetUp() override {
        AppServerTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that call, so it has to be
        // tested here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        zeb::db::Transaction transaction(database());
        zeb::db::RowInserter assets(database(), QStringLiteral("BEMATIVO"),
                                    {"CDEMPRESA", "CDBEMATIVO", "CDPATRIBEMATIVO", "NMBEMATIVO",
                                     "CDGRUPOBEM", "CDFILIAL", "CDCENTCUST", "QTATUABEMATIVO",
                                     "VRAQUIBEMATIVO"});
        for (int c = 0; c < clients; ++c)
            for (int i = 0; i < itemsEach; ++i)
                assets.insert({"01", assetCode(c, i), assetCode(c, i), QStringLiteral("Bem"),
                               "000001", "0001", "0101", 1.0, 100.0});
        // Commits all 96 assets (32 clients times 3 items) before the test body starts a client
        // that refers to them.
        transaction.commit();
    }
};

// Every client opens its own session and saves a header and its items at the
// same time as all the others.
TEST_P(ConcurrencyTest, ManyClientsGetUniqueNumbersAndEveryRowIsSaved) {
    const json headerFields = headers().fields();
    const json itemFields = items("0").fields();
    // Guards the three vectors that the threads append to; the threads vector is touched by the
    // main thread alone.
    std::mutex mutex;
    std::vector<std::string> headerNumbers;
    std::vector<std::string> itemNumbers;
    std::vector<std::string> failures;
    std::vector<std::thread> threads;
    const int port = server().port();
    // The client number is captured by value because the loop keeps changing it while the threads
    // run. The rest is captured by reference and outlives them, since they are joined below.
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            // An exception that left the thread function would end the whole process, so it is
            // turned into an entry in failures.
            try {
                zeb::net::RpcClient client(QStringLiteral("127.0.0.1"), port);
                // Even clients log in as one operator and odd clients as the other, which gives
                // each operator 16 sessions.
                const QString who = c % 2 ? FixtureData::bruno : FixtureData::ana;
                client.login(who, FixtureData::password);
                const auto save = [&](const std::string& method, const json& delta) {
                    const json result = callWith(client, method, {delta});
                    if (result.at("status") != "ok")
                        throw std::runtime_error(method + ": " + result.dump());
                };
                const std::string number = std::to_string(
                    callWith(client, "PrxCapaOperaBem", {"01", "R"}).at("number").get<long long>());
                save("SetOperaBem", DeltaJson(headerFields)
                                        .insert({{"CDEMPRESA", "01"},
                                                 {"NRSEQCAPAOPEBEM", number},
                                                 {"DTCAPAOPEBEM", day(15)},
                                                 {"CDTIPOOPERBEM", "000002"},
                                                 {"CDMOTIVOOPER", "000001"},
                                                 {"CDOPERESPOPERA", who.toStdString()}})
                                        .build());
                // Kept local until the client has finished, so a client that fails halfway adds
                // neither its header nor its items to the results.
                std::vector<std::string> mine;
                for (int i = 0; i < itemsEach; ++i) {
                    const std::string item =
                        std::to_string(callWith(client, "PrxItCapaOperaBem", {"01", "R", number})
                                           .at("number")
                                           .get<long long>());
                    save("SetItCapaOperaBem",
                         DeltaJson(itemFields)
                             .insert({{"CDEMPRESA", "01"},
                                      {"NRSEQCAPAOPEBEM", number},
                                      {"NRSEQITCAPAOPE", item},
                                      {"CDBEMATIVO", assetCode(c, i).toStdString()},
                                      {"QTITCAPAOPENOVO", 1.0},
                                      {"VRITCAPAOPERA", 50.0}})
                             .build());
                    mine.push_back(item);
                }
                const std::lock_guard lock(mutex);
                headerNumbers.push_back(number);
                itemNumbers.insert(itemNumbers.end(), mine.begin(), mine.end());
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                failures.push_back(error.what());
            }
        });
    // Joining also makes the threads' writes visible here, so the vectors can be read below
    // without the lock.
    for (std::thread& thread : threads)
        thread.join();
    for (const std::string& failure : failures)
        ADD_FAILURE() << failure;
    // A repeated number shrinks the set: 96 item numbers with one duplicate would give 95.
    const auto unique = [](const std::vector<std::string>& numbers) {
        return std::set<std::string>(numbers.begin(), numbers.end()).size();
    };
    EXPECT_EQ(unique(headerNumbers), std::size_t(clients));
    EXPECT_EQ(unique(itemNumbers), std::size_t(clients * itemsEach));
    EXPECT_EQ(count(QStringLiteral("CAPAOPERABEM")), clients);
    EXPECT_EQ(count(QStringLiteral("ITCAPAOPERABEM")), clients * itemsEach);
    // The totals alone would not notice items saved under another client's header.
    for (const std::string& number : headerNumbers)
        EXPECT_EQ(items(number).size(), itemsEach) << number;
}

ZEB_INSTANTIATE_ON_ENGINES(ConcurrencyTest);

} // namespace
