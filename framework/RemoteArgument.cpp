/*
 * Carries an argument of a remote call both ways: Value supplies what it holds, and WriteBack
 * stores the server's answer in the caller's variable. Each target type accepts only matching
 * JSON, tested before the assignment, so a refused answer leaves the variable as it was.
 */
#include "RemoteArgument.h"

#include "core/Error.h"
#include "net/WireDateTime.h"

#include <limits>

namespace {

// position counts from 0, while the message counts from 1.
[[noreturn]] void wrongKind(int position, const char* expected) {
    throw zeb::Error(QStringLiteral("O servidor de aplicação devolveu no argumento %1 um valor que "
                                    "não é %2.")
                         .arg(position + 1)
                         .arg(QLatin1String(expected)));
}

// Text that parses as a wire date-time becomes a date-time, other text stays text. Booleans,
// arrays and objects give an invalid QVariant, which WriteBack refuses.
QVariant variantFrom(const nlohmann::json& value) {
    if (value.is_string()) {
        const QString text = QString::fromStdString(value.get<std::string>());
        if (const auto moment = zeb::net::WireDateTime::parse(text))
            return *moment;
        return text;
    }
    // Tested before is_number, which is true for integers as well and would turn them into
    // doubles.
    if (value.is_number_integer())
        return QVariant::fromValue(value.get<long long>());
    if (value.is_number())
        return value.get<double>();
    return {};
}

} // namespace

// Reads through the pointer at the time of the call, so later changes to the caller's variable are
// seen; without a target the stored value is given.
QVariant RemoteArgument::Value() const {
    if (auto* const* text = std::get_if<QString*>(&target_))
        return **text;
    if (auto* const* number = std::get_if<double*>(&target_))
        return **number;
    if (auto* const* integer = std::get_if<int*>(&target_))
        return **integer;
    if (auto* const* variant = std::get_if<QVariant*>(&target_))
        return **variant;
    return value_;
}

void RemoteArgument::WriteBack(const nlohmann::json& value, int position) const {
    // A null answer leaves the caller's variable unchanged, and an argument passed by value has
    // nothing to write to.
    if (value.is_null() || !IsByRef())
        return;
    if (auto* const* text = std::get_if<QString*>(&target_)) {
        if (!value.is_string())
            wrongKind(position, "um texto");
        **text = QString::fromStdString(value.get<std::string>());
    } else if (auto* const* number = std::get_if<double*>(&target_)) {
        if (!value.is_number())
            wrongKind(position, "um número");
        **number = value.get<double>();
    } else if (auto* const* integer = std::get_if<int*>(&target_)) {
        // The range is tested at 64 bits before the narrowing, and a fractional JSON number such
        // as 3.0 is refused too.
        if (!value.is_number_integer() ||
            value.get<long long>() < std::numeric_limits<int>::min() ||
            value.get<long long>() > std::numeric_limits<int>::max())
            wrongKind(position, "um inteiro de 32 bits");
        **integer = value.get<int>();
    } else if (auto* const* variant = std::get_if<QVariant*>(&target_)) {
        const QVariant converted = variantFrom(value);
        if (!converted.isValid())
            wrongKind(position, "um texto, uma data ou um número");
        **variant = converted;
    }
}
