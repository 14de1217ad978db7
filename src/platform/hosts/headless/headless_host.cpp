/*
 * Drives an engine by hand: each frame moves time on by the same fixed step, whatever the real
 * time taken. The constructor settles the clock and then shares Restart with later restarts.
 */
#include "platform/hosts/headless/headless_host.h"

#include "platform/input/input.h"

namespace platform {

DateTime HeadlessHost::DefaultClockStart() { return DateTime::FromCivil(2026, 3, 2, 9, 0, 0, DateTime::Kind::Utc); }

HeadlessHost::HeadlessHost(Setup setup, float frameStep) : _setup(std::move(setup)), _frameStep(frameStep) {
    // A virtual clock set earlier is kept, so a caller can choose the start time before making the
    // host.
    if (!Clock::isVirtual()) Clock::UseVirtual(DefaultClockStart());
    Restart();
}

HeadlessHost::~HeadlessHost() {
    if (_engine) _engine->SendAppQuit();
    _engine.reset();
}

void HeadlessHost::Restart() {
    if (_engine) {
        _engine->SendAppQuit();
        _engine.reset();
    }
    // Input state is static and would otherwise outlive the old engine.
    Input::Reset();
    _engine = std::make_unique<Engine>();
    _engine->AddModule(std::make_unique<InputModule>());
    if (_setup) _setup(*_engine);
}

void HeadlessHost::Frame() { _engine->RunFrame(_frameStep); }

void HeadlessHost::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void HeadlessHost::Advance(double seconds) {
    // The tiny allowance keeps rounding in the summed steps from costing an extra frame.
    double end = _engine->unscaledTime() + seconds - 1e-9;
    while (_engine->unscaledTime() < end) Frame();
}

}  // namespace platform
