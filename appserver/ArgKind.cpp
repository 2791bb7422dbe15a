/*
 * Decides whether a JSON value fits an argument kind and supplies the Portuguese wording for the
 * message when it does not. By-value and by-reference variants of a kind share the same test and
 * the same wording.
 */
#include "ArgKind.h"

#include "net/WireDateTime.h"

#include <limits>

namespace zeb::appserver {

namespace {

bool isText(const nlohmann::json& value) {
    return value.is_string() &&
           !net::WireDateTime::looksLikeDateTime(QString::fromStdString(value.get<std::string>()));
}

bool isDate(const nlohmann::json& value) {
    return value.is_string() &&
           net::WireDateTime::parse(QString::fromStdString(value.get<std::string>())).has_value();
}

// Unsigned values are tested first: is_number_integer is true for them as well, and one above the
// 64-bit signed range would turn negative in the conversion below. So 2147483647 is accepted and
// 2147483648 refused. A number held as floating point, such as 5.0, is refused too.
bool isInteger(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!value.is_number_integer())
        return false;
    const std::int64_t number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() &&
           number <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

bool isByReference(ArgKind kind) {
    switch (kind) {
    case ArgKind::TextRef:
    case ArgKind::DateRef:
    case ArgKind::IntegerRef:
    case ArgKind::NumberRef:
    case ArgKind::Varying:
        return true;
    default:
        return false;
    }
}

// The switch has no default, which lets a compiler warn when a new kind is not handled; the return
// after it serves only values outside the enumeration.
QString describe(ArgKind kind) {
    switch (kind) {
    case ArgKind::Text:
    case ArgKind::AnyText:
    case ArgKind::TextRef:
        return QStringLiteral("um texto");
    case ArgKind::Date:
    case ArgKind::DateRef:
        return QStringLiteral("uma data no formato AAAA-MM-DDTHH:MM:SS");
    case ArgKind::Integer:
    case ArgKind::IntegerRef:
        return QStringLiteral("um número inteiro de 32 bits");
    case ArgKind::NumberRef:
        return QStringLiteral("um número");
    case ArgKind::Delta:
        return QStringLiteral("um delta (objeto JSON)");
    case ArgKind::Varying:
        return QStringLiteral("um valor");
    }
    return {};
}

bool accepts(ArgKind kind, const nlohmann::json& value) {
    switch (kind) {
    case ArgKind::Text:
    case ArgKind::TextRef:
        return isText(value);
    case ArgKind::AnyText:
        return value.is_string();
    case ArgKind::Date:
    case ArgKind::DateRef:
        return isDate(value);
    case ArgKind::Integer:
    case ArgKind::IntegerRef:
        return isInteger(value);
    // Takes whole numbers as well as fractions, without a range check.
    case ArgKind::NumberRef:
        return value.is_number();
    case ArgKind::Delta:
        return value.is_object();
    // Any scalar passes, null included.
    case ArgKind::Varying:
        return !value.is_object() && !value.is_array();
    }
    return false;
}

} // namespace zeb::appserver
