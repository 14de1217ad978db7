// Fair play in the campaign's levels, played through the input path in the headless
// "Game Scene" with the level as its package's only level: a move the player did not make
// never costs energy, a right move is never refused, and nothing wins by itself.
#include "level_harness.h"

#include <sstream>

#include "platform/core/resources.h"
#include "platform/hosts/headless/player_script.h"
#include "platform/ui/text.h"
#include "play/game_control.h"
#include "progress/player_data.h"

using namespace Orvex::Lumiray;

namespace level_tests {
namespace {

struct Played {
    platform::ScriptResult result;
    std::string output;
    int energy = 0;
};

// Plays a script on one campaign level (its own one-level package list).
// `before`: lines run before the scene loads (how the phone is held when the level begins).
Played PlayLevel(const std::string& package, const std::string& level, const std::string& source,
                 const std::string& before = "") {
    Played p;
    TempData data;
    ReloadCampaignState();
    std::string error;
    // The list holds one package per campaign package, Paket N at position N.
    const int number = std::stoi(package.substr(package.find(' ') + 1));
    if (!StartPackage(number, error, "Levels/" + package + "/" + level + ".package")) {
        p.result = {0, 1, {error}};
        p.output = error;
        return p;
    }
    platform::HeadlessHost host(AddModules);
    platform::ScriptHooks hooks;
    hooks.textOf = [](platform::Node& n) -> std::optional<std::string> {
        if (auto* t = n.GetComponent<platform::Text>()) return t->text();
        return std::nullopt;
    };
    platform::PlayerScriptRunner runner(host, hooks);
    std::ostringstream out;
    p.result = runner.RunSource(before + "scene \"Game Scene\"\nwait 0.5\n" + source, out);
    p.output = out.str();
    p.energy = Data::PlayerData::currentPlayerEnergy();
    return p;
}

class FairPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEverything();
        Components::PieceRandom::Seed(5);
        platform::Layouts::ClearCache();
        GameControl::levelFolder = "Levels";
    }
};

#define EXPECT_PLAYED(p) EXPECT_EQ((p).result.failed, 0) << (p).output

TEST_F(FairPlayTest, AHangmanLetterTriedOnceIsGreyedAndCostsNothingAgain) {
    const std::string keys = "tap \"Canvas/Game Panel/Es Teh/Huruf/";
    // E is not in LIMA: one wrong move, then its key is switched off; L found, then off too.
    Played p = PlayLevel("Paket 1", "Es Teh",
                         keys + "E\"\n" + keys + "E\"\n" + keys + "L\"\n" + keys + "L\"\n");
    EXPECT_PLAYED(p);
    EXPECT_EQ(p.energy, 4);
    // The same, read from the keys: a finished word still clears, with no more energy lost.
    p = PlayLevel("Paket 1", "Es Teh",
                  keys + "L\"\n" + keys + "I\"\n" + keys + "I\"\n" + keys + "M\"\n" + keys + "A\"\n" +
                      "wait 0.3\nexpect-active \"Canvas/Game Panel/Es Teh/Solved Tick\"\n"
                      "wait 1.9\nexpect-log \"Level Clear\"\nexpect-no-log \"Wrong Move\"\n");
    EXPECT_PLAYED(p);
    EXPECT_EQ(p.energy, 5);
}

TEST_F(FairPlayTest, AWrongItemBouncesBackAndDoesNotCountTowardsTheWin) {
    const std::string at = "\"Canvas/Game Panel/Akuarium/";
    // The dolphin is no fish: it bounces back, and the three fish alone win.
    Played p = PlayLevel("Paket 2", "Akuarium",
                         "drag " + at + "Kain Penutup\" to " + at + "Rel\"\ndrag " + at + "Lumba-lumba\" to " + at +
                             "Akuarium\"\nexpect-log \"Wrong Move\"\nexpect-active " + at + "Lumba-lumba\"\ndrag " + at +
                             "Ikan\" to " + at + "Akuarium\"\ndrag " + at + "Hiu\" to " + at +
                             "Akuarium\"\nexpect-no-log \"Level Clear\"\ndrag " + at + "Buntal\" to " + at +
                             "Akuarium\"\nwait 0.5\nexpect-log \"Level Clear\"\n");
    EXPECT_PLAYED(p);
    EXPECT_EQ(p.energy, 4);
}

