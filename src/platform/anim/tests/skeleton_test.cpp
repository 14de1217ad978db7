/*
 * Drives a skeleton view end to end and checks the rig data and picture sizes beneath it. The
 * fixture writes a small three-part rig into temporary assets, puts a view into an engine's scene
 * and steps frames by hand; the tests then read back part nodes, events and completions. Two
 * further tests build rigs from the game's own assets, for which they swap the global resource
 * root and put it back. The last test feeds small SVG and PNG files to the size reader.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/skeleton_view.h"
#include "platform/anim/tests/anim_fixture.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/graphic.h"
#include "platform/setup/engine_setup.h"

using namespace platform;
using animtest::TempAssets;

namespace {

// Stands in for the widget library's Image: the view only knows it by its registered name.
class FakeImage : public Graphic {
public:
    // Set by the view through the registered field name, and read back by the tests to see which
    // picture was chosen.
    SpritePath sprite;
};

// Builds just the head of a PNG: signature, IHDR length and type, then both sizes as four bytes,
// highest first (10 becomes 00 00 00 0a). There is no checksum or pixel data, so it serves for
// reading the size, not for decoding.
std::string Png(int w, int h) {
    std::string s = "\x89PNG\r\n\x1a\n";
    // The explicit length is needed because the literal begins with zero bytes; without it the
    // string would come out empty.
    s += std::string("\0\0\0\x0dIHDR", 8);
    for (int v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
    s += std::string(5, '\0');
    return s;
}

// The hat is listed before its parent, so parents have to be found by name and not by order. It
// also names its picture file directly, while the other parts go through a "pictures" table.
const char* kRig = R"({
  "parts": [
    {"name": "hat", "parent": "body", "picture": "hat.svg", "pivot": [4, 4], "position": [0, 30], "alpha": 0},
    {"name": "body", "parent": null, "pictures": {"body": "body.svg"}, "picture": "body", "pivot": [20, 20]},
    {"name": "arm", "parent": "body", "pictures": {"arm": "arm.png", "arm-up": "arm-up.svg"}, "picture": "arm",
     "pivot": [5, 0], "position": [10, 15]}
  ],
  "animations": {
    "wave": {"duration": 1, "loop": true,
      "parts": {"body": {"rotate": [{"t": 0, "deg": 0}, {"t": 1, "deg": 90}]},
                "arm": {"picture": [{"t": 0, "name": "arm", "ease": "step"}, {"t": 0.5, "name": "arm-up"}]},
                "hat": {"alpha": [{"t": 0, "a": 0.5}]}},
      "events": [{"t": 0.5, "name": "peak"}]},
    "Jump": {"duration": 0.5,
      "parts": {"body": {"move": [{"t": 0, "x": 0, "y": 0}, {"t": 0.5, "x": 0, "y": 50, "ease": "out"}],
                         "scale": [{"t": 0, "x": 1, "y": 1}, {"t": 0.5, "x": 2, "y": 0.5}]}}}
  }
})";

struct SkeletonTest : ::testing::Test {
    // Declared before the engine and so destroyed after it.
    TempAssets assets;
    Engine engine;
    // Borrowed: the component belongs to its node, which SetUp moves into the scene.
    SkeletonView* view = nullptr;

    void SetUp() override {
        RegisterAnimTypes();
        static bool registered = false;
        // SetUp runs for each test but the type registry is shared by the whole process, so the
        // fake is registered once.
        if (!registered) {
            registered = true;
            TypeRegistry::Instance().Type<FakeImage>("Image").Field("sprite", &FakeImage::sprite);
        }
        AddStandardModules(engine, {.phases = {ModulePhase::Animation}});
        assets.Write("Rig/body.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"></svg>)");
        assets.Write("Rig/hat.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"></svg>)");
        assets.Write("Rig/arm-up.svg", R"(<svg width='10' height='30'/>)");
        assets.Write("Rig/arm.png", Png(10, 30));
        assets.Write("Rig/hero.rig.json", kRig);
        auto n = std::make_unique<Node>("Hero");
        view = n->AddComponent<SkeletonView>();
        // The path is set before the node joins the scene, since some tests look at the built
        // parts without running a frame.
        view->skeleton.path = "Rig/hero";
        engine.sceneRoot().AddChild(std::move(n));
    }
    // Steps whole frames until the time is covered: 0.25 s takes two frames of 0.125 s, 0.3 s
    // takes three. The small tolerance keeps rounding from adding a frame. The default step is
    // exact in binary, so the tests can land right on a key's time.
    void Run(float seconds, float step = 0.125f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) engine.RunFrame(step);
    }
    // The part must exist and carry an image; neither pointer is checked.
    std::string Sprite(const char* part) { return view->PartNode(part)->GetComponent<FakeImage>()->sprite.path; }
};

}  // namespace

TEST_F(SkeletonTest, BuildsOneImageNodePerPartInDrawingOrder) {
    Node* parts = view->node().Find("Skeleton Parts");
    ASSERT_NE(parts, nullptr);
    ASSERT_EQ(parts->childCount(), 3u);
    // File order decides the child order, and the parts are siblings here even though the rig
    // makes the body the hat's parent.
    EXPECT_EQ(parts->child(0)->name(), "hat");
    EXPECT_EQ(Sprite("body"), "Rig/body");
    EXPECT_EQ(Sprite("arm"), "Rig/arm");
    Node* arm = view->PartNode("arm");
    EXPECT_EQ(arm->sizeDelta(), (Vec2{10, 30}));
    // The pivot (5, 0) in a 10 x 30 picture gives 5 / 10 = 0.5 across and 1 - 0 / 30 = 1 up.
    EXPECT_EQ(arm->rectData().pivot, (Vec2{0.5f, 1}));  // top centre, from pixels measured downwards
    // This SVG has no width or height, so the size comes from its viewBox.
    EXPECT_EQ(view->PartNode("hat")->sizeDelta(), (Vec2{8, 8}));
    EXPECT_EQ(arm->anchoredPosition(), (Vec2{10, 15}));
    EXPECT_EQ(view->PartNode("hat")->GetComponent<FakeImage>()->color.a, 0.f);
    EXPECT_FALSE(view->PartNode("hat")->GetComponent<FakeImage>()->raycastTarget);
}

TEST_F(SkeletonTest, AnimatesPartsThroughTheTreeSwapsPicturesAndRaisesEvents) {
    std::vector<std::string> events;
    view->OnEvent.Add([&](std::string e) { events.push_back(e); });
    ASSERT_TRUE(view->SetAnimation(0, "wave", true));
    Run(0.25f);
    // A quarter of the way from 0 to 90 degrees.
    EXPECT_NEAR(view->PartNode("body")->rotation(), 22.5f, 1e-3f);
    // The arm turns with its parent: (10, 15) rotated by 22.5 degrees.
    const float r = 22.5f * 3.14159265f / 180;
    Vec2 arm = view->PartNode("arm")->anchoredPosition();
    EXPECT_NEAR(arm.x, 10 * std::cos(r) - 15 * std::sin(r), 1e-3f);
    EXPECT_NEAR(arm.y, 10 * std::sin(r) + 15 * std::cos(r), 1e-3f);
    EXPECT_NEAR(view->PartNode("arm")->rotation(), 22.5f, 1e-3f);
    EXPECT_EQ(Sprite("arm"), "Rig/arm");
    // A single key holds for the whole animation and replaces the setup alpha of 0.
    EXPECT_NEAR(view->PartNode("hat")->GetComponent<FakeImage>()->color.a, 0.5f, 1e-6f);
    EXPECT_TRUE(events.empty());
    Run(0.25f);
    // The time is now exactly 0.5 s: a picture key and an event both take effect at their own
    // time, not one frame later.
    EXPECT_EQ(Sprite("arm"), "Rig/arm-up");
    EXPECT_EQ(events, (std::vector<std::string>{"peak"}));
    // On to 1.5 s, the middle of the second pass: the event has come round again and the arm has
    // gone through its first picture back to the second.
    Run(1);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(Sprite("arm"), "Rig/arm-up");
}

TEST_F(SkeletonTest, CompletionFiresAtEveryLoopEndAndOnceForAOneShot) {
    int completions = 0;
    view->OnComplete.Add([&] { ++completions; });
    view->SetAnimation(0, "wave", true);
    // Seven frames, one short of the loop end.
    Run(0.875f);
    EXPECT_EQ(completions, 0);
    // From 0.875 s to 1.125 s, which crosses the end at 1 s once.
    Run(0.25f);
    EXPECT_EQ(completions, 1);
    Run(1);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(view->currentAnimation(0), "wave");

    completions = 0;
    ASSERT_TRUE(view->SetAnimation(0, "jump", false));  // names match ignoring case
    EXPECT_EQ(view->currentAnimation(0), "Jump");
    // The wave had turned the body by 11.25 degrees and the jump has no rotation keys. No frame
    // has run since the switch, so the reset shows at once.
    EXPECT_EQ(view->PartNode("body")->rotation(), 0.f);  // back to the setup pose
    Run(0.375f);
    EXPECT_EQ(completions, 0);
    Run(0.125f);
    EXPECT_EQ(completions, 1);
    Run(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(view->currentAnimation(0), "Jump");  // a finished one-shot stays and holds its last pose
    EXPECT_NEAR(view->PartNode("body")->anchoredPosition().y, 50, 1e-3f);
    EXPECT_NEAR(view->PartNode("body")->localScale().x, 2, 1e-4f);
    EXPECT_NEAR(view->PartNode("body")->localScale().y, 0.5f, 1e-4f);
    // The arm inherits the scale: it sits at (10 * 2, 15 * 0.5) above the moved body.
    EXPECT_NEAR(view->PartNode("arm")->anchoredPosition().x, 20, 1e-3f);
    // The body's height of 50 plus the arm's scaled offset, 15 * 0.5 = 7.5.
    EXPECT_NEAR(view->PartNode("arm")->anchoredPosition().y, 57.5f, 1e-3f);
}

TEST_F(SkeletonTest, ACompletionHandlerCanHandOverToALoop) {
    // An intro handing over to its loop, as the avatar does.
    view->OnComplete.Add([&] {
        // The check on the name matters because the loop reports completion too, at the end of
        // each pass; without it the handler would start the loop again every time.
        if (view->currentAnimation(0) == "Jump") view->SetAnimation(0, "wave", true);
    });
    view->SetAnimation(0, "jump", false);
    Run(0.75f);
    EXPECT_EQ(view->currentAnimation(0), "wave");
    // The jump takes 0.5 s of the 0.75 s, and the loop started in its handler gets the other 0.25
    // s.
    EXPECT_NEAR(view->trackTime(0), 0.25f, 1e-4f);
}

TEST_F(SkeletonTest, UnknownNamesAndMissingRigsAreLoggedAndRefused) {
    LogCapture log;
    EXPECT_FALSE(view->SetAnimation(0, "fly", true));
    EXPECT_TRUE(log.Contains("Skeleton Rig/hero: no animation \"fly\""));
    // A track number out of range is refused even though the animation exists.
    EXPECT_FALSE(view->SetAnimation(99, "wave", true));
    EXPECT_EQ(view->currentAnimation(0), "");

    auto n = std::make_unique<Node>("Ghost");
    auto* ghost = n->AddComponent<SkeletonView>();
    ghost->skeleton.path = "Rig/ghost";
    // Asks for an animation at the start, so the missing rig must leave the track empty.
    ghost->animation = "idle";
    engine.sceneRoot().AddChild(std::move(n));
    Run(0.25f);
    EXPECT_TRUE(log.Contains("Skeleton Rig/ghost: file not found"));
    EXPECT_EQ(ghost->currentAnimation(0), "");
}

namespace {

// A rig of the game's assets built straight from its file (file relative to the assets,
// resource its path without the ending); null when the file is missing or does not build.
// Every build error fails the test.
std::shared_ptr<RigData> GameRig(const std::string& resource, const std::string& file) {
    auto text = ReadFile(std::string(LUMIRAY_ASSETS_DIR) + "/" + file);
    if (!text) {
        ADD_FAILURE() << file << " cannot be read";
        return nullptr;
    }
    // "Mascot/lumiray" gives "Mascot". A resource without a slash would be kept whole, as rfind
    // then returns npos.
    const std::string folder = resource.substr(0, resource.rfind('/'));
    std::vector<std::string> errors;
    auto rig = RigData::FromJson(nlohmann::json::parse(*text), resource, folder, errors);
    // ADD_FAILURE does not stop the test, so all build errors are reported in one run.
    for (const auto& e : errors) ADD_FAILURE() << e;
    return rig;
}

}  // namespace

TEST(MascotRigTest, LoadsCleanlyWithTheAnimationsThePanelsUse) {
    auto oldRoot = Resources::Root();
    Resources::SetRoot(LUMIRAY_ASSETS_DIR);
    auto rig = GameRig("Mascot/lumiray", "Mascot/lumiray.anim.json");
    ASSERT_NE(rig, nullptr);
    for (const char* name : {"level complete intro", "level complete loop", "level failed intro", "level failed loop",
                             "cheer", "idle"}) {
        int a = rig->FindAnimation(name);
        // A negative index means the name was not found, so this must hold before the index is
        // used below.
        ASSERT_GE(a, 0) << name;
        EXPECT_GT(rig->animations[a].duration, 0) << name;
    }
    EXPECT_FALSE(rig->animations[rig->FindAnimation("cheer")].loop);
    EXPECT_TRUE(rig->animations[rig->FindAnimation("level complete loop")].loop);
    int body = rig->FindPart("body");
    ASSERT_GE(body, 0);
    EXPECT_EQ(rig->parts[body].pictures[0].size, (Vec2{332, 396}));
    Resources::SetRoot(oldRoot);
}

TEST(ExplosionRigTest, PlaysItsDrawnFramesOnceAndHidesAtTheEnd) {
    auto oldRoot = Resources::Root();
    Resources::SetRoot(LUMIRAY_ASSETS_DIR);
    // The rig cache is static. It is emptied here and again at the end, so that rigs do not carry
    // over between tests with different resource roots.
    RigData::ClearCache();
    auto rig = GameRig("Animations/Explosion", "Animations/Explosion.rig.json");
    ASSERT_NE(rig, nullptr);
    ASSERT_EQ(rig->parts.size(), 1u);
    ASSERT_EQ(rig->parts[0].pictures.size(), 6u);
    // The pictures lie outside the rig's own folder, "Animations".
    EXPECT_EQ(rig->parts[0].pictures[0].sprite, "Sprites/explosion-1");
    EXPECT_GT(rig->parts[0].pictures[5].size.x, 0);
    int a = rig->FindAnimation("animation");
    ASSERT_GE(a, 0);
    EXPECT_FALSE(rig->animations[a].loop);
    Resources::SetRoot(oldRoot);
    RigData::ClearCache();
}

TEST_F(SkeletonTest, ACopiedViewRebuildsItsOwnParts) {
    view->SetAnimation(0, "wave", true);
    Run(0.25f);
    // The copy takes the already built parts along as children and then builds its own, so for a
    // moment it can hold two containers.
    Node* copy = engine.Instantiate(view->node());
    engine.RunFrame(0.125f);  // the copied parts go at the end of the frame
    int containers = 0;
    for (std::size_t i = 0; i < copy->childCount(); ++i) containers += copy->child(i)->name() == "Skeleton Parts";
    EXPECT_EQ(containers, 1);
    auto* copied = copy->GetComponent<SkeletonView>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->PartNode("arm"), nullptr);
    // The copied view must point into its own subtree, not at the original's parts.
    EXPECT_TRUE(copied->PartNode("arm")->IsDescendantOf(copy));
    EXPECT_EQ(copied->PartNode("arm")->GetComponent<FakeImage>()->sprite.path, "Rig/arm");
    copied->SetAnimation(0, "wave", true);
    Run(0.25f);
    EXPECT_NEAR(copied->PartNode("body")->rotation(), 22.5f, 1e-3f);
    // 0.25 + 0.125 + 0.25 = 0.625 s, and 0.625 * 90 = 56.25 degrees.
    EXPECT_NEAR(view->PartNode("body")->rotation(), 56.25f, 1e-3f);  // the original plays on by itself: 0.625 s
}

TEST(PictureSizeTest, ReadsWidthAndHeightElseTheViewBox) {
    TempAssets assets;
    // An empty size means the reader must give no answer. The accepted cases mix quote kinds,
    // spaces around the equals sign and commas in the viewBox, and one has a stroke-width that
    // must not pass for a width.
    struct Case {
        const char* svg;
        std::optional<Vec2> size;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20.5">)", Vec2{40, 20.5f}},
        {"<svg\n  width = ' 12'\theight=\"7\"/>", Vec2{12, 7}},
        {R"(<svg viewBox="-4 0 8 16">)", Vec2{8, 16}},
        {R"(<svg viewBox='0,0 , 30,10' stroke-width="3">)", Vec2{30, 10}},
        {R"(<svg width="40">)", std::nullopt},             // no height, no viewBox
        {R"(<svg data-width="40" data-height="20">)", std::nullopt},  // not the attribute itself
        {R"(<svg viewBox="0 0 8">)", std::nullopt},       // three numbers
        {"no svg here", std::nullopt},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file, so the size has to come from its present contents.
        assets.Write("Sizes/p.svg", c.svg);
        const auto size = PictureSize("Sizes/p");
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.svg;
        if (size) {
            EXPECT_TRUE(size->x == c.size->x && size->y == c.size->y) << c.svg;
        }
    }
    assets.Write("Sizes/q.png", Png(3, 9));
    const auto png = PictureSize("Sizes/q");
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->x, 3);
    EXPECT_EQ(png->y, 9);
}
