/*
 * Turns the JSON package list into LevelPackage values. LoadLevelPackages reads the text from the
 * resources and hands it to ParseLevelPackages, which checks the document, then each package, then
 * each level, and uses ReadDifficulty for the difficulty. Problems are logged with the position of
 * the entry and do not throw here; a broken document gives an empty list, while a broken entry
 * costs as little of the rest as possible.
 */
#include "progress/level_package.h"

#include "platform/core/bounded_read.h"

#include "platform/core/log.h"
#include "platform/core/registry.h"  // platform::Json
#include "platform/core/resources.h"

namespace Orvex::Lumiray::Data {

using platform::Json;
using platform::Log;

namespace {

// Writes out only on success, so after a false result the caller's value is still the one it had
// before.
bool ReadDifficulty(const Json& j, GameDifficulty& out) {
    static const std::pair<const char*, GameDifficulty> names[] = {
        {"None", GameDifficulty::None}, {"Easy", GameDifficulty::Easy}, {"Normal", GameDifficulty::Normal},
        {"Hard", GameDifficulty::Hard}, {"VeryHard", GameDifficulty::VeryHard}};
    if (j.is_number_integer()) {
        // Read as long long so that a number too large for int fails the range check instead of
        // being narrowed into the range 0 to 4 first.
        const long long v = j.get<long long>();
        if (v < 0 || v > 4) return false;
        out = static_cast<GameDifficulty>(v);
        return true;
    }
    if (j.is_string()) {
        for (const auto& [name, value] : names)
            if (j.get<std::string>() == name) {
                out = value;
                return true;
            }
    }
    return false;
}

}  // namespace

std::vector<LevelPackage> ParseLevelPackages(std::string_view jsonText, std::string_view label) {
    std::vector<LevelPackage> packages;
    const std::string where = "Package list " + std::string(label);
    std::string error;
    auto parsed = platform::ParseJson(jsonText, where, error);
    if (!parsed) {
        Log::Error(error);
        return packages;
    }
    const Json& doc = *parsed;
    if (!doc.is_object() || !doc.contains("packages") || !doc["packages"].is_array()) {
        Log::Error(where + ": expected an object with a list \"packages\"");
        return packages;
    }
    const Json& list = doc["packages"];
    for (std::size_t p = 0; p < list.size(); ++p) {
        const Json& pj = list[p];
        const std::string at = where + ": package " + std::to_string(p);
        if (!pj.is_object()) {
            Log::Error(at + ": expected an object");
            continue;
        }
        LevelPackage package;
        if (pj.contains("levelPackageName") && pj["levelPackageName"].is_string())
            package.levelPackageName = pj["levelPackageName"].get<std::string>();
        if (pj.contains("packageId")) {
            if (!platform::JsonToInt(pj["packageId"], package.packageId) || package.packageId < -1)
                Log::Error(at + ": \"packageId\" must be an integer from -1 up");
        }
        if (pj.contains("levelInfoList") && pj["levelInfoList"].is_array()) {
            const Json& levels = pj["levelInfoList"];
            for (std::size_t l = 0; l < levels.size(); ++l) {
                const Json& lj = levels[l];
                LevelInfo info;
                if (!lj.is_object() || !lj.contains("levelName") || !lj["levelName"].is_string()) {
                    Log::Error(at + ": level " + std::to_string(l) + ": needs a \"levelName\"");
                    continue;
                }
                info.levelName = lj["levelName"].get<std::string>();
                // A level without a difficulty is kept with the default None. One whose difficulty
                // is present but unreadable is dropped.
                if (lj.contains("difficulty") && !ReadDifficulty(lj["difficulty"], info.difficulty)) {
                    Log::Error(at + ": level \"" + info.levelName + "\": unknown difficulty");
                    continue;
                }
                package.levelInfoList.push_back(std::move(info));
            }
        } else if (pj.contains("levelInfoList")) {
            Log::Error(at + ": \"levelInfoList\" must be a list");
        }
        // Added even without a name or levels, so the package keeps its place in the list;
        // InitPackageList uses that place as the id when packageId is -1.
        packages.push_back(std::move(package));
    }
    return packages;
}

std::vector<LevelPackage> LoadLevelPackages(std::string_view resourcePath) {
    auto text = platform::Resources::ReadText(resourcePath, {".json"});
    // A missing file and an unreadable one both give an empty list, so only the log tells them
    // apart.
    if (!text) {
        Log::Error("Package list " + std::string(resourcePath) + " not found");
        return {};
    }
    return ParseLevelPackages(*text, resourcePath);
}

}  // namespace Orvex::Lumiray::Data
