/*
 * Turns column values into texts, numbers and date-times, and compares two values by the kind they
 * hold. Date-times are cut to whole seconds on reading, binding and comparing alike, so a value
 * written and read back still compares equal.
 */
#include "SqlValue.h"

#include <QTimeZone>

#include <cmath>

namespace zeb::appserver {

namespace {

bool isMoment(const QVariant& value) {
    return value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate;
}

bool isNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Cuts rather than rounds: 10:15:30.750 becomes 10:15:30.
QDateTime wholeSeconds(QDateTime value) {
    if (!value.isValid())
        return {};
    value.setTime(QTime(value.time().hour(), value.time().minute(), value.time().second()));
    return value;
}

} // namespace

QString SqlValue::text(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}

double SqlValue::number(const QVariant& value) {
    return value.isNull() ? 0.0 : value.toDouble();
}

QDateTime SqlValue::moment(const QVariant& value) {
    if (value.isNull())
        return {};
    // A plain date becomes the start of that day.
    if (isMoment(value))
        return wholeSeconds(value.toDateTime());
    const QString text = value.toString();
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(text, Qt::ISODate);
    return wholeSeconds(parsed);
}

QVariant SqlValue::bindable(const QDateTime& value) {
    // A null that still carries the date-time type, so the column is bound as NULL.
    if (!value.isValid())
        return QVariant(QMetaType(QMetaType::QDateTime));
    return wholeSeconds(value.toLocalTime());
}

bool SqlValue::same(const QVariant& a, const QVariant& b) {
    // A null number differs from 0 and a null date from any date; only among other values does
    // null equal an empty text.
    if (a.isNull() || b.isNull()) {
        if (isMoment(a) || isMoment(b) || isNumber(a) || isNumber(b))
            return a.isNull() && b.isNull();
        return text(a).isEmpty() && text(b).isEmpty();
    }
    if (isMoment(a) || isMoment(b))
        return moment(a) == moment(b);
    // One numeric side is enough, so the text "12.50" equals the number 12.5.
    if (isNumber(a) || isNumber(b)) {
        const double x = number(a);
        const double y = number(b);
        // The tolerance grows with the values but never falls below 1e-9: around 1,000,000 it is
        // 0.001.
        return std::fabs(x - y) <= 1e-9 * std::max({1.0, std::fabs(x), std::fabs(y)});
    }
    return a.toString() == b.toString();
}

} // namespace zeb::appserver
