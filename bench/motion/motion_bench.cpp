// Per-frame update cost of a menu-like scene of 200 nodes (background, header, a list of
// package cards with icons, labels and progress bars, bottom buttons): one engine frame
// without rendering.
//   BM_MenuFrameWith20Tweens   20 tweens running all the time (spins, moves, fades, tints, scales)
//   BM_MenuFrameWithAnimators  the same plus 4 animators playing looping clips and the mascot's
//                              skeletal view (16 parts) in its looping animation
// "allocs_per_frame" counts heap allocations during the measured frames (steady state: 0).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/anim/animator.h"
#include "platform/anim/register.h"
#include "platform/anim/skeleton_view.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/resources.h"
#include "platform/testing/allocation_counter.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_group.h"
#include "platform/setup/engine_setup.h"

namespace platform {
namespace {

// A widget stand-in with a per-frame step, as labels and buttons of a menu have.
class Widget : public Graphic {
public:
    int frames = 0;
    void OnFrame() override { ++frames; }
};

// Draws nothing but carries the fields the skeletal view sets by name.
class BenchImage : public Graphic {
public:
    SpritePath sprite;
};

int g_nodes = 0;

Node* Add(Node& parent, const std::string& name, Vec2 pos, Vec2 size, bool widget = true) {
    Node* n = parent.CreateChild(name);
    n->SetAnchoredPosition(pos);
    n->SetSizeDelta(size);
    if (widget) n->AddComponent<Widget>();
    ++g_nodes;
    return n;
}

struct Menu {
    std::vector<Node*> spinners, movers, faders, tinted, scaled;
    std::vector<Node*> cards;
};

Menu BuildMenu(Engine& engine) {
    g_nodes = 0;
    Menu m;
    Node* canvas = Add(engine.sceneRoot(), "Canvas", {0, 0}, {1080, 1920}, false);
    canvas->AddComponent<UiGroup>();
    Add(*canvas, "Background", {0, 0}, {1080, 1920});
    Node* header = Add(*canvas, "Header", {0, 850}, {1080, 220});
    for (int i = 0; i < 8; ++i) Add(*header, "Header Item " + std::to_string(i), {-420.f + 110 * i, 0}, {90, 90});
    Node* list = Add(*canvas, "List", {0, 0}, {1000, 1400}, false);
    for (int c = 0; c < 12 && g_nodes < 185; ++c) {
        Node* card = Add(*list, "Card " + std::to_string(c), {0, 600.f - 110 * c}, {960, 100});
        card->AddComponent<UiGroup>();
        m.cards.push_back(card);
        for (int k = 0; k < 12 && g_nodes < 185; ++k) Add(*card, "Item " + std::to_string(k), {-400.f + 70 * k, 0}, {60, 60});
    }
    Node* bottom = Add(*canvas, "Bottom", {0, -850}, {1080, 200});
    while (g_nodes < 200) Add(*bottom, "Button " + std::to_string(g_nodes), {-400.f + 40 * (g_nodes % 20), 0}, {90, 90});
    // Tween targets spread over the cards.
    for (int i = 0; i < 20; ++i) {
        Node* target = m.cards[i % m.cards.size()]->child(1 + i / static_cast<int>(m.cards.size()));
        switch (i % 5) {
            case 0: m.spinners.push_back(target); break;
            case 1: m.movers.push_back(target); break;
            case 2: m.faders.push_back(target); break;
            case 3: m.tinted.push_back(target); break;
            default: m.scaled.push_back(target); break;
        }
    }
    return m;
}

// 20 tweens that never end: endless spins and back-and-forth moves, fades, tints and scales.
void StartTweens(Menu& m) {
    for (Node* n : m.spinners) Tweens::RotateBy(*n, 270, 2.5f).Ease(Ease::Linear).RepeatIncremental();
    for (Node* n : m.movers) Tweens::MoveAnchoredX(*n, 100, 0.8f).Ease(Ease::OutCirc).RepeatIncremental();
    for (Node* n : m.faders) Tweens::Fade(*n->GetComponent<Graphic>(), 0, 0.65f).Ease(Ease::InCirc).RepeatIncremental();
    for (Node* n : m.tinted) Tweens::Tint(*n->GetComponent<Graphic>(), {1, 0.5f, 0.2f, 1}, 0.9f).RepeatIncremental();
    for (Node* n : m.scaled) Tweens::Scale(*n, {1.25f, 1.25f, 1}, 0.35f).Ease(Ease::InOutCirc).RepeatIncremental();
}

void Report(benchmark::State& state, long long allocs, Engine& engine) {
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    state.counters["nodes"] = g_nodes;
    state.counters["tweens"] = Tweens::Count();
    (void)engine;
}

void BM_MenuFrameWith20Tweens(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::Error);
    Engine engine;
    AddStandardModules(engine, {.phases = {ModulePhase::Tweens}});
    Menu m = BuildMenu(engine);
    StartTweens(m);
    for (int i = 0; i < 120; ++i) engine.RunFrame(1 / 60.f);  // warm: every list and buffer at size
    long long before = platform::testing::AllocationCount();
    for (auto _ : state) engine.RunFrame(1 / 60.f);
    Report(state, platform::testing::AllocationCount() - before, engine);
}
BENCHMARK(BM_MenuFrameWith20Tweens)->Unit(benchmark::kMicrosecond);

void BM_MenuFrameWithAnimators(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::Error);
    Resources::SetRoot(LUMIRAY_ASSETS_DIR);
    RegisterAnimTypes();
    if (!TypeRegistry::Instance().Find("Image"))
        TypeRegistry::Instance().Type<BenchImage>("Image").Field("sprite", &BenchImage::sprite);
    Engine engine;
    AddStandardModules(engine, {.phases = {ModulePhase::Animation}});
    Menu m = BuildMenu(engine);
    StartTweens(m);
    for (int i = 0; i < 4; ++i) {
        auto* a = m.cards[i]->AddComponent<Animator>();
        a->SetController(i % 2 ? "Animations/Win Panel" : "Animations/Add Energy");
        a->SetInteger("emergency", 0);
    }
    Node* mascot = engine.sceneRoot().child(0)->CreateChild("Mascot");
    auto* view = mascot->AddComponent<SkeletonView>();
    view->skeleton.path = "Mascot/lumiray";
    view->SetAnimation(0, "level complete loop", true);
    for (int i = 0; i < 240; ++i) engine.RunFrame(1 / 60.f);
    long long before = platform::testing::AllocationCount();
    for (auto _ : state) engine.RunFrame(1 / 60.f);
    Report(state, platform::testing::AllocationCount() - before, engine);
}
BENCHMARK(BM_MenuFrameWithAnimators)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform
