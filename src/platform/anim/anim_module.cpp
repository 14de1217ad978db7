/*
 * Keeps a list of animated components and advances them in the engine's after-frame phase. A
 * component joins through Join, which finds the module on the component's engine; AfterFrame then
 * passes both the scaled and the unscaled frame time to the entries that are active and not
 * paused.
 */
#include "platform/anim/anim_module.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/tween/tween.h"

namespace platform {

AnimModule& AnimModule::Install(Engine& engine) {
    TweenModule::Install(engine);
    if (AnimModule* m = engine.GetModule<AnimModule>()) return *m;
    return *engine.AddModule(std::make_unique<AnimModule>());
}

void AnimModule::Add(Component& component, AnimatedComponent& animated) {
    _entries.push_back({Handle<Component>(&component), &animated});
}

bool AnimModule::Join(Component& component, AnimatedComponent& animated) {
    Engine* e = component.engine();
    AnimModule* m = e ? e->GetModule<AnimModule>() : nullptr;
    if (!m) return false;
    m->Add(component, animated);
    return true;
}

void AnimModule::AfterFrame(Engine& engine) {
    const float scaled = engine.deltaTime();
    const float unscaled = engine.unscaledDeltaTime();
    bool stale = false;
    // By index: an animation event may create animated components, which append here.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Component* c = _entries[i].component.get();
        if (!c || c->isDestroying()) {
            // A component still being destroyed is only skipped; its entry is dropped in a later
            // frame, once its handle reads null. Removal waits until after the loop so that the
            // indices stay valid.
            stale = stale || !c;
            continue;
        }
        // Under a paused node an animation holds its pose and time.
        if (c->isActiveAndEnabled() && !c->node().pausedInHierarchy())
            _entries[i].animated->AdvanceAnimation(scaled, unscaled);
    }
    if (stale) std::erase_if(_entries, [](const Entry& e) { return !e.component.get(); });
}

}  // namespace platform
