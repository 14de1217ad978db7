// Reading outside input without trusting it: a bounded regular file, and JSON with limits
// on size and nesting. Every reader of layouts, scenes, animations, package lists, store
// files, build settings and server answers goes through these, so any input gives either a
// value or one error line that names the file (or source) and the place.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

struct ReadLimits {
    std::size_t maxBytes = std::size_t{4} << 20;  // larger files and texts are refused
    int maxDepth = 64;                            // arrays and objects (XML: elements) inside each other
};

// The whole content of a regular file of at most maxBytes. A folder, a FIFO, a device (or
// a link to one), a missing, unreadable or larger file gives nullopt and
// "<file>: <reason>" in error. Never blocks on a FIFO, never reads past maxBytes + 1.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                           std::string& error);

// The JSON value of text, or nullopt and "<where>: line L, column C: <reason>" in error.
// Never throws: invalid syntax or UTF-8, numbers out of range (1e400), nesting deeper than
// maxDepth and text longer than maxBytes are errors.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string_view where, std::string& error,
                                        const ReadLimits& limits = {});

// ReadRegularFile then ParseJson, with the file's path as the place.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string& error,
                                           const ReadLimits& limits = {});

// "line L, column C" of a byte offset in text (both from 1).
std::string TextPosition(std::string_view text, std::size_t offset);

// Numbers of a parsed document into the game's types, with their ranges checked: a JSON
// number that does not fit (3e38 * 10 into a float, 2^40 into an int, 1.5 into an int) is
// refused rather than converted.
bool JsonToFloat(const nlohmann::json& j, float& out);
bool JsonToInt(const nlohmann::json& j, int& out);

}  // namespace platform
