/*
 * Opens the plain and the protected settings store on first use, joins them in one pair and hands
 * out references to them for the rest of the process. Access goes through a single state object
 * whose mutex is held while the stores are opened, reopened or given another secret. The protected
 * store's secret is either one set by the caller or a random key kept in the data folder. When
 * that key cannot be saved, a gate on the protected store holds its writes back and tries the key
 * file again at each write.
 */
#include "platform/store/settings.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <memory>
#include <mutex>
#include <optional>

#include "platform/core/data_dir.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/crypto/crypto.h"
#include "platform/store/store_file.h"
#include "platform/store/store_pair.h"

namespace platform {

namespace {

constexpr size_t kInstallSecretSize = 32;

// Members are destroyed in reverse order, so the pair goes before the two stores it was built on.
// Keep it declared after them.
struct SettingsState {
    std::mutex mutex;
    std::unique_ptr<SettingsStore> plain;
    std::unique_ptr<ProtectedStore> protectedStore;
    std::unique_ptr<StorePair> pair;
    std::string secret;  // empty: use the install's own secret
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

std::filesystem::path InstallSecretFile() { return DataDir() / "protected.key"; }

// A new install key that is not on disk yet. Progress sealed with it would be unreadable
// after a restart, so protected writes wait until the key file is saved (retried on each).
struct UnsavedKey {
    // Separate from the settings mutex because the write gate takes it: RetrySave calls into the
    // protected store with the settings mutex held, and locking that one again from the gate would
    // deadlock.
    std::mutex mutex;
    bool pending = false;
    bool noRandom = false;  // the key is not random: it must never be kept
    std::string text;       // the key file's content
    std::filesystem::path file;

    // Forgets the key of the previous opening, so a secret chosen next is not held back by it. The
    // text is wiped while its size is still known, before clear().
    void Reset() {
        std::scoped_lock lock(mutex);
        OPENSSL_cleanse(text.data(), text.size());
        text.clear();
        pending = false;
        noRandom = false;
    }
};

UnsavedKey& PendingKey() {
    static UnsavedKey key;
    return key;
}

// The protected store's write gate: true once the key its entries are sealed with is saved.
bool KeySaved(std::string& reason) {
    UnsavedKey& key = PendingKey();
    std::scoped_lock lock(key.mutex);
    // Nothing is pending when the key file was read or saved, or when the caller set a secret, so
    // these writes pass without touching the key file.
    if (!key.pending) return true;
    if (key.noRandom) {
        reason = "the protected-store key is not random (no random bytes) and is never saved";
        return false;
    }
    std::string error;
    if (!store_file::WriteAtomic(key.file, key.text, error)) {
        reason = Format("the protected-store key file {0} cannot be saved ({1})", key.file.string(), error);
        return false;
    }
    // From here the file holds the key, so the copy in memory is wiped and later writes pass at
    // the check above.
    OPENSSL_cleanse(key.text.data(), key.text.size());
    key.text.clear();
    key.pending = false;
    Log::Info(Format("Protected-store key file {0} is saved", key.file.string()));
    return true;
}

// The random secret of this install: read from protected.key, or made and saved there.
std::string InstallSecret() {
    const std::filesystem::path file = InstallSecretFile();
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone counts as an existing
    // key file and is moved aside instead of being taken for a first start.
    if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        if (auto text = ReadFile(file)) {
            std::string_view line = *text;
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
            auto secret = store_file::DecodeBase64(line);
            OPENSSL_cleanse(text->data(), text->size());
            // Text that decodes to any other length is treated like an unreadable file. A good
            // file is 44 base64 characters for the 32 bytes, plus the line end.
            if (secret && secret->size() == kInstallSecretSize) return std::move(*secret);
        }
        // Never write over a key that may still open an existing store: keep it aside.
        std::string error;
        const auto kept = store_file::MoveAside(file, error);
        Log::Warning(Format("Protected-store key file {0} is unreadable; a new key is made ({1})", file.string(),
                            kept ? "the old one is kept as " + kept->string() : error));
    } else if (std::filesystem::exists(std::filesystem::symlink_status(Settings::ProtectedFile(), ec))) {
        Log::Warning(Format("Protected-store key file {0} is missing: the protected settings in {1} cannot be opened "
                            "without it; a new key is made",
                            file.string(), Settings::ProtectedFile().string()));
    } else {
        Log::Info(Format("Protected-store key file {0} does not exist yet; a new key is made", file.string()));
    }

