/*
 * Builds the arguments of a remote call and turns them into the form the server call takes. The
 * factory methods pair each kind with its storage: by-value kinds fill value_, by-reference kinds
 * keep a pointer in target_, and a change log fills changeLog_ and value_. Value and ForAppServer
 * rely on that pairing.
 */
#include "CallArgument.h"

namespace Zeb00500 {

CallArgument CallArgument::Text(const QString& value) {
    return CallArgument(ArgumentKind::Text, value, {});
}

// Only the address is kept, here and in the other Ref factories, so the variable must outlive the
// argument.
CallArgument CallArgument::TextRef(QString& variable) {
    return CallArgument(ArgumentKind::TextRef, {}, &variable);
}

CallArgument CallArgument::Date(const QDate& day) {
    // A day without a time is sent as its first moment in local time.
    return Date(day.startOfDay());
}

CallArgument CallArgument::Date(const QDateTime& moment) {
    return CallArgument(ArgumentKind::Date, moment, {});
}

CallArgument CallArgument::Integer(int value) {
    return CallArgument(ArgumentKind::Integer, value, {});
}

CallArgument CallArgument::NumberRef(double& variable) {
    return CallArgument(ArgumentKind::NumberRef, {}, &variable);
}

CallArgument CallArgument::IntegerRef(int& variable) {
    return CallArgument(ArgumentKind::IntegerRef, {}, &variable);
}

CallArgument CallArgument::ValueRef(QVariant& variable) {
    return CallArgument(ArgumentKind::ValueRef, {}, &variable);
}

CallArgument CallArgument::ChangeLog(const zeb::data::ClientDataSet& dataSet) {
    CallArgument argument(ArgumentKind::ChangeLog, {}, {});
    argument.changeLog_.emplace(dataSet);
    // The packet is taken now, so Value shows the change log as it was when the argument was made.
    argument.value_ = argument.changeLog_->Packet();
    return argument;
}

QVariant CallArgument::Value() const {
    return std::visit(
        [this](const auto& variable) -> QVariant {
            // By-reference kinds are read through the pointer at each call, so after the remote
            // call this gives what was written back.
            if constexpr (std::is_pointer_v<std::decay_t<decltype(variable)>>)
                return *variable;
            else
                return value_;
        },
        target_);
}

RemoteArgument CallArgument::ForAppServer() const {
    switch (kind_) {
    case ArgumentKind::Text:
        return RemoteArgument(value_.toString());
    case ArgumentKind::Date:
        return RemoteArgument(value_.toDateTime());
    case ArgumentKind::Integer:
        return RemoteArgument(value_.toInt());
    case ArgumentKind::ChangeLog:
        return RemoteArgument(*changeLog_);
    case ArgumentKind::TextRef:
        // std::get throws if the pointer type does not match the kind, so a new Ref kind needs its
        // factory and its case here to agree.
        return RemoteArgument(ByRef<QString>(*std::get<QString*>(target_)));
    case ArgumentKind::NumberRef:
        return RemoteArgument(ByRef<double>(*std::get<double*>(target_)));
    case ArgumentKind::IntegerRef:
        return RemoteArgument(ByRef<int>(*std::get<int*>(target_)));
    case ArgumentKind::ValueRef:
        return RemoteArgument(ByRef<QVariant>(*std::get<QVariant*>(target_)));
    }
    return RemoteArgument(QString());
}

} // namespace Zeb00500
