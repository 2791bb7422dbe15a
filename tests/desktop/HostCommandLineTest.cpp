/*
 * Covers the three ways input reaches the host: command-line options, script text and key events.
 * Each is turned into a plain value that the tests compare field by field. Faults are thrown as
 * Error, and the tests compare the message, so changing the wording of one breaks them.
 */
#include "desktop/HostOptions.h"
#include "desktop/HostScript.h"
#include "desktop/KeyInput.h"

#include "core/Error.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace zeb::desktop {
namespace {

// Returns the message of the Error that run throws, or an empty string if it finishes. Other
// exceptions pass through and fail the test.
QString ErrorOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const Error& error) {
        return error.message();
    }
    return {};
}

TEST(HostOptionsTest, ReadsTheCommandLineAndRefusesWhatItDoesNotKnow) {
    // The list begins with the program name, as argv does, and the options follow it.
    const HostOptions options =
        HostOptions::Parse({"zeb-host", "--operator", "1", "--auto-login", "--open", "--server",
                            "127.0.0.1:8211", "--database", "sqlite:var/demo.db", "--script", "s"});
    EXPECT_EQ(options.operatorCode, "1");
    EXPECT_TRUE(options.autoLogin);
    EXPECT_TRUE(options.openDisposal);
    EXPECT_EQ(options.server, "127.0.0.1:8211");
    EXPECT_EQ(options.database, "sqlite:var/demo.db");
    EXPECT_EQ(options.scriptFile, "s");

    // An option that needs a value must not swallow the next option: "--server --open" reports the
    // missing value. Port 99999 is above 65535, the highest port number, and "localhost" has no
    // port at all.
    struct Case {
        QStringList arguments;
        QString error;
    } cases[] = {
        {{"zeb-host", "--senha", "x"}, "Opção desconhecida: --senha"},
        {{"zeb-host", "--operator"}, "A opção --operator precisa de um valor."},
        {{"zeb-host", "--server", "--open"}, "A opção --server precisa de um valor."},
        {{"zeb-host", "--server", "localhost"}, "Servidor inválido \"localhost\": use HOST:PORTA."},
        {{"zeb-host", "--server", "h:99999"}, "Servidor inválido \"h:99999\": use HOST:PORTA."},
        {{"zeb-host", "--auto-login"}, "--auto-login precisa de --operator."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { HostOptions::Parse(c.arguments); }), c.error)
            << c.arguments.join(' ').toStdString();
}

TEST(HostScriptTest, ParsesStepsAndNamesTheLineOfAFault) {
    const HostScript script = HostScript::Parse("# capturas\n"
                                                "open\n"
                                                "\n"
                                                "type 01 e mais\n"
                                                "cell dbgPadrao 5 2\n"
                                                "shot /tmp/a.png\n");
    ASSERT_EQ(script.Steps().size(), 4u);
    EXPECT_EQ(script.Steps()[1].command, "type");
    EXPECT_EQ(script.Steps()[1].arguments, QStringList{"01 e mais"});
    EXPECT_EQ(script.Steps()[2].line, 5);
    EXPECT_EQ(script.Steps()[2].arguments, (QStringList{"dbgPadrao", "5", "2"}));

    struct Case {
        QString text;
        QString error;
    } cases[] = {
        {"open\npular 3", "Linha 2: comando desconhecido \"pular\"."},
        {"click", "Linha 1: click espera 1 argumento(s)."},
        {"click a b", "Linha 1: click espera 1 argumento(s)."},
        {"wait muito", "Linha 1: \"muito\" não é um número."},
        {"cell dbgPadrao x 2", "Linha 1: \"x\" não é um número."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { HostScript::Parse(c.text); }), c.error) << c.text.toStdString();
    // Just the start is compared, so the rest of the message is free to vary.
    EXPECT_TRUE(ErrorOf([] {
                    HostScript::Load("/nao/existe.txt");
                }).startsWith("O roteiro /nao/existe.txt não pôde ser lido"));
}

TEST(KeyInputTest, DesktopKeysInTheModelsTerms) {
    using Kind = KeyInput::Kind;
    // One key press and the input expected from it; the columns its kind does not use are left
    // empty. The ç row shows that a key Qt does not know still types its text. Escape and
    // Backspace carry no text here, so their characters have to come from the key code. Ctrl+T and
    // Alt+O do carry text, which must not be typed because they are shortcuts, while Ctrl+V and
    // Ctrl+C have kinds of their own.
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        Kind kind;
        QString characters;
        ui::Key modelKey;
        QString shortCut;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a", Kind::Characters, "a", {}, {}},
        {Qt::Key_unknown, Qt::NoModifier, "ç", Kind::Characters, "ç", {}, {}},
        {Qt::Key_Tab, Qt::NoModifier, "\t", Kind::Characters, "\t", {}, {}},
        {Qt::Key_Backtab, Qt::ShiftModifier, {}, Kind::Key, {}, ui::Key::BackTab, {}},
        {Qt::Key_Return, Qt::NoModifier, "\r", Kind::Characters, QString(ui::kEnter), {}, {}},
        {Qt::Key_Escape, Qt::NoModifier, {}, Kind::Characters, QString(ui::kEscape), {}, {}},
        {Qt::Key_Backspace, Qt::NoModifier, {}, Kind::Characters, QString(ui::kBackspace), {}, {}},
        {Qt::Key_Delete, Qt::NoModifier, {}, Kind::Key, {}, ui::Key::Delete, {}},
        {Qt::Key_Delete, Qt::ControlModifier, {}, Kind::Key, {}, ui::Key::CtrlDelete, {}},
        {Qt::Key_Down, Qt::NoModifier, {}, Kind::Key, {}, ui::Key::Down, {}},
        {Qt::Key_Home, Qt::NoModifier, {}, Kind::Key, {}, ui::Key::Home, {}},
        {Qt::Key_Insert, Qt::NoModifier, {}, Kind::Key, {}, ui::Key::Insert, {}},
        {Qt::Key_T, Qt::ControlModifier, "\x14", Kind::ShortCut, {}, {}, "Ctrl+T"},
        {Qt::Key_E,
         Qt::ControlModifier | Qt::ShiftModifier,
         {},
         Kind::ShortCut,
         {},
         {},
         "Ctrl+Shift+E"},
        {Qt::Key_F5, Qt::NoModifier, {}, Kind::ShortCut, {}, {}, "F5"},
        {Qt::Key_O, Qt::AltModifier, "o", Kind::ShortCut, {}, {}, "Alt+O"},
        {Qt::Key_V, Qt::ControlModifier, {}, Kind::Paste, {}, {}, {}},
        {Qt::Key_C, Qt::ControlModifier, {}, Kind::Copy, {}, {}, {}},
        {Qt::Key_Shift, Qt::ShiftModifier, {}, Kind::None, {}, {}, {}},
    };
    for (const Case& c : cases) {
        // Built directly, with no widget or focus involved, so the text can be set apart from the
        // key code.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        const KeyInput input = KeyInput::From(event);
        EXPECT_EQ(input.kind, c.kind) << c.key;
        // Only the member that belongs to the kind is compared; the others are not checked.
        if (c.kind == Kind::Characters)
            EXPECT_EQ(input.characters, c.characters) << c.key;
        if (c.kind == Kind::Key)
            EXPECT_EQ(input.key, c.modelKey) << c.key;
        if (c.kind == Kind::ShortCut)
            EXPECT_EQ(input.shortCut, c.shortCut) << c.key;
    }
}

} // namespace
} // namespace zeb::desktop
