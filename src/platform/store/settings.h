// Settings: the process-wide plain and protected stores in the app's data folder. They
// are opened together; opening first finishes a write of both that a kill interrupted.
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

    // <DataDir()>/settings.journal: a write of both stores on its way (see StorePair).
    static std::filesystem::path JournalFile();
    // True while some change of either store is only in memory because its write failed.
    static bool HasUnsavedChanges();
    // Writes such changes again (a full disk may have room now); true when none is left.
    static bool RetrySave();
};

// Groups the writes of both process-wide stores while it lives (groups nest): when the
// outermost ends, a store touched is written once, and when both were touched they are
// written together through the journal, so a kill, a full disk or a failed rename leaves
// both as they were or both changed. For coins and the thing they bought.
class SettingsGroup {
public:
    SettingsGroup();
    ~SettingsGroup();
    SettingsGroup(const SettingsGroup&) = delete;
    SettingsGroup& operator=(const SettingsGroup&) = delete;
};

}  // namespace platform
