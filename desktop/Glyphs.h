#pragma once

#include <QIcon>
#include <QString>

namespace zeb::desktop {

// The small pictures of toolbar, lookup and navigator buttons, drawn here so
// the front end needs no image files. Unknown names give a null icon.
class Glyphs {
public:
    static QIcon Icon(const QString& name);
    // The picture for a button by its glyph name, else by the words of its
    // component name ("sbtIncluir" → insert), else null.
    static QIcon ForButton(const QString& glyph, const QString& componentName);
};

} // namespace zeb::desktop
