// Tap, timing and sequence levels: the rules as tables of presses and what they report.
#include "level_harness.h"

#include "levels/tap_levels.h"
#include "links/sound.h"
#include "pieces/component_object.h"
#include "pieces/responders.h"
#include "pieces/views/views.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/game_control.h"

using namespace Orvex::Lumiray;
using namespace Orvex::Lumiray::Components;

namespace level_tests {
namespace {

// Builds small levels from JSON text and checks how they answer presses, direct calls and the
// passing of time. Level() sets up the tree, after which a test reaches the rules through level
// and the nodes through root. Press goes through a node's Button, so it also covers the wiring
// between button and rule, while other tests call the rule's methods directly. Outcomes are read
// from the successes and wrongs counters, the log and the state of the nodes. Tests that loop over
// a table destroy root at the end of a row, and those that read the counters zero them before the
// next level is built.
class TapLevelsTest : public LevelRootTest {
protected:
    // The ASSERT leaves only this helper, so after a wrong path the calling test is marked failed
    // but still runs on.
    void Press(const std::string& path) {
        platform::Node* n = root->Find(path);
        ASSERT_NE(n, nullptr) << path;
        n->GetComponent<platform::Button>()->Press();
    }
};

// Gives the children T0, T1 and so on, whose components have the ids t0, t1 that a targetList
// refers to. The text has commas but no surrounding brackets, so it can be put straight into a
// list of children; a count of 0 gives an empty string.
std::string Pieces(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i) out += ",";
        out += R"({"name": "T)" + std::to_string(i) + R"(", "id": "t)" + std::to_string(i) +
               R"(", "components": [{"type": "ComponentObject", "fields": {"parent": {"ref": "game"}}}]})";
    }
    return out;
}

TEST_F(TapLevelsTest, TapGameRespondsPerTapOrAtTheEnd) {
    struct Case {
        bool atEnd;
        int index;  // -1: the overload without an index
        std::vector<std::string> perTap;
    };
    // An entry lists what one tap reports: R is a response, E an end response, each with its
    // target's index, and S is the success. With a limit of 5 the fifth tap ends the level and the
    // sixth reports nothing. Without an index target 0 answers. With index 2 target 2 answers, and
    // the closing tap also sets off R0 unless isChangeAtEndEvent is true.
    const std::vector<Case> cases = {
        {false, -1, {"R0", "R0", "R0", "R0", "R0 E0 S", ""}},
        {true, -1, {"", "", "", "", "R0 E0 S", ""}},
        {false, 2, {"R2", "R2", "R2", "R2", "R2 R0 E2 S", ""}},
        {true, 2, {"", "", "", "", "E2 S", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("isChangeAtEndEvent ") + (c.atEnd ? "true" : "false") + ", index " + std::to_string(c.index));
        Level("TapGame",
              std::string(R"(, "tapCounterLimit": 5, "isChangeAtEndEvent": )") + (c.atEnd ? "true" : "false") +
                  R"(, "targetList": [{"ref": "t0"}, {"ref": "t1"}, {"ref": "t2"}])",
              Pieces(3));
        std::string events;
        for (int i = 0; i < 3; ++i) {
            auto* t = level->targetList[static_cast<std::size_t>(i)].get();
            // events is captured by reference and i by value: the handlers share one string, but
            // each keeps its own index after the loop has moved on.
            t->OnResponseCall.Add([&events, i] { events += " R" + std::to_string(i); });
            t->OnEndResponse.Add([&events, i] { events += " E" + std::to_string(i); });
        }
        level->ResultHandler.Add([&events] { events += " S"; });
        auto* game = static_cast<TapGame*>(level);
        std::vector<std::string> perTap;
        // One tap more than the limit, to show that a finished level neither reports again nor
        // counts past 5.
        for (int tap = 0; tap < 6; ++tap) {
            events.clear();
            if (c.index < 0) game->OnButtonClick();
            else game->OnButtonClick(c.index);
            // Each report starts with a space, so the first character is cut off; an empty string
            // has none to cut.
            perTap.push_back(events.empty() ? "" : events.substr(1));
        }
        EXPECT_EQ(perTap, c.perTap);
        EXPECT_EQ(game->tapCounter, 5);
        EXPECT_TRUE(level->isClear());
        // The handlers refer to events, so the level has to go before that string leaves scope.
        root->DestroyNow();
    }
}

TEST_F(TapLevelsTest, CounterButtonCountsToTheLevelsLimitUnlessLeftNegative) {
    struct Case {
        int maxCounter;
        int successAfter;  // 0: never
    };
    // A negative maxCounter turns counting off altogether. 0 and 99 both succeed on the third tap,
    // so the level's tapCounterLimit of 3 decides and not the button's own number.
    for (const Case& c : std::vector<Case>{{-1, 0}, {0, 3}, {99, 3}}) {
        SCOPED_TRACE(c.maxCounter);
        successes = 0;
        Level("TapGame", R"(, "tapCounterLimit": 3)",
              R"({"name": "Star", "components": [
                   {"type": "CounterButton", "fields": {"parent": {"ref": "game"}, "maxCounter": )" +
                  std::to_string(c.maxCounter) + R"(}},
                   {"type": "SwitchPosition", "fields": {"positionList": [[0, 0], [10, 0]]}}]})");
        auto* star = root->Find("Star")->GetComponent<CounterButton>();
        int successAt = 0;
        for (int tap = 1; tap <= 5; ++tap) {
            star->CounterClick();
            // Keeps the first tap that brought a success; taps 4 and 5 must not overwrite it.
            if (successes && !successAt) successAt = tap;
        }
        EXPECT_EQ(successAt, c.successAfter);
        EXPECT_EQ(static_cast<TapGame*>(level)->tapCounter, c.successAfter ? 3 : 0);
        // The view reacts to every counted tap.
        EXPECT_EQ(root->Find("Star")->GetComponent<SwitchPosition>()->counter, c.successAfter ? 3 : 0);
        root->DestroyNow();
    }
}

