// The gesture pieces, played through the player scripts' gesture commands on small levels:
// what answers, what falls short, what is bound to a wrong move.
#include "level_harness.h"

#include <sstream>
#include <vector>

#include "pieces/gesture_pieces.h"
#include "platform/hosts/headless/player_script.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/sensor_hint.h"

using namespace Orvex::Lumiray;
using namespace Orvex::Lumiray::Components;

namespace level_tests {
namespace {

// Builds small levels from JSON strings and drives their gesture pieces with player script lines.
// Card makes the node that carries a piece, Level puts it under the canvas, and Play runs lines on
// the inherited host. The tests then read the inherited counters, wrongs and successes, the log
// and the nodes themselves. Play keeps the level as it is, so several calls in a row continue the
// same game and the expected counts in the step tables are running totals. One test loads a
// campaign layout instead and connects it to the counters by hand.
class GesturePieceTest : public LevelRootTest {
protected:
    void SetUp() override {
        // The base fixture goes first. The sensor demand and the record of shown hints are static
        // and outlive a test, so leftovers from an earlier two-finger piece could otherwise decide
        // what a later test sees.
        LevelRootTest::SetUp();
        SensorDemand::Clear();
        SensorHint::ResetShown();
    }
    // A 300-unit card at pos carrying the piece.
    static std::string Card(const std::string& name, const std::string& piece, platform::Vec2 pos = {0, 0},
                            const std::string& children = "") {
        // The piece is pasted in after the Image and a fixed comma, so it has to be a complete
        // component object and cannot be empty. Children may be empty; several are joined with
        // commas by the caller, as are sibling nodes placed after the card.
        return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(pos.x) + ", " + std::to_string(pos.y) +
               R"(], "size": [300, 300]}, "components": [{"type": "Image"}, )" + piece + R"(], "children": [)" + children + "]}";
    }
    // Runs script lines; every expectation must hold.
    void Play(const std::string& lines) {
        // A new runner for each call, but the same host, so the level and the pieces' progress
        // carry over. No hooks are needed, as these scripts neither read texts nor take
        // screenshots.
        platform::PlayerScriptRunner runner(host, {});
        std::ostringstream out;
        const platform::ScriptResult r = runner.RunSource(lines, out);
        // Unlike the example levels, this does not ask for a passed check, because many calls hold
        // a gesture and no expectation.
        EXPECT_EQ(r.failed, 0) << out.str();
    }
    // Takes the path below the canvas: a script's "Canvas/Level/Tombol" is "Level/Tombol" here.
    platform::Node* N(const std::string& path) const { return canvas->Find(path); }
};

TEST_F(GesturePieceTest, LongPressButtonAnswersOnlyAHoldLongEnough) {
    // The wrong moves counted below come from the OnShortPress binding, which calls ReportWrong on
    // the piece itself.
    Level("LevelParent", "", Card("Tombol", R"({"type": "LongPressButton", "id": "tombol", "fields": {
        "parent": {"ref": "game"}, "holdSeconds": 1.2, "progress": {"ref": "isi"},
        "OnShortPress": [{"target": "tombol", "op": "ReportWrong"}]}})", {0, 0},
        R"({"name": "Isi", "components": [{"type": "Image", "id": "isi", "fields": {"type": "Filled", "fillAmount": 0, "raycastTarget": false}}]})"));
    auto* piece = N("Level/Tombol")->GetComponent<LongPressButton>();
    auto* fill = N("Level/Tombol/Isi")->GetComponent<platform::Image>();
    struct Press {
        const char* line;
        int wrongs, successes;
        const char* log;
    };
    // The counts add up over the rows, as the level is not rebuilt. With holdSeconds at 1.2, a
    // hold of 1 second is still short and one of exactly 1.2 is enough.
    const Press presses[] = {
        {"tap \"Canvas/Level/Tombol\"\nwait 0.5", 1, 0, "Long press too short"},
        {"long-press \"Canvas/Level/Tombol\" 0.4\nwait 0.5", 2, 0, "Long press too short (0.40 s)"},
        {"long-press \"Canvas/Level/Tombol\" 1", 3, 0, "Long press too short (1.00 s)"},
        {"long-press \"Canvas/Level/Tombol\" 1.2", 3, 1, "Long press held: Tombol"},
        {"long-press \"Canvas/Level/Tombol\" 3", 3, 1, nullptr},  // answered once
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.line);
        // Cleared for each press, so a message left by the row before cannot satisfy this one.
        log.Clear();
        Play(p.line);
        EXPECT_EQ(wrongs, p.wrongs);
        EXPECT_EQ(successes, p.successes);
        if (p.log) EXPECT_TRUE(log.Contains(p.log));
        // A press let go too soon empties the bar again.
        if (p.successes == 0) EXPECT_EQ(fill->fillAmountValue(), 0.f);
    }
    EXPECT_TRUE(piece->isAnswered());
    // The bar stays full after the answer, even though another press followed it.
    EXPECT_EQ(fill->fillAmountValue(), 1.f);
}

