/*
 * Declares the words that identify packets and deltas, and the two-way lookups for types and
 * operations; looking up an unknown word yields an empty optional.
 */
#pragma once

#include "dataset/Delta.h"
#include "dataset/FieldType.h"

#include <optional>
#include <string_view>

// The words of docs/data-packet.md.
namespace zeb::data::detail::PacketKeywords {

constexpr const char* kPacket = "zeb.datapacket";
constexpr const char* kDelta = "zeb.delta";

const char* Type(FieldType type);
std::optional<FieldType> TypeFrom(std::string_view word);
const char* Op(ChangeOp op);
std::optional<ChangeOp> OpFrom(std::string_view word);

} // namespace zeb::data::detail::PacketKeywords
