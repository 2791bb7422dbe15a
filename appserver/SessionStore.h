#pragma once

#include "Session.h"

#include <QString>

#include <chrono>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace zeb::appserver {

// Tokens handed out at login, kept in memory only; a token unused for longer
// than the idle time is forgotten. Shared by every connection thread.
class SessionStore {
public:
    using Clock = std::chrono::steady_clock;

    explicit SessionStore(std::chrono::seconds idleTime);

    QString open(const Session& session);
    // The session of a live token, which counts as a use of it.
    std::optional<Session> find(const QString& token);
    void close(const QString& token);
    std::size_t size();

    static QString newToken();

private:
    struct Entry {
        Session session;
        Clock::time_point lastUsed;
    };
    void dropExpired(Clock::time_point now);

    std::chrono::seconds idleTime_;
    std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
};

} // namespace zeb::appserver
