// CallbackList: the backend library's completion lists (C#-style multicast delegates).
// Adding appends; removing takes away the last occurrence of an equal callback; raising
// calls the entries held when the raise began, in order. Thread-safe: answers arrive on
// worker threads while the game adds and removes handlers on its own.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace OrvexStudio::Vexa::Core {

template <typename... Args>
class CallbackList {
public:
    using Function = void (*)(Args...);
    using Token = std::uint64_t;

    CallbackList() = default;
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    // A plain function; equal to itself.
    void Add(Function function) {
        if (!function) return;
        std::lock_guard lock(_mutex);
        _entries.push_back({function, {}, 0});
    }
    void Remove(Function function) {
        std::lock_guard lock(_mutex);
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if (it->function == function && it->token == 0) {
                _entries.erase(std::next(it).base());
                return;
            }
        }
    }
    // Any callable; removed again through the token it returns.
    Token AddCallable(std::function<void(Args...)> callable) {
        std::lock_guard lock(_mutex);
        const Token token = ++_lastToken;
        _entries.push_back({nullptr, std::move(callable), token});
        return token;
    }
    void RemoveCallable(Token token) {
        std::lock_guard lock(_mutex);
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if (it->token == token) {
                _entries.erase(std::next(it).base());
                return;
            }
        }
    }

    CallbackList& operator+=(Function function) { Add(function); return *this; }
    CallbackList& operator-=(Function function) { Remove(function); return *this; }

    void Raise(Args... args) const {
        std::vector<Entry> snapshot;
        {
            std::lock_guard lock(_mutex);
            snapshot = _entries;
        }
        for (const Entry& e : snapshot) {
            if (e.function) e.function(args...);
            else if (e.callable) e.callable(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    bool empty() const {
        std::lock_guard lock(_mutex);
        return _entries.empty();
    }
    std::size_t size() const {
        std::lock_guard lock(_mutex);
        return _entries.size();
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _entries.clear();
    }

private:
    struct Entry {
        Function function;
        std::function<void(Args...)> callable;
        Token token;
    };
    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
    Token _lastToken = 0;
};

}  // namespace OrvexStudio::Vexa::Core
