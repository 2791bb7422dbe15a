#pragma once

#include "ui/Key.h"

#include <QString>

#include <optional>

class QKeyEvent;

namespace zeb::desktop {

// A desktop key press in the component model's terms: typed characters
// (KeyPress), keys that type nothing (KeyDown), a menu shortcut, or an
// editing command the renderer carries out through the model.
struct KeyInput {
    enum class Kind { None, Characters, Key, ShortCut, Copy, Cut, Paste };

    Kind kind = Kind::None;
    QString characters;
    ui::Key key = ui::Key::Up;
    QString shortCut;

    static KeyInput From(const QKeyEvent& event);
};

} // namespace zeb::desktop
