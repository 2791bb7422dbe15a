/*
 * Keeps methods by name; looking up an unknown name gives null, so callers must test for it.
 */
#include "MethodRouter.h"

#include <stdexcept>

namespace zeb::appserver {

void MethodRouter::add(MethodEntry entry) {
    // Taken before the move, which may empty entry even when emplace fails.
    const std::string name = entry.name.toStdString();
    if (!methods_.emplace(name, std::move(entry)).second)
        throw std::logic_error("method registered twice: " + name);
}

const MethodEntry* MethodRouter::find(const std::string& name) const {
    const auto it = methods_.find(name);
    return it == methods_.end() ? nullptr : &it->second;
}

} // namespace zeb::appserver
