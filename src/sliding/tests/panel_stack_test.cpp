// The panel stack and the sliding-panel base on a bare engine: which panel a press of the
// back key reaches, what a sliding panel does with it, and that a panel slides back to the
// very place it was parked at and leaves the stack once it is out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/node.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/input/input.h"
#include "platform/setup/engine_setup.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "sliding/panel_stack.h"
#include "sliding/sliding_panel.h"

namespace {

using namespace Orvex::Lumiray;
using Orvex::Lumiray::Panels::PanelStack;

// A panel (or a scene controller) that records the presses it gets; takes says whether it
// keeps them.
class Recorder : public platform::Component, public BackHandler {
public:
    std::string name;
    std::vector<std::string>* seen = nullptr;
    bool takes = true;
    bool OnBackKey() override {
        seen->push_back(name);
        return takes;
    }
};

// The smallest sliding panel: the back key closes it; its opener is off while it is out.
class TestPanel : public Panels::SlidingPanel {
public:
    platform::Handle<platform::Button> opener;
    int closedCount = 0;
    void Open() { SlideIn(Click::Silent); }
    void Close() { SlideOut(Click::Silent, [this] { ++closedCount; }); }
    bool OnBackKey() override {
        if (!isMoving()) Close();
        return true;
    }
    void OnCreate() override { ParkHolder(); }

protected:
    void ButtonsOffWhileShown(std::vector<platform::Button*>& out) const override { out.push_back(opener.get()); }
};

class PanelStackTest : public ::testing::Test {
protected:
    platform::HeadlessHost host{[](platform::Engine& e) {
        platform::AddStandardModules(e, {.phases = {platform::ModulePhase::Tweens}});
    }};
    std::vector<std::string> seen;

    platform::Engine& engine() { return host.engine(); }
    Recorder* Add(const std::string& name, bool takes = true) {
        auto* r = engine().sceneRoot().CreateChild(name)->AddComponent<Recorder>();
        r->name = name;
        r->seen = &seen;
        r->takes = takes;
        return r;
    }
    void Press() {
        platform::Input::FeedBack(true);
        host.Frame();
        platform::Input::FeedBack(false);
        host.Frame();
    }
    std::vector<std::string> Seen() { return std::exchange(seen, {}); }
};

TEST_F(PanelStackTest, APressReachesTheTopmostOpenPanelOnlyAndWithNoneOpenTheSceneAction) {
    Recorder* scene = Add("scene");
    Panels::SetSceneBackAction(*scene);
    Recorder* below = Add("below");
    Recorder* top = Add("top");
    Panels::OpenPanel(*below);
    Panels::OpenPanel(*top);
    PanelStack* stack = PanelStack::Find(&engine());
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->top(), top);

    Press();
    EXPECT_EQ(Seen(), std::vector<std::string>{"top"});
    Panels::ClosePanel(*top);
    Press();
    EXPECT_EQ(Seen(), std::vector<std::string>{"below"});
    // Opened again, a panel goes back on top.
    Panels::OpenPanel(*top);
    Panels::OpenPanel(*below);
    Press();
    EXPECT_EQ(Seen(), std::vector<std::string>{"below"});
    Panels::ClosePanel(*below);
    Panels::ClosePanel(*top);
    Press();
    EXPECT_EQ(Seen(), std::vector<std::string>{"scene"});
    // A press is read once: holding the key does not repeat it.
    platform::Input::FeedBack(true);
    host.Frames(5);
    platform::Input::FeedBack(false);
    host.Frame();
    EXPECT_EQ(Seen(), std::vector<std::string>{"scene"});
}

TEST_F(PanelStackTest, APanelThePressIsNotForHandsItDownAndADestroyedPanelIsLeftOut) {
    Recorder* scene = Add("scene");
    Panels::SetSceneBackAction(*scene);
    Recorder* below = Add("below");
    Recorder* top = Add("top", false);
    Recorder* gone = Add("gone");
    Panels::OpenPanel(*below);
    Panels::OpenPanel(*top);
    Panels::OpenPanel(*gone);
    gone->node().Destroy();
    host.Frame();

    Press();
    EXPECT_EQ(Seen(), (std::vector<std::string>{"top", "below"}));
    EXPECT_EQ(PanelStack::Find(&engine())->size(), 2u);
    below->takes = false;
    Press();
    EXPECT_EQ(Seen(), (std::vector<std::string>{"top", "below", "scene"}));
    // The scene's controller gone, a press reaches nothing and breaks nothing.
    Panels::ClosePanel(*top);
    Panels::ClosePanel(*below);
    scene->node().Destroy();
    host.Frame();
    Press();
    EXPECT_TRUE(Seen().empty());
}

TEST_F(PanelStackTest, APanelSlidesBackToWhereItWasParkedAndLeavesTheStackOnceOut) {
    platform::Node& holder = *engine().sceneRoot().CreateChild("Holder");
    holder.SetAnchoredPosition({40, 10});
    auto* opener = engine().sceneRoot().CreateChild("Opener")->AddComponent<platform::Button>();
    auto* panel = holder.CreateChild("Panel")->AddComponent<TestPanel>();
    panel->opener.Reset(opener);
    const float parked = holder.anchoredPosition().x;
    EXPECT_FLOAT_EQ(parked, 40 + 2 * engine().canvasSize().x);
    EXPECT_FLOAT_EQ(panel->parkedX(), parked);

    panel->Open();
    ASSERT_TRUE(panel->isMoving());
    EXPECT_FALSE(opener->interactable);
    PanelStack* stack = PanelStack::Find(&engine());
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->top(), panel);  // on the stack from the start of its slide
    Press();                         // during the slide: kept, and nothing happens
    host.Advance(1);
    EXPECT_TRUE(panel->isFullyIn());
    EXPECT_NEAR(holder.anchoredPosition().x, 40, 0.01);
    EXPECT_FALSE(opener->interactable);

    Press();  // closes it
    EXPECT_TRUE(panel->isMoving());
    EXPECT_TRUE(stack->Contains(*panel));  // until it is out
    host.Advance(1);
    EXPECT_EQ(panel->closedCount, 1);
    EXPECT_FLOAT_EQ(holder.anchoredPosition().x, parked);
    EXPECT_FALSE(holder.activeSelf());
    EXPECT_FALSE(stack->Contains(*panel));
    EXPECT_TRUE(opener->interactable);
}

}  // namespace
