// The kill test's judgement: the progress found in the stores after a kill against the
// progress the run's own log says was saved.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace killtest {

struct Progress {
    int level = 0;
    int coins = 500;
    int energy = 5;
    int hints = 0;   // hints bought (plain "lumiray <level> hint" = 1)
    int shares = 0;  // share bonuses of the current period
    std::vector<int> cleared;  // list positions of the cleared packages, ascending
    bool operator==(const Progress&) const = default;
};

std::string ToText(const Progress& p);
// "level L, coins C, energy E, hints H, shares S, cleared [i j]" as the game logs it;
// nullopt for anything else.
std::optional<Progress> ParseProgress(std::string_view text);

// What a write from `from` to `to` was, in the words of the report: "hint purchase",
// "skip", "energy purchase", "full refill", "package clear", "share bonus", "level clear",
// "energy change", "login time only" (nothing of the progress changed) or "other".
std::string KindOfChange(const Progress& from, const Progress& to);

// What a run's log says: the last progress saved and a write begun after it, if any.
struct LoggedRun {
    Progress saved;                  // `before` when the run saved nothing
    std::optional<Progress> inFlight;
    int commits = 0;                 // "Progress saved" lines
};
LoggedRun ReadLog(std::string_view logText, const Progress& before);

// Empty when stored is the last saved progress or the one being written when the run died;
// otherwise what was lost or paid twice.
std::string Judge(const LoggedRun& run, const Progress& stored);

// The progress in a game data folder (protected.json with its protected.key, settings.json),
// as the next start finds it (an interrupted write of both stores is finished first), or the
// reason it cannot be read (a damaged file, entries without their key).
std::optional<Progress> ReadStoredProgress(const std::filesystem::path& folder, std::string& error);

}  // namespace killtest
