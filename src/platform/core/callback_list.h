// Callback lists: ordered lists of callbacks with value semantics.
//  - Raise calls the entries the list held when the raise began, in order.
//  - Add appends; adding another list appends a copy of the entries it holds now.
//  - Remove removes the last occurrence of an equal callback.
// Entries bound by a layout remember their target and operation so a copied node's lists
// point into the copy; entries added by code are dropped when a node is copied (the copy's
// own creation step adds them again).
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/handle.h"

namespace platform {

// What a layout binding is: an operation of a component (or node) with an optional fixed
// argument. Defined by the registry; callback lists only carry it along.
struct Binding;

template <typename... Args>
class Callback {
public:
    Callback() = default;
    // A free callback; equal only to copies of itself.
    template <typename F, typename = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                                      !std::is_same_v<std::decay_t<F>, Callback>>>
    Callback(F&& fn) : _fn(std::forward<F>(fn)), _id(NextId()) {}

    // A member function of an object; equal to every callback made from the same object
    // and member, as a method group is.
    template <typename T>
    static Callback Method(T* object, void (T::*method)(Args...)) {
        Callback c;
        c._fn = [h = Handle<T>(object), method](Args... args) {
            if (T* o = h.get()) (o->*method)(args...);
        };
        c._object = object;
        static_assert(sizeof(method) <= sizeof(c._method));
        std::memcpy(c._method, &method, sizeof(method));
        return c;
    }

    static Callback Bound(std::function<void(Args...)> fn, std::shared_ptr<const Binding> binding) {
        Callback c(std::move(fn));
        c._binding = std::move(binding);
        return c;
    }

    void operator()(Args... args) const {
        if (_fn) _fn(args...);
    }
    explicit operator bool() const { return static_cast<bool>(_fn); }
    bool operator==(const Callback& o) const {
        if (_object || o._object)
            return _object == o._object && std::memcmp(_method, o._method, sizeof(_method)) == 0;
        return _id == o._id;
    }
    const std::shared_ptr<const Binding>& binding() const { return _binding; }

private:
    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }
    std::function<void(Args...)> _fn;
    std::uint64_t _id = 0;
    const void* _object = nullptr;
    unsigned char _method[2 * sizeof(void*)] = {};
    std::shared_ptr<const Binding> _binding;
};

template <typename... Args>
class CallbackList {
public:
    using Entry = Callback<Args...>;

    void Add(Entry callback) { _entries.push_back(std::move(callback)); }
    // Appends a copy of the entries other holds now.
    void Add(const CallbackList& other) {
        auto copy = other._entries;  // other may be *this
        _entries.insert(_entries.end(), copy.begin(), copy.end());
    }
    template <typename T>
    void Add(T* object, void (T::*method)(Args...)) { Add(Entry::Method(object, method)); }

    // Removes the last occurrence of callback, if any.
    void Remove(const Entry& callback) {
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if (*it == callback) {
                _entries.erase(std::next(it).base());
                return;
            }
        }
    }
    template <typename T>
    void Remove(T* object, void (T::*method)(Args...)) { Remove(Entry::Method(object, method)); }
    // Removes the last occurrence of each entry of other.
    void Remove(const CallbackList& other) {
        auto copy = other._entries;
        for (auto it = copy.rbegin(); it != copy.rend(); ++it) Remove(*it);
    }

    CallbackList& operator+=(Entry callback) { Add(std::move(callback)); return *this; }
    CallbackList& operator+=(const CallbackList& other) { Add(other); return *this; }
    CallbackList& operator-=(const Entry& callback) { Remove(callback); return *this; }

    // Calls the entries held when the raise began; changes made by a callback affect later raises.
    void Raise(Args... args) const {
        if (_entries.empty()) return;
        if (_entries.size() == 1) {
            Entry only = _entries.front();
            only(args...);
            return;
        }
        std::vector<Entry> snapshot = _entries;
        for (const Entry& e : snapshot) e(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    void Clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    const std::vector<Entry>& entries() const { return _entries; }
    std::vector<Entry>& mutableEntries() { return _entries; }

private:
    std::vector<Entry> _entries;
};

using Callbacks = CallbackList<>;

}  // namespace platform
