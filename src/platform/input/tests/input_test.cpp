// Pointer events to nodes (topmost target, hit switches, bubbling, drag ownership, the
// last movement step) and the back key.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/input/gesture.h"
#include "platform/input/input.h"
#include "platform/input/pointer.h"
#include "platform/ui/image.h"
#include "platform/ui/tests/ui_fixture.h"

using namespace platform;
using namespace uitest;

namespace {

std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

std::string NameOf(const Node* n) { return n ? n->name() : "nothing"; }

// Logs every pointer event it gets, with the node under the pointer.
class Listener : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler,
                 public BeginDragHandler, public DragHandler, public EndDragHandler, public DropHandler {
public:
    // Stops accepting hits while dragged, as drag pieces do.
    bool hideWhileDragged = false;
    Vec2 lastDelta;
    void Say(const std::string& what, const PointerEvent& e) {
        Journal().push_back(node().name() + " " + what + " over " + NameOf(e.hit));
    }
    void OnPointerDown(const PointerEvent& e) override { Say("down", e); }
    void OnPointerUp(const PointerEvent& e) override {
        Say("up", e);
        if (hideWhileDragged) SetHits(true);
    }
    void OnPointerClick(const PointerEvent& e) override { Say("click", e); }
    void OnBeginDrag(const PointerEvent& e) override {
        if (hideWhileDragged) SetHits(false);
        Say("begin", e);
    }
    void OnDrag(const PointerEvent& e) override {
        lastDelta = e.delta;
        // One line for a whole drag: where the last step was over.
        if (!Journal().empty() && Journal().back().find(" drag ") != std::string::npos) Journal().pop_back();
        Say("drag", e);
    }
    void OnEndDrag(const PointerEvent& e) override {
        lastDelta = e.delta;
        Say("end", e);
    }
    void OnDrop(const PointerEvent& e) override { Say("drop", e); }
    void SetHits(bool on) {
        for (auto* g : node().GetComponents<Graphic>()) g->raycastTarget = on;
    }
    static void Register() {
        TypeRegistry::Instance().Type<Listener>("Listener").Field("hideWhileDragged", &Listener::hideWhileDragged);
    }
};

class InputTest : public UiFixture {
protected:
    InputTest() {
        Listener::Register();
        Journal().clear();
    }
    void Drag(Vec2 from, Vec2 to, int steps = 10) {
        Input::FeedPointerDown(from);
        host.Frame();
        for (int i = 1; i <= steps; ++i) {
            Input::FeedPointerMove(Lerp(from, to, static_cast<float>(i) / steps));
            host.Frame();
        }
        Input::FeedPointerUp(to);
        host.Frames(2);
    }
    std::vector<std::string> Take() {
        auto j = Journal();
        Journal().clear();
        return j;
    }
};

// Back (left half), front (centre square) on top, a see-through ghost over the front.
const char* kStack = R"([{"name": "Canvas", "rect": {"anchors": "stretch"}, "children": [
    {"name": "Back", "rect": {"anchors": "stretch"}, "components": [{"type": "Image"}, {"type": "Listener"}]},
    {"name": "Front", "rect": {"size": [300, 300]}, "components": [{"type": "Image"}, {"type": "Listener"}],
     "children": [{"name": "Icon", "rect": {"size": [100, 100]}, "components": [{"type": "Image"}]}]},
    {"name": "Ghost", "rect": {"size": [300, 300]}, "components": [{"type": "Image", "fields": {"raycastTarget": false}}, {"type": "Listener"}]}
  ]}])";

TEST_F(InputTest, TapGoesToTheTopmostHitNodeAndBubblesToItsNearestHandler) {
    Build(kStack);
    Tap(Vec2{540, 960});  // on Icon: no handler there, Front takes it
    EXPECT_EQ(Take(), (std::vector<std::string>{"Front down over Icon", "Front up over Icon", "Front click over Icon"}));
    Tap(Vec2{540, 1200});
    EXPECT_EQ(Take(), (std::vector<std::string>{"Back down over Back", "Back up over Back", "Back click over Back"}));

    // The ghost starts accepting hits: now it is on top.
    Find("Canvas/Ghost")->GetComponent<Image>()->raycastTarget = true;
    Tap(Vec2{540, 960});
    EXPECT_EQ(Take().front(), "Ghost down over Ghost");

    // A group that does not block input lets hits through to what is below.
    Find("Canvas/Ghost")->AddComponent<UiGroup>()->blocksInput = false;
    Tap(Vec2{540, 960});
    EXPECT_EQ(Take().front(), "Front down over Icon");
    // A switched-off node takes nothing.
    Find("Canvas/Front")->SetActive(false);
    Tap(Vec2{540, 960});
    EXPECT_EQ(Take().front(), "Back down over Back");
}

