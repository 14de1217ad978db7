// A clean process for time-attack scenarios: an empty data folder, fresh stores, the virtual
// clock, every type registered, a seeded random source, and "Time Attack" played from a pool
// of the campaign's fixture levels ("Wrong" reports a success that counts as a wrong move,
// "Right" clears the level). Taps go through platform::Input at a node's centre.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "audio/sound_manager.h"
#include "energy/energy_handler.h"
#include "links/sound.h"
#include "pieces/random.h"
#include "platform/audio/audio_module.h"
#include "platform/core/data_dir.h"
#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/testing/scene_steps.h"
#include "platform/input/input.h"
#include "platform/store/settings.h"
#include "platform/system/share_service.h"
#include "platform/system/system_services.h"
#include "platform/testing/temp_folder.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "play/campaign.h"
#include "play/puzzle_level.h"
#include "play/scene_links.h"
#include "progress/game_services_link.h"
#include "progress/player_data.h"
#include "timeattack/chalenge_game_over.h"
#include "timeattack/chalenge_quit_menu.h"
#include "timeattack/heart_handler.h"
#include "timeattack/register.h"
#include "timeattack/time_attack_control.h"

namespace timeattack_test {

using namespace Orvex::Lumiray;
using namespace Orvex::Lumiray::TimeAttack;
using Orvex::Lumiray::Data::PlayerData;

// The sound manager as the scene sees it: records what it was asked to play (it takes the
// slot of the scene's own sound manager).
class RecordingSound : public platform::Component, public CampaignSound {
public:
    std::vector<std::string> calls;
    bool musicOn = true;
    // Follows PlayMusic, StopChannel and PlayChannel and is what isPlayingBGMusic answers. It is
    // independent of musicOn: a PlayMusic call is recorded and moves this flag even while the
    // music is switched off.
    bool channelPlaying = true;
    // Compares whole strings, so a caller must spell the entry exactly as it was logged, with its
    // number and its "on" or "off".
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    bool isPlayingMusic() const override { return musicOn; }
    bool isPlayingSFX() const override { return true; }
    void SetIsPlayingMusic(bool on) override { musicOn = on; }
    void SetIsPlayingSFX(bool) override {}
    void Save() override {}
    // The type goes into the log as its numeric value: value 2 with playing set becomes "PlayMusic
    // 2 on". Reordering the enum would therefore change the strings the tests count.
    void PlayMusic(MusicType type, bool playing) override {
        calls.push_back("PlayMusic " + std::to_string(static_cast<int>(type)) + (playing ? " on" : " off"));
        channelPlaying = playing;
    }
    // Never reports a match, so a caller that asks before starting a clip is not told that it is
    // already there, and its PlayMusic call still reaches the log.
    bool IsHasSameClip(MusicType) const override { return false; }
    // Goes through PlayMusic so that both ways of starting the game music leave the same kind of
    // entry and are counted together.
    void PlayGameMusic() override { PlayMusic(MusicType::GAME_SCENE, true); }
    void RandomClickSound() override { calls.push_back("RandomClickSound"); }
    void Giggle() override { calls.push_back("Giggle"); }
    void CoinSound() override { calls.push_back("CoinSound"); }
    void OnWrongAnswerSound() override { calls.push_back("OnWrongAnswerSound"); }
    void PlayButtonSFX() override { calls.push_back("PlayButtonSFX"); }
    void GameOver() override { calls.push_back("GameOver"); }
    void LevelComplete() override { calls.push_back("LevelComplete"); }
    void StopChannel() override {
        calls.push_back("StopChannel");
        channelPlaying = false;
    }
    void PlayChannel() override {
        calls.push_back("PlayChannel");
        channelPlaying = true;
    }
    bool isPlayingBGMusic() const override { return channelPlaying; }
};

// Only the game-over fanfare is counted; the other calls are accepted and leave no trace, so a
// test cannot draw conclusions about them from this class.
class RecordingFanfare : public platform::Component, public CampaignFanfare {
public:
    int gameOver = 0;
    void PlayWinSound() override {}
    void LevelCompleteSound() override {}
    void GameOverSound() override { ++gameOver; }
    void StopAllSound() override {}
};

// The game-services manager's leaderboard side: records the scores it was handed.
class RecordingLeaderboard : public AchievementReporter, public LeaderboardReporter {
public:
    // Scores are appended in order of arrival, so a run that was submitted twice would show up as
    // two entries rather than one.
    std::vector<int> submitted;
    bool loggedIn = true;
    void UnlockAchievements(int, std::function<void(int)>) override {}
    bool isLoggedIn() const override { return loggedIn; }
    void SubmitScore(int score) override { submitted.push_back(score); }
    void ShowScore() override {}
};

// Seven levels, two more than the batch of 5 that a run draws, so a batch can hold distinct levels
// and still leave some out. Each entry is a path such as "Test/Paket 1/Uji Satu"; the level's node
// in the scene carries only the last part.
inline Data::LevelPackage FixturePool() {
    std::vector<Data::LevelInfo> levels;
    for (const char* name : {"Uji Satu", "Uji Dua", "Uji Tiga"})
        levels.emplace_back(std::string("Test/Paket 1/") + name, GameDifficulty::Easy);
    for (const char* name : {"Lompat A", "Lompat B", "Lompat C", "Lompat D"})
        levels.emplace_back(std::string("Test/Paket 2/") + name, GameDifficulty::Easy);
    return Data::LevelPackage("Tantangan Uji", -1, std::move(levels));
}

class TimeAttackTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = platform::testing::UniqueTempPath("timeattack");
        std::filesystem::remove_all(dir);
        platform::Resources::SetRoot(LUMIRAY_ASSETS_DIR);
        platform::Layouts::ClearCache();
        platform::SetDataDir(dir);
        platform::Settings::SetProtectedSecret("timeattack-tests");
        platform::Settings::Reopen();
        platform::Clock::UseVirtual(platform::HeadlessHost::DefaultClockStart());
        platform::SystemServices::Set(std::make_unique<platform::RecordingSystemServices>());
        auto shares = std::make_unique<platform::RecordingShareService>();
        shareService = shares.get();
        platform::ShareService::Set(std::move(shares));
        lumiray::RegisterAllTypes();
        FreshGame();
        host = std::make_unique<platform::HeadlessHost>([](platform::Engine& e) { lumiray::AddEngineModules(e, true); });
    }

    void TearDown() override {
        host.reset();
        GameServicesLink::Unregister(&leaderboard);
        lumiray::ResetProcessState();
        platform::SystemServices::Set(nullptr);
        platform::ShareService::Set(nullptr);
        platform::Clock::UseSystem();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // The game as a fresh process starts it, on the fixture's pool with fixed draws.
    static void FreshGame() {
        lumiray::ResetProcessState();
        PlayerData::InitPlayerData();
        Components::PieceRandom::Seed(20261225);
        SceneLinks::timeAttackPackage = FixturePool();
    }

    // Loads the scene with the recording sound and fanfare in place; runs the first frame.
    void StartScene() {
        ASSERT_TRUE(engine().LoadSceneNow("Time Attack"));
        platform::Node* keeper = engine().FindNode("Time Attack Control");
        ASSERT_NE(keeper, nullptr);
        sound = keeper->AddComponent<RecordingSound>();
        fanfare = keeper->AddComponent<RecordingFanfare>();
        SoundLinks::soundManager.Reset(sound);
        SoundLinks::fanfareManager.Reset(fanfare);
        host->Frame();
    }

    platform::Engine& engine() { return host->engine(); }

    platform::Node* Find(const std::string& path) { return platform::testing::FindNode(engine(), path); }

    void Tap(const std::string& path) { platform::testing::TapNode(*host, path); }

    void Back() { platform::testing::PressBack(*host); }

    std::string TextOf(const std::string& path) { return platform::testing::ShownTextAt(engine(), path); }

    bool Active(const std::string& path) { return platform::testing::IsActive(engine(), path); }

    // The scene asked for "Main Menu" (loaded, or not found where the menu is not built).
    bool LeftForTheMenu(const platform::LogCapture& log) {
        return engine().sceneName() == "Main Menu" || log.Contains("Scene \"Main Menu\" not found");
    }

    TimeAttackControl* control() { return TimeAttackControl::Find(); }
    // Null when there is no control; a test that dereferences it relies on the scene being loaded.
    HeartHandler* hearts() { return control() ? control()->heartHandler.get() : nullptr; }
    ChalengeGameOver* gameOver() {
        platform::Node* n = engine().FindNode("Canvas/Game Over Panel");
        return n ? n->GetComponent<ChalengeGameOver>() : nullptr;
    }
    ChalengeQuitMenu* pause() { return control() ? control()->pauseMenu.get() : nullptr; }
    // Gives -1 when the panel or its group is absent, a value outside the normal alpha range, so
    // absence cannot pass for a hidden or a shown panel.
    float gameOverAlpha() {
        platform::Node* n = engine().FindNode("Canvas/Game Over Panel");
        auto* g = n ? n->GetComponent<platform::UiGroup>() : nullptr;
        return g ? g->alpha : -1;
    }

    std::string CurrentLevelName() {
        LevelParent* level = control() ? control()->currentLevel() : nullptr;
        return level ? level->levelName : "";
    }
    // The name is read at the moment of the call. After a clear the same expression points at the
    // new level, so a path should be built for each tap and not kept.
    std::string LevelPath(const std::string& child) { return "Canvas/Game Panel/" + CurrentLevelName() + "/" + child; }

    // Clears the level on screen, then waits out a speed-up notice if one came.
    void ClearLevel() {
        Tap(LevelPath("Right"));
        // Away from the end of a batch the condition is false at once and no frame is spent. The
        // limit of 120 frames keeps a notice that never closes from hanging the test.
        for (int i = 0; i < 120 && control() && control()->isRandomizingLevel(); ++i) host->Frame();
    }
    void WrongMove() { Tap(LevelPath("Wrong")); }
    // Lets the countdown of the level on screen run out.
    void TimeOut() {
        // Steps 0.1 s past zero to be sure of crossing it. The next countdown may already have
        // lost that much when this returns, which is why tests compare it with a tolerance of 0.1.
        const float left = control() ? control()->currentTimer() : 0;
        host->Advance(left + 0.1);
    }
    // Loses all hearts to wrong answers and waits for the panel.
    void LoseAllHearts() {
        // A wrong answer keeps the level, so all three taps land on the same one. The second of
        // waiting lets the last heart's animation finish, since the panel opens only after it.
        for (int i = 0; i < 3; ++i) WrongMove();
        host->Advance(1.0);
    }

    std::filesystem::path dir;
    std::unique_ptr<platform::HeadlessHost> host;
    RecordingSound* sound = nullptr;
    RecordingFanfare* fanfare = nullptr;
    RecordingLeaderboard leaderboard;
    platform::RecordingShareService* shareService = nullptr;
};

}  // namespace timeattack_test
