#pragma once

#include "MethodEntry.h"

#include <string>
#include <unordered_map>

namespace zeb::appserver {

// Method name → method. Names are matched exactly, letter case included.
class MethodRouter {
public:
    void add(MethodEntry entry);
    const MethodEntry* find(const std::string& name) const;

private:
    std::unordered_map<std::string, MethodEntry> methods_;
};

} // namespace zeb::appserver
