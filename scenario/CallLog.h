#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace zeb::scenario {

// A remote call as the scenario sees it: its arguments as text.
struct RemoteCall {
    QString method;
    QStringList arguments;
    QString outcome; // "ok", "error: …", "failed: …"

    QString Describe() const;
};

// The remote calls made while tracing is on, printed as they happen and kept
// for `expect call`, which takes them in order. Calls may be recorded from
// another thread (the call tracer's) while the screen waits for them.
class CallLog {
public:
    using Printer = std::function<void(const QString& text)>;

    explicit CallLog(Printer printer)
        : printer_(std::move(printer)) {}

    bool Tracing() const;
    // Turning tracing off forgets the calls not yet expected.
    void SetTracing(bool on);

    void Record(const RemoteCall& call);
    std::optional<RemoteCall> TakeNext();
    std::vector<RemoteCall> TakeAll();

private:
    Printer printer_;
    mutable std::mutex mutex_;
    bool tracing_ = false;
    std::deque<RemoteCall> calls_;
};

} // namespace zeb::scenario
