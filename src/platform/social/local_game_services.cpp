/*
 * Keeps achievements and leaderboards in two maps backed by one JSON file. Reports and reads call
 * Load first, which fills the maps once; after that the maps are what counts and the file is only
 * written. An accepted report changes its map, rewrites the whole file through Save and answers
 * with the result of that write. Answers are called before the reporting method returns, and
 * reports are refused until Authenticate has run.
 */
#include "platform/social/local_game_services.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/data_dir.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/store/store_file.h"

namespace platform {

namespace {
constexpr std::size_t kMaxName = 64;

// Printable, bounded: a name from the environment is shown on screen.
std::string CleanName(std::string name) {
    std::string out;
    // The cast keeps the bytes of UTF-8 letters: where char is signed they are negative and would
    // fail the 0x20 test. The limit below counts bytes, not characters.
    for (char c : name)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
    if (out.size() > kMaxName) out.resize(kMaxName);
    return out;
}
}  // namespace

LocalGameServices::LocalGameServices(std::filesystem::path file) : _file(std::move(file)) {}

const std::filesystem::path& LocalGameServices::file() const {
    // The default path is worked out at first use, so constructing the object does not ask for the
    // data folder.
    if (_file.empty()) _file = DefaultFile();
    return _file;
}

std::filesystem::path LocalGameServices::DefaultFile() { return DataDir() / "game-services.json"; }

void LocalGameServices::Load() const {
    if (_loaded) return;
    // Set before the file is read, so a missing or damaged file is not tried again on later calls.
    _loaded = true;
    const auto& path = file();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    auto text = ReadFile(path);
    // With exceptions off, bad JSON gives a discarded value, and an unreadable file gives null.
    // Neither is an object, so both count as damaged.
    nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    bool damaged = !doc.is_object();
    if (!damaged) {
        if (auto a = doc.find("achievements"); a != doc.end() && a->is_object()) {
            // A stored 250 is read as 100. An entry that is not a number is skipped and marks the
            // file as damaged, while the others are kept.
            for (auto& [id, value] : a->items())
                if (value.is_number()) _achievements[id] = std::clamp(value.get<double>(), 0.0, 100.0);
                else damaged = true;
        }
        // The local player's own scores, kept under the name the file was written with.
        std::string formerPlayer;
        if (auto p = doc.find("player"); p != doc.end() && p->is_string()) formerPlayer = CleanName(p->get<std::string>());
        if (auto b = doc.find("leaderboards"); b != doc.end() && b->is_object()) {
            for (auto& [id, list] : b->items()) {
                if (!list.is_array()) { damaged = true; continue; }
                auto& entries = _boards[id];
                for (auto& e : list) {
                    if (!e.is_object() || !e.contains("score") || !e["score"].is_number_integer()) { damaged = true; continue; }
                    std::string player = e.contains("player") && e["player"].is_string() ? e["player"].get<std::string>() : "";
                    player = CleanName(player);
                    // Both names went through CleanName, so they compare alike. Without a former
                    // name nothing is renamed, or nameless entries would become the local
                    // player's.
                    if (!formerPlayer.empty() && player == formerPlayer) player = _player;
                    entries.push_back({player, e["score"].get<std::int64_t>()});
                }
                // Sorting must come before the cut, so that the lowest scores are the ones
                // dropped. Equal scores keep their order in the file.
                std::stable_sort(entries.begin(), entries.end(), [](const auto& x, const auto& y) { return x.score > y.score; });
                if (entries.size() > kKeptScores) entries.resize(kKeptScores);
            }
        }
    }
    // What could be read stays in memory; the next accepted report writes it to a new file.
    if (damaged) {
        std::string error;
        auto aside = store_file::MoveAside(path, error);
        Log::Warning("Game services file " + path.string() + " is damaged; kept what could be read" +
                     (aside ? ", the file moved to " + aside->string() : ": " + error));
    }
}

bool LocalGameServices::Save() const {
    nlohmann::json doc = nlohmann::json::object();
    doc["player"] = _player;
    doc["achievements"] = nlohmann::json::object();
    for (const auto& [id, percent] : _achievements) doc["achievements"][id] = percent;
    doc["leaderboards"] = nlohmann::json::object();
    for (const auto& [id, entries] : _boards) {
        auto list = nlohmann::json::array();
        for (const auto& e : entries) list.push_back({{"player", e.player}, {"score", e.score}});
        doc["leaderboards"][id] = list;
    }
    // Invalid UTF-8 in an id or a name is written as a replacement character, where the default
    // handler would throw.
    std::string error;
    if (store_file::WriteAtomic(file(), doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace), error))
        return true;
    Log::Warning("Game services file could not be written: " + error);
    return false;
}

void LocalGameServices::Authenticate(Answer answer) {
    Load();
    _signedIn = true;
    if (answer) answer(true);
}

void LocalGameServices::ReportScore(std::int64_t score, std::string_view leaderboardId, Answer answer) {
    Load();
    if (!_signedIn || leaderboardId.empty()) {
        if (answer) answer(false);
        return;
    }
    // With ten scores kept and 80 the lowest, a report of 50 is sorted to eleventh place and cut,
    // yet still answers true if the file is written. A tie ranks below the older score, because
    // the new one is appended before the stable sort.
    auto& entries = _boards[std::string(leaderboardId)];
    entries.push_back({_player, score});
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
    if (entries.size() > kKeptScores) entries.resize(kKeptScores);
    const bool saved = Save();
    if (answer) answer(saved);
}

void LocalGameServices::ReportProgress(std::string_view achievementId, double percent, Answer answer) {
    Load();
    // Infinity has to be refused here, since the clamp below would turn it into 100.
    if (!_signedIn || achievementId.empty() || !std::isfinite(percent)) {
        if (answer) answer(false);
        return;
    }
    // A first report starts from 0. With 100 stored, a report of 40 leaves 100.
    double& stored = _achievements[std::string(achievementId)];
    // Progress only grows, as on the real platform.
    stored = std::max(stored, std::clamp(percent, 0.0, 100.0));
    const bool saved = Save();
    if (answer) answer(saved);
}

double LocalGameServices::progressOf(std::string_view achievementId) const {
    Load();
    auto it = _achievements.find(achievementId);
    return it == _achievements.end() ? 0.0 : it->second;
}

std::vector<LeaderboardEntry> LocalGameServices::TopScores(std::string_view leaderboardId, int count) const {
    Load();
    auto it = _boards.find(leaderboardId);
    if (it == _boards.end()) return {};
    std::vector<LeaderboardEntry> out = it->second;
    // A negative count returns all the kept scores; zero returns none.
    if (count >= 0 && out.size() > static_cast<std::size_t>(count)) out.resize(static_cast<std::size_t>(count));
    return out;
}

void LocalGameServices::ShowLeaderboard(std::string_view leaderboardId) {
    const std::string id(leaderboardId);
    if (!OpenLeaderboardView(id, TopScores(id, kKeptScores))) Log::Info("No leaderboard view to show " + id);
}

}  // namespace platform
