/*
 * Chooses the package to play and leaves the choice in GameControl's static fields, where the game
 * scene finds it. StartPackage checks the number against a package list, read by ReadPackageList
 * or handed in by a caller that has one, then stores the list position, the package and its level
 * folder. ReloadCampaignState resets the player and energy state of the process but leaves that
 * choice alone.
 */
#include "play/campaign.h"

#include "platform/core/bounded_read.h"

#include "energy/energy_handler.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/resources.h"
#include "platform/store/settings.h"
#include "play/game_control.h"
#include "play/level_load_notice.h"
#include "play/list_randomizer.h"
#include "play/puzzle_level.h"
#include "play/sensor_hint.h"
#include "progress/player_data.h"

namespace Orvex::Lumiray {

using Data::PlayerData;

namespace {

}  // namespace

PackageList ReadPackageList(std::string_view listResource) {
    PackageList list;
    auto text = platform::Resources::ReadText(listResource, {".json"});
    if (!text) {
        platform::Log::Error("Package list " + std::string(listResource) + " not found");
        return list;
    }
    list.packages = Data::ParseLevelPackages(*text, listResource);
    // The optional "levelFolder" (fixture lists keep their levels elsewhere).
    std::string error;
    // Text that does not parse becomes an empty Json here, for which LevelFolderIn gives "Levels".
    list.levelFolder = LevelFolderIn(platform::ParseJson(*text, listResource, error).value_or(platform::Json()), listResource);
    return list;
}

std::string LevelFolderIn(const platform::Json& doc, std::string_view label) {
    const std::string fallback = "Levels";
    if (doc.is_object() && doc.contains("levelFolder") && doc["levelFolder"].is_string()) {
        std::string folder = doc["levelFolder"].get<std::string>();
        // A name with ".." could lead level paths out of the resource folder, so it falls back to
        // "Levels" with a warning, as an empty one does.
        if (!folder.empty() && folder.find("..") == std::string::npos) return folder;
        platform::Log::Warning("Package list " + std::string(label) + ": unusable \"levelFolder\"");
    }
    return fallback;
}

void RegisterCampaignTypes() {
    auto& r = platform::TypeRegistry::Instance();
    LevelParent::Register(r);
    ListRandomizer::Register(r);
    GameControl::Register(r);
    EnergyHandler::Register(r);
    AddEnergyButton::Register(r);
    SensorHint::Register(r);
    LevelLoadNotice::Register(r);
}

bool StartPackage(int packageNumber, std::string& error, std::string_view listResource) {
    PlayerData::InitPlayerData();
    PackageList list = ReadPackageList(listResource);
    if (list.packages.empty()) {
        error = "No package list at " + std::string(listResource);
        return false;
    }
    // Sets the clear flags before the overload below copies the chosen package; GameControl later
    // picks its completion headline by the flag in that copy.
    PlayerData::InitPackageList(list.packages);
    return StartPackage(packageNumber, error, list);
}

bool StartPackage(int packageNumber, std::string& error, const PackageList& list) {
    PlayerData::InitPlayerData();
    const std::vector<Data::LevelPackage>& packages = list.packages;
    if (packages.empty()) {
        error = "The package list is empty";
        return false;
    }
    if (packageNumber < 1 || packageNumber > static_cast<int>(packages.size())) {
        error = "There is no package " + std::to_string(packageNumber) + " (packages 1 to " +
                std::to_string(packages.size()) + ")";
        return false;
    }
    // Players count packages from 1, the list from 0: package 3 is index 2, and the range check
    // above keeps the index inside the list.
    const int index = packageNumber - 1;
    GameControl::levelPackageId = index;
    GameControl::levelPackage = packages[static_cast<std::size_t>(index)];
    GameControl::levelFolder = list.levelFolder;
    PlayerData::SetLevel(index);
    if (PlayerData::currentPlayerEnergy() <= 0)
        platform::Log::Warning("Starting a package with no energy left: the first wrong move ends the run");
    return true;
}

void ReloadCampaignState() {
    PlayerData::ResetProcessState();
    EnergyHandler::ResetProcessState();
    // The settings are reopened before InitPlayerData, so that it loads from what is stored.
    platform::Settings::Reopen();
    PlayerData::InitPlayerData();
}

}  // namespace Orvex::Lumiray
