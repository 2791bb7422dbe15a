/*
 * Sends malformed, incomplete, mistyped and SQL-bearing requests to a live server and checks both
 * the answer and the data left behind. SetUp prepares one pending and one processed operation and
 * then records a snapshot. The tests vary the argument lists of methods() one position at a time
 * and finish with expectUnharmed, which compares a new snapshot with the first. A remote method
 * added to that list is thereby covered by the argument and the SQL tests.
 */
#include "AppServerTest.h"

#include "database/Schema.h"
#include "net/RpcFault.h"
#include "net/RpcProtocol.h"
#include "net/WireDateTime.h"

#include <httplib.h>

using namespace zeb::test;
namespace protocol = zeb::net::protocol;

namespace {

// Used both for the server's setting and for the size of the oversized body, so the two stay in
// step.
constexpr int kMaxRequestBytes = 64 * 1024;

// Every kind of bad input against a live server: each gets a clear error, the
// server keeps serving, and no row changes.
class BadInputTest : public AppServerTest {
protected:
    // Read by the base SetUp when it starts the process, which is why the limit cannot be changed
    // later within a test.
    QStringList serverSettings() const override {
        return {QStringLiteral("ZEB_SERVER_MAX_REQUEST_BYTES=%1").arg(kMaxRequestBytes)};
    }

    void SetUp() override {
        AppServerTest::SetUp();
        // A skip or fatal failure returns from the base SetUp alone, so it has to be checked here
        // before anything uses the client.
        if (IsSkipped() || HasFatalFailure())
            return;
        // This operation stays unprocessed with one item, so calls that need a pending header or
        // an existing item have something real to name.
        pending = newHeader(15);
        item = newItem(pending, "0000000001", 1, 300);
        processed = newHeader(16);
        newItem(processed, "0000000003", 1, 300);
        // Processing changes the asset data, so it has to happen before the snapshot below.
        ASSERT_TRUE(
            accepted(call("SetProcessar", {"01", processed, FixtureData::ana.toStdString(), "R"})));
        // Taken last, so that the rows made by this SetUp belong to the baseline and do not count
        // as changes.
        before = snapshot();
    }

    // Rows of every table but the counters (handing out a number is not a change).
    std::map<QString, int> snapshot() {
        std::map<QString, int> rows;
        for (const zeb::db::Table& table : zeb::db::Schema::tables())
            if (table.name != QLatin1String("NUMERADOR"))
                rows[table.name] = count(table.name);
        // Row counts cannot show a changed quantity, so the sum of asset units is kept as well,
        // under the column's name beside the table names.
        rows[QStringLiteral("QTATUABEMATIVO")] =
            int(scalar(QStringLiteral("SELECT SUM(QTATUABEMATIVO) FROM BEMATIVO")).toDouble());
        return rows;
    }

