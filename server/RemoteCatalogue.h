#pragma once

#include "RemoteMethod.h"

#include <vector>

namespace Zeb00500 {

// Every remote method of the server object "Zeb00500.rdmBaixaBem", in one
// table: names, arguments in order with their kinds, and results.
class RemoteCatalogue {
public:
    static const std::vector<RemoteMethod>& Methods();
    // By exact name, as the server resolves it; zeb::Error for an unknown one.
    static const RemoteMethod& Method(const QString& name);
};

} // namespace Zeb00500
