#pragma once

#include <QFlags>

namespace zeb::data {

enum class LocateOption {
    CaseInsensitive = 0x1,
    PartialKey = 0x2, // a string key matches the start of the field's text
};
Q_DECLARE_FLAGS(LocateOptions, LocateOption)

} // namespace zeb::data

Q_DECLARE_OPERATORS_FOR_FLAGS(zeb::data::LocateOptions)
