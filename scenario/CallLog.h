#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace zeb::scenario {

// A remote call as the scenario sees it: its arguments as text.
struct RemoteCall {
    QString method;
    QStringList arguments;
    QString outcome; // "ok", "error: …", "failed: …"

    QString Describe() const;
};

// The remote calls made while tracing is on, printed as they happen and kept
// for `expect call`, which takes them in order.
class CallLog {
public:
    using Printer = std::function<void(const QString& text)>;

    explicit CallLog(Printer printer)
        : printer_(std::move(printer)) {}

    bool Tracing() const { return tracing_; }
    // Turning tracing off forgets the calls not yet expected.
    void SetTracing(bool on);

    void Record(const RemoteCall& call);
    std::optional<RemoteCall> TakeNext();

private:
    Printer printer_;
    bool tracing_ = false;
    std::deque<RemoteCall> calls_;
};

} // namespace zeb::scenario
