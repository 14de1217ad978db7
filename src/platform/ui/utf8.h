// UTF-8 reading shared by the widgets (typing, measuring) and the text renderer.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

// Whether the byte continues a multi-byte sequence rather than starting a code point.
inline bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The code point starting at byte i, with next set to the byte after it. A broken or cut
// sequence gives nothing and takes one byte, so reading goes on at the following byte.
inline std::optional<char32_t> DecodeUtf8(std::string_view s, std::size_t i, std::size_t& next) {
    auto b = static_cast<unsigned char>(s[i]);
    std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    next = i + 1;
    if (len == 0 || i + len > s.size()) return std::nullopt;
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < len; ++k) {
        if (!IsUtf8Continuation(s[i + k])) return std::nullopt;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    next = i + len;
    return cp;
}

// Code points in s, counted by the bytes that start one.
inline std::size_t CountCodePoints(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if (!IsUtf8Continuation(c)) ++n;
    return n;
}

}  // namespace platform
