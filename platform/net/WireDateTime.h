#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace zeb::net {

// Dates travel as local "YYYY-MM-DDTHH:MM:SS" texts, no zone, whole seconds.
class WireDateTime {
public:
    static QString format(const QDateTime& value);
    static QString format(const QDate& value);
    // Empty when the text is not exactly of that form or names no real moment.
    static std::optional<QDateTime> parse(const QString& text);
    static bool looksLikeDateTime(const QString& text);
};

} // namespace zeb::net
