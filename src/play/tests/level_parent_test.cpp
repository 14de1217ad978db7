// The level base: the order of the reporting lists, the hidden answer, the delayed success
// operations and the stored hint flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/core/data_dir.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/store/settings.h"
#include "platform/testing/temp_folder.h"
#include "play/puzzle_level.h"

using namespace Orvex::Lumiray;
using platform::LogCapture;

namespace {

// A test-only level type: its own objective handler counts, then defers to the base.
class CountingLevel : public LevelParent {
public:
    int objectiveCalls = 0;
    void OnObjectiveComplete() override {
        ++objectiveCalls;
        LevelParent::OnObjectiveComplete();
    }
};

// Stands in for a level controller: appends its handlers after the level's creation step.
struct Controller {
    LevelParent* level = nullptr;
    std::vector<std::string> seen;
    // The lambdas keep this, so a Controller must stay alive and in place for as long as its level
    // can raise either list.
    void Subscribe(LevelParent& l) {
        level = &l;
        // Records what isClear() says at the moment the list reaches this entry, which is how the
        // tests see whether the level cleared before or after its controller looked.
        l.ResultHandler.Add([this] { seen.push_back(level->isClear() ? "clear" : "not clear"); });
        l.FailedHandler.Add([this] { seen.push_back("wrong"); });
    }
};

class LevelParentTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetDataDir(dir.path());
        // Must follow SetDataDir, so that the settings are opened in this test's own folder and a
        // hint flag stored by one test can't reach another.
        platform::Settings::Reopen();
        auto& r = platform::TypeRegistry::Instance();
        LevelParent::Register(r);
        // Naming LevelParent as the base lets a CountingLevel document set inherited fields such
        // as levelName.
        r.Type<CountingLevel, LevelParent>("CountingLevel");
    }

    // A level of the given type and fields, instantiated as a controller would.
    template <typename T = LevelParent>
    T* Make(const char* type, platform::Json fields) {
        // One root node called "Level" with a single component; the fields given here override the
        // defaults of that type.
        platform::Json doc = {{"root", {{"name", "Level"}, {"components", {{{"type", type}, {"fields", fields}}}}}}};
        auto result = platform::Layouts::InstantiateJson(doc, "test level", host.engine().sceneRoot());
        EXPECT_TRUE(result.ok());
        // Null when nothing was instantiated or the root lacks a T, hence the ASSERT_NE in tests
        // that check it before use.
        return result.root() ? result.root()->GetComponent<T>() : nullptr;
    }

    // Declared before the host, so it is destroyed after it and the folder outlasts the engine.
    platform::testing::TempFolder dir{"play"};
    platform::HeadlessHost host;
};

}  // namespace

TEST_F(LevelParentTest, AuthoredDefaults) {
    // With no fields in the document, the values checked below are the ones the class itself
    // starts with.
    LevelParent* level = Make("LevelParent", platform::Json::object());
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->hiddenAnswerChecked);
    EXPECT_FLOAT_EQ(level->levelClearDelay, 1.75f);
    EXPECT_EQ(level->difficulty, GameDifficulty::Easy);
    EXPECT_EQ(level->hint, "Ini Hint (petunjuk) untuk ditampilkan ketika user sedang stuck");
    EXPECT_EQ(level->targetCount(), 0);
    EXPECT_FALSE(level->isClear());
    // One empty entry, then the level's own handler.
    EXPECT_EQ(level->ResultHandler.size(), 2u);
    EXPECT_EQ(level->FailedHandler.size(), 2u);
}

