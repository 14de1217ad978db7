// MainThreadQueue: work posted from any thread, run by the main loop when it drains the
// queue once per frame (completions of downloads, answers of worker-thread requests).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class MainThreadQueue {
public:
    // The queue the game's main loop drains every frame.
    static MainThreadQueue& Main();

    // Thread-safe.
    void Post(std::function<void()> work);
    // Runs, in posting order, everything posted before the call (work posted while draining
    // waits for the next drain). Returns how many ran. Call on the owning thread only.
    std::size_t Drain();
    std::size_t Pending() const;
    // Blocks until something is pending or the limit passes; true when something is pending.
    bool WaitForWork(std::chrono::milliseconds limit) const;

private:
    mutable std::mutex _mutex;
    mutable std::condition_variable _posted;
    std::vector<std::function<void()>> _work;
};

}  // namespace platform
