#pragma once

namespace zeb::appserver {

class MethodRouter;

// Series and invoices: VerificaNota, PesqSerie, VDSERIE, GetNotaFiscal.
class FiscalMethods {
public:
    static void registerIn(MethodRouter& router);
};

} // namespace zeb::appserver
