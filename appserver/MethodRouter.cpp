#include "MethodRouter.h"

#include <stdexcept>

namespace zeb::appserver {

void MethodRouter::add(MethodSpec spec) {
    const std::string name = spec.name.toStdString();
    if (!methods_.emplace(name, std::move(spec)).second)
        throw std::logic_error("method registered twice: " + name);
}

const MethodSpec* MethodRouter::find(const std::string& name) const {
    const auto it = methods_.find(name);
    return it == methods_.end() ? nullptr : &it->second;
}

} // namespace zeb::appserver
