#pragma once

#include "FixtureData.h"
#include "PacketView.h"
#include "ServerProcess.h"
#include "net/RpcClient.h"
#include "support/EngineTest.h"
#include "support/TemporaryDatabase.h"

#include <QSqlQuery>

#include <memory>

namespace zeb::test {

// A server process on the fixture database of each engine, loaded afresh for
// every test, and a client logged in as Ana. Helpers build operations through
// the server itself.
class AppServerTest : public ::testing::TestWithParam<db::Engine> {
protected:
    db::Engine engine() const { return GetParam(); }
    db::Database& database() { return temporary_->database(); }
    TemporaryDatabase& temporary() { return *temporary_; }

    void SetUp() override;
    void TearDown() override;
    // Environment settings for the server process ("ZEB_SERVER_…=value").
    virtual QStringList serverSettings() const { return {}; }

    ServerProcess& server() { return *server_; }
    net::RpcClient& client() { return *client_; }
    std::unique_ptr<net::RpcClient> login(const QString& operatorCode);

    // The result object of a call as Ana. Parameters are listed one by one, so
    // that two texts never read as a JSON object.
    json call(const std::string& method, std::initializer_list<json> params);
    static json callWith(net::RpcClient& client, const std::string& method,
                         std::initializer_list<json> params);

    static std::string day(int dayOfDecember);

    PacketView headers(const std::string& company = "01");
    json headerRow(const std::string& number);
    PacketView items(const std::string& number);
    // A pending header of company 01 dated on the given December day.
    std::string newHeader(int dayOfDecember = 15, const std::string& type = "000001",
                          const std::string& reason = "000001");
    // An item writing off `quantity` units of the asset for `value`.
    std::string newItem(const std::string& number, const std::string& asset, double quantity,
                        double value);

    // One value read straight from the database (or a statement run there).
    QVariant scalar(const QString& statement, const QVariantList& values = {});
    int count(const QString& table) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }
    // A delta inserting one item of the operation with the given fields.
    json itemDelta(const std::string& number, const std::map<std::string, json>& values);

private:
    TemporaryDatabase* temporary_ = nullptr;
    std::unique_ptr<ServerProcess> server_;
    std::unique_ptr<net::RpcClient> client_;
};

// The result reports an error whose message holds the text.
::testing::AssertionResult refused(const json& result, const std::string& text);
::testing::AssertionResult accepted(const json& result);

} // namespace zeb::test
