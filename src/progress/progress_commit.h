// ProgressCommit: one atomic store write for a change of progress that must not be split.
#pragma once

#include <optional>
#include <string>

#include "platform/store/settings.h"

namespace Orvex::Lumiray::Data {

// While it lives, PlayerData's writes collect in one settings group; when the outermost one
// ends they reach the disk in one commit (both stores together when both changed). Around
// the write it logs the state about to be written and, once it is on disk, the same again:
//   "Progress saving: level L, coins C, energy E, hints H, shares S, cleared [i j]"
//   "Progress saved: level L, coins C, energy E, hints H, shares S, cleared [i j]"
// (H: hints bought, S: share bonuses in the current period), or "Progress not saved: ..."
// when the write failed; so a run's own log tells which changes were complete when it
// stopped (the kill test reads it). Every PlayerData change of those values is one.
class ProgressCommit {
public:
    ProgressCommit();
    ~ProgressCommit();
    ProgressCommit(const ProgressCommit&) = delete;
    ProgressCommit& operator=(const ProgressCommit&) = delete;

private:
    std::optional<platform::SettingsGroup> _group;
    bool _outermost = false;
};

}  // namespace Orvex::Lumiray::Data
