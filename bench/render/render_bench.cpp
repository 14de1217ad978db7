// Render costs of a menu-like scene of 200 nodes (background, header with coins and energy,
// a list of package cards with icons, texts and progress bars, bottom buttons):
//   BM_HeadlessSoftwareFrame  the headless path: software renderer on a 1080x1920 surface
//   BM_HeadlessTurnedLargePictures  the same with large turning pictures cut at the canvas
//                             edges (the cut and split geometry path)
//   BM_HeadlessZoomedPicture  one upright (or mirrored) picture four times the canvas size
//   BM_TreeWalk               the renderer's own share: the tree walk and every widget's draw
//                             calls into a context that records them (what is left of a
//                             frame's CPU time when a GPU does the drawing)
//   BM_WindowFrame            a window frame's CPU time, drawn and presented; the renderer is
//                             the GPU one when available (its name is printed), at the
//                             default window size and at full 1080x1920
// "allocs_per_frame" counts heap allocations during the measured frames (steady state: 0).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/render/render_module.h"
#include "platform/testing/allocation_counter.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_draw.h"
#include "platform/setup/engine_setup.h"

namespace platform {
namespace {

// Stand-ins for the widgets: each draws through the context exactly as a widget does.
class Panel : public Graphic {
public:
    void Draw(DrawContext& c, float alpha) override {
        Color k = color;
        k.a *= alpha;
        c.FillRect(node().localToWorld(), node().rect(), k);
    }
};
class Picture : public Graphic {
public:
    std::string sprite;
    bool preserveAspect = true;
    void Draw(DrawContext& c, float alpha) override {
        Color k = color;
        k.a *= alpha;
        c.DrawPicture(node().localToWorld(), node().rect(), sprite, k, preserveAspect);
    }
};
class Label : public Graphic {
public:
    std::string text;
    TextStyle style;
    void Draw(DrawContext& c, float alpha) override {
        Color k = color;
        k.a *= alpha;
        c.DrawText(node().localToWorld(), node().rect(), text, style, k);
    }
};

int g_nodes = 0;

Node* Add(Node& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size) {
    Node* n = parent.CreateChild(name);
    n->SetAnchors(anchorMin, anchorMax);
    n->SetAnchoredPosition(pos);
    n->SetSizeDelta(size);
    ++g_nodes;
    return n;
}
Node* AddPicture(Node& parent, const char* name, const char* sprite, Vec2 pos, Vec2 size, bool aspect = true) {
    Node* n = Add(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    auto* p = n->AddComponent<Picture>();
    p->sprite = sprite;
    p->preserveAspect = aspect;
    return n;
}
Node* AddLabel(Node& parent, const char* name, const std::string& text, Vec2 pos, Vec2 size, int fontSize,
               TextAnchor align = TextAnchor::MiddleCenter) {
    Node* n = Add(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    auto* l = n->AddComponent<Label>();
    l->text = text;
    l->style.fontSize = fontSize;
    l->style.alignment = align;
    return n;
}

// The main menu's package list, about as the game shows it.
void BuildMenu(Engine& engine) {
    g_nodes = 0;
    Node* canvas = Add(engine.sceneRoot(), "Canvas", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Node* bg = Add(*canvas, "Background", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    bg->AddComponent<Picture>()->sprite = "Sprites/background-menu";
    bg->GetComponent<Picture>()->preserveAspect = false;

    Node* header = Add(*canvas, "Header", {0, 1}, {1, 1}, {0, -110}, {0, 220});
    header->AddComponent<Panel>()->color = {0.1f, 0.1f, 0.2f, 0.6f};
    AddPicture(*header, "Coin Icon", "Sprites/coin", {-420, 0}, {90, 90});
    AddLabel(*header, "Coin Text", "1.250", {-290, 0}, {160, 80}, 52, TextAnchor::MiddleLeft);
    for (int i = 0; i < 5; ++i)
        AddPicture(*header, "Energy", i < 3 ? "Sprites/energy" : "Sprites/energy-empty", {40.f + 80.f * i, 0}, {70, 70});
    AddLabel(*header, "Energy Time", "04:59", {450, 0}, {140, 60}, 40);

    Node* list = Add(*canvas, "Package List", {0, 0}, {1, 1}, {0, -40}, {-80, -520});
    const char* titles[] = {"Paket 1", "Paket 2", "Paket 3", "Paket 4", "Paket 5", "Paket 6",
                            "Paket 7", "Paket 8", "Paket 9", "Paket 10", "Paket 11", "Paket 12"};
    for (int i = 0; i < 12; ++i) {
        float y = 600.f - 110.f * static_cast<float>(i);
        Node* card = AddPicture(*list, "Card", "Sprites/panel", {0, y}, {960, 100}, false);
        AddPicture(*card, "Icon", i < 4 ? "Sprites/package-clear" : i < 6 ? "Sprites/package-open" : "Sprites/package-locked",
                   {-410, 0}, {80, 80});
        AddLabel(*card, "Title", titles[i], {-150, 18}, {400, 50}, 40, TextAnchor::MiddleLeft);
        AddLabel(*card, "Subtitle", std::to_string(i * 3) + "/30 selesai", {-150, -22}, {400, 40}, 28,
                 TextAnchor::MiddleLeft);
        Node* bar = Add(*card, "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {220, -25}, {300, 16});
        bar->AddComponent<Panel>()->color = {0, 0, 0, 0.3f};
        Node* fill = Add(*bar, "Fill", {0, 0}, {0.1f * static_cast<float>(i % 10) + 0.05f, 1}, {0, 0}, {0, 0});
        fill->AddComponent<Panel>()->color = {0.3f, 0.8f, 0.4f, 1};
        for (int s = 0; s < 3; ++s)
            AddPicture(*card, "Star", s < (i % 4) ? "Sprites/star" : "Sprites/star-empty", {160.f + 60.f * s, 20}, {50, 50});
        if (i >= 6) AddPicture(*card, "Lock", "Sprites/lock", {420, 0}, {60, 60});
    }

    Node* bottom = Add(*canvas, "Bottom", {0, 0}, {1, 0}, {0, 150}, {0, 300});
    const char* icons[] = {"Sprites/icon-settings", "Sprites/icon-leaderboard", "Sprites/icon-news",
                           "Sprites/icon-more-games", "Sprites/icon-shop"};
    const char* names[] = {"Atur", "Peringkat", "Berita", "Game Lain", "Toko"};
    for (int i = 0; i < 5; ++i) {
        Node* b = AddPicture(*bottom, "Button", "Sprites/button-secondary-normal", {-400.f + 200.f * i, 40}, {170, 170});
        AddPicture(*b, "Icon", icons[i], {0, 15}, {90, 90});
        AddLabel(*b, "Label", names[i], {0, -60}, {170, 40}, 28);
    }
    Node* play = AddPicture(*bottom, "Play", "Sprites/button-play", {0, -90}, {520, 110}, false);
    AddLabel(*play, "Text", "Main Tantangan \xE2\x8F\xB1", {0, 0}, {500, 90}, 48);
    // Fill up to 200 nodes with the falling coins the menu shows.
    for (int i = 0; g_nodes < 200; ++i) {
        Node* n = AddPicture(*canvas, "Particle", "Sprites/coin-particle",
                             {-500.f + static_cast<float>((i * 137) % 1000), -900.f + static_cast<float>((i * 211) % 1800)},
                             {40, 40});
        n->SetRotation(static_cast<float>(i * 23 % 360));
    }
}

void Setup() {
    static bool once = [] {
        const char* assets = std::getenv("LUMIRAY_ASSETS");
        Resources::SetRoot(assets && *assets ? assets : LUMIRAY_ASSETS_DIR);
        Log::SetEchoLevel(LogLevel::Error);
        return true;
    }();
    (void)once;
}

void BM_HeadlessSoftwareFrame(benchmark::State& state) {
    Setup();
    Engine engine;
    AddStandardModules(engine, {.phases = {ModulePhase::Render}});
    auto* module = engine.GetModule<HeadlessRenderModule>();
    BuildMenu(engine);
    for (int i = 0; i < 3; ++i) module->RenderNow(engine);  // warm the caches
    long long before = platform::testing::AllocationCount();
    for (auto _ : state) module->RenderNow(engine);
    state.counters["allocs_per_frame"] =
        static_cast<double>(platform::testing::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["nodes"] = g_nodes;
    state.SetLabel("software 1080x1920");
}
BENCHMARK(BM_HeadlessSoftwareFrame)->Unit(benchmark::kMillisecond);

// The menu with the mascot's large turning pieces over it, as a celebration shows them: a
// 960 halo and a 1400 glow turned a little more every frame (both larger than the canvas
// once turned, so they are cut at its edges) and a turned bar across the screen.
void BM_HeadlessTurnedLargePictures(benchmark::State& state) {
    Setup();
    Engine engine;
    AddStandardModules(engine, {.phases = {ModulePhase::Render}});
    auto* module = engine.GetModule<HeadlessRenderModule>();
    BuildMenu(engine);
    Node* canvas = engine.sceneRoot().child(0);
    Node* glow = AddPicture(*canvas, "Glow", "Mascot/lumiray-part-glow", {0, 0}, {1400, 1400});
    Node* halo = AddPicture(*canvas, "Halo", "Mascot/lumiray-part-halo", {0, 100}, {960, 960});
    Node* bar = Add(*canvas, "Ribbon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {1600, 140});
    bar->AddComponent<Panel>()->color = {0.9f, 0.3f, 0.2f, 0.8f};
    bar->SetRotation(-12);
    float degrees = 0;
    auto turn = [&] {
        degrees += 1.f;
        halo->SetRotation(18 + degrees);
        glow->SetRotation(-degrees / 2);
    };
    for (int i = 0; i < 3; ++i) {
        turn();
        module->RenderNow(engine);
    }
    long long before = platform::testing::AllocationCount();
    for (auto _ : state) {
        turn();
        module->RenderNow(engine);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(platform::testing::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.SetLabel("software 1080x1920");
}
BENCHMARK(BM_HeadlessTurnedLargePictures)->Unit(benchmark::kMillisecond);

// A zoom into the menu: the background picture 4 times the canvas, drawn upright and then
// mirrored (both reach far past the canvas on every side).
void BM_HeadlessZoomedPicture(benchmark::State& state) {
    Setup();
    Engine engine;
    AddStandardModules(engine, {.phases = {ModulePhase::Render}});
    auto* module = engine.GetModule<HeadlessRenderModule>();
    Node* zoom = Add(engine.sceneRoot(), "Zoom", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    auto* picture = zoom->AddComponent<Picture>();
    picture->sprite = "Sprites/background-menu";
    picture->preserveAspect = false;
    bool mirrored = state.range(0) != 0;
    zoom->SetLocalScale({mirrored ? -4.f : 4.f, 4, 1});
    for (int i = 0; i < 3; ++i) module->RenderNow(engine);
    long long before = platform::testing::AllocationCount();
    for (auto _ : state) module->RenderNow(engine);
    state.counters["allocs_per_frame"] =
        static_cast<double>(platform::testing::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.SetLabel(mirrored ? "software 1080x1920, mirrored" : "software 1080x1920");
}
BENCHMARK(BM_HeadlessZoomedPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Takes the calls and draws nothing.
class CountingContext final : public DrawContext {
public:
    long long calls = 0;
    void FillRect(const Affine&, const LocalRect&, Color) override { ++calls; }
    void DrawPicture(const Affine&, const LocalRect&, const std::string&, Color, bool) override { ++calls; }
    void DrawPixels(const Affine&, const LocalRect&, const PixelBuffer&, Color) override { ++calls; }
    void DrawText(const Affine&, const LocalRect&, const std::string&, const TextStyle&, Color) override { ++calls; }
    Vec2 MeasureText(const std::string&, const TextStyle&, float) override { return {}; }
};

void BM_TreeWalk(benchmark::State& state) {
    Setup();
    Engine engine;
    BuildMenu(engine);
    CountingContext context;
    for (auto _ : state) {
        DrawUi(engine, context);
    }
    benchmark::DoNotOptimize(context.calls);
    state.counters["nodes"] = g_nodes;
}
BENCHMARK(BM_TreeWalk)->Unit(benchmark::kMicrosecond);

// A window on whatever video driver is available (offscreen when there is no display).
void BM_WindowFrame(benchmark::State& state) {
    Setup();
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    bool software = state.range(2) != 0;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, w, h, software ? 0 : SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window && !software ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::string label = std::string(info.name) + " " + std::to_string(w) + "x" + std::to_string(h);
    if (std::string(info.name).rfind("opengl", 0) == 0) {
        using GetString = const unsigned char* (*)(unsigned);
        if (auto* gl = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
            if (const unsigned char* name = gl(0x1F01)) label += std::string(" (") + reinterpret_cast<const char*>(name) + ")";
    }
    {
        Engine engine;
        AddStandardModules(engine, {.phases = {ModulePhase::Render}, .headless = false, .window = renderer});
        auto* module = engine.GetModule<WindowRenderModule>();
        BuildMenu(engine);
        for (int i = 0; i < 3; ++i) module->Render(engine);
        long long before = platform::testing::AllocationCount();
        double draw = 0;
        for (auto _ : state) {
            module->Render(engine);
            draw += module->lastDrawSeconds();
        }
        state.counters["allocs_per_frame"] =
            static_cast<double>(platform::testing::AllocationCount() - before) / static_cast<double>(state.iterations());
        state.counters["draw_ms"] = 1000.0 * draw / static_cast<double>(state.iterations());
    }
    state.SetLabel(label);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_WindowFrame)->Args({540, 960, 0})->Args({1080, 1920, 0})->Args({540, 960, 1})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform

int main(int argc, char** argv) {
    // Without a display the window benchmarks use SDL's offscreen driver (EGL when present).
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
