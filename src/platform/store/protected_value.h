// Protected<T>: an int, bool or string that behaves as a plain value but is never held in
// memory as it is, so a memory scanner searching for the coin balance finds nothing.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

namespace protected_detail {
// A fresh non-zero random mask (a fast generator per thread, seeded from the system).
std::uint64_t NextMask();
// XORs text in place with the key stream of seed; applying it twice gives the text back.
void Scramble(std::string& text, std::uint64_t seed);
}  // namespace protected_detail

// int and bool: the value XOR a 32-bit mask that is drawn anew on every write.
template <typename T>
class Protected {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, bool>, "Protected holds int, bool or std::string");

public:
    Protected() { Store(T{}); }
    Protected(T value) { Store(value); }  // NOLINT: implicit, behaves as a plain value
    Protected(const Protected& other) { Store(other.value()); }
    Protected& operator=(const Protected& other) {
        Store(other.value());
        return *this;
    }
    Protected& operator=(T value) {
        Store(value);
        return *this;
    }

    T value() const {
        const std::uint32_t bits = _masked ^ _mask;
        if constexpr (std::is_same_v<T, bool>) {
            return bits != 0;
        } else {
            return static_cast<T>(bits);
        }
    }
    operator T() const { return value(); }  // NOLINT: implicit, behaves as a plain value

    friend bool operator==(const Protected& a, const Protected& b) { return a.value() == b.value(); }
    template <typename U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, Protected> && std::equality_comparable_with<T, U>)
    friend bool operator==(const Protected& a, const U& b) {
        return a.value() == b;
    }

    // Arithmetic wraps like unsigned arithmetic instead of overflowing.
    Protected& operator+=(T delta)
        requires std::is_same_v<T, int>
    {
        Store(static_cast<T>(static_cast<std::uint32_t>(value()) + static_cast<std::uint32_t>(delta)));
        return *this;
    }
    Protected& operator-=(T delta)
        requires std::is_same_v<T, int>
    {
        Store(static_cast<T>(static_cast<std::uint32_t>(value()) - static_cast<std::uint32_t>(delta)));
        return *this;
    }
    Protected& operator++()
        requires std::is_same_v<T, int>
    {
        return *this += 1;
    }
    Protected& operator--()
        requires std::is_same_v<T, int>
    {
        return *this -= 1;
    }
    T operator++(int)
        requires std::is_same_v<T, int>
    {
        const T old = value();
        *this += 1;
        return old;
    }
    T operator--(int)
        requires std::is_same_v<T, int>
    {
        const T old = value();
        *this -= 1;
        return old;
    }

private:
    void Store(T value) {
        _mask = static_cast<std::uint32_t>(protected_detail::NextMask());
        _masked = static_cast<std::uint32_t>(value) ^ _mask;
    }

    std::uint32_t _masked = 0;
    std::uint32_t _mask = 0;
};

// Text: the bytes XOR a key stream from a 64-bit seed drawn anew on every write.
template <>
class Protected<std::string> {
public:
    Protected() { Store({}); }
    Protected(std::string_view value) { Store(value); }  // NOLINT: implicit, behaves as a plain value
    Protected(const std::string& value) { Store(value); }
    Protected(const char* value) { Store(value); }
    Protected(const Protected& other) { Store(other.value()); }
    Protected& operator=(const Protected& other) {
        Store(other.value());
        return *this;
    }
    Protected& operator=(std::string_view value) {
        Store(value);
        return *this;
    }
    Protected& operator=(const std::string& value) { return *this = std::string_view(value); }
    Protected& operator=(const char* value) { return *this = std::string_view(value); }

    std::string value() const {
        std::string text = _masked;
        protected_detail::Scramble(text, _seed);
        return text;
    }
    operator std::string() const { return value(); }  // NOLINT: implicit, behaves as a plain value
    size_t size() const { return _masked.size(); }
    bool empty() const { return _masked.empty(); }

    friend bool operator==(const Protected& a, const Protected& b) { return a.value() == b.value(); }
    template <typename U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, Protected> && std::equality_comparable_with<std::string, U>)
    friend bool operator==(const Protected& a, const U& b) {
        return a.value() == b;
    }

private:
    void Store(std::string_view value) {
        _seed = protected_detail::NextMask();
        _masked.assign(value);
        protected_detail::Scramble(_masked, _seed);
    }

    std::string _masked;
    std::uint64_t _seed = 0;
};

using ProtectedInt = Protected<int>;
using ProtectedBool = Protected<bool>;
using ProtectedString = Protected<std::string>;

}  // namespace platform