TEST_F(GesturePieceTest, DoubleTapButtonTellsALoneTapFromADoubleOne) {
    // The heart starts inactive, so seeing it active proves that the double tap ran its event.
    Level("LevelParent", "", Card("Foto", R"({"type": "DoubleTapButton", "id": "foto", "fields": {
        "parent": {"ref": "game"}, "OnDoubleTapEvent": [{"target": "hati", "op": "SetActive", "arg": true}]}})") + "," +
        R"({"name": "Hati", "id": "hati", "active": false})");
    // A lone tap is reported late, since a second tap may still follow: right after the tap the
    // log is silent, and half a second later it names the single tap. The double tap is reported
    // without such a wait.
    Play(R"(tap "Canvas/Level/Foto"
expect-no-log "Single tap"
wait 0.5
expect-log "Single tap: Foto"
expect-inactive "Canvas/Level/Hati"
double-tap "Canvas/Level/Foto"
expect-log "Double tap: Foto"
expect-active "Canvas/Level/Hati"
)");
    EXPECT_EQ(successes, 1);
    // The lone tap has nothing bound to it in this level, so it is logged but is no wrong move.
    EXPECT_EQ(wrongs, 0);
}

TEST_F(GesturePieceTest, TwoFingerTapAnswersTwoFingersAndOneFingerIsTheBoundWrongMove) {
    Level("LevelParent", "", Card("Drum", R"({"type": "TwoFingerTap", "id": "drum", "fields": {
        "parent": {"ref": "game"}, "OnSingleTap": [{"target": "drum", "op": "ReportWrong"}]}})"));
    Play("tap \"Canvas/Level/Drum\"\nwait 0.5\nexpect-log \"One-finger tap: Drum\"");
    EXPECT_EQ(wrongs, 1);
    // Two quick one-finger taps are a double tap, still one finger.
    Play("tap \"Canvas/Level/Drum\"\ntap \"Canvas/Level/Drum\"\nwait 0.5");
    // The pair costs one wrong move together, from 1 to 2, and not one for each tap.
    EXPECT_EQ(wrongs, 2);
    Play("two-finger-tap \"Canvas/Level/Drum\"\nexpect-log \"Two-finger tap: Drum\"");
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(wrongs, 2);
    // The first level with a two-finger piece names the mouse's stand-ins (headless: no touch screen).
    SensorNeed need;
    // Take tells whether a demand was waiting and fills in which one. The demand was made by the
    // piece in this level, as SetUp had cleared earlier ones.
    EXPECT_TRUE(SensorDemand::Take(need));
    EXPECT_EQ(need, SensorNeed::Touch);
}

TEST_F(GesturePieceTest, PinchScaleScalesWithinItsLimitsAndReportsEachCrossing) {
    // The reveal and hide limits lie apart on purpose of the test: between 0.6 and 2 the ant keeps
    // the state it had, so the same scale can go with either.
    Level("LevelParent", "", Card("Daun", R"({"type": "PinchScale", "id": "daun", "fields": {
        "parent": {"ref": "game"}, "minScale": 0.5, "maxScale": 3, "revealScale": 2, "hideScale": 0.6, "goal": "Hide",
        "OnReveal": [{"target": "semut", "op": "SetActive", "arg": true}],
        "OnHide": [{"target": "semut", "op": "SetActive", "arg": false}]}})") + "," +
        R"({"name": "Semut", "id": "semut", "active": false})");
    platform::Node* leaf = N("Level/Daun");
    struct Step {
        const char* line;
        float scale;
        bool antShown;
        int successes;
    };
    // A pinch multiplies the scale left by the row before: 1 x 1.5 x 1.5 is 2.25, a further 4
    // would give 9 but stops at 3, and half of that is 1.5, where the ant stays shown. Then 0.1
    // would give 0.15 but stops at 0.5, which is below 0.6, so the ant hides and the goal is met.
    // The last row grows from that held 0.5 to 2.5.
    const Step steps[] = {
        {"pinch \"Canvas/Level/Daun\" 1.5", 1.5f, false, 0},
        {"pinch \"Canvas/Level/Daun\" 1.5", 2.25f, true, 0},   // crossed 2 on the second spread
        {"pinch \"Canvas/Level/Daun\" 4", 3, true, 0},         // held at the most
        {"pinch \"Canvas/Level/Daun\" 0.5", 1.5f, true, 0},
        {"pinch \"Canvas/Level/Daun\" 0.1", 0.5f, false, 1},   // at the least, past the goal
        {"pinch \"Canvas/Level/Daun\" 5", 2.5f, true, 1},      // shows again; answered once
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.line);
        Play(s.line);
        EXPECT_NEAR(leaf->localScale().x, s.scale, 1e-3);
        EXPECT_NEAR(leaf->localScale().y, s.scale, 1e-3);
        EXPECT_EQ(N("Level/Semut")->activeSelf(), s.antShown);
        EXPECT_EQ(successes, s.successes);
    }
    EXPECT_EQ(wrongs, 0);
}

