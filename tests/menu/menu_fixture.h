// A clean process for the start-up and menu scenarios: a fresh data folder, fresh stores, a
// virtual clock, every type registered, the game-services and system doubles, and an assets
// folder that mirrors the shipped one with room for fixture scenes and package lists.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "app/game_setup.h"
#include "audio/sound_manager.h"
#include "energy/energy_handler.h"
#include "platform/audio/audio_module.h"
#include "menu/main_menu_manager.h"
#include "menu/notices.h"
#include "menu/splash_screen.h"
#include "platform/config/build_settings.h"
#include "platform/core/data_dir.h"
#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/testing/scene_steps.h"
#include "platform/input/input.h"
#include "platform/net/net_module.h"
#include "platform/social/scripted_game_services.h"
#include "platform/store/settings.h"
#include "platform/system/system_services.h"
#include "platform/testing/temp_folder.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/campaign.h"
#include "play/game_control.h"
#include "play/scene_links.h"
#include "progress/player_data.h"
#include "services/play_games_manager.h"

namespace menu_test {

using namespace Orvex::Lumiray;
using namespace Orvex::Lumiray::Menu;
using Orvex::Lumiray::Data::PlayerData;

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets = std::make_unique<platform::testing::TempFolder>("menu-assets");
        MirrorAssets();
        platform::Resources::SetRoot(assets->path());
        platform::Layouts::ClearCache();
        data = std::make_unique<platform::testing::TempFolder>("menu-data");
        platform::SetDataDir(data->path());
        platform::Settings::SetProtectedSecret("menu-tests");
        platform::Settings::Reopen();
        platform::Clock::UseVirtual(platform::HeadlessHost::DefaultClockStart());
        auto services = std::make_unique<platform::RecordingSystemServices>();
        system = services.get();
        platform::SystemServices::Set(std::move(services));
        auto games = std::make_unique<platform::ScriptedGameServices>();
        gameServices = games.get();
        platform::GameServices::Set(std::move(games));
        lumiray::RegisterAllTypes();
        // Offline unless a test says otherwise: nothing listens on the refused port.
        platform::BuildSettings::Override("game.servers.probe", "\"http://127.0.0.1:9/health\"");
        ResetStatics();
        host = std::make_unique<platform::HeadlessHost>([](platform::Engine& e) { lumiray::AddEngineModules(e, true); });
    }

    void TearDown() override {
        // The host goes first: its scene and modules may still use the doubles, settings and
        // statics that the next lines take away.
        host.reset();
        ResetStatics();
        platform::BuildSettings::ClearOverrides();
        platform::SystemServices::Set(nullptr);
        platform::GameServices::Set(nullptr);
        platform::Clock::UseSystem();
        // The mirror belongs to this fixture object, so the global root must not keep pointing
        // into it after the test.
        platform::Resources::SetRoot(LUMIRAY_ASSETS_DIR);
        platform::Layouts::ClearCache();
    }

    static void ResetStatics() { lumiray::ResetProcessState(); }

    // The shipped assets, each entry linked; Scenes/ and Data/ are real folders so that
    // fixture files can be added beside the shipped ones.
    void MirrorAssets() {
        const std::filesystem::path real = LUMIRAY_ASSETS_DIR;
        for (const auto& entry : std::filesystem::directory_iterator(real)) {
            const auto name = entry.path().filename();
            // These two become real directories because a file created through a linked directory
            // would land in the shipped assets.
            if (name == "Scenes" || name == "Data") {
                std::filesystem::create_directory(assets->path() / name);
                for (const auto& file : std::filesystem::directory_iterator(entry.path()))
                    std::filesystem::create_symlink(file.path(), assets->path() / name / file.path().filename());
            } else {
                std::filesystem::create_symlink(entry.path(), assets->path() / name);
            }
        }
    }

    // Replaces or adds one asset, and has to run before the load that should see it. The path
    // should name a file directly in Scenes/ or Data/, since the other folders are links into the
    // shipped assets.
    void WriteAsset(const std::string& relative, const std::string& content) {
        const auto file = assets->path() / relative;
        // Removes the link and not its target. Without this the stream would follow the link and
        // overwrite the shipped file. A file that does not exist is no error here.
        std::filesystem::remove(file);
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the cache is cleared.
        std::ofstream(file) << content;
        platform::Layouts::ClearCache();
    }

    // An empty scene named name, so the menu can lead there.
    void AddScene(const std::string& name) { WriteAsset("Scenes/" + name + ".json", R"({"nodes": [{"name": "Here"}]})"); }

    platform::Engine& engine() { return host->engine(); }

    // Loads "Main Menu" as the splash would, after the store is loaded; runs its first frame.
    void OpenMenu() {
        PlayerData::InitPlayerData();
        // A failed ASSERT returns from OpenMenu only. The calling test carries on with the failure
        // recorded.
        ASSERT_TRUE(engine().LoadSceneNow("Main Menu"));
        host->Frame();
    }

    // Runs frames until done() holds or limit seconds of real time passed (answers from the
    // loopback server arrive on worker threads).
    bool RunUntil(const std::function<bool()>& done, double limit = 15) {
        // Uses the steady clock because the platform clock is virtual in these tests and would not
        // measure real waiting.
        const auto start = std::chrono::steady_clock::now();
        // The condition is checked before the time limit, so an answer that arrives in the last
        // frame still counts, and a limit of 0 still checks once.
        while (!done()) {
            if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > limit) return false;
            host->Frame();
            // The short sleep gives worker threads time to run instead of spinning through frames.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    platform::Node* Find(const std::string& path) { return platform::testing::FindNode(engine(), path); }
    bool Active(const std::string& path) { return platform::testing::IsActive(engine(), path); }
    void Tap(const std::string& path) { platform::testing::TapNode(*host, path); }
    void Back() { platform::testing::PressBack(*host); }
    // Gives false for a missing node or one without a Button too, so a false result does not tell
    // a locked entry from a wrong path.
    bool Interactable(const std::string& path) {
        platform::Node* n = Find(path);
        auto* b = n ? n->GetComponent<platform::Button>() : nullptr;
        return b && b->IsInteractable();
    }
    std::string TextOf(const std::string& path) { return platform::testing::ShownTextAt(engine(), path); }
    MainMenuManager* menu() { return MainMenuManager::instance(); }

    // Ends in a slash so that an entry name can be appended. To find the content node itself, the
    // slash has to be cut off.
    static constexpr const char* kList = "Canvas/Package List/List/Content/";

    std::unique_ptr<platform::testing::TempFolder> assets, data;
    // Non-owning views of the doubles handed over in SetUp, for use only while those are
    // installed.
    platform::RecordingSystemServices* system = nullptr;
    platform::ScriptedGameServices* gameServices = nullptr;
    // Declared last, so it would be destroyed before the folders even if TearDown had not already
    // reset it.
    std::unique_ptr<platform::HeadlessHost> host;
};

}  // namespace menu_test
