/*
 * Audits one package list without building any level. The text is parsed twice: here for the flags
 * and the level folder, and by Data::ParseLevelPackages for the packages, whose error log lines
 * join the problems. Each named level then takes three steps in order: its layout file exists, the
 * layout passes its check, its root has a LevelParent. A step is reached only when the one before
 * it passed, and findings pile up in one list instead of ending the run.
 */
#include "play/package_check.h"

#include <map>

#include "platform/core/format.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/resources.h"
#include "play/campaign.h"
#include "play/puzzle_level.h"
#include "progress/level_package.h"

namespace Orvex::Lumiray {

namespace {

// The root node's component types, read from the file (building the level would run its
// creation steps).
bool RootHoldsLevel(const std::string& resourcePath) {
    auto text = platform::Resources::ReadText(resourcePath, {".json"});
    if (!text) return false;
    // With exceptions off, malformed text gives a value that is not an object, so the next test
    // answers false.
    platform::Json doc = platform::Json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.contains("root") || !doc["root"].is_object()) return false;
    const platform::Json& root = doc["root"];
    if (!root.contains("components") || !root["components"].is_array()) return false;
    auto& registry = platform::TypeRegistry::Instance();
    const platform::TypeInfo* levelType = registry.Of<LevelParent>();
    for (const auto& c : root["components"]) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
        const platform::TypeInfo* t = registry.Find(c["type"].get<std::string>());
        // A subclass of LevelParent counts too. Types must be registered before the check runs: an
        // unregistered component is passed over, and without LevelParent itself no root is
        // accepted.
        if (t && levelType && t->IsA(levelType)) return true;
    }
    return false;
}

}  // namespace

PackageListCheck CheckPackageList(const std::filesystem::path& file) {
    PackageListCheck check;
    auto text = platform::ReadFile(file);
    if (!text) {
        check.problems.push_back("cannot be read");
        return check;
    }
    platform::Json doc = platform::Json::parse(*text, nullptr, false);
    // JSON of another kind, or malformed, comes back with no problems and isPackageList false, so
    // ok() alone does not say that a list was checked.
    if (!doc.is_object() || !doc.contains("packages")) return check;
    check.isPackageList = true;
    check.fixture = doc.contains("fixture") && doc["fixture"].is_boolean() && doc["fixture"].get<bool>();
    // A challenge pool names its levels by their path below Levels/ and is drawn at random,
    // so it needs no very hard level to order by.
    const bool pool = doc.contains("pool") && doc["pool"].is_boolean() && doc["pool"].get<bool>();

    // What the reader leaves out of a broken entry, it logs as an error: those are problems too.
    std::vector<Data::LevelPackage> packages;
    {
        platform::LogCapture capture;
        packages = Data::ParseLevelPackages(*text, file.string());
        for (const auto& line : capture.Lines())
            if (line.level == platform::LogLevel::Error) check.problems.push_back(line.text);
    }
    if (packages.empty()) check.problems.push_back("names no package");
    const std::string folder = LevelFolderIn(doc, file.string());

    std::map<std::string, std::string> seen;  // level name -> the package that named it first
    for (std::size_t p = 0; p < packages.size(); ++p) {
        const auto& package = packages[p];
        const std::string where = platform::Format("package {0} \"{1}\"", p + 1, package.levelPackageName);
        bool veryHard = false;
        for (const auto& level : package.levelInfoList) {
            veryHard = veryHard || level.difficulty == GameDifficulty::VeryHard;
            // emplace keeps the first owner, so a name used three times gives two problems, both
            // pointing to the first package. The repeated level still has its file checked.
            auto [it, fresh] = seen.emplace(level.levelName, where);
            if (!fresh) check.problems.push_back(where + ": level \"" + level.levelName + "\" is also in " + it->second);
            // For the second package (p = 1) with folder F, level X is looked up as F/Paket 2/X;
            // in a pool it is Levels/X.
            const std::string path = pool ? "Levels/" + level.levelName
                                          : platform::Format(folder + "/Paket {0}/{1}", p + 1, level.levelName);
            if (!platform::Layouts::Exists(path)) {
                check.problems.push_back(where + ": no level file " + path + ".json");
                continue;
            }
            platform::LayoutResult result;
            {
                platform::LogCapture quiet;  // the layout's own problems are counted below
                result = platform::Layouts::Check(path);
            }
            // A layout with five errors adds one line that gives the count and quotes only the
            // first.
            if (!result.ok())
                check.problems.push_back(platform::Format("{0}: level {1} has {2} problem(s): {3}", where, path,
                                                          result.errors.size(),
                                                          result.errors.empty() ? "" : result.errors.front()));
            else if (!RootHoldsLevel(path))
                check.problems.push_back(where + ": " + path + " holds no level (no LevelParent on its root)");
        }
        // Difficulty is noted before the file checks, so a very hard level with a missing file
        // still satisfies this rule; a package without levels does not.
        if (!veryHard && !pool) check.problems.push_back(where + ": has no very hard level (its level order would be empty)");
    }
    return check;
}

}  // namespace Orvex::Lumiray
