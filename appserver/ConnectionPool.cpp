/*
 * Runs queued jobs on a fixed set of threads. enqueue adds at the back, each thread takes from the
 * front in work, and shutdown lets the queue drain before it joins the threads.
 */
#include "ConnectionPool.h"

namespace zeb::appserver {

ConnectionPool::ConnectionPool(int threads, std::function<void()> farewell)
    : farewell_(std::move(farewell)) {
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] { work(); });
}

ConnectionPool::~ConnectionPool() {
    shutdown();
}

void ConnectionPool::enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    ready_.notify_one();
}

void ConnectionPool::shutdown() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    for (std::thread& thread : threads_)
        if (thread.joinable())
            thread.join();
}

void ConnectionPool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            // The condition is tested under the lock, so a job queued or a stop set before the
            // wait began is not missed.
            ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Jobs already queued are served before the thread ends.
            if (jobs_.empty())
                break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Run outside the lock, so a long job holds up neither enqueue nor the other threads.
        job();
    }
    if (farewell_)
        farewell_();
}

} // namespace zeb::appserver
