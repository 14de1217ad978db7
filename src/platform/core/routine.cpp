/*
 * Drives the coroutines declared in the header. Start runs a fresh routine to its first wait;
 * after that Step follows the child links from the outermost routine to the innermost, asks Ready
 * whether that wait is over in the current phase, and resumes only that one. A finished child
 * passes control to its parent through the continuation, within the same step.
 */
#include "platform/core/routine.h"

#include <exception>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/node.h"

namespace platform {

namespace {

const Component* g_runningOwner = nullptr;

// "of GameControl on node "Game Control" (Scenes/Game Scene)"; empty outside the engine.
std::string OwnerText() {
    const Component* c = g_runningOwner;
    if (!c) return {};
    std::string text = " of " + std::string(c->typeName().empty() ? "an unregistered component" : c->typeName());
    const Node& n = c->node();
    text += " on node \"" + n.Path() + "\"";
    const std::string& file = n.sourceFile();
    text += file.empty() ? std::string(" (made in code)") : " (" + file + ")";
    return text;
}

}  // namespace

const Component* SetRunningRoutineOwner(const Component* owner) { return std::exchange(g_runningOwner, owner); }

// Rethrows to get at the exception's text. Because nothing escapes from here, the coroutine goes
// on to its final suspension: it counts as done, and a parent waiting for it is resumed.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine" + OwnerText() + " stopped by an exception: " + e.what());
    } catch (...) {
        Log::Error("Routine" + OwnerText() + " stopped by an unknown exception");
    }
}

void Routine::Start() {
    if (_h && !_h.done() && _h.promise().kind == WaitKind::None) {
        _h.promise().kind = WaitKind::NextFrame;  // placeholder until the first wait sets its own
        // No frame number exceeds this stamp, so the placeholder can never become ready.
        _h.promise().frameStamp = ~std::uint64_t{0};
        _h.resume();
    }
}

namespace {

bool Ready(Routine::promise_type& p, bool endOfFrame) {
    switch (p.kind) {
        case WaitKind::EndOfFrame: return endOfFrame;
        case WaitKind::None: return !endOfFrame;
        // Strictly greater: a wait begun in frame 8 is ready from frame 9 on.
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

void Routine::Postpone(double scaledSeconds, double realSeconds) {
    if (!_h || _h.done()) return;
    CoHandle leaf = _h;
    while (leaf.promise().kind == WaitKind::Child && leaf.promise().child) leaf = leaf.promise().child;
    auto& p = leaf.promise();
    if (p.kind == WaitKind::Seconds) p.until += scaledSeconds;
    else if (p.kind == WaitKind::RealSeconds) p.until += realSeconds;
}

bool Routine::Step(bool endOfFrame) {
    if (!_h || _h.done()) return true;
    CoHandle leaf = _h;
    while (leaf.promise().kind == WaitKind::Child && leaf.promise().child) leaf = leaf.promise().child;
    auto& p = leaf.promise();
    if (Ready(p, endOfFrame)) {
        // Cleared before resuming, because the resumed body stores its next wait in this same
        // promise. After the resume p must not be touched: a child that ended may already have
        // been destroyed by its parent.
        p.kind = WaitKind::None;
        p.condition = nullptr;
        p.completion = nullptr;
        leaf.resume();
    }
    return _h.done();
}

}  // namespace platform
