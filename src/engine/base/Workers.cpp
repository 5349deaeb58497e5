#include "engine/base/Workers.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include <pthread.h>
#include <sys/resource.h>

namespace engine {
namespace {

// A tenth of a busy processor beside a normal thread: enough to keep a scene change going on a machine that is busy
// with other programs.
constexpr int kNiceness = 10;

class Pool {
public:
    explicit Pool(Pool* parents) : parents_(parents) {}

    void Prepare(int threads) {
        const std::scoped_lock lock(mutex_);
        while (threads_ < threads) Grow();
    }

    void Post(std::function<void()> job) {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        if (jobs_.size() > idle_) Grow();
        waiting_.notify_one();
    }

private:
    // Called with the mutex held.
    void Grow() {
        ++threads_;
        std::thread([this] { Work(); }).detach();
    }

    [[noreturn]] void Work() {
        // Their work is never what the player waits for most: the window opens meanwhile on a thread of its own.
        setpriority(PRIO_PROCESS, 0, kNiceness);
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            waiting_.wait(lock, [this] { return !jobs_.empty(); });
            --idle_;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            job = nullptr;
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable waiting_;
    std::deque<std::function<void()>> jobs_;
    std::size_t idle_ = 0;
    int threads_ = 0;
    [[maybe_unused]] Pool* parents_;  // that of the process this one was forked from, kept where a leak check finds it
};

// Never destroyed: the threads wait on it until the process ends.
std::atomic<Pool*> pool = nullptr;
Pool* forsaken = nullptr;

Pool& ThePool() {
    [[maybe_unused]] static const bool watchingForks = [] {
        // A forked child has none of the threads. It may not allocate at the fork, for another thread may have held the
        // allocator then, and makes a pool of its own when it first needs one.
        pthread_atfork(nullptr, nullptr, [] {
            if (Pool* parents = pool.exchange(nullptr)) forsaken = parents;
        });
        return true;
    }();
    Pool* current = pool.load();
    if (!current) {
        auto made = std::make_unique<Pool>(forsaken);
        if (pool.compare_exchange_strong(current, made.get())) current = made.release();
    }
    return *current;
}

}  // namespace

void Workers::Prepare(int threads) {
    ThePool().Prepare(threads);
}

void Workers::Post(std::function<void()> job) {
    ThePool().Post(std::move(job));
}

}  // namespace engine
