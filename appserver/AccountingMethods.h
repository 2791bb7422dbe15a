#pragma once

namespace zeb::appserver {

class MethodRouter;

// Accounting entries of an item and their lookups: GetCtblItCapa, GetContCtbl,
// GetHistPadr, GetVdContCtbl, GetVdHistPadr, SetCtblItCapa.
class AccountingMethods {
public:
    static void registerIn(MethodRouter& router);
};

} // namespace zeb::appserver
