// ProtectedStore: the tamper-resistant settings store; values are encrypted and authenticated.
#pragma once

#include <cstdint>
#include <functional>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class EntryCipher;
class StorePair;

// The same operations as SettingsStore plus KeyExists. The file is a JSON object, one entry
// per line, key names in the clear and each value sealed on its own:
//   "lumiray coin": "<base64 of nonce | ciphertext | tag>"
// Sealing is AES-256-GCM (OpenSSL EVP) with a random 96-bit nonce per write and the key name
// as associated data; the AES key is HKDF-SHA256 of the secret. The plaintext is a type
// byte ('i', 'f', 's') and the value (int and float as 4 little-endian bytes, text as is).
// Beside the entries the file holds "#entries": one sealed list of every entry it was written
// with (the same sealed values), so an entry removed from the file or damaged in it is
// noticed and comes back with its last saved value (logged), never as its default.
// An entry that does not authenticate (an edited byte, a truncated line, a value moved to
// another key, a file sealed with another secret) and is not in an intact list reads as
// absent: a warning names it when it is lost, and again when a Get falls back to the default.
// A file whose list itself is gone is said so (removed entries cannot be told then).
// A damaged file is moved to <file>.corrupt before anything is written, and the readable
// entries are written back. Files of earlier versions (no list) are read and get one.
// Values stay sealed in memory and are opened on each Get. Writes are atomic and on disk
// on return, as in SettingsStore.
// Safe to use from several threads.
class ProtectedStore {
public:
    // secret: the key material (Settings passes the install's random key file, or a secret
    // from a setting). Whoever holds the same secret can read and write the file.
    ProtectedStore(std::filesystem::path file, std::string secret);
    ~ProtectedStore();
    ProtectedStore(const ProtectedStore&) = delete;
    ProtectedStore& operator=(const ProtectedStore&) = delete;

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
    bool KeyExists(std::string_view key) const;  // the same test as HasKey
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // As in SettingsStore: the writes of a group reach the disk in one replace of the file.
    void BeginGroup();
    void EndGroup();
    // True while a change is only in memory: its write failed (or waits for a group's end).
    bool HasUnsavedChanges() const;
    // Writes again what a failed write left in memory; true when nothing is left unsaved.
    bool RetrySave();
    std::vector<std::string> Keys() const;  // every stored key, in order
    // The name of the list entry in the file; not a key the store accepts.
    static constexpr const char* kEntryListKey = "#entries";
    // Asked before every write of the file: false (with the reason) keeps the change in
    // memory, logged, and the next write asks again. Settings uses it to hold writes back
    // while the key they are sealed with is not saved anywhere.
    using WriteGate = std::function<bool(std::string& reason)>;
    void SetWriteGate(WriteGate gate);
    const std::filesystem::path& file() const { return _file; }

private:
    friend class Settings;  // reopens the process-wide store in place
    friend class StorePair;

    void Open(std::filesystem::path file, std::string secret);
    // The type byte and value of key, or nullopt when absent or not opening.
    std::optional<std::string> Plaintext(std::string_view key) const;
    // The 32 bits of a number of the given type byte stored at key; nullopt when absent,
    // not opening or of another type.
    std::optional<std::uint32_t> NumberBits(std::string_view key, char type) const;
    void Put(std::string_view key, std::string plaintext);
    bool MoveDamagedFileAside();
    void Save();
    // As in SettingsStore: Save in two halves for StorePair.
    std::optional<std::string> Content();
    void Written(bool ok, const std::string& error);
    void SaveAlone();
    // Logs once that a Get of a lost entry gives its default.
    void SayFallback(std::string_view key, const std::string& fallback) const;

    std::filesystem::path _file;
    std::unique_ptr<EntryCipher> _cipher;
    std::map<std::string, std::string, std::less<>> _sealed;  // key -> nonce | ciphertext | tag
    bool _unsaved = false;
    bool _damagedOnDisk = false;
    int _groupDepth = 0;
    bool _groupChanged = false;
    WriteGate _writeGate;
    mutable std::set<std::string, std::less<>> _lost;  // entries lost to damage, not written since
    StorePair* _pair = nullptr;
    std::shared_ptr<std::mutex> _mutex = std::make_shared<std::mutex>();
};

}  // namespace platform
