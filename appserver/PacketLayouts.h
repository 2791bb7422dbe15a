#pragma once

#include "dataset/FieldDef.h"

#include <vector>

namespace zeb::appserver {

using Layout = std::vector<data::FieldDef>;

// The fields of every data packet the server sends, in the order and with the
// names, types and sizes of the client datasets that load them.
struct PacketLayouts {
    static const Layout& header();             // cdsCapaOperaBem
    static const Layout& item();               // cdsItCapaOperaBem
    static const Layout& asset();              // qryBemAtivo
    static const Layout& lastDepreciation();   // cdsVdDtultDep
    static const Layout& invoiceCheck();       // cdsVerificaNota
    static const Layout& series();             // cdsSerieNF, cdsVdSerie
    static const Layout& invoice();            // cdsNotaFiscal
    static const Layout& itemSpecification();  // cdsEspecItCapa
    static const Layout& specificationCheck(); // cdsVdEspec
    static const Layout& entry();              // cdsCtblItCapa
    static const Layout& account();            // cdsContCtbl, cdsVdContCtbl
    static const Layout& history();            // cdsHistPadr, cdsVdHistPadr
    static const Layout& period();             // cdsVdData
    static const Layout& pending();            // cdsVdBaixaPendente
    static const Layout& writeOff();           // cdsBaixa
};

} // namespace zeb::appserver
