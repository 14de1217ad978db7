// A clean process for campaign scenarios: an empty data folder, fresh stores, a virtual
// clock, every type registered, and the headless host with the modules the game uses.
// Taps go through platform::Input at a node's centre, as a finger would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_setup.h"
#include "audio/sound_manager.h"
#include "energy/energy_handler.h"
#include "platform/core/data_dir.h"
#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/testing/scene_steps.h"
#include "platform/input/input.h"
#include "platform/store/settings.h"
#include "platform/system/share_service.h"
#include "platform/system/system_services.h"
#include "platform/testing/temp_folder.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "play/campaign.h"
#include "play/game_control.h"
#include "play/puzzle_level.h"
#include "platform/ui/image.h"
#include "progress/player_data.h"
#include "platform/anim/animator.h"

namespace campaign_test {

using namespace Orvex::Lumiray;
using Orvex::Lumiray::Data::PlayerData;

// StartScene hands this folder to StartPackage; a test that loads the package list itself must use
// the same folder, or its package indices will not match the scene's.
inline constexpr const char* kTestPackages = "Data/test-packages";

class CampaignTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = platform::testing::UniqueTempPath("campaign");
        std::filesystem::remove_all(dir);
        platform::Resources::SetRoot(LUMIRAY_ASSETS_DIR);
        platform::Layouts::ClearCache();
        platform::SetDataDir(dir);
        platform::Settings::SetProtectedSecret("campaign-tests");
        platform::Settings::Reopen();
        platform::Clock::UseVirtual(platform::HeadlessHost::DefaultClockStart());
        auto services = std::make_unique<platform::RecordingSystemServices>();
        system = services.get();
        platform::SystemServices::Set(std::move(services));
        auto shares = std::make_unique<platform::RecordingShareService>();
        shareService = shares.get();
        platform::ShareService::Set(std::move(shares));
        lumiray::RegisterAllTypes();
        ResetStatics();
        PlayerData::InitPlayerData();
        host = std::make_unique<platform::HeadlessHost>([](platform::Engine& e) { lumiray::AddEngineModules(e, true); });
    }

    void TearDown() override {
        // The engine goes while the services, clock and data folder are still in place, since its
        // shutdown may use them. The statics are reset afterwards, so nothing shutdown writes to
        // them survives.
        host.reset();
        ResetStatics();
        platform::SystemServices::Set(nullptr);
        platform::ShareService::Set(nullptr);
        platform::Clock::UseSystem();
        // With an error code, a folder that cannot be deleted does not throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    static void ResetStatics() { lumiray::ResetProcessState(); }

    // Chooses a test package and loads "Game Scene"; runs the first frame.
    void StartScene(int packageNumber) {
        std::string error;
        // A failed ASSERT returns from StartScene only; the calling test runs on unless it checks
        // for a fatal failure itself.
        ASSERT_TRUE(StartPackage(packageNumber, error, kTestPackages)) << error;
        ASSERT_TRUE(engine().LoadSceneNow("Game Scene"));
        host->Frame();
    }

    // A restart of the app: the engine goes (pause and quit are sent), the process-wide state
    // reloads from the stores, the package is chosen again and the scene loads.
    void Restart(int packageNumber) {
        // The data folder stays and ResetStatics is not called, so saved progress carries over:
        // 600 coins before a restart are still 600 after it. Node and component pointers taken
        // earlier are stale from here on.
        host->Restart();
        ReloadCampaignState();
        StartScene(packageNumber);
    }

    platform::Engine& engine() { return host->engine(); }

    platform::Node* Find(const std::string& path) { return platform::testing::FindNode(engine(), path); }

    void Tap(const std::string& path) { platform::testing::TapNode(*host, path); }

    void Back() { platform::testing::PressBack(*host); }

    std::string TextOf(const std::string& path) { return platform::testing::ShownTextAt(engine(), path); }

    bool Active(const std::string& path) { return platform::testing::IsActive(engine(), path); }

    GameControl* control() { return GameControl::instance(); }
    // Gives an empty string without a controller or a current level, so LevelPath would then end
    // in a bare slash.
    std::string CurrentLevelName() {
        LevelParent* level = control() ? control()->currentLevel() : nullptr;
        return level ? level->levelName : "";
    }
    // Counts each icon's own switch, whatever its parents' state. A missing row also gives 0, so 0
    // alone does not prove that the energy is empty.
    int ActiveEnergyIcons() {
        int on = 0;
        platform::Node* row = Find("Canvas/HUD/Energy HUD/Energy Icons");
        for (std::size_t i = 0; row && i < row->childCount(); ++i) on += row->child(i)->activeSelf() ? 1 : 0;
        return on;
    }

    // Paths inside the scene.
    static std::string LevelPath(const std::string& name) { return "Canvas/Game Panel/" + name; }
    // The text is the level's position and the list's size, such as "2/3"; an empty list shows
    // "1/0".
    static constexpr const char* kCounter = "Canvas/HUD/Level Counter/Text";

    std::filesystem::path dir;
    platform::RecordingSystemServices* system = nullptr;
    platform::RecordingShareService* shareService = nullptr;
    // Null until the end of SetUp and again after TearDown, so engine() and the helpers built on
    // it work only in between.
    std::unique_ptr<platform::HeadlessHost> host;
};

}  // namespace campaign_test
