// Engine: the scene tree's owner and the frame loop. One engine is current at a time;
// components reach it through Engine::current() (their node's engine).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/node.h"
#include "platform/core/routine.h"

namespace platform {

class Engine;

// Where a module's work falls within each step of the frame: the engine keeps its modules
// in this order whatever order they were added in (modules of one phase: as added).
enum class ModulePhase {
    Input,      // devices are read first
    Network,    // then web answers reach the game
    Tweens,     // after the components' frame: tweens move things,
    Animation,  // animation controllers pose them,
    Layout,     // widgets lay out what has moved
    Sound,
    Other,      // a module that names no phase
    Render,     // the frame is drawn last
};

// A part of the engine that joins the frame at fixed points (input, pointer events,
// tweens, rendering). Hosts and libraries add them.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual ModulePhase phase() const { return ModulePhase::Other; }
    virtual void BeginFrame(Engine&) {}     // read input devices
    virtual void PointerEvents(Engine&) {}  // deliver pointer events to nodes
    virtual void AfterFrame(Engine&) {}     // tweens, animation, layout of widgets
    virtual void Render(Engine&) {}
    virtual void EndFrame(Engine&) {}
    virtual void SceneLoaded(Engine&) {}
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* current();
    void MakeCurrent();

    // ---- the frame
    // Runs one frame of unscaledDelta seconds. The order, in full:
    //   1. time advances (scaled by the time scale; the virtual clock moves with it)
    //   2. input: modules read devices
    //   3. physics steps: every 0.02 s of scaled time owed (none at time scale 0)
    //      (steps 3, 5, 6 and 7 leave out what lies under a paused node, Node::SetPaused)
    //   4. pointer events
    //   5. first-frame steps of new components, then the per-frame step of every component
    //   6. routines and delayed calls that are due
    //   7. modules' after-frame work: tweens, animation controllers, widget layout
    //   8. end-of-frame routines
    //   9. render
    //  10. deferred destruction, then a requested scene load
    void RunFrame(float unscaledDelta);

    // ---- scenes
    Node& sceneRoot() { return *_sceneRoot; }
    Node& persistentRoot() { return *_persistentRoot; }
    // Replaces the scene at the end of the frame with "Scenes/<name>".
    void LoadScene(std::string name);
    // Replaces the scene at once (hosts use it for the first scene). False if the file is missing.
    bool LoadSceneNow(const std::string& name);
    const std::string& sceneName() const { return _sceneName; }
    bool sceneLoadPending() const { return !_pendingScene.empty(); }
    // A node by "/"-separated names from a root of the scene (then the persistent roots).
    Node* FindNode(std::string_view path) const;
    // First component of type T anywhere in the scene or persistent trees (active ones by default).
    template <typename T> T* FindComponent(bool includeInactive = false) const;

    // ---- objects
    // Deep copy of original under parent (original's parent when null): fields registered
    // for each component are copied and references into the copied subtree point into the copy.
    Node* Instantiate(const Node& original, Node* parent = nullptr);
    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);
    // Destroys everything queued now (also run at the end of every frame).
    void FlushDestroyed();

    // ---- time
    float deltaTime() const { return _inPhysics ? fixedDelta() : _delta; }
    float unscaledDeltaTime() const { return _unscaledDelta; }
    float fixedDelta() const { return 0.02f; }
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float s) { _timeScale = s < 0 ? 0 : s; }
    double time() const { return _time; }
    double unscaledTime() const { return _unscaledTime; }
    std::uint64_t frameCount() const { return _frame; }

    // ---- routines and delayed calls
    void StartRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void Invoke(Component& owner, std::function<void()> fn, float delay);
    void CancelInvokes(const Component& owner);
    std::size_t routineCount() const { return _routines.size(); }
    std::size_t invokeCount() const { return _invokes.size(); }

    // ---- application events
    void SendAppPause(bool paused);
    void SendAppQuit();
    // Set by the game (quit the application); hosts read it.
    void RequestQuit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }

    // ---- modules
    template <typename T>
    T* AddModule(std::unique_ptr<T> module) {
        T* raw = module.get();
        _moduleIndex[typeid(T)] = raw;
        InsertModule(std::move(module));
        return raw;
    }
    template <typename T>
    T* GetModule() const {
        auto it = _moduleIndex.find(typeid(T));
        return it == _moduleIndex.end() ? nullptr : static_cast<T*>(it->second);
    }
    // Canvas size in canvas units (1080 wide; the height follows the window's shape).
    Vec2 canvasSize() const { return _canvasSize; }
    void SetCanvasSize(Vec2 size);

private:
    void RunPhysics();
    void RunStarts(std::vector<Component*>& list);
    void CollectComponents(std::vector<Component*>& out);
    void RunRoutines(bool endOfFrame);
    void RunInvokes();
    void DestroyNodeNow(Node& node);
    void ApplyPendingScene();

    std::unique_ptr<Node> _sceneRoot;
    std::unique_ptr<Node> _persistentRoot;
    std::string _sceneName;
    std::string _pendingScene;
    Vec2 _canvasSize{1080, 1920};

    float _delta = 0, _unscaledDelta = 0, _timeScale = 1;
    double _time = 0, _unscaledTime = 0, _physicsOwed = 0;
    bool _inPhysics = false;
    std::uint64_t _frame = 0;
    bool _quitRequested = false;

    struct RoutineEntry {
        Handle<Component> owner;
        const Component* ownerRaw;
        std::unique_ptr<Routine> routine;
        bool stopped = false;
    };
    struct InvokeEntry {
        Handle<Component> owner;
        const Component* ownerRaw;
        double at;
        std::uint64_t order;
        std::function<void()> fn;
    };
    std::vector<RoutineEntry> _routines;
    std::vector<InvokeEntry> _invokes;
    std::uint64_t _invokeOrder = 0;

    std::vector<Handle<Node>> _destroyNodes;
    std::vector<Handle<Component>> _destroyComponents;
    std::vector<Component*> _frameList;  // reused every frame: no steady-state allocation
    std::uint64_t _listVersion = ~std::uint64_t{0};
    bool _allStarted = false;
    void RefreshList();
    bool ShouldRun(const Component* c) const;
    // The owner is under a paused node: its routines and delayed calls wait.
    static bool IsPaused(const Handle<Component>& owner);
    static void CollectRunnable(Node& n, bool paused, std::vector<Component*>& out);

    // Keeps _modules ordered by phase.
    void InsertModule(std::unique_ptr<EngineModule> module);
    std::vector<std::unique_ptr<EngineModule>> _modules;
    std::unordered_map<std::type_index, EngineModule*> _moduleIndex;
};

template <typename T>
T* Engine::FindComponent(bool includeInactive) const {
    for (Node* root : {_sceneRoot.get(), _persistentRoot.get()}) {
        for (auto& child : root->children())
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

}  // namespace platform
