#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zeb::appserver {

// The threads that serve connections, one connection at a time each. Unlike
// the library's pool, each thread runs a farewell before it ends, so that
// what it opened for itself (its database connection) is closed in it.
class ConnectionPool : public httplib::TaskQueue {
public:
    ConnectionPool(int threads, std::function<void()> farewell);
    ~ConnectionPool() override;

    void enqueue(std::function<void()> job) override;
    void shutdown() override;

private:
    void work();

    std::function<void()> farewell_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace zeb::appserver
