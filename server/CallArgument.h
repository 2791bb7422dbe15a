#pragma once

#include "ArgumentKind.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <variant>

namespace Zeb00500 {

// One argument of a remote call: a value, or a variable of the caller for a
// by-reference kind (the variable must outlive the call).
class RemoteArgument {
public:
    static RemoteArgument Text(const QString& value);
    static RemoteArgument TextRef(QString& variable);
    // A whole day: the date at midnight.
    static RemoteArgument Date(const QDate& day);
    static RemoteArgument Date(const QDateTime& moment);
    static RemoteArgument Integer(int value);
    static RemoteArgument NumberRef(double& variable);
    static RemoteArgument IntegerRef(int& variable);
    // A variant variable that holds a date-time.
    static RemoteArgument ValueRef(QVariant& variable);
    // The change log of a client dataset (ClientDataSet::Delta()).
    static RemoteArgument ChangeLog(const QByteArray& delta);

    ArgumentKind Kind() const { return kind_; }
    // What goes to the server: the value, or the variable's current value.
    QVariant Value() const;

    QString* TextVariable() const { return Variable<QString>(); }
    double* NumberVariable() const { return Variable<double>(); }
    int* IntegerVariable() const { return Variable<int>(); }
    QVariant* ValueVariable() const { return Variable<QVariant>(); }

private:
    using Target = std::variant<std::monostate, QString*, double*, int*, QVariant*>;

    RemoteArgument(ArgumentKind kind, QVariant value, Target target)
        : kind_(kind)
        , value_(std::move(value))
        , target_(target) {}

    template <class T> T* Variable() const {
        T* const* held = std::get_if<T*>(&target_);
        return held ? *held : nullptr;
    }

    ArgumentKind kind_;
    QVariant value_;
    Target target_;
};

} // namespace Zeb00500
