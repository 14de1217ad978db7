// Format: "{0}"-style placeholders as the game's texts use them ("{0}/{1}").
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace detail {
std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args);

template <typename T>
std::string ToText(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else {
        std::ostringstream s;
        s << value;
        return s.str();
    }
}
}  // namespace detail

// Replaces {N} with the N-th argument; "{{" and "}}" are literal braces.
// An index with no argument is left as written.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return detail::FormatArgs(pattern, {detail::ToText(args)...});
}

}  // namespace platform
