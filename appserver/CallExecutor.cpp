/*
 * Calls the method's handler directly, with nothing around it.
 */
#include "CallExecutor.h"

#include "CallContext.h"
#include "MethodEntry.h"

namespace zeb::appserver {

void DirectExecutor::execute(const MethodEntry& method, CallContext& context) {
    method.handler(context);
}

} // namespace zeb::appserver
