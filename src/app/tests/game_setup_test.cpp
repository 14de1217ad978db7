// The game's one set-up: every library's part is there, and one reset forgets what each of
// them keeps process-wide.
#include <gtest/gtest.h>

#include "app/game_setup.h"
#include "backend/userdata/user_data_controller.h"
#include "links/share.h"
#include "menu/main_menu_manager.h"
#include "menu/notices.h"
#include "menu/splash_screen.h"
#include "online/news_viewer.h"
#include "panels/energy_shop_pop_up.h"
#include "panels/game_over_pop_up.h"
#include "platform/anim/anim_module.h"
#include "platform/audio/audio_module.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "platform/net/net_module.h"
#include "platform/render/render_module.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_module.h"
#include "play/game_control.h"
#include "play/scene_links.h"
#include "progress/save_notice.h"
#include "timeattack/time_attack_control.h"

namespace {

using namespace Orvex::Lumiray;

// Looks up each name in the shared registry, where a null result means its registration never ran.
// The expectation doesn't stop the loop, and the streamed name tells which types are missing, so
// one run lists them all.
TEST(GameSetup, EveryLibraryRegistersItsTypes) {
    lumiray::RegisterAllTypes();
    for (const char* type : {"Text", "Animator", "AudioSource", "GameControl", "EnergyHandler", "ComponentObject",
                             "TapGame", "NewsController", "MainMenuManager", "SoundManager", "ShopManager",
                             "TimeAttackControl", "OneSignalManager", "VexaUserDataExample", "DemoBoard"})
        EXPECT_NE(platform::TypeRegistry::Instance().Find(type), nullptr) << type;
}

// Checks only that the modules are attached: no scene is loaded and no frame is run.
TEST(GameSetup, AHeadlessEngineGetsTheStandardModulesAndTheSaveNotice) {
    platform::Engine engine;
    lumiray::AddEngineModules(engine, true);
    EXPECT_NE(engine.GetModule<platform::NetModule>(), nullptr);
    EXPECT_NE(engine.GetModule<platform::TweenModule>(), nullptr);
    EXPECT_NE(engine.GetModule<platform::AnimModule>(), nullptr);
    EXPECT_NE(engine.GetModule<platform::UiModule>(), nullptr);
    // ASSERT here, because the next line dereferences the module: a null must end the test rather
    // than crash the run.
    ASSERT_NE(engine.GetModule<platform::AudioModule>(), nullptr);
    EXPECT_TRUE(engine.GetModule<platform::AudioModule>()->silent());
    EXPECT_NE(engine.GetModule<platform::HeadlessRenderModule>(), nullptr);
    EXPECT_NE(engine.GetModule<Data::SaveNotice>(), nullptr);
}

// Gives each static a value a fresh process would not have, resets once, then expects the starting
// values. Without the first step a check could pass on a static the reset never touches, so a
// newly covered static needs both a line above the reset and one below it.
TEST(GameSetup, OneResetForgetsWhatEachLibraryKeeps) {
    lumiray::RegisterAllTypes();
    GameControl::levelPackageId = 3;
    GameControl::levelPackage = Data::LevelPackage("Paket 3", 3, {});
    GameControl::levelNameList = {"Satu"};
    // The starting folder is "Levels", not an empty string, so the reset has to restore a value
    // here and not merely clear it.
    GameControl::levelFolder = "Levels/Test";
    GameControl::destinationPath = "old.png";
    SceneLinks::isGoingToLevelSelect = true;
    ShareLinks::isShareDelay = true;
    SceneLinks::timeAttackPackage = Data::LevelPackage("Tantangan", -1, {});
    NewsController::isHighLightLoaded = true;
    // Emptied instead of filled: the reset must put back a menu whose menuState tests true.
    NewsController::menu = {};
    Menu::AprilFoolPopUp::isNeedToCall = true;
    Menu::GameOverPopUp::destinationPath = "old.png";
    EnergyShopPopUp::destinationPath = "old.png";
    TimeAttack::TimeAttackControl::levelPackage = Data::LevelPackage("Tantangan", -1, {});
    Assets::OrvexStudio::VexaUserDataCore::UserDataController::GameKey = "kunci";
    platform::Random::Seed(1);
    // Takes the first draw of seed 1, and the second Seed(1) rewinds to that same point. If the
    // reset left the generator alone, the draw at the end of the test would repeat this number.
    const auto firstDraw = platform::Random::Generator(platform::RandomStream::Pieces)();
    platform::Random::Seed(1);

    lumiray::ResetProcessState();

    EXPECT_EQ(GameControl::levelPackageId, -1);
    EXPECT_TRUE(GameControl::levelPackage.levelPackageName.empty());
    EXPECT_TRUE(GameControl::levelNameList.empty());
    EXPECT_EQ(GameControl::levelFolder, "Levels");
    EXPECT_TRUE(GameControl::destinationPath.empty());
    EXPECT_FALSE(SceneLinks::isGoingToLevelSelect);
    EXPECT_FALSE(ShareLinks::isShareDelay);
    // An optional must end up holding nothing at all; the plain levelPackage values are instead
    // judged by their empty name.
    EXPECT_FALSE(SceneLinks::timeAttackPackage.has_value());
    EXPECT_FALSE(NewsController::isHighLightLoaded);
    EXPECT_TRUE(NewsController::menu.menuState) << "the news panel points at the main menu again";
    EXPECT_FALSE(Menu::AprilFoolPopUp::isNeedToCall);
    EXPECT_TRUE(Menu::GameOverPopUp::destinationPath.empty());
    EXPECT_TRUE(EnergyShopPopUp::destinationPath.empty());
    EXPECT_TRUE(TimeAttack::TimeAttackControl::levelPackage.levelPackageName.empty());
    EXPECT_TRUE(Assets::OrvexStudio::VexaUserDataCore::UserDataController::GameKey.empty());
    // The draws start from a fresh seed, as in a new process.
    EXPECT_NE(platform::Random::Generator(platform::RandomStream::Pieces)(), firstDraw);
}

}  // namespace
