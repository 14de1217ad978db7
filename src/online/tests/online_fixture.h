// A clean process for the online scenarios: an empty data folder, fresh stores, a virtual
// clock, the system-services double, the types the news panel and the form use, and the
// headless host with the web, tween and UI modules. Web answers arrive in real time, so
// RunUntil runs frames until a condition holds or a real-time limit passes.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/game_setup.h"
#include "energy/energy_handler.h"
#include "online/news_viewer.h"
#include "online/online_feed.h"
#include "online/register.h"
#include "online/server_base.h"
#include "online/submit_form.h"
#include "platform/config/build_settings.h"
#include "platform/core/data_dir.h"
#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/input/input.h"
#include "platform/net/net_module.h"
#include "platform/store/settings.h"
#include "platform/system/system_services.h"
#include "platform/testing/temp_folder.h"
#include "platform/tween/register.h"
#include "platform/tween/tween.h"
#include "platform/ui/register.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_module.h"
#include "play/campaign.h"
#include "progress/player_data.h"
#include "server/dev_server.h"
#include "panels/register.h"
#include "platform/anim/anim_module.h"
#include "platform/anim/animator.h"

namespace online_test {

using namespace Orvex::Lumiray;

class OnlineTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = platform::testing::UniqueTempPath("online");
        std::filesystem::remove_all(dir);
        platform::Resources::SetRoot(LUMIRAY_ASSETS_DIR);
        platform::Layouts::ClearCache();
        platform::SetDataDir(dir);
        platform::Settings::SetProtectedSecret("online-tests");
        platform::Settings::Reopen();
        platform::Clock::UseVirtual(platform::HeadlessHost::DefaultClockStart());
        auto services = std::make_unique<platform::RecordingSystemServices>();
        system = services.get();
        platform::SystemServices::Set(std::move(services));
        lumiray::RegisterAllTypes();
        Feed::SetFeedTimeouts(std::chrono::milliseconds(1500), std::chrono::milliseconds(1500));
        FreshGame();
        log = std::make_unique<platform::LogCapture>();
        host = std::make_unique<platform::HeadlessHost>([](platform::Engine& e) { lumiray::AddEngineModules(e, true); });
    }

    // The game as a fresh process starts it, its news panel talking to this fixture instead of
    // the main menu.
    void FreshGame() {
        lumiray::ResetProcessState();
        Data::PlayerData::InitPlayerData();
        NewsController::menu = {};
        NewsController::menu.menuState = [this] { return menuState; };
        NewsController::menu.setMenuState = [this](int s) { menuState = s; };
        NewsController::menu.openShop = [this] { ++shopOpened; };
    }

    void TearDown() override {
        host.reset();
        log.reset();
        lumiray::ResetProcessState();
        platform::SystemServices::Set(nullptr);
        platform::BuildSettings::ClearOverrides();
        Feed::SetFeedTimeouts(std::chrono::milliseconds(5000), std::chrono::milliseconds(20000));
        platform::Clock::UseSystem();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Dereferences host, so it works only after SetUp has built the host and before TearDown drops
    // it.
    platform::Engine& engine() { return host->engine(); }

    // The real development server on a free port, its data in the test folder, as the server base.
    void StartDevServer() {
        // A failed ASSERT leaves only this helper, not the calling test. A caller that can't go on
        // without the server has to check HasFatalFailure() itself.
        Lumiray::Server::DevServerOptions options;
        options.port = 0;
        options.dataDir = dir / "server";
        server = std::make_unique<Lumiray::Server::DevServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        ASSERT_TRUE(UseServerBase(server->baseUrl()));
    }

    // Frames until done() holds or seconds of real time have passed; false when it never held.
    bool RunUntil(const std::function<bool()>& done, double seconds = 15) {
        // steady_clock is real time and ignores the virtual clock set in SetUp, so the limit holds
        // whatever time the game sees.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the limit: if it already holds, the result is true
        // without a single frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            host->Frame();
            // The pause gives the threads that answer web requests time to run. With at least 1 ms
            // per pass, 15 s allows at most about 15000 frames, so tests must not count on a fixed
            // number.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // A missing node is recorded as a non-fatal failure and null is returned, so callers still
    // have to handle null.
    platform::Node* Find(const std::string& path) {
        platform::Node* n = engine().FindNode(path);
        EXPECT_NE(n, nullptr) << path;
        return n;
    }

    void Tap(platform::Node* n) {
        ASSERT_NE(n, nullptr);
        // The point is taken once, so the release lands where the press did even if the node moves
        // in between. Press and release each get their own frame, so one tap costs two frames.
        const platform::Vec2 at = n->worldCenter();
        platform::Input::FeedPointerDown(at);
        host->Frame();
        platform::Input::FeedPointerUp(at);
        host->Frame();
    }
    void Tap(const std::string& path) { Tap(Find(path)); }

    // A missing node or text component gives a marker string, so a comparison in the test fails
    // with a readable message instead of crashing.
    std::string TextOf(const std::string& path) {
        platform::Node* n = Find(path);
        auto* t = n ? n->GetComponent<platform::Text>() : nullptr;
        return t ? t->text() : "<no text>";
    }

    std::filesystem::path dir;
    platform::RecordingSystemServices* system = nullptr;
    std::unique_ptr<platform::HeadlessHost> host;
    std::unique_ptr<platform::LogCapture> log;
    std::unique_ptr<Lumiray::Server::DevServer> server;  // started by StartDevServer; each suite decides when it stops
    // Stands in for the menu's state behind the NewsController::menu callbacks; shopOpened counts
    // the openShop calls.
    int menuState = 1;
    int shopOpened = 0;
};

}  // namespace online_test