TEST_F(InputTest, HitTestingFollowsRotationScaleAndMasks) {
    Build(R"([{"name": "Bar", "rect": {"size": [400, 40], "rotation": 45}, "components": [{"type": "Image"}]},
              {"name": "Big", "rect": {"size": [50, 50], "pos": [-300, 0], "scale": 3}, "components": [{"type": "Image"}]},
              {"name": "View", "rect": {"size": [100, 100], "pos": [300, 0]}, "components": [{"type": "RectMask"}], "children": [
                {"name": "Wide", "rect": {"size": [400, 100]}, "components": [{"type": "Image"}]}]}])");
    struct Case {
        Vec2 at;
        const char* want;
    };
    const Case cases[] = {
        {{540 + 100, 960 + 100}, "Bar"},      // along the turned bar
        {{540 + 100, 960 - 100}, "nothing"},  // inside its unturned box, off the bar
        {{540 - 300 + 70, 960}, "Big"},       // 70 from its centre: inside only because of the scale
        {{540 - 300 + 80, 960}, "nothing"},
        {{540 + 300 + 40, 960}, "Wide"},
        {{540 + 300 + 120, 960}, "nothing"},  // Wide reaches here, but its mask does not
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameOf(InputModule::HitTest(engine(), c.at)), c.want) << c.at.x << "," << c.at.y;
}

TEST_F(InputTest, DragStaysWithItsOwnerAndIsNoClick) {
    Build(kStack);
    Drag({540, 960}, {540, 1500});
    auto j = Take();
    EXPECT_EQ(j, (std::vector<std::string>{"Front down over Icon", "Front begin over Front", "Front drag over Back",
                                           "Front up over Back", "Back drop over Back", "Front end over Back"}));
    // Below the threshold a wobble is still a click.
    Drag({540, 960}, {545, 963}, 2);
    EXPECT_EQ(Take().back(), "Front click over Icon");
}

TEST_F(InputTest, APieceThatStopsTakingHitsWhileDraggedDoesNotHideWhatIsBelow) {
    Build(R"([{"name": "Target", "rect": {"size": [300, 300], "pos": [0, 400]}, "components": [{"type": "Image"}, {"type": "Listener"}]},
              {"name": "Piece", "rect": {"size": [300, 300]}, "components": [{"type": "Image"}, {"type": "Listener", "fields": {"hideWhileDragged": true}}]}])");
    Node* piece = Find("Piece");
    // The piece follows the finger, so without switching itself off it would be all it sees.
    class Follow : public Component, public DragHandler {
    public:
        void OnDrag(const PointerEvent& e) override { node().SetPosition({e.position.x, e.position.y, 0}); }
    };
    piece->AddComponent<Follow>();
    Drag({540, 960}, {540, 1360});
    auto j = Take();
    ASSERT_EQ(j.size(), 6u);
    EXPECT_EQ(j[1], "Piece begin over Piece");
    EXPECT_EQ(j[2], "Piece drag over Target");  // looked up after the piece switched itself off
    EXPECT_EQ(j[3], "Piece up over Target");
    EXPECT_EQ(j[4], "Target drop over Target");
    EXPECT_EQ(j[5], "Piece end over Target");  // its own pointer-up took hits again, after the lookup
    EXPECT_TRUE(piece->GetComponent<Image>()->raycastTarget);
}

TEST_F(InputTest, DragEndCarriesTheLastMovementStep) {
    Build(kStack);
    auto* front = Find("Canvas/Front")->GetComponent<Listener>();
    // A quick flick: the release where the finger last was reports the last 40-unit step.
    Drag({540, 960}, {740, 960}, 5);
    EXPECT_EQ(front->lastDelta, (Vec2{40, 0}));
    // A slow drag ending with a small step.
    Input::FeedPointerDown({540, 960});
    host.Frame();
    Input::FeedPointerMove({840, 960});
    host.Frame();
    Input::FeedPointerMove({843, 960});
    host.Frame();
    Input::FeedPointerUp({843, 960});
    host.Frame();
    EXPECT_EQ(front->lastDelta, (Vec2{3, 0}));
}

TEST_F(InputTest, ASecondFingerIsIgnoredWhileTheFirstIsDown) {
    Build(kStack);
    Input::FeedPointerDown({540, 960}, 0);
    host.Frame();
    Input::FeedPointerDown({540, 1500}, 1);
    host.Frame();
    Input::FeedPointerUp({540, 1500}, 1);
    host.Frame();
    Input::FeedPointerUp({540, 960}, 0);
    host.Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Front down over Icon", "Front up over Icon", "Front click over Icon"}));
}

