#include "platform/core/routine.h"

#include <exception>

#include "platform/core/log.h"

namespace platform {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown exception");
    }
}

void Routine::Start() {
    if (_h && !_h.done() && _h.promise().kind == WaitKind::None) {
        _h.promise().kind = WaitKind::NextFrame;  // placeholder until the first wait sets its own
        _h.promise().frameStamp = ~std::uint64_t{0};
        _h.resume();
    }
}

namespace {

bool Ready(Routine::promise_type& p, bool endOfFrame) {
    switch (p.kind) {
        case WaitKind::EndOfFrame: return endOfFrame;
        case WaitKind::None: return !endOfFrame;
        case WaitKind::NextFrame: return !endOfFrame && RoutineFrame() > p.frameStamp;
        case WaitKind::Seconds: return !endOfFrame && RoutineScaledTime() >= p.until;
        case WaitKind::RealSeconds: return !endOfFrame && RoutineRealTime() >= p.until;
        case WaitKind::Until: return !endOfFrame && (!p.condition || p.condition());
        case WaitKind::Completion: return !endOfFrame && (!p.completion || p.completion->done.load());
        case WaitKind::Child: return false;
    }
    return false;
}

}  // namespace

bool Routine::Step(bool endOfFrame) {
    if (!_h || _h.done()) return true;
    CoHandle leaf = _h;
    while (leaf.promise().kind == WaitKind::Child && leaf.promise().child) leaf = leaf.promise().child;
    auto& p = leaf.promise();
    if (Ready(p, endOfFrame)) {
        p.kind = WaitKind::None;
        p.condition = nullptr;
        p.completion = nullptr;
        leaf.resume();
    }
    return _h.done();
}

}  // namespace platform
