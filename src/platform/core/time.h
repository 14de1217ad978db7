// Time: frame time (scaled and unscaled), the physics interval, the time scale, and the
// date-time clock, which tests and the headless host can set and move.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Time {
public:
    // Scaled frame time; inside a physics step it is the physics interval.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return 0.02f; }
    static float timeScale();
    static void SetTimeScale(float scale);
    // Scaled game time since start.
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static std::uint64_t frameCount();
};

// A calendar date-time to the millisecond. Local and UTC values are kept apart by kind;
// arithmetic between them is the caller's concern, as with any wall clock.
class DateTime {
public:
    enum class Kind { Local, Utc };

    DateTime() = default;
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              Kind kind = Kind::Local);
    static DateTime FromUnixMillis(std::int64_t millis, Kind kind);

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int dayOfWeek() const;  // 0 = Sunday
    Kind kind() const { return _kind; }
    DateTime Date() const;  // midnight of the same day

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
    // Seconds from other to this.
    double SecondsSince(const DateTime& other) const { return static_cast<double>(_millis - other._millis) / 1000.0; }
    std::int64_t civilMillis() const { return _millis; }

    bool operator==(const DateTime& o) const { return _millis == o._millis; }
    auto operator<=>(const DateTime& o) const { return _millis <=> o._millis; }

    // "yyyy-MM-dd HH:mm:ss": fixed, culture-independent, round-trips to the second.
    std::string ToString() const;
    // Also accepts a "T" separator and a trailing "Z". nullopt on anything else.
    static std::optional<DateTime> Parse(std::string_view text, Kind kind = Kind::Local);

private:
    std::int64_t _millis = 0;  // civil time as milliseconds since 1970-01-01 00:00 of its own calendar
    Kind _kind = Kind::Local;
};

// The date-time source. The system clock by default; a virtual clock that the engine
// advances by each frame's unscaled time when the host asks for one.
class Clock {
public:
    static DateTime Now();
    static DateTime UtcNow();

    static void UseSystem();
    // Starts a virtual clock at utcStart (local time is utcStart plus the local offset).
    static void UseVirtual(DateTime utcStart);
    static bool isVirtual();
    // Moves the virtual clock (time away); ignored by the system clock.
    static void Advance(double seconds);
    // Local time minus UTC, in seconds (the system's offset for the current instant).
    static int LocalOffsetSeconds();
};

}  // namespace platform
