// Values that travel to and from the database: NULL, 64-bit integers, doubles, text (raw
// bytes, UTF-8 for text columns) and date-times.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform::db {

// A DATETIME without a time zone.
struct DateTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
    int microsecond = 0;

    // Now on the local clock, whole seconds (what a DATETIME column keeps).
    static DateTime Now();
    // "YYYY-MM-DD HH:MM:SS", with ".ffffff" when microsecond is set.
    std::string ToString() const;
    // "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or with a fraction; nullopt for anything else.
    static std::optional<DateTime> Parse(std::string_view text);

    auto operator<=>(const DateTime&) const = default;
};

using Value = std::variant<std::monostate, std::int64_t, double, std::string, DateTime>;

inline bool IsNull(const Value& v) { return std::holds_alternative<std::monostate>(v); }

}  // namespace platform::db
