// Engine core costs: parsing and instantiating a 200-node layout, and one frame of an idle
// tree at several sizes (the cost should grow linearly).
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "platform/core/registry.h"

using namespace platform;

namespace {

// Times two parts of the engine core with a small component type of its own. One benchmark makes a
// JSON layout text once, then times parsing and instantiating it on each pass, with the teardown
// kept off the clock. The other builds a node tree by hand and times whole frames over it at two
// sizes, from which the library fits the growth. The types are registered first, because the
// layout text refers to the component by its registered name.
class Idle : public Component {
public:
    int value = 0;
    float speed = 1;
    std::string label;
    Callbacks onDone;
};

void Register() {
    TypeRegistry::Instance()
        .Type<Idle>("Idle")
        .Field("value", &Idle::value)
        .Field("speed", &Idle::speed)
        .Field("label", &Idle::label)
        .Field("onDone", &Idle::onDone);
}

// A menu-like tree: 20 panels of 9 entries, each entry with a component.
std::string MenuLayout(int nodes) {
    std::string s = R"({"root": {"name": "Root", "id": "root", "components": [{"type": "Idle"}], "children": [)";
    int made = 1;
    // The root counts as node 1, and each panel adds itself and up to 9 entries. For 200 nodes, 19
    // full panels bring the count to 191, the twentieth panel makes 192, and its entry loop stops
    // after 8 entries at 200.
    for (int p = 0; made < nodes; ++p) {
        if (p) s += ",";
        s += R"({"name": "Panel)" + std::to_string(p) + R"(", "rect": {"anchors": "stretch"}, "children": [)";
        ++made;
        for (int i = 0; i < 9 && made < nodes; ++i, ++made) {
            if (i) s += ",";
            // Entry names repeat from panel to panel, so the id is taken from the running node
            // count, which does not repeat.
            s += R"({"name": "Entry)" + std::to_string(i) + R"(", "id": "e)" + std::to_string(made) +
                 R"(", "rect": {"pos": [0, )" + std::to_string(i * 120) +
                 R"(], "size": [800, 110]}, "components": [{"type": "Idle", "fields": {"value": 3, "speed": 1.5, "label": "x", "onDone": [{"target": "root", "op": "SetActive", "arg": true}]}}]})";
        }
        s += "]}";
    }
    return s + "]}}";
}

void BM_LayoutParseAndInstantiate200(benchmark::State& state) {
    Register();
    std::string text = MenuLayout(200);
    Engine engine;
    for (auto _ : state) {
        auto doc = Json::parse(text);
        auto result = Layouts::InstantiateJson(doc, "bench", engine.sceneRoot());
        benchmark::DoNotOptimize(result.root());
        state.PauseTiming();
        // Each pass adds a tree under the same scene root. Without this the scene would grow with
        // every iteration.
        result.root()->DestroyNow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LayoutParseAndInstantiate200)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& state) {
    Register();
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    Node* root = engine.sceneRoot().CreateChild("Root");
    // Only the entries carry a component, and N counts them alone: 1000 gives 100 panels and 1000
    // entries.
    for (int p = 0; p < count / 10; ++p) {
        Node* panel = root->CreateChild("Panel");
        for (int i = 0; i < 10 && p * 10 + i < count; ++i) panel->CreateChild("Entry")->AddComponent<Idle>();
    }
    // One frame before the timed loop keeps first-frame work out of the result.
    engine.RunFrame(1.f / 60);
    for (auto _ : state) engine.RunFrame(1.f / 60);
    state.SetComplexityN(count);
}
BENCHMARK(BM_IdleFrame)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
