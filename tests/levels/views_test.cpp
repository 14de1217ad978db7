// What each view does on its piece's events, and the small responders.
#include "level_harness.h"

#include <cmath>

#include "pieces/component_object.h"
#include "pieces/responders.h"
#include "pieces/views/views.h"
#include "levels/tap_levels.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using namespace Orvex::Lumiray;
using namespace Orvex::Lumiray::Components;
using Components::View::TransformView;

namespace level_tests {
namespace {

// Most tests here build a one-object level with One, raise an event on the view or its piece, let
// time run with Advance, and then check the node, the log or the success and wrong counts. A test
// that needs a second object or another level type loads its own JSON into root. If it also reads
// the counts, it sets level and calls Listen itself.
class ViewsTest : public LevelRootTest {
protected:
    // A level with one object "A" carrying the given components (JSON list items).
    platform::Node* One(const std::string& components, const std::string& levelFields = "") {
        // Both arguments are pasted into JSON as they stand. The components go between the array
        // brackets, so they must be list items joined by commas, and levelFields must begin with a
        // comma, as in the SwitchText test. Object A sits at (0, 0), so later positions can be
        // read as distances from there.
        Level("LevelParent", levelFields,
              R"({"name": "A", "rect": {"pos": [0, 0], "size": [200, 200]}, "components": [)" + components + "]}");
        return root->Find("A");
    }
    // Looks the view up by its base class, so a test can raise WhenActiveEvent or OnEndEvent
    // without naming the concrete view. Use it on objects that carry a single view.
    TransformView* ViewOf(platform::Node* n) { return n->GetComponent<TransformView>(); }
};

// The object already stands on entry 0, so the first raise must go to entry 1 or nothing would
// seem to happen. Four raises over three entries also show the wrap: 100, 200, back to 0, then
// 100.
TEST_F(ViewsTest, SwitchPositionCyclesFromTheSecondEntry) {
    platform::Node* a = One(R"({"type": "ComponentObject", "fields": {"parent": {"ref": "game"}}},
        {"type": "SwitchPosition", "fields": {"positionList": [[0, 0], [100, 0], [200, 0]]}})");
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        // No time passes between the raise and the reading, so the view has to place the object at
        // once and not tween it.
        ViewOf(a)->WhenActiveEvent.Raise();
        seen.push_back(a->anchoredPosition().x);
    }
    EXPECT_EQ(seen, (std::vector<float>{100, 200, 0, 100}));
}

// X_Minus turns 150 into -150 on the first move and -150 back into 150 on the second. The second
// move ends at 150 and not at -150 + 150 = 0, so the target is not counted from where the last
// move stopped.
TEST_F(ViewsTest, MoveObjectMinusDirectionFlipsTheDistanceEveryTime) {
    platform::Node* a = One(R"({"type": "ComponentObject", "fields": {"parent": {"ref": "game"}}},
        {"type": "MoveObject", "fields": {"moveType": "Horizontal", "moveToType": "X_Minus", "moveDistance": 150, "speed": 0.5}})");
    auto* piece = a->GetComponent<ComponentObject>();
    piece->OnResponseCall.Raise();  // the view appended its end step to the respond list
    // The speed field acts as a duration: a move with speed 0.5 is over after 0.6 seconds.
    Advance(0.6);
    EXPECT_NEAR(a->anchoredPosition().x, -150, 0.01);
    EXPECT_EQ(successes, 1);
    // Raised on the view itself this time, so the move does not go through the piece's respond
    // list.
    ViewOf(a)->OnEndEvent.Raise();
    Advance(0.6);
    EXPECT_NEAR(a->anchoredPosition().x, 150, 0.01);
}

// With isFixedDistance off, moveDistance is a share of the screen: 0.5 of a height of 1920 gives
// the expected y of 960.
TEST_F(ViewsTest, MoveObjectByAFractionOfTheScreenHeightThenReportsSuccess) {
    int completed = 0;
    platform::Node* a = One(R"({"type": "ComponentObject", "fields": {"parent": {"ref": "game"}}},
        {"type": "MoveObject", "fields": {"isFixedDistance": false, "moveType": "Vertical", "moveToType": "Y_Plus",
                                          "moveDistance": 0.5, "speed": 1}})");
    a->GetComponent<View::MoveObject>()->OnComplete.Add([&] { ++completed; });
    ViewOf(a)->OnEndEvent.Raise();
    // Halfway through the one-second move nothing may be reported yet. The next 0.6 seconds bring
    // the total to 1.1, past the end of the tween.
    Advance(0.5);
    EXPECT_EQ(successes, 0);
    Advance(0.6);
    EXPECT_NEAR(a->anchoredPosition().y, 960, 0.01);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(level->isClear());
    EXPECT_EQ(completed, 1);
}

// The only parent ref in this level is on B's SwitchText, which A's piece names as its view. The
// mover on A has no ref of its own, so its level has to come through the piece beside it.
TEST_F(ViewsTest, MoveObjectInASequenceShakeLevelOnlyRaisesItsCompletion) {
    // The view's level is handed over by its piece, created after it: the view still knows
    // when it moves that its level reports for itself.
    root = Load(R"({"root": {"name": "Level", "rect": {"anchors": "stretch"},
        "components": [{"type": "SequenceShakeManager", "id": "game"}],
        "children": [{"name": "A", "components": [
            {"type": "MoveObject", "fields": {"moveType": "Free", "moveTo": [10, 20], "speed": 0.2}},
            {"type": "ComponentObject", "fields": {"view": {"ref": "mover"}}}]},
          {"name": "B", "components": [{"type": "SwitchText", "id": "mover", "fields": {"parent": {"ref": "game"}}}]}]}})");
    level = root->GetComponent<LevelParent>();
    Listen(level);
    int completed = 0;
    auto* move = root->Find("A")->GetComponent<View::MoveObject>();
    move->OnComplete.Add([&] { ++completed; });
    EXPECT_EQ(move->level(), level);
    EXPECT_TRUE(move->isSequenceShakeLevel());
    move->OnEndEvent.Raise();
    Advance(0.3);
    // Compared without a tolerance: a Free move must end on exactly the authored moveTo point.
    EXPECT_EQ(root->Find("A")->anchoredPosition(), (platform::Vec2{10, 20}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(successes, 0);
}

TEST_F(ViewsTest, ADecorativeMoverOnAnotherObjectReportsNothing) {
    // The piece reports through its own level; the mover it drives elsewhere has none.
    root = Load(R"({"root": {"name": "Level", "rect": {"anchors": "stretch"},
        "components": [{"type": "LevelParent", "id": "game", "fields": {"levelName": "Uji", "hiddenAnswerChecked": false}}],
        "children": [{"name": "Lever", "components": [{"type": "ComponentObject", "fields": {"parent": {"ref": "game"}, "view": {"ref": "cloud"}}}]},
          {"name": "Cloud", "components": [{"type": "MoveObject", "id": "cloud", "fields": {"moveType": "Horizontal", "moveDistance": 200, "speed": 0.2}}]}]}})");
    level = root->GetComponent<LevelParent>();
    Listen(level);
    auto* cloud = root->Find("Cloud")->GetComponent<View::MoveObject>();
    // A mover must cope with having no level. The tween still runs to x = 200, and only the report
    // at its end falls away.
    EXPECT_EQ(cloud->level(), nullptr);
    cloud->OnEndEvent.Raise();
    Advance(0.3);
    EXPECT_NEAR(root->Find("Cloud")->anchoredPosition().x, 200, 0.01);
    EXPECT_EQ(successes + wrongs, 0);  // no success, so no wrong move through the hidden answer
}

