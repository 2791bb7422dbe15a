#pragma once

#include <QDateTime>

#include <cstdint>
#include <optional>
#include <string_view>

namespace zeb::data::detail {

// A date-time as stored: whole seconds counted from the start of Julian day 0,
// local time without a zone. Years 1 to 9999.
namespace DateTimeValue {

std::optional<std::int64_t> FromQDateTime(const QDateTime& value);
QDateTime ToQDateTime(std::int64_t value);

// "YYYY-MM-DDTHH:MM:SS", the packet form.
std::optional<std::int64_t> ParseIso(std::string_view text);
constexpr int kIsoLength = 19;
void WriteIso(std::int64_t value, char* out);

} // namespace DateTimeValue

} // namespace zeb::data::detail
