/*
 * Turns a run's log and the stores it left into two comparable Progress values and decides whether
 * they agree. ReadLog takes the text line by line through ParseProgress and keeps the last saved
 * state plus a write still open. ReadStoredProgress builds the same struct from the stores, and
 * Judge accepts an exact match with either logged state. ToText writes the form ParseProgress
 * reads, so the two must change together.
 */
#include "tools/kill-test/kill_check.h"

#include <charconv>
#include <sstream>

#include "platform/core/data_dir.h"
#include "platform/core/log.h"
#include "platform/store/settings.h"

namespace killtest {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSaving = "Progress saving: ";
constexpr std::string_view kSaved = "Progress saved: ";

// Advances text past the number only on success; a failure, including a number too large for int,
// leaves text where it was. A minus sign is accepted, a leading space or plus is not.
bool ReadInt(std::string_view& text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc()) return false;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return true;
}

bool Eat(std::string_view& text, std::string_view word) {
    if (!text.starts_with(word)) return false;
    text.remove_prefix(word.size());
    return true;
}

}  // namespace

std::string ToText(const Progress& p) {
    std::string cleared;
    for (int i : p.cleared) {
        if (!cleared.empty()) cleared += ' ';
        cleared += std::to_string(i);
    }
    return "level " + std::to_string(p.level) + ", coins " + std::to_string(p.coins) + ", energy " +
           std::to_string(p.energy) + ", hints " + std::to_string(p.hints) + ", shares " + std::to_string(p.shares) +
           ", cleared [" + cleared + "]";
}

// The order of the tests decides the answer, because several changes cost the same. A hint bought
// for 100 coins would read as a skip if the hint count were not compared before the price.
std::string KindOfChange(const Progress& from, const Progress& to) {
    const int spent = from.coins - to.coins;
    if (from == to) return "login time only";
    if (to.cleared.size() > from.cleared.size()) return "package clear";
    if (to.hints > from.hints) return "hint purchase";
    if (to.shares > from.shares) return "share bonus";
    if (spent == 250) return "full refill";
    if (spent == 50 && to.energy > from.energy) return "energy purchase";
    if (spent == 100) return "skip";
    if (to.level != from.level && spent == 0) return "level clear";
    if (to.energy != from.energy && spent == 0) return "energy change";
    return "other";
}

std::optional<Progress> ParseProgress(std::string_view text) {
    Progress p;
    if (!Eat(text, "level ") || !ReadInt(text, p.level) || !Eat(text, ", coins ") || !ReadInt(text, p.coins) ||
        !Eat(text, ", energy ") || !ReadInt(text, p.energy) || !Eat(text, ", hints ") || !ReadInt(text, p.hints) ||
        !Eat(text, ", shares ") || !ReadInt(text, p.shares) || !Eat(text, ", cleared [")) {
        return std::nullopt;
    }
    // "[]" ends the loop at once with an empty list. In "[0 3]" the space is demanded only before
    // the second number, and "[0" fails because neither a bracket nor a space follows.
    while (!Eat(text, "]")) {
        int index = 0;
        if (!p.cleared.empty() && !Eat(text, " ")) return std::nullopt;
        if (!ReadInt(text, index)) return std::nullopt;
        p.cleared.push_back(index);
    }
    // Trailing text rejects the whole line, so a longer format is never half understood.
    if (!text.empty()) return std::nullopt;
    return p;
}

LoggedRun ReadLog(std::string_view logText, const Progress& before) {
    LoggedRun run{before, std::nullopt, 0};
    size_t start = 0;
    while (start < logText.size()) {
        size_t end = logText.find('\n', start);
        // A line without its newline was cut by the kill: the log flushes whole lines only.
        if (end == std::string_view::npos) break;
        const std::string_view line = logText.substr(start, end - start);
        start = end + 1;
        if (const size_t at = line.find(kSaving); at != std::string_view::npos) {
            // A progress line that does not parse changes nothing: the earlier saved state and any
            // open write stay as they were.
            if (auto p = ParseProgress(line.substr(at + kSaving.size()))) run.inFlight = *p;
        } else if (const size_t at2 = line.find(kSaved); at2 != std::string_view::npos) {
            if (auto p = ParseProgress(line.substr(at2 + kSaved.size()))) {
                run.saved = *p;
                // The commit closes the open write, so inFlight survives only when no readable
                // saved line follows it.
                run.inFlight.reset();
                ++run.commits;
            }
        }
    }
    return run;
}

std::string Judge(const LoggedRun& run, const Progress& stored) {
    if (stored == run.saved || (run.inFlight && stored == *run.inFlight)) return {};
    std::string what;
    // The first matching difference names the fault, so surplus coins win over a missing clear.
    // With 500 coins saved and 600 stored, the verdict is "coins paid twice" whatever else
    // differs.
    if (stored.coins > run.saved.coins) {
        what = "coins paid twice";  // more than saved, and not with the rest of the write that paid them
    } else if (stored.cleared.size() < run.saved.cleared.size()) {
        what = "a package clear lost";
    } else if (stored.hints < run.saved.hints || stored.energy < run.saved.energy) {
        what = "a purchase lost";
    } else {
        what = "progress lost or split";
    }
    return what + ": stored " + ToText(stored) + ", the log saved " + ToText(run.saved) +
           (run.inFlight ? " and was writing " + ToText(*run.inFlight) : std::string());
}

std::optional<Progress> ReadStoredProgress(const fs::path& folder, std::string& error) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().filename().string().find(".corrupt") != std::string::npos) {
            error = "a damaged store file was moved aside: " + entry.path().string();
            return std::nullopt;
        }
    }
    Progress p;
    // With neither of these present there is no protected progress to read, so the defaults of a
    // new game are the answer.
    if (!fs::exists(folder / "protected.json") && !fs::exists(folder / "settings.journal")) return p;
    if (!fs::exists(folder / "protected.key")) {
        error = "protected.json was written but protected.key is missing";
        return std::nullopt;
    }
    platform::SetDataDir(folder);
    // The capture must exist before Reopen, so that messages logged while the stores open are in
    // it for the check at the end.
    platform::LogCapture log;
    platform::Settings::Reopen();
    auto& store = platform::Settings::Protected();
    // The fallbacks repeat the defaults of Progress; if they drifted apart, an untouched entry
    // would compare as a change.
    p.level = store.GetInt("lumiray current level", 0);
    p.coins = store.GetInt("lumiray coin", 500);
    p.energy = store.GetInt("lumiray energy", 5);
    p.shares = store.GetInt("lumiray share level today", 0);
    // Counting upwards keeps the list ascending, which matters because Progress compares cleared
    // element by element.
    for (int i = 0; i < 16; ++i) {
        if (store.GetInt("level package-" + std::to_string(i), 0) == 1) p.cleared.push_back(i);
    }
    auto& plain = platform::Settings::Plain();
    for (const std::string& key : plain.Keys()) {
        // The prefix has 8 characters and the suffix 5, so a size above 13 requires something
        // between them. "lumiray hint" has 12 and passes both other tests by sharing its one
        // space.
        if (key.starts_with("lumiray ") && key.ends_with(" hint") && key.size() > 13 && plain.GetInt(key, 0) == 1)
            ++p.hints;
    }
    for (const auto& line : log.Lines()) {
        if (line.level != platform::LogLevel::Info) {
            error = "the stores did not open cleanly: " + line.text;
            return std::nullopt;
        }
    }
    return p;
}

}  // namespace killtest
