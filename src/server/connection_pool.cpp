/*
 * Runs queued jobs on worker threads whose number follows the load. enqueue and the workers signal
 * _grow when NeedsThread() holds; the keeper alone starts workers and, until shutdown, joins the
 * ended ones. One mutex guards the queue, the counters and both thread lists. On shutdown the
 * workers still empty the queue before they end.
 */
#include "server/connection_pool.h"

namespace Lumiray::Server {

ConnectionPool::ConnectionPool(std::size_t maxThreads, std::size_t spare, std::chrono::seconds idleExit)
    : _maxThreads(maxThreads == 0 ? 1 : maxThreads), _spare(spare), _idleExit(idleExit) {
    _keeper = std::thread([this] { Keep(); });
}

ConnectionPool::~ConnectionPool() { shutdown(); }

void ConnectionPool::enqueue(std::function<void()> fn) {
    std::lock_guard lock(_mutex);
    if (_shutdown) return;
    _jobs.push_back(std::move(fn));
    _wake.notify_one();
    if (NeedsThread()) _grow.notify_one();
}

// Wants one idle thread for each queued job plus the spares, below the cap: with 3 jobs queued and
// 8 spares, 10 idle threads ask for another and 11 do not. The caller holds _mutex.
bool ConnectionPool::NeedsThread() const {
    return _threads < _maxThreads && (_idle < _jobs.size() + _spare);
}

void ConnectionPool::Keep() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _grow.wait(lock, [this] { return _shutdown || NeedsThread() || !_finished.empty(); });
        if (_shutdown) return;
        JoinFinished(lock);
        if (!NeedsThread()) continue;
        ++_threads;
        ++_idle;  // counted idle from the start, so the keeper does not start it twice
        lock.unlock();  // starting a thread takes a while; enqueue must not wait for it
        std::thread worker([this] { Work(); });
        lock.lock();
        _workers.push_back(std::move(worker));
    }
}

void ConnectionPool::Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        const bool woken = _wake.wait_for(lock, _idleExit, [this] { return _shutdown || !_jobs.empty(); });
        // Queued jobs come first, even in shutdown. With none, a worker ends on shutdown, or after
        // a full idle time-out while more than _spare are idle.
        if (_jobs.empty() && (_shutdown || (!woken && _idle > _spare))) break;
        if (_jobs.empty()) continue;
        --_idle;
        auto job = std::move(_jobs.front());
        _jobs.pop_front();
        if (NeedsThread()) _grow.notify_one();
        lock.unlock();
        job();
        lock.lock();
        ++_idle;
    }
    --_idle;
    --_threads;
    _finished.push_back(std::this_thread::get_id());
    _grow.notify_one();
}

void ConnectionPool::JoinFinished(std::unique_lock<std::mutex>& lock) {
    while (!_finished.empty()) {
        const auto id = _finished.back();
        _finished.pop_back();
        for (auto it = _workers.begin(); it != _workers.end(); ++it) {
            if (it->get_id() != id) continue;
            std::thread done = std::move(*it);
            _workers.erase(it);
            lock.unlock();
            done.join();  // it has left Work(); only its return remains
            lock.lock();
            break;
        }
    }
}

void ConnectionPool::shutdown() {
    std::unique_lock lock(_mutex);
    _shutdown = true;
    _wake.notify_all();
    _grow.notify_all();
    lock.unlock();
    // The keeper goes first, as it may still be adding a worker to the list. The workers are
    // joined unlocked because they need the mutex to leave Work().
    if (_keeper.joinable()) _keeper.join();
    lock.lock();
    std::list<std::thread> workers = std::move(_workers);
    _workers.clear();
    lock.unlock();
    for (auto& worker : workers) worker.join();
}

std::size_t ConnectionPool::threads() const {
    std::lock_guard lock(_mutex);
    return _threads;
}

std::size_t ConnectionPool::busy() const {
    std::lock_guard lock(_mutex);
    return _threads - _idle;
}

}  // namespace Lumiray::Server
