/*
 * Fixes the catalogue of remote methods as a contract: names, argument kinds, results and target
 * datasets are compared with a table written out here. The remaining tests cover how a
 * RemoteMethod picks one of its forms for a list of arguments and what it says when none fits. No
 * server is involved, since matching works on the kinds of the arguments and, for updBem, on the
 * text of the action. The target datasets are checked against the design file of the disposal
 * screen, which ties the two together.
 */
#include "server/RemoteCatalogue.h"
#include "module/DataDesign.h"

#include "core/Error.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

using Zeb00500::ArgumentKind;
using Zeb00500::CallArgument;
using Zeb00500::RemoteCatalogue;
using Zeb00500::RemoteMethod;
using Zeb00500::ResultKind;

// The wire form of every method: argument kinds in order (one letter each:
// t text, r text by reference, d date, i integer, n number by reference,
// j integer by reference, v value by reference, c change log), the result
// and the dataset of a data packet.
struct Wire {
    const char* name;
    // One string for each argument list the method accepts, in catalogue order; only
    // getBaixaPendente and updBem have more than one.
    std::vector<const char*> forms;
    ResultKind result;
    // Empty when the result is not a data packet.
    const char* dataSet;
};

char Letter(ArgumentKind kind) {
    switch (kind) {
    case ArgumentKind::Text:
        return 't';
    case ArgumentKind::TextRef:
        return 'r';
    case ArgumentKind::Date:
        return 'd';
    case ArgumentKind::Integer:
        return 'i';
    case ArgumentKind::NumberRef:
        return 'n';
    case ArgumentKind::IntegerRef:
        return 'j';
    case ArgumentKind::ValueRef:
        return 'v';
    case ArgumentKind::ChangeLog:
        return 'c';
    }
    // Reached only for a value outside the enumeration; no form in the table contains this
    // character, so the comparison would fail.
    return '?';
}

const ResultKind P = ResultKind::DataPacket;
const ResultKind S = ResultKind::Status;
const ResultKind N = ResultKind::Number;

// The rows are compared with RemoteCatalogue::Methods() by position, so a new method needs its row
// at the same place as in the catalogue. The form tdd, for example, stands for a text followed by
// two dates. The spelling counts as well, because methods are looked up with their exact letter
// case.
const std::vector<Wire> kWire = {
    {"GetCapaOperaBem", {"tdd"}, P, "cdsCapaOperaBem"},
    {"PrxCapaOperaBem", {"tt"}, N, ""},
    {"SetOperaBem", {"c"}, S, ""},
    {"GetItCapaOperaBem", {"ttt"}, P, "cdsItCapaOperaBem"},
    {"PrxItCapaOperaBem", {"ttt"}, N, ""},
    {"SetItCapaOperaBem", {"c"}, S, ""},
    {"VerificaNota", {"tt"}, P, "cdsVerificaNota"},
    {"BemAtivo", {"tttt"}, P, "qryBemAtivo"},
    {"GetDtultdep", {"tt"}, P, "cdsVdDtultDep"},
    {"PesqSerie", {"trr"}, P, "cdsSerieNF"},
    {"VDSERIE", {"trrtr"}, P, "cdsVdSerie"},
    {"GetNotaFiscal", {"rrrttr"}, P, "cdsNotaFiscal"},
    {"GetEspecItCapa", {"ttt"}, P, "cdsEspecItCapa"},
    {"GetVdEspec", {"tttt"}, P, "cdsVdEspec"},
    {"SetEspecItBem", {"c"}, S, ""},
    {"GetCtblItCapa", {"ttt"}, P, "cdsCtblItCapa"},
    {"SetCtblItCapa", {"c"}, S, ""},
    {"GetContCtbl", {"tttt"}, P, "cdsContCtbl"},
    {"GetHistPadr", {"ttttt"}, P, "cdsHistPadr"},
    {"GetVdContCtbl", {"ttttt"}, P, "cdsVdContCtbl"},
    {"GetVdHistPadr", {"tttttt"}, P, "cdsVdHistPadr"},
    {"getVdData", {"t"}, P, "cdsVdData"},
    {"getBaixaPendente", {"rtt", "ttt"}, P, "cdsVdBaixaPendente"},
    {"SetProcessar", {"tttt"}, S, ""},
    {"GetBaixa", {"tt"}, P, "cdsBaixa"},
    {"updBem", {"tttdi", "ttttn", "ttttj", "tttvj"}, S, ""},
    {"SetCancelarProc", {"ttttttt"}, S, ""},
    {"GetContabilizar", {"tttt"}, S, ""},
    {"SetCancelaConta", {"ttt"}, S, ""},
};

