// Settings: the process-wide plain and protected stores in the app's data folder.
#pragma once

#include <filesystem>
#include <string>

#include "platform/store/protected_store.h"
#include "platform/store/settings_store.h"

namespace platform {

class Settings {
public:
    static SettingsStore& Plain();       // <DataDir()>/settings.json, opened on first use
    static ProtectedStore& Protected();  // <DataDir()>/protected.json
    // Loads both again from the current DataDir(). The stores stay the same objects, so
    // references taken earlier remain valid.
    static void Reopen();
    // Where the two stores live in the current DataDir().
    static std::filesystem::path PlainFile();
    static std::filesystem::path ProtectedFile();
    // The protected store's key material. No key is built into the code:
    //  - by default it is a random 32-byte key made on this install's first start and kept
    //    (Base64, mode 0600) in <DataDir()>/protected.key, so a store file copied from
    //    another install or edited by hand does not open;
    //  - SetProtectedSecret replaces it with a secret from a setting (tests, or a build
    //    that must read the same file on several machines); an open store is reopened
    //    with it, and an empty secret returns to the install key.
    // A lost or damaged key file makes every protected entry unreadable: they read as
    // their defaults, with a warning, and the old files are kept aside as *.corrupt.
    static void SetProtectedSecret(std::string secret);
};

// Groups the writes of both process-wide stores while it lives: each store touched is
// written once, in one atomic replace, when the group ends (groups nest). For a change
// that must not be split by a kill, such as coins and the thing they bought.
class SettingsGroup {
public:
    SettingsGroup();
    ~SettingsGroup();
    SettingsGroup(const SettingsGroup&) = delete;
    SettingsGroup& operator=(const SettingsGroup&) = delete;

private:
    SettingsStore& _plain;
    ProtectedStore& _protected;
};

}  // namespace platform
