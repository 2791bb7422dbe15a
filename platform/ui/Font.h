#pragma once

#include "ui/Color.h"

namespace zeb::ui {

// The part of a font the screens set: its colour and style.
struct Font {
    Color color = clWindowText;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const Font&, const Font&) = default;
};

} // namespace zeb::ui
