#pragma once

namespace zeb::appserver {

class MethodRouter;

// Asset lookups: BemAtivo in its three modes and GetDtultdep.
class AssetMethods {
public:
    static void registerIn(MethodRouter& router);
};

} // namespace zeb::appserver
