/*
 * Converts between millisecond counts and calendar dates with integer arithmetic, and supplies the
 * current instant from the system clock or a settable one. A DateTime holds just civil
 * milliseconds and a kind, and its getters work out their part from that count on each call. The
 * clock functions share one state, which UtcNow and Now both read through CurrentUtcMillis, so
 * advancing the virtual clock moves them together.
 */
#include "platform/core/time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace platform {

namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days, and 719468 days separate 0000-03-01 from 1970-01-01, so the
    // latter gives 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. On an era's last day, 146096 - 100 + 4 - 1 =
    // 145999 gives year 399; without the last term it would be 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t yy = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

// Rounds down where plain division truncates: FloorDiv(-1, 1000) is -1, so instants before 1970
// fall in the right second and day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

struct ClockState {
    bool isVirtual = false;
    double virtualUtcMillis = 0;  // fractional so 1/60 s frames do not drift
};

ClockState& State() {
    static ClockState s;
    return s;
}

std::int64_t SystemUtcMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The clock's current instant, virtual or system.
std::int64_t CurrentUtcMillis() {
    const auto& s = State();
    return s.isVirtual ? static_cast<std::int64_t>(s.virtualUtcMillis) : SystemUtcMillis();
}

// The offset belongs to the instant passed in, so daylight saving follows the virtual date too.
int OffsetAt(std::int64_t utcMillis) {
    std::time_t t = static_cast<std::time_t>(FloorDiv(utcMillis, 1000));
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    DateTime dt;
    // Nothing is range-checked here: a surplus day runs into the next month, so 31 February 2023
    // becomes 3 March.
    dt._millis = (DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
                  hour * 3600 + minute * 60 + second) * 1000;
    dt._kind = kind;
    return dt;
}

DateTime DateTime::FromUnixMillis(std::int64_t millis, Kind kind) {
    DateTime dt;
    dt._millis = millis;
    dt._kind = kind;
    return dt;
}

int DateTime::year() const { int y, m, d; CivilFromDays(FloorDiv(_millis, 86400000), y, m, d); return y; }
int DateTime::month() const { int y, m, d; CivilFromDays(FloorDiv(_millis, 86400000), y, m, d); return m; }
int DateTime::day() const { int y, m, d; CivilFromDays(FloorDiv(_millis, 86400000), y, m, d); return d; }
// Whole hours less the hours in whole days; at -1 ms that is -1 - (-24) = 23.
int DateTime::hour() const { return static_cast<int>(FloorDiv(_millis, 3600000) - FloorDiv(_millis, 86400000) * 24); }
int DateTime::minute() const { return static_cast<int>(FloorDiv(_millis, 60000) - FloorDiv(_millis, 3600000) * 60); }
int DateTime::second() const { return static_cast<int>(FloorDiv(_millis, 1000) - FloorDiv(_millis, 60000) * 60); }
int DateTime::dayOfWeek() const {
    std::int64_t days = FloorDiv(_millis, 86400000);
    // Adding 7 keeps the sum positive before 1970: day -1 gives (-1 + 7 + 4) % 7 = 3, a Wednesday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
}

DateTime DateTime::Date() const {
    DateTime dt = *this;
    dt._millis = FloorDiv(_millis, 86400000) * 86400000;
    return dt;
}

DateTime DateTime::AddSeconds(double seconds) const {
    DateTime dt = *this;
    // The cast truncates, so the half added or subtracted rounds to the nearest millisecond in
    // both directions.
    dt._millis += static_cast<std::int64_t>(seconds * 1000.0 + (seconds >= 0 ? 0.5 : -0.5));
    return dt;
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year(), month(), day(), hour(), minute(), second());
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, Kind kind) {
    int y, mo, d, h, mi, s;
    char sep = 0;
    std::string str(text);
    if (!str.empty() && str.back() == 'Z') str.pop_back();
    int consumed = 0;
    // %n stores the number of characters read and does not count towards the 7 conversions; the
    // check below uses it to reject trailing text.
    if (std::sscanf(str.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &y, &mo, &d, &sep, &h, &mi, &s, &consumed) != 7)
        return std::nullopt;
    if (static_cast<std::size_t>(consumed) != str.size() || (sep != ' ' && sep != 'T')) return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60)
        return std::nullopt;
    // A trailing Z was merely dropped, so the kind comes from the caller. Second 60 passes and
    // becomes second 0 of the next minute.
    auto dt = FromCivil(y, mo, d, h, mi, s, kind);
    if (dt.day() != d) return std::nullopt;  // 31 February and friends
    return dt;
}

DateTime Clock::UtcNow() { return DateTime::FromUnixMillis(CurrentUtcMillis(), DateTime::Kind::Utc); }

DateTime Clock::Now() {
    std::int64_t utc = CurrentUtcMillis();
    return DateTime::FromUnixMillis(utc + static_cast<std::int64_t>(OffsetAt(utc)) * 1000, DateTime::Kind::Local);
}

void Clock::UseSystem() { State().isVirtual = false; }

void Clock::UseVirtual(DateTime utcStart) {
    auto& s = State();
    s.isVirtual = true;
    // The count is taken as UTC whatever kind utcStart carries.
    s.virtualUtcMillis = static_cast<double>(utcStart.civilMillis());
}

bool Clock::isVirtual() { return State().isVirtual; }

void Clock::Advance(double seconds) {
    auto& s = State();
    if (s.isVirtual) s.virtualUtcMillis += seconds * 1000.0;
}

int Clock::LocalOffsetSeconds() { return OffsetAt(CurrentUtcMillis()); }

}  // namespace platform
