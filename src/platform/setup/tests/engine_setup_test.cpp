/*
 * Checks which modules a setup brings, that a repeated call keeps them, and that the type
 * registration reaches the registry. Modules turns an engine into a row of flags, which the table
 * test compares with the expected row for each setup. The other tests look at module addresses and
 * registry entries directly.
 */
#include <gtest/gtest.h>

#include "platform/anim/anim_module.h"
#include "platform/audio/audio_module.h"
#include "platform/core/registry.h"
#include "platform/tween/ease.h"
#include "platform/net/net_module.h"
#include "platform/render/render_module.h"
#include "platform/setup/engine_setup.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_module.h"

namespace platform {
namespace {

struct Present {
    bool net, tweens, anim, ui, audio, render;
    bool operator==(const Present&) const = default;
};

// The render flag looks for the headless module alone, so a WindowRenderModule would read as
// false.
Present Modules(const Engine& e) {
    return {e.GetModule<NetModule>() != nullptr,    e.GetModule<TweenModule>() != nullptr,
            e.GetModule<AnimModule>() != nullptr,   e.GetModule<UiModule>() != nullptr,
            e.GetModule<AudioModule>() != nullptr,  e.GetModule<HeadlessRenderModule>() != nullptr};
}

TEST(EngineSetup, AddsTheModulesOfThePhasesAskedFor) {
    struct Case {
        const char* name;
        EngineSetup setup;
        Present expected;
    };
    // The expected flags follow the field order of Present: net, tweens, anim, ui, audio, render.
    // An empty pair of braces sets all six to false.
    const Case cases[] = {
        {"the standard set, headless", {}, {true, true, true, true, true, true}},
        {"widgets only", {.phases = {ModulePhase::Layout}}, {false, false, false, true, false, false}},
        {"animation brings its tweens", {.phases = {ModulePhase::Animation}}, {false, true, true, false, false, false}},
        {"a window host draws itself", {.phases = {ModulePhase::Render}, .headless = false}, {}},
        {"input and the game's own phase are not the set's", {.phases = {ModulePhase::Input, ModulePhase::Other}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        AddStandardModules(engine, c.setup);
        EXPECT_EQ(Modules(engine), c.expected);
    }
}

TEST(EngineSetup, ASecondCallKeepsTheModulesThere) {
    Engine engine;
    AddStandardModules(engine);
    // The addresses are kept because a replaced module would still be found by type; an equal
    // pointer shows that the first one stayed.
    auto* ui = engine.GetModule<UiModule>();
    auto* render = engine.GetModule<HeadlessRenderModule>();
    AddStandardModules(engine);
    EXPECT_EQ(engine.GetModule<UiModule>(), ui);
    EXPECT_EQ(engine.GetModule<HeadlessRenderModule>(), render);
}

TEST(EngineSetup, RegistersTheEngineTypes) {
    RegisterEngineTypes();
    RegisterEngineTypes();  // once is enough; twice is harmless
    for (const char* type : {"Text", "Button", "Animator", "AudioSource"})
        EXPECT_NE(TypeRegistry::Instance().Find(type), nullptr) << type;
    EXPECT_NE(TypeRegistry::Instance().FindEnum(typeid(Ease)), nullptr);
}

}  // namespace
}  // namespace platform