TEST_F(ViewsTest, AnimateObjectFiresAtOnceAndReportsAfterTheClearDelay) {
    platform::Node* a = One(R"({"type": "ComponentObject", "fields": {"parent": {"ref": "game"}}},
        {"type": "AnimateObject", "fields": {"key": "isOpen"}})");
    // Loading may log too, so the log is emptied first. The key found below can then only come
    // from the event.
    log.Clear();
    a->GetComponent<ComponentObject>()->OnResponseCall.Raise();
    EXPECT_TRUE(log.Contains("isOpen"));
    // The two steps close in on the delay: no success after 1.7 seconds, one success after 1.8.
    Advance(1.7);
    EXPECT_EQ(successes, 0);
    Advance(0.1);
    EXPECT_EQ(successes, 1);
    auto* anim = a->GetComponent<View::AnimateObject>();
    int ended = 0;
    anim->OnAnimationEnd.Add([&] { ++ended; });
    // Finishing is signalled twice on purpose, and the listener may hear it only once. It was
    // added after the run above, so the count covers just these two calls.
    anim->OnAnimationFinish();
    anim->OnAnimationFinish();
    EXPECT_EQ(ended, 1);
}

// The angles are absolute targets and not steps. Adding -45, 45, -45 would give -45, 0, -45, so it
// is the middle value of 45 that tells the two apart.
TEST_F(ViewsTest, RotateObjectCounterClockwiseAlternatesTheSign) {
    platform::Node* a = One(R"({"type": "ComponentObject", "fields": {"parent": {"ref": "game"}}},
        {"type": "RotateObject", "fields": {"clockwise": false, "angle": 45, "speed": 0.2}})");
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        a->GetComponent<View::RotateObject>()->Rotate();
        // Longer than the 0.2 second turn, so each rotation has ended before the next one starts.
        // Rounding then removes float noise, because the vectors are compared exactly.
        Advance(0.3);
        seen.push_back(std::round(a->rotation()));
    }
    EXPECT_EQ(seen, (std::vector<float>{-45, 45, -45}));
}

