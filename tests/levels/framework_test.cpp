// The piece and view links, the respond list's hook and the copy-on-add rule of callback
// lists, through real layouts.
#include "level_harness.h"

#include "pieces/component_object.h"
#include "pieces/responders.h"
#include "pieces/transform_view.h"
#include "pieces/views/views.h"
#include "platform/ui/image.h"

using namespace Orvex::Lumiray;
using Components::ComponentObject;
using Components::View::TransformView;

namespace level_tests {
namespace {

// Adds nothing to LevelTest. Googletest builds a new fixture for each test, so the host, the log
// and both counters start afresh.
class FrameworkTest : public LevelTest {};

// A level root whose children are given as JSON text.
std::string LevelWith(const std::string& children) {
    // The children are pasted between the brackets as they are: objects separated by commas,
    // without brackets of their own. They reach the level through its component id, as {"ref":
    // "game"}.
    return R"({"root": {"name": "Level", "id": "level", "rect": {"anchors": "stretch"},
               "components": [{"type": "LevelParent", "id": "game", "fields": {"levelName": "Uji"}}],
               "children": [)" + children + "]}}";
}

// One layout and the links expected after loading it. The two paths differ when the view to check
// sits on another object than the piece.
struct LinkCase {
    const char* name;
    std::string children;
    const char* piecePath;
    const char* viewPath;  // the view whose level is checked
    bool pieceHasLevel;
    bool viewHasLevel;
};

TEST_F(FrameworkTest, PieceAndViewFindTheLevelWhicheverIsCreatedFirst) {
    // The rows vary the order of creation and which side names the level. In the fourth,
    // ScaleObject comes before the piece on A, and only B's view names the level. The piece gets
    // it through its link to bview, and the view checked is A's own, so the level has to travel
    // from B through the piece to A.
    const std::vector<LinkCase> cases = {
        {"piece first, level on the view of its object",
         R"({"name": "A", "components": [{"type": "ComponentObject"},
                                         {"type": "SwitchText", "fields": {"parent": {"ref": "game"}}}]})",
         "A", "A", true, true},
        {"view first, level on the piece of its object",
         R"({"name": "A", "components": [{"type": "SwitchText"},
                                         {"type": "ComponentObject", "fields": {"parent": {"ref": "game"}}}]})",
         "A", "A", true, true},
        {"piece with a view on another object created later",
         R"({"name": "A", "components": [{"type": "ComponentObject", "fields": {"view": {"ref": "bview"}}}]},
            {"name": "B", "components": [{"type": "SwitchText", "id": "bview", "fields": {"parent": {"ref": "game"}}}]})",
         "A", "B", true, true},
        {"a view created before its piece, which takes the level from another object's view",
         R"({"name": "A", "components": [{"type": "ScaleObject"},
                                         {"type": "ComponentObject", "fields": {"view": {"ref": "bview"}}}]},
            {"name": "B", "components": [{"type": "SwitchText", "id": "bview", "fields": {"parent": {"ref": "game"}}}]})",
         "A", "A", true, true},
        {"a level-less view on another object stays without one",
         R"({"name": "A", "components": [{"type": "ComponentObject", "fields": {"parent": {"ref": "game"}, "view": {"ref": "bview"}}}]},
            {"name": "B", "components": [{"type": "SwitchText", "id": "bview"}]})",
         "A", "B", true, false},
        {"neither authored",
         R"({"name": "A", "components": [{"type": "ComponentObject"}, {"type": "SwitchText"}]})",
         "A", "A", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Node* root = Load(LevelWith(c.children));
        auto* level = root->GetComponent<LevelParent>();
        auto* piece = root->Find(c.piecePath)->GetComponent<ComponentObject>();
        // Looked up by the base type, so the same line finds a SwitchText in one row and a
        // ScaleObject in another.
        auto* view = root->Find(c.viewPath)->GetComponent<TransformView>();
        ASSERT_TRUE(piece && view);
        // Compares with this very level, so a row that expects false is met by a null link as
        // well.
        EXPECT_EQ(piece->level() == level, c.pieceHasLevel);
        EXPECT_EQ(view->level() == level, c.viewHasLevel);
        // The rows share one canvas, and their layouts reuse the ids "game" and "bview". Removing
        // the root at once keeps two levels with the same ids from standing side by side.
        root->DestroyNow();
    }
}

