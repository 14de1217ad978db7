// Component: behaviour carried by a node. The engine calls the lifecycle steps:
//   OnCreate       once, when the node is first active in the tree (a node loaded inactive
//                  gets it when it is switched on)
//   OnFirstFrame   once, before the component's first OnFrame or OnPhysicsStep
//   OnFrame        every frame while the component is enabled and its node active
//   OnPhysicsStep  at a fixed interval of scaled game time
// Under a paused node (Node::SetPaused) neither OnFrame nor OnPhysicsStep runs.
//   OnAppPause     the application lost (true) or regained (false) the foreground
//   OnAppQuit      the application is quitting
//   OnDestroy      before the component is deleted (end of frame, or with its node)
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/handle.h"

namespace platform {

class Node;
class Engine;
class Routine;
struct TypeInfo;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    Node& node() const { return *_node; }
    Node* nodePtr() const { return _node; }
    Engine* engine() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on a node active in the tree.
    bool isActiveAndEnabled() const;

    // The registered type (null for an unregistered type).
    const TypeInfo* type() const;
    std::string_view typeName() const;

    // Destroys this component at the end of the frame.
    void Destroy();
    bool isDestroying() const { return _destroying; }

    // Calls fn after delay seconds of scaled time (not counting time under a paused node),
    // unless this component is gone by then.
    void Invoke(std::function<void()> fn, float delaySeconds);
    // Calls a registered no-argument operation of this component by name after a delay.
    void Invoke(std::string_view operation, float delaySeconds);
    void CancelInvokes();
    // Starts a routine owned by this component; it runs until its first wait at once.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    // What this component needs that its layout left out, in one line (empty: nothing).
    // check-layouts reports it; at creation the component logs it and takes a safe fallback.
    virtual std::string LayoutProblem() const { return {}; }

    virtual void OnCreate() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnDestroy() {}

    // Internal state the engine keeps.
    bool created() const { return _created; }
    bool started() const { return _started; }

private:
    friend class Node;
    friend class Engine;
    Node* _node = nullptr;
    mutable const TypeInfo* _type = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _destroying = false;
    bool _timePaused = false;  // under a paused node when the engine last listed the components
};

}  // namespace platform