    UnsavedKey& pending = PendingKey();
    std::string secret(kInstallSecretSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(secret.data()), static_cast<int>(secret.size())) != 1) {
        Log::Error("Protected store: no random bytes for the install key; protected settings are not saved");
        std::scoped_lock lock(pending.mutex);
        // With noRandom set, the gate refuses every write and never tries the key file, until
        // Reset runs at the next choice of secret.
        pending.pending = true;
        pending.noRandom = true;
        return secret;
    }
    std::scoped_lock lock(pending.mutex);
    // File and text are filled in before the first attempt, so that after a failure KeySaved can
    // write exactly the key the store was opened with.
    pending.file = file;
    pending.text = crypto::Base64Encode(secret) + "\n";
    std::string error;
    if (store_file::WriteAtomic(file, pending.text, error)) {
        OPENSSL_cleanse(pending.text.data(), pending.text.size());
        pending.text.clear();
    } else {
        pending.pending = true;
        Log::Error(Format("Cannot save protected-store key file {0}: {1}; protected settings are not written until it "
                          "can be saved",
                          file.string(), error));
    }
    return secret;
}

// Call with the settings mutex held, since it reads the shared secret. An empty secret selects the
// install key, which may create the key file.
std::string ResolveSecret(const SettingsState& s) {
    PendingKey().Reset();
    if (!s.secret.empty()) return s.secret;
    Log::Info(Format("No protected-store secret was set; using this install's own key in {0}",
                     InstallSecretFile().string()));
    return InstallSecret();
}

}  // namespace

std::filesystem::path Settings::PlainFile() { return DataDir() / "settings.json"; }
std::filesystem::path Settings::ProtectedFile() { return DataDir() / "protected.json"; }

std::filesystem::path Settings::JournalFile() { return DataDir() / "settings.journal"; }

namespace {

// What a killed writer may have left in the folder: temporary files and an unfinished commit.
void TidyFolder() { store_file::RemoveStaleTemps(DataDir()); }

// Both stores, opened together and paired, once.
SettingsState& Opened() {
    // Callers hold the settings mutex. The pair is made last and so marks a complete opening: if a
    // step before it throws, the next call starts over.
    auto& s = State();
    if (s.pair) return s;
    TidyFolder();
    // Replayed before either store is constructed, so both start from files on which an unfinished
    // commit has already been dealt with.
    CommitJournal(Settings::JournalFile(), {Settings::PlainFile().filename().string(),
                                            Settings::ProtectedFile().filename().string()})
        .Replay();
    s.plain = std::make_unique<SettingsStore>(Settings::PlainFile());
    s.protectedStore = std::make_unique<ProtectedStore>(Settings::ProtectedFile(), ResolveSecret(s));
    s.protectedStore->SetWriteGate(KeySaved);
    s.pair = std::make_unique<StorePair>(*s.plain, *s.protectedStore, Settings::JournalFile());
    return s;
}

}  // namespace

SettingsStore& Settings::Plain() {
    auto& s = State();
    std::scoped_lock lock(s.mutex);
    // The reference outlives the lock; Reopen reuses the same store object, so it stays valid.
    return *Opened().plain;
}

ProtectedStore& Settings::Protected() {
    auto& s = State();
    std::scoped_lock lock(s.mutex);
    return *Opened().protectedStore;
}

void Settings::Reopen() {
    auto& s = State();
    std::scoped_lock lock(s.mutex);
    if (!s.pair) return;  // opened on first use, from the folder of that moment
    TidyFolder();
    s.pair->Reopen(JournalFile());
    s.plain->Open(PlainFile());
    s.protectedStore->Open(ProtectedFile(), ResolveSecret(s));
}

bool Settings::HasUnsavedChanges() {
    auto& s = State();
    std::scoped_lock lock(s.mutex);
    // Asking opens the stores if nothing has yet, which can include making the install key.
    Opened();
    return s.plain->HasUnsavedChanges() || s.protectedStore->HasUnsavedChanges();
}

bool Settings::RetrySave() {
    auto& s = State();
    std::scoped_lock lock(s.mutex);
    Opened();
    // Kept in a variable so that a failure here does not skip the protected store: if plain is
    // false, the other is still retried and the result is false.
    const bool plain = s.plain->RetrySave();
    return s.protectedStore->RetrySave() && plain;
}

SettingsGroup::SettingsGroup() {
    auto& s = State();
    std::scoped_lock lock(s.mutex);
    Opened().pair->BeginGroup();
}

SettingsGroup::~SettingsGroup() {
    auto& s = State();
    StorePair* pair = nullptr;
    {
        std::scoped_lock lock(s.mutex);
        pair = Opened().pair.get();
    }
    // Called after the lock is released, so other users of the settings need not wait while the
    // group is ended.
    pair->EndGroup();
}

void Settings::SetProtectedSecret(std::string secret) {
    auto& s = State();
    std::scoped_lock lock(s.mutex);
    // The old secret is wiped first, because the assignment may free its buffer without clearing
    // it.
    OPENSSL_cleanse(s.secret.data(), s.secret.size());
    s.secret = std::move(secret);
    // Before first use the secret is only remembered, and Opened picks it up later. An open store
    // is reopened in place, and an empty secret returns it to the install key.
    if (s.protectedStore) s.protectedStore->Open(ProtectedFile(), ResolveSecret(s));
}

}  // namespace platform
