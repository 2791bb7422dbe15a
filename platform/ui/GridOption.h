#pragma once

#include <QFlags>

namespace zeb::ui {

enum class GridOption {
    Editing = 0x1,
    Titles = 0x2,
    Indicator = 0x4,
    ColumnResize = 0x8,
    ColLines = 0x10,
    RowLines = 0x20,
    // Tab and Shift+Tab move between cells instead of between controls.
    Tabs = 0x40,
    AlwaysShowSelection = 0x80,
    ConfirmDelete = 0x100,
    // Leaving the grid cancels a new row nothing was typed into.
    CancelOnExit = 0x200,
};
Q_DECLARE_FLAGS(GridOptions, GridOption)

} // namespace zeb::ui

Q_DECLARE_OPERATORS_FOR_FLAGS(zeb::ui::GridOptions)
