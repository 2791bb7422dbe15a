/*
 * Runs one catalogued call: the arguments are matched and converted before anything is sent, and
 * the answer is then handled by the method's result kind.
 */
#include "RemoteCall.h"

#include "RemoteCatalogue.h"

#include "framework/Consiste.h"
#include "framework/TNetConnection.h"

namespace Zeb00500 {

RemoteCall::RemoteCall(TNetConnection& connection, DataSets dataSets)
    : connection_(connection)
    , dataSets_(std::move(dataSets)) {}

QString RemoteCall::Call(const RemoteMethod& method,
                         const std::vector<CallArgument>& arguments) const {
    method.Match(arguments);
    // The dataset is looked up before the call, so a lookup that throws stops it before the server
    // has done any work.
    zeb::data::ClientDataSet* target =
        method.result == ResultKind::DataPacket ? &dataSets_(method.dataSet) : nullptr;
    std::vector<RemoteArgument> wire;
    wire.reserve(arguments.size());
    for (const CallArgument& argument : arguments)
        wire.push_back(argument.ForAppServer());
    const RemoteResult result = connection_.AppServer().Call(method.name, wire);
    if (method.result == ResultKind::Number)
        return result.AsString();
    // Must come before SetData: the payload is only loaded once the check has let the result
    // through.
    const QByteArray payload = Consiste::CheckResultServ(result, true, 0);
    if (target)
        target->SetData(payload);
    return QString();
}

QString RemoteCall::Call(const QString& method, const std::vector<CallArgument>& arguments) const {
    return Call(RemoteCatalogue::Method(method), arguments);
}

} // namespace Zeb00500
