// The kill test's judgement on made-up logs: a saved write must be found, a write begun may be.
#include "tools/kill-test/kill_check.h"

#include <gtest/gtest.h>

namespace killtest {
namespace {

// One write is committed and a second is begun but never confirmed, so both level 3 with 500 coins
// and level 0 with 600 coins and package 0 are acceptable outcomes.
const char* kLog =
    "Level Clear\n"
    "Progress saving: level 3, coins 500, energy 5, hints 0, shares 0, cleared []\n"
    "Progress saved: level 3, coins 500, energy 5, hints 0, shares 0, cleared []\n"
    "Progress saving: level 0, coins 600, energy 5, hints 0, shares 0, cleared [0]\n";

// The list comes before energy and hints here, unlike in Progress, so that most cases can leave
// those two at their defaults. Shares are always 0.
Progress P(int level, int coins, std::vector<int> cleared, int energy = 5, int hints = 0) {
    return Progress{level, coins, energy, hints, 0, std::move(cleared)};
}

TEST(KillCheck, ParsesTheLoggedProgress) {
    EXPECT_EQ(ParseProgress("level 2, coins 650, energy 3, hints 1, shares 2, cleared [0 3]"),
              (Progress{2, 650, 3, 1, 2, {0, 3}}));
    EXPECT_EQ(ParseProgress("level 0, coins 500, energy 5, hints 0, shares 0, cleared []"), P(0, 500, {}));
    // The inputs fail at different points: a word for a number, a list without its bracket, a text
    // that stops early, skipped fields, and text after the end.
    for (const char* bad : {"level x, coins 1, energy 5, hints 0, shares 0, cleared []",
                            "level 1, coins 1, energy 5, hints 0, shares 0, cleared [0", "level 1, coins 1",
                            "level 1, coins 1, cleared []",
                            "level 1, coins 1, energy 5, hints 0, shares 0, cleared [0] and more"}) {
        EXPECT_FALSE(ParseProgress(bad)) << bad;
    }
}

TEST(KillCheck, NamesThePurchaseAWriteWas) {
    // Energy starts at 4, below the default 5, so that a purchase can raise it. The hint and skip
    // cases both cost 100 and differ only in the hint count.
    const Progress start = P(0, 500, {}, 4);
    struct Case {
        Progress to;
        const char* kind;
    } cases[] = {
        {P(0, 400, {}, 4, 1), "hint purchase"}, {P(0, 400, {}, 4), "skip"},
        {P(0, 450, {}, 5), "energy purchase"},  {P(0, 250, {}, 5), "full refill"},
        {P(0, 600, {0}, 4), "package clear"},   {P(1, 500, {}, 4), "level clear"},
        {P(0, 500, {}, 3), "energy change"},    {start, "login time only"},
    };
    for (const Case& c : cases) EXPECT_EQ(KindOfChange(start, c.to), c.kind) << ToText(c.to);
}

TEST(KillCheck, AcceptsTheSavedStateOrTheOneBeingWritten) {
    const LoggedRun run = ReadLog(kLog, Progress{});
    EXPECT_EQ(run.commits, 1);
    struct Case {
        Progress stored;
        bool ok;
        const char* verdict;
    } cases[] = {
        {P(3, 500, {}), true, ""},
        {P(0, 600, {0}), true, ""},
        {P(0, 500, {}), false, "lost"},        // the saved level clear is gone
        {P(0, 500, {0}), false, "lost"},       // the flag without its reward
        {P(0, 700, {0}), false, "paid twice"},
        {P(0, 600, {}), false, "paid twice"},  // the reward without its flag: it would be paid again
        {P(3, 400, {}), false, "split"},       // coins taken, the hint they bought missing
    };
    for (const Case& c : cases) {
        const std::string verdict = Judge(run, c.stored);
        EXPECT_EQ(verdict.empty(), c.ok) << ToText(c.stored) << ": " << verdict;
        // An accepted state has an empty expected word, which find locates at position 0 even in
        // an empty verdict, so this check holds for those rows too.
        EXPECT_NE(verdict.find(c.verdict), std::string::npos) << verdict;
    }
}

TEST(KillCheck, ALineCutByTheKillIsNotRead) {
    const LoggedRun run = ReadLog(
        "Progress saved: level 1, coins 500, energy 5, hints 0, shares 0, cleared []\nProgress saved: level 2, co",
        Progress{});
    // The second line has no newline, so level 2 is ignored and level 1 remains the last saved
    // state.
    EXPECT_EQ(run.saved, P(1, 500, {}));
    // An empty log commits nothing, so the progress passed in comes back as saved.
    EXPECT_EQ(ReadLog("", P(4, 900, {1})).saved, P(4, 900, {1}));
}

}  // namespace
}  // namespace killtest
