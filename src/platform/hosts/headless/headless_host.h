// HeadlessHost: runs the engine without a display or sound device on a virtual clock with a
// fixed frame step, for tests, screenshots, benchmarks and level verification.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/time.h"

namespace platform {

class HeadlessHost {
public:
    // Adds the engine's modules (the app supplies a setup function for the ones that live in
    // other libraries: rendering, audio, tweens, animation).
    using Setup = std::function<void(Engine&)>;
    explicit HeadlessHost(Setup setup = {}, float frameStep = 1.f / 60.f);
    ~HeadlessHost();

    Engine& engine() { return *_engine; }
    float frameStep() const { return _frameStep; }
    // One frame of frameStep.
    void Frame();
    void Frames(int count);
    // Runs frames until at least seconds of unscaled time have passed.
    void Advance(double seconds);
    // Throws the engine away and starts a new one (a restart of the app); the app's restart
    // hook reloads whatever static state a real restart would lose.
    void Restart();

    // The virtual date-time start used by every headless run unless a script sets it.
    static DateTime DefaultClockStart();

private:
    Setup _setup;
    float _frameStep;
    std::unique_ptr<Engine> _engine;
};

}  // namespace platform
