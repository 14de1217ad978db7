// The file side shared by both settings stores: a JSON object written one entry per line,
// replaced atomically on every write, and moved aside (never overwritten) when damaged.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::store_file {

struct Contents {
    std::vector<std::pair<std::string, nlohmann::json>> entries;  // what could be read
    bool damaged = false;  // some part of the file could not be read
};

// Reads a store file. Any valid JSON object is accepted (a hand-formatted one too); when the
// file is not valid JSON, each line that still holds one whole `"key": value` entry is kept,
// so an edited or truncated file loses only the lines it broke.
Contents Read(const std::filesystem::path& file);

// "{", one `"key": value` line per entry, "}". Never throws: text that is not UTF-8 is
// replaced (callers check keys and values before they get here).
std::string FormatEntries(const std::map<std::string, nlohmann::json, std::less<>>& entries);

// True when text can be written to JSON unchanged (it is valid UTF-8).
bool IsJsonText(std::string_view text);

// Replaces file with content so that a crash leaves either the old or the new file:
// writes <file>.tmp, fsyncs it, renames it over file and fsyncs the folder.
// Creates the folder when missing. On failure returns false and says why in error.
bool WriteAtomic(const std::filesystem::path& file, std::string_view content, std::string& error);

// Called after every successful WriteAtomic, once the new file is in place (the browser
// build copies the data folder to the page's persistent storage from here). None by default.
void SetAfterWrite(void (*hook)());

// Renames file to the first free name of <file>.corrupt, <file>.corrupt.1, ... so that
// no earlier copy is replaced. Returns the new name, or nullopt with the reason in error.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);

// crypto::Base64Decode that accepts only the canonical form of some bytes (the one
// crypto::Base64Encode writes), so a changed character can never decode to the same bytes.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace platform::store_file
