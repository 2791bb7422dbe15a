/*
 * Checks how StepParser turns one line of a scenario into a Step, or into nothing, or into an
 * error with an exact message. Good lines are compared with a whole expected Step, so a field the
 * parser sets by mistake fails the test as well as one it misses. Bad lines are compared with the
 * full error text, so a change of wording in the parser has to be made here too.
 */
#include "scenario/StepParser.h"

#include "Printers.h"
#include "core/Error.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace zeb::scenario {

// GoogleTest finds this by the namespace of Step, so it must stay in zeb::scenario; elsewhere a
// failed comparison would not use it. The key field holds either a character or a named key.
// Characters print as their code and named keys as -1 minus their value, so the two cannot be
// confused: character 8 prints as 8, a named key with value 3 as -4.
void PrintTo(const Step& step, std::ostream* out) {
    *out << "{kind " << int(step.kind) << ", line " << step.line << ", source \""
         << step.source.toStdString() << "\", target \"" << step.target.toStdString()
         << "\", name \"" << step.name.toStdString() << "\", text \"" << step.text.toStdString()
         << "\", number " << step.number << ", flag " << step.flag << ", key "
         << (std::holds_alternative<QChar>(step.key) ? std::get<QChar>(step.key).unicode()
                                                     : -1 - int(std::get<ui::Key>(step.key)))
         << ", state " << int(step.state) << ", date " << step.date.toString().toStdString()
         << ", arguments [" << step.arguments.join(", ").toStdString() << "], like " << step.like
         << "}";
}

} // namespace zeb::scenario

using zeb::data::DataSetState;
using zeb::scenario::KeyStroke;
using zeb::scenario::Step;
using zeb::scenario::StepKind;
using zeb::scenario::StepParser;

