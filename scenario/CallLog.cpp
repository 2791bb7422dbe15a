#include "scenario/CallLog.h"

namespace zeb::scenario {

QString RemoteCall::Describe() const {
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted << QStringLiteral("\"%1\"").arg(argument);
    return QStringLiteral("%1(%2)").arg(method, quoted.join(QStringLiteral(", ")));
}

void CallLog::SetTracing(bool on) {
    tracing_ = on;
    if (!on)
        calls_.clear();
}

void CallLog::Record(const RemoteCall& call) {
    if (!tracing_)
        return;
    printer_(QStringLiteral("call %1 -> %2").arg(call.Describe(), call.outcome));
    calls_.push_back(call);
}

std::optional<RemoteCall> CallLog::TakeNext() {
    if (calls_.empty())
        return std::nullopt;
    RemoteCall call = calls_.front();
    calls_.pop_front();
    return call;
}

} // namespace zeb::scenario
