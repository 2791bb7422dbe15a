/*
 * Keeps the open sessions in a map guarded by one mutex, each with the time of its last use. No
 * timer runs: stale entries go when a login or a count sweeps the map, or when their own token is
 * looked up.
 */
#include "SessionStore.h"

#include <QRandomGenerator>

#include <array>

namespace zeb::appserver {

SessionStore::SessionStore(std::chrono::seconds idleTime)
    : idleTime_(idleTime) {}

QString SessionStore::newToken() {
    // Eight words of 32 bits make 32 bytes, hence a token of 64 hex digits.
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    QByteArray bytes(reinterpret_cast<const char*>(words.data()),
                     static_cast<qsizetype>(words.size() * sizeof(quint32)));
    return QString::fromLatin1(bytes.toHex());
}

QString SessionStore::open(const Session& session) {
    const QString token = newToken();
    const auto now = Clock::now();
    std::lock_guard lock(mutex_);
    // A token that is never presented again never reaches find(), so logins sweep such entries
    // out.
    dropExpired(now);
    entries_[token.toStdString()] = Entry{session, now};
    return token;
}

std::optional<Session> SessionStore::find(const QString& token) {
    const auto now = Clock::now();
    std::lock_guard lock(mutex_);
    const auto it = entries_.find(token.toStdString());
    if (it == entries_.end())
        return std::nullopt;
    // With an idle time of 1800 seconds, a token last used exactly 1800 seconds ago still counts.
    if (now - it->second.lastUsed > idleTime_) {
        entries_.erase(it);
        return std::nullopt;
    }
    it->second.lastUsed = now;
    return it->second.session;
}

void SessionStore::close(const QString& token) {
    std::lock_guard lock(mutex_);
    entries_.erase(token.toStdString());
}

std::size_t SessionStore::size() {
    std::lock_guard lock(mutex_);
    dropExpired(Clock::now());
    return entries_.size();
}

// The caller must already hold mutex_, which cannot be locked twice by one thread.
void SessionStore::dropExpired(Clock::time_point now) {
    std::erase_if(entries_,
                  [&](const auto& entry) { return now - entry.second.lastUsed > idleTime_; });
}

} // namespace zeb::appserver
