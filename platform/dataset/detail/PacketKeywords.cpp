/*
 * Translates field types and change operations to their packet words and back. The reverse lookups
 * try each listed value through the forward function, so every word is spelled in one place only.
 */
#include "dataset/detail/PacketKeywords.h"

namespace zeb::data::detail::PacketKeywords {

namespace {

// A new FieldType must be added here as well as in Type(), otherwise TypeFrom won't recognise its
// word.
constexpr FieldType kTypes[] = {FieldType::String, FieldType::Float, FieldType::Integer,
                                FieldType::DateTime};
constexpr ChangeOp kOps[] = {ChangeOp::Insert, ChangeOp::Modify, ChangeOp::Delete};

} // namespace

const char* Type(FieldType type) {
    switch (type) {
    case FieldType::String:
        return "string";
    case FieldType::Float:
        return "float";
    case FieldType::Integer:
        return "integer";
    case FieldType::DateTime:
        return "datetime";
    }
    return "";
}

// The match is exact and case-sensitive: "String" gives nullopt.
std::optional<FieldType> TypeFrom(std::string_view word) {
    for (const FieldType type : kTypes) {
        if (word == Type(type))
            return type;
    }
    return std::nullopt;
}

const char* Op(ChangeOp op) {
    switch (op) {
    case ChangeOp::Insert:
        return "insert";
    case ChangeOp::Modify:
        return "modify";
    case ChangeOp::Delete:
        return "delete";
    }
    return "";
}

// An unknown word gives nullopt, which leaves the error message to the caller.
std::optional<ChangeOp> OpFrom(std::string_view word) {
    for (const ChangeOp op : kOps) {
        if (word == Op(op))
            return op;
    }
    return std::nullopt;
}

} // namespace zeb::data::detail::PacketKeywords
