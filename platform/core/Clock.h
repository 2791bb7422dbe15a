#pragma once

#include <QDate>
#include <QDateTime>

namespace zeb {

// The one source of "today" for the screens, so tests and the scenario
// driver can fix the date. Unset, it follows the system clock.
class Clock {
public:
    static QDate Today();
    static QDateTime Now();
    static void SetToday(const QDate& date);
    static void Reset();
};

} // namespace zeb
