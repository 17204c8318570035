/*
 * Shares numbered work among the calling thread and a pool through one atomic counter, which hands
 * each index to a single thread.
 */
#include "engine/render/every_core.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

void onEveryCore(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    std::mutex failed;
    std::exception_ptr failure;
    auto run = [&] {
        try {
            for (std::size_t i = next++; i < count; i = next++) work(i);
        } catch (...) {
            // Leaves no further index to take; items already begun still finish.
            next = count;
            std::lock_guard lock(failed);
            if (!failure) failure = std::current_exception();
        }
    };
    // A few items a thread at least: starting threads costs more than very short work.
    std::size_t threads =
        std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), count / 4 + 1);
    // The caller is one of the threads, so a count of 3 starts none here.
    std::vector<std::jthread> pool;
    for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(run);
    run();
    // Destroying the threads joins them, so failure is read only after the last write.
    pool.clear();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
