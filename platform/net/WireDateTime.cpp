/*
 * Converts between Qt date values and the wire text. parse() checks the shape first and the
 * calendar after it, so 2024-02-30T10:00:00 has the right form and still gives no value.
 */
#include "WireDateTime.h"

#include <QRegularExpression>

namespace zeb::net {

namespace {
const QString kFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

const QRegularExpression& shape() {
    static const QRegularExpression pattern(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}$"));
    return pattern;
}
} // namespace

QString WireDateTime::format(const QDateTime& value) {
    return value.toString(kFormat);
}

// A bare date travels as its midnight: 2024-03-05T00:00:00.
QString WireDateTime::format(const QDate& value) {
    return format(QDateTime(value, QTime(0, 0)));
}

bool WireDateTime::looksLikeDateTime(const QString& text) {
    return shape().match(text).hasMatch();
}

std::optional<QDateTime> WireDateTime::parse(const QString& text) {
    if (!looksLikeDateTime(text))
        return std::nullopt;
    // The shape check fixes the positions: ten characters of date, the T, then the time from index
    // 11.
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

} // namespace zeb::net