TEST_F(TapLevelsTest, TapItAllWinsOnlyWhenEveryTargetWasTapped) {
    Level("TapItAll", R"(, "targetList": [{"ref": "t0"}, {"ref": "t1"}, {"ref": "t2"}])", Pieces(3));
    auto* game = static_cast<TapItAll*>(level);
    // The same target twice counts once: after 1, 1 and 2 there have been three taps, yet target 0
    // is still missing.
    game->TapButton(1);
    game->TapButton(1);
    game->TapButton(2);
    // Longer than the delay before a success, so a level won too early would show up here.
    Advance(2);
    EXPECT_EQ(successes, 0);
    game->TapButton(0);
    EXPECT_TRUE(log.Contains("index 0 has clicked."));
    // The success is reported with a delay: not yet at 1.7 s after the last target, but by 1.8 s.
    Advance(1.7);
    EXPECT_EQ(successes, 0);
    Advance(0.1);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(level->isClear());
    game->OnWrongButton();
    EXPECT_EQ(wrongs, 0);  // after the success, a wrong tap is ignored
    game->TapButton(7);  // no such target: logged, nothing else
}

TEST_F(TapLevelsTest, MultipleChoiceShowsOneTargetsResponseOnce) {
    Level("MultipleChoice", R"(, "targetList": [{"ref": "t0"}, {"ref": "t1"}])", Pieces(2));
    auto* game = static_cast<MultipleChoice*>(level);
    int responses[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        level->targetList[static_cast<std::size_t>(i)]->OnResponseCall.Add([&responses, i] { ++responses[i]; });
    // The first choice is final for the responses: neither the call without an index nor a second
    // call for target 1 sets off another one.
    game->CallTargetEventHandler(1);
    game->CallTargetEventHandler();
    game->CallTargetEventHandler(1);
    EXPECT_EQ(responses[0], 0);
    EXPECT_EQ(responses[1], 1);
    // A wrong move does not close the level, so the right button after it still brings the
    // success.
    game->OnWrongMove();
    game->OnButtonClick();
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(successes, 1);
}

TEST_F(TapLevelsTest, DontTouchMeCountsDownAndStartsOverAfterATouch) {
    Level("DontTouchMe", R"(, "timer": 30, "targetList": [{"ref": "face"}, {"ref": "plain"}])",
          R"({"name": "Face", "components": [{"type": "Image", "fields": {"sprite": "Sprites/star"}},
               {"type": "SwitchSprite", "id": "face", "fields": {"parent": {"ref": "game"},
                 "defaultSprite": "Sprites/star", "respondedSprite": "Sprites/fail-badge"}}]},
             {"name": "Plain", "components": [{"type": "ComponentObject", "id": "plain", "fields": {"parent": {"ref": "game"}}}]})");
    // The second target is a plain ComponentObject without a sprite to switch. It is reported in
    // the log, and the level still plays with the first target.
    EXPECT_TRUE(log.Contains("Switch target at index 1 is null!"));
    auto* game = static_cast<DontTouchMe*>(level);
    auto* face = root->Find("Face")->GetComponent<platform::Image>();
    Advance(10);
    game->OnClick();
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(face->sprite.path, "Sprites/fail-badge");
    // The second touch comes 1 s into the pause. The face is normal again 2.1 s after the first
    // touch, which it would not be if the second touch had started the pause afresh.
    Advance(1);
    game->OnClick();  // during the pause: costs again, the pause is not longer
    EXPECT_EQ(wrongs, 2);
    Advance(1.1);
    EXPECT_EQ(face->sprite.path, "Sprites/star");
    // The full 30 s run again after the pause. The 20 s left at the first touch would have run out
    // within this step, but the success only comes during the following second.
    Advance(29.5);
    EXPECT_EQ(successes, 0);
    Advance(1);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(level->isClear());
    game->OnClick();  // the countdown has run out
    EXPECT_EQ(wrongs, 2);
}