TEST_F(LevelParentTest, TheLevelsOwnHandlersRunBeforeTheControllers) {
    LogCapture log;
    auto* level = Make<CountingLevel>("CountingLevel", {{"levelName", "Urutan"}});
    ASSERT_NE(level, nullptr);
    Controller controller;
    controller.Subscribe(*level);
    level->ResultHandler.Raise();
    level->ResultHandler.Raise();
    // Already "clear" on the first raise, since the level's own entry ran before the controller's.
    EXPECT_EQ(controller.seen, (std::vector<std::string>{"clear", "clear"}));
    EXPECT_EQ(level->objectiveCalls, 2);  // the override is what the list calls
    // The handler ran twice but the level cleared once: repeated success is neither counted nor
    // logged again.
    EXPECT_EQ(level->clearedTimes(), 1);
    EXPECT_EQ(log.Count("Level Clear"), 1);

    // A cleared level takes no more wrong moves.
    level->FailedHandler.Raise();
    EXPECT_EQ(level->energyConsumed(), 0);
    EXPECT_FALSE(log.Contains("Wrong Move"));
    EXPECT_TRUE(log.Contains("Wrong move after the level was solved: ignored"));
    EXPECT_EQ(controller.seen.back(), "clear");
}

TEST_F(LevelParentTest, SuccessBeforeTheHiddenAnswerIsAWrongMove) {
    LevelParent* level = Make("LevelParent", {{"hiddenAnswerChecked", false}});
    ASSERT_NE(level, nullptr);
    Controller controller;
    controller.Subscribe(*level);
    level->ResultHandler.Raise();
    // "wrong" comes first because the level's own entry, finding the hidden answer missing, sets
    // off the failed list while the result list is still running. The controller's result entry
    // gets its turn after that and sees a level that isn't clear.
    EXPECT_EQ(controller.seen, (std::vector<std::string>{"wrong", "not clear"}));
    EXPECT_FALSE(level->isClear());
    EXPECT_EQ(level->energyConsumed(), 1);

    // Finding the answer clears nothing by itself; the next success does.
    level->OnHiddenAnswerFound();
    level->ResultHandler.Raise();
    EXPECT_TRUE(level->isClear());
    EXPECT_EQ(controller.seen.back(), "clear");
}

TEST_F(LevelParentTest, DelayedResultHandlerReportsAfterTheClearDelay) {
    LevelParent* level = Make("LevelParent", {{"levelClearDelay", 1.75}});
    Controller controller;
    controller.Subscribe(*level);
    level->DelayedResultHandler();
    // 1.7 s is just short of the 1.75 s delay, and the 0.1 s below takes the total to 1.8 s, just
    // past it.
    host.Advance(1.7);
    EXPECT_TRUE(controller.seen.empty());
    host.Advance(0.1);
    EXPECT_EQ(controller.seen, (std::vector<std::string>{"clear"}));
}