TEST_F(GesturePieceTest, TwoFingerTurnSnapsToItsAngleOnlyWhenLetGoNearIt) {
    // The fingers turn on the card, but the rotation goes to the child named as target, so the
    // test reads the hand and not the card.
    Level("LevelParent", "", Card("Jam", R"({"type": "TwoFingerTurn", "id": "jam", "fields": {
        "parent": {"ref": "game"}, "target": {"ref": "jarum"}, "targetAngle": -90, "tolerance": 12}})", {0, 0},
        R"({"name": "Jarum", "id": "jarum", "rect": {"size": [20, 120], "pivot": [0.5, 0]}})"));
    platform::Node* hand = N("Level/Jam/Jarum");
    struct Step {
        const char* line;
        float rotation;
        int successes;
    };
    // Turns add to the rotation left by the row before: 45 - 120 is -75, then -75 + 350 is 275.
    // The nearest equal of -90 is 270, only 5 away and within the tolerance of 12.
    const Step steps[] = {
        {"turn \"Canvas/Level/Jam\" 45", 45, 0},
        {"turn \"Canvas/Level/Jam\" -120", -75, 0},   // 15 off: not near enough
        {"turn \"Canvas/Level/Jam\" 350", 270, 1},    // 275 is -85 a turn round: snaps to -90 + 360
        {"turn \"Canvas/Level/Jam\" 30", 270, 1},     // answered: it stays
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.line);
        Play(s.line);
        // The rotation is compared unwrapped, so 270 is expected and -90 would fail although it
        // looks the same.
        EXPECT_NEAR(hand->rotation(), s.rotation, 0.05f);
        EXPECT_EQ(successes, s.successes);
    }
    // Written by the second row, which let go at -75; the log is not cleared between the rows.
    EXPECT_TRUE(log.Contains("Turn missed by 15 degrees: Jam"));
}

// A lid twisted off: what counts is how far it was turned, added up over the turns and never
// wrapped, so one full turn is a full turn (not the zero a dial would read) either way.
TEST_F(GesturePieceTest, TwoFingerTurnWithMinTurnCountsAFullTurnWhole) {
    struct Case {
        std::vector<const char*> turns;
        int successes;
    };
    // With minTurn at 80, 40 + 60 makes 100 and opens the lid, while 40 - 40 makes 0 and a single
    // 60 falls short. The sign shows the direction, and either one counts.
    const Case cases[] = {
        {{"360"}, 1},
        {{"-360"}, 1},
        {{"720"}, 1},
        {{"40", "60"}, 1},   // the turns add up
        {{"40", "-40"}, 0},  // back where it began
        {{"60"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turns.front());
        // The counter belongs to the fixture and would carry the success of one case into the
        // next.
        successes = 0;
        if (root) root->Destroy();
        // A new lid for each case, since turns add up on a piece and an earlier case would leave
        // its sum behind.
        Level("LevelParent", "", Card("Toples", R"({"type": "TwoFingerTurn", "id": "lid", "fields": {
            "parent": {"ref": "game"}, "minTurn": 80}})"));
        // Each turn is a gesture of its own, with the fingers lifted in between, so this also
        // checks that the sum survives letting go.
        for (const char* t : c.turns) Play(std::string("turn \"Canvas/Level/Toples\" ") + t);
        EXPECT_EQ(successes, c.successes);
    }
}

