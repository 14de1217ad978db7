/*
 * Nested scopes count themselves in and out, and the one that found the count at 0 logs the state,
 * ends its settings group and reports whether the write succeeded.
 */
#include "progress/progress_commit.h"

#include "platform/core/log.h"
#include "progress/player_data.h"

namespace Orvex::Lumiray::Data {

namespace {

thread_local int depth = 0;

// The hints bought: plain keys "lumiray <level> hint" set to 1.
int HintsBought() {
    // The prefix has 8 characters and the ending 5, so a length over 13 leaves at least one for
    // the level name. It also shuts out "lumiray hint", where both would share one space.
    auto& plain = platform::Settings::Plain();
    int count = 0;
    for (const std::string& key : plain.Keys()) {
        if (key.starts_with("lumiray ") && key.ends_with(" hint") && key.size() > 13 && plain.GetInt(key, 0) == 1)
            ++count;
    }
    return count;
}

std::string StateText() {
    std::string cleared;
    for (int index : PlayerData::ClearedPackages()) {
        if (!cleared.empty()) cleared += ' ';
        cleared += std::to_string(index);
    }
    return "level " + std::to_string(PlayerData::currentPlayerLevel()) + ", coins " +
           std::to_string(PlayerData::playerCoin()) + ", energy " + std::to_string(PlayerData::currentPlayerEnergy()) +
           ", hints " + std::to_string(HintsBought()) + ", shares " + std::to_string(PlayerData::shareLevel()) +
           ", cleared [" + cleared + "]";
}

}  // namespace

// PackageClear finds a depth of 0 and is outermost; SetLevel inside it finds 1 and is not.
ProgressCommit::ProgressCommit() : _outermost(depth++ == 0) { _group.emplace(); }

ProgressCommit::~ProgressCommit() {
    --depth;
    if (!_outermost) return;
    const std::string state = StateText();
    platform::Log::Info("Progress saving: " + state);
    // Ending the group triggers the write, so the check for unsaved changes has to come after it.
    _group.reset();
    if (platform::Settings::HasUnsavedChanges()) {
        platform::Log::Error("Progress not saved: " + state);
    } else {
        platform::Log::Info("Progress saved: " + state);
    }
}

}  // namespace Orvex::Lumiray::Data
