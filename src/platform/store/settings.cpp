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

namespace platform {

namespace {

constexpr size_t kInstallSecretSize = 32;

struct SettingsState {
    std::mutex mutex;
    std::unique_ptr<SettingsStore> plain;
    std::unique_ptr<ProtectedStore> protectedStore;
    std::string secret;  // empty: use the install's own secret
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

std::filesystem::path PlainFile() { return DataDir() / "settings.json"; }
std::filesystem::path ProtectedFile() { return DataDir() / "protected.json"; }
std::filesystem::path InstallSecretFile() { return DataDir() / "protected.key"; }

// The random secret of this install: read from protected.key, or made and saved there.
std::string InstallSecret() {
    const std::filesystem::path file = InstallSecretFile();
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        if (auto text = ReadFile(file)) {
            std::string_view line = *text;
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
            auto secret = store_file::DecodeBase64(line);
            OPENSSL_cleanse(text->data(), text->size());
            if (secret && secret->size() == kInstallSecretSize) return std::move(*secret);
        }
        // Never write over a key that may still open an existing store: keep it aside.
        std::string error;
        const auto kept = store_file::MoveAside(file, error);
        Log::Warning(Format("Protected-store key file {0} is unreadable; a new key is made ({1})", file.string(),
                            kept ? "the old one is kept as " + kept->string() : error));
    }

    std::string secret(kInstallSecretSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(secret.data()), static_cast<int>(secret.size())) != 1) {
        // A guessable key must not be kept: this run uses it, the next one tries again.
        Log::Error("Protected store: no random bytes for the install key; the key is not saved");
        return secret;
    }
    std::string text = crypto::Base64Encode(secret) + "\n";
    std::string error;
    if (!store_file::WriteAtomic(file, text, error)) {
        Log::Error(Format("Cannot save protected-store key file {0}: {1}", file.string(), error));
    }
    OPENSSL_cleanse(text.data(), text.size());
    return secret;
}

std::string ResolveSecret(const SettingsState& s) {
    if (!s.secret.empty()) return s.secret;
    Log::Info(Format("No protected-store secret was set; using this install's own key in {0}",
                     InstallSecretFile().string()));
    return InstallSecret();
}

}  // namespace

SettingsStore& Settings::Plain() {
    auto& s = State();
    std::scoped_lock lock(s.mutex);
    if (!s.plain) s.plain = std::make_unique<SettingsStore>(PlainFile());
    return *s.plain;
}

ProtectedStore& Settings::Protected() {
    auto& s = State();
    std::scoped_lock lock(s.mutex);
    if (!s.protectedStore) s.protectedStore = std::make_unique<ProtectedStore>(ProtectedFile(), ResolveSecret(s));
    return *s.protectedStore;
}

void Settings::Reopen() {
    auto& s = State();
    std::scoped_lock lock(s.mutex);
    if (s.plain) s.plain->Open(PlainFile());
    if (s.protectedStore) s.protectedStore->Open(ProtectedFile(), ResolveSecret(s));
}

void Settings::SetProtectedSecret(std::string secret) {
    auto& s = State();
    std::scoped_lock lock(s.mutex);
    OPENSSL_cleanse(s.secret.data(), s.secret.size());
    s.secret = std::move(secret);
    if (s.protectedStore) s.protectedStore->Open(ProtectedFile(), ResolveSecret(s));
}

}  // namespace platform