TEST_F(TapLevelsTest, DontTouchMeStandsStillWhileACampaignPanelIsOpen) {
    auto* control = canvas->CreateChild("Game Control")->AddComponent<GameControl>();
    Level("DontTouchMe", R"(, "timer": 2)", "");
    // Makes sure the state changes below act on the control the level consults, not on one left
    // over from elsewhere.
    ASSERT_EQ(GameControl::instance(), control);
    control->SetGameState(GameState::PauseMenu);
    // Three seconds would be enough for the 2 s timer if it ran under the panel.
    Advance(3);
    EXPECT_EQ(successes, 0);
    control->SetGameState(GameState::InGame);
    // Nothing was counted under the panel, so the whole 2 s are still needed after it closes.
    Advance(2.1);
    EXPECT_EQ(successes, 1);
}

TEST_F(TapLevelsTest, WaitingComponentReportsOnceWhenTimeIsUpAndRestartsOnAWrongMove) {
    Level("LevelParent", "",
          R"({"name": "Sun", "components": [{"type": "WaitingComponent", "id": "sun", "fields": {"parent": {"ref": "game"},
               "duration": 1, "isNeedToResetTimer": true, "progressTarget": {"ref": "ice"}, "progressScale": 0.5,
               "WhenTimeUpEvent": [{"target": "game", "op": "CallResultHandler"}]}}]},
             {"name": "Ice", "id": "ice", "rect": {"scale": 2}})");
    auto* sun = root->Find("Sun")->GetComponent<WaitingComponent>();
    platform::Node* ice = root->Find("Ice");
    Advance(0.6);
    // The wait shows: the ice has shrunk by about 60 % of the way to half its size.
    EXPECT_NEAR(ice->localScale().x, 2 * (1 - 0.5f * 0.6f), 0.05);
    sun->ReportWrong();  // a wrong move starts the wait over, and the ice is whole again
    EXPECT_EQ(wrongs, 1);
    EXPECT_FLOAT_EQ(ice->localScale().x, 2);
    // 1.5 s have passed since the start but only 0.9 s since the wrong move, so a wait that had
    // not been restarted would have reported by now.
    Advance(0.9);
    EXPECT_EQ(successes, 0);
    Advance(0.2);
    EXPECT_EQ(successes, 1);
    Advance(1);
    EXPECT_EQ(successes, 1);  // reported once, not on every later step
    // At the end of the wait the ice stands at its starting scale times progressScale, 2 * 0.5 =
    // 1.
    EXPECT_FLOAT_EQ(ice->localScale().x, 1);
    EXPECT_FALSE(log.Contains("Clear?"));
}

