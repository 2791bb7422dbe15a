#pragma once

namespace zeb::appserver {

class MethodRouter;

// Operation items: GetItCapaOperaBem, PrxItCapaOperaBem, SetItCapaOperaBem.
class ItemMethods {
public:
    static void registerIn(MethodRouter& router);
};

} // namespace zeb::appserver
