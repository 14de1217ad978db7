/*
 * Keeps settings as sealed values in memory and writes them, with a sealed list of all entries, to
 * one file. Open reads the file, checks each entry, brings back from the list what the file lost
 * and saves again if anything had to change. Setters pack a type byte and the value into a
 * plaintext, which Put seals, stores and passes on to Save; getters open the sealed value again on
 * each call. Save waits while a group is open, and Content builds the text to write. A refused or
 * failed write sets the unsaved flag while the change stays in memory.
 */
#include "platform/store/protected_store.h"

#include <openssl/crypto.h>

#include <bit>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/core/bounded_read.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/store/entry_cipher.h"
#include "platform/crypto/crypto.h"
#include "platform/store/store_file.h"
#include "platform/store/store_pair.h"
#include "platform/store/value_text.h"

namespace platform {

namespace {

constexpr char kInt = 'i';
constexpr char kFloat = 'f';
constexpr char kString = 's';

// Writes the type, then the bits with the lowest byte first, whatever the machine's own byte
// order. For example, type i with 258 gives i, 2, 1, 0, 0.
std::string Pack(char type, std::uint32_t bits) {
    std::string p(5, '\0');
    p[0] = type;
    for (int i = 0; i < 4; ++i) p[1 + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return p;
}

std::optional<std::uint32_t> Unpack(char type, const std::string& p) {
    if (p.size() != 5 || p[0] != type) return std::nullopt;
    std::uint32_t bits = 0;
    // Without the unsigned cast a byte such as 0x80 could be sign-extended and set all the higher
    // bits too.
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(p[1 + i])) << (8 * i);
    return bits;
}

// Numbers need exactly five bytes, while a string may be its type byte alone, which is the empty
// string. The list's type is not accepted, so a list cannot pass for a value.
bool WellFormed(const std::string& p) {
    if (p.empty()) return false;
    if (p[0] == kInt || p[0] == kFloat) return p.size() == 5;
    return p[0] == kString;
}

// A plain memset just before the memory is freed may be dropped by the compiler; OPENSSL_cleanse
// is not.
void Wipe(std::string& s) { OPENSSL_cleanse(s.data(), s.size()); }

// What a sealed value is bound to. Entries written since the list of entries exists are
// bound to "v2\n" + key; an earlier file's entries to the bare key (read, then sealed anew).
// So an entry of this version in a file without its list shows the list was removed.
std::string Bound(std::string_view key) {
    std::string bound = "v2\n";
    bound.append(key);
    return bound;
}

constexpr char kList = 'l';

// The list's plaintext: its type byte, then {"<key>": "<base64 of the sealed value>", ...}.
std::string ListPlaintext(const std::map<std::string, std::string, std::less<>>& sealed) {
    nlohmann::json list = nlohmann::json::object();
    // The list carries each sealed value in full, not just its key, which is what lets Open
    // restore an entry.
    for (const auto& [key, value] : sealed) list[key] = crypto::Base64Encode(value);
    std::string text(1, kList);
    text.append(list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return text;
}

}  // namespace

ProtectedStore::ProtectedStore(std::filesystem::path file, std::string secret) {
    Open(std::move(file), std::move(secret));
}

ProtectedStore::~ProtectedStore() = default;

void ProtectedStore::Open(std::filesystem::path file, std::string secret) {
    std::scoped_lock lock(*_mutex);
    _file = std::move(file);
    _cipher = std::make_unique<EntryCipher>(secret);
    // The cipher has derived its key by now, so this copy of the secret is no longer needed.
    Wipe(secret);
    // Entries and damage flags start over, but the write gate and any open group carry on.
    _sealed.clear();
    _lost.clear();
    _unsaved = false;
    _damagedOnDisk = false;

    store_file::Contents contents = store_file::Read(_file);
    bool damaged = contents.damaged;
    bool rewrite = false;       // entries of an earlier version were sealed anew
    bool ofThisVersion = false;  // some entry was written with a list beside it
    bool listFound = false;
    std::optional<std::map<std::string, std::string, std::less<>>> list;
    std::set<std::string, std::less<>> failed;
    for (auto& [key, entry] : contents.entries) {
        std::optional<std::string> sealed;
        // An entry that is not a string leaves this empty and ends up among the failed ones.
        if (entry.is_string()) sealed = store_file::DecodeBase64(entry.get_ref<const std::string&>());
        if (key == kEntryListKey) {
            listFound = true;
            std::optional<std::string> plain;
            if (sealed) plain = _cipher->Open(Bound(key), *sealed);
            std::string error;
            std::optional<nlohmann::json> doc;
            if (plain && !plain->empty() && (*plain)[0] == kList)
                doc = ParseJson(std::string_view(*plain).substr(1), _file.string(), error, ReadLimits{plain->size(), 2});
            if (plain) Wipe(*plain);
            if (doc && doc->is_object()) {
                list.emplace();
                // Each item is opened on its own under its key, so only a value that authenticates
                // can be restored. A bad item is left out without rejecting the rest of the list.
                for (auto& [k, v] : doc->items()) {
                    std::optional<std::string> bytes;
                    if (v.is_string()) bytes = store_file::DecodeBase64(v.get_ref<const std::string&>());
                    auto opened = bytes ? _cipher->Open(Bound(k), *bytes) : std::nullopt;
                    if (opened && WellFormed(*opened)) list->insert_or_assign(k, std::move(*bytes));
                    if (opened) Wipe(*opened);
                }
            } else {
                Log::Warning(Format("The list of entries in protected settings file {0} failed its integrity check; "
                                    "entries removed from the file cannot be told this time",
                                    _file.string()));
                damaged = true;
            }
            continue;
        }
        std::optional<std::string> plain;
        if (sealed) plain = _cipher->Open(Bound(key), *sealed);
        if (plain && WellFormed(*plain)) {
            ofThisVersion = true;
            _sealed.insert_or_assign(key, std::move(*sealed));
        } else {
            // Wiped before the next line replaces it, since the assignment may free the buffer
            // with the plaintext still in it.
            if (plain) Wipe(*plain);
            plain = sealed ? _cipher->Open(key, *sealed) : std::nullopt;
            std::optional<std::string> resealed;
            // An earlier entry is bound to its bare key, so it is sealed again under the new
            // binding. It does not set ofThisVersion, so a file holding nothing else counts as an
            // earlier one and not as one that lost its list.
            if (plain && WellFormed(*plain)) resealed = _cipher->Seal(Bound(key), *plain);
            if (resealed) {
                _sealed.insert_or_assign(key, std::move(*resealed));
                rewrite = true;
            } else {
                failed.insert(key);  // said below, once the list has had its say
                damaged = true;
            }
        }
        if (plain) Wipe(*plain);
    }
    if (list) {
        // Whatever the list holds and the file lost comes back with its last saved value.
        for (auto& [key, sealed] : *list) {
            // The file's own entry wins when it opened. If the list holds a, b and c, and the file
            // has a intact, b damaged and c missing, then a stays as read while b and c come back
            // from the list.
            if (_sealed.contains(key)) continue;
            Log::Warning(Format("Protected setting \"{0}\" in {1} {2}; its last saved value is kept", key, _file.string(),
                                failed.contains(key) ? "failed its integrity check" : "was removed"));
            _sealed.insert_or_assign(key, std::move(sealed));
            failed.erase(key);
            damaged = true;
        }
    } else if (!listFound && ofThisVersion) {
        Log::Warning(Format("Protected settings file {0} has lost its list of entries: an entry removed from it "
                            "cannot be told from one never written, and reads as its default",
                            _file.string()));
        damaged = true;
    } else if (!listFound && !_sealed.empty()) {
        Log::Info(Format("Protected settings file {0} has no list of entries yet (an earlier version); one is written",
                         _file.string()));
        rewrite = true;
    }
    for (const auto& key : failed)
        Log::Warning(Format("Protected setting \"{0}\" in {1} failed its integrity check and is ignored", key,
                            _file.string()));
    // What the list could not restore is remembered, so the first read that falls back to a
    // default can say so.
    _lost = std::move(failed);
    if (damaged) {
        _damagedOnDisk = true;
        // The damaged file must be out of the way before a new one is written to the same path.
        // With no entries left, nothing is written until a later change.
        if (MoveDamagedFileAside() && !_sealed.empty()) Save();
    } else if (rewrite) {
        Save();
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
    // Cleared only after the move worked. Until then, Content tries the move again before each
    // write.
    _damagedOnDisk = false;
    Log::Warning(Format("Protected settings file {0} is damaged; kept {1} intact entries, the file is moved to {2}",
                        _file.string(), _sealed.size(), kept->string()));
    return true;
}

void ProtectedStore::Save() {
    // Inside a group a change is only noted; the outermost EndGroup does the saving.
    if (_groupDepth > 0) {
        _groupChanged = true;
        return;
    }
    if (_pair) _pair->Commit(false, true);
    else SaveAlone();
}

void ProtectedStore::SaveAlone() {
    auto content = Content();
    // Content has already set the unsaved flag when it returns nothing.
    if (!content) return;
    std::string error;
    Written(store_file::WriteAtomic(_file, *content, error), error);
}

// Builds the file's text, or returns nothing when the gate refuses, a damaged file cannot be moved
// or the list cannot be sealed. Each of these sets the unsaved flag and leaves the entries
// untouched for a later try.
std::optional<std::string> ProtectedStore::Content() {
    if (_writeGate) {
        std::string reason;
        if (!_writeGate(reason)) {
            _unsaved = true;
            Log::Error(Format("Protected settings file {0} is not written: {1}; the change is kept until the next write",
                              _file.string(), reason));
            return std::nullopt;
        }
    }
    if (_damagedOnDisk && !MoveDamagedFileAside()) {
        _unsaved = true;
        return std::nullopt;
    }
    std::map<std::string, nlohmann::json, std::less<>> entries;
    for (const auto& [key, sealed] : _sealed) entries.emplace(key, crypto::Base64Encode(sealed));
    // Built from the same map as the entries above, so the list and the file agree on every write.
    std::string list = ListPlaintext(_sealed);
    auto sealedList = _cipher->Seal(Bound(kEntryListKey), list);
    Wipe(list);
    if (!sealedList) {
        _unsaved = true;
        Log::Error(Format("Protected settings file {0} is not written: its list of entries cannot be sealed",
                          _file.string()));
        return std::nullopt;
    }
    entries.emplace(kEntryListKey, crypto::Base64Encode(*sealedList));
    return store_file::FormatEntries(entries);
}

void ProtectedStore::Written(bool ok, const std::string& error) {
    // One success settles all earlier failures, because each write holds the complete set of
    // entries.
    _unsaved = !ok;
    if (_unsaved) Log::Error(Format("Cannot save protected settings file {0}: {1}", _file.string(), error));
}

bool ProtectedStore::RetrySave() {
    std::scoped_lock lock(*_mutex);
    // Nothing is written inside a group; the result then only tells whether an earlier write
    // failed.
    if (_groupDepth > 0) return !_unsaved;
    if (_unsaved) Save();
    return !_unsaved;
}

std::vector<std::string> ProtectedStore::Keys() const {
    std::scoped_lock lock(*_mutex);
    std::vector<std::string> keys;
    for (const auto& [key, sealed] : _sealed) keys.push_back(key);
    return keys;
}

void ProtectedStore::SayFallback(std::string_view key, const std::string& fallback) const {
    const auto it = _lost.find(key);
    if (it == _lost.end()) return;
    Log::Warning(Format("Protected setting \"{0}\" was lost to damage and reads as its default {1}", key, fallback));
    // Erased after the first warning, so repeated reads of the same key do not repeat it.
    _lost.erase(it);
}

// Works on the shared map without locking, so the caller must hold the mutex. The result is
// readable plaintext that the caller has to wipe after use.
std::optional<std::string> ProtectedStore::Plaintext(std::string_view key) const {
    const auto it = _sealed.find(key);
    if (it == _sealed.end()) return std::nullopt;
    auto plain = _cipher->Open(Bound(key), it->second);
    if (!plain) Log::Warning(Format("Protected setting \"{0}\" failed its integrity check", key));
    return plain;
}

void ProtectedStore::Put(std::string_view key, std::string plaintext) {
    if (!store_file::IsJsonText(key) || key == kEntryListKey) {
        Log::Error(key == kEntryListKey ? Format("Protected setting key \"{0}\" is the store's own; not stored", key)
                                        : std::string("Protected setting key is not valid UTF-8; not stored"));
        return;
    }
    std::scoped_lock lock(*_mutex);
    // Setting the same value again does not touch the file. The plaintexts are compared because a
    // random nonce makes the sealed bytes differ each time. After a failed write the check is
    // skipped, so setting the same value tries the write again.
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
    auto sealed = _cipher->Seal(Bound(key), plaintext);
    Wipe(plaintext);
    if (!sealed) {
        Log::Error(Format("Protected setting \"{0}\" cannot be sealed; not stored", key));
        return;
    }
    // The new value is readable from here on, even if the save below fails.
    _sealed.insert_or_assign(std::string(key), std::move(*sealed));
    if (const auto lost = _lost.find(key); lost != _lost.end()) _lost.erase(lost);
    Save();
}

std::optional<std::uint32_t> ProtectedStore::NumberBits(std::string_view key, char type) const {
    std::scoped_lock lock(*_mutex);
    auto plain = Plaintext(key);
    if (!plain) return std::nullopt;
    // The type must match, so a key stored as a float gives nothing when read as an int, and
    // GetInt returns its fallback.
    const auto bits = Unpack(type, *plain);
    Wipe(*plain);
    return bits;
}

int ProtectedStore::GetInt(std::string_view key, int fallback) const {
    const auto bits = NumberBits(key, kInt);
    if (bits) return std::bit_cast<int>(*bits);
    // The lock taken in NumberBits has already been released, and SayFallback changes shared
    // state.
    std::scoped_lock lock(*_mutex);
    SayFallback(key, std::to_string(fallback));
    return fallback;
}

float ProtectedStore::GetFloat(std::string_view key, float fallback) const {
    const auto bits = NumberBits(key, kFloat);
    if (bits) return std::bit_cast<float>(*bits);
    std::scoped_lock lock(*_mutex);
    SayFallback(key, FloatText(fallback));
    return fallback;
}

std::string ProtectedStore::GetString(std::string_view key, std::string_view fallback) const {
    std::scoped_lock lock(*_mutex);
    auto plain = Plaintext(key);
    if (!plain) {
        SayFallback(key, Format("\"{0}\"", fallback));
        return std::string(fallback);
    }
    // A stored empty string comes back as empty, not as the fallback. A value of another type
    // gives the fallback without a warning.
    std::string value = !plain->empty() && (*plain)[0] == kString ? plain->substr(1) : std::string(fallback);
    Wipe(*plain);  // the caller's copy is the only one left
    return value;
}

void ProtectedStore::SetInt(std::string_view key, int value) {
    // The bit pattern is stored, not a number in text, so -1 travels as 0xFFFFFFFF and comes back
    // exactly.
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
    std::scoped_lock lock(*_mutex);
    auto plain = Plaintext(key);
    if (!plain || !WellFormed(*plain)) return std::nullopt;
    std::string text;
    // Unpack checks the type byte as well as the length, so a four-letter string, also five bytes
    // long, is not taken for a number.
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
    std::scoped_lock lock(*_mutex);
    // The value is not opened, so this says nothing about its type.
    return _sealed.find(key) != _sealed.end();
}

bool ProtectedStore::KeyExists(std::string_view key) const { return HasKey(key); }

void ProtectedStore::DeleteKey(std::string_view key) {
    std::scoped_lock lock(*_mutex);
    const auto it = _sealed.find(key);
    // Deleting an absent key still goes on to Save after a failed write, which gives that write
    // another try.
    if (it == _sealed.end() && !_unsaved) return;
    if (it != _sealed.end()) _sealed.erase(it);
    if (const auto lost = _lost.find(key); lost != _lost.end()) _lost.erase(lost);
    Save();
}

bool ProtectedStore::HasUnsavedChanges() const {
    std::scoped_lock lock(*_mutex);
    // Changes waiting for the end of a group count as unsaved too.
    return _unsaved || _groupChanged;
}

void ProtectedStore::BeginGroup() {
    std::scoped_lock lock(*_mutex);
    ++_groupDepth;
}

void ProtectedStore::EndGroup() {
    std::scoped_lock lock(*_mutex);
    // The test for zero comes first, so an unmatched call cannot take the depth below zero. From
    // depth 2, the first call leaves 1 and returns; the second reaches 0 and saves once if
    // anything changed.
    if (_groupDepth == 0 || --_groupDepth > 0 || !_groupChanged) return;
    _groupChanged = false;
    Save();
}

void ProtectedStore::SetWriteGate(WriteGate gate) {
    std::scoped_lock lock(*_mutex);
    _writeGate = std::move(gate);
}

void ProtectedStore::DeleteAll() {
    std::scoped_lock lock(*_mutex);
    // With no entries in memory, a damaged file still on disk is reason enough to go on, so that
    // Save can move it aside and write an empty set.
    if (_sealed.empty() && !_unsaved && !_damagedOnDisk) return;
    _sealed.clear();
    _lost.clear();
    Save();
}

}  // namespace platform
