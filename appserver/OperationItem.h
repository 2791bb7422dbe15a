#pragma once

#include "OperationRules.h"

namespace zeb::appserver {

// The item that an especificação or an accounting entry belongs to: it must exist,
// in a pending operation dated inside the open period.
class OperationItem {
public:
    static OperationHeader requireOpen(CallDatabase& database, const QString& company,
                                       const QString& simulation, const QString& operation,
                                       const QString& item);
};

} // namespace zeb::appserver
