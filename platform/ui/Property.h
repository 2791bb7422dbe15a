#pragma once

namespace zeb::ui {

// What changed on a component, as told to observers (a renderer keeps in step
// with these). Grid rows and selection follow the dataset as well as the user.
enum class Property {
    Text,
    Caption,
    Enabled,
    Visible,
    Color,
    Font,
    Bounds,
    Align,
    Hint,
    TabStop,
    ReadOnly,
    EditMask,
    Checked,
    Down,
    Glyph,
    // A panel's bevels, a toolbar button's flatness.
    Style,
    ShortCut,
    ActivePage,
    TabVisible,
    Columns,
    Options,
    Rows,
    Selection,
    Buttons,
    Focus,
    WindowState,
    Parent,
    Cursor,
};

} // namespace zeb::ui
