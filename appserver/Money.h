#pragma once

#include <cmath>

namespace zeb::appserver {

// Values are kept in cents, half away from zero.
inline double cents(double value) {
    return std::round(value * 100.0) / 100.0;
}

} // namespace zeb::appserver
