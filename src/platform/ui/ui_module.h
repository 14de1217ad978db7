// UiModule: the widgets' once-a-frame work after the components' own steps — layout of
// groups and size fitters, scrolling lists' inertia and spring back, and the focus of
// input fields that went away. Add it to every engine that shows widgets.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/engine.h"

namespace platform {

class UiModule : public EngineModule {
public:
    ModulePhase phase() const override { return ModulePhase::Layout; }
    void AfterFrame(Engine& engine) override;

    // Runs the layout pass over a tree now (tests, and code that reads positions at once).
    static void LayoutNow(Node& root);

private:
    void Refresh(Engine& engine);

    // Nodes with layout or scrolling work, in tree order; rebuilt when the tree changes.
    std::vector<Handle<Node>> _nodes;
    std::uint64_t _version = ~std::uint64_t{0};
    Engine* _engine = nullptr;
};

}  // namespace platform
