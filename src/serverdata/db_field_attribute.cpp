/*
 * Turns one database value into the C++ type of a model field, with one overload per target type.
 * Codec::From in the header handles NULL before it calls in here, and it sends narrower integers
 * and floating point fields through the int64 and double overloads. An overload tries the stored
 * kinds it accepts in turn; when none fits it sets why and returns false, which makes the
 * repository's Read drop the whole result.
 */
#include "serverdata/db_field_attribute.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace OrvexStudio::Vexa::Core::Attributes::detail {

using platform::db::DateTime;
using platform::db::Value;

bool FromValue(const Value& v, bool& out, std::string& why) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) {
        out = *i != 0;
        return true;
    }
    if (const auto* s = std::get_if<std::string>(&v)) {
        // The comma operator assigns out and then returns true. Text must match one of these
        // spellings exactly, so "2" is refused although the integer 2 reads as true.
        if (*s == "1" || *s == "true" || *s == "True" || *s == "TRUE") return out = true, true;
        if (*s == "0" || *s == "false" || *s == "False" || *s == "FALSE") return out = false, true;
    }
    why = "the value is not true or false";
    return false;
}

bool FromValue(const Value& v, std::int64_t& out, std::string& why) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return out = *i, true;
    if (const auto* d = std::get_if<double>(&v)) {
        // 9.2e18 lies just under the int64 maximum of about 9.223e18, so the cast cannot overflow.
        // 3.0 reads as 3, while 3.5 and NaN fail the trunc test.
        if (std::trunc(*d) == *d && *d >= -9.2e18 && *d <= 9.2e18) return out = static_cast<std::int64_t>(*d), true;
    } else if (const auto* s = std::get_if<std::string>(&v)) {
        // The whole text must be consumed: "12abc" is refused even though out already holds 12 by
        // then.
        auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), out);
        if (ec == std::errc() && end == s->data() + s->size() && !s->empty()) return true;
    }
    why = "the value is not a whole number";
    return false;
}

bool FromValue(const Value& v, double& out, std::string& why) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return out = static_cast<double>(*i), true;
    if (const auto* d = std::get_if<double>(&v)) return out = *d, true;
    if (const auto* s = std::get_if<std::string>(&v)) {
        char* end = nullptr;
        out = std::strtod(s->c_str(), &end);
        if (!s->empty() && end == s->c_str() + s->size()) return true;
    }
    why = "the value is not a number";
    return false;
}

bool FromValue(const Value& v, std::string& out, std::string& why) {
    if (const auto* s = std::get_if<std::string>(&v)) return out = *s, true;
    if (const auto* i = std::get_if<std::int64_t>(&v)) return out = std::to_string(*i), true;
    if (const auto* d = std::get_if<double>(&v)) {
        char text[32];
        // to_chars writes the shortest text that reads back as the same double and no terminator,
        // so r.ptr marks the end.
        auto r = std::to_chars(text, text + sizeof(text), *d);
        return out.assign(text, r.ptr), true;
    }
    if (const auto* t = std::get_if<DateTime>(&v)) return out = t->ToString(), true;
    why = "the value is not text";
    return false;
}

bool FromValue(const Value& v, DateTime& out, std::string& why) {
    if (const auto* t = std::get_if<DateTime>(&v)) return out = *t, true;
    if (const auto* s = std::get_if<std::string>(&v)) {
        if (auto parsed = DateTime::Parse(*s)) return out = *parsed, true;
    }
    why = "the value is not a date and time";
    return false;
}

}  // namespace OrvexStudio::Vexa::Core::Attributes::detail