TEST_F(FairPlayTest, TheSchoolBagAnswersEveryTryAndLiftsByATapOrADragOnceTheCatIsOut) {
    const std::string at = "\"Canvas/Game Panel/Tas Sekolah/";
    // While the cat is in, a tap and a drag of the bag each get their line, and cost nothing.
    const std::string before = "tap " + at + "Tas\"\nwait 0.3\nexpect-active " + at + "Berat\"\ntap " + at +
                               "Tas\"\nwait 0.3\nexpect-active " + at + "Berat Lagi\"\ndrag-by " + at +
                               "Tas\" 0 300\nwait 0.5\nexpect-active " + at + "Berat Ditarik\"\n" +
                               "expect-no-log \"Level Clear\"\ntap " + at + "Atas Tas\"\nwait 0.3\n";
    for (const char* lift : {"tap ", "drag-by ", "flick "}) {
        SCOPED_TRACE(lift);
        const std::string move = std::string(lift) + at + "Tas\"" + (std::string(lift) == "tap " ? "" : " 0 400");
        Played p = PlayLevel("Paket 1", "Tas Sekolah", before + move + "\nwait 0.5\nexpect-log \"Level Clear\"\n");
        EXPECT_PLAYED(p);
        EXPECT_EQ(p.energy, 5);
    }
}

TEST_F(FairPlayTest, TheBabyWakesAtTheUnansweredPhoneButNotWhileTheHintIsRead) {
    // Waiting alone does not win: the ringing phone wakes him.
    Played p = PlayLevel("Paket 1", "Adik Tidur", "wait 7\nexpect-log \"Wrong Move\"\nexpect-no-log \"Level Clear\"\n");
    EXPECT_PLAYED(p);
    EXPECT_EQ(p.energy, 4);
    // Opening the hint while the phone rings hangs the call up, and the level waits under the
    // panel: reading the hint costs no energy.
    p = PlayLevel("Paket 1", "Adik Tidur",
                  "wait 2.5\nexpect-active \"Canvas/Game Panel/Adik Tidur/Ponsel Berdering\"\n"
                  "tap \"Canvas/Bottom Bar/Hint Button\"\nwait 1\ntap \"Canvas/Hint Panel/Hint/Card/Buy Hint Button\"\n"
                  "wait 4\nexpect-no-log \"Wrong Move\"\n");
    EXPECT_PLAYED(p);
    EXPECT_EQ(p.energy, 5);
}

TEST_F(FairPlayTest, AnAttitudeLevelWaitsForThePlayerToTurnThePhone) {
    struct Case {
        const char* package;
        const char* level;
        const char* reading;
    };
    for (const Case& c : {Case{"Paket 4", "Berjemur", "0 0 -1"}, Case{"Paket 3", "Kelelawar", "0 1 0"},
                          Case{"Paket 4", "Kelereng", "1 0 0"}}) {
        SCOPED_TRACE(c.level);
        const std::string hold = std::string("tilt ") + c.reading + "\n";
        // Lying (or hanging) that way from the start: nothing happens by itself...
        Played p = PlayLevel(c.package, c.level,
                             "wait 3\nexpect-no-log \"Level Clear\"\ntilt 0 -1 0\nwait 0.5\n" + hold +
                                 "wait 2\nexpect-log \"Level Clear\"\n",
                             hold);
        // ...until the player turns the phone away and back.
        EXPECT_PLAYED(p);
        EXPECT_EQ(p.energy, 5);
    }
}

