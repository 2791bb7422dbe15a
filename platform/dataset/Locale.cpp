/*
 * Converts numbers and dates to text and back, using one set of separators held for the whole
 * program. The formatting methods write those separators, and the TryParse methods expect them and
 * return nullopt for text they cannot read; ParseFloat and ParseDateTime wrap these and throw
 * instead. A change of separators applies from the next call, so text formatted earlier may no
 * longer parse.
 */
#include "dataset/Locale.h"

#include "core/Error.h"
#include "dataset/detail/DisplayFormat.h"
#include "dataset/detail/Messages.h"

#include <charconv>
#include <cmath>
#include <string>

namespace zeb::data {

namespace {

struct Separators {
    QChar decimal = u',';
    QChar thousand = u'.';
    QChar date = u'/';
};

// The static is returned by reference, so SetSeparators and Reset change it by assigning through
// this function.
Separators& Current() {
    static Separators separators;
    return separators;
}

// Reads up to maxDigits digits at text[pos]; false when there is none.
bool ReadNumber(const QString& text, qsizetype& pos, int maxDigits, int& value) {
    value = 0;
    int count = 0;
    // isDigit also accepts digits of other scripts, which subtracting '0' could not convert; the
    // limit of 128 leaves only ASCII. With maxDigits 2, "2024" yields 20 and pos stops before
    // "24".
    while (pos < text.size() && count < maxDigits && text[pos].isDigit() &&
           text[pos].unicode() < 128) {
        value = value * 10 + (text[pos].unicode() - '0');
        ++pos;
        ++count;
    }
    return count > 0;
}

} // namespace

QChar Locale::DecimalSeparator() {
    return Current().decimal;
}

QChar Locale::ThousandSeparator() {
    return Current().thousand;
}

QChar Locale::DateSeparator() {
    return Current().date;
}

void Locale::SetSeparators(QChar decimal, QChar thousand, QChar date) {
    Current() = {decimal, thousand, date};
}

void Locale::Reset() {
    Current() = Separators();
}

QString Locale::FormatFloat(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Also catches negative zero, which to_chars would write as "-0".
    if (value == 0)
        return QStringLiteral("0");
    char buffer[64];
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0,3" with the default
    // separators, not 0.30000000000000004. The buffer has room for the longest such result.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    QString text;
    for (const char* p = buffer; p < result.ptr; ++p) {
        if (*p == '.') {
            text += DecimalSeparator();
        } else if (*p == 'e') {
            // "1e+20" → "1E20", "1.5e-05" → "1,5E-5"
            ++p;
            const bool negative = *p == '-';
            ++p;
            while (p + 1 < result.ptr && *p == '0')
                ++p;
            text += negative ? QStringLiteral("E-") : QStringLiteral("E");
            text += QLatin1String(p, result.ptr - p);
            break;
        } else {
            text += QLatin1Char(*p);
        }
    }
    return text;
}

QString Locale::FormatDisplay(double value, const QString& format) {
    if (format.isEmpty())
        return FormatFloat(value);
    if (!std::isfinite(value))
        return FormatFloat(value);
    // Grids format whole columns with one format; parse it once.
    static QString lastFormat;
    // The initial "0" is never used to format: lastFormat starts empty and an empty format has
    // returned above, so the first call to get here parses its own.
    static detail::DisplayFormat lastParsed = detail::DisplayFormat::Parse(QStringLiteral("0"));
    if (format != lastFormat) {
        // Parsed before lastFormat is set, so a format that throws leaves the cached pair
        // matching.
        lastParsed = detail::DisplayFormat::Parse(format);
        lastFormat = format;
    }
    return lastParsed.Format(value, DecimalSeparator(), ThousandSeparator());
}

void Locale::CheckDisplayFormat(const QString& format) {
    if (!format.isEmpty())
        detail::DisplayFormat::Parse(format);
}

std::optional<double> Locale::TryParseFloat(const QString& input) {
    const QString text = input.trimmed();
    const QChar decimal = DecimalSeparator();
    const QChar thousand = ThousandSeparator();
    std::string plain;
    qsizetype pos = 0;
    // from_chars takes no leading plus sign, so it is dropped here.
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+'))
        plain += text[pos++] == u'-' ? "-" : "";
    int groupDigits = 0; // digits since the last thousands separator
    bool grouped = false;
    int integerDigits = 0;
    // The first group may have one to three digits and each later one needs exactly three. With
    // the default separators "1.234.567" passes, while "1234.567" stops at the point and fails the
    // final length check.
    for (; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            plain += static_cast<char>(c.unicode());
            ++groupDigits;
            ++integerDigits;
        } else if (c == thousand && integerDigits > 0 &&
                   (grouped ? groupDigits == 3 : groupDigits <= 3)) {
            grouped = true;
            groupDigits = 0;
        } else {
            break;
        }
    }
    // The last group is checked here because no separator follows it; "1.23" ends with two digits
    // and is refused.
    if (grouped && groupDigits != 3)
        return std::nullopt;
    int fractionDigits = 0;
    if (pos < text.size() && text[pos] == decimal) {
        plain += '.';
        for (++pos; pos < text.size() && text[pos].unicode() >= '0' && text[pos].unicode() <= '9';
             ++pos) {
            plain += static_cast<char>(text[pos].unicode());
            ++fractionDigits;
        }
    }
    if (integerDigits + fractionDigits == 0)
        return std::nullopt;
    // Puts a zero before the point: "-,5" has become "-.5", three characters with one fraction
    // digit, so the index is 3 - 1 - 1 = 1 and the result "-0.5".
    if (integerDigits == 0)
        plain.insert(plain.size() - fractionDigits - 1, 1, '0');
    if (pos < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
        plain += 'e';
        ++pos;
        if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+'))
            plain += static_cast<char>(text[pos++].unicode());
        int exponentDigits = 0;
        for (; pos < text.size() && text[pos].unicode() >= '0' && text[pos].unicode() <= '9';
             ++pos, ++exponentDigits)
            plain += static_cast<char>(text[pos].unicode());
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (pos != text.size())
        return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // "1E999" is well formed but out of range for a double, and is refused here.
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

double Locale::ParseFloat(const QString& text) {
    if (const auto value = TryParseFloat(text))
        return *value;
    throw Error(detail::Messages::NotANumber(text));
}

QString Locale::FormatDate(const QDate& date) {
    if (!date.isValid())
        return {};
    const QChar sep = DateSeparator();
    // arg fills the lowest-numbered marker wherever it occurs, so the order must be day,
    // separator, month, year: 5 March 2024 gives "05/03/2024".
    return QStringLiteral("%1%2%3%2%4")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(sep)
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString Locale::FormatDateTime(const QDateTime& value) {
    if (!value.isValid())
        return {};
    const QTime time = value.time();
    // Midnight is left out; TryParseDateTime reads a date alone as midnight, so the time is not
    // lost.
    if (time.hour() == 0 && time.minute() == 0 && time.second() == 0)
        return FormatDate(value.date());
    return FormatDate(value.date()) + u' ' + time.toString(QStringLiteral("HH:mm:ss"));
}

std::optional<QDateTime> Locale::TryParseDateTime(const QString& input) {
    const QString text = input.trimmed();
    const QChar sep = DateSeparator();
    qsizetype pos = 0;
    int day, month, year;
    // Day and month may have one or two digits. The length is tested before pos++ reads and
    // consumes the separator.
    if (!ReadNumber(text, pos, 2, day) || pos >= text.size() || text[pos++] != sep ||
        !ReadNumber(text, pos, 2, month) || pos >= text.size() || text[pos++] != sep)
        return std::nullopt;
    const qsizetype yearStart = pos;
    if (!ReadNumber(text, pos, 4, year) || pos - yearStart != 4)
        return std::nullopt;
    // QDate rejects days the month does not have, such as 31/02/2024.
    const QDate date(year, month, day);
    if (!date.isValid() || year < 1)
        return std::nullopt;
    if (pos == text.size())
        return QDateTime(date, QTime(0, 0));
    while (pos < text.size() && text[pos] == u' ')
        ++pos;
    int hour, minute, second = 0;
    if (!ReadNumber(text, pos, 2, hour) || pos >= text.size() || text[pos++] != u':')
        return std::nullopt;
    qsizetype start = pos;
    if (!ReadNumber(text, pos, 2, minute) || pos - start != 2)
        return std::nullopt;
    // Seconds are optional, but whatever follows the minutes must be a colon and exactly two
    // digits: "14:30:5" is refused.
    if (pos < text.size()) {
        if (text[pos++] != u':')
            return std::nullopt;
        start = pos;
        if (!ReadNumber(text, pos, 2, second) || pos - start != 2 || pos != text.size())
            return std::nullopt;
    }
    const QTime time(hour, minute, second);
    if (!time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

QDateTime Locale::ParseDateTime(const QString& text) {
    if (const auto value = TryParseDateTime(text))
        return *value;
    throw Error(detail::Messages::NotADate(text));
}

} // namespace zeb::data
