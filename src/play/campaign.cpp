/*
 * Registers the campaign's component types, chooses the package to play and reloads process-wide
 * state. StartPackage leaves its choice in static fields of GameControl, which are read when a
 * level is created, so it has to run before the scene that plays the package starts.
 * ReloadCampaignState does not touch those fields, so the choice outlasts a reload.
 */
#include "play/campaign.h"

#include "energy/energy_handler.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/resources.h"
#include "platform/store/settings.h"
#include "play/game_control.h"
#include "play/list_randomizer.h"
#include "play/puzzle_level.h"
#include "play/sensor_hint.h"
#include "progress/player_data.h"

namespace Orvex::Lumiray {

using Data::PlayerData;

namespace {

// The optional "levelFolder" of a package list (fixture lists keep their levels elsewhere).
std::string LevelFolderOf(std::string_view listResource) {
    const std::string fallback = "Levels";
    auto text = platform::Resources::ReadText(listResource, {".json"});
    if (!text) return fallback;
    // With exceptions switched off, broken JSON gives a value that is not an object, so the
    // fallback is used.
    platform::Json doc = platform::Json::parse(*text, nullptr, false);
    if (doc.is_object() && doc.contains("levelFolder") && doc["levelFolder"].is_string()) {
        std::string folder = doc["levelFolder"].get<std::string>();
        // The folder becomes part of a resource path, so one holding ".." is refused, even inside
        // a name such as a..b.
        if (!folder.empty() && folder.find("..") == std::string::npos) return folder;
        platform::Log::Warning("Package list " + std::string(listResource) + ": unusable \"levelFolder\"");
    }
    return fallback;
}

}  // namespace

void RegisterCampaignTypes() {
    auto& r = platform::TypeRegistry::Instance();
    LevelParent::Register(r);
    ListRandomizer::Register(r);
    GameControl::Register(r);
    EnergyHandler::Register(r);
    AddEnergyButton::Register(r);
    SensorHint::Register(r);
}

bool StartPackage(int packageNumber, std::string& error, std::string_view listResource) {
    PlayerData::InitPlayerData();
    std::vector<Data::LevelPackage> packages = Data::LoadLevelPackages(listResource);
    if (packages.empty()) {
        error = "No package list at " + std::string(listResource);
        return false;
    }
    if (packageNumber < 1 || packageNumber > static_cast<int>(packages.size())) {
        error = "There is no package " + std::to_string(packageNumber) + " (packages 1 to " +
                std::to_string(packages.size()) + ")";
        return false;
    }
    PlayerData::InitPackageList(packages);
    // The caller counts packages from 1, the list from 0: package 3 is index 2.
    const int index = packageNumber - 1;
    GameControl::levelPackageId = index;
    GameControl::levelPackage = packages[static_cast<std::size_t>(index)];
    GameControl::levelFolder = LevelFolderOf(listResource);
    PlayerData::SetLevel(index);
    if (PlayerData::currentPlayerEnergy() <= 0)
        platform::Log::Warning("Starting a package with no energy left: the first wrong move ends the run");
    return true;
}

void ReloadCampaignState() {
    PlayerData::ResetProcessState();
    EnergyHandler::ResetProcessState();
    platform::Settings::Reopen();
    // Last, so that the player data loads from the reopened settings.
    PlayerData::InitPlayerData();
}

}  // namespace Orvex::Lumiray