    // Every remote method with arguments it accepts.
    std::vector<std::pair<std::string, json>> methods() const {
        const std::string ana = FixtureData::ana.toStdString();
        // The entries use pending, item and processed, so the list is valid just after SetUp. The
        // methods that take a delta get one without fields or changes, which has the right shape
        // and nothing to store.
        return {
            {"GetCapaOperaBem", json::array({"01", day(1), day(31)})},
            {"PrxCapaOperaBem", json::array({"01", "R"})},
            {"GetItCapaOperaBem", json::array({"01", "R", pending})},
            {"PrxItCapaOperaBem", json::array({"01", "R", pending})},
            {"VerificaNota", json::array({"01", "000123"})},
            {"BemAtivo", json::array({"01", "PAT-001", "1", ""})},
            {"GetDtultdep", json::array({"01", "0000000001"})},
            {"PesqSerie", json::array({"01", "", "T"})},
            {"VDSERIE", json::array({"01", "", "T", "1", "C"})},
            {"GetNotaFiscal", json::array({"11222333000181", "", "T", "T", "1", "C"})},
            {"GetEspecItCapa", json::array({"01", pending, item})},
            {"GetVdEspec", json::array({"01", "000001", pending, item})},
            {"GetCtblItCapa", json::array({"01", pending, item})},
            {"GetContCtbl", json::array({"01", "C", pending, item})},
            {"GetHistPadr", json::array({"01", "C", pending, item, "1230100001"})},
            {"GetVdContCtbl", json::array({"01", "C", pending, item, "1230100001"})},
            {"GetVdHistPadr", json::array({"01", "C", pending, item, "1230100001", "0001"})},
            {"getVdData", json::array({"01"})},
            {"getBaixaPendente", json::array({"", "01", pending})},
            {"SetProcessar", json::array({"01", processed, ana, "R"})},
            {"GetBaixa", json::array({"01", processed})},
            {"updBem", json::array({"01", "0000000003", "1", day(18), 0})},
            {"SetCancelarProc", json::array({"01", "0000000001", pending, "", item, "1", "4"})},
            {"GetContabilizar", json::array({"01", pending, "R", ana})},
            {"SetCancelaConta", json::array({"01", pending, "R"})},
            {"SetOperaBem", json::array({DeltaJson(json::array()).build()})},
            {"SetItCapaOperaBem", json::array({DeltaJson(json::array()).build()})},
            {"SetEspecItBem", json::array({DeltaJson(json::array()).build()})},
            {"SetCtblItCapa", json::array({DeltaJson(json::array()).build()})},
            {"Login", json::array({ana, "errada"})},
            {"GetServerInfo", json::array()},
        };
    }

    // Returns 0 when a reply came back, even one whose status is "error". That separates a
    // protocol fault from a refusal by the method itself.
    int faultOf(const std::string& method, const json& params) {
        try {
            client().call(QString::fromStdString(method), params);
        } catch (const zeb::net::RpcFault& fault) {
            return fault.code();
        }
        return 0;
    }

    // What a call came to: its status and how many rows, or the code of its fault.
    json outcome(const std::string& method, const json& params) {
        // Reduces a call to a value that can be compared, such as ["ok", 3] or "fault" with its
        // code. The message must not be empty but is left out of the value, so two refusals with
        // different wording still compare equal.
        try {
            const json result = client().call(QString::fromStdString(method), params);
            EXPECT_TRUE(result["status"] == "ok" || !result["message"].get<std::string>().empty());
            // A reply without a packet counts as 0 rows, the same as an empty packet.
            const std::size_t rows =
                result.contains("packet") ? result["packet"]["rows"].size() : 0;
            return json::array({result["status"], rows});
        } catch (const zeb::net::RpcFault& fault) {
            EXPECT_FALSE(fault.message().isEmpty());
            return json::array({"fault", fault.code()});
        }
    }

    // The second check shows that the process still answers and that Ana's session still holds
    // after the bad input.
    void expectUnharmed() {
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(accepted(call("GetCapaOperaBem", {"01", day(1), day(31)})));
    }

