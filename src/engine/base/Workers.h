#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace engine {

// Runs jobs on threads that it keeps. While a library is being loaded, as the graphics driver is while the window
// opens, the C library holds every new thread back until the loading is done; a job given to a kept thread starts at
// once. A job never waits for another to finish: when every kept thread is busy, a new one is made.
class Workers {
public:
    // Makes threads ahead of need, up to that many in all.
    static void Prepare(int threads);

    template <class Job>
    static std::future<std::invoke_result_t<Job>> Run(Job job) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
        std::future<std::invoke_result_t<Job>> result = task->get_future();
        Post([task] { (*task)(); });
        return result;
    }

private:
    static void Post(std::function<void()> job);
};

}  // namespace engine
