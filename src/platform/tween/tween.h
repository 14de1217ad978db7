// Tweens: values of nodes, graphics and UI groups animated towards a target over time.
//
//   Tweens::MoveX(panel, 0, 0.85f).OnComplete([this] { _isSliding = false; });
//   Tweens::Fade(icon, 0, 0.65f).Ease(Ease::Linear).Delay(1);
//   Tweens::RotateBy(particle, 270, 2.5f).Ease(Ease::Linear).RepeatIncremental();
//
// A tween starts where its target stands when its delay has run out, and runs on scaled
// game time unless told otherwise. Tweens hold handles: they die silently (no callbacks)
// as soon as their target, or the owner named with Owner(), is destroyed or queued for
// destruction. Completion callbacks run after the final value is written. Every tween
// belongs to a node: Pause, Resume, Kill and IsTweening act on all of a node's tweens,
// including those of its graphic and UI group. A tween whose target or owner lies under a
// paused node (Node::SetPaused) waits, unscaled or not, and goes on from there.
//
// Hosts install the TweenModule while setting up (TweenModule::Install); a tween made
// before that installs it on first use.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/tween/ease.h"

namespace platform {

class Graphic;
class UiGroup;
class Component;
class Node;
struct TweenState;

// Refers to one tween; every call on a finished or cancelled tween does nothing.
class TweenHandle {
public:
    TweenHandle() = default;

    // Seconds to wait before starting (in the tween's own time base).
    TweenHandle& Delay(float seconds);
    TweenHandle& Ease(platform::Ease ease);
    // Called once, when the delay has run out and the tween takes its starting value.
    TweenHandle& OnStart(std::function<void()> fn);
    // Called once after the final value is written (never for endless repeats or cancels).
    TweenHandle& OnComplete(std::function<void()> fn);
    // Runs on unscaled time: it keeps going while the game's time is stopped.
    TweenHandle& IgnoreTimeScale(bool ignore = true);
    // Positions and sizes are rounded to whole canvas units as they are written.
    TweenHandle& Snap(bool snap = true);
    // Plays `plays` times in all (-1: forever), each play adding the same change again,
    // e.g. a spin of 270 degrees that keeps turning.
    TweenHandle& RepeatIncremental(int plays = -1);
    // The tween also dies with owner (the component whose state its callbacks touch), so a
    // completion never reaches a destroyed component.
    TweenHandle& Owner(Component& owner);

    void Cancel();
    // Waiting for its delay, running or paused.
    bool IsRunning() const;
    bool valid() const { return _id != 0; }

private:
    friend class TweenModule;
    friend class Tweens;
    TweenState* Find() const;
    std::weak_ptr<std::vector<TweenState>> _list;
    std::uint64_t _id = 0;
};

// The engine module that advances every tween once per frame, after the components'
// per-frame steps. One per engine; Tweens adds it on first use if the host did not.
class TweenModule : public EngineModule {
public:
    ModulePhase phase() const override { return ModulePhase::Tweens; }
    TweenModule();
    ~TweenModule() override;

    // The engine's module, added when missing. Hosts call this while setting up: adding a
    // module from inside another module's hook is not safe.
    static TweenModule& Install(Engine& engine);

    void AfterFrame(Engine& engine) override;
    // Advances every tween by the given times (AfterFrame passes the frame's times).
    void Advance(float scaledDelta, float unscaledDelta, std::uint64_t frame);

    // frame: the engine's frame count now; the tween counts time from the next frame.
    TweenHandle Add(TweenState state, std::uint64_t frame);
    void Pause(const Node& node);
    void Resume(const Node& node);
    void Kill(const Node& node);
    bool IsTweening(const Node& node) const;
    // Tweens that are waiting, running or paused.
    int Count() const;

private:
    std::shared_ptr<std::vector<TweenState>> _tweens;
    std::uint64_t _nextId = 1;
};

class Tweens {
public:
    // World (canvas) position.
    static TweenHandle Move(Node& node, Vec3 to, float seconds);
    static TweenHandle MoveX(Node& node, float x, float seconds);
    static TweenHandle MoveY(Node& node, float y, float seconds);
    // Position in the parent's space.
    static TweenHandle MoveLocal(Node& node, Vec3 to, float seconds);
    static TweenHandle MoveLocalX(Node& node, float x, float seconds);
    static TweenHandle MoveLocalY(Node& node, float y, float seconds);
    // Anchored position of the screen rectangle.
    static TweenHandle MoveAnchored(Node& node, Vec2 to, float seconds);
    static TweenHandle MoveAnchoredX(Node& node, float x, float seconds);
    static TweenHandle MoveAnchoredY(Node& node, float y, float seconds);
    // To an absolute rotation in degrees, the short way round (at most 180 degrees).
    static TweenHandle Rotate(Node& node, float degrees, float seconds);
    // By an amount of degrees, as many turns as it says.
    static TweenHandle RotateBy(Node& node, float degrees, float seconds);
    static TweenHandle Scale(Node& node, Vec3 to, float seconds);
    // Size offsets of the screen rectangle (its size for unstretched anchors).
    static TweenHandle Size(Node& node, Vec2 to, float seconds);
    // Colour and alpha of a graphic.
    static TweenHandle Tint(Graphic& graphic, Color to, float seconds);
    static TweenHandle Fade(Graphic& graphic, float alpha, float seconds);
    static TweenHandle Fade(UiGroup& group, float alpha, float seconds);
    // Any value: fn receives the eased value every frame.
    // The tween belongs to owner's node and dies with owner.
    static TweenHandle Value(Component& owner, float from, float to, float seconds, std::function<void(float)> fn);
    // A value read through get when the tween starts and written through set every frame
    // (an audio source's volume:
    //   Tweens::Fade(*music, [music] { return music->volume(); }, [music](float v) { music->SetVolume(v); }, 0, 1)).
    static TweenHandle Fade(Component& owner, std::function<float()> get, std::function<void(float)> set, float to,
                            float seconds);

    static void Pause(const Node& node);
    static void Resume(const Node& node);
    // Cancels the node's tweens without their completion callbacks.
    static void Kill(const Node& node);
    static bool IsTweening(const Node& node);
    // Live tweens of the current engine.
    static int Count();
};

}  // namespace platform
