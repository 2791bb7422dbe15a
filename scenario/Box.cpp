/*
 * Words a message box for scenario output: its kind, its text and its line.
 */
#include "scenario/Box.h"

namespace zeb::scenario {

QString Box::Describe() const {
    const QString kind =
        this->kind == Kind::Error ? QStringLiteral("error") : QStringLiteral("info");
    return QStringLiteral("%1 box \"%2\" (shown at line %3)").arg(kind, text).arg(line);
}

} // namespace zeb::scenario