TEST(RemoteCatalogue, HoldsEveryMethodWithItsWireForm) {
    // Must stop the test on a mismatch, because the loop indexes both lists with the same number.
    ASSERT_EQ(RemoteCatalogue::Methods().size(), kWire.size());
    for (std::size_t m = 0; m < kWire.size(); ++m) {
        const Wire& wire = kWire[m];
        SCOPED_TRACE(wire.name);
        const RemoteMethod& method = RemoteCatalogue::Methods()[m];
        EXPECT_EQ(method.name, QLatin1String(wire.name));
        // Compares addresses: the lookup has to return the catalogue's own entry, not a copy, and
        // a name listed twice would fail here for one of its entries.
        EXPECT_EQ(&RemoteCatalogue::Method(QLatin1String(wire.name)), &method);
        EXPECT_EQ(method.result, wire.result);
        EXPECT_EQ(method.dataSet, QLatin1String(wire.dataSet));
        ASSERT_EQ(method.forms.size(), wire.forms.size());
        for (std::size_t f = 0; f < wire.forms.size(); ++f) {
            std::string letters;
            for (const auto& entry : method.forms[f].arguments) {
                letters += Letter(entry.kind);
                // The meaning is the text in brackets in the mismatch messages, such as the start
                // of the period, so it may not be left empty.
                EXPECT_FALSE(entry.meaning.isEmpty());
            }
            EXPECT_EQ(letters, wire.forms[f]);
        }
    }
}

TEST(RemoteCatalogue, UpdBemChoosesItsFormByAction) {
    const RemoteMethod& updBem = RemoteCatalogue::Method(QStringLiteral("updBem"));
    // Counted from zero: the action is the third argument, and the refusal messages call it
    // argument 3.
    EXPECT_EQ(updBem.actionIndex, 2);
    // The forms stand in the order 1, 3, 2, 4, so an action's number does not give its position:
    // action 3 is forms[1] and action 2 is forms[2].
    const std::vector<std::pair<const char*, const char*>> actions = {
        {"1", "tttdi"}, {"3", "ttttn"}, {"2", "ttttj"}, {"4", "tttvj"}};
    ASSERT_EQ(updBem.forms.size(), actions.size());
    for (std::size_t i = 0; i < actions.size(); ++i)
        EXPECT_EQ(updBem.forms[i].action, QLatin1String(actions[i].first));
}

// Every data packet goes into a dataset the disposal screen declares.
TEST(RemoteCatalogue, PacketsGoToDatasetsOfTheDisposalScreen) {
    const DataDesign design =
        DataDesign::FromFile(QStringLiteral(":/disposal/TfrmBaixaBem.data.json"));
    for (const RemoteMethod& method : RemoteCatalogue::Methods()) {
        if (method.result != ResultKind::DataPacket)
            continue;
        // FindDataSet returns null instead of throwing, so the loop goes on and names each missing
        // dataset.
        EXPECT_NE(design.FindDataSet(method.dataSet), nullptr) << method.dataSet.toStdString();
    }
}

TEST(RemoteCatalogue, UnknownMethodIsAClearError) {
    try {
        // Differs from GetCapaOperaBem only in its capitals, and unlike the names in a DataDesign
        // it is not found.
        RemoteCatalogue::Method(QStringLiteral("getcapaoperabem"));
        FAIL() << "letter case must count";
    } catch (const zeb::Error& error) {
        EXPECT_EQ(error.message(), "O método remoto getcapaoperabem não existe.");
    }
}

struct BadCall {
    const char* name;
    const char* method;
    // A function rather than a finished list, so the arguments are built when the test runs and
    // not when the cases are registered.
    std::function<std::vector<CallArgument>()> arguments;
    const char* message;
};

void PrintTo(const BadCall& value, std::ostream* out) {
    *out << value.name;
}

class RemoteMethodRefuses : public testing::TestWithParam<BadCall> {};

// Targets for the by-reference arguments. They live at namespace scope so that the lambdas below
// can use them without a capture; the tests do not read their values.
QString text;
double number = 0;
int counter = 0;
QVariant value;

