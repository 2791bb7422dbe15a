#include "RemoteArgument.h"

namespace Zeb00500 {

RemoteArgument RemoteArgument::Text(const QString& value) {
    return RemoteArgument(ArgumentKind::Text, value, {});
}

RemoteArgument RemoteArgument::TextRef(QString& variable) {
    return RemoteArgument(ArgumentKind::TextRef, {}, &variable);
}

RemoteArgument RemoteArgument::Date(const QDate& day) {
    return Date(day.startOfDay());
}

RemoteArgument RemoteArgument::Date(const QDateTime& moment) {
    return RemoteArgument(ArgumentKind::Date, moment, {});
}

RemoteArgument RemoteArgument::Integer(int value) {
    return RemoteArgument(ArgumentKind::Integer, value, {});
}

RemoteArgument RemoteArgument::NumberRef(double& variable) {
    return RemoteArgument(ArgumentKind::NumberRef, {}, &variable);
}

RemoteArgument RemoteArgument::IntegerRef(int& variable) {
    return RemoteArgument(ArgumentKind::IntegerRef, {}, &variable);
}

RemoteArgument RemoteArgument::ValueRef(QVariant& variable) {
    return RemoteArgument(ArgumentKind::ValueRef, {}, &variable);
}

RemoteArgument RemoteArgument::ChangeLog(const QByteArray& delta) {
    return RemoteArgument(ArgumentKind::ChangeLog, delta, {});
}

QVariant RemoteArgument::Value() const {
    if (const QString* text = TextVariable())
        return *text;
    if (const double* number = NumberVariable())
        return *number;
    if (const int* integer = IntegerVariable())
        return *integer;
    if (const QVariant* value = ValueVariable())
        return *value;
    return value_;
}

} // namespace Zeb00500
