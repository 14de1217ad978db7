// A clean process state for PlayerData tests: an empty data folder, fresh stores, the
// store's statics as before start-up, and a virtual clock the test can move.
#pragma once

#include <filesystem>
#include <string>

#include "app/game_setup.h"
#include "platform/core/data_dir.h"
#include "platform/core/time.h"
#include "platform/store/settings.h"
#include "platform/testing/temp_folder.h"
#include "progress/player_data.h"

namespace lumiray_test {

class FreshStore {
public:
    FreshStore() {
        dir = platform::testing::UniqueTempPath("progress");
        std::filesystem::remove_all(dir);
        platform::SetDataDir(dir);
        platform::Settings::SetProtectedSecret("progress-tests");
        platform::Settings::Plain();
        platform::Settings::Protected();
        platform::Settings::Reopen();
        platform::Clock::UseVirtual(platform::DateTime::FromCivil(2024, 3, 10, 12, 0, 0, platform::DateTime::Kind::Utc));
        lumiray::ResetProcessState();
    }
    ~FreshStore() {
        lumiray::ResetProcessState();
        platform::Clock::UseSystem();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // A new process on the same data folder: stores read back from disk, statics reset.
    void Restart() {
        lumiray::ResetProcessState();
        platform::Settings::Reopen();
        Orvex::Lumiray::Data::PlayerData::InitPlayerData();
    }
    // Stored energy and coins, then a restart to load them.
    void StartWith(int energy, int coins) {
        platform::Settings::Protected().SetInt("lumiray energy", energy);
        platform::Settings::Protected().SetInt("lumiray coin", coins);
        Restart();
    }

    std::filesystem::path dir;
};

}  // namespace lumiray_test
