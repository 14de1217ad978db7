// JSON form of the backend's messages: members by field name, in declaration order, base
// class first; enumerations and 64-bit integers as numbers, floats in their shortest form.
// Reading keeps the default of a member that is absent, matches names exactly or else
// ignoring case, and fails (Parse gives nullopt) on a member of the wrong type.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "platform/core/bounded_read.h"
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
    using U = std::underlying_type_t<E>;
    std::int64_t value = static_cast<std::int64_t>(field);
    Read(object, name, value);
    if (std::cmp_less(value, std::numeric_limits<U>::lowest()) || std::cmp_greater(value, std::numeric_limits<U>::max()))
        throw FieldError("member " + std::string(name) + " is out of range");
    field = static_cast<E>(static_cast<U>(value));
}

// T has ReadJson(const Reader&), which may throw FieldError or a JSON error. nullopt when
// the text is not JSON, is not an object (also a JSON null) or holds a mistyped member.
// Answers larger than kMaxAnswerBytes or nested deeper than kMaxAnswerDepth are refused.
inline constexpr std::size_t kMaxAnswerBytes = std::size_t{1} << 20;
inline constexpr int kMaxAnswerDepth = 32;
template <typename T>
std::optional<T> Parse(std::string_view text) {
    std::string error;
    auto json = ::platform::ParseJson(text, "answer", error, ::platform::ReadLimits{kMaxAnswerBytes, kMaxAnswerDepth});
    if (!json || !json->is_object()) return std::nullopt;
    try {
        T value;
        value.ReadJson(*json);
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// T has WriteJson(Writer&).
// Never throws: text that is not UTF-8 is written as U+FFFD, which the cipher's ASCII form
// then turns into "?" like any other non-ASCII character.
template <typename T>
std::string Write(const T& value) {
    Writer json = Writer::object();
    value.WriteJson(json);
    return json.dump(-1, ' ', false, Writer::error_handler_t::replace);
}

}  // namespace OrvexStudio::Vexa::Core::MessageJson
