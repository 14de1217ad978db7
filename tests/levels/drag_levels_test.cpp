// The drag pieces and drag levels, driven through the pointer input as a finger drives them
// (press, move in steps, release), and the rule tables of the measured drags.
#include "level_harness.h"

#include <cmath>

#include "levels/drag_levels.h"
#include "pieces/drag_pieces.h"
#include "pieces/transform_view.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using namespace Orvex::Lumiray;
using namespace Orvex::Lumiray::Components;
using platform::Input;
using platform::Vec2;

namespace level_tests {
namespace {

// Fixture for the drag tests. Pointer positions and position() are in screen units, while Box
// takes offsets from the centre of the level, which lies at (540, 960) with y pointing up. A box
// at (-200, -300) is therefore found at (340, 660). Many expected values below come from this sum.
class DragTest : public LevelRootTest {
protected:
    // A press at from, 12 moves to to, a release there (as the player scripts drag).
    void Drag(Vec2 from, Vec2 to, int steps = 12) {
        // The press, each move and the release are all followed by a frame, so they reach the
        // pieces as separate steps. The distance per step is the whole way divided by steps, which
        // the flick test depends on: 144 units in 12 steps is 12 a frame.
        Input::FeedPointerDown(from);
        host.Frame();
        for (int i = 1; i <= steps; ++i) {
            Input::FeedPointerMove(platform::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            host.Frame();
        }
        Input::FeedPointerUp(to);
        host.Frames(2);
    }
    // The node is looked up afresh on each call and dereferenced at once, so the path must exist.
    // A piece that was moved under its target has a new path, such as Level/Fridge/A.
    Vec2 At(const std::string& path) const { return canvas->Find(path)->worldCenter(); }
    void DragTo(const std::string& from, const std::string& to) { Drag(At(from), At(to)); }
    void DragBy(const std::string& from, Vec2 by) { Drag(At(from), At(from) + by); }
    platform::Node* N(const std::string& path) const { return canvas->Find(path); }
    // A level whose "Car" moves along the checkpoints 0, 100, 200 at speed (seconds a step),
    // with its "Front" and "Back" tap areas.
    void CarOnCheckpoints(const std::string& speed);
};

// An image node at a position of the centred level, with optional tag and components.
std::string Box(const std::string& name, Vec2 pos, const std::string& tag = "", const std::string& components = "",
                const std::string& id = "") {
    // The texts are pasted into the JSON unescaped. components must be one or more complete
    // objects joined by commas, without the surrounding brackets, because it is placed after the
    // Image in the same array.
    std::string s = R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(pos.x) + ", " +
                    std::to_string(pos.y) + R"(], "size": [160, 160]})";
    if (!tag.empty()) s += R"(, "tag": ")" + tag + R"(")";
    if (!id.empty()) s += R"(, "id": ")" + id + R"(")";
    s += R"(, "components": [{"type": "Image"})" + (components.empty() ? std::string() : ", " + components) + "]}";
    return s;
}

// Defined outside the class because it uses Box, which is declared after the class. speed is
// pasted in as a JSON number. The checkpoints are offsets from where the car starts, not screen
// positions: at 100 the car stands at its starting x plus 100.
void DragTest::CarOnCheckpoints(const std::string& speed) {
    Level("LevelParent", "",
          Box("Car", {-300, 0}, "", R"({"type": "MoveToPoints", "fields": {"parent": {"ref": "game"}, "speed": )" + speed +
                                        R"(, "checkPointList": [0, 100, 200], "moveType": "Horizontal",
              "frontArea": {"ref": "front"}, "backArea": {"ref": "back"}}})") +
              "," + Box("Front", {0, 0}, "", "", "front") + "," + Box("Back", {0, 0}, "", "", "back"));
}

// extra is appended inside the fields object, so it has to begin with a comma. It may repeat a key
// given here, as the fridge test does with objectiveCompleteTag; that test passes only if the
// later value wins.
std::string DropPiece(const std::string& id, const std::string& extra = "") {
    return R"({"type": "DragAndDropObject", "id": ")" + id +
           R"(", "fields": {"parent": {"ref": "game"}, "dragAndDropManager": {"ref": "game"}, "objectiveCompleteTag": "Kulkas")" +
           extra + "}}";
}

// ---------------------------------------------------------------- measured drags

