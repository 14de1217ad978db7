/*
 * Hands work from posting threads to the draining thread through one vector guarded by a mutex.
 * Post appends and wakes waiters, and Drain takes the whole vector and runs it.
 */
#include "platform/net/main_thread_queue.h"

#include "platform/core/log.h"

#include <exception>

namespace platform {

MainThreadQueue& MainThreadQueue::Main() {
    static MainThreadQueue* queue = new MainThreadQueue();  // never destroyed: workers may post at exit
    return *queue;
}

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work) return;
    {
        std::lock_guard lock(_mutex);
        _work.push_back(std::move(work));
    }
    _posted.notify_all();
}

std::size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        // Swapping the batch out lets the work run without the lock, so a job may call Post itself
        // without deadlocking.
        batch.swap(_work);
    }
    for (auto& work : batch) {
        // A job that throws is logged and still counted, and the jobs after it still run.
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("Main-thread work failed: ") + e.what());
        } catch (...) {
            Log::Error("Main-thread work failed");
        }
    }
    return batch.size();
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(_mutex);
    return _work.size();
}

bool MainThreadQueue::WaitForWork(std::chrono::milliseconds limit) const {
    std::unique_lock lock(_mutex);
    return _posted.wait_for(lock, limit, [&] { return !_work.empty(); });
}

}  // namespace platform