TEST_F(InputTest, BackKeyGoesDownAndUpInSeparateFramesFromEitherKey) {
    struct Step {
        const char* feed;  // E: Escape, B: Backspace; upper case down, lower case up
        bool focus;
        bool down, up, held;
    };
    const Step steps[] = {
        {"E", false, true, false, true},
        {"e", false, false, true, false},
        {"B", false, true, false, true},
        {"E", false, false, false, true},  // already held by Backspace
        {"b", false, false, false, true},
        {"e", false, false, true, false},
        {"B", false, true, false, true},
        {"b", true, false, true, false},   // focus came in between: the release still ends the back press
        {"B", true, false, false, false},  // with focus, Backspace edits text
        {"b", true, false, false, false},
    };
    int frame = 0;
    for (const auto& s : steps) {
        Input::SetTextFocus(s.focus);
        bool down = s.feed[0] >= 'A' && s.feed[0] <= 'Z';
        if (s.feed[0] == 'E' || s.feed[0] == 'e') Input::FeedBack(down);
        else Input::FeedBackspace(down);
        host.Frame();
        EXPECT_EQ(Input::BackKeyDown(), s.down) << "step " << frame;
        EXPECT_EQ(Input::BackKeyUp(), s.up) << "step " << frame;
        EXPECT_EQ(Input::BackKeyHeld(), s.held) << "step " << frame;
        ++frame;
    }
    // A press and release fed together show in two frames.
    Input::SetTextFocus(false);
    Input::FeedBack(true);
    Input::FeedBack(false);
    host.Frame();
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_FALSE(Input::BackKeyUp());
    host.Frame();
    EXPECT_TRUE(Input::BackKeyUp());
    host.Frame();
    EXPECT_FALSE(Input::BackKeyUp());
}

TEST_F(InputTest, HeldTypedKeysMakeBackspaceAnEditUntilTheHoldLapses) {
    // A letter keyboard holds the keys in the frame before the press: an edit, not back.
    Input::HoldTypedKeys();
    EXPECT_TRUE(Input::keysAreText());
    Input::FeedBackspace(true);
    Input::FeedBackspace(false);
    host.Frame();
    EXPECT_FALSE(Input::BackKeyDown());
    EXPECT_EQ(Input::backspaceCount(), 1);
    // Not held again: the hold has lapsed with that frame's input step.
    EXPECT_FALSE(Input::keysAreText());
    Input::FeedBackspace(true);
    host.Frame();
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_EQ(Input::backspaceCount(), 0);
    Input::FeedBackspace(false);
    host.Frame();
    EXPECT_TRUE(Input::BackKeyUp());
}

}  // namespace

// ---- several fingers and the gestures they make

namespace {

// Logs every gesture it gets, with the node the gesture was aimed at.
class GestureListener : public Component, public PointerClickHandler, public TapHandler, public LongPressHandler,
                        public DoubleTapHandler, public TwoFingerTapHandler, public PinchHandler, public TurnHandler,
                        public FlickHandler {
public:
    float lastScale = 1, lastRotation = 0;
    void Say(const GestureEvent& e) {
        if (e.phase == GesturePhase::Changed) return;
        Journal().push_back(node().name() + " " + GestureKindName(e.kind) + " " + GesturePhaseName(e.phase) + " over " +
                            NameOf(e.target));
    }
    void OnPointerClick(const PointerEvent&) override { Journal().push_back(node().name() + " click"); }
    void OnTap(const GestureEvent& e) override { Say(e); }
    void OnLongPress(const GestureEvent& e) override { Say(e); }
    void OnDoubleTap(const GestureEvent& e) override { Say(e); }
    void OnTwoFingerTap(const GestureEvent& e) override { Say(e); }
    void OnPinch(const GestureEvent& e) override {
        lastScale = e.scale;
        Say(e);
    }
    void OnTurn(const GestureEvent& e) override {
        lastRotation = e.rotation;
        Say(e);
    }
    void OnFlick(const GestureEvent& e) override { Say(e); }
    static void Register() { TypeRegistry::Instance().Type<GestureListener>("GestureListener"); }
};

// A pad with a gesture listener and an icon on it, and a plain ground behind.
const char* kGesturePad = R"([{"name": "Ground", "rect": {"anchors": "stretch"}, "components": [{"type": "Image"}]},
    {"name": "Pad", "rect": {"size": [500, 500]}, "components": [{"type": "Image"}, {"type": "GestureListener"}],
     "children": [{"name": "Icon", "rect": {"size": [100, 100]}, "components": [{"type": "Image"}]}]}])";

