#pragma once

#include <QString>

// The title argument of the pick lists: "Title|Text shown when the list is
// empty". Without "|" the whole text is the title and the empty text is ours.
struct PickTitle {
    QString title;
    QString emptyText;

    static PickTitle Parse(const QString& text);
};
