/*
 * Queues remote calls under one mutex, so one thread can record while another takes them out.
 * Calls recorded while tracing is off are dropped.
 */
#include "scenario/CallLog.h"

namespace zeb::scenario {

QString RemoteCall::Describe() const {
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted << QStringLiteral("\"%1\"").arg(argument);
    // Both texts go in with one arg call, so a "%2" inside an argument is left as it is.
    return QStringLiteral("%1(%2)").arg(method, quoted.join(QStringLiteral(", ")));
}

bool CallLog::Tracing() const {
    std::lock_guard lock(mutex_);
    return tracing_;
}

void CallLog::SetTracing(bool on) {
    std::lock_guard lock(mutex_);
    tracing_ = on;
    if (!on)
        calls_.clear();
}

void CallLog::Record(const RemoteCall& call) {
    std::lock_guard lock(mutex_);
    if (!tracing_)
        return;
    // Printed under the lock, so the printed order matches the queue; the printer must not call
    // back into this log.
    printer_(QStringLiteral("call %1 -> %2").arg(call.Describe(), call.outcome));
    calls_.push_back(call);
}

std::optional<RemoteCall> CallLog::TakeNext() {
    std::lock_guard lock(mutex_);
    if (calls_.empty())
        return std::nullopt;
    RemoteCall call = calls_.front();
    calls_.pop_front();
    return call;
}

std::vector<RemoteCall> CallLog::TakeAll() {
    std::lock_guard lock(mutex_);
    std::vector<RemoteCall> calls(calls_.begin(), calls_.end());
    calls_.clear();
    return calls;
}

} // namespace zeb::scenario
