// LevelPackage and LevelInfo: a package of campaign levels and one level of it, and the
// reader of the package list file (assets/Data/packages.json).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "progress/game_difficulty.h"

namespace Orvex::Lumiray::Data {

struct LevelInfo {
    std::string levelName;  // resource name inside "Levels/Paket {n}/"
    GameDifficulty difficulty = GameDifficulty::None;

    LevelInfo() = default;
    LevelInfo(std::string name, GameDifficulty level) : levelName(std::move(name)), difficulty(level) {}
};

class LevelPackage {
public:
    std::string levelPackageName;
    int packageId = -1;  // -1: the list position, filled in when the list is loaded
    std::vector<LevelInfo> levelInfoList;

    LevelPackage() = default;
    LevelPackage(std::string name, int id, std::vector<LevelInfo> levels)
        : levelPackageName(std::move(name)), packageId(id), levelInfoList(std::move(levels)) {}

    int levelCount() const { return static_cast<int>(levelInfoList.size()); }
    bool isClear() const { return _isClear; }
    void SetIsClear(bool clear) { _isClear = clear; }

private:
    bool _isClear = false;
};

// Reads a package list:
//   {"packages": [{"levelPackageName": "Paket 1", "packageId": -1,
//                  "levelInfoList": [{"levelName": "Hitung Apel", "difficulty": "Easy"}, ...]}]}
// A difficulty is a member name or its number. A broken file or entry is logged; entries
// that cannot be read are left out, so the result holds what could be read.
std::vector<LevelPackage> ParseLevelPackages(std::string_view jsonText, std::string_view label);
// The list stored under a resource path (default "Data/packages"); empty when missing.
std::vector<LevelPackage> LoadLevelPackages(std::string_view resourcePath = "Data/packages");

}  // namespace Orvex::Lumiray::Data