TEST_F(TapLevelsTest, SequenceButtonsMustBePressedInListOrder) {
    // Each button calls the SequenceButton on its own node through the node's id. The B under
    // Copies has the same name as the listed B but its own id, b2, and is not in targetList.
    const std::string buttons = R"(
        {"name": "Instruction", "components": [{"type": "Text", "id": "instr", "fields": {"text": "Urutkan!"}}]},
        {"name": "A", "id": "a", "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick": [{"target": "a", "component": "SequenceButton", "op": "OnButtonClick"}]}},
            {"type": "SequenceButton", "fields": {"parent": {"ref": "game"}}}]},
        {"name": "B", "id": "b", "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick": [{"target": "b", "component": "SequenceButton", "op": "OnButtonClick"}]}},
            {"type": "SequenceButton", "fields": {"parent": {"ref": "game"}}}]},
        {"name": "C", "id": "c", "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick": [{"target": "c", "component": "SequenceButton", "op": "OnButtonClick"}]}},
            {"type": "SequenceButton", "fields": {"parent": {"ref": "game"}}}]},
        {"name": "Copies", "children": [
          {"name": "B", "id": "b2", "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick": [{"target": "b2", "component": "SequenceButton", "op": "OnButtonClick"}]}},
              {"type": "SequenceButton", "fields": {"parent": {"ref": "game"}}}]}]})";
    struct Case {
        std::vector<std::string> presses;
        int wrongs;
        bool won;
    };
    // The first row skips B and gets one wrong move. The third shows that the copy of B is
    // accepted in place of the listed one. In the last, a wrong first press costs a move, but the
    // whole order can still be entered afterwards.
    const std::vector<Case> cases = {
        {{"A", "C"}, 1, false},
        {{"A", "B", "C"}, 0, true},
        {{"A", "Copies/B", "C"}, 0, true},
        {{"B", "A", "B", "C"}, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presses.size());
        wrongs = successes = 0;
        Level("SequenceButtonsManager",
              R"(, "shouldInstructionVanish": true, "instructionText": {"ref": "instr"}, "targetList": [{"ref": "a"}, {"ref": "b"}, {"ref": "c"}])",
              buttons);
        for (const auto& p : c.presses) Press(p);
        EXPECT_EQ(wrongs, c.wrongs);
        EXPECT_EQ(successes, c.won ? 1 : 0);
        // The instruction is replaced by another text rather than emptied, whether the row is won
        // or not.
        EXPECT_EQ(root->Find("Instruction")->GetComponent<platform::Text>()->text(), "Lho? Soalnya kok hilang?");
        const platform::Color a = root->Find("A")->GetComponent<platform::Image>()->color;
        // In the lost row A was pressed correctly before the wrong C, yet it ends up white: the
        // yellow mark does not outlast a mistake.
        EXPECT_EQ(a, c.won ? (platform::Color{1, 1, 0.4f, 1}) : platform::Color::White());
        root->DestroyNow();
    }
}

TEST_F(TapLevelsTest, SequenceByIndexGrowsTheRightTarget) {
    Level("SequenceButtonsManager", R"(, "targetList": [{"ref": "t0"}, {"ref": "t1"}])", Pieces(2));
    auto* game = static_cast<SequenceButtonsManager*>(level);
    // Index 1 is out of turn at the start and counts as wrong, but the same index wins once 0 has
    // been pressed.
    game->OnButtonClick(1);
    EXPECT_EQ(wrongs, 1);
    game->OnButtonClick(0);
    // Gives the growth time to finish, since the target reaches 1.25 over several frames.
    Advance(0.4);
    EXPECT_NEAR(root->Find("T0")->localScale().x, 1.25, 1e-4);
    game->OnButtonClick(1);
    EXPECT_EQ(successes, 1);
}

