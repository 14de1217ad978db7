// Routines: stepwise work as C++20 coroutines owned by a component.
//
//   Routine Blink(Image* img) {
//       co_await WaitSeconds{0.5f};      // scaled game time
//       co_await WaitRealSeconds{1};     // unscaled
//       co_await NextFrame();
//       co_await WaitEndOfFrame();
//       co_await WaitUntil([&] { return done; });
//       co_await completion;             // a Completion finished elsewhere (a download)
//       co_await OtherRoutine();         // runs inline; resumes when it ends
//   }
//   component->StartRoutine(Blink(img));
//
// A routine runs at once until its first wait. The engine resumes waiting routines in the
// frame's routine phase (end-of-frame waits in the end-of-frame phase). Routines die with
// their component and stop when its node is switched off; under a paused node they wait,
// and a timed wait keeps the time it had left.
#pragma once

#include <atomic>
#include "platform/core/compat.h"  // <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until, Completion, Child };

// A one-shot completion flag that routines can wait for. Thread-safe to finish.
class Completion {
public:
    void Finish() { _state->done.store(true); }
    bool done() const { return _state->done.load(); }
    void Reset() { _state->done.store(false); }
    struct State {
        std::atomic<bool> done{false};
    };
    const std::shared_ptr<State>& state() const { return _state; }

private:
    std::shared_ptr<State> _state = std::make_shared<State>();
};

class Routine {
public:
    struct promise_type;
    using CoHandle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitKind kind = WaitKind::None;
        double until = 0;
        std::uint64_t frameStamp = 0;
        std::function<bool()> condition;
        std::shared_ptr<Completion::State> completion;
        CoHandle child;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
#if defined(__wasm__) && !defined(__wasm_tail_call__)
            // Symmetric transfer needs WebAssembly tail calls, which not every phone's browser
            // has: resume the parent from here (routines nest only a few levels).
            void await_suspend(CoHandle h) noexcept {
                if (auto next = h.promise().continuation) next.resume();
            }
#else
            std::coroutine_handle<> await_suspend(CoHandle h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
#endif
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(CoHandle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(_h); }
    bool done() const { return !_h || _h.done(); }

    // Runs the routine until its next wait (the first call starts it).
    void Start();
    // Resumes the innermost routine if what it waits for is ready. Returns true once done.
    // endOfFrame selects the end-of-frame phase.
    bool Step(bool endOfFrame);
    // Moves the deadline of a timed wait later (a paused owner): scaled and real seconds.
    void Postpone(double scaledSeconds, double realSeconds);

    // Awaiting a routine runs it inline.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    void Reset() {
        if (_h) _h.destroy();
        _h = {};
    }
    CoHandle _h;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() {
        child.Start();
        return child.done();
    }
    void await_suspend(CoHandle parent) {
        parent.promise().kind = WaitKind::Child;
        parent.promise().child = child._h;
        child._h.promise().continuation = parent;
    }
    void await_resume() {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

class Component;

// The component whose routine runs at the moment (the engine sets it around every step), so an
// exception that stops a routine is logged with its component, node and layout file.
// Returns the previous one, to be put back.
const Component* SetRunningRoutineOwner(const Component* owner);

// Current time sources; set by the engine.
double RoutineScaledTime();
double RoutineRealTime();
std::uint64_t RoutineFrame();

struct WaitSeconds {
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::CoHandle h) const {
        h.promise().kind = WaitKind::Seconds;
        h.promise().until = RoutineScaledTime() + seconds;
    }
    void await_resume() const {}
};

struct WaitRealSeconds {
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::CoHandle h) const {
        h.promise().kind = WaitKind::RealSeconds;
        h.promise().until = RoutineRealTime() + seconds;
    }
    void await_resume() const {}
};

struct NextFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::CoHandle h) const {
        h.promise().kind = WaitKind::NextFrame;
        h.promise().frameStamp = RoutineFrame();
    }
    void await_resume() const {}
};

struct WaitEndOfFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::CoHandle h) const { h.promise().kind = WaitKind::EndOfFrame; }
    void await_resume() const {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::CoHandle h) {
        h.promise().kind = WaitKind::Until;
        h.promise().condition = std::move(condition);
    }
    void await_resume() const {}
};

inline auto operator co_await(const Completion& c) {
    struct Awaiter {
        std::shared_ptr<Completion::State> state;
        bool await_ready() const { return state->done.load(); }
        void await_suspend(Routine::CoHandle h) {
            h.promise().kind = WaitKind::Completion;
            h.promise().completion = state;
        }
        void await_resume() const {}
    };
    return Awaiter{c.state()};
}

}  // namespace platform
