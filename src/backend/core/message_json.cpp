/*
 * Moves single JSON members into typed fields and gives floats their shortest text. Each Read here
 * looks its member up with Find, leaves the field alone when there is none, and throws FieldError
 * through Mistyped when the value does not fit; Parse catches that and returns nullopt.
 */
#include "backend/core/message_json.h"

#include <charconv>
#include <limits>

#include "platform/core/ascii.h"

namespace OrvexStudio::Vexa::Core::MessageJson {

namespace {

using ::platform::EqualIgnoringCase;

[[noreturn]] void Mistyped(std::string_view name, const char* wanted) {
    throw FieldError("member " + std::string(name) + " is not " + wanted);
}

// Unsigned values are tested first because is_number_integer is true for them too, and
// 9223372036854775808 would otherwise turn negative instead of being refused. A number written as
// 1.0 is a float to the parser and is refused as well.
std::int64_t ReadInteger(const Reader& value, std::string_view name) {
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) Mistyped(name, "a 64-bit integer");
        return static_cast<std::int64_t>(u);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    Mistyped(name, "an integer");
}

}  // namespace

std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // to_chars writes no terminating NUL, so the length comes from result.ptr.
    return std::string(buffer, result.ptr);
}

// Widening 0.01f straight to double would print as 0.009999999776482582; going through the text
// "0.01" gives the double that prints as 0.01.
Writer FloatNumber(float value) { return Writer(std::stod(FloatText(value))); }

const Reader* Find(const Reader& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    if (auto it = object.find(name); it != object.end()) return &*it;
    // Reached only without an exact match. Keys are held sorted, so among several candidates the
    // first in that order wins: "GAMEID" before "gameid". The pointer returned points into object
    // and lives no longer than it.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (EqualIgnoringCase(it.key(), name)) return &*it;
    return nullptr;
}

void Read(const Reader& object, std::string_view name, std::string& field) {
    const Reader* v = Find(object, name);
    if (!v) return;
    // Only strings accept a JSON null; the other overloads here treat it as a mistyped member.
    if (v->is_null()) field.clear();  // an absent string
    else if (v->is_string()) field = v->get<std::string>();
    else Mistyped(name, "a string");
}

void Read(const Reader& object, std::string_view name, bool& field) {
    const Reader* v = Find(object, name);
    if (!v) return;
    if (!v->is_boolean()) Mistyped(name, "true or false");
    field = v->get<bool>();
}

void Read(const Reader& object, std::string_view name, std::int32_t& field) {
    const Reader* v = Find(object, name);
    if (!v) return;
    std::int64_t value = ReadInteger(*v, name);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        Mistyped(name, "a 32-bit integer");
    field = static_cast<std::int32_t>(value);
}

void Read(const Reader& object, std::string_view name, std::int64_t& field) {
    const Reader* v = Find(object, name);
    if (!v) return;
    field = ReadInteger(*v, name);
}

void Read(const Reader& object, std::string_view name, float& field) {
    const Reader* v = Find(object, name);
    if (!v) return;
    if (!v->is_number()) Mistyped(name, "a number");
    if (!::platform::JsonToFloat(*v, field)) Mistyped(name, "a number in the range of a float");
}

}  // namespace OrvexStudio::Vexa::Core::MessageJson
