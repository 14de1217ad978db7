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
#include "links/popups.h"
#include "links/share.h"
#include "links/sound.h"
#include "play/campaign.h"
#include "play/game_control.h"
#include "play/scene_links.h"
#endif
#if HAS_LUMIRAY_PROGRESS
#include "progress/player_data.h"
#endif
#if HAS_LUMIRAY_ENERGY
#include "energy/energy_handler.h"
#endif
#if HAS_LUMIRAY_SERVICES
#include "services/play_games_manager.h"
#endif
#if HAS_LUMIRAY_PROGRESS
#include "progress/save_notice.h"
#endif
#if HAS_LUMIRAY_MYSQL_SAMPLE
#include "serverdata/sample/mysql_sample.h"
#endif
#if HAS_LUMIRAY_ONLINE
#include "online/news_viewer.h"
#include "online/register.h"
#include "online/server_base.h"
#endif
#if HAS_LUMIRAY_PIECES
#include "platform/core/random.h"
#include "pieces/register.h"
#endif
#if HAS_LUMIRAY_LEVELS
#include "levels/register.h"
#endif
#if HAS_LUMIRAY_MENU
#include "menu/notices.h"
#include "menu/register.h"
#endif
#if HAS_LUMIRAY_PLATFORM_SOCIAL
#include "platform/social/game_services.h"
#include "platform/social/scripted_game_services.h"
#include "platform/social/local_game_services.h"
#endif
#include "platform/core/data_dir.h"
#include "platform/core/engine.h"
#if HAS_LUMIRAY_PLATFORM_UI
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#endif
#if HAS_LUMIRAY_AUDIO
#include "audio/register.h"
#include "audio/sound_manager.h"
#endif
#if HAS_LUMIRAY_PANELS
#include "panels/game_over_pop_up.h"
#include "panels/register.h"
#endif
#if HAS_LUMIRAY_TIMEATTACK
#include "timeattack/register.h"
#endif

namespace lumiray {

namespace {
constexpr const char* kExamplePackages = "Levels/Examples/examples.package";
constexpr const char* kMainMenu = "Main Menu";
constexpr const char* kGameScene = "Game Scene";
constexpr const char* kSplash = "Splash";

bool HasScene(const char* name) { return platform::Layouts::Exists(std::string("Scenes/") + name); }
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
#if HAS_LUMIRAY_MYSQL_SAMPLE
        Orvex::Lumiray::MySQLCS::Register(platform::TypeRegistry::Instance());
#endif
#if HAS_LUMIRAY_MENU
        Orvex::Lumiray::Menu::RegisterMenuTypes();
#endif
#if HAS_LUMIRAY_AUDIO
        Orvex::Lumiray::RegisterAudioComponents();
#endif
#if HAS_LUMIRAY_PANELS
        Orvex::Lumiray::RegisterPanelComponents();
#endif
#if HAS_LUMIRAY_TIMEATTACK
        Orvex::Lumiray::TimeAttack::RegisterTimeAttackTypes();
#endif
        RegisterDemoTypes();
    });
}

void AddEngineModules(platform::Engine& engine, [[maybe_unused]] bool headless) {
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
#if HAS_LUMIRAY_PROGRESS
    // Above every scene: the notice that progress cannot be saved, or can again.
    engine.AddModule(std::make_unique<Orvex::Lumiray::Data::SaveNotice>());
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
}

void UseHeadlessServices() {
#if HAS_LUMIRAY_PLATFORM_SYSTEM
    platform::SystemServices::Set(std::make_unique<platform::RecordingSystemServices>());
    platform::ShareService::Set(std::make_unique<platform::RecordingShareService>());
#endif
#if HAS_LUMIRAY_PLATFORM_SOCIAL
    platform::GameServices::Set(std::make_unique<platform::ScriptedGameServices>());
#endif
}

