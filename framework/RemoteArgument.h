#pragma once

#include "ByRef.h"
#include "Delta.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <nlohmann/json.hpp>

#include <variant>

// One positional argument of a remote call: a text, a date, an integer, a
// number, a change log, or a variable passed by reference.
class RemoteArgument {
public:
    RemoteArgument(const QString& text)
        : value_(text) {}
    RemoteArgument(const char* text)
        : value_(QString::fromUtf8(text)) {}
    RemoteArgument(const QDate& date)
        : value_(date) {}
    RemoteArgument(const QDateTime& moment)
        : value_(moment) {}
    RemoteArgument(int number)
        : value_(number) {}
    RemoteArgument(double number)
        : value_(number) {}
    RemoteArgument(const Delta& changeLog)
        : value_(changeLog.Packet()) {}
    RemoteArgument(ByRef<QString> ref)
        : target_(ref.target) {}
    RemoteArgument(ByRef<double> ref)
        : target_(ref.target) {}
    RemoteArgument(ByRef<int> ref)
        : target_(ref.target) {}
    RemoteArgument(ByRef<QVariant> ref)
        : target_(ref.target) {}
    RemoteArgument(QVariant* ref)
        : target_(ref) {}
    // A flag is no argument kind of the server.
    RemoteArgument(bool) = delete;

    bool IsByRef() const { return !std::holds_alternative<std::monostate>(target_); }
    // What goes on the wire (for a reference, the variable's current value).
    QVariant Value() const;
    // Stores what the server wrote back into the referenced variable; null
    // leaves it as it is. zeb::Error for a value of another kind.
    void WriteBack(const nlohmann::json& value, int position) const;

private:
    QVariant value_;
    std::variant<std::monostate, QString*, double*, int*, QVariant*> target_;
};