TEST_F(ViewsTest, ScaleAndColourViewsTweenTheirTargets) {
    platform::Node* a = One(R"({"type": "Image"}, {"type": "ComponentObject", "fields": {"parent": {"ref": "game"}}},
        {"type": "ScaleObject", "fields": {"scale": 0.5, "rescaleX": true, "speed": 0.2}},
        {"type": "SwitchColor", "fields": {"defaultColor": "#ff0000", "SwitchedColor": "#0000ff", "duration": 0.2}})");
    auto* img = a->GetComponent<platform::Image>();
    // The view puts its defaultColor on the image while loading, before any event is raised.
    EXPECT_EQ(img->color, (platform::Color{1, 0, 0, 1}));
    a->GetComponent<ComponentObject>()->RaiseViewActive();  // the piece's view: the first one
    // Called directly because the piece drives only the scale view, so the colour view would not
    // hear RaiseViewActive.
    a->GetComponent<View::SwitchColor>()->ChangeColor();
    Advance(0.3);
    // Only rescaleX is set, so x goes to 0.5 while y has to stay at 1.
    EXPECT_NEAR(a->localScale().x, 0.5, 1e-4);
    EXPECT_NEAR(a->localScale().y, 1, 1e-4);
    EXPECT_NEAR(img->color.b, 1, 1e-4);
    EXPECT_NEAR(img->color.r, 0, 1e-4);
}

// A scale view with neither axis would scale nothing: it says so and scales both.
TEST_F(ViewsTest, ScaleObjectWithNeitherAxisSaysSoAndScalesBoth) {
    platform::Node* a = One(R"({"type": "Image"}, {"type": "ComponentObject", "fields": {"parent": {"ref": "game"}}},
        {"type": "ScaleObject", "fields": {"scale": 0.5, "speed": 0.2}})");
    // The message is there straight after loading, before the view is first used.
    EXPECT_TRUE(log.Contains("ScaleObject on A scales neither axis"));
    a->GetComponent<ComponentObject>()->RaiseViewActive();
    Advance(0.3);
    EXPECT_NEAR(a->localScale().x, 0.5, 1e-4);
    EXPECT_NEAR(a->localScale().y, 0.5, 1e-4);
}

// Unlike SwitchPosition, this view shows its default on the first raise. The image has no authored
// sprite, so starting with the switched picture would skip the default one.
TEST_F(ViewsTest, SwitchSpriteViewStartsWithTheDefaultPicture) {
    platform::Node* a = One(R"({"type": "Image"}, {"type": "ComponentObject", "fields": {"parent": {"ref": "game"}}},
        {"type": "View.SwitchSprite", "fields": {"defaultSprite": "Sprites/star-empty", "switchedSprite": "Sprites/star"}})");
    auto* img = a->GetComponent<platform::Image>();
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        ViewOf(a)->WhenActiveEvent.Raise();
        seen.push_back(img->sprite.path);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Sprites/star-empty", "Sprites/star", "Sprites/star-empty"}));
}

TEST_F(ViewsTest, SwitchTextFindsTheHiddenAnswer) {
    platform::Node* a = One(R"({"type": "Text"}, {"type": "ComponentObject", "fields": {"parent": {"ref": "game"}}},
        {"type": "SwitchText", "fields": {"defaultString": "Tutup", "switchedString": "Buka"}})",
                            R"(, "hiddenAnswerChecked": false)");
    auto* text = a->GetComponent<platform::Text>();
    EXPECT_EQ(text->text(), "Tutup");
    // The same raise is made twice in this test. With hiddenAnswerChecked false it counts as a
    // wrong move, and after ChangeText has marked the answer as found it clears the level.
    level->ResultHandler.Raise();  // before the hidden answer: a wrong move
    EXPECT_FALSE(level->isClear());
    EXPECT_EQ(wrongs, 1);
    a->GetComponent<View::SwitchText>()->ChangeText();
    EXPECT_EQ(text->text(), "Buka");
    level->ResultHandler.Raise();
    EXPECT_TRUE(level->isClear());
}

