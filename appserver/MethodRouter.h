#pragma once

#include "MethodSpec.h"

#include <string>
#include <unordered_map>

namespace zeb::appserver {

// Method name → method. Names are matched exactly, letter case included.
class MethodRouter {
public:
    void add(MethodSpec spec);
    const MethodSpec* find(const std::string& name) const;

private:
    std::unordered_map<std::string, MethodSpec> methods_;
};

} // namespace zeb::appserver
