#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

namespace levels {

// Calls `work` with every index below `count`, on a few threads, and passes on what it throws.
template <typename Work>
void InParallel(std::size_t count, Work work) {
    constexpr std::size_t kThreads = 3;
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (std::size_t i = 0; i < std::min(kThreads, count); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t index; (index = next++) < count;) work(index);
        }));
    }
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace levels
