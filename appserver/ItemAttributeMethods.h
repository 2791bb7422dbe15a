#pragma once

namespace zeb::appserver {

class MethodRouter;

// Item specifications: GetEspecItCapa, GetVdEspec, SetEspecItBem.
class ItemAttributeMethods {
public:
    static void registerIn(MethodRouter& router);
};

} // namespace zeb::appserver