// The blind tester's move: one full twist of the jar's lid opens Toples Sambal.
TEST_F(GesturePieceTest, OneFullTwistOpensTheSambalJar) {
    const platform::LayoutResult result = platform::Layouts::Instantiate("Levels/Paket 6/Toples Sambal", *canvas);
    ASSERT_TRUE(result.ok());
    // This layout does not come through Level, so its LevelParent is connected to the fixture's
    // counters here.
    Listen(result.root()->GetComponent<LevelParent>());
    host.Frame();
    Play("turn \"Canvas/Toples Sambal/Toples\" 360\nwait 0.3\nexpect-active \"Canvas/Toples Sambal/Terbuka\"\n");
    EXPECT_EQ(successes, 1);
}

TEST_F(GesturePieceTest, FlickObjectFliesOnlyWhenFlickedFastTheRightWay) {
    Level("LevelParent", "", Card("Pesawat", R"({"type": "FlickObject", "id": "pesawat", "fields": {
        "parent": {"ref": "game"}, "direction": "Y_Plus", "OnWrongFlick": [{"target": "pesawat", "op": "ReportWrong"}]}})",
        {0, -400}));
    platform::Node* plane = N("Level/Pesawat");
    const platform::Vec3 home = plane->position();
    // The same 400 units upwards that a flick could cover, but dragged slowly: the plane must
    // return exactly home, and the wrong-flick binding must not fire.
    Play("drag-by \"Canvas/Level/Pesawat\" 0 400\nexpect-log \"Slow drag: Pesawat\"\nwait 0.5");
    EXPECT_EQ(plane->position(), home);
    EXPECT_EQ(wrongs, 0);
    // Downwards is against Y_Plus, so this fast move runs the binding and costs a wrong move, and
    // the plane still comes home.
    Play("flick \"Canvas/Level/Pesawat\" 0 -300\nexpect-log \"Flicked the wrong way\"\nwait 0.5");
    EXPECT_EQ(plane->position(), home);
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(successes, 0);
    // Up and a little to the side is still up.
    Play("flick \"Canvas/Level/Pesawat\" 150 400\nexpect-log \"Flicked at\"\nwait 1");
    EXPECT_EQ(successes, 1);
    EXPECT_GT(plane->position().y, home.y + 1500);
    // The plane follows the flick's own line, not straight up: at 1500 up, the ratio 150 to 400
    // gives about 560 sideways, so 400 leaves some room.
    EXPECT_GT(plane->position().x, home.x + 400);
}

TEST_F(GesturePieceTest, TheSensorHintNamesTheMouseStandInsOnlyWithoutATouchScreen) {
    // Without a delay the hint can appear within the few frames the test runs.
    platform::Node* hint = Load(R"({"root": {"name": "Sensor Hint", "components": [{"type": "UiGroup"},
        {"type": "SensorHint", "fields": {"hintText": {"ref": "t"}, "showDelay": 0, "showDuration": 1}}],
        "children": [{"name": "Text", "components": [{"type": "Text", "id": "t"}]}]}})");
    host.Frame();
    // With a touch screen nothing is said; without one, once.
    platform::Input::SetHasTouchScreen(true);
    Level("LevelParent", "", Card("Jam", R"({"type": "TwoFingerTurn", "fields": {"parent": {"ref": "game"}}})"));
    host.Frames(2);
    EXPECT_FALSE(log.Contains("Sensor hint:"));
    // Removed at once, so the next level is built on a canvas without the old piece.
    root->DestroyNow();
    platform::Input::SetHasTouchScreen(false);
    for (int level = 0; level < 2; ++level) {
        Level("LevelParent", "", Card("Daun", R"({"type": "PinchScale", "fields": {"parent": {"ref": "game"}}})"));
        host.Frames(2);
        root->DestroyNow();
    }
    EXPECT_EQ(log.Count("Sensor hint: Tanpa layar sentuh?"), 1);
    EXPECT_NE(hint->Find("Text")->GetComponent<platform::Text>()->text().find("Klik kanan"), std::string::npos);
    // The one-finger pieces need no stand-in.
    SensorHint::ResetShown();
    // Both resets matter: the old message would fail the check below, and a hint marked as shown
    // would make it pass for the wrong reason.
    log.Clear();
    Level("LevelParent", "", Card("Tombol", R"({"type": "LongPressButton", "fields": {"parent": {"ref": "game"}}})"));
    host.Frames(2);
    EXPECT_FALSE(log.Contains("Sensor hint:"));
}

}  // namespace
}  // namespace level_tests