TEST_F(FairPlayTest, TheShakeThatDropsTheThirdCoconutWins) {
    // The tick shows at the solving shake; the clear follows once the coconut has landed.
    Played p = PlayLevel("Paket 1", "Kelapa Jatuh",
                         "shake\nwait 0.8\nshake\nwait 0.8\nexpect-no-log \"Level Clear\"\nshake\nwait 0.3\n"
                         "expect-active \"Canvas/Game Panel/Kelapa Jatuh/Solved Tick\"\nexpect-no-log \"Level Clear\"\n"
                         "wait 1.7\nexpect-log \"Level Clear\"\n");
    EXPECT_PLAYED(p);
}

TEST_F(FairPlayTest, ATextAnswerTakesTheWordPlayersUseAndTheirSpaces) {
    auto typed = [](const std::string& word) {
        std::string lines;
        for (char c : word)
            lines += "tap \"Canvas/Game Panel/Paling Besar/Papan Ketik/Tombol/" + (c == ' ' ? std::string("Spasi") : std::string(1, c)) +
                     "\"\n";
        return lines + "tap \"Canvas/Game Panel/Paling Besar/Papan Ketik/Kirim\"\n";
    };
    for (const char* word : {"KEYBOARD", "PAPAN KETIK"}) {
        SCOPED_TRACE(word);
        Played p = PlayLevel("Paket 3", "Paling Besar", typed(word) + "expect-log \"Level Clear\"\nexpect-no-log \"Wrong Move\"\n");
        EXPECT_PLAYED(p);
    }
}

TEST_F(FairPlayTest, TheSafeOpensWithTheRightCodeWheneverItIsTyped) {
    const std::string keys = "tap \"Canvas/Game Panel/Brankas/Kalkulator/Papan/";
    Played p = PlayLevel("Paket 2", "Brankas", keys + "Tombol 8\"\n" + keys + "OK\"\nexpect-log \"Level Clear\"\n");
    EXPECT_PLAYED(p);
    EXPECT_EQ(p.energy, 5);
}

TEST_F(FairPlayTest, TheCloudCanBeDraggedOffTheSun) {
    std::string taps;
    for (int i = 0; i < 8; ++i) taps += "tap \"Canvas/Game Panel/Matahari Sembunyi/Matahari\"\n";
    Played p = PlayLevel("Paket 4", "Matahari Sembunyi",
                         "drag-by \"Canvas/Game Panel/Matahari Sembunyi/Awan\" -380 -620\n" + taps +
                             "expect-log \"Level Clear\"\nexpect-no-log \"Wrong Move\"\n");
    EXPECT_PLAYED(p);
}

TEST_F(FairPlayTest, TheSunMeltsTheIceAndATapMakesItWholeAgain) {
    const std::string at = "\"Canvas/Game Panel/Koin dalam Es/";
    Played p = PlayLevel("Paket 2", "Koin dalam Es",
                         "wait 4\ntap " + at + "Es\"\nexpect-log \"Wrong Move\"\nwait 4\nexpect-inactive " + at +
                             "Koin\"\nwait 2.5\nexpect-active " + at + "Koin\"\ntap " + at + "Koin\"\nexpect-log \"Level Clear\"\n");
    EXPECT_PLAYED(p);
    EXPECT_EQ(p.energy, 4);
}

TEST_F(FairPlayTest, ChallengeLetterTilesAddLettersInTapOrderLikeTheCampaign) {
    // The challenge's letter level, played through the level scene as the campaign plays it.
    const std::string g = "\"Canvas/Game Panel/Kilat Lubang/";
    Played p = PlayLevel("Tantangan/Paket 1", "Kilat Lubang",
                         "tap " + g + "Grid/L button\"\ntap " + g + "Grid/U button\"\nexpect-text " + g + "Jawaban/Teks\" \"LU\"\n"
                         "tap " + g + "Grid/L button\"\nexpect-text " + g + "Jawaban/Teks\" \"U\"\n"
                         "tap " + g + "Grid/L button\"\ntap " + g + "Grid/B button\"\nexpect-text " + g + "Jawaban/Teks\" \"ULB\"\n");
    EXPECT_PLAYED(p);
}

}  // namespace
}  // namespace level_tests
