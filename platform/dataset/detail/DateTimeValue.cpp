/*
 * Converts date-times between Qt values, packet text and a single count of whole seconds in local
 * time. FromQDateTime and ParseIso both build Julian day times 86400 plus the second of the day,
 * so either source gives the same number for the same local date and time. ToQDateTime and
 * WriteIso take it apart again by division and remainder. The text pair does its own calendar
 * arithmetic and never builds a QDateTime.
 */
#include "dataset/detail/DateTimeValue.h"

namespace zeb::data::detail::DateTimeValue {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kJulianDayOfEpoch = 2440588; // 1970-01-01
constexpr std::int64_t kFirstDay = 1721426;         // 0001-01-01
constexpr std::int64_t kLastDay = 5373484;          // 9999-12-31

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, so a leap day comes last and the month lengths fit one
    // formula. For 1970-01-01 the year becomes 1969, era 4, yearOfEra 369, dayOfYear 306 and
    // dayOfEra 135080; 4 * 146097 + 135080 - 719468 gives 0.
    year -= month <= 2;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // Undoes DaysFromCivil: after the shift, day 0 is 0000-03-01 and each era of 400 years has
    // 146097 days.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<int>(days - era * 146097);
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int monthIndex = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    year = static_cast<int>(yearOfEra + era * 400) + (month <= 2);
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // month must already be 1 to 12, since it indexes the table.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

void PutDigits(char* out, int value, int count) {
    for (int i = count - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

} // namespace

std::optional<std::int64_t> FromQDateTime(const QDateTime& value) {
    if (!value.isValid())
        return std::nullopt;
    // Values in UTC or another zone are moved to local time first, as the stored number carries no
    // zone.
    const QDateTime local = value.timeSpec() == Qt::LocalTime ? value : value.toLocalTime();
    const qint64 day = local.date().toJulianDay();
    if (day < kFirstDay || day > kLastDay)
        return std::nullopt;
    // Integer division drops the milliseconds, so a round trip returns the value cut to the
    // second.
    return day * kSecondsPerDay + local.time().msecsSinceStartOfDay() / 1000;
}

QDateTime ToQDateTime(std::int64_t value) {
    const QDate date = QDate::fromJulianDay(value / kSecondsPerDay);
    const QTime time =
        QTime::fromMSecsSinceStartOfDay(static_cast<int>(value % kSecondsPerDay) * 1000);
    return QDateTime(date, time);
}

std::optional<std::int64_t> ParseIso(std::string_view text) {
    // The length is tested first, so the fixed positions read here and by Digits exist.
    if (text.size() != kIsoLength || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    int year, month, day, hour, minute, second;
    if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day) ||
        !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second))
        return std::nullopt;
    // The month range is tested before DaysInMonth is called, which relies on it.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const std::int64_t julianDay = DaysFromCivil(year, month, day) + kJulianDayOfEpoch;
    return julianDay * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

// Fills exactly kIsoLength characters and adds no terminator; out must have room for them.
void WriteIso(std::int64_t value, char* out) {
    int year, month, day;
    CivilFromDays(value / kSecondsPerDay - kJulianDayOfEpoch, year, month, day);
    const auto seconds = static_cast<int>(value % kSecondsPerDay);
    PutDigits(out, year, 4);
    out[4] = '-';
    PutDigits(out + 5, month, 2);
    out[7] = '-';
    PutDigits(out + 8, day, 2);
    out[10] = 'T';
    PutDigits(out + 11, seconds / 3600, 2);
    out[13] = ':';
    PutDigits(out + 14, seconds / 60 % 60, 2);
    out[16] = ':';
    PutDigits(out + 17, seconds % 60, 2);
}

} // namespace zeb::data::detail::DateTimeValue
