#include "progress/progress_commit.h"

#include "platform/core/log.h"
#include "progress/player_data.h"

namespace Orvex::Lumiray::Data {

namespace {

thread_local int depth = 0;

std::string StateText() {
    std::string cleared;
    for (int index : PlayerData::ClearedPackages()) {
        if (!cleared.empty()) cleared += ' ';
        cleared += std::to_string(index);
    }
    return "level " + std::to_string(PlayerData::currentPlayerLevel()) + ", coins " +
           std::to_string(PlayerData::playerCoin()) + ", cleared [" + cleared + "]";
}

}  // namespace

ProgressCommit::ProgressCommit() : _outermost(depth++ == 0) { _group.emplace(); }

ProgressCommit::~ProgressCommit() {
    --depth;
    if (!_outermost) return;
    const std::string state = StateText();
    platform::Log::Info("Progress saving: " + state);
    _group.reset();
    if (platform::Settings::HasUnsavedChanges()) {
        platform::Log::Error("Progress not saved: " + state);
    } else {
        platform::Log::Info("Progress saved: " + state);
    }
}

}  // namespace Orvex::Lumiray::Data
