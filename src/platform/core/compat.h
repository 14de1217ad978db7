// Fills the gaps of the browser build's C++ library (emscripten's clang-14-era libc++), so the
// same sources build there: <coroutine> only as <experimental/coroutine>, no std::bit_cast, no
// floating-point std::to_chars / std::from_chars. Natively every part is a no-op. The web
// build force-includes this header into every file; routine.h includes it for <coroutine>.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

#if defined(__EMSCRIPTEN__)
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
To bit_cast(const From& from) noexcept {
    To to;
    memcpy(&to, &from, sizeof to);
    return to;
}
#endif

namespace lumiray_compat {
// The shortest text that reads back as value (as the standard's to_chars without a format:
// the fewer characters of fixed and scientific notation, fixed on a tie).
template <class F>
inline to_chars_result ShortestToChars(char* first, char* last, F value, int maxDigits) {
    char buf[64];
    if (value != value) {
        snprintf(buf, sizeof buf, "%snan", signbit(value) ? "-" : "");
    } else if (value == F(1) / F(0) || value == F(-1) / F(0)) {
        snprintf(buf, sizeof buf, "%sinf", value < 0 ? "-" : "");
    } else if (value == 0) {
        snprintf(buf, sizeof buf, "%s0", signbit(value) ? "-" : "");
    } else {
        char sci[64];
        int digits = 1;
        for (; digits < maxDigits; ++digits) {
            snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
            if (static_cast<F>(strtod(sci, nullptr)) == value) break;
        }
        snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
        // sci: [-]d[.ddd]e±XX → the digits and the decimal exponent.
        const char* p = sci;
        std::string sign = *p == '-' ? (++p, "-") : "";
        std::string mant;
        for (; *p && *p != 'e'; ++p)
            if (*p != '.') mant += *p;
        const int exp = atoi(p + 1);
        std::string s = sign + mant.substr(0, 1);
        if (mant.size() > 1) s += "." + mant.substr(1);
        char e[8];
        snprintf(e, sizeof e, "e%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
        s += e;
        std::string fixed = sign;
        const int n = static_cast<int>(mant.size());
        if (exp < 0) {
            fixed += "0." + std::string(static_cast<size_t>(-exp - 1), '0') + mant;
        } else if (exp + 1 >= n) {
            fixed += mant + std::string(static_cast<size_t>(exp + 1 - n), '0');
        } else {
            fixed += mant.substr(0, static_cast<size_t>(exp + 1)) + "." + mant.substr(static_cast<size_t>(exp + 1));
        }
        snprintf(buf, sizeof buf, "%s", (fixed.size() <= s.size() ? fixed : s).c_str());
    }
    const size_t len = strlen(buf);
    if (static_cast<size_t>(last - first) < len) return {last, errc::value_too_large};
    memcpy(first, buf, len);
    return {first + len, errc()};
}

template <class F>
inline from_chars_result FromCharsFloat(const char* first, const char* last, F& value) {
    std::string text(first, last);
    char* end = nullptr;
    const double d = strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    value = static_cast<F>(d);
    return {first + (end - text.c_str()), errc()};
}
}  // namespace lumiray_compat

inline to_chars_result to_chars(char* first, char* last, float value) {
    return lumiray_compat::ShortestToChars(first, last, value, 9);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return lumiray_compat::ShortestToChars(first, last, value, 17);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return lumiray_compat::FromCharsFloat(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return lumiray_compat::FromCharsFloat(first, last, value);
}

}  // namespace std
#endif
