/*
 * Puts a real server process in front of a fixture database and drives it through an RPC client,
 * with direct SQL beside it for checking what was stored. SetUp picks the engine's shared
 * database, loads the fixture, starts the server and logs Ana in, and each step needs the one
 * before; TearDown drops client and server but keeps the database. The builders go through the
 * server too: newHeader returns the number that newItem then hangs an item on. They throw when a
 * step is refused, while refused and accepted turn a reply into a gtest assertion.
 */
#include "AppServerTest.h"

#include "database/Database.h"
#include "database/SchemaUpgrade.h"

#include <QDate>

#include <map>

namespace zeb::test {

namespace {

// One database per engine for the whole run: creating the schema is the slow
// part on Firebird, so each test only empties it and loads the fixture again.
class SharedDatabases : public ::testing::Environment {
public:
    // Creates the engine's database and schema on first request and hands out the same object
    // afterwards. The map keeps ownership, so callers hold a plain reference or pointer.
    static TemporaryDatabase& of(db::Engine engine) {
        auto& slot = all()[engine];
        if (!slot) {
            slot = std::make_unique<TemporaryDatabase>(engine);
            db::createOrUpgradeSchema(slot->database());
        }
        return *slot;
    }
    // gtest calls this after the last test, so the databases are destroyed before static
    // destruction begins.
    void TearDown() override { all().clear(); }

private:
    static std::map<db::Engine, std::unique_ptr<TemporaryDatabase>>& all() {
        // A function-local static is built on first use, so it does not depend on the order in
        // which namespace-scope objects are initialised.
        static std::map<db::Engine, std::unique_ptr<TemporaryDatabase>> databases;
        return databases;
    }
};

// The variable exists for its initialiser, which registers the environment before main runs the
// tests. gtest takes ownership of the object, so nothing here may delete it.
const auto* const sharedDatabases = ::testing::AddGlobalTestEnvironment(new SharedDatabases);

} // namespace

void AppServerTest::SetUp() {
    ZEB_REQUIRE_ENGINE(engine());
    // Not owned: SharedDatabases keeps the database alive from one test to the next.
    temporary_ = &SharedDatabases::of(engine());
    // Loaded before the server starts, so the process and Ana's login find the operators and
    // assets in place.
    FixtureData::load(database());
    // serverSettings() is virtual and is called here rather than in a constructor, so an override
    // in a derived fixture takes effect.
    server_ = std::make_unique<ServerProcess>(temporary().url(), temporary().password(),
                                              serverSettings());
    client_ = login(FixtureData::ana);
}

void AppServerTest::TearDown() {
    // gtest runs TearDown even when SetUp was skipped or failed, so there may be no server. The
    // log has to be read before the process object is reset below.
    if (server_ && qEnvironmentVariableIsSet("ZEB_TEST_SHOW_LOG"))
        fprintf(stderr, "%s", server_->log().toUtf8().constData());
    // The client goes first, while the process it is connected to still exists.
    client_.reset();
    server_.reset();
}

// Opens a further connection of its own, so a test can act as several operators at once. The
// server must be running, since the port is read from it.
std::unique_ptr<net::RpcClient> AppServerTest::login(const QString& operatorCode) {
    auto client = std::make_unique<net::RpcClient>(QStringLiteral("127.0.0.1"), server_->port());
    client->login(operatorCode, FixtureData::password);
    return client;
}

json AppServerTest::callWith(net::RpcClient& client, const std::string& method,
                             std::initializer_list<json> params) {
    // An explicit array makes a call without parameters send [] instead of the null of a default
    // json value.
    json list = json::array();
    for (const json& param : params)
        list.push_back(param);
    return client.call(QString::fromStdString(method), list);
}

json AppServerTest::call(const std::string& method, std::initializer_list<json> params) {
    return callWith(*client_, method, params);
}

// Day 15 gives "2026-12-15T00:00:00". A day outside 1 to 31 makes an invalid QDate and so an empty
// text.
std::string AppServerTest::day(int dayOfDecember) {
    return QDate(2026, 12, dayOfDecember)
        .toString(QStringLiteral("yyyy-MM-ddT00:00:00"))
        .toStdString();
}

// The two-year range takes in any date that day() can produce. Callers also use the packet's field
// list as the layout for deltas.
PacketView AppServerTest::headers(const std::string& company) {
    return PacketView(
        call("GetCapaOperaBem", {company, "2026-01-01T00:00:00", "2027-12-31T00:00:00"}));
}

json AppServerTest::headerRow(const std::string& number) {
    const PacketView view = headers();
    const int row = view.find("NRSEQCAPAOPEBEM", number);
    // find gives a negative index for a missing number. Throwing here keeps a test from going on
    // with a row that does not exist.
    if (row < 0)
        throw std::runtime_error("no header " + number);
    return view.row(row);
}

PacketView AppServerTest::items(const std::string& number) {
    return PacketView(call("GetItCapaOperaBem", {"01", "R", number}));
}

std::string AppServerTest::newHeader(int dayOfDecember, const std::string& type,
                                     const std::string& reason) {
    const json numbered = call("PrxCapaOperaBem", {"01", "R"});
    // The number arrives as an integer and is sent back as text without padding, so 7 becomes "7".
    // at() throws if the reply holds no number.
    const std::string number = std::to_string(numbered.at("number").get<long long>());
    // The field list comes from a packet the server has just sent, so the delta follows the
    // server's own layout.
    const json delta = DeltaJson(headers().fields())
                           .insert({{"CDEMPRESA", "01"},
                                    {"NRSEQCAPAOPEBEM", number},
                                    {"DTCAPAOPEBEM", day(dayOfDecember)},
                                    {"CDTIPOOPERBEM", type},
                                    {"CDMOTIVOOPER", reason},
                                    {"CDOPERESPOPERA", FixtureData::bruno.toStdString()},
                                    {"CDOPEINCCAPA", FixtureData::ana.toStdString()},
                                    {"CDOPEATUCAPA", FixtureData::ana.toStdString()},
                                    {"IDSITCAPAOPER", "1"}})
                           .build();
    const json saved = call("SetOperaBem", {delta});
    // An ASSERT macro needs a function returning void, so a refusal is thrown instead and gtest
    // reports it as a failure of the test.
    if (saved.at("status") != "ok")
        throw std::runtime_error("header not saved: " + saved.dump());
    return number;
}

json AppServerTest::itemDelta(const std::string& number,
                              const std::map<std::string, json>& values) {
    std::map<std::string, json> row = {{"CDEMPRESA", "01"},
                                       {"NRSEQCAPAOPEBEM", number},
                                       {"CDOPEINCITCAPA", FixtureData::ana.toStdString()},
                                       {"CDOPEATUITCAPA", FixtureData::ana.toStdString()}};
    // The caller's values are laid over the defaults, so a test can replace even the company, the
    // number or the operators.
    for (const auto& [name, value] : values)
        row[name] = value;
    // Checked after the merge: a number is requested from the server just when the caller gave
    // none. newItem passes its own because it must return it.
    if (!row.count("NRSEQITCAPAOPE"))
        row["NRSEQITCAPAOPE"] = std::to_string(
            call("PrxItCapaOperaBem", {"01", "R", number}).at("number").get<long long>());
    return DeltaJson(items(number).fields()).insert(row).build();
}

// The item as the screen builds it: the asset read with BemAtivo, its whole
// values scaled to the units written off.
std::string AppServerTest::newItem(const std::string& number, const std::string& asset,
                                   double quantity, double value) {
    // BemAtivo is asked by CDPATRIBEMATIVO, so the asset code is translated first. An unknown
    // asset yields an invalid QVariant, hence an empty text.
    const QVariant patrimony =
        scalar(QStringLiteral("SELECT CDPATRIBEMATIVO FROM BEMATIVO WHERE CDEMPRESA = '01' AND "
                              "CDBEMATIVO = ?"),
               {QString::fromStdString(asset)});
    const PacketView found(call("BemAtivo", {"01", patrimony.toString().toStdString(), "1", ""}));
    // Exactly one match is required; with none or several, the values read from row 0 below could
    // belong to no asset or to the wrong one.
    if (found.size() != 1)
        throw std::runtime_error("asset not offered: " + asset);
    const std::string item = std::to_string(
        call("PrxItCapaOperaBem", {"01", "R", number}).at("number").get<long long>());
    const double current = found.number(0, "QTATUABEMATIVO");
    // Scales a value of the whole asset to the units written off: 3 units out of 10 on a value of
    // 1000 give 300. The current quantity must not be zero.
    const auto share = [&](const char* field) {
        return found.number(0, field) * quantity / current;
    };
    const json delta = itemDelta(number, {{"NRSEQITCAPAOPE", item},
                                          {"CDBEMATIVO", asset},
                                          {"CDPATRIBEMATIVO", found.text(0, "CDPATRIBEMATIVO")},
                                          {"NMBEMATIVO", found.text(0, "NMBEMATIVO")},
                                          {"QTATUABEMATIVO", current},
                                          {"QTITCAPAOPEANTE", current},
                                          {"QTITCAPAOPENOVO", quantity},
                                          {"VRITCAPAOPERA", value},
                                          {"CDFILIALITCANTE", found.value(0, "CDFILIAL")},
                                          {"CDCENTCUITCANTE", found.value(0, "CDCENTCUST")},
                                          {"CDSETORITCANTE", found.value(0, "CDSETOR")},
                                          {"CDGRUPOBEM", found.value(0, "CDGRUPOBEM")},
                                          {"CDGRUPOITCANTE", found.value(0, "CDGRUPOBEM")},
                                          {"VRTAXDEPITCANTE", found.value(0, "VRTAXANODEPBEM")},
                                          {"QTMESDEPBEM", found.value(0, "QTMESDEPBEM")},
                                          {"DTINIDEPRECBEM", found.value(0, "DTINIDEPRECBEM")},
                                          {"DTULTDEPBEM", found.value(0, "DTULTDEPBEM")},
                                          {"VRAQUIBEMATIVO", share("VRAQUIBEMATIVO")},
                                          {"VRINIDEPBEM", share("VRINIDEPBEM")},
                                          {"VRJADEPBEMATIVO", share("VRJADEPBEMATIVO")},
                                          {"VRFALTADEPBEM", share("VRFALTADEPBEM")}});
    const json saved = call("SetItCapaOperaBem", {delta});
    if (saved.at("status") != "ok")
        throw std::runtime_error("item not saved: " + saved.dump());
    return item;
}

// Binds the values by position, each converted by the engine's dialect, so one statement serves
// every engine. Without a row the result is an invalid QVariant, which converts to 0 or to an
// empty text.
QVariant AppServerTest::scalar(const QString& statement, const QVariantList& values) {
    QSqlQuery query = database().prepare(statement);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, database().dialect().toSql(values[i]));
    db::Database::exec(query);
    return db::Database::next(query) ? query.value(0) : QVariant();
}

::testing::AssertionResult refused(const json& result, const std::string& text) {
    // A reply without a status counts as not refused. The text is matched as a case-sensitive part
    // of the message, so a test can quote just the telling words.
    if (result.value("status", "") != "error")
        return ::testing::AssertionFailure() << "not refused: " << result.dump();
    const std::string message = result.value("message", "");
    if (message.find(text) == std::string::npos)
        return ::testing::AssertionFailure()
               << "refused with \"" << message << "\", not \"" << text << "\"";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult accepted(const json& result) {
    // A missing status fails as well; the whole reply is printed so that the server's message
    // shows in the test output.
    if (result.value("status", "") != "ok")
        return ::testing::AssertionFailure() << "refused: " << result.dump();
    return ::testing::AssertionSuccess();
}

} // namespace zeb::test
