#include "app/game_setup.h"
#include "app/demo.h"

#include <memory>
#include <mutex>

#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/resources.h"

#if HAS_LUMIRAY_PLATFORM_UI
#include "platform/ui/register.h"
#include "platform/ui/shown_text.h"
#include "platform/ui/ui_module.h"
#endif
#if HAS_LUMIRAY_PLATFORM_RENDER
#include "platform/render/render_module.h"
#endif
#if HAS_LUMIRAY_PLATFORM_TWEEN
#include "platform/tween/register.h"
#include "platform/tween/tween.h"
#endif
#if HAS_LUMIRAY_PLATFORM_ANIM
#include "platform/anim/anim_module.h"
#include "platform/anim/register.h"
#endif
#if HAS_LUMIRAY_PLATFORM_AUDIO
#include "platform/audio/audio_module.h"
#include "platform/audio/register.h"
#endif
#if HAS_LUMIRAY_PLATFORM_SYSTEM
#include "platform/system/share_service.h"
#include "platform/system/system_services.h"
#endif
#if HAS_LUMIRAY_PLATFORM_STORE
#include "platform/store/settings.h"
#endif
#if HAS_LUMIRAY_PLATFORM_NET
#include "platform/net/net_module.h"
#endif
#if HAS_LUMIRAY_SERVICES
#include "services/one_signal_manager.h"
#endif
#if HAS_LUMIRAY_BACKEND_USERDATA
#include "backend/userdata/vexa_user_data_example.h"
#endif
#if HAS_LUMIRAY_PLAY
#include "play/campaign.h"
#endif
#if HAS_LUMIRAY_ONLINE
#include "online/register.h"
#include "online/server_base.h"
#endif
#if HAS_LUMIRAY_PIECES
#include "pieces/register.h"
#endif
#if HAS_LUMIRAY_LEVELS
#include "levels/register.h"
#endif

namespace lumiray {

namespace {
constexpr const char* kExamplePackages = "Levels/Examples/examples.package";
constexpr const char* kMainMenu = "Main Menu";
constexpr const char* kGameScene = "Game Scene";

bool HasMainMenu() { return platform::Layouts::Exists(std::string("Scenes/") + kMainMenu); }
}  // namespace

void RegisterAllTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
#if HAS_LUMIRAY_PLATFORM_UI
        platform::RegisterUiTypes();
#endif
#if HAS_LUMIRAY_PLATFORM_TWEEN
        platform::RegisterTweenTypes();
#endif
#if HAS_LUMIRAY_PLATFORM_ANIM
        platform::RegisterAnimTypes();
#endif
#if HAS_LUMIRAY_PLATFORM_AUDIO
        platform::RegisterAudioTypes();
#endif
#if HAS_LUMIRAY_SERVICES
        Orvex::Lumiray::OneSignalManager::Register(platform::TypeRegistry::Instance());
#endif
#if HAS_LUMIRAY_BACKEND_USERDATA
        OrvexStudio::Vexa::UserData::Drive::VexaUserDataExample::Register(platform::TypeRegistry::Instance());
#endif
#if HAS_LUMIRAY_PLAY
        Orvex::Lumiray::RegisterCampaignTypes();
#endif
#if HAS_LUMIRAY_PIECES
        Orvex::Lumiray::RegisterPieceTypes();
#endif
#if HAS_LUMIRAY_LEVELS
        Orvex::Lumiray::RegisterLevelTypes();
#endif
#if HAS_LUMIRAY_ONLINE
        Orvex::Lumiray::RegisterOnlineTypes();
#endif
        RegisterDemoTypes();
    });
}

void AddEngineModules(platform::Engine& engine, bool headless) {
    // Order matters: web answers reach the game first in a frame; widgets lay out after
    // tweens and animations have moved things, and before the frame is drawn.
#if HAS_LUMIRAY_PLATFORM_NET
    engine.AddModule(std::make_unique<platform::NetModule>());
#endif
#if HAS_LUMIRAY_PLATFORM_TWEEN
    platform::TweenModule::Install(engine);
#endif
#if HAS_LUMIRAY_PLATFORM_ANIM
    platform::AnimModule::Install(engine);
#endif
#if HAS_LUMIRAY_PLATFORM_UI
    engine.AddModule(std::make_unique<platform::UiModule>());
#endif
#if HAS_LUMIRAY_PLATFORM_AUDIO
    engine.AddModule(std::make_unique<platform::AudioModule>(headless ? platform::AudioOutput::Silent
                                                                      : platform::AudioOutput::Device));
#endif
#if HAS_LUMIRAY_PLATFORM_RENDER
    // The window host adds its own render module; headless engines draw on request.
    if (headless) engine.AddModule(std::make_unique<platform::HeadlessRenderModule>());
#endif
#if HAS_LUMIRAY_PLATFORM_SYSTEM
    // A headless run must not open browsers or share sheets: it records what it would do.
    if (headless) {
        platform::SystemServices::Set(std::make_unique<platform::RecordingSystemServices>());
        platform::ShareService::Set(std::make_unique<platform::RecordingShareService>());
    }
#else
    (void)headless;
#endif
}

void LoadGameState() {
#if HAS_LUMIRAY_PLAY
    Orvex::Lumiray::ReloadCampaignState();
#endif
}

bool ApplyStartOptions(const StartOptions& options, std::string& error) {
#if HAS_LUMIRAY_PLAY
    // "Game Scene" without a chosen package plays the first one, as the menu's first entry.
    // While the game has no main menu, that is the package of example levels.
    if (options.package == 0 && options.scene == kGameScene) {
        bool examples = !HasMainMenu() && options.packageList == kShippedPackages;
        return Orvex::Lumiray::StartPackage(1, error, examples ? kExamplePackages : options.packageList);
    }
    if (options.package == 0) return true;
    return Orvex::Lumiray::StartPackage(options.package, error, options.packageList);
#else
    if (options.package == 0) return true;
    error = "--package needs the campaign";
    return false;
#endif
}

std::optional<std::string> TextOf(platform::Node& node) {
#if HAS_LUMIRAY_PLATFORM_UI
    return platform::ShownText(node);
#else
    (void)node;
#endif
    return std::nullopt;
}

bool Screenshot(platform::Engine& engine, const std::string& path) {
#if HAS_LUMIRAY_PLATFORM_RENDER
    return platform::CaptureScreen(engine, path);
#else
    (void)engine;
    platform::Log::Warning("Screenshots need the renderer: " + path);
    return false;
#endif
}

std::optional<std::string> StoredSetting(const std::string& store, const std::string& key) {
#if HAS_LUMIRAY_PLATFORM_STORE
    if (store == "plain") return platform::Settings::Plain().ValueText(key);
    if (store == "protected") return platform::Settings::Protected().ValueText(key);
#else
    (void)key;
#endif
    platform::Log::Warning("Unknown settings store " + store);
    return std::nullopt;
}

bool UseServerBase(const std::string& base, std::string& error) {
#if HAS_LUMIRAY_ONLINE
    return Orvex::Lumiray::UseServerBase(base, &error);
#else
    (void)base;
    error = "--server-base needs the online library";
    return false;
#endif
}

std::string FirstScene() {
    // The main menu opens the game; until it ships, the game starts in its first package.
    return HasMainMenu() ? kMainMenu : kGameScene;
}

}  // namespace lumiray
