// JSON form of the backend's messages: members by field name, in declaration order, base
// class first; enumerations and 64-bit integers as numbers, floats in their shortest form.
// Reading keeps the default of a member that is absent, matches names exactly or else
// ignoring case, and fails (Parse gives nullopt) on a member of the wrong type.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace OrvexStudio::Vexa::Core::MessageJson {

using Writer = nlohmann::ordered_json;
using Reader = nlohmann::json;

// A member whose value cannot be read into its field.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The shortest decimal text that reads back as the same float: 0.01f -> "0.01".
std::string FloatText(float value);
// The float as a JSON number written in that shortest form.
Writer FloatNumber(float value);

// The member of that name (exact, else case-insensitive), or null.
const Reader* Find(const Reader& object, std::string_view name);

void Read(const Reader& object, std::string_view name, std::string& field);
void Read(const Reader& object, std::string_view name, bool& field);
void Read(const Reader& object, std::string_view name, std::int32_t& field);
void Read(const Reader& object, std::string_view name, std::int64_t& field);
void Read(const Reader& object, std::string_view name, float& field);

// Enumerations travel as their numbers.
template <typename E, typename = std::enable_if_t<std::is_enum_v<E>>>
void Read(const Reader& object, std::string_view name, E& field) {
    std::int64_t value = static_cast<std::int64_t>(field);
    Read(object, name, value);
    field = static_cast<E>(value);
}

// T has ReadJson(const Reader&), which may throw FieldError or a JSON error. nullopt when
// the text is not JSON, is not an object (also a JSON null) or holds a mistyped member.
template <typename T>
std::optional<T> Parse(std::string_view text) {
    try {
        Reader json = Reader::parse(text);
        if (!json.is_object()) return std::nullopt;
        T value;
        value.ReadJson(json);
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// T has WriteJson(Writer&).
template <typename T>
std::string Write(const T& value) {
    Writer json = Writer::object();
    value.WriteJson(json);
    return json.dump();
}

}  // namespace OrvexStudio::Vexa::Core::MessageJson