TEST_F(FrameworkTest, MissingLinksAreLoggedAndNothingIsReported) {
    // Lonely is a piece with neither a level nor a view. Viewer is a view without a level that
    // names a piece on another object, and Other is there to supply that piece.
    platform::Node* root = Load(LevelWith(R"({"name": "Lonely", "components": [{"type": "CounterButton"}]},
        {"name": "Viewer", "components": [{"type": "SwitchText", "fields": {"component": {"ref": "piece"}}}]},
        {"name": "Other", "components": [{"type": "ComponentObject", "id": "piece", "fields": {"parent": {"ref": "game"}}}]})"));
    EXPECT_TRUE(log.Contains("Either parent or view is null"));
    EXPECT_TRUE(log.Contains("Either parent, or component is null!"));
    // The authored piece of a view on an object without a piece is dropped.
    EXPECT_EQ(root->Find("Viewer")->GetComponent<TransformView>()->piece(), nullptr);
    auto* lonely = root->Find("Lonely")->GetComponent<ComponentObject>();
    Listen(root->GetComponent<LevelParent>());
    // Lonely has no level to report to, so both calls must get through the missing link without a
    // crash and leave the listening level untouched.
    lonely->ReportSuccess();
    lonely->ReportWrong();
    // The counters only go up, so a sum of zero means that both are zero.
    EXPECT_EQ(successes + wrongs, 0);
}

TEST_F(FrameworkTest, ARespondListWithoutEntriesHoldsOnlyTheHook) {
    platform::Node* root = Load(LevelWith(R"({"name": "A", "components": [{"type": "ComponentObject", "fields": {"parent": {"ref": "game"}}}]})"));
    auto* piece = root->Find("A")->GetComponent<ComponentObject>();
    // The layout gives no OnResponseCall, so the single entry is one the piece added itself. The
    // size is asserted first because the next check reads entry 0.
    ASSERT_EQ(piece->OnResponseCall.size(), 1u);
    // Builds a second callback from the same object and method and compares the two, which tells
    // the hook from some other lone entry.
    EXPECT_TRUE(piece->OnResponseCall.entries()[0] ==
                platform::Callback<>::Method(piece, &ComponentObject::OnSendResponBack));
    piece->OnResponseCall.Raise();  // the hook does nothing
}

TEST_F(FrameworkTest, AddingAListCopiesItsEntriesAsTheyAreThen) {
    // The sprite piece adds a copy of its respond list to the level's success list at creation.
    platform::Node* root = Load(LevelWith(R"(
        {"name": "Counter", "components": [{"type": "Text"}, {"type": "CoinCounter", "id": "coins", "fields": {"prefixString": "Koin"}}]},
        {"name": "Lamp", "components": [{"type": "Image", "fields": {"sprite": "Sprites/star-empty"}},
          {"type": "SwitchSprite", "fields": {"parent": {"ref": "game"}, "_imbuedToResultHandler": true,
             "defaultSprite": "Sprites/star-empty", "respondedSprite": "Sprites/star",
             "OnResponseCall": [{"target": "coins", "op": "AddCounter", "arg": 1}]}}]})"));
    auto* level = root->GetComponent<LevelParent>();
    auto* lamp = root->Find("Lamp")->GetComponent<Components::SwitchSprite>();
    int addedLater = 0;
    // Added after loading, when the level already holds its copy, so this entry lands in the
    // lamp's own list alone.
    lamp->OnResponseCall.Add([&] { ++addedLater; });
    Listen(level);  // a controller subscribing after creation is reached: it is on the list itself
    host.Frame();
    // One raise runs the copied lamp entries and the counter from Listen: the sprite changes, the
    // coins go up by 1 and successes becomes 1.
    level->ResultHandler.Raise();
    EXPECT_TRUE(level->isClear());
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(root->Find("Lamp")->GetComponent<platform::Image>()->sprite.path, "Sprites/star");
    // The authored entry adds 1, so a 2 here would mean that it ran twice.
    EXPECT_EQ(root->Find("Counter")->GetComponent<CoinCounter>()->counter, 1);
    EXPECT_EQ(addedLater, 0);  // not in the copy
    // Raises the lamp's own list, which does hold the late entry, so addedLater goes from 0 to 1.
    // It comes last because it runs the coin entry again and would upset the count checked above.
    lamp->OnResponseCall.Raise();
    EXPECT_EQ(addedLater, 1);
}

TEST_F(FrameworkTest, AnImmediateAnimationReportReachesAControllerSubscribedLater) {
    platform::Node* root = Load(LevelWith(R"({"name": "Door", "components": [
        {"type": "ComponentObject", "id": "door", "fields": {"parent": {"ref": "game"}}},
        {"type": "AnimateObject", "fields": {"key": "open", "isTrigger": true, "isNeedLevelClearDelay": false}}]})"));
    auto* level = root->GetComponent<LevelParent>();
    Listen(level);
    host.Frame();
    // Neither a frame nor any time passes between this raise and the checks, so with
    // isNeedLevelClearDelay off the level has to be cleared within the call itself.
    root->Find("Door")->GetComponent<ComponentObject>()->OnResponseCall.Raise();
    EXPECT_TRUE(level->isClear());
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(log.Contains("open"));
}

TEST_F(FrameworkTest, TiltClassificationFirstMatchWins) {
    // The previous tilt is an input because a reading that matches no direction keeps it.
    struct Case {
        platform::Vec3 g;
        TiltType previous, expected;
    };
    // Rows with two large components show which one decides: {0, 0.9, 0.9} gives BerdiriTerbalik,
    // although z alone at 1 gives Tengkurap. The last row is too weak on each axis and keeps
    // Berdiri. The others start from None, so their result cannot be a tilt carried over.
    const std::vector<Case> cases = {
        {{0.6f, -0.9f, 0}, TiltType::None, TiltType::MiringKanan},
        {{-0.6f, 0.9f, 0}, TiltType::None, TiltType::MiringKiri},
        {{0, 0.9f, 0.9f}, TiltType::None, TiltType::BerdiriTerbalik},
        {{0, -1, 0}, TiltType::None, TiltType::Berdiri},
        {{0, 0, 1}, TiltType::None, TiltType::Tengkurap},
        {{0, 0, -1}, TiltType::None, TiltType::Telentang},
        {{0.3f, 0.3f, 0.3f}, TiltType::Berdiri, TiltType::Berdiri},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassifyTilt(c.g, c.previous), c.expected);
}

}  // namespace
}  // namespace level_tests