TEST_F(DragTest, DeltaDistanceFollowsTheDragType) {
    struct Case {
        const char* type;
        Vec2 from, to;
        float delta;
    };
    // Free measures the length of the move: 3 across and 4 up give 5. The one-axis types give a
    // signed difference and ignore the other axis: 180 - 300 = -120 despite the 20 upwards, and
    // 650 - 500 = 150 despite the 10 sideways.
    const std::vector<Case> cases = {
        {"Free", {100, 100}, {103, 104}, 5},
        {"Horizontal", {300, 500}, {180, 520}, -120},
        {"Vertical", {300, 500}, {310, 650}, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Level("LevelParent", "", Box("Piece", {0, 0}, "", std::string(R"({"type": "DragObject", "fields": {"parent": {"ref": "game"}, "dragType": ")") + c.type + R"("}})"));
        auto* piece = N("Level/Piece")->GetComponent<DragObject>();
        // The piece is put under the pointer before the drag begins. SetToInitialPosition must
        // later return it to this place and not to (540, 960) from the layout, so the start has to
        // be taken after the level was built.
        piece->node().SetPosition({c.from.x, c.from.y, 0});
        platform::PointerEvent e;
        e.position = c.from;
        // The handlers are called directly, without the pointer input, so the measured distance
        // depends on nothing but the two event positions.
        piece->OnBeginDrag(e);
        e.position = c.to;
        piece->OnDrag(e);
        piece->OnEndDrag(e);
        EXPECT_NEAR(piece->deltaDistance(), c.delta, 1e-3);
        EXPECT_TRUE(log.Contains("Delta distance: "));
        piece->SetToInitialPosition();
        EXPECT_EQ(piece->node().position(), (platform::Vec3{c.from.x, c.from.y, 0}));
        // Each case builds its own level under the same paths, so the old one is removed at once;
        // otherwise Level/Piece could still find the piece of the previous case.
        root->DestroyNow();
    }
}

TEST_F(DragTest, AOneAxisDragMovesOnItsAxisOnlyAndStaysOnTheCanvas) {
    Level("LevelParent", "", Box("Piece", {0, 0}, "", R"({"type": "DragObject", "fields": {"parent": {"ref": "game"}, "dragType": "Horizontal"}})"));
    DragBy("Level/Piece", {300, 200});
    // 540 + 300 = 840 on the drag axis, while the 200 upwards is dropped and y stays at 960.
    EXPECT_NEAR(N("Level/Piece")->position().x, 840, 0.5);
    EXPECT_NEAR(N("Level/Piece")->position().y, 960, 0.5);
    // Off the left edge of the screen: the piece waits at the edge.
    DragBy("Level/Piece", {-2000, 0});
    // Unlimited, the piece would end at 840 - 2000 = -1160.
    EXPECT_NEAR(N("Level/Piece")->position().x, 0, 0.5);
}

// ---------------------------------------------------------------- drag and drop

TEST_F(DragTest, ADropActsByWhatLiesUnderThePiece) {
    struct Case {
        const char* name;
        std::string target;  // where the piece is dropped
        bool gone;
        int wrong;
        int dropped;
    };
    const std::vector<Case> cases = {
        {"on the right tag it disappears and counts", "Level/Fridge", true, 0, 1},
        {"on another tag it snaps back, no penalty", "Level/Table", false, 0, 0},
        {"where nothing takes hits it snaps back with a wrong move", "", false, 1, 0},
        {"on another piece it snaps back, no penalty", "Level/B", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter belongs to the fixture and carries over from one pass of the loop to the
        // next, so it is cleared before each case.
        wrongs = 0;
        Level("DragAndDropManager", R"(, "targetList": [{"ref": "a"}, {"ref": "b"}])",
              Box("Fridge", {300, 400}, "Kulkas") + "," + Box("Table", {-300, 400}, "Meja") + "," +
                  Box("A", {0, -400}, "", DropPiece("a")) + "," + Box("B", {200, -400}, "", DropPiece("b")));
        std::vector<DragAndDropObject*> seen;
        // The listener keeps a reference to seen, which lives for one pass of the loop. The level
        // is destroyed at the end of the same pass, so it cannot call the listener after seen is
        // gone.
        static_cast<DragAndDropManager*>(level)->OnObjectDrop.Add([&](DragAndDropObject* p) { seen.push_back(p); });
        const Vec2 start = N("Level/A")->anchoredPosition();
        // An empty target stands for the point (540, 1500). The fridge covers x 760 to 920 and the
        // table x 160 to 320, so neither of them lies under it, and the other piece is far below.
        Drag(At("Level/A"), c.target.empty() ? Vec2{540, 1500} : At(c.target));
        EXPECT_EQ(!N("Level/A")->activeSelf(), c.gone);
        EXPECT_EQ(wrongs, c.wrong);
        EXPECT_EQ(static_cast<DragAndDropManager*>(level)->droppedObjectCounter(), c.dropped);
        // The drop event fires once for a counted piece and not at all for one that snaps back.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.dropped));
        if (!c.gone) EXPECT_EQ(N("Level/A")->anchoredPosition(), start);
        // It takes hits again, so it can be dragged again.
        EXPECT_TRUE(N("Level/A")->GetComponent<platform::Image>()->raycastTarget);
        root->DestroyNow();
    }
}

TEST_F(DragTest, BeforeTheHiddenAnswerTheWinningDropIsRefused) {
    // With the total at the piece count and below it: the count never reaches the total
    // before the answer is found, so the level can always be won afterwards.
    for (const char* total : {"0", "2"}) {
        // A total of 0 stands for all three pieces, so C would be the winning drop. With a total
        // of 2 it is B, and C is left over as a further piece to try.
        SCOPED_TRACE(total);
        wrongs = successes = 0;
        Level("DragAndDropManager", std::string(R"(, "hiddenAnswerChecked": false, "totalObject": )") + total +
                                        R"(, "targetList": [{"ref": "a"}, {"ref": "b"}, {"ref": "c"}])",
              Box("Fridge", {0, 400}, "Kulkas") + "," + Box("A", {-300, -400}, "", DropPiece("a")) + "," +
                  Box("B", {0, -400}, "", DropPiece("b")) + "," + Box("C", {300, -400}, "", DropPiece("c")));
        const bool small = std::string(total) == "2";
        // last is the piece whose drop would bring the count to the total. That drop is refused as
        // a wrong move, and the piece stays active so that the same piece can be dropped again
        // once the answer is found.
        const char* last = small ? "Level/B" : "Level/C";
        DragTo("Level/A", "Level/Fridge");
        if (!small) DragTo("Level/B", "Level/Fridge");
        EXPECT_EQ(wrongs, 0);
        DragTo(last, "Level/Fridge");
        EXPECT_EQ(wrongs, 1);
        EXPECT_TRUE(N(last)->activeSelf());
        if (small) {  // the third piece cannot push the count past the total either
            DragTo("Level/C", "Level/Fridge");
            EXPECT_EQ(wrongs, 2);
        }
        // Found: the winning drop completes the level.
        level->OnHiddenAnswerFound();
        // The refused drops left the count one short of the total, so this single drop completes
        // it: 2 of 2, or 3 of 3.
        DragTo(last, "Level/Fridge");
        EXPECT_EQ(successes, 1);
        EXPECT_TRUE(level->isClear());
        root->DestroyNow();
    }
}

// A drop piece whose layout left out its view link takes the view on its own node, as every
// other piece does; one with no view where only a view could show a taken drop says so.
TEST_F(DragTest, ADropPieceWithoutItsViewLinkUsesTheViewOnItsNodeOrSaysItHasNone) {
    // A has a ScaleObject on its own node that nothing links to. B has no view at all and responds
    // with MoveTo, the case in which the missing view has to be reported.
    Level("DragAndDropManager", R"(, "targetList": [{"ref": "a"}])",
          Box("Fridge", {300, 400}, "Kulkas") + "," +
              Box("A", {0, -400}, "", DropPiece("a") + R"(, {"type": "ScaleObject", "id": "av", "fields": {"rescaleX": true}})") +
              "," + Box("B", {-300, -400}, "", DropPiece("b", R"(, "respondType": "MoveTo")")));
    int ended = 0;
    // The view is fetched by its base type, so the test doesn't depend on which kind of view the
    // piece carries. One end event shows that the drop played it exactly once.
    N("Level/A")->GetComponent<View::TransformView>()->OnEndEvent.Add([&] { ++ended; });
    DragTo("Level/A", "Level/Fridge");
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(log.Contains("DragAndDropObject on A"));
    // B is never dragged in this test, so the message has to come from setting the piece up and
    // not from a drop.
    EXPECT_TRUE(log.Contains("DragAndDropObject on B has no view"));
}

TEST_F(DragTest, TheManagerCountsToItsTotal) {
    struct Case {
        int total;
        int dropsToWin;
    };
    // A total above the piece count could never be reached: the piece count is used.
    for (const Case c : {Case{0, 3}, Case{2, 2}, Case{5, 3}}) {
        SCOPED_TRACE(c.total);
        successes = 0;
        Level("DragAndDropManager", R"(, "totalObject": )" + std::to_string(c.total) + R"(, "targetList": [{"ref": "a"}, {"ref": "b"}, {"ref": "c"}])",
              Box("Fridge", {0, 400}, "Kulkas") + "," + Box("A", {-300, -400}, "", DropPiece("a")) + "," +
                  Box("B", {0, -400}, "", DropPiece("b")) + "," + Box("C", {300, -400}, "", DropPiece("c")));
        const char* pieces[] = {"Level/A", "Level/B", "Level/C"};
        for (int i = 0; i < 3; ++i) {
            DragTo(pieces[i], "Level/Fridge");
            // i counts from 0, so i + 1 drops are done here. With a total of 2 the expected
            // successes after each drop are 0, 1, 1: the win is reported on the second drop and
            // not repeated on the third.
            EXPECT_EQ(successes, i + 1 >= c.dropsToWin ? 1 : 0) << "after drop " << i + 1;
        }
        // A drop after the win (the third, with a total of 2) reports nothing more.
        EXPECT_EQ(wrongs, 0);
        // The case with 5 runs last, so its message cannot already be in the log when the earlier
        // cases check that it is absent.
        EXPECT_EQ(log.Contains("totalObject 5 is more than its 3 pieces; using 3"), c.total == 5);
        root->DestroyNow();
    }
}

TEST_F(DragTest, OverlappingTargetsASecondFingerAndAnOffScreenDropLoseNothing) {
    // The freezer is shifted by just (40, 20) from the fridge, so the centre of the fridge, where
    // A is released, lies inside both. Both carry the accepted tag, so a drop handled once per
    // target would count twice.
    Level("DragAndDropManager", R"(, "targetList": [{"ref": "a"}, {"ref": "b"}])",
          Box("Fridge", {0, 400}, "Kulkas") + "," + Box("Freezer", {40, 420}, "Kulkas") + "," +
              Box("A", {-300, -400}, "", DropPiece("a")) + "," + Box("B", {300, -400}, "", DropPiece("b")));
    auto* game = static_cast<DragAndDropManager*>(level);
    // A second finger while the first drags is ignored; the drop on two overlapping targets
    // is one drop, on the upper one.
    const Vec2 from = At("Level/A"), to = At("Level/Fridge");
    Input::FeedPointerDown(from);
    host.Frame();
    for (int i = 1; i <= 6; ++i) {
        Input::FeedPointerMove(platform::Lerp(from, to, static_cast<float>(i) / 6.f));
        host.Frame();
        if (i == 3) {
            // The second finger, pointer 1, makes a whole press, move and release on B while the
            // first is halfway. The remaining three steps then show that the first drag goes on
            // undisturbed.
            Input::FeedPointerDown(At("Level/B"), 1);
            host.Frame();
            Input::FeedPointerMove(At("Level/B") + Vec2{0, 300}, 1);
            host.Frame();
            Input::FeedPointerUp(At("Level/B") + Vec2{0, 300}, 1);
            host.Frame();
        }
    }
    Input::FeedPointerUp(to);
    host.Frames(2);
    EXPECT_EQ(game->droppedObjectCounter(), 1);
    EXPECT_FALSE(N("Level/A")->activeSelf());
    EXPECT_EQ(N("Level/B")->anchoredPosition(), (Vec2{300, -400}));
    // Dragged off the screen and let go there: the piece is back at its place.
    Drag(At("Level/B"), {-500, 3000});
    // The same place as before the drag, in coordinates relative to the level. The count below
    // stays at 1, so leaving the screen is not taken for a drop.
    EXPECT_EQ(N("Level/B")->anchoredPosition(), (Vec2{300, -400}));
    EXPECT_EQ(game->droppedObjectCounter(), 1);
    EXPECT_EQ(successes, 0);
}

TEST_F(DragTest, ADropDuringTheWinCountsForNothing) {
    // With a total of 1 the first piece wins and two are left over: one to drop on the right
    // target and one to drop on nothing.
    Level("DragAndDropManager", R"(, "totalObject": 1, "targetList": [{"ref": "a"}, {"ref": "b"}, {"ref": "c"}])",
          Box("Fridge", {0, 400}, "Kulkas") + "," + Box("A", {-300, -400}, "", DropPiece("a")) + "," +
              Box("B", {0, -400}, "", DropPiece("b")) + "," + Box("C", {300, -400}, "", DropPiece("c")));
    DragTo("Level/A", "Level/Fridge");
    EXPECT_EQ(successes, 1);
    DragTo("Level/B", "Level/Fridge");       // past the total
    Drag(At("Level/C"), {540, 1700});        // nothing under it: would be a wrong move
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(wrongs, 0);
    // The message shows that the late miss did reach the level and was turned away there. A count
    // of 0 wrong moves alone would also fit a drag that never took place.
    EXPECT_TRUE(log.Contains("Wrong move after the level was solved: ignored"));
}

TEST_F(DragTest, AMovedPieceSitsOnItsTargetAndIsCountedOnce) {
    Level("DragAndDropManager", R"(, "totalObject": 2, "targetList": [{"ref": "a"}, {"ref": "b"}])",
          Box("Fridge", {0, 400}, "Kulkas") + "," + Box("A", {-300, -400}, "", DropPiece("a", R"(, "respondType": "MoveTo")")) +
              "," + Box("B", {300, -400}, "", DropPiece("b", R"(, "respondType": "MoveTo")")));
    DragTo("Level/A", "Level/Fridge");
    // A taken MoveTo piece becomes a child of its target. This must be an ASSERT, since the lines
    // below dereference the same path and would crash if the piece had not moved there.
    ASSERT_NE(N("Level/Fridge/A"), nullptr);
    EXPECT_EQ(N("Level/Fridge/A")->position(), N("Level/Fridge")->position());
    // Dragging it again moves nothing and counts nothing.
    Drag(At("Level/Fridge/A"), {540, 300});
    // The path under the fridge is used again, so the drag to the empty place before it must have
    // left the piece where it was.
    DragTo("Level/Fridge/A", "Level/Fridge");
    EXPECT_EQ(static_cast<DragAndDropManager*>(level)->droppedObjectCounter(), 1);
    // The total is 2, so counting A a second time would show up here as an early win.
    EXPECT_EQ(successes, 0);
    DragTo("Level/B", "Level/Fridge");
    EXPECT_EQ(successes, 1);
}

TEST_F(DragTest, APieceThatMayNotClearTheLevelIsAlwaysWrong) {
    // The target has the right tag and A is the sole piece, so without willClearLevel set to false
    // this drop would win the level.
    Level("DragAndDropManager", R"(, "targetList": [{"ref": "a"}])",
          Box("Fridge", {0, 400}, "Kulkas") + "," + Box("A", {0, -400}, "", DropPiece("a", R"(, "willClearLevel": false)")));
    DragTo("Level/A", "Level/Fridge");
    EXPECT_EQ(wrongs, 1);
    EXPECT_TRUE(N("Level/A")->activeSelf());
}

TEST_F(DragTest, TheFridgeTakesPiecesOnceItIsOpened) {
    // The fridge starts without a tag and gets "Drop Area" when its button is clicked. The piece
    // asks for that tag in its extra fields, in place of the usual "Kulkas".
    Level("DragAndDropManager", R"(, "targetList": [{"ref": "a"}])",
          Box("Fridge", {0, 400}, "", R"({"type": "Button", "id": "open"}, {"type": "KulkasChangeTag", "fields": {"button_kulkas": {"ref": "open"}}})") +
              "," + Box("A", {0, -400}, "", DropPiece("a", R"(, "objectiveCompleteTag": "Drop Area")")));
    DragTo("Level/A", "Level/Fridge");
    // Neither counter can go below 0, so a sum of 0 means that the closed fridge gives neither a
    // win nor a wrong move.
    EXPECT_EQ(successes + wrongs, 0);
    Input::FeedPointerDown(At("Level/Fridge"));
    host.Frame();
    Input::FeedPointerUp(At("Level/Fridge"));
    host.Frames(2);
    EXPECT_EQ(N("Level/Fridge")->tag(), "Drop Area");
    DragTo("Level/A", "Level/Fridge");
    EXPECT_EQ(successes, 1);
}

TEST_F(DragTest, StoredItemsShowTheirTextAndAWrongItemBouncesBack) {
    // Builds a text node whose name and text are the same word. The callers insert an id at index
    // 1, just behind the opening brace, which works because a name entry follows it.
    auto text = [](const std::string& name) {
        return R"({"name": ")" + name + R"(", "rect": {"pos": [0, 700]}, "components": [{"type": "Text", "fields": {"text": ")" + name +
               R"(", "color": "#1b2a4a"}}]})";
    };
    Level("StoredDragAndDrop", R"(, "totalObject": 2, "rightColor": [0.25, 0.77, 0.39, 1], "answertextList": [{"ref": "t1"}, {"ref": "t2"}],
                               "targetList": [{"ref": "a"}, {"ref": "b"}, {"ref": "c"}])",
          Box("Basket", {0, 300}, "Kulkas") + R"(, {"name": "Daftar", "children": [)" + text("Apel").insert(1, R"("id": "t1", )") +
              "," + text("Pisang").insert(1, R"("id": "t2", )") + "]}," + Box("apel", {-300, -400}, "", DropPiece("a")) + "," +
              Box("Pisang", {0, -400}, "", DropPiece("b")) + "," + Box("Batu", {300, -400}, "", DropPiece("c")));
    auto* apel = N("Level/Daftar/Apel")->GetComponent<platform::Text>();
    // The text is hidden when the level starts, although the layout gives it a solid colour.
    // Taking the matching item sets it to rightColor, whose alpha is 1.
    EXPECT_EQ(apel->GetAlpha(), 0);
    // The piece is named "apel" and the text "Apel", so the match must ignore case.
    DragTo("Level/apel", "Level/Basket");
    EXPECT_EQ(apel->GetColor(), (platform::Color{0.25f, 0.77f, 0.39f, 1}));
    EXPECT_EQ(wrongs, 0);
    // Not on the board: a wrong move, back where it was, and not counted towards the win.
    const Vec2 stone = N("Level/Batu")->anchoredPosition();
    // The stone has the same accepted tag as the other pieces. What makes it wrong is that no
    // answer text carries its name.
    DragTo("Level/Batu", "Level/Basket");
    EXPECT_EQ(wrongs, 1);
    EXPECT_TRUE(N("Level/Batu")->activeSelf());
    EXPECT_EQ(N("Level/Batu")->anchoredPosition(), stone);
    EXPECT_EQ(static_cast<DragAndDropManager*>(level)->droppedObjectCounter(), 1);
    DragTo("Level/Pisang", "Level/Basket");
    EXPECT_EQ(successes, 1);
}