TEST_F(LevelParentTest, ADelayedClearShowsItsSolvingMoveAtOnce) {
    struct Case {
        const char* name;
        bool hiddenFound;
        std::function<void(LevelParent&)> succeed;
        // Whether the level should raise OnSolved and show its tick before the clear arrives.
        bool cue;
    };
    const std::vector<Case> cases = {
        {"delayed success", true, [](LevelParent& l) { l.DelayedResultHandler(); }, true},
        {"delayed objective", true, [](LevelParent& l) { l.DelayedOnObjectiveComplete(); }, true},
        {"cleared at once: the win panel is the feedback", true, [](LevelParent& l) { l.ResultHandler.Raise(); }, false},
        {"hidden answer not found: no promise of a clear", false, [](LevelParent& l) { l.DelayedResultHandler(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelParent* level = Make("LevelParent", {{"hiddenAnswerChecked", c.hiddenFound}});
        int solved = 0;
        level->OnSolved.Add([&] { ++solved; });
        c.succeed(*level);
        c.succeed(*level);  // a second report shows nothing more
        // Well inside the 1.75 s delay, so a tick found now comes from the solving move and not
        // from the clear.
        host.Advance(0.25);
        EXPECT_EQ(solved, c.cue ? 1 : 0);
        platform::Node* tick = level->node().Find("Solved Tick");
        EXPECT_EQ(tick != nullptr, c.cue);
        if (tick) {
            EXPECT_TRUE(tick->activeInHierarchy());
            // The scale may still be above 1 here; 0.2 s later it must have settled at exactly 1.
            EXPECT_GE(tick->localScale().x, 1.f);  // popped in within the quarter second
            host.Advance(0.2);
            EXPECT_FLOAT_EQ(tick->localScale().x, 1.f);
        }
        // At most 0.45 s have passed, so a delayed clear is still pending. Destroying the level at
        // once ends it before solved, which the handler holds by reference, goes out of scope.
        level->node().DestroyNow();
    }
}

TEST_F(LevelParentTest, SwitchToDelayedCompleteClearsLaterThanTheControllerLooks) {
    LevelParent* level = Make("LevelParent", platform::Json::object());
    // From here on a raise of the result list starts the clear delay instead of clearing on the
    // spot.
    level->SwitchToDelayedComplete();
    Controller controller;
    controller.Subscribe(*level);
    level->ResultHandler.Raise();
    // The controller looks during the raise itself, 1.75 s before the level clears, so a
    // controller that checks isClear() at that point misses the clear.
    EXPECT_EQ(controller.seen, (std::vector<std::string>{"not clear"}));
    EXPECT_FALSE(level->isClear());
    host.Advance(1.8);
    EXPECT_TRUE(level->isClear());
}

TEST_F(LevelParentTest, WrongMovesAfterASuccessReachNobody) {
    struct Case {
        const char* name;
        std::function<void(LevelParent&)> succeed;
    };
    const std::vector<Case> cases = {
        {"cleared at once", [](LevelParent& l) { l.ResultHandler.Raise(); }},
        {"delayed success on its way", [](LevelParent& l) { l.DelayedResultHandler(); }},
        {"delayed objective on its way", [](LevelParent& l) { l.DelayedOnObjectiveComplete(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelParent* level = Make("LevelParent", platform::Json::object());
        Controller controller;
        controller.Subscribe(*level);
        c.succeed(*level);
        // For the two delayed cases this falls inside the wait, before isClear() is true; the
        // raise after 1.8 s covers the time after the clear. Neither may cost energy.
        level->FailedHandler.Raise();
        host.Advance(1.8);
        level->FailedHandler.Raise();
        EXPECT_TRUE(level->isClear());
        EXPECT_EQ(level->energyConsumed(), 0);
        // The controller's own failed entry stays silent as well, so the whole list is held back
        // and not just the level's handler.
        EXPECT_EQ(std::count(controller.seen.begin(), controller.seen.end(), "wrong"), 0);
        level->node().DestroyNow();
    }
}

TEST_F(LevelParentTest, ADelayedSuccessThatDoesNotClearGivesTheWrongMovesBack) {
    LevelParent* level = Make("LevelParent", platform::Json::object());
    Controller controller;
    controller.Subscribe(*level);
    // Nothing on the list clears the level (a piece took the objective handler away).
    level->ResultHandler.Remove(level, &LevelParent::OnObjectiveComplete);
    level->DelayedResultHandler();
    // Raised while wrong moves are held. It is dropped, not saved up: the final counts show one
    // wrong move, the one raised after the delay.
    level->FailedHandler.Raise();
    int lateSubscriber = 0;
    // Added during the hold, to check that giving the wrong moves back keeps subscribers that
    // arrived in the meantime.
    level->FailedHandler.Add([&] { ++lateSubscriber; });
    host.Advance(1.8);
    EXPECT_FALSE(level->isClear());
    // The hold ends when the delayed success has run, even though it cleared nothing; otherwise
    // the player could make wrong moves free of charge for the rest of the level.
    EXPECT_FALSE(level->wrongMovesHeld());
    level->FailedHandler.Raise();
    // "not clear" is the delayed success landing at 1.75 s, "wrong" the raise just above.
    EXPECT_EQ(controller.seen, (std::vector<std::string>{"not clear", "wrong"}));
    EXPECT_EQ(level->energyConsumed(), 1);
    EXPECT_EQ(lateSubscriber, 1);
}

TEST_F(LevelParentTest, AHiddenAnswerFoundDuringTheDelayStillCounts) {
    // Unfound when the delayed success lands: a wrong move, and later wrong moves count.
    LevelParent* level = Make("LevelParent", {{"hiddenAnswerChecked", false}});
    Controller controller;
    controller.Subscribe(*level);
    level->DelayedResultHandler();
    host.Advance(1.8);
    level->FailedHandler.Raise();
    // One comes from the success that landed at 1.75 s without the hidden answer, the other from
    // the raise just above.
    EXPECT_EQ(std::count(controller.seen.begin(), controller.seen.end(), "wrong"), 2);
}

TEST_F(LevelParentTest, DelayedCallsDieWithTheLevel) {
    LevelParent* level = Make("LevelParent", platform::Json::object());
    bool reported = false;
    level->ResultHandler.Add([&] { reported = true; });
    level->DelayedResultHandler();
    level->node().Destroy();
    // Longer than the default 1.75 s delay, so a call that outlived the level would have run by
    // now.
    host.Advance(2);
    EXPECT_FALSE(reported);
}

TEST_F(LevelParentTest, TheHintFlagBelongsToTheLevelName) {
    LevelParent* first = Make("LevelParent", {{"levelName", "Kembar"}});
    // A separate instance with the same name, to show that the flag is read from the settings and
    // not from a member of the level.
    LevelParent* second = Make("LevelParent", {{"levelName", "Kembar"}});
    LevelParent* other = Make("LevelParent", {{"levelName", "Lain"}});
    EXPECT_FALSE(first->isUsingHint());
    first->SetIsUsingHint(true);
    // The key is built from levelName, so two levels with one name share a flag.
    EXPECT_EQ(platform::Settings::Plain().GetInt("lumiray Kembar hint"), 1);
    EXPECT_TRUE(second->isUsingHint());
    EXPECT_FALSE(other->isUsingHint());
    // Clearing works through either instance, since both write the same key.
    second->SetIsUsingHint(false);
    EXPECT_FALSE(first->isUsingHint());
}

TEST_F(LevelParentTest, SetParentTakesTheParentsPlaceAtUnitScale) {
    LevelParent* level = Make("LevelParent", platform::Json::object());
    platform::Node* panel = host.engine().sceneRoot().CreateChild("Panel");
    panel->SetLocalPosition({30, -40, 0});
    // Uneven on purpose: an axis left unreset would show up as 2, 3 or 4 instead of 1.
    level->node().SetLocalScale({2, 3, 4});
    level->SetParent(panel);
    EXPECT_EQ(level->node().parent(), panel);
    EXPECT_EQ(level->node().localScale().x, 1);
    EXPECT_EQ(level->node().localScale().z, 1);
    // The panel's local position is copied into the level's own local position, not zeroed as a
    // plain re-parenting to the origin would do.
    EXPECT_FLOAT_EQ(level->node().localPosition().x, 30);
    EXPECT_FLOAT_EQ(level->node().localPosition().y, -40);
}

TEST_F(LevelParentTest, IsEventRegisteredFindsMethodEntries) {
    auto* level = Make<CountingLevel>("CountingLevel", platform::Json::object());
    // The callback is built anew here, so a match depends on the object and the method, not on the
    // identity of the stored entry. The same object with OnFailed must not match.
    EXPECT_TRUE(LevelParent::IsEventRegistered(
        level->ResultHandler, platform::Callback<>::Method<LevelParent>(level, &LevelParent::OnObjectiveComplete)));
    EXPECT_FALSE(LevelParent::IsEventRegistered(
        level->ResultHandler, platform::Callback<>::Method<LevelParent>(level, &LevelParent::OnFailed)));
}

TEST_F(LevelParentTest, PlayTimeCountsScaledFrames) {
    LevelParent* level = Make("LevelParent", platform::Json::object());
    host.Advance(1.0);
    // Time is added up in whole frames, so the sum may miss 1.0 by part of a frame; hence the
    // tolerance.
    EXPECT_NEAR(level->timeElapsed(), 1.0, 0.05);
}
