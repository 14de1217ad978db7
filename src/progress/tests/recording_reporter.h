// An achievement reporter for tests: records each level it was asked about and completes
// the report at once.
#pragma once

#include <functional>
#include <vector>

#include "progress/game_services_link.h"

namespace lumiray_test {

class RecordingReporter : public Orvex::Lumiray::AchievementReporter {
public:
    void UnlockAchievements(int levelId, std::function<void(int)> callback) override {
        reported.push_back(levelId);
        if (callback) callback(levelId);
    }
    std::vector<int> reported;
};

}  // namespace lumiray_test