TEST_F(DragTest, DragAndSequenceWrongPressStillUsesOneUp) {
    std::string buttons;
    // The buttons stand at x -360, -120, 120 and 360. They are 160 wide, so they don't overlap.
    for (int i = 0; i < 4; ++i)
        buttons += "," + Box("Tombol " + std::to_string(i), {-360.f + 240.f * static_cast<float>(i), -700}, "", "", "b" + std::to_string(i));
    Level("DragAndSequence", R"(, "nextInstructionText": "Sekarang putar!", "casette": {"ref": "tape"}, "casettes": {"ref": "tapes"},
                             "_sequenceButtonList": [{"ref": "b0"}, {"ref": "b1"}, {"ref": "b2"}, {"ref": "b3"}],
                             "instructionText": {"ref": "instr"}, "targetList": [{"ref": "pen"}])",
          R"({"name": "Instruksi", "id": "instr", "components": [{"type": "Text"}]},)" + Box("Tape", {0, 400}, "Kulkas", "", "tape") + "," +
              R"({"name": "Tapes", "active": false, "rect": {"pos": [0, 400]}, "components": [{"type": "Image"}, {"type": "SwitchSprites", "id": "tapes",
                  "fields": {"parent": {"ref": "game"}, "_spriteList": ["Sprites/star", "Sprites/coin", "Sprites/heart", "Sprites/energy"]}}]},)" +
              Box("Pen", {0, -300}, "", DropPiece("pen")) + buttons);
    // The pen is the single drag piece, yet its drop does not win. It swaps the tape for the
    // sprite switcher, changes the instruction and leaves the button sequence still to be done.
    DragTo("Level/Pen", "Level/Tape");
    EXPECT_FALSE(N("Level/Tape")->activeSelf());
    EXPECT_TRUE(N("Level/Tapes")->activeSelf());
    EXPECT_EQ(N("Level/Instruksi")->GetComponent<platform::Text>()->text(), "Sekarang putar!");
    EXPECT_EQ(successes, 0);
    auto* game = static_cast<DragAndSequence*>(level);
    int advanced = 0;
    N("Level/Tapes")->GetComponent<SwitchSprites>()->OnResponseCall.Add([&] { ++advanced; });
    // The order wanted is 0, 1, 2, 3. The first 2 comes where 1 is due: it is a wrong move but
    // uses up that place, so the next 2 is right and 3 finishes the sequence.
    for (int press : {0, 2, 2}) game->OnButtonClick(press);
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(successes, 0);
    game->OnButtonClick(3);
    EXPECT_EQ(successes, 1);
    // Four presses, one of them wrong, advance the sprites three times.
    EXPECT_EQ(advanced, 3);
}