namespace {

// One good line and the Step it must give. The kind comes last, so each row reads as the line, the
// fields it sets, and the kind.
struct ParseCase {
    const char* line;
    // May be null when the line sets nothing beyond its kind.
    std::function<void(Step&)> fill; // what differs from an empty step of the kind
    StepKind kind;
};

// Builds the Step a row asks for: first the parts common to all rows, then the row's own fields
// through fill, which runs last and could override the others.
Step Expected(const ParseCase& c) {
    Step step;
    step.kind = c.kind;
    // Must equal the line number the test hands to Parse, since line takes part in the comparison.
    step.line = 7;
    // The step keeps its line without the outer blanks, so "  close  " is expected back as
    // "close".
    step.source = QString::fromUtf8(c.line).trimmed();
    // Calling an empty std::function throws std::bad_function_call, so rows with nullptr must skip
    // this.
    if (c.fill)
        c.fill(step);
    return step;
}

// Reads the literal as UTF-8, which keeps accented texts such as "não" intact in the expected
// values.
QString Q(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

// Covers each command in the forms it accepts. Where a command has two opposite forms, such as
// confirm yes and confirm no, both are listed, because one of them matches the default value and
// would not by itself show that the word is read.
TEST(StepParser, ReadsEveryLineKind) {
    // Whatever fill leaves alone is expected to hold its default. So "confirm no" demands a flag
    // of false, "expect count cdsCapaOperaBem 0" a number of 0, and "expect current none" an empty
    // target. A new field in Step is thus checked on all these rows as soon as its equality
    // operator includes it.
    const ParseCase cases[] = {
        {"open", nullptr, StepKind::Open},
        {"  close  ", nullptr, StepKind::Close},
        {"dump", nullptr, StepKind::Dump},
        {"focus medCdEmpresa", [](Step& s) { s.target = Q("medCdEmpresa"); }, StepKind::Focus},
        {"click tshFormulario", [](Step& s) { s.target = Q("tshFormulario"); }, StepKind::Click},
        {R"(type medCdEmpresa "1a")",
         [](Step& s) {
             s.target = Q("medCdEmpresa");
             s.text = Q("1a");
         },
         StepKind::Type},
        {R"(set depDtInicial "01/12/2026")",
         [](Step& s) {
             // The text is kept as typed and not read as a date; only the today command gives a
             // QDate.
             s.target = Q("depDtInicial");
             s.text = Q("01/12/2026");
         },
         StepKind::Set},
        {"key medCdEmpresa 8",
         [](Step& s) {
             // A number after the control is a character code, not the digit itself: 8 gives the
             // character with code 8, not '8'.
             s.target = Q("medCdEmpresa");
             s.key = QChar(8);
         },
         StepKind::Key},
        {"key dbgBem Down",
         [](Step& s) {
             // A word in place of the number names a key, here stored as a ui::Key instead of a
             // character.
             s.target = Q("dbgBem");
             s.key = zeb::ui::Key::Down;
         },
         StepKind::Key},
        {"key medCdEmpresa enter",
         [](Step& s) {
             s.target = Q("medCdEmpresa");
             s.key = zeb::ui::kEnter;
         },
         StepKind::Key},
        {"grid dbgBem column CDPATRIBEMATIVO",
         [](Step& s) {
             s.target = Q("dbgBem");
             s.name = Q("CDPATRIBEMATIVO");
         },
         StepKind::GridColumn},
        {"grid dbgBem row 2",
         [](Step& s) {
             // The row number is stored as written, counting from 1, with no shift to a zero-based
             // index.
             s.target = Q("dbgBem");
             s.number = 2;
         },
         StepKind::GridRow},
        {R"(grid dbgBem edit "000123")",
         [](Step& s) {
             s.target = Q("dbgBem");
             s.text = Q("000123");
         },
         StepKind::GridEdit},
        {"grid dbgBem button", [](Step& s) { s.target = Q("dbgBem"); }, StepKind::GridButton},
        {"pick 3", [](Step& s) { s.number = 3; }, StepKind::PickRow},
        {R"(pick CDEMPRESA="02")",
         [](Step& s) {
             // CDEMPRESA="02" arrives as one pair; the part before the equals sign becomes the
             // name and the quoted part the text.
             s.name = Q("CDEMPRESA");
             s.text = Q("02");
         },
         StepKind::PickMatch},
        {"pick none", nullptr, StepKind::PickNone},
        {R"(picklist "0001_0002")", [](Step& s) { s.text = Q("0001_0002"); }, StepKind::PickList},
        {"picklist none", nullptr, StepKind::PickListNone},
        {"confirm yes", [](Step& s) { s.flag = true; }, StepKind::Confirm},
        {"confirm no", nullptr, StepKind::Confirm},
        {R"(sql "UPDATE EMPRESA SET NMEMPRESA = 'X \"Y\"'")",
         [](Step& s) { s.text = Q(R"(UPDATE EMPRESA SET NMEMPRESA = 'X "Y"')"); }, StepKind::Sql},
        {"today 2026-12-01", [](Step& s) { s.date = QDate(2026, 12, 1); }, StepKind::Today},
        {"operator 000000000002", [](Step& s) { s.text = Q("000000000002"); }, StepKind::Operator},
        {R"(expect message "Empresa não cadastrada.")",
         [](Step& s) { s.text = Q("Empresa não cadastrada."); }, StepKind::ExpectMessage},
        {R"(expect message like "Não foi possível conectar *")",
         [](Step& s) {
             // The word like only raises the flag. The star stays in the text, so matching it is
             // left to whoever carries out the step.
             s.text = Q("Não foi possível conectar *");
             s.like = true;
         },
         StepKind::ExpectMessage},
        {R"(expect field cdsCapaOperaBem DTINCCAPAOPER like "01/12/2026 *")",
         [](Step& s) {
             s.target = Q("cdsCapaOperaBem");
             s.name = Q("DTINCCAPAOPER");
             s.text = Q("01/12/2026 *");
             s.like = true;
         },
         StepKind::ExpectField},
        {R"(expect info "Baixa do Bem realizada com sucesso.")",
         [](Step& s) { s.text = Q("Baixa do Bem realizada com sucesso."); }, StepKind::ExpectInfo},
        {"expect no message", nullptr, StepKind::ExpectNoMessage},
        {"expect no call", nullptr, StepKind::ExpectNoCall},
        {"expect enabled sbtIncluir yes",
         [](Step& s) {
             // For enabled the flag carries the expected answer, yes as true; the row after this
             // one expects false for no.
             s.target = Q("sbtIncluir");
             s.flag = true;
         },
         StepKind::ExpectEnabled},
        {"expect enabled tshFormulario no", [](Step& s) { s.target = Q("tshFormulario"); },
         StepKind::ExpectEnabled},
        {R"(expect text depDtInicial "01/11/2026")",
         [](Step& s) {
             s.target = Q("depDtInicial");
             s.text = Q("01/11/2026");
         },
         StepKind::ExpectText},
        {"expect focus medCdEmpresa", [](Step& s) { s.target = Q("medCdEmpresa"); },
         StepKind::ExpectFocus},
        {"expect page pgcPadrao tshPadrao",
         [](Step& s) {
             // The page control goes to target and the tab sheet to name, in the order they stand
             // on the line.
             s.target = Q("pgcPadrao");
             s.name = Q("tshPadrao");
         },
         StepKind::ExpectPage},
        {"expect current cdsCapaOperaBem", [](Step& s) { s.target = Q("cdsCapaOperaBem"); },
         StepKind::ExpectCurrent},
        {"expect current none", nullptr, StepKind::ExpectCurrent},
        {"expect state cdsCapaOperaBem insert",
         [](Step& s) {
             s.target = Q("cdsCapaOperaBem");
             s.state = DataSetState::Insert;
         },
         StepKind::ExpectState},
        {"expect state cdsItCapaOperaBem inactive",
         [](Step& s) { s.target = Q("cdsItCapaOperaBem"); }, StepKind::ExpectState},
        {"expect count cdsCapaOperaBem 0", [](Step& s) { s.target = Q("cdsCapaOperaBem"); },
         StepKind::ExpectCount},
        {R"(expect field cdsCapaOperaBem IDSITCAPAOPER "Pendente")",
         [](Step& s) {
             // Without like the flag stays false, which separates this row from the other expect
             // field row above.
             s.target = Q("cdsCapaOperaBem");
             s.name = Q("IDSITCAPAOPER");
             s.text = Q("Pendente");
         },
         StepKind::ExpectField},
        {R"(expect call GetCapaOperaBem "01" "2026-11-01")",
         [](Step& s) {
             // The called method's name goes to target. The arguments keep their order and lose
             // their quotes, and a call written without arguments leaves the list empty.
             s.target = Q("GetCapaOperaBem");
             s.arguments = QStringList{Q("01"), Q("2026-11-01")};
         },
         StepKind::ExpectCall},
        {"expect screens 1", [](Step& s) { s.number = 1; }, StepKind::ExpectScreens},
        {"expect call getVdData", [](Step& s) { s.target = Q("getVdData"); }, StepKind::ExpectCall},
        {"trace calls on", [](Step& s) { s.flag = true; }, StepKind::TraceCalls},
        {"server up", [](Step& s) { s.flag = true; }, StepKind::Server},
        {"server down", nullptr, StepKind::Server},
        {"trace calls off # quiet again", nullptr, StepKind::TraceCalls},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.line);
        Step expected = Expected(c);
        // A trailing comment is not part of the source. Just one row has a '#', and its expected
        // source is written out here; another row with a '#', even inside a quoted text, would
        // wrongly get the same source and needs its own handling.
        if (QString::fromUtf8(c.line).contains(u'#'))
            expected.source = Q("trace calls off");
        const auto step = StepParser::Parse(QString::fromUtf8(c.line), 7);
        // Must be an ASSERT, as the next line dereferences the optional, which is undefined when
        // it is empty. A failure here ends the test, so later rows are not tried.
        ASSERT_TRUE(step.has_value());
        EXPECT_EQ(*step, expected);
    }
}

// Such lines are not errors: Parse returns an empty optional, and the caller can skip them. The
// rows cover an empty line, blanks alone, and a comment with and without a tab before it.
TEST(StepParser, BlankAndCommentLinesGiveNothing) {
    for (const char* line : {"", "   ", "# a comment", "\t# indented"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(StepParser::Parse(QString::fromUtf8(line), 1).has_value());
    }
}

// IsCheck separates the expect lines, which verify something, from those that act or only print,
// such as open, trace and dump.
TEST(StepParser, OnlyCheckLinesCount) {
    const struct {
        const char* line;
        bool check;
    } cases[] = {
        {"expect no message", true}, {R"(expect call Login)", true}, {"open", false},
        {"pick 1", false},           {"trace calls on", false},      {"dump", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Dereferences the result without a test, so each row must be a line that gives a step; a
        // blank or comment row would be undefined behaviour.
        EXPECT_EQ(StepParser::Parse(QString::fromUtf8(c.line), 1)->IsCheck(), c.check);
    }
}

// Messages start with the command, or command and subcommand, then say what was expected and what
// was found. The found part is missing when the line simply ends: "focus" alone stops at "expected
// a control name", while a quoted name adds that a text was found. For grid the prefix also holds
// the grid's name, as in "grid dbgBem: expected column or row or edit or button".
TEST(StepParser, BadLinesSayWhatWasExpected) {
    // Several rows sit at the edge of a range or rule. Key codes 0 and 70000 fall on either side
    // of 1 to 65535; row 0 is refused because rows count from 1, whereas a record count may be 0
    // and fails at -2. The date 2026-02-30 has the right form but no such day exists. In "expect
    // message like" the word like is taken as the option, so the message itself is what is
    // missing.
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"clik sbtIncluir", R"(unknown command "clik")"},
        {R"("open")", "a line starts with a command, not a text"},
        {"open now", "open: unexpected now at the end of the line"},
        {"focus", "focus: expected a control name"},
        {R"(focus "medCdEmpresa")",
         R"(focus: expected a control name, found the text "medCdEmpresa")"},
        {"type medCdEmpresa 01", "type: expected the text in double quotes, found 01"},
        {R"(type medCdEmpresa "01" "02")",
         R"(type: unexpected the text "02" at the end of the line)"},
        {"key medCdEmpresa", "key: expected a character code (1 to 65535) or a key name"},
        {"key medCdEmpresa 0",
         "key: expected a character code (1 to 65535) or a key name, found 0"},
        {"key medCdEmpresa 70000",
         "key: expected a character code (1 to 65535) or a key name, found 70000"},
        {"key medCdEmpresa pgdown",
         "key: expected a character code (1 to 65535) or a key name, found pgdown"},
        {"grid", "grid: expected a grid name"},
        {"grid dbgBem", "grid dbgBem: expected column or row or edit or button"},
        {"grid dbgBem cell 1", "grid dbgBem: expected column or row or edit or button, found cell"},
        {"grid dbgBem row 0",
         "grid dbgBem: expected a row number (a whole number from 1), found 0"},
        {"grid dbgBem row two",
         "grid dbgBem: expected a row number (a whole number from 1), found two"},
        {"grid dbgBem edit 12",
         "grid dbgBem: expected the text to type in double quotes, found 12"},
        {"grid dbgBem button now", "grid dbgBem: unexpected now at the end of the line"},
        {"pick", R"(pick: expected a row number, FIELD="value" or none)"},
        {R"(pick "02")", R"(pick: expected a row number, FIELD="value" or none)"},
        {"pick -1", "pick: expected a row number (a whole number from 1), found -1"},
        {R"(pick CDEMPRESA="02" 1)", "pick: unexpected 1 at the end of the line"},
        {"picklist 01_02",
         R"(picklist: expected the chosen codes joined by "_", or none in double quotes, found 01_02)"},
        {"confirm maybe", "confirm: expected yes or no, found maybe"},
        {"sql DELETE", "sql: expected the statement in double quotes, found DELETE"},
        {"today 01/12/2026", "today: expected a date as YYYY-MM-DD, found 01/12/2026"},
        {"today 2026-02-30", "today: expected a date as YYYY-MM-DD, found 2026-02-30"},
        {"operator", "operator: expected an operator code"},
        {"trace on", "trace: expected calls, found on"},
        {"server off", "server: expected up or down, found off"},
        {"trace calls", "trace calls: expected on or off"},
        {"expect", "expect: expected what to expect (call, count, current, enabled, field, focus, "
                   "info, message, no, page, screens, state, text)"},
        {"expect nothing", "expect: expected what to expect (call, count, current, enabled, field, "
                           "focus, info, message, no, page, screens, state, text), found nothing"},
        {"expect message", "expect message: expected the message"},
        {"expect message like", "expect message: expected the message"},
        {"expect text edt like x", "expect text: expected the text in double quotes, found x"},
        {"expect no box", "expect no: expected message or call, found box"},
        {"expect enabled sbtIncluir", "expect enabled: expected yes or no"},
        {"expect enabled sbtIncluir true", "expect enabled: expected yes or no, found true"},
        {"expect page pgcPadrao", "expect page: expected a tab sheet name"},
        {"expect state cdsCapaOperaBem open",
         "expect state: expected inactive or browse or edit or insert, found open"},
        {"expect count cdsCapaOperaBem -2",
         "expect count: expected a record count (a whole number from 0), found -2"},
        {"expect field cdsCapaOperaBem IDSITCAPAOPER", "expect field: expected the field's text"},
        {"expect call GetCapaOperaBem 01",
         "expect call: expected an argument in double quotes, found 01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            StepParser::Parse(QString::fromUtf8(c.line), 1);
            // Reached only when Parse accepts the line. It records a failure without leaving the
            // loop, so the remaining rows still run.
            ADD_FAILURE() << "no error";
        } catch (const zeb::Error& error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
        }
    }
}
