// AnimModule: advances every Animator and SkeletonView once per frame, after the
// components' per-frame steps (the engine's after-frame phase), so parameters set during
// a frame take effect in the same frame. Without the module each of them advances itself
// in its own per-frame step.
#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/handle.h"

namespace platform {

class Component;

// What the module advances.
class AnimatedComponent {
public:
    virtual ~AnimatedComponent() = default;
    virtual void AdvanceAnimation(float scaledDelta, float unscaledDelta) = 0;
};

class AnimModule : public EngineModule {
public:
    ModulePhase phase() const override { return ModulePhase::Animation; }
    // The engine's module, added when missing; hosts call it while setting up (adding a
    // module from inside another module's hook is not safe). Also installs the TweenModule.
    static AnimModule& Install(Engine& engine);

    void AfterFrame(Engine& engine) override;
    // Components register themselves at creation.
    void Add(Component& component, AnimatedComponent& animated);
    // Adds component to the module of its engine; false when there is no engine or module
    // (the component then advances itself).
    static bool Join(Component& component, AnimatedComponent& animated);
    std::size_t size() const { return _entries.size(); }

private:
    struct Entry {
        Handle<Component> component;
        AnimatedComponent* animated;
    };
    std::vector<Entry> _entries;
};

}  // namespace platform
