#pragma once

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace zeb::data {

// The one process-wide set of text forms for numbers and dates: pt-BR unless
// changed (decimal comma, "." for thousands, day/month/year with "/").
class Locale {
public:
    static QChar DecimalSeparator();
    static QChar ThousandSeparator();
    static QChar DateSeparator();
    static void SetSeparators(QChar decimal, QChar thousand, QChar date);
    static void Reset();

    // Shortest general text, up to 15 significant digits, no grouping: 150.5 → "150,5".
    static QString FormatFloat(double value);
    // A display format such as "#,##0.00" (1234.5 → "1.234,50"); sections
    // "positive;negative;zero". A malformed format is refused with zeb::Error.
    static QString FormatDisplay(double value, const QString& format);
    // Throws zeb::Error for a malformed format; used to check it when it is set.
    static void CheckDisplayFormat(const QString& format);
    // "1.234,5", "1234,5", "-0,5", "1,5E3"; blanks around are ignored.
    static std::optional<double> TryParseFloat(const QString& text);
    static double ParseFloat(const QString& text);

    // "dd/mm/yyyy", and "dd/mm/yyyy hh:mm:ss" when the time is not midnight.
    static QString FormatDate(const QDate& date);
    static QString FormatDateTime(const QDateTime& value);
    // "dd/mm/yyyy", "dd/mm/yyyy hh:mm" or "dd/mm/yyyy hh:mm:ss" (day and month
    // may have one digit, the year has four).
    static std::optional<QDateTime> TryParseDateTime(const QString& text);
    static QDateTime ParseDateTime(const QString& text);
};

} // namespace zeb::data