TEST_F(DragTest, APushFarEnoughSlidesTheObjectAwayAndWins) {
    struct Case {
        float dx;
        bool wins;
    };
    // The minimum distance is 100 and the sign matters: 150 is enough, -150 is far enough but the
    // wrong way, and 60 is too short.
    for (const Case c : {Case{150, true}, Case{-150, false}, Case{60, false}}) {
        SCOPED_TRACE(c.dx);
        successes = 0;
        Level("MoveObjects", R"(, "minDistance": 100, "targetList": [{"ref": "box"}])",
              Box("Box", {0, 0}, "", R"({"type": "DragObject", "id": "box", "fields": {"parent": {"ref": "game"}, "dragType": "Horizontal", "isSendRespondBack": true}})"));
        DragBy("Level/Box", {c.dx, 0});
        Advance(1.8);
        EXPECT_EQ(successes, c.wins ? 1 : 0);
        // After a win the box ends at -150, beyond the left edge of the screen. Otherwise it is
        // back at its start, 540.
        EXPECT_NEAR(N("Level/Box")->position().x, c.wins ? -c.dx : 540, 0.5);
        root->DestroyNow();
    }
}

// ---------------------------------------------------------------- partners, flicks, checkpoints

TEST_F(DragTest, ATwinBelowKeepsItsDistance) {
    Level("LevelParent", "",
          Box("Top", {0, 0}, "", R"({"type": "DualDragObject", "fields": {"parent": {"ref": "game"}, "position": "Below", "twinObject": {"ref": "twin"}}})") +
              "," + Box("Bottom", {0, -80}, "", R"({"type": "DualDragObject", "id": "twin", "fields": {"parent": {"ref": "game"}}})"));
    EXPECT_TRUE(log.Contains("Difference position: (0.00, 80.00, 0.00)"));
    // The twin covers the top piece up to its middle, so a press at the centre could take the
    // twin. A press 60 higher is still inside the top piece, which reaches up to 80.
    const Vec2 from = At("Level/Top") + Vec2{0, 60};  // above the twin, which overlaps it
    Input::FeedPointerDown(from);
    host.Frame();
    for (int i = 1; i <= 10; ++i) {
        Input::FeedPointerMove(from + Vec2{20.f * static_cast<float>(i), 30.f * static_cast<float>(i)});
        // Two frames a move leave the twin a frame to follow its partner. The distance is then
        // checked at every step and not just at the end.
        host.Frames(2);
        const platform::Vec3 top = N("Level/Top")->position(), bottom = N("Level/Bottom")->position();
        EXPECT_NEAR(bottom.x, top.x, 1e-3);
        EXPECT_NEAR(top.y - bottom.y, 80, 1e-3);
    }
    Input::FeedPointerUp(from + Vec2{200, 300});
    host.Frames(2);
}