TEST_F(ViewsTest, CoinCounterShowsPrefixAndCountAndTheViewAddsToIt) {
    root = Load(R"({"root": {"name": "Level", "rect": {"anchors": "stretch"},
        "components": [{"type": "LevelParent", "id": "game"}],
        "children": [
          {"name": "Counter", "components": [{"type": "Text"}, {"type": "CoinCounter", "id": "coins", "fields": {"prefixString": "Koin", "counter": 3}}]},
          {"name": "Coin", "components": [{"type": "ComponentObject", "fields": {"parent": {"ref": "game"}}},
                                          {"type": "CoinCounterView", "fields": {"counterValue": 2, "counterParent": {"ref": "coins"}}}]}]}})");
    // The counter gets one frame before its text is read. The later change from 3 to 3 + 2 = 5
    // needs no frame, as the view's event updates the text at once.
    host.Frame();
    auto* text = root->Find("Counter")->GetComponent<platform::Text>();
    EXPECT_EQ(text->text(), "Koin 3");
    root->Find("Coin")->GetComponent<TransformView>()->OnEndEvent.Raise();
    EXPECT_EQ(text->text(), "Koin 5");
}

// The counter is the index of the next picture. Raises one and two show entries 0 and 1 and leave
// it at 2, the size of the list. The third raise finds no entry there, so it changes neither the
// picture nor the counter.
TEST_F(ViewsTest, SwitchSpritesKeepsItsLastPictureOnceUsedUp) {
    platform::Node* a = One(R"({"type": "Image"}, {"type": "SwitchSprites", "fields": {"parent": {"ref": "game"},
        "_spriteList": ["Sprites/star-empty", "Sprites/star"]}})");
    auto* sprites = a->GetComponent<SwitchSprites>();
    auto* img = a->GetComponent<platform::Image>();
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        sprites->OnResponseCall.Raise();  // the piece appended its ChangeSprite
        seen.push_back(img->sprite.path);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Sprites/star-empty", "Sprites/star", "Sprites/star"}));
    EXPECT_EQ(sprites->_imageIndexCounter, 2);
    // Asking for a picture by its index shows it without moving the counter, so the sequence does
    // not start again.
    sprites->ChangeSprite(0);
    EXPECT_EQ(img->sprite.path, "Sprites/star-empty");
    EXPECT_EQ(sprites->_imageIndexCounter, 2);
}

TEST_F(ViewsTest, VanishObjectFadesThenSwitchesOff) {
    // A picture, or a text (the emoji apples of "Apel di Soal"): either fades the same way.
    for (const char* graphic : {R"({"type": "Image"})", R"({"type": "Text", "fields": {"text": "x"}})"}) {
        SCOPED_TRACE(graphic);
        // Hides the fixture's log, so each pass checks only the messages of its own graphic.
        platform::LogCapture log;
        platform::Node* a = One(std::string(graphic) + R"(, {"type": "VanishObject", "fields": {"duration": 0.5}})");
        a->GetComponent<VanishObject>()->Vanish();
        Advance(0.25);
        EXPECT_TRUE(a->activeSelf());
        // Read through Graphic, the base that Image and Text share. Halfway through the 0.5 second
        // fade the alpha is about 0.5, and the tolerance allows for frame steps.
        EXPECT_NEAR(a->GetComponent<platform::Graphic>()->color.a, 0.5, 0.05);
        Advance(0.3);
        EXPECT_FALSE(a->activeSelf());
        EXPECT_FALSE(a->GetComponent<platform::Graphic>()->raycastTarget);
        EXPECT_FALSE(log.Contains("is null!"));
    }
}

// From (0, 0) to (100, 100) the direction is 45 degrees. Twice that, less the konstanta of 10,
// gives 80.
TEST_F(ViewsTest, LookingAtTurnsByTwiceTheDirectionAngle) {
    root = Load(R"({"root": {"name": "Level", "rect": {"anchors": "stretch"},
        "components": [{"type": "LevelParent", "id": "game"}],
        "children": [
          {"name": "Eye", "rect": {"pos": [0, 0]}, "components": [{"type": "LookingAt", "fields": {"parent": {"ref": "game"},
             "lookingTo": {"ref": "target"}, "konstanta": 10}}]},
          {"name": "Target", "id": "target", "rect": {"pos": [100, 100]}}]}})");
    host.Frame();
    EXPECT_NEAR(root->Find("Eye")->rotation(), 2 * 45 - 10, 1e-3);
}

TEST_F(ViewsTest, RotateThingTurnsAboutZToTheAbsoluteAngle) {
    platform::Node* a = One(R"({"type": "RotateThing", "fields": {"rotateType": "Z", "angle": 90, "speed": 0.2}})");
    // Two calls with no time between them still end at 90 and not at 180, because the angle is a
    // target and not an amount to add.
    a->GetComponent<RotateThing>()->Rotating();
    a->GetComponent<RotateThing>()->Rotating();
    Advance(0.3);
    EXPECT_NEAR(a->rotation(), 90, 1e-3);
}

}  // namespace
}  // namespace level_tests
