// Animator: plays an animation controller (docs/animation-format.md) on its node: keeps
// the parameters, runs the current state's clip on the node and its children, follows
// transitions, fires animation events (bound operations) and state enter / exit hooks.
//
//   animator->SetTrigger("shake");
//   animator->SetInteger("reminder", 2);
//   animator->SetBool("isClear", true);
//
// Switching the node (or the component) off and on again restarts the default state;
// parameters keep their values.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/anim_module.h"
#include "platform/anim/animator_controller.h"
#include "platform/core/callback_list.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"

namespace platform {

class Graphic;
class UiGroup;

class Animator : public Component, public AnimatedComponent {
public:
    AnimationPath controller;   // "Animations/Shake"
    float speed = 1;            // multiplies every state's speed
    bool unscaledTime = false;  // keeps playing while the game's time scale is 0

    // Raised with the state's name after it is entered / before it is left.
    CallbackList<std::string> onStateEnter;
    CallbackList<std::string> onStateExit;

    // ---- parameters (an unknown name logs once per animator and does nothing)
    void SetTrigger(std::string name);
    void ResetTrigger(std::string name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // ---- states
    // Enters the state at once (again from its start when it is the current one).
    void Play(std::string state);
    void PlayAt(std::string_view state, float normalizedTime);
    // Name of the current state; empty without a controller.
    const std::string& currentState() const;
    bool IsInState(std::string_view state) const { return currentState() == state; }
    // Seconds in the current state divided by its clip's length (1 for an empty state).
    float normalizedTime() const;
    // Loads another controller and enters its default state.
    void SetController(std::string resourcePath);
    const AnimatorController* controllerData() const { return _ctrl.get(); }

    // Advances by the frame's time (the AnimModule calls this).
    void AdvanceAnimation(float scaledDelta, float unscaledDelta) override;

    void OnCreate() override;
    void OnFrame() override;

    static void Register(TypeRegistry& r);

private:
    struct ParamValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Bound {
        Handle<Node> node;
        Handle<Graphic> graphic;
        Handle<UiGroup> group;
        float base = 0;
        // What the animator itself wrote last; a different value now means game code set it.
        float written = 0;
        bool hasWritten = false;
    };

    void EnsureLoaded();
    int Param(std::string_view name) const;
    void EnterState(int state, float normalizedTime);
    void ExitState();
    void Bind();
    void ApplyPose();
    float LocalTime() const;
    // Fires the current clip's events with prev < t <= now; false when one of them changed the state.
    bool FireEvents(float prev, float now);
    bool FireRange(float from, float to, bool includeFrom);
    bool ConditionsHold(const AnimTransition& t) const;
    bool TryTransitions();
    void CallBehaviours(bool enter);

    std::shared_ptr<const AnimatorController> _ctrl;
    bool _loaded = false;
    bool _driven = false;
    std::vector<ParamValue> _params;
    std::vector<std::vector<Handle<Component>>> _behaviours;  // per state
    int _state = -1;
    float _time = 0;  // seconds into the current state's clip
    std::uint64_t _serial = 0;  // bumped at every state entry
    std::uint64_t _lastFrame = 0;
    int _entering = 0;  // nesting of EnterState
    // Set while starting over after the animator was off: the old state puts back only the
    // values nobody changed while the animator slept (game code may have set the others).
    bool _restarting = false;
    std::vector<Bound> _bound;  // one per curve of the current clip
    std::vector<bool> _eventWarned;
    mutable std::set<std::string, std::less<>> _warned;
};

}  // namespace platform
