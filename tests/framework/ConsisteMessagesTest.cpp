/*
 * Tests how server results and error texts turn into message boxes, exceptions or payloads.
 * CheckResultServ takes a JSON result and has three outcomes: an accepted result yields its
 * packet, a refusal shows a box and normally ends the action with zeb::Abort, and a malformed
 * result raises zeb::Error without a box. RemoteResult is tested apart, with no dialogs, for
 * reading a number as text.
 */
#include "FrameworkFixture.h"

#include "core/Abort.h"
#include "core/Error.h"
#include "framework/Consiste.h"

namespace fwtest {
namespace {

using nlohmann::json;

class ConsisteMessages : public FrameworkTest {};

// The box appears in both calls; the second argument only decides whether Abort follows.
TEST_F(ConsisteMessages, MensErroShowsTheBoxThenAbortsWhenAsked) {
    EXPECT_THROW(Consiste::MensErro("Empresa deve ser informada."), zeb::Abort);
    EXPECT_NO_THROW(Consiste::MensErro("Só um aviso.", false));
    EXPECT_EQ(Boxes(BoxKind::Error), QStringList({"Empresa deve ser informada.", "Só um aviso."}));
}

TEST_F(ConsisteMessages, CheckResultServYieldsThePayloadOfAnAcceptedResult) {
    // The lists with a single element stay arrays, so rows becomes [["01"],["02"]]: one array per
    // row, with values in the order of fields.
    const json packet = {{"packet", "zeb.datapacket"},
                         {"version", 1},
                         {"fields", {{{"name", "CDEMPRESA"}, {"type", "string"}, {"size", 2}}}},
                         {"rows", {{"01"}, {"02"}}}};
    zeb::data::ClientDataSet cds("cdsEmpresa");
    cds.SetData(Consiste::CheckResultServ(
        json{{"status", "ok"}, {"message", ""}, {"packet", packet}}, true, 0));
    EXPECT_EQ(cds.RecordCount(), 2);
    // An accepted result may lack a packet or carry a null one; both give an empty payload, not an
    // error.
    EXPECT_TRUE(Consiste::CheckResultServ(json{{"status", "ok"}, {"refs", {nullptr}}}).isEmpty());
    EXPECT_TRUE(Consiste::CheckResultServ(json{{"status", "ok"}, {"packet", nullptr}}).isEmpty());
    EXPECT_TRUE(Boxes(BoxKind::Error).isEmpty());
}

TEST_F(ConsisteMessages, CheckResultServShowsARefusalAndEndsTheAction) {
    struct Case {
        json result;
        const char* shown;
    };
    // A message of blanks counts as missing, so the last two cases show the same default text.
    const Case cases[] = {
        {{{"status", "error"}, {"message", "Período contábil fechado."}},
         "Período contábil fechado."},
        {{{"status", "error"}, {"message", "  "}}, "O servidor de aplicação recusou a operação."},
        {{{"status", "error"}}, "O servidor de aplicação recusou a operação."},
    };
    for (const Case& c : cases) {
        // Clears the boxes of the previous case so that the comparison sees only its own.
        dialogs.ClearShown();
        EXPECT_THROW(Consiste::CheckResultServ(c.result, true, 0), zeb::Abort);
        EXPECT_EQ(Boxes(BoxKind::Error), QStringList({c.shown}));
    }
    dialogs.ClearShown();
    // With false as second argument the box is still shown, but the caller gets an empty payload
    // back and has to test for it.
    EXPECT_TRUE(
        Consiste::CheckResultServ(json{{"status", "error"}, {"message", "x"}}, false, 0).isEmpty());
    EXPECT_EQ(Boxes(BoxKind::Error), QStringList({"x"}));
}

TEST_F(ConsisteMessages, CheckResultServRefusesAMalformedResultWithoutABox) {
    // In turn: an array, a bare string, no status, a status that is not text, an unknown status
    // word, and a packet that is not an object.
    const json cases[] = {
        json::array({"ok"}),
        json("ok"),
        json::object(),
        json{{"status", 1}},
        json{{"status", "talvez"}},
        json{{"status", "ok"}, {"packet", "texto"}},
    };
    for (const json& result : cases)
        EXPECT_THROW(Consiste::CheckResultServ(result, true, 0), zeb::Error) << result.dump();
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST(RemoteResult, GivesTheNextNumberAsText) {
    EXPECT_EQ(RemoteResult(json{{"status", "ok"}, {"number", 17}}).AsString(), "17");
    // A number sent as text keeps its leading zeros.
    EXPECT_EQ(RemoteResult(json{{"status", "ok"}, {"number", "0000000017"}}).AsString(),
              "0000000017");
    // A missing number, a fraction and a result that is not an object are all refused.
    for (const json& result : {json{{"status", "ok"}}, json{{"number", 1.5}}, json::array()})
        EXPECT_THROW(RemoteResult(result).AsString(), zeb::Error) << result.dump();
}

} // namespace
} // namespace fwtest
