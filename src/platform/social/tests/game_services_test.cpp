/*
 * Tests the file-backed services and the scripted double through the answers they give. Answers
 * collects each result in call order, so one comparison covers a whole sequence of calls. The
 * file-backed tests each work in their own temporary folder, and several open a second object or
 * the file itself to see what was really written. The scripted test checks replies set in advance
 * and an answer held until Flush.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "platform/core/log.h"
#include "platform/social/local_game_services.h"
#include "platform/social/scripted_game_services.h"
#include "platform/testing/temp_folder.h"

namespace {

using platform::LocalGameServices;
using platform::ScriptedGameServices;

// The callback holds a pointer to this object, so an Answers must outlive any answer still waiting
// to be delivered.
struct Answers {
    std::vector<bool> got;
    platform::GameServices::Answer Take() {
        return [this](bool ok) { got.push_back(ok); };
    }
};

TEST(LocalGameServices, NothingIsReportedBeforeSignIn) {
    platform::testing::TempFolder dir("social");
    LocalGameServices services(dir / "gs.json");
    Answers a;
    services.ReportScore(10, "board", a.Take());
    services.ReportProgress("ach", 100, a.Take());
    EXPECT_EQ(a.got, (std::vector<bool>{false, false}));
    // A refused report returns before Save, so no file may appear.
    EXPECT_FALSE(std::filesystem::exists(dir / "gs.json"));
    EXPECT_TRUE(services.localPlayerName().empty());
}

TEST(LocalGameServices, SignedInReportsSurviveARestartAndKeepTheBestScores) {
    platform::testing::TempFolder dir("social");
    {
        LocalGameServices services(dir / "gs.json");
        Answers a;
        services.Authenticate(a.Take());
        EXPECT_EQ(services.localPlayerName(), "Kamu");
        for (int s : {120, 80, 300}) services.ReportScore(s, "board", a.Take());
        // These add the scores 0 to 11, making fifteen with the three above. The ten kept are 300,
        // 120, 80 and then 11 down to 5.
        for (int i = 0; i < 12; ++i) services.ReportScore(i, "board", a.Take());
        services.ReportProgress("ach", 100, a.Take());
        services.ReportProgress("ach", 40, a.Take());  // progress never goes back
        // One sign-in, three scores, twelve more scores and two progress reports make 18 answers,
        // each true because each write succeeded.
        EXPECT_EQ(a.got, std::vector<bool>(1 + 3 + 12 + 2, true));
    }
    // A new object has empty maps, so what it returns must come from the file. It needs no sign-in
    // to read.
    LocalGameServices again(dir / "gs.json");
    auto top = again.TopScores("board", 100);
    ASSERT_EQ(top.size(), static_cast<std::size_t>(LocalGameServices::kKeptScores));
    EXPECT_EQ(top[0].score, 300);
    EXPECT_EQ(top[1].score, 120);
    EXPECT_EQ(top[2].score, 80);
    EXPECT_EQ(again.progressOf("ach"), 100);
    EXPECT_TRUE(again.TopScores("other", 5).empty());
}

// The leaderboard shows the player, never the computer's account: scores an older file kept
// under the account name come back under the player's name; other players keep theirs.
TEST(LocalGameServices, ThePlayerIsNeverTheAccountName) {
    platform::testing::TempFolder dir("social");
    {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the services object reads it.
        std::ofstream(dir / "gs.json") << R"({"player": "root", "leaderboards": {"board": [)"
                                       << R"({"player": "root", "score": 300}, {"player": "Sari", "score": 200}]}})";
    }
    ::setenv("USER", "root", 1);
    LocalGameServices services(dir / "gs.json");
    Answers a;
    services.Authenticate(a.Take());
    EXPECT_EQ(services.localPlayerName(), "Kamu");
    // This score joins the two from the file, giving 300, 200 and 100. The 300 was stored under
    // the former name and must now show the new one.
    services.ReportScore(100, "board", a.Take());
    const auto top = services.TopScores("board", 5);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].player, "Kamu");
    EXPECT_EQ(top[1].player, "Sari");
    EXPECT_EQ(top[2].player, "Kamu");
    std::ifstream in(dir / "gs.json");
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The report rewrote the whole file, so the former name must be gone from the player field and
    // from the entries alike.
    EXPECT_EQ(saved.find("root"), std::string::npos) << saved;
}

TEST(LocalGameServices, ADamagedFileIsMovedAsideAndTheStandInStartsEmpty) {
    platform::testing::TempFolder dir("social");
    { std::ofstream(dir / "gs.json") << "{not json"; }
    platform::LogCapture log;
    LocalGameServices services(dir / "gs.json");
    EXPECT_TRUE(services.TopScores("board", 5).empty());
    EXPECT_TRUE(log.Contains("is damaged"));
    EXPECT_TRUE(std::filesystem::exists(dir / "gs.json.corrupt"));
    Answers a;
    services.Authenticate(a.Take());
    services.ReportScore(5, "board", a.Take());
    // A fresh object finds the one new score, so a readable file now stands where the damaged one
    // was.
    EXPECT_EQ(LocalGameServices(dir / "gs.json").TopScores("board", 5).size(), 1u);
}

TEST(LocalGameServices, ShowLeaderboardHandsTheScoresToTheGamesView) {
    platform::testing::TempFolder dir("social");
    LocalGameServices services(dir / "gs.json");
    // An empty answer is allowed: the services test it before calling it.
    services.Authenticate({});
    services.ReportScore(700, "board", {});
    std::vector<platform::LeaderboardEntry> seen;
    platform::GameServices::SetLeaderboardView([&](const std::string& id, const auto& entries) {
        EXPECT_EQ(id, "board");
        seen = entries;
    });
    services.ShowLeaderboard("board");
    // The view refers to local variables of this test, so it must be taken out before they go out
    // of scope.
    platform::GameServices::SetLeaderboardView({});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].score, 700);
}

TEST(ScriptedGameServices, AnswersAsTheTestSetsThem) {
    ScriptedGameServices services;
    Answers a;
    services.signIn = ScriptedGameServices::Reply::Failure;
    services.Authenticate(a.Take());
    services.ReportProgress("ach", 100, a.Take());  // not signed in
    services.signIn = ScriptedGameServices::Reply::Success;
    services.progress = ScriptedGameServices::Reply::Failure;
    services.Authenticate(a.Take());
    services.ReportProgress("ach", 100, a.Take());
    services.ReportScore(9, "board", a.Take());
    services.holdAnswers = true;
    services.ReportScore(10, "board", a.Take());
    // In order: failed sign-in, progress refused while signed out, successful sign-in, progress
    // set to fail, and score accepted. The sixth answer, for the score of 10, is still held.
    EXPECT_EQ(a.got, (std::vector<bool>{false, false, true, false, true}));
    services.Flush();
    EXPECT_EQ(a.got.back(), true);
    // The call made while signed out is recorded too.
    EXPECT_EQ(services.progressReports.size(), 2u);
}

}  // namespace
