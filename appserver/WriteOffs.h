#pragma once

#include "OperationRules.h"

namespace zeb::appserver {

class CallDatabase;

// What processing does to the assets of an operation, and how cancelling
// takes it back. Processing writes off each item's quantity with its share of
// the asset's values, records the write-off (BAIXABEM) with what it took, and
// stores each item's results; cancelling gives every asset back what its
// write-off took. Both leave the header in its new situation.
class WriteOffs {
public:
    static void process(CallDatabase& database, const OperationHeader& header,
                        const QString& operatorCode);
    static void cancel(CallDatabase& database, const OperationHeader& header);

    // The total ("T") or partial ("P") write-off in force for the asset, made
    // by processing an operation that is still processed; empty when none.
    static QString lastInForce(CallDatabase& database, const QString& company, const QString& asset,
                               const QString& kind, QDateTime* previousPartial = nullptr);
};

} // namespace zeb::appserver
