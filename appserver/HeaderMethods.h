#pragma once

namespace zeb::appserver {

class MethodRouter;

// Operation headers: GetCapaOperaBem, PrxCapaOperaBem, SetOperaBem.
class HeaderMethods {
public:
    static void registerIn(MethodRouter& router);
};

} // namespace zeb::appserver