TEST_F(DragTest, ATwinComesBackBesideItsPartnerAfterAMissedDrop) {
    // The lead carries two drag components on one node: one handles the drop, the other pulls the
    // twin along. The twin starts 180 to the right, -20 against -200, and that gap must survive
    // the snap back.
    Level("DragAndDropManager", "",
          Box("Lead", {-200, -300}, "", R"({"type": "DragAndDropObject", "fields": {"parent": {"ref": "game"}, "dragAndDropManager": {"ref": "game"}, "objectiveCompleteTag": "Tujuan"}}, {"type": "DualDragObject", "fields": {"parent": {"ref": "game"}, "position": "RightSide", "twinObject": {"ref": "twin"}}})") +
              "," + Box("Twin", {-20, -300}, "", R"({"type": "DualDragObject", "id": "twin", "fields": {"parent": {"ref": "game"}, "dragType": "None"}})"));
    const platform::Vec3 start = N("Level/Lead")->position();
    DragBy("Level/Lead", {100, 500});  // onto nothing: the lead snaps back
    host.Frames(3);
    const platform::Vec3 lead = N("Level/Lead")->position(), twin = N("Level/Twin")->position();
    EXPECT_NEAR(lead.x, start.x, 0.5);
    EXPECT_NEAR(lead.y, start.y, 0.5);
    EXPECT_NEAR(twin.x - lead.x, 180, 0.5);
    EXPECT_NEAR(twin.y, lead.y, 0.5);
}

