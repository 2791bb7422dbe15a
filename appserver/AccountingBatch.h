#pragma once

#include "OperationRules.h"

namespace zeb::appserver {

class CallDatabase;

// The accounting batch of a processed operation: one batch (LOTECTBL) with a
// line per entry of its items, only when debits and credits agree.
class AccountingBatch {
public:
    static void generate(CallDatabase& database, const OperationHeader& header,
                         const QString& operatorCode);
    static void remove(CallDatabase& database, const OperationHeader& header);
};

} // namespace zeb::appserver