TEST_F(TapLevelsTest, PlusMinusStaysInItsBoundsAndSubmitsTheNumber) {
    // The answer starts at the upper bound, so the first plus has nowhere to go. Only Plus has a
    // binding in the JSON; Minus and Submit work solely because the level hooks itself up to the
    // buttons it refers to.
    Level("PlusMinusNumber",
          R"(, "minAnswer": 0, "maxAnswer": 10, "_correctAnswer": 9, "_inputAnswer": 10,
             "plusButton": {"ref": "plus"}, "minusButton": {"ref": "minus"}, "submitButton": {"ref": "submit"}, "answerText": {"ref": "answer"})",
          R"({"name": "Answer", "components": [{"type": "Text", "id": "answer"}]},
             {"name": "Counter", "components": [{"type": "Text"}, {"type": "CoinCounter", "id": "coins"}]},
             {"name": "Plus", "components": [{"type": "Image"}, {"type": "Button", "id": "plus", "fields": {"onClick": [{"target": "coins", "op": "AddCounter", "arg": 1}]}}]},
             {"name": "Minus", "components": [{"type": "Image"}, {"type": "Button", "id": "minus"}]},
             {"name": "Submit", "components": [{"type": "Image"}, {"type": "Button", "id": "submit"}]})");
    auto* text = root->Find("Answer")->GetComponent<platform::Text>();
    EXPECT_EQ(text->text(), "10");
    Press("Plus");
    EXPECT_EQ(text->text(), "10");
    EXPECT_EQ(root->Find("Counter")->GetComponent<CoinCounter>()->counter, 1);  // the authored binding stays
    // Submitting 10 where 9 is expected costs a wrong move and leaves the number as it was, so one
    // minus is enough to correct it.
    Press("Submit");
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(text->text(), "10");
    Press("Minus");
    Press("Submit");
    EXPECT_EQ(text->text(), "9");
    EXPECT_EQ(successes, 1);
}

TEST_F(TapLevelsTest, CalculatorComparesTheDigitsAsText) {
    std::string digits;
    for (int i = 0; i < 10; ++i) {
        // Each key begins with a comma because the keys are appended after the OK button in the
        // same list of children. The labels are left without text on purpose.
        digits += R"(, {"name": "D)" + std::to_string(i) + R"(", "components": [{"type": "Image"}, {"type": "Button", "id": "d)" +
                  std::to_string(i) + R"("}], "children": [{"name": "Label", "components": [{"type": "Text"}]}]})";
    }
    std::string list;
    for (int i = 0; i < 10; ++i) list += std::string(i ? "," : "") + R"({"ref": "d)" + std::to_string(i) + "\"}";
    struct Case {
        std::string expected;
        std::vector<int> presses;
        bool won;
    };
    // 7 and 07 are equal as numbers, but only the typed 07 wins. 123 starts with the right digits
    // and still fails, so the whole text must match.
    const std::vector<Case> cases = {
        {"12", {1, 2}, true},
        {"12", {1, 2, 3}, false},
        {"07", {7}, false},
        {"07", {0, 7}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected + " after " + std::to_string(c.presses.size()) + " presses");
        wrongs = successes = 0;
        Level("LevelParent", "",
              R"({"name": "Display", "components": [{"type": "Text", "id": "display"}, {"type": "Image"},
                   {"type": "SwitchColor", "id": "flash", "fields": {"SwitchedColor": "#00ff00"}}]},
                 {"name": "Keypad", "components": [{"type": "Calculator", "id": "calc", "fields": {"parent": {"ref": "game"},
                   "view": {"ref": "flash"}, "numberText": {"ref": "display"}, "_typedAnswer": ")" + c.expected +
                  R"(", "numberList": [)" + list + R"(]}}], "children": [
                   {"name": "OK", "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick": [{"target": "calc", "op": "OnOkButtonClick"}]}}]})" +
                  digits + "]}");
        // The JSON gives the label no text, so the 7 must come from the calculator, which labels
        // the keys by their place in numberList.
        EXPECT_EQ(root->Find("Keypad/D7/Label")->GetComponent<platform::Text>()->text(), "7");
        std::string typed;
        for (int d : c.presses) {
            Press("Keypad/D" + std::to_string(d));
            typed += std::to_string(d);
        }
        Press("Keypad/OK");
        EXPECT_EQ(successes, c.won ? 1 : 0);
        EXPECT_EQ(wrongs, c.won ? 0 : 1);
        EXPECT_EQ(root->Find("Display")->GetComponent<platform::Text>()->text(), typed);  // kept either way
        // Called directly because this keypad has no clear key; it empties the display after a won
        // and a lost row alike.
        root->Find("Keypad")->GetComponent<Calculator>()->OnClearButtonClick();
        EXPECT_EQ(root->Find("Display")->GetComponent<platform::Text>()->text(), "");
        root->DestroyNow();
    }
}