TEST_F(DragTest, PartnersLockEachOtherAndTheDropAreaMeetsTheCondition) {
    const std::string partner = R"({"type": "InteractedDrag", "id": "%ID%", "fields": {"parent": {"ref": "game"}, "dragType": "Vertical",
        "moveTo": "Y_Plus", "dropAreaTag": "Lubang", "dropAreaGameObject": {"ref": "hole"}, "anotherDrag": {"ref": "%OTHER%"},
        "transformParent": {"ref": "hole"}, "hiddenAreaObjects": [{"ref": "secret"}]}})";
    // Takes the template by value, so the original can be filled in for both partners. The lengths
    // 4 and 7 are those of the two placeholders, and each of them occurs once. If one were
    // missing, replace would throw.
    auto with = [&](std::string s, const std::string& id, const std::string& other) {
        s.replace(s.find("%ID%"), 4, id);
        s.replace(s.find("%OTHER%"), 7, other);
        return s;
    };
    Level("LevelParent", "",
          Box("Hole", {-200, 500}, "Lubang", "", "hole") + "," + Box("Secret", {300, 500}, "", "", "secret") + "," +
              Box("Left", {-200, -300}, "", with(partner, "left", "right")) + "," + Box("Right", {200, -300}, "", with(partner, "right", "left")));
    auto* left = N("Level/Left")->GetComponent<InteractedDrag>();
    auto* right = N("Level/Right")->GetComponent<InteractedDrag>();
    EXPECT_FALSE(N("Level/Secret")->GetComponent<platform::Image>()->raycastTarget);
    // While one is held, the other is locked.
    Input::FeedPointerDown(At("Level/Left"));
    host.Frame();
    Input::FeedPointerMove(At("Level/Left") + Vec2{0, 100});
    host.Frame();
    EXPECT_TRUE(right->isAnotherObjectDragged());
    // The track stops at the hole; released short of it, it jumps back.
    Input::FeedPointerMove(At("Level/Left") + Vec2{0, 3000});
    host.Frame();
    // The pointer goes thousands of units up, but the piece stops at the height of the hole, 960 +
    // 500 = 1460.
    EXPECT_NEAR(N("Level/Left")->position().y, 1460, 0.5);
    // The lower edge of the hole is at 1380, so a release at 1200 misses it. The piece returns to
    // 960 - 300 = 660 and the partner is unlocked again.
    Input::FeedPointerUp({340, 1200});
    host.Frames(2);
    EXPECT_NEAR(N("Level/Left")->position().y, 660, 0.5);
    EXPECT_FALSE(right->isAnotherObjectDragged());
    // Dropped on the hole: the condition is met, both lock, the hidden area takes hits.
    int met = 0;
    left->OnConditionMet.Add([&] { ++met; });
    DragTo("Level/Left", "Level/Hole");
    EXPECT_EQ(met, 1);
    EXPECT_TRUE(left->isAnotherObjectDragged());
    EXPECT_TRUE(right->isAnotherObjectDragged());
    EXPECT_TRUE(N("Level/Secret")->GetComponent<platform::Image>()->raycastTarget);
    // The dropped piece is now a child of the hole, named as transformParent in its fields, so it
    // has left its old path Level/Left.
    EXPECT_NE(N("Level/Hole/Left"), nullptr);
    EXPECT_EQ(N("Level/Hole")->child(0)->name(), "Left");
}

