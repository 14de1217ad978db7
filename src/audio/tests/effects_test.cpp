// The particle rain's pool and timing, and the avatar's hand-over from intro to loop.
#include <gtest/gtest.h>

#include "app/game_setup.h"
#include "audio/avatar_handler.h"
#include "audio/effect_random.h"
#include "audio/particles_behaviour.h"
#include "audio/register.h"
#include "platform/anim/anim_module.h"
#include "platform/anim/register.h"
#include "platform/anim/skeleton_view.h"
#include "platform/core/layout.h"
#include "platform/core/resources.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/tween/register.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/register.h"

namespace {

using namespace Orvex::Lumiray;

// Runs the effect components in a headless host. The virtual clock and the fixed seed make timings
// and draws the same on every run, and Build turns a JSON layout into live nodes under the scene
// root.
class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Resources::SetRoot(LUMIRAY_ASSETS_DIR);
        platform::Clock::UseVirtual(platform::HeadlessHost::DefaultClockStart());
        lumiray::RegisterAllTypes();
        EffectRandom::Seed(7);
        host = std::make_unique<platform::HeadlessHost>([](platform::Engine& e) { lumiray::AddEngineModules(e, true); });
    }
    void TearDown() override {
        // The host goes first, while the virtual clock it ran on is still in place.
        host.reset();
        platform::Clock::UseSystem();
    }
    platform::Node* Build(const char* json) {
        platform::LayoutResult r =
            platform::Layouts::InstantiateJson(nlohmann::json::parse(json), "effects", host->engine().sceneRoot());
        EXPECT_TRUE(r.errors.empty()) << (r.errors.empty() ? "" : r.errors[0]);
        // One frame runs the components' first-frame step, so the rain has already started when
        // Build returns.
        host->Frame();
        return r.root();
    }
    std::unique_ptr<platform::HeadlessHost> host;
};

// Sets no timings, so the class defaults of 0.75 s between spawns and 1.15 s per fall apply. The
// clone is inactive, as a template should not show itself; Spawn activates the copies.
constexpr const char* kRain = R"({"root": {"name": "Rain", "rect": {"anchors": "top-stretch", "size": [0, 0]},
  "components": [{"type": "ParticlesBehaviour", "fields": {"endPosX": 100, "imageClone": {"ref": "clone"},
                  "spriteList": ["Sprites/coin-particle", "Sprites/confetti-1"]}}],
  "children": [{"name": "Clone", "active": false, "components": [{"type": "Image", "id": "clone"}]}]}})";

TEST_F(EffectsTest, TheRainReusesATwoParticlePoolWithTheDefaultTimings) {
    platform::Node* root = Build(kRain);
    auto* rain = root->GetComponent<ParticlesBehaviour>();
    ASSERT_TRUE(rain->isRaining());  // it starts before the first frame
    int most = 0;
    // 360 frames, six seconds at 60 frames a second; index 95 is the 96th frame, 1.6 s after
    // Build.
    for (int i = 0; i < 6 * 60; ++i) {
        host->Frame();
        most = std::max(most, rain->fallingCount());
        if (i == 95) {  // ~1.6 s in
            // By now the third spawn, due at 1.5 s, has found the particle that landed at 1.15 s,
            // so no third copy was made.
            EXPECT_EQ(rain->particleList.size(), 2u);
        }
    }
    EXPECT_LE(most, 2);
    EXPECT_EQ(rain->particleList.size(), 2u);  // the pool only reuses
    const platform::Node* first = rain->particleList[0].get();
    EXPECT_TRUE(first->name().rfind("particle ", 0) == 0);
    const std::string shown = first->GetComponent<platform::Image>()->sprite.path;
    EXPECT_TRUE(shown == "Sprites/coin-particle" || shown == "Sprites/confetti-1") << shown;

    rain->StopRaining();
    EXPECT_EQ(rain->fallingCount(), 0);
    // Two seconds outlast the 0.75 s wait, so a routine that was still alive would have spawned
    // again.
    host->Advance(2);
    EXPECT_EQ(rain->fallingCount(), 0);  // the routine ended
    platform::Node* head = rain->particleList[0].get();
    rain->StartRaining();
    rain->StartRaining();  // one rain at a time
    // No frame has run since StartRaining, so the first spawn happens inside that call.
    EXPECT_TRUE(head->activeSelf());     // reused from the start of the pool
    // Two routines side by side would need a third particle at 0.75 s, when both of the first two
    // are still falling; a pool that stays at two shows that the second start was ignored.
    host->Advance(3);
    EXPECT_EQ(rain->particleList.size(), 2u);
}

// The intro's name is in capitals, unlike the name the view reports, to exercise the comparison
// that ignores case.
constexpr const char* kAvatar = R"({"root": {"name": "Avatar", "rect": {"size": [512, 512]},
  "components": [{"type": "SkeletonView", "fields": {"skeleton": "Mascot/lumiray", "loop": false}},
                 {"type": "AvatarHandler", "fields": {"animationType": "LevelComplete", "animationName":
                   ["level failed loop", "level failed intro", "level complete loop", "LEVEL COMPLETE INTRO", "cheer"]}}]}})";

TEST_F(EffectsTest, TheAvatarHandsItsIntroOverToTheLoop) {
    platform::Node* root = Build(kAvatar);
    auto* view = root->GetComponent<platform::SkeletonView>();
    // In view from the first frame: the intro runs, then the loop (names compared ignoring case).
    EXPECT_EQ(view->currentAnimation(0), "level complete intro");
    // Long enough for the intro to end; the further 2.5 s then show that the loop stays on.
    host->Advance(1.5);
    EXPECT_EQ(view->currentAnimation(0), "level complete loop");
    host->Advance(2.5);
    EXPECT_EQ(view->currentAnimation(0), "level complete loop");

    // An intro that is not the named one never reaches the loop.
    view->SetAnimation(0, "cheer", false);
    host->Advance(2);
    EXPECT_EQ(view->currentAnimation(0), "cheer");
}

}  // namespace
