/*
 * Stateless text, code and number helpers; each returns a new value and leaves its argument
 * untouched.
 */
#include "Consiste.h"

#include <cmath>

namespace Consiste {

bool EmptyString(const QString& text) {
    return text.trimmed().isEmpty();
}

QString Ajusta(const QString& code, int width) {
    const QString trimmed = code.trimmed();
    // With width 2, "123" comes back whole and an empty code stays empty instead of becoming "00".
    if (trimmed.isEmpty() || trimmed.size() >= width)
        return trimmed;
    // One non-digit is enough to leave the code unpadded: "A1" stays "A1" at width 4.
    for (QChar c : trimmed) {
        if (!c.isDigit())
            return trimmed;
    }
    return trimmed.rightJustified(width, QLatin1Char('0'));
}

QString AllTrim(const QString& text) {
    return text.trimmed();
}

QString RemoveCaracteres(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c.isLetterOrNumber())
            out.append(c);
    }
    return out;
}

QString PictPess(const QString& personType) {
    const QString type = personType.trimmed().toUpper();
    if (type == QLatin1String("F"))
        return QStringLiteral("999.999.999-99;0;_");
    if (type == QLatin1String("J"))
        return QStringLiteral("99.999.999/9999-99;0;_");
    return {};
}

// RoundDec(1.005, 2) scales to 100.49999999999999, settles to 100.5, rounds to 101 and returns
// 1.01. From 1e9 upwards the scaled value is rounded without settling.
double RoundDec(double value, int decimals) {
    const double factor = std::pow(10.0, decimals);
    double scaled = value * factor;
    // 0.285 is stored as 0.28499999…: settle the product to six decimals first
    // so the half rounds away from zero as a person reading the value expects.
    if (std::abs(scaled) < 1e9)
        scaled = std::round(scaled * 1e6) / 1e6;
    return std::round(scaled) / factor;
}

QString DateMask() {
    return QStringLiteral("!99/99/9999;1;_");
}

} // namespace Consiste
