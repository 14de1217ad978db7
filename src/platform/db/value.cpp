/*
 * Converts date-times to and from their SQL text and takes one from the local clock. ToString pads
 * its fields to fixed widths, and Parse depends on that layout: it reads each field at a fixed
 * offset instead of splitting the text.
 */
#include "platform/db/value.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace platform::db {

DateTime DateTime::Now() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    DateTime t;
    // tm counts years from 1900 and months from 0.
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec;
    return t;
}

std::string DateTime::ToString() const {
    char text[40];
    if (microsecond)
        std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d.%06d", year, month, day, hour, minute, second,
                      microsecond);
    else
        std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Reads exactly count digits starting at at, and leaves out unchanged on failure. The length
    // check comes first, so short or empty text is refused before any character is read.
    auto digits = [&](std::size_t at, std::size_t count, int& out) {
        if (at + count > text.size()) return false;
        int v = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            v = v * 10 + (text[i] - '0');
        }
        out = v;
        return true;
    };
    DateTime t;
    if (!digits(0, 4, t.year) || text.size() < 10 || text[4] != '-' || !digits(5, 2, t.month) || text[7] != '-' ||
        !digits(8, 2, t.day))
        return std::nullopt;
    if (text.size() == 10) return t;
    if (text.size() < 19 || (text[10] != ' ' && text[10] != 'T') || !digits(11, 2, t.hour) || text[13] != ':' ||
        !digits(14, 2, t.minute) || text[16] != ':' || !digits(17, 2, t.second))
        return std::nullopt;
    if (text.size() == 19) return t;
    // Lengths 21 to 26 pass, which means a dot and one to six digits.
    if (text[19] != '.' || text.size() > 26 || text.size() == 20) return std::nullopt;
    int fraction = 0;
    const std::size_t count = text.size() - 20;
    if (!digits(20, count, fraction)) return std::nullopt;
    // Scales a short fraction to microseconds: ".5" is multiplied by 10 five times and gives
    // 500000.
    for (std::size_t i = count; i < 6; ++i) fraction *= 10;
    t.microsecond = fraction;
    return t;
}

}  // namespace platform::db
