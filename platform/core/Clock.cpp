/*
 * Keeps one process-wide fixed day in an atomic, which the readers load once per call.
 */
#include "Clock.h"

#include <atomic>

namespace zeb {

namespace {
std::atomic<qint64> fixedJulianDay{0}; // 0: follow the system clock
}

QDate Clock::Today() {
    const qint64 day = fixedJulianDay.load();
    return day == 0 ? QDate::currentDate() : QDate::fromJulianDay(day);
}

QDateTime Clock::Now() {
    const qint64 day = fixedJulianDay.load();
    if (day == 0)
        return QDateTime::currentDateTime();
    // Only the date is fixed; the time of day keeps running.
    return QDateTime(QDate::fromJulianDay(day), QTime::currentTime());
}

void Clock::SetToday(const QDate& date) {
    // An invalid date stores 0, the same as Reset.
    fixedJulianDay = date.isValid() ? date.toJulianDay() : 0;
}

void Clock::Reset() {
    fixedJulianDay = 0;
}

} // namespace zeb
