/*
 * Builds mouse and key events and delivers them with sendEvent, so they pass the same event
 * filters as real input. Delivery is synchronous: whatever a press sets off has run before the
 * release is built. Key and Type go through SendKey, which aims at the current Qt focus, while
 * Click is told its widget.
 */
#include "SyntheticInput.h"

#include "core/Error.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QWidget>

namespace zeb::desktop::SyntheticInput {

namespace {

QWidget* KeyTarget() {
    if (QWidget* focused = QApplication::focusWidget())
        return focused;
    return QApplication::activeWindow();
}

void SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QWidget* target = KeyTarget();
    if (!target)
        throw Error(QStringLiteral("Não há janela ativa para receber a tecla."));
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    // The target is looked up again because the press may have moved the focus or closed the
    // window. With no target left, the release is dropped.
    if (QWidget* after = KeyTarget()) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(after, &release);
    }
}

QString TextOf(int key, Qt::KeyboardModifiers modifiers) {
    // Ctrl and Alt combinations carry no text, so they are not taken for typing.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
        return {};
    switch (key) {
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QString(QChar(27));
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Space:
        return QStringLiteral(" ");
    default:
        return {};
    }
}

} // namespace

void Click(QWidget& widget, QPoint at) {
    // isNull() is true for (0, 0), so that point also means the centre. A widget of 101 by 21 is
    // pressed at (50, 10).
    const QPoint local = at.isNull() ? widget.rect().center() : at;
    const QPointF global = widget.mapToGlobal(QPointF(local));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local), global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

void Key(const QString& name) {
    const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
    // An empty name gives a count of 0 and "Ctrl+K, Ctrl+C" a count of 2; both are refused before
    // sequence[0] is read.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        throw Error(QStringLiteral("Tecla desconhecida: \"%1\".").arg(name));
    Qt::KeyboardModifiers modifiers = sequence[0].keyboardModifiers();
    int key = sequence[0].key();
    // Qt reports Shift+Tab from a real keyboard as Key_Backtab.
    if (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier))
        key = Qt::Key_Backtab;
    SendKey(key, modifiers, TextOf(key, modifiers));
}

void Type(const QString& text) {
    for (QChar c : text) {
        const QChar upper = c.toUpper();
        // Qt's codes for printable ASCII keys are those of the upper case characters: "a" becomes
        // 65, Key_A. A character such as "ç" has no such code and goes as Key_unknown, with its
        // text still in the event.
        const int key =
            upper.unicode() < 128 && upper.isPrint() ? upper.unicode() : Qt::Key_unknown;
        SendKey(key, Qt::NoModifier, QString(c));
    }
}

} // namespace zeb::desktop::SyntheticInput
