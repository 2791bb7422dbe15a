#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <vector>

namespace zeb::appserver {

// The kinds of remote-method arguments. By-reference kinds come back in the
// result's "refs"; Varying is checked by the method itself (its kind depends
// on another argument). A Text must not look like a date-time (a date sent
// for a text is a mistake of the caller); AnyText takes every string.
enum class ArgKind {
    Text,
    AnyText,
    TextRef,
    Date,
    DateRef,
    Integer,
    IntegerRef,
    NumberRef,
    Delta,
    Varying
};

using Signature = std::vector<ArgKind>;

bool isByReference(ArgKind kind);
QString describe(ArgKind kind);
// True when the JSON value is acceptable for the kind.
bool accepts(ArgKind kind, const nlohmann::json& value);

} // namespace zeb::appserver
