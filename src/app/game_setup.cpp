#include "app/game_setup.h"
#include "app/demo.h"

#include <memory>

#include "platform/core/app_setup.h"
#include "platform/core/data_dir.h"
#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "platform/core/resources.h"
#include "platform/render/render_module.h"
#include "platform/setup/engine_setup.h"
#include "platform/social/game_services.h"
#include "platform/social/local_game_services.h"
#include "platform/social/scripted_game_services.h"
#include "platform/store/settings.h"
#include "platform/system/share_service.h"
#include "platform/system/system_services.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/shown_text.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"

#include "audio/register.h"
#include "backend/userdata/register.h"
#include "energy/register.h"
#include "levels/register.h"
#include "menu/register.h"
#include "online/register.h"
#include "online/server_base.h"
#include "panels/register.h"
#include "pieces/register.h"
#include "play/campaign.h"
#include "play/register.h"
#include "progress/register.h"
#include "services/register.h"
#include "timeattack/register.h"

// The MySQL sample needs the database client, which the browser build has not: its library is
// linked where it is built (whole, for this one weak reference) and its part is there then.
namespace Orvex::Lumiray {
[[gnu::weak]] void RegisterMySqlSampleLibrary(platform::AppSetup& app);
}  // namespace Orvex::Lumiray

namespace lumiray {

namespace {
constexpr const char* kExamplePackages = "Levels/Examples/examples.package";
constexpr const char* kMainMenu = "Main Menu";
constexpr const char* kGameScene = "Game Scene";
constexpr const char* kSplash = "Splash";

bool HasScene(const char* name) { return platform::Layouts::Exists(std::string("Scenes/") + name); }

// Every library of the game, each through its one registration function: its types are
// registered as it is called, its modules and its reset are kept in the set-up.
const platform::AppSetup& Libraries() {
    static const platform::AppSetup app = [] {
        platform::AppSetup a;
        platform::RegisterEngineTypes();
        Orvex::Lumiray::Data::RegisterProgressLibrary(a);
        Orvex::Lumiray::RegisterEnergyLibrary(a);
        Orvex::Lumiray::RegisterPlayLibrary(a);
        Orvex::Lumiray::RegisterServicesLibrary(a);
        OrvexStudio::Vexa::UserData::Drive::RegisterUserDataLibrary(a);
        Orvex::Lumiray::RegisterPiecesLibrary(a);
        Orvex::Lumiray::RegisterLevelsLibrary(a);
        Orvex::Lumiray::RegisterOnlineLibrary(a);
        if (Orvex::Lumiray::RegisterMySqlSampleLibrary) Orvex::Lumiray::RegisterMySqlSampleLibrary(a);
        Orvex::Lumiray::Menu::RegisterMenuLibrary(a);
        Orvex::Lumiray::RegisterAudioLibrary(a);
        Orvex::Lumiray::RegisterPanelsLibrary(a);
        Orvex::Lumiray::TimeAttack::RegisterTimeAttackLibrary(a);
        RegisterDemoTypes();
        return a;
    }();
    return app;
}

}  // namespace

void RegisterAllTypes() { Libraries(); }

void AddEngineModules(platform::Engine& engine, bool headless) {
    // The engine's standard set, each module in its phase; the window host draws itself.
    platform::AddStandardModules(engine, {.headless = headless});
    Libraries().AddModulesTo(engine, headless);
}

void UseHeadlessServices() {
    platform::SystemServices::Set(std::make_unique<platform::RecordingSystemServices>());
    platform::ShareService::Set(std::make_unique<platform::RecordingShareService>());
    platform::GameServices::Set(std::make_unique<platform::ScriptedGameServices>());
}

void ResetProcessState() {
    Libraries().ResetAll();
    platform::Random::SeedFromClock();  // as a fresh start seeds it (--seed sets it afterwards)
}

void LoadGameState() { Orvex::Lumiray::ReloadCampaignState(); }

bool ApplyStartOptions(const StartOptions& options, std::string& error) {
    if (options.seed) platform::Random::Seed(*options.seed);
    // "Game Scene" without a chosen package is the developer's start: the package of example
    // levels (or the first package of a list given with --package-list).
    if (options.package == 0 && options.scene == kGameScene) {
        bool examples = options.packageList == kShippedPackages;
        return Orvex::Lumiray::StartPackage(1, error, examples ? kExamplePackages : options.packageList);
    }
    if (options.package == 0) return true;
    return Orvex::Lumiray::StartPackage(options.package, error, options.packageList);
}

std::optional<std::string> TextOf(platform::Node& node) {
    return platform::ShownText(node);
}

bool Screenshot(platform::Engine& engine, const std::string& path) { return platform::CaptureScreen(engine, path); }

std::optional<std::string> StoredSetting(const std::string& store, const std::string& key) {
    if (store == "plain") return platform::Settings::Plain().ValueText(key);
    if (store == "protected") return platform::Settings::Protected().ValueText(key);
    platform::Log::Warning("Unknown settings store " + store);
    return std::nullopt;
}

bool UseServerBase(const std::string& base, std::string& error) { return Orvex::Lumiray::UseServerBase(base, &error); }

std::string FirstScene() {
    // The start-up scene opens the game and leads on to the main menu.
    if (HasScene(kSplash)) return kSplash;
    // "Game Scene" is the last resort and is returned without checking that its layout exists.
    return HasScene(kMainMenu) ? kMainMenu : kGameScene;
}

std::vector<std::filesystem::path> ResetProgress() {
    // The game's own files only: the two settings stores and the desktop game-services file.
    std::vector<std::filesystem::path> stores;
    stores.push_back(platform::Settings::PlainFile());
    stores.push_back(platform::Settings::ProtectedFile());
    stores.push_back(platform::Settings::JournalFile());  // an unfinished write would bring progress back
    stores.push_back(platform::LocalGameServices::DefaultFile());
    std::vector<std::filesystem::path> removed;
    for (const auto& store : stores) {
        for (const char* suffix : {"", ".tmp"}) {  // (stale temporary files are removed when the stores open)
            std::filesystem::path file = store;
            file += suffix;
            std::error_code ec;
            if (std::filesystem::is_regular_file(file, ec) && std::filesystem::remove(file, ec)) removed.push_back(file);
        }
    }
    platform::Settings::Reopen();
    return removed;
}

std::optional<std::string> VisibleTextOf(platform::Node& node) {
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
}

bool IsInteractable(platform::Node& node) {
    for (platform::Node* n = &node; n; n = n->parent()) {
        if (auto* control = n->GetComponent<platform::Selectable>()) return control->IsInteractable();
        if (n->isInvisibleRoot()) break;
    }
    // Not a control: a piece with pointer handlers takes taps as they come.
    return true;
}

}  // namespace lumiray
