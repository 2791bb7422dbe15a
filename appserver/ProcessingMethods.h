#pragma once

namespace zeb::appserver {

class MethodRouter;

// Processing and its undoing: SetProcessar, GetBaixa, updBem, SetCancelarProc,
// GetContabilizar, SetCancelaConta.
class ProcessingMethods {
public:
    static void registerIn(MethodRouter& router);
};

} // namespace zeb::appserver
