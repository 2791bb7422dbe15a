#pragma once

#include <QIcon>
#include <QString>

namespace zeb::desktop {

// The small pictures of toolbar, lookup and navigator buttons, drawn here so
// the front end needs no image files. Unknown names give a null icon.
class Glyphs {
public:
    static QIcon Icon(const QString& name);
    // The picture for a button's glyph name, the designs' ("incluir",
    // "pesquisar", …) or one of ours; null when unknown.
    static QIcon ForButton(const QString& glyph);
};

} // namespace zeb::desktop
