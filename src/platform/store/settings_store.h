// SettingsStore: the plain persistent key-value store of ints, floats and strings.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class StorePair;

// One JSON file, one entry per line, each value tagged with its type:
//   "lumiray music": {"int": 1},
//   "lumiray recovery left": {"float": 300.0},
//   "some text": {"string": "..."}      (text that is not UTF-8: {"bytes": "<base64>"})
// Every Set/Delete replaces the file atomically before it returns; setting the value a key
// already holds writes nothing. A Get of a key that holds another type gives the fallback.
// A damaged file is moved to <file>.corrupt (never overwritten), its readable entries are
// kept and a warning is logged; a write that fails is logged and the value stays in memory.
// Safe to use from several threads.
class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path file);  // loads it; missing file = empty
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.f) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, int value);  // each Set/Delete is on disk on return
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    // The stored value as text, whatever its type ("1", "300", "0.25", the string itself);
    // nullopt when absent. For tools and player scripts that check a setting.
    std::optional<std::string> ValueText(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes between BeginGroup and the matching EndGroup reach the disk together in one
    // replace of the file at EndGroup (groups nest; the outermost EndGroup writes), so a
    // kill leaves the file as it was before the group or as it is after it. A write from
    // another thread while a group is open joins it (writing it alone would split the group).
    void BeginGroup();
    void EndGroup();
    // True while a change is only in memory: its write failed (or waits for a group's end).
    bool HasUnsavedChanges() const;
    // Writes again what a failed write left in memory; true when nothing is left unsaved.
    bool RetrySave();
    std::vector<std::string> Keys() const;  // every stored key, in order
    const std::filesystem::path& file() const { return _file; }

private:
    friend class Settings;  // reopens the process-wide store in place
    friend class StorePair;
    using Value = std::variant<int, float, std::string>;

    void Open(std::filesystem::path file);
    void Put(std::string_view key, Value value);
    // The value at key when it holds a T, else fallback.
    template <typename T>
    T GetAs(std::string_view key, T fallback) const;
    bool MoveDamagedFileAside();
    void Save();
    // Save in two halves, for StorePair: the file's new content (nullopt, with _unsaved set
    // and the reason logged, when it must not be written now), then the write's outcome.
    std::optional<std::string> Content();
    void Written(bool ok, const std::string& error);
    void SaveAlone();

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _unsaved = false;         // the last write failed: the next change writes even if equal
    bool _damagedOnDisk = false;   // the damaged file could not be moved aside yet: do not write over it
    int _groupDepth = 0;           // open BeginGroup calls: Save only marks the change
    bool _groupChanged = false;    // something changed inside the open group
    StorePair* _pair = nullptr;  // the process-wide pair: writes that must land together
    std::shared_ptr<std::mutex> _mutex = std::make_shared<std::mutex>();  // shared within the pair
};

}  // namespace platform
