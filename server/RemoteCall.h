#pragma once

#include "CallArgument.h"
#include "RemoteMethod.h"

#include "dataset/ClientDataSet.h"

#include <QString>

#include <functional>
#include <vector>

class TNetConnection;

namespace Zeb00500 {

// Calls catalogued methods through a connection's AppServer, the way every
// caller does: the arguments are checked against the catalogue before
// anything is sent, every result but a number goes through the result check
// (Consiste::CheckResultServ with true and 0), and a data packet replaces the
// rows of its dataset. A result reporting an error shows the server's message
// and aborts the action; the dataset then keeps its rows.
class RemoteCall {
public:
    // Finds the client dataset a data packet goes into, by name.
    using DataSets = std::function<zeb::data::ClientDataSet&(const QString& name)>;

    RemoteCall(TNetConnection& connection, DataSets dataSets);

    // The number of a number method as text; "" for the other kinds.
    QString Call(const RemoteMethod& method, const std::vector<CallArgument>& arguments) const;
    // By the method's name in the catalogue.
    QString Call(const QString& method, const std::vector<CallArgument>& arguments) const;

private:
    TNetConnection& connection_;
    DataSets dataSets_;
};

} // namespace Zeb00500
