#pragma once

#include "ArgumentKind.h"

#include "dataset/ClientDataSet.h"
#include "framework/Delta.h"
#include "framework/RemoteArgument.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <variant>

namespace Zeb00500 {

// One argument of a remote call with its kind stated, so the catalogue can
// check it: a value, or a variable of the caller for a by-reference kind
// (the variable must outlive the call and receives what the server writes
// back).
class CallArgument {
public:
    static CallArgument Text(const QString& value);
    static CallArgument TextRef(QString& variable);
    // A whole day: the date at midnight.
    static CallArgument Date(const QDate& day);
    static CallArgument Date(const QDateTime& moment);
    static CallArgument Integer(int value);
    static CallArgument NumberRef(double& variable);
    static CallArgument IntegerRef(int& variable);
    // A variant variable that holds a date-time.
    static CallArgument ValueRef(QVariant& variable);
    // The dataset's change log as it is now.
    static CallArgument ChangeLog(const zeb::data::ClientDataSet& dataSet);

    ArgumentKind Kind() const { return kind_; }
    // What goes to the server: the value, or the variable's current value.
    QVariant Value() const;
    // The argument as the connection's AppServer takes it.
    RemoteArgument ForAppServer() const;

private:
    using Target = std::variant<std::monostate, QString*, double*, int*, QVariant*>;

    CallArgument(ArgumentKind kind, QVariant value, Target target)
        : kind_(kind)
        , value_(std::move(value))
        , target_(target) {}

    ArgumentKind kind_;
    QVariant value_;
    Target target_;
    std::optional<Delta> changeLog_;
};

} // namespace Zeb00500