// Counts the random-click sounds the effect asks for; every other sound is ignored.
class ClickCountingSound : public platform::Component, public CampaignSound {
public:
    int clicks = 0;
    bool isPlayingMusic() const override { return true; }
    bool isPlayingSFX() const override { return true; }
    void SetIsPlayingMusic(bool) override {}
    void SetIsPlayingSFX(bool) override {}
    void Save() override {}
    void PlayMusic(MusicType, bool) override {}
    bool IsHasSameClip(MusicType) const override { return false; }
    void PlayGameMusic() override {}
    void RandomClickSound() override { ++clicks; }
    void Giggle() override {}
    void CoinSound() override {}
    void OnWrongAnswerSound() override {}
    void PlayButtonSFX() override {}
    void GameOver() override {}
    void LevelComplete() override {}
    void StopChannel() override {}
    void PlayChannel() override {}
    bool isPlayingBGMusic() const override { return false; }
};

TEST_F(TapLevelsTest, RandomClickPoolsItsRings) {
    Level("LevelParent", "",
          R"({"name": "Background", "rect": {"anchors": "stretch"}, "components": [{"type": "Image"},
               {"type": "RandomClick", "id": "fx", "fields": {"lightRingClone": {"ref": "ring"}, "animationDuration": 0.5}}],
             "children": [{"name": "Template", "active": false, "components": [{"type": "Image", "id": "ring"}]}]})");
    auto* fx = root->Find("Background")->GetComponent<RandomClick>();
    auto* sound = root->AddComponent<ClickCountingSound>();
    SoundLinks::soundManager.Reset(sound);
    platform::PointerEvent e;
    e.position = {300, 400};
    // Two taps with no time between them: the first ring is still running, so the second tap needs
    // a ring of its own.
    fx->OnPointerClick(e);
    fx->OnPointerClick(e);
    EXPECT_EQ(sound->clicks, 2);  // every tap sounds the random click
    // The link is shared beyond this test and must not keep pointing at a component that goes away
    // with root. The later tap therefore runs without a sound.
    SoundLinks::soundManager.Reset();
    ASSERT_EQ(fx->ringList.size(), 2u);
    platform::Node* first = fx->ringList[0].get();
    EXPECT_EQ(first->name(), "Ring 0");
    EXPECT_EQ(fx->ringList[1]->name(), "Ring 1");
    EXPECT_NEAR(first->position().x, 300, 1e-3);
    // A ring lies where the player taps, so it must not catch the pointer meant for what is below
    // it.
    EXPECT_FALSE(first->GetComponent<platform::Image>()->raycastTarget);
    // Just past the 0.5 s animation: the ring has grown to 3 and is switched off, but it stays in
    // the list.
    Advance(0.6);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_NEAR(first->localScale().x, 3, 1e-3);
    // The third tap takes ring 0 again instead of making a third one. It has to be switched on and
    // set back to scale 1, or it would start at the size it ended with.
    fx->OnPointerClick(e);
    EXPECT_EQ(fx->ringList.size(), 2u);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_NEAR(first->localScale().x, 1, 1e-3);
}

}  // namespace
}  // namespace level_tests
