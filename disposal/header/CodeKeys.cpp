/*
 * Filters a typed key in place; backspace passes only if others lists it.
 */
#include "CodeKeys.h"

namespace header {

void KeepDigitsOr(QChar& key, QStringView others) {
    const bool digit = key >= QLatin1Char('0') && key <= QLatin1Char('9');
    if (!digit && !others.contains(key))
        key = QChar(0);
}

} // namespace header