    // Numbers of the operations and the item made in SetUp, followed by the row counts recorded
    // once they were in place.
    std::string pending, item, processed;
    std::map<QString, int> before;
};

TEST_P(BadInputTest, MalformedRequestsOverTheWire) {
    // A plain HTTP client is needed because RpcClient builds its requests itself and could not
    // send these bodies.
    httplib::Client raw("127.0.0.1", server().port());
    raw.set_keep_alive(true);
    // Borrows the token of the logged-in client, so that a refusal comes from the body and not
    // from a missing login.
    const httplib::Headers auth = {{"Authorization", "Bearer " + client().token().toStdString()}};
    struct Case {
        const char* name;
        std::string body;
        int code;
    };
    // The first three bodies are not JSON at all: in the second, byte C3 opens a two-byte UTF-8
    // sequence that 28 cannot complete. The others parse but fail at later stages: the shape of
    // the request, the form of its parameters, and the lookup of the method.
    const Case cases[] = {
        {"truncated", R"({"jsonrpc":"2.0","id":1,"method":"GetCapaOperaBem","params":["01")",
         protocol::ParseError},
        {"not utf-8", std::string("{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"\xc3\x28\"}"),
         protocol::ParseError},
        {"empty", "", protocol::ParseError},
        {"a list", "[1,2,3]", protocol::InvalidRequest},
        {"no method", R"({"jsonrpc":"2.0","id":1})", protocol::InvalidRequest},
        {"named parameters",
         R"({"jsonrpc":"2.0","id":1,"method":"getVdData","params":{"company":"01"}})",
         protocol::InvalidParams},
        {"sql as the method", R"({"jsonrpc":"2.0","id":1,"method":"'; DROP TABLE BEMATIVO; --"})",
         protocol::MethodNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto response = raw.Post(protocol::kPath, auth, c.body, "application/json");
        // The result is empty when the transport failed, so the test must stop before the body is
        // read.
        ASSERT_TRUE(response);
        const json reply = json::parse(response->body);
        EXPECT_EQ(reply["error"]["code"], c.code) << response->body;
    }
    // Well-formed JSON for an existing method, so that size is the reason for refusal: the text
    // alone has 131072 characters against a limit of 65536 bytes.
    const std::string huge = json{{"jsonrpc", "2.0"},
                                  {"id", 1},
                                  {"method", "getVdData"},
                                  {"params", {std::string(2 * kMaxRequestBytes, 'x')}}}
                                 .dump();
    const auto tooBig = raw.Post(protocol::kPath, auth, huge, "application/json");
    ASSERT_TRUE(tooBig);
    // The HTTP status is the standard one for a body that is too large, and the body must still be
    // a JSON-RPC error that a client can read.
    EXPECT_EQ(tooBig->status, 413);
    EXPECT_EQ(json::parse(tooBig->body)["error"]["code"], protocol::InvalidRequest);
    expectUnharmed();
}

TEST_P(BadInputTest, MissingExtraAndWrongArgumentsOfEveryMethod) {
    for (const auto& [method, params] : methods()) {
        SCOPED_TRACE(method);
        // GetServerInfo takes no arguments, so there is no last one to remove.
        if (!params.empty()) {
            json missing = params;
            missing.erase(missing.size() - 1);
            EXPECT_EQ(faultOf(method, missing), protocol::InvalidParams);
        }
        json extra = params;
        extra.push_back("a mais");
        EXPECT_EQ(faultOf(method, extra), protocol::InvalidParams);
        for (std::size_t i = 0; i < params.size(); ++i) {
            SCOPED_TRACE(i);
            json wrong = params;
            // Swaps in a type the position does not take: a text becomes the number 7, and
            // anything else, such as the 0 of updBem or a delta object, becomes the list ["x"].
            wrong[i] = params[i].is_string() ? json(7) : json(json::array({"x"}));
            EXPECT_EQ(faultOf(method, wrong), protocol::InvalidParams);
        }
    }
    const json fields = headers().fields();
    // Each delta has one defect on top of the real header fields: the wrong kind of packet,
    // another version, a text that is no date, three characters for the two of CDEMPRESA, words in
    // ITEMEXISTE, and a row with a single value for the whole field list.
    const json brokenDeltas[] = {
        json{{"packet", "zeb.datapacket"},
             {"version", 1},
             {"fields", fields},
             {"changes", json::array()}},
        json{{"packet", "zeb.delta"},
             {"version", 2},
             {"fields", fields},
             {"changes", json::array()}},
        DeltaJson(fields).insert({{"DTCAPAOPEBEM", "ontem"}}).build(),
        DeltaJson(fields).insert({{"CDEMPRESA", "001"}}).build(),
        DeltaJson(fields).insert({{"ITEMEXISTE", "muitos"}}).build(),
        json{{"packet", "zeb.delta"},
             {"version", 1},
             {"fields", fields},
             {"changes", json::array({{{"op", "insert"}, {"new", json::array({"01"})}}})}},
    };
    for (const json& delta : brokenDeltas) {
        SCOPED_TRACE(delta.dump());
        EXPECT_EQ(faultOf("SetOperaBem", json::array({delta})), protocol::InvalidParams);
    }
    // This delta is consistent in itself, so it passes as a parameter. The refusal comes as a
    // reply with a message, not as a fault, because the fields the operation needs are not there.
    EXPECT_TRUE(
        refused(call("SetOperaBem",
                     {DeltaJson(json::array({{{"name", "X"}, {"type", "string"}, {"size", 1}}}))
                          .insert({{"X", "a"}})
                          .build()}),
                "não traz o campo"));
    // A client may declare wider fields than the columns: still a clear refusal.
    json wide = items(pending).fields();
    // With 200 declared, the texts of 40 and 60 characters below agree with their own field list,
    // unlike the "001" above, and the refusal has to come from a later check.
    for (json& field : wide)
        if (field["type"] == "string")
            field["size"] = 200;
    const json tooLong = DeltaJson(wide)
                             .insert({{"CDEMPRESA", std::string(40, '0')},
                                      {"NRSEQCAPAOPEBEM", pending},
                                      {"NRSEQITCAPAOPE", std::string(60, '9')},
                                      {"CDBEMATIVO", "0000000003"},
                                      {"QTITCAPAOPENOVO", 1.0}})
                             .build();
    // call lets a fault escape as an exception, so this also requires that the refusal arrives as
    // an ordinary reply.
    const json refusal = call("SetItCapaOperaBem", {tooLong});
    EXPECT_EQ(refusal["status"], "error");
    EXPECT_FALSE(refusal["message"].get<std::string>().empty());
    expectUnharmed();
}

TEST_P(BadInputTest, SqlTextInEveryTextArgumentIsJustText) {
    // Each is tried against a harmless text of its length: both must come to the same.
    const std::string injections[] = {"'; DELETE FROM BEMATIVO; --", "1' OR '1'='1", "1'--",
                                      "' OR 1=1", "x'); DROP TABLE OPERADOR; --"};
    for (const auto& [method, params] : methods())
        for (std::size_t i = 0; i < params.size(); ++i) {
            // Numbers, deltas and date texts are passed over, since they are not free text; wrong
            // types have their own test above.
            if (!params[i].is_string() || zeb::net::WireDateTime::looksLikeDateTime(
                                              QString::fromStdString(params[i].get<std::string>())))
                continue;
            for (const std::string& injection : injections) {
                SCOPED_TRACE(method + " #" + std::to_string(i + 1) + " " + injection);
                json attacked = params;
                attacked[i] = injection;
                json plain = params;
                // The same length makes any size check treat both texts alike: "1'--" is compared
                // with "xxxx". If a quote ended the SQL literal, a condition such as '1'='1' could
                // return more rows and the outcomes would differ.
                plain[i] = std::string(injection.size(), 'x');
                EXPECT_EQ(outcome(method, attacked), outcome(method, plain));
            }
        }
    const json fields = headers().fields();
    const std::pair<std::string, std::size_t> codes[] = {
        {"CDEMPRESA", 2}, {"CDTIPOOPERBEM", 6}, {"CDMOTIVOOPER", 6}, {"CDOPERESPOPERA", 12}};
    for (const auto& [field, size] : codes) {
        SCOPED_TRACE(field);
        // Cut to the field's size so that length is not the reason for the refusal: 2 characters
        // leave a quote and a space, 6 leave "' OR 1", and 12 keep all 11.
        const std::string injection = std::string("' OR 1=1 --").substr(0, size);
        // The row is read from the server again for each field, so the old values in the delta
        // match what is stored and the one new value is the code under test.
        const json delta =
            DeltaJson(fields).modify(headerRow(pending), {{field, injection}}).build();
        EXPECT_EQ(call("SetOperaBem", {delta})["status"], "error");
    }
    // Some of the texts above would delete rows or drop a table if they ran, which the comparison
    // of table counts would show.
    expectUnharmed();
}

ZEB_INSTANTIATE_ON_ENGINES(BadInputTest);

} // namespace
