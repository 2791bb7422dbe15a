#pragma once

namespace zeb::appserver {

class MethodRouter;

// Checks before a change: getVdData (open period), getBaixaPendente.
class CheckMethods {
public:
    static void registerIn(MethodRouter& router);
};

} // namespace zeb::appserver
