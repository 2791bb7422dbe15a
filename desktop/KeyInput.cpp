/*
 * Turns a Qt key event into one KeyInput. From tests in a fixed order and the first match wins:
 * back-tab, editing and navigation keys without Ctrl or Alt, the Ctrl commands, typed text, and
 * last the menu shortcuts. The order matters because one press can fit several groups. A press
 * that fits none comes back as Kind::None.
 */
#include "KeyInput.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace zeb::desktop {

namespace {

// The text lands in shortCut for a shortcut and in characters for other kinds; Copy, Cut and Paste
// leave it empty.
KeyInput Of(KeyInput::Kind kind, const QString& text = {}) {
    KeyInput input;
    input.kind = kind;
    if (kind == KeyInput::Kind::ShortCut)
        input.shortCut = text;
    else
        input.characters = text;
    return input;
}

KeyInput Characters(QChar c) {
    return Of(KeyInput::Kind::Characters, QString(c));
}

KeyInput Down(ui::Key key) {
    KeyInput input;
    input.kind = KeyInput::Kind::Key;
    input.key = key;
    return input;
}

// Returns nullopt for other keys, so that From goes on to its later tests instead of stopping
// here.
std::optional<ui::Key> NavigationKey(int key) {
    switch (key) {
    case Qt::Key_Up:
        return ui::Key::Up;
    case Qt::Key_Down:
        return ui::Key::Down;
    case Qt::Key_Left:
        return ui::Key::Left;
    case Qt::Key_Right:
        return ui::Key::Right;
    case Qt::Key_Home:
        return ui::Key::Home;
    case Qt::Key_End:
        return ui::Key::End;
    case Qt::Key_Insert:
        return ui::Key::Insert;
    default:
        return std::nullopt;
    }
}

// The key's name in the shortcut texts of the menus ("T", "F5", "Del").
QString ShortCutKeyName(int key) {
    // Qt's codes for these keys equal their ASCII codes, so Key_T (0x54) converts straight to "T".
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return QString(QChar(key));
    // The function key codes are consecutive: Key_F5 lies 4 above Key_F1, and 4 + 1 gives "F5".
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    switch (key) {
    case Qt::Key_Insert:
        return QStringLiteral("Ins");
    case Qt::Key_Delete:
        return QStringLiteral("Del");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("Enter");
    case Qt::Key_Escape:
        return QStringLiteral("Esc");
    case Qt::Key_Space:
        return QStringLiteral("Space");
    case Qt::Key_Home:
        return QStringLiteral("Home");
    case Qt::Key_End:
        return QStringLiteral("End");
    case Qt::Key_PageUp:
        return QStringLiteral("PgUp");
    case Qt::Key_PageDown:
        return QStringLiteral("PgDn");
    case Qt::Key_Up:
        return QStringLiteral("Up");
    case Qt::Key_Down:
        return QStringLiteral("Down");
    case Qt::Key_Left:
        return QStringLiteral("Left");
    case Qt::Key_Right:
        return QStringLiteral("Right");
    case Qt::Key_Backspace:
        return QStringLiteral("BkSp");
    default:
        return {};
    }
}

} // namespace

KeyInput KeyInput::From(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    const int key = event.key();

    // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift held; both mean BackTab.
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && shift && !ctrl && !alt))
        return Down(ui::Key::BackTab);
    // Shift is not tested in this block, so Shift+Left gives the same Key::Left as Left alone.
    if (!ctrl && !alt) {
        switch (key) {
        case Qt::Key_Tab:
            return Characters(ui::kTab);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Characters(ui::kEnter);
        case Qt::Key_Escape:
            return Characters(ui::kEscape);
        case Qt::Key_Backspace:
            return Characters(ui::kBackspace);
        case Qt::Key_Delete:
            return Down(ui::Key::Delete);
        default:
            break;
        }
        if (const auto navigation = NavigationKey(key))
            return Down(*navigation);
    }
    // These come before the shortcut text is built; otherwise a Ctrl+C meant as Copy would come
    // out as the shortcut "Ctrl+C".
    if (ctrl && !alt) {
        if (key == Qt::Key_Delete)
            return Down(ui::Key::CtrlDelete);
        if (event.matches(QKeySequence::Copy))
            return Of(Kind::Copy);
        if (event.matches(QKeySequence::Cut))
            return Of(Kind::Cut);
        if (event.matches(QKeySequence::Paste))
            return Of(Kind::Paste);
    }
    // AltGr arrives as Ctrl+Alt on some systems and types a character.
    const QString text = event.text();
    const bool typed = !text.isEmpty() && text[0].isPrint() && (!ctrl || alt);
    // Alt without Ctrl is kept for shortcuts: Alt+T carries the text "t" but goes on to become
    // "Alt+T", while Ctrl+Alt producing "@" is typed text.
    if (typed && !(alt && !ctrl))
        return Of(Kind::Characters, text);
    const QString name = ShortCutKeyName(key);
    // Without Ctrl or Alt a name must begin with F, which lets F5 through and drops a plain PgUp.
    // A plain letter F has normally left above as typed text.
    if (name.isEmpty() || (!ctrl && !alt && !name.startsWith(QLatin1Char('F'))))
        return {};
    KeyInput input;
    input.kind = Kind::ShortCut;
    // The modifiers are written in one fixed order, so the same combination gives the same text,
    // such as "Ctrl+Shift+T" or "Shift+F5".
    input.shortCut =
        QString(ctrl ? "Ctrl+" : "") + (shift ? "Shift+" : "") + (alt ? "Alt+" : "") + name;
    return input;
}

} // namespace zeb::desktop
