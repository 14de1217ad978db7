// What the app wires for the campaign: type registration, the start option that plays a
// package directly (as the main menu will), and the static state a restart reloads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/registry.h"
#include "progress/level_package.h"

namespace Orvex::Lumiray {

// The folder a package list keeps its levels in: its "levelFolder", else "Levels"
// (label names the list in the warning about an unusable folder).
std::string LevelFolderIn(const platform::Json& doc, std::string_view label);

// Registers LevelParent, ListRandomizer, GameControl, EnergyHandler and AddEnergyButton with
// their enumerations (GameDifficulty, GameState).
void RegisterCampaignTypes();

// Chooses package number packageNumber (from 1) of the package list stored under
// listResource, as the menu does before loading "Game Scene": refreshes the clear flags,
// sets GameControl::levelPackageId (its list position) and GameControl::levelPackage, and
// stores the current level. Loads the player store first if it is not loaded yet.
// False with a message when the list or the package is missing.
bool StartPackage(int packageNumber, std::string& error, std::string_view listResource = "Data/packages");

// A package list as read once: its packages and the folder its levels are in.
struct PackageList {
    std::vector<Data::LevelPackage> packages;
    std::string levelFolder = "Levels";
};
// Reads the package list stored under listResource with one read of its file (no packages
// when it is missing or broken, logged).
PackageList ReadPackageList(std::string_view listResource);
// StartPackage on a list read before whose clear flags PlayerData::InitPackageList has set
// (the main menu's): reads no file.
bool StartPackage(int packageNumber, std::string& error, const PackageList& list);

// A restart of the app inside one process (HeadlessHost::Restart): the player store and the
// energy handler's process-wide state start again from the stored settings. The chosen
// package stays chosen, as the start option would choose it again.
void ReloadCampaignState();

}  // namespace Orvex::Lumiray