void ResetProcessState() {
#if HAS_LUMIRAY_PROGRESS
    Orvex::Lumiray::Data::PlayerData::ResetProcessState();
#endif
#if HAS_LUMIRAY_ENERGY
    Orvex::Lumiray::EnergyHandler::ResetProcessState();
#endif
#if HAS_LUMIRAY_PLAY
    using Orvex::Lumiray::GameControl;
    using Orvex::Lumiray::SceneLinks, Orvex::Lumiray::SoundLinks, Orvex::Lumiray::ShareLinks, Orvex::Lumiray::PopupLinks;
    GameControl::levelPackageId = -1;
    GameControl::levelPackage = {};
    GameControl::levelNameList.clear();
    GameControl::levelFolder = "Levels";
    SoundLinks::soundManager.Reset();
    SoundLinks::fanfareManager.Reset();
    ShareLinks::screenshotSharer.Reset();
    PopupLinks::mainMenu.Reset();
    PopupLinks::energyPopupOwner.Reset();
    SceneLinks::isGoingToLevelSelect = false;
    SceneLinks::timeAttackPackage.reset();
    ShareLinks::isShareDelay = false;
#endif
#if HAS_LUMIRAY_AUDIO
    Orvex::Lumiray::SoundManager::ResetProcessState();
#endif
#if HAS_LUMIRAY_SERVICES
    Orvex::Lumiray::PlayGamesManager::ResetProcessState();
#endif
#if HAS_LUMIRAY_MENU
    Orvex::Lumiray::Menu::AprilFoolPopUp::isNeedToCall = false;
#endif
#if HAS_LUMIRAY_PANELS
    Orvex::Lumiray::Menu::GameOverPopUp::destinationPath.clear();
#endif
#if HAS_LUMIRAY_ONLINE
    Orvex::Lumiray::NewsController::isHighLightLoaded = false;
#endif
}

void LoadGameState() {
#if HAS_LUMIRAY_PLAY
    Orvex::Lumiray::ReloadCampaignState();
#endif
}

bool ApplyStartOptions(const StartOptions& options, std::string& error) {
#if HAS_LUMIRAY_PIECES
    if (options.seed) platform::Random::Seed(*options.seed);
#endif
#if HAS_LUMIRAY_PLAY
    // "Game Scene" without a chosen package is the developer's start: the package of example
    // levels (or the first package of a list given with --package-list).
    if (options.package == 0 && options.scene == kGameScene) {
        bool examples = options.packageList == kShippedPackages;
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
    // The start-up scene opens the game and leads on to the main menu.
    if (HasScene(kSplash)) return kSplash;
    return HasScene(kMainMenu) ? kMainMenu : kGameScene;
}

std::vector<std::filesystem::path> ResetProgress() {
    // The game's own files only: the two settings stores and the desktop game-services file.
    std::vector<std::filesystem::path> stores;
#if HAS_LUMIRAY_PLATFORM_STORE
    stores.push_back(platform::Settings::PlainFile());
    stores.push_back(platform::Settings::ProtectedFile());
    stores.push_back(platform::Settings::JournalFile());  // an unfinished write would bring progress back
#endif
#if HAS_LUMIRAY_PLATFORM_SOCIAL
    stores.push_back(platform::LocalGameServices::DefaultFile());
#endif
    std::vector<std::filesystem::path> removed;
    for (const auto& store : stores) {
        for (const char* suffix : {"", ".tmp"}) {  // (stale temporary files are removed when the stores open)
            std::filesystem::path file = store;
            file += suffix;
            std::error_code ec;
            if (std::filesystem::is_regular_file(file, ec) && std::filesystem::remove(file, ec)) removed.push_back(file);
        }
    }
#if HAS_LUMIRAY_PLATFORM_STORE
    platform::Settings::Reopen();
#endif
    return removed;
}

std::optional<std::string> VisibleTextOf(platform::Node& node) {
#if HAS_LUMIRAY_PLATFORM_UI
    if (!node.activeInHierarchy()) return std::nullopt;
    std::optional<std::string> text;
    const platform::Graphic* graphic = nullptr;
    if (auto* field = node.GetComponent<platform::InputField>()) {
        text = field->text();
    } else if (auto* label = node.GetComponent<platform::Text>(); label && label->isActiveAndEnabled()) {
        text = label->text();
        graphic = label;
    }
    if (!text || text->empty()) return std::nullopt;
    if (graphic && graphic->GetAlpha() <= 0) return std::nullopt;
    if (platform::UiGroup::EffectiveAlpha(node) <= 0) return std::nullopt;
    // On the canvas: a panel parked beside the screen is not seen.
    platform::Engine* e = node.engine();
    const platform::Vec2 c = node.worldCenter();
    const platform::Vec2 size = e ? e->canvasSize() : platform::Vec2{1080, 1920};
    if (c.x < 0 || c.y < 0 || c.x > size.x || c.y > size.y) return std::nullopt;
    return text;
#else
    (void)node;
    return std::nullopt;
#endif
}

bool IsInteractable(platform::Node& node) {
#if HAS_LUMIRAY_PLATFORM_UI
    for (platform::Node* n = &node; n; n = n->parent()) {
        if (auto* control = n->GetComponent<platform::Selectable>()) return control->IsInteractable();
        if (n->isInvisibleRoot()) break;
    }
    // Not a control: a piece with pointer handlers takes taps as they come.
    return true;
#else
    (void)node;
    return true;
#endif
}

}  // namespace lumiray
