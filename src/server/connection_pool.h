// ConnectionPool: the server's task queue, one thread per open connection up to a cap.
// A fixed pool of a few threads is held hostage by a handful of clients that send their
// headers slowly (each keeps a thread while it trickles bytes inside the read time-out);
// here an idle-less pool starts another thread instead, so /health and real clients keep
// being served while hundreds of slow ones hang on. Threads are started by a keeper thread
// that holds a few spare ones ready, never by the accepting thread (its listen backlog is
// short, and a connection waiting for a thread start there would overflow it). Threads left
// idle beyond the spares end after a while; the keeper joins them.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace Lumiray::Server {

class ConnectionPool : public httplib::TaskQueue {
public:
    // maxThreads: connections served at once; more wait in line for a free thread.
    explicit ConnectionPool(std::size_t maxThreads, std::size_t spare = 8,
                            std::chrono::seconds idleExit = std::chrono::seconds(20));
    ~ConnectionPool() override;

    void enqueue(std::function<void()> fn) override;
    void shutdown() override;

    std::size_t threads() const;
    std::size_t busy() const;

private:
    void Work();
    void Keep();
    bool NeedsThread() const;
    void JoinFinished(std::unique_lock<std::mutex>& lock);

    const std::size_t _maxThreads;
    const std::size_t _spare;
    const std::chrono::seconds _idleExit;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _grow;
    std::deque<std::function<void()>> _jobs;
    std::size_t _threads = 0;
    std::size_t _idle = 0;
    bool _shutdown = false;
    std::list<std::thread> _workers;
    std::vector<std::thread::id> _finished;  // workers that ended, for the keeper to join
    std::thread _keeper;
};

}  // namespace Lumiray::Server
