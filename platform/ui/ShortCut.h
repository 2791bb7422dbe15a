#pragma once

#include <QString>

namespace zeb::ui {

// A menu shortcut such as "Ctrl+T": modifiers and one key.
class ShortCut {
public:
    enum Modifier { Ctrl = 1, Shift = 2, Alt = 4 };

    ShortCut() = default;
    // "" gives no shortcut; anything not of the form [Ctrl+][Shift+][Alt+]Key
    // (a letter, a digit, F1–F12 or a named key such as Del) is a zeb::Error.
    static ShortCut Parse(const QString& text);

    bool IsNone() const { return key_.isEmpty(); }
    const QString& Key() const { return key_; }
    int Modifiers() const { return modifiers_; }
    // The canonical text: "Ctrl+Shift+T".
    QString ToString() const;

    friend bool operator==(const ShortCut&, const ShortCut&) = default;

private:
    QString key_;
    int modifiers_ = 0;
};

} // namespace zeb::ui
