#pragma once

#include <exception>

namespace zeb {

// A silent abort: ends the current action after its message was shown.
// Handlers up the chain let it pass; the event loop swallows it without a box.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

} // namespace zeb
