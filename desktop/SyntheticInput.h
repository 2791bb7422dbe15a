#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace zeb::desktop {

// Mouse and key events sent to widgets as the window system would send them,
// for the host's scripted runs.
namespace SyntheticInput {

// Press and release of the left button at a point of the widget (its centre
// when null).
void Click(QWidget& widget, QPoint at = {});
// A key by the names of menu shortcuts ("Tab", "Enter", "Esc", "Down",
// "Ctrl+T", "Shift+Tab", "F5"), to the focused widget. zeb::Error for an
// unknown name.
void Key(const QString& name);
// Each character typed into the focused widget.
void Type(const QString& text);

} // namespace SyntheticInput

} // namespace zeb::desktop
