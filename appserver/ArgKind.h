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

// One parameter: its kind and, for a text, the most characters it may have
// (those of the column it is looked up in; 0 for no limit). A longer text
// could never match and is refused before any query sees it.
struct Param {
    Param(ArgKind argKind, int longest = 0)
        : kind(argKind)
        , maxLength(longest) {}
    ArgKind kind;
    int maxLength;
};

using Signature = std::vector<Param>;

inline Param text(int longest) {
    return {ArgKind::Text, longest};
}
inline Param textRef(int longest) {
    return {ArgKind::TextRef, longest};
}

// Widths of the codes the methods take, as the company database stores them.
namespace width {
inline constexpr int company = 2;
inline constexpr int flag = 1;    // simulation indicator, modes, kinds, "T"
inline constexpr int number = 10; // operations, items, assets, write-offs
inline constexpr int patrimony = 20;
inline constexpr int taxNumber = 20;
inline constexpr int series = 5;
inline constexpr int invoice = 20;
inline constexpr int specificationCode = 6;
inline constexpr int account = 20;
inline constexpr int history = 4;
inline constexpr int operatorCode = 12;
inline constexpr int dateText = 19; // "DD/MM/AAAA HH:MM:SS"
inline constexpr int quantityText = 20;
} // namespace width

bool isByReference(ArgKind kind);
QString describe(ArgKind kind);
// True when the JSON value is acceptable for the kind.
bool accepts(ArgKind kind, const nlohmann::json& value);

} // namespace zeb::appserver
