/*
 * Decides from environment variables, and for a local X display from its socket file, whether
 * windows can be shown, without opening a connection.
 */
#include "DisplayCheck.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QString>

namespace zeb::desktop {

bool HasDisplay() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith(QLatin1String("xcb")) &&
        !platform.startsWith(QLatin1String("wayland")))
        return true;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return false;
    // ":0.0" and "unix:0" match and capture "0", so X0 is looked up; "host:0" does not match.
    const QRegularExpressionMatch local =
        QRegularExpression(QStringLiteral("^(?:unix)?:(\\d+)(?:\\.\\d+)?$")).match(display);
    if (!local.hasMatch())
        return true;
    return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(local.captured(1)));
}

} // namespace zeb::desktop
