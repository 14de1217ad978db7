// The kill test's judgement on made-up logs: a saved write must be found, a write begun may be.
#include "tools/kill-test/kill_check.h"

#include <gtest/gtest.h>

namespace killtest {
namespace {

const char* kLog =
    "Level Clear\n"
    "Progress saving: level 3, coins 500, cleared []\n"
    "Progress saved: level 3, coins 500, cleared []\n"
    "Progress saving: level 0, coins 600, cleared [0]\n";

TEST(KillCheck, ParsesTheLoggedProgress) {
    EXPECT_EQ(ParseProgress("level 2, coins 650, cleared [0 3]"), (Progress{2, 650, {0, 3}}));
    EXPECT_EQ(ParseProgress("level 0, coins 500, cleared []"), (Progress{0, 500, {}}));
    for (const char* bad : {"level x, coins 1, cleared []", "level 1, coins 1, cleared [0", "level 1, coins 1",
                            "level 1, coins 1, cleared [0] and more"}) {
        EXPECT_FALSE(ParseProgress(bad)) << bad;
    }
}

TEST(KillCheck, AcceptsTheSavedStateOrTheOneBeingWritten) {
    const LoggedRun run = ReadLog(kLog, Progress{});
    EXPECT_EQ(run.commits, 1);
    struct Case {
        Progress stored;
        bool ok;
        const char* verdict;
    } cases[] = {
        {{3, 500, {}}, true, ""},
        {{0, 600, {0}}, true, ""},
        {{0, 500, {}}, false, "lost"},        // the saved level clear is gone
        {{0, 500, {0}}, false, "lost"},       // the flag without its reward
        {{0, 700, {0}}, false, "paid twice"},
        {{0, 600, {}}, false, "paid twice"},  // the reward without its flag: it would be paid again
    };
    for (const Case& c : cases) {
        const std::string verdict = Judge(run, c.stored);
        EXPECT_EQ(verdict.empty(), c.ok) << ToText(c.stored) << ": " << verdict;
        EXPECT_NE(verdict.find(c.verdict), std::string::npos) << verdict;
    }
}

TEST(KillCheck, ALineCutByTheKillIsNotRead) {
    const LoggedRun run = ReadLog("Progress saved: level 1, coins 500, cleared []\nProgress saved: level 2, co",
                                  Progress{});
    EXPECT_EQ(run.saved, (Progress{1, 500, {}}));
    EXPECT_EQ(ReadLog("", Progress{4, 900, {1}}).saved, (Progress{4, 900, {1}}));
}

}  // namespace
}  // namespace killtest