class GestureInputTest : public InputTest {
protected:
    GestureInputTest() { GestureListener::Register(); }
    // Two fingers either side of the canvas centre, `half` from it, spreading by `scale` and
    // turning by `degrees` over 18 frames, released together.
    void TwoFingers(float half, float scale, float degrees) {
        const Vec2 c{540, 960};
        Input::FeedPointerDown(c - Vec2{half, 0}, 0);
        Input::FeedPointerDown(c + Vec2{half, 0}, 1);
        host.Frame();
        for (int i = 1; i <= 18; ++i) {
            const float f = static_cast<float>(i) / 18.f, a = degrees * f * 3.14159265f / 180.f, r = half * (1 + (scale - 1) * f);
            const Vec2 off{r * std::cos(a), r * std::sin(a)};
            Input::FeedPointerMove(c - off, 0);
            Input::FeedPointerMove(c + off, 1);
            host.Frame();
            touchesSeen = static_cast<int>(Input::touches().size());
        }
        Input::FeedPointerUp(Input::touches().empty() ? c : Input::touches()[0].position, 0);
        Input::FeedPointerUp(Input::touches().size() < 2 ? c : Input::touches()[1].position, 1);
        host.Frames(2);
    }
    int touchesSeen = 0;
};

TEST_F(GestureInputTest, GesturesReachTheNearestHandlerOfWhatLiesUnderTheirAnchor) {
    Build(kGesturePad);
    auto* pad = Find("Pad")->GetComponent<GestureListener>();
    TwoFingers(150, 2, 0);
    EXPECT_EQ(touchesSeen, 2);
    EXPECT_TRUE(Input::touches().empty());
    EXPECT_NEAR(pad->lastScale, 2, 1e-3);
    // The fingers began on the ground, the point between them is the icon; a pinch is no click.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Pad pinch began over Icon", "Pad pinch ended over Icon"}));

    TwoFingers(150, 1, -90);
    EXPECT_NEAR(pad->lastRotation, -90, 0.05);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Pad turn began over Icon", "Pad turn ended over Icon"}));

    // Held still: a long press; then a double tap; then a lone tap, told a little later.
    const Vec2 on{540 + 150, 960};
    Input::FeedPointerDown(on);
    host.Frames(40);
    Input::FeedPointerUp(on);
    host.Frames(2);
    // The release's pointer events come first, then the gesture it ends.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Pad long press began over Pad", "Pad click", "Pad long press ended over Pad"}));
    for (int i = 0; i < 2; ++i) {
        Input::FeedPointerDown(on);
        Input::FeedPointerUp(on);
        host.Frames(4);
    }
    EXPECT_EQ(Take(), (std::vector<std::string>{"Pad click", "Pad click", "Pad double tap ended over Pad"}));
    host.Frames(30);
    EXPECT_TRUE(Take().empty());
    Input::FeedPointerDown(on);
    Input::FeedPointerUp(on);
    host.Frames(10);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Pad click"}));
    host.Frames(20);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Pad tap ended over Pad"}));

    // Off the pad nobody hears it.
    const Vec2 off{100, 100};
    Input::FeedPointerDown(off);
    Input::FeedPointerUp(off);
    host.Frames(40);
    EXPECT_TRUE(Take().empty());
}

TEST_F(GestureInputTest, TwoFingersDownTogetherInOneFrameAndAFlickGoesToWhereItBegan) {
    Build(kGesturePad);
    const Vec2 c{540, 960};
    // Both fingers go down (and up) in one frame: a two-finger tap. The first finger's click
    // stays as it always was.
    Input::FeedPointerDown(c - Vec2{60, 0}, 0);
    Input::FeedPointerDown(c + Vec2{60, 0}, 1);
    host.Frame();
    EXPECT_EQ(Input::touches().size(), 2u);
    EXPECT_EQ(Input::touches()[1].pressPosition, (c + Vec2{60, 0}));
    host.Frames(5);
    Input::FeedPointerUp(c - Vec2{60, 0}, 0);
    Input::FeedPointerUp(c + Vec2{60, 0}, 1);
    host.Frame();
    EXPECT_TRUE(Input::touches().empty());
    host.Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Pad click", "Pad two-finger tap ended over Icon"}));

    // A fast swipe from the pad out onto the ground is the pad's flick.
    Input::FeedPointerDown(c + Vec2{200, 0});
    host.Frame();
    for (int i = 1; i <= 5; ++i) {
        Input::FeedPointerMove(c + Vec2{200, 100.f * i});
        if (i == 5) Input::FeedPointerUp(c + Vec2{200, 500});
        host.Frame();
    }
    host.Frames(30);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Pad flick ended over Pad"}));
}

}  // namespace