TEST_F(DragTest, AFlickCountsByItsLastStep) {
    Level("LevelParent", "",
          Box("Leaf", {0, 0}, "", R"({"type": "SwipeObject", "fields": {"parent": {"ref": "game"}, "moveType": "Horizontal"}})"));
    auto* swipe = N("Level/Leaf")->GetComponent<SwipeObject>();
    int swipes = 0;
    swipe->OnSwipeEvent.Add([&] { ++swipes; });
    const platform::Vec3 start = N("Level/Leaf")->position();
    // The last step of 12 is enough for a swipe. The second drag is longer in all, 300 against
    // 144, but its last step of 3 is not, so the total distance does not decide.
    Drag(At("Level/Leaf"), At("Level/Leaf") + Vec2{144, 0});  // 12 steps of 12
    EXPECT_EQ(swipes, 1);
    EXPECT_EQ(N("Level/Leaf")->position(), start);  // a swipe piece does not move
    Drag(At("Level/Leaf"), At("Level/Leaf") + Vec2{300, 0}, 100);  // a slow drag: 3-pixel steps
    EXPECT_EQ(swipes, 1);
}

TEST_F(DragTest, CheckpointsStepForwardAndExitWithSuccess) {
    CarOnCheckpoints("0.2");
    auto* car = N("Level/Car")->GetComponent<MoveToPoints>();
    const float x0 = N("Level/Car")->position().x;
    // A front tap at the start bumps back 50 and returns with a wrong move.
    car->MoveThisObject(false);
    Advance(0.05);
    EXPECT_LT(N("Level/Car")->position().x, x0);
    Advance(0.3);
    EXPECT_NEAR(N("Level/Car")->position().x, x0, 0.5);
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(car->_checkpointIndexCounter, 0);
    for (float offset : {100.f, 200.f}) {
        car->MoveThisObject(true);
        Advance(0.3);
        EXPECT_NEAR(N("Level/Car")->position().x, x0 + offset, 0.5);
        // The tap areas travel with the car, so the back area must be at the car's new place after
        // every step.
        EXPECT_EQ(N("Level/Back")->position(), N("Level/Car")->position());
    }
    // Standing on the last checkpoint is not yet a win. It takes one more push, which carries the
    // car 250 further, from 200 to 450.
    EXPECT_EQ(successes, 0);
    car->MoveThisObject(true);
    Advance(0.3);
    EXPECT_NEAR(N("Level/Car")->position().x, x0 + 450, 0.5);
    EXPECT_TRUE(log.Contains("Ngebut!"));
    EXPECT_EQ(successes, 1);
}

