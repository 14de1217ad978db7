// Settings: the process-wide plain and protected stores in the app's data folder.
#pragma once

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
    // The protected store's key material; the app sets it from its build settings before
    // the store is used (an open store is reopened with it). Without it (or with an empty
    // one) the store uses a random secret of this install, kept in <DataDir()>/protected.key.
    static void SetProtectedSecret(std::string secret);
};

}  // namespace platform
