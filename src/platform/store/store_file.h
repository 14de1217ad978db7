// The file side shared by both settings stores: a JSON object written one entry per line,
// replaced atomically on every write, and moved aside (never overwritten) when damaged.
#pragma once

#include <filesystem>
#include <functional>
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
// writes <file>.tmp.<pid>.<n> (a name no other process uses), fsyncs it, renames it over
// file and fsyncs the folder. Creates the folder when missing. On failure returns false and
// says why in error.
bool WriteAtomic(const std::filesystem::path& file, std::string_view content, std::string& error);

// Removes file (missing is fine) and fsyncs its folder; a step like a rename (see below).
bool RemoveDurably(const std::filesystem::path& file, std::string& error);

// Removes the temporary files killed writers left in folder (<name>.tmp.<pid>.<n>, of any
// WriteAtomic). Only for the process that owns the folder: another one may be writing them.
void RemoveStaleTemps(const std::filesystem::path& folder);

// Fault injection for tests. Every rename or removal above that changes what a store file
// holds is one numbered step (from 1, per process). Before each step the hook decides.
// Without a hook, the variables LUMIRAY_STORE_KILL_AT=N (SIGKILL before step N) and
// LUMIRAY_STORE_FAIL_AT=N (step N and every later one fails, as on a full disk, until
// LUMIRAY_STORE_FAIL_COUNT steps failed, default 1) are honoured when the build has
// LUMIRAY_STORE_FAULTS (the development build does; a build that ships turns it off).
enum class StepFault { None, Fail, Kill };
using StepHook = std::function<StepFault(int step, const std::filesystem::path& target)>;
void SetStepHook(StepHook hook);  // empty: back to the variables
int StepsTaken();                 // steps so far in this process

// Renames file to the first free name of <file>.corrupt, <file>.corrupt.1, ... so that
// no earlier copy is replaced. Returns the new name, or nullopt with the reason in error.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);

// crypto::Base64Decode that accepts only the canonical form of some bytes (the one
// crypto::Base64Encode writes), so a changed character can never decode to the same bytes.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace platform::store_file
