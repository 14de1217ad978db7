// ProgressCommit: one atomic store write for a change of progress that must not be split.
#pragma once

#include <optional>
#include <string>

#include "platform/store/settings.h"

namespace Orvex::Lumiray::Data {

// While it lives, PlayerData's writes collect in one settings group; when the outermost one
// ends they reach each store file in one replace. Around the write it logs
//   "Progress saving: level L, coins C, cleared [i j]"   (the state about to be written)
//   "Progress saved: level L, coins C, cleared [i j]"    (once it is on disk)
// so a run's own log tells which changes were complete when it stopped (the kill test reads it).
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
