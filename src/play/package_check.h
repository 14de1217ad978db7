// The check of a package list file that check-layouts runs: every level it names exists
// under the list's level folder ("<levelFolder>/Paket <n>/<levelName>") and loads as a
// level (a layout whose root holds a LevelParent), no level name appears twice, and every
// package has a very hard level (without one its level order is empty). A challenge pool
// ("pool": true) names its levels by their path below Levels/ and needs no very hard level.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Orvex::Lumiray {

struct PackageListCheck {
    bool isPackageList = false;         // the file holds a "packages" list at all
    // A test fixture with faults on purpose ("fixture": true): its problems are reported,
    // not counted as a failure.
    bool fixture = false;
    std::vector<std::string> problems;  // one line each, naming the package and the level
    bool ok() const { return problems.empty(); }
};

// Reads a package list file (JSON, anywhere below the assets folder; levels are looked up
// from Resources::Root()).
PackageListCheck CheckPackageList(const std::filesystem::path& file);

}  // namespace Orvex::Lumiray
