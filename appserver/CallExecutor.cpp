#include "CallExecutor.h"

#include "CallContext.h"
#include "MethodSpec.h"

namespace zeb::appserver {

void DirectExecutor::execute(const MethodSpec& method, CallContext& context) {
    method.handler(context);
}

} // namespace zeb::appserver
