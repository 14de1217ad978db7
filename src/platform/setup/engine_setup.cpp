/*
 * Picks engine modules by phase and hands them to the engine. Each phase is looked up in the
 * setup's list, so the order of that list has no effect on the order of the steps here. Network,
 * layout, sound and render are skipped when the engine already holds their module, while tweens
 * and animation go through their modules' own Install.
 */
#include "platform/setup/engine_setup.h"

#include <algorithm>
#include <memory>

#include "platform/anim/anim_module.h"
#include "platform/anim/register.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/register.h"
#include "platform/net/net_module.h"
#include "platform/render/render_module.h"
#include "platform/tween/register.h"
#include "platform/tween/tween.h"
#include "platform/ui/register.h"
#include "platform/ui/ui_module.h"

namespace platform {

void RegisterEngineTypes() {
    RegisterUiTypes();
    RegisterTweenTypes();
    RegisterAnimTypes();
    RegisterAudioTypes();
}

void AddStandardModules(Engine& engine, const EngineSetup& setup) {
    auto wanted = [&](ModulePhase phase) {
        return std::find(setup.phases.begin(), setup.phases.end(), phase) != setup.phases.end();
    };
    if (wanted(ModulePhase::Network) && !engine.GetModule<NetModule>()) engine.AddModule(std::make_unique<NetModule>());
    if (wanted(ModulePhase::Tweens)) TweenModule::Install(engine);
    if (wanted(ModulePhase::Animation)) AnimModule::Install(engine);
    if (wanted(ModulePhase::Layout) && !engine.GetModule<UiModule>()) engine.AddModule(std::make_unique<UiModule>());
    if (wanted(ModulePhase::Sound) && !engine.GetModule<AudioModule>())
        engine.AddModule(std::make_unique<AudioModule>(setup.headless ? AudioOutput::Silent : AudioOutput::Device));
    // Either render module counts as present, so a later call cannot put a second kind beside the
    // first. A window wins even if headless keeps its default of true.
    if (wanted(ModulePhase::Render) && !engine.GetModule<WindowRenderModule>() && !engine.GetModule<HeadlessRenderModule>()) {
        if (setup.window) engine.AddModule(std::make_unique<WindowRenderModule>(setup.window));
        else if (setup.headless) engine.AddModule(std::make_unique<HeadlessRenderModule>());
    }
}

}  // namespace platform