TEST_P(RemoteMethodRefuses, NamingTheMismatch) {
    const RemoteMethod& method = RemoteCatalogue::Method(QLatin1String(GetParam().method));
    try {
        method.Match(GetParam().arguments());
        FAIL() << "accepted";
    } catch (const zeb::Error& error) {
        EXPECT_EQ(error.message(), QString::fromUtf8(GetParam().message));
    }
}

using A = CallArgument;

// The cases follow the ways a call can fail to fit: a wrong count, a wrong kind, an action that is
// unknown or not a text, and a method whose forms all fail. Argument positions in the messages
// count from one.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteMethodRefuses,
    testing::Values(
        BadCall{"TooFew", "GetCapaOperaBem", [] { return std::vector{A::Text("01")}; },
                "GetCapaOperaBem: espera 3 argumentos, recebeu 1."},
        BadCall{"TextForDate", "GetCapaOperaBem",
                [] {
                    // A text that looks like a date is still a text; nothing is converted to make
                    // the call fit.
                    return std::vector{A::Text("01"), A::Text("01/12/2026"),
                                       A::Date(QDate(2026, 12, 31))};
                },
                "GetCapaOperaBem: o argumento 2 (início do período) deve ser data, não texto."},
        BadCall{"ValueForReference", "PesqSerie",
                [] {
                    // The form is trr, so the second argument must be a reference. A plain text is
                    // refused there, although the first and third arguments fit.
                    return std::vector{A::Text("01"), A::Text(""), A::TextRef(text)};
                },
                "PesqSerie: o argumento 2 (inscrição do destinatário) deve ser texto por "
                "referência, não texto."},
        BadCall{"UnknownAction", "updBem",
                [] {
                    return std::vector{A::Text("01"), A::Text("1"), A::Text("9"), A::Text(""),
                                       A::IntegerRef(counter)};
                },
                "updBem: a ação \"9\" não existe."},
        BadCall{"FormOfAnotherAction", "updBem",
                [] {
                    // The kinds are tttdi, which would fit action 1 exactly. The action says 3,
                    // though, so the form is chosen by that text first, and the complaint is about
                    // the fourth argument of ttttn.
                    return std::vector{A::Text("01"), A::Text("1"), A::Text("3"),
                                       A::Date(QDate(2026, 1, 1)), A::Integer(0)};
                },
                "updBem: o argumento 4 (data da baixa parcial) deve ser texto, não data."},
        BadCall{"ActionNotText", "updBem",
                [] {
                    // The integer 1 is not taken for the action text "1".
                    return std::vector{A::Text("01"), A::Text("1"), A::Integer(1), A::Text(""),
                                       A::Integer(0)};
                },
                "updBem: o argumento 3 deve ser o texto da ação."},
        BadCall{"NeitherPendingForm", "getBaixaPendente",
                [] {
                    // Both forms fail on the first argument, and the message describes the first
                    // of them, rtt, which wants a reference there.
                    return std::vector{A::Integer(1), A::Text("01"), A::Text("1")};
                },
                "getBaixaPendente: o argumento 1 (código interno do bem) deve ser texto por "
                "referência, não inteiro."}),
    [](const testing::TestParamInfo<BadCall>& info) { return info.param.name; });

TEST(RemoteMethod, MatchesEachFormOfItsMethod) {
    const RemoteMethod& pending = RemoteCatalogue::Method(QStringLiteral("getBaixaPendente"));
    // This method has no action to go by, so the kinds decide: a reference in first place selects
    // rtt and a plain text selects ttt. Match returns a reference into the method's own list of
    // forms, hence the comparison of addresses.
    EXPECT_EQ(&pending.Match({A::TextRef(text), A::Text("01"), A::Text("7")}), &pending.forms[0]);
    EXPECT_EQ(&pending.Match({A::Text(""), A::Text("01"), A::Text("7")}), &pending.forms[1]);
    const RemoteMethod& updBem = RemoteCatalogue::Method(QStringLiteral("updBem"));
    // Action 4 is the last form, tttvj, at index 3.
    EXPECT_EQ(&updBem.Match({A::Text("01"), A::Text("9"), A::Text("4"), A::ValueRef(value),
                             A::IntegerRef(counter)}),
              &updBem.forms[3]);
    // Action 3 sits at index 1 and takes its date as text, unlike action 1, which takes a real
    // date.
    EXPECT_EQ(&updBem.Match({A::Text("01"), A::Text("9"), A::Text("3"), A::Text("01/02/2026"),
                             A::NumberRef(number)}),
              &updBem.forms[1]);
}

} // namespace