TEST_F(DragTest, QuickTapsNeverLeaveTheMoverBetweenItsCheckpoints) {
    // A step takes 0.4 seconds here, so a second tap after 0.05 seconds comes while the first move
    // is still running.
    CarOnCheckpoints("0.4");
    auto* car = N("Level/Car")->GetComponent<MoveToPoints>();
    const float x0 = N("Level/Car")->position().x;
    // Two quick front taps at the start: it bumps and comes back to its place, not 60 px off.
    car->MoveThisObject(false);
    Advance(0.05);
    car->MoveThisObject(false);
    Advance(1);
    EXPECT_NEAR(N("Level/Car")->position().x, x0, 0.5);
    // Forward, and back again before the move ends: it rests on a check point.
    car->MoveThisObject(true);
    Advance(0.05);
    car->MoveThisObject(false);
    Advance(1);
    EXPECT_NEAR(N("Level/Car")->position().x, x0, 0.5);
    EXPECT_NEAR(std::fabs(N("Level/Car")->localScale().x), 1, 1e-3);  // a cut-short turn does not shrink it
    car->MoveThisObject(true);
    Advance(0.05);
    car->MoveThisObject(true);
    Advance(1);
    // Both quick taps count. The second goes on to the next checkpoint, 200, and not to 100 beyond
    // the point where the first move was interrupted.
    EXPECT_NEAR(N("Level/Car")->position().x, x0 + 200, 0.5);
    // The dash to the goal is one success, however often it is tapped meanwhile.
    car->MoveThisObject(true);
    Advance(0.05);
    car->MoveThisObject(true);
    Advance(1);
    EXPECT_EQ(successes, 1);
}

}  // namespace
}  // namespace level_tests
