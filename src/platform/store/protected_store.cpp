/*
 * Keeps a map of sealed settings in memory and mirrors it to one file. Setters pack a value into a
 * type byte plus payload and hand it to Put, which seals it and calls Save; getters go through
 * Plaintext, which opens one entry for the duration of the call. Plaintext, Save and
 * MoveDamagedFileAside expect _mutex to be held already, since it is not recursive. Save decides
 * whether a change is written now, at the end of a group or on a later attempt.
 */
#include "platform/store/protected_store.h"

#include <openssl/crypto.h>

#include <bit>
#include <cstdint>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/store/entry_cipher.h"
#include "platform/crypto/crypto.h"
#include "platform/store/store_file.h"
#include "platform/store/value_text.h"

namespace platform {

namespace {

constexpr char kInt = 'i';
constexpr char kFloat = 'f';
constexpr char kString = 's';

// 300 is 0x0000012C, so Pack('i', 300) gives the bytes 'i', 2C, 01, 00, 00, whatever the byte
// order of the machine.
std::string Pack(char type, std::uint32_t bits) {
    std::string p(5, '\0');
    p[0] = type;
    for (int i = 0; i < 4; ++i) p[1 + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return p;
}

std::optional<std::uint32_t> Unpack(char type, const std::string& p) {
    if (p.size() != 5 || p[0] != type) return std::nullopt;
    std::uint32_t bits = 0;
    // Without the unsigned char step, a byte such as 0x80 would sign-extend where char is signed
    // and set the higher bits too.
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(p[1 + i])) << (8 * i);
    return bits;
}

bool WellFormed(const std::string& p) {
    if (p.empty()) return false;
    if (p[0] == kInt || p[0] == kFloat) return p.size() == 5;
    return p[0] == kString;
}

void Wipe(std::string& s) { OPENSSL_cleanse(s.data(), s.size()); }

}  // namespace

ProtectedStore::ProtectedStore(std::filesystem::path file, std::string secret) {
    Open(std::move(file), std::move(secret));
}

ProtectedStore::~ProtectedStore() = default;

// Replaces the entries in memory, so changes not yet written are dropped. The group depth and the
// write gate stay as they were, which lets a reopen happen inside a group.
void ProtectedStore::Open(std::filesystem::path file, std::string secret) {
    std::scoped_lock lock(_mutex);
    _file = std::move(file);
    _cipher = std::make_unique<EntryCipher>(secret);
    Wipe(secret);
    _sealed.clear();
    _unsaved = false;
    _damagedOnDisk = false;

    store_file::Contents contents = store_file::Read(_file);
    bool damaged = contents.damaged;
    for (auto& [key, entry] : contents.entries) {
        std::optional<std::string> sealed;
        if (entry.is_string()) sealed = store_file::DecodeBase64(entry.get_ref<const std::string&>());
        std::optional<std::string> plain;
        if (sealed) plain = _cipher->Open(key, *sealed);
        if (plain && WellFormed(*plain)) {
            _sealed.insert_or_assign(key, std::move(*sealed));
        } else {
            Log::Warning(Format("Protected setting \"{0}\" in {1} failed its integrity check and is ignored", key,
                                _file.string()));
            damaged = true;
        }
        if (plain) Wipe(*plain);
    }
    if (damaged) {
        _damagedOnDisk = true;
        // With no intact entry there is nothing to write back, so no new file is made here. If the
        // move fails, _damagedOnDisk stays true and Save tries the move again before it writes.
        if (MoveDamagedFileAside() && !_sealed.empty()) Save();
    }
}

bool ProtectedStore::MoveDamagedFileAside() {
    std::string error;
    const auto kept = store_file::MoveAside(_file, error);
    if (!kept) {
        Log::Error(Format("Protected settings file {0} is damaged and cannot be moved aside ({1}); changes are not saved",
                          _file.string(), error));
        return false;
    }
    _damagedOnDisk = false;
    Log::Warning(Format("Protected settings file {0} is damaged; kept {1} intact entries, the file is moved to {2}",
                        _file.string(), _sealed.size(), kept->string()));
    return true;
}

void ProtectedStore::Save() {
    // Comes first, so that inside a group neither the gate nor the disk is touched; EndGroup calls
    // Save again.
    if (_groupDepth > 0) {
        _groupChanged = true;
        return;
    }
    // The gate runs with _mutex held, so it must not call back into this store.
    if (_writeGate) {
        std::string reason;
        if (!_writeGate(reason)) {
            _unsaved = true;
            Log::Error(Format("Protected settings file {0} is not written: {1}; the change is kept until the next write",
                              _file.string(), reason));
            return;
        }
    }
    if (_damagedOnDisk && !MoveDamagedFileAside()) {
        _unsaved = true;
        return;
    }
    std::map<std::string, nlohmann::json, std::less<>> entries;
    for (const auto& [key, sealed] : _sealed) entries.emplace(key, crypto::Base64Encode(sealed));
    std::string error;
    // Each write holds the whole map, so one success also covers changes left over from earlier
    // failures.
    _unsaved = !store_file::WriteAtomic(_file, store_file::FormatEntries(entries), error);
    if (_unsaved) Log::Error(Format("Cannot save protected settings file {0}: {1}", _file.string(), error));
}

// The caller must hold _mutex and wipe the returned text after use.
std::optional<std::string> ProtectedStore::Plaintext(std::string_view key) const {
    const auto it = _sealed.find(key);
    if (it == _sealed.end()) return std::nullopt;
    auto plain = _cipher->Open(key, it->second);
    if (!plain) Log::Warning(Format("Protected setting \"{0}\" failed its integrity check", key));
    return plain;
}

void ProtectedStore::Put(std::string_view key, std::string plaintext) {
    if (!store_file::IsJsonText(key)) {
        Log::Error("Protected setting key is not valid UTF-8; not stored");
        return;
    }
    std::scoped_lock lock(_mutex);
    // Sealing draws a new nonce, so the sealed forms of equal values differ and the comparison
    // must use the plaintext. While a failed write is outstanding the shortcut is skipped, so
    // setting the same value again retries the write.
    if (!_unsaved) {
        if (auto old = Plaintext(key)) {
            const bool same = *old == plaintext;
            Wipe(*old);
            if (same) {
                Wipe(plaintext);
                return;
            }
        }
    }
    auto sealed = _cipher->Seal(key, plaintext);
    Wipe(plaintext);
    if (!sealed) {
        Log::Error(Format("Protected setting \"{0}\" cannot be sealed; not stored", key));
        return;
    }
    _sealed.insert_or_assign(std::string(key), std::move(*sealed));
    Save();
}

// Types are not converted: a key set with SetInt gives GetFloat its fallback, because the type
// byte is 'i' and not 'f'.
std::optional<std::uint32_t> ProtectedStore::NumberBits(std::string_view key, char type) const {
    std::scoped_lock lock(_mutex);
    auto plain = Plaintext(key);
    if (!plain) return std::nullopt;
    const auto bits = Unpack(type, *plain);
    Wipe(*plain);
    return bits;
}

int ProtectedStore::GetInt(std::string_view key, int fallback) const {
    const auto bits = NumberBits(key, kInt);
    return bits ? std::bit_cast<int>(*bits) : fallback;
}

float ProtectedStore::GetFloat(std::string_view key, float fallback) const {
    const auto bits = NumberBits(key, kFloat);
    return bits ? std::bit_cast<float>(*bits) : fallback;
}

std::string ProtectedStore::GetString(std::string_view key, std::string_view fallback) const {
    std::scoped_lock lock(_mutex);
    auto plain = Plaintext(key);
    if (!plain) return std::string(fallback);
    std::string value = !plain->empty() && (*plain)[0] == kString ? plain->substr(1) : std::string(fallback);
    Wipe(*plain);  // the caller's copy is the only one left
    return value;
}

void ProtectedStore::SetInt(std::string_view key, int value) {
    Put(key, Pack(kInt, std::bit_cast<std::uint32_t>(value)));
}

void ProtectedStore::SetFloat(std::string_view key, float value) {
    Put(key, Pack(kFloat, std::bit_cast<std::uint32_t>(value)));
}

void ProtectedStore::SetString(std::string_view key, std::string_view value) {
    std::string plain(1, kString);
    plain.append(value);
    Put(key, std::move(plain));
}

std::optional<std::string> ProtectedStore::ValueText(std::string_view key) const {
    std::scoped_lock lock(_mutex);
    auto plain = Plaintext(key);
    if (!plain || !WellFormed(*plain)) return std::nullopt;
    std::string text;
    // Unpack rejects a wrong type byte, so after int and float only text is left for the last
    // branch.
    if (const auto i = Unpack(kInt, *plain)) {
        text = std::to_string(std::bit_cast<int>(*i));
    } else if (const auto f = Unpack(kFloat, *plain)) {
        text = FloatText(std::bit_cast<float>(*f));
    } else {
        text = plain->substr(1);
    }
    Wipe(*plain);
    return text;
}

bool ProtectedStore::HasKey(std::string_view key) const {
    std::scoped_lock lock(_mutex);
    return _sealed.find(key) != _sealed.end();
}

bool ProtectedStore::KeyExists(std::string_view key) const { return HasKey(key); }

void ProtectedStore::DeleteKey(std::string_view key) {
    std::scoped_lock lock(_mutex);
    const auto it = _sealed.find(key);
    // While a write is outstanding, deleting an absent key still reaches Save, as a retry.
    if (it == _sealed.end() && !_unsaved) return;
    if (it != _sealed.end()) _sealed.erase(it);
    Save();
}

bool ProtectedStore::HasUnsavedChanges() const {
    std::scoped_lock lock(_mutex);
    return _unsaved || _groupChanged;
}

// The depth belongs to the store, not to a thread: writes made by other threads meanwhile are held
// back too.
void ProtectedStore::BeginGroup() {
    std::scoped_lock lock(_mutex);
    ++_groupDepth;
}

void ProtectedStore::EndGroup() {
    std::scoped_lock lock(_mutex);
    // With two nested groups the inner call takes the depth from 2 to 1 and returns; the outer one
    // reaches 0 and saves once if something changed. An unmatched call finds 0 and does nothing.
    if (_groupDepth == 0 || --_groupDepth > 0 || !_groupChanged) return;
    _groupChanged = false;
    Save();
}

void ProtectedStore::SetWriteGate(WriteGate gate) {
    std::scoped_lock lock(_mutex);
    _writeGate = std::move(gate);
}

void ProtectedStore::DeleteAll() {
    std::scoped_lock lock(_mutex);
    // A damaged file still in place counts as something to delete: Save moves it aside first.
    if (_sealed.empty() && !_unsaved && !_damagedOnDisk) return;
    _sealed.clear();
    Save();
}

}  // namespace platform
