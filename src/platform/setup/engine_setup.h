// The engine's standard set-up: its component types and its modules. The game's set-up
// (app/game_setup) builds on it; the engine's own tests, the fuzz targets and the benchmarks
// call it directly. An engine that needs only part of the set names the phases it wants; the
// engine keeps its modules in phase order whoever adds them.
#pragma once

#include <vector>

#include "platform/core/engine.h"

struct SDL_Renderer;

namespace platform {

// The phases the standard set fills, and the module each brings:
//   Network    NetModule: web answers reach the game on the main thread
//   Tweens     TweenModule
//   Animation  AnimModule (and the tweens it runs on)
//   Layout     UiModule: widget layout and scrolling
//   Sound      AudioModule: a device, or silent with true clip lengths (headless)
//   Render     WindowRenderModule on the given renderer; else, headless, frames drawn on
//              request (HeadlessRenderModule); else none: the window host draws
// Input belongs to the host (it reads its own devices) and Other to the game.
inline const std::vector<ModulePhase> kStandardPhases = {ModulePhase::Network, ModulePhase::Tweens,
                                                         ModulePhase::Animation, ModulePhase::Layout,
                                                         ModulePhase::Sound, ModulePhase::Render};

struct EngineSetup {
    std::vector<ModulePhase> phases = kStandardPhases;
    bool headless = true;
    SDL_Renderer* window = nullptr;
};

// Registers the component types and enumerations of the widgets, tweens, animation and
// sound (once).
void RegisterEngineTypes();
// Adds the modules of the phases asked for (a phase the engine already has a module for is
// left as it is).
void AddStandardModules(Engine& engine, const EngineSetup& setup = {});

}  // namespace platform
