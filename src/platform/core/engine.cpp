/*
 * Drives the frame and owns what happens to nodes and components within it. RunFrame advances the
 * clocks, then leads modules, physics steps, components, routines and delayed calls through fixed
 * points in turn. Queued destruction and a requested scene wait for the end of the frame. The
 * component loops share _frameList, a flat list of raw pointers that is rebuilt when TreeVersion()
 * has moved since it was made. Routines and delayed calls keep a handle, which goes null with the
 * owner, beside a raw pointer for matching entries to their owner.
 */
#include "platform/core/engine.h"

#include <algorithm>

#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"

namespace platform {

namespace {
// Set by the constructor, the destructor, RunFrame and LoadSceneNow, so the last engine to do any
// of these is current. Null before the first engine and after the current one is gone.
Engine* g_current = nullptr;
}

// ---------------------------------------------------------------- time sources

double RoutineScaledTime() { return g_current ? g_current->time() : 0; }
double RoutineRealTime() { return g_current ? g_current->unscaledTime() : 0; }
std::uint64_t RoutineFrame() { return g_current ? g_current->frameCount() : 0; }

float Time::deltaTime() { return g_current ? g_current->deltaTime() : 0; }
float Time::unscaledDeltaTime() { return g_current ? g_current->unscaledDeltaTime() : 0; }
// With no engine the scale reads 1, the neutral factor, where the clocks and deltas read 0.
float Time::timeScale() { return g_current ? g_current->timeScale() : 1; }
void Time::SetTimeScale(float scale) {
    if (g_current) g_current->SetTimeScale(scale);
}
double Time::time() { return g_current ? g_current->time() : 0; }
double Time::unscaledTime() { return g_current ? g_current->unscaledTime() : 0; }
double Time::realtimeSinceStartup() { return g_current ? g_current->unscaledTime() : 0; }
std::uint64_t Time::frameCount() { return g_current ? g_current->frameCount() : 0; }

// ---------------------------------------------------------------- engine

Engine::Engine() : _sceneRoot(std::make_unique<Node>("(scene)")), _persistentRoot(std::make_unique<Node>("(persistent)")) {
    _sceneRoot->MarkInvisibleRoot();
    _persistentRoot->MarkInvisibleRoot();
    _sceneRoot->SetEngineRecursive(this);
    _persistentRoot->SetEngineRecursive(this);
    _sceneRoot->_created = _persistentRoot->_created = true;
    MakeCurrent();
}

Engine::~Engine() {
    // OnDestroy handlers run below and may use Engine::current() or the Time functions, so they
    // must find this engine there.
    MakeCurrent();
    _routines.clear();
    _invokes.clear();
    // DestroyNodeNow detaches the node from its root, so the list shrinks with each call and the
    // loop ends.
    for (Node* root : {_sceneRoot.get(), _persistentRoot.get()}) {
        while (!root->_children.empty()) DestroyNodeNow(*root->_children.back());
    }
    // Modules go after the trees, so an OnDestroy can still reach them through GetModule.
    _modules.clear();
    if (g_current == this) g_current = nullptr;
}

Engine* Engine::current() { return g_current; }
void Engine::MakeCurrent() { g_current = this; }

void Engine::SetCanvasSize(Vec2 size) { _canvasSize = size; }

void Engine::InsertModule(std::unique_ptr<EngineModule> module) {
    const ModulePhase phase = module->phase();
    // Goes before the first module of a later phase. With Input and Render present, an Other
    // module lands between them; the strict comparison puts it after modules of its own phase.
    auto at = std::find_if(_modules.begin(), _modules.end(), [&](const auto& m) { return m->phase() > phase; });
    _modules.insert(at, std::move(module));
}

void Engine::RunFrame(float unscaledDelta) {
    MakeCurrent();
    // 1. time
    if (unscaledDelta < 0) unscaledDelta = 0;
    _unscaledDelta = unscaledDelta;
    // The cap applies before scaling and to scaled time alone. After a 2 s stall at scale 1,
    // time() moves by 0.3333 while unscaledTime() moves by 2.
    _delta = std::min(unscaledDelta, 0.3333f) * _timeScale;
    _time += _delta;
    _unscaledTime += unscaledDelta;
    ++_frame;
    if (Clock::isVirtual()) Clock::Advance(unscaledDelta);

    // 2. input
    for (auto& m : _modules) m->BeginFrame(*this);
    // 3. physics steps
    RunPhysics();
    // 4. pointer events
    for (auto& m : _modules) m->PointerEvents(*this);
    // 5. first-frame steps, then per-frame steps
    RefreshList();
    RunStarts(_frameList);
    // The list is not rebuilt during this loop, so a component added by an OnFrame waits for a
    // later frame. One queued for destruction is still allocated here, and ShouldRun passes over
    // it.
    for (std::size_t i = 0; i < _frameList.size(); ++i) {
        Component* c = _frameList[i];
        if (c->_started && ShouldRun(c)) c->OnFrame();
    }
    // 6. routines and delayed calls
    RunRoutines(false);
    RunInvokes();
    // 7. tweens, animation, widget layout
    for (auto& m : _modules) m->AfterFrame(*this);
    // 8. end-of-frame routines
    RunRoutines(true);
    // 9. render
    for (auto& m : _modules) m->Render(*this);
    // A separate pass, so that no EndFrame runs before the last module has rendered.
    for (auto& m : _modules) m->EndFrame(*this);
    // 10. destruction, scene load
    FlushDestroyed();
    // Last, when none of the frame's loops still walks the components that the load deletes.
    ApplyPendingScene();
}

void Engine::CollectComponents(std::vector<Component*>& out) {
    out.clear();
    for (Node* root : {_sceneRoot.get(), _persistentRoot.get()})
        for (auto& child : root->_children)
            if (child->_activeSelf) child->CollectActiveComponents(out);
}

// The active components under n, each marked with whether a paused node lies above it.
void Engine::CollectRunnable(Node& n, bool paused, std::vector<Component*>& out) {
    // Once true it stays true for everything below, so a pause high in the tree reaches the whole
    // subtree.
    paused = paused || n.pausedSelf();
    for (auto& c : n.components()) {
        c->_timePaused = paused;
        out.push_back(c.get());
    }
    for (auto& ch : n.children())
        if (ch->activeSelf()) CollectRunnable(*ch, paused, out);
}

void Engine::RefreshList() {
    if (_listVersion == TreeVersion()) return;
    _frameList.clear();
    for (Node* root : {_sceneRoot.get(), _persistentRoot.get()})
        for (auto& child : root->_children)
            if (child->_activeSelf) CollectRunnable(*child, false, _frameList);
    // ShouldRun compares this version too, to tell whether the paused marks just stored can be
    // relied on.
    _listVersion = TreeVersion();
    _allStarted = false;
}

// While the tree is unchanged since the list was made, every listed component's node is
// active and its paused mark holds; only a change during the loop makes the full check necessary.
bool Engine::ShouldRun(const Component* c) const {
    // Read afresh for each component, as an earlier one in the same loop may have disabled or
    // queued it.
    if (c->_destroying || !c->_enabled) return false;
    if (_listVersion == TreeVersion()) return !c->_timePaused;
    return c->isActiveAndEnabled() && !c->node().pausedInHierarchy();
}

bool Engine::IsPaused(const Handle<Component>& owner) {
    if (!Node::anyPaused()) return false;
    const Component* c = owner.get();
    return c && c->nodePtr() && c->node().pausedInHierarchy();
}

void Engine::RunStarts(std::vector<Component*>& list) {
    // Nothing to scan once a pass has found every listed component created and the tree has not
    // changed since.
    if (_allStarted && _listVersion == TreeVersion()) return;
    bool all = true;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c->_created) all = false;
        if (c->_started || !c->_created || c->_destroying || !c->isActiveAndEnabled()) continue;
        c->_started = true;
        c->OnFirstFrame();
    }
    _allStarted = all;
}

void Engine::RunPhysics() {
    if (_delta <= 0) return;
    _physicsOwed += _delta;
    int steps = 0;
    // The small tolerance lets a sum that falls just short of a step through rounding still count.
    // With nothing owed before, a frame of 0.05 s runs two steps and carries 0.01 over. At scale 1
    // the capped frame gives at most 17 steps, so the limit of 20 matters for higher scales.
    while (_physicsOwed >= fixedDelta() - 1e-7 && steps < 20) {
        _physicsOwed -= fixedDelta();
        ++steps;
        // Repeated for each step, so a component added in one step gets its OnFirstFrame before
        // the next step reaches it.
        RefreshList();
        RunStarts(_frameList);
        // While this is set deltaTime() returns fixedDelta(). The starts above run outside it and
        // see the frame's own delta.
        _inPhysics = true;
        for (std::size_t i = 0; i < _frameList.size(); ++i) {
            Component* c = _frameList[i];
            if (c->_started && ShouldRun(c)) c->OnPhysicsStep();
        }
        _inPhysics = false;
    }
    if (steps == 20) _physicsOwed = 0;  // a very long frame does not snowball
}

// ---------------------------------------------------------------- routines and invokes

void Engine::StartRoutine(Component& owner, Routine routine) {
    if (!routine.valid()) return;
    auto r = std::make_unique<Routine>(std::move(routine));
    // The former owner is put back afterwards, since this call may come from inside another
    // routine's step.
    const Component* outer = SetRunningRoutineOwner(&owner);
    r->Start();
    SetRunningRoutineOwner(outer);
    if (r->done()) return;
    _routines.push_back({Handle<Component>(&owner), &owner, std::move(r), false});
}

void Engine::StopRoutines(const Component& owner) {
    // Entries are only marked here; the list is compacted when the routine phase runs.
    for (auto& e : _routines)
        if (e.ownerRaw == &owner) {
            // A routine that stops itself has been moved out of its entry by RunRoutines, so this
            // reset does not touch it. The stopped mark is what keeps it from being put back after
            // its step.
            e.routine.reset();
            e.stopped = true;
        }
}

void Engine::RunRoutines(bool endOfFrame) {
    // Taken before the loop, so a routine started during this pass is first stepped in a later
    // one.
    std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count && i < _routines.size(); ++i) {
        if (!_routines[i].routine) continue;
        if (!_routines[i].owner) { _routines[i].routine.reset(); continue; }
        // A paused owner's routine waits where it is; its timed wait keeps the time it had left.
        if (IsPaused(_routines[i].owner)) {
            // This runs twice a frame; postponing in the first pass alone moves the wait by one
            // frame's time instead of two.
            if (!endOfFrame) _routines[i].routine->Postpone(_delta, _unscaledDelta);
            continue;
        }
        // Take the routine out while it runs: it may start or stop routines itself.
        std::unique_ptr<Routine> r = std::move(_routines[i].routine);
        const Component* outer = SetRunningRoutineOwner(_routines[i].ownerRaw);
        bool done = r->Step(endOfFrame);
        SetRunningRoutineOwner(outer);
        // Looked up again after the step, because a StartRoutine inside it may have grown the
        // vector and moved its entries.
        auto& e = _routines[i];
        if (!done && !e.stopped && e.owner) e.routine = std::move(r);
        else e.stopped = true;
    }
    std::erase_if(_routines, [](const RoutineEntry& e) { return !e.routine; });
}

void Engine::Invoke(Component& owner, std::function<void()> fn, float delay) {
    // Due times are in scaled time: at time 10 a delay of 0.5 gives 10.5, and a negative delay
    // counts as 0. The order number separates calls due at the same moment.
    _invokes.push_back({Handle<Component>(&owner), &owner, _time + std::max(0.f, delay), _invokeOrder++, std::move(fn)});
}

void Engine::CancelInvokes(const Component& owner) {
    for (auto& e : _invokes)
        if (e.ownerRaw == &owner) e.fn = nullptr;
}

void Engine::RunInvokes() {
    if (_invokes.empty()) return;
    // A paused owner's delayed call keeps the time it had left.
    if (Node::anyPaused())
        for (auto& e : _invokes)
            if (e.fn && IsPaused(e.owner)) e.at += _delta;
    // Due calls are moved out before any runs, so a function may call Invoke or CancelInvokes
    // without disturbing the loop.
    std::vector<InvokeEntry> due;
    for (auto& e : _invokes)
        if (e.fn && e.at <= _time + 1e-9) due.push_back(std::move(e));
    std::erase_if(_invokes, [](const InvokeEntry& e) { return !e.fn; });
    // std::sort does not keep the order of equals, so calls due together need the order number to
    // run as they were requested.
    std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
    for (auto& e : due)
        if (e.owner && !e.owner->isDestroying()) e.fn();
}

// ---------------------------------------------------------------- destruction

void Engine::QueueDestroy(Node& node) {
    // The flag lets a second request for the same node pass without a second entry.
    if (node._destroying) return;
    node._destroying = true;
    _destroyNodes.emplace_back(&node);
}

void Engine::QueueDestroy(Component& component) {
    if (component._destroying) return;
    component._destroying = true;
    _destroyComponents.emplace_back(&component);
}

// Works at once and depth first, last child first. A node with a parent is deleted on return, so
// the caller's reference is dead; a node without one loses its children but is not itself deleted.
void Engine::DestroyNodeNow(Node& node) {
    // Children first, so a parent's OnDestroy still sees a consistent subtree of its own.
    for (std::size_t i = node._children.size(); i-- > 0;) DestroyNodeNow(*node._children[i]);
    for (auto& c : node._components) {
        c->_destroying = true;
        StopRoutines(*c);
        CancelInvokes(*c);
        if (c->_created) c->OnDestroy();
    }
    if (node._parent) {
        auto self = node.DetachFromParent();  // deleted here
    }
}

void Engine::FlushDestroyed() {
    // Loops until both queues stay empty, since an OnDestroy may queue more. Each round works on
    // local copies, leaving the members free to take new entries.
    while (!_destroyComponents.empty() || !_destroyNodes.empty()) {
        auto comps = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& h : comps) {
            Component* c = h.get();
            // Null when the component went away earlier, for instance with its node.
            if (!c) continue;
            StopRoutines(*c);
            CancelInvokes(*c);
            if (c->_created) c->OnDestroy();
            Node& n = c->node();
            std::erase_if(n._components, [c](auto& p) { return p.get() == c; });
            // Makes RefreshList rebuild _frameList, which may still hold the deleted pointer.
            ++TreeVersion();
        }
        auto nodes = std::move(_destroyNodes);
        _destroyNodes.clear();
        for (auto& h : nodes)
            if (Node* n = h.get()) DestroyNodeNow(*n);
    }
}

// ---------------------------------------------------------------- scenes

void Engine::LoadScene(std::string name) { _pendingScene = std::move(name); }

void Engine::ApplyPendingScene() {
    if (_pendingScene.empty()) return;
    std::string name = std::move(_pendingScene);
    // Cleared before the load, so a LoadScene called while the new scene is built stays pending
    // for the next frame.
    _pendingScene.clear();
    LoadSceneNow(name);
}

bool Engine::LoadSceneNow(const std::string& name) {
    MakeCurrent();
    std::string path = "Scenes/" + name;
    // Tested before anything is destroyed, so a missing file leaves the current scene in place.
    if (!Layouts::Exists(path)) {
        Log::Error("Scene \"" + name + "\" not found");
        return false;
    }
    while (!_sceneRoot->_children.empty()) DestroyNodeNow(*_sceneRoot->_children.back());
    // Carries out what the old scene's OnDestroy handlers queued before the new scene is built.
    // The persistent tree is otherwise left alone.
    FlushDestroyed();
    _sceneName = name;
    Layouts::Instantiate(path, *_sceneRoot);
    for (auto& m : _modules) m->SceneLoaded(*this);
    return true;
}

Node* Engine::FindNode(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    for (Node* root : {_sceneRoot.get(), _persistentRoot.get()})
        if (Node* n = root->Find(path)) return n;
    return nullptr;
}

// ---------------------------------------------------------------- copies

namespace {

// First pass of a copy: builds the nodes and components and records each original with its copy.
// Fields wait for the second pass in Instantiate, because a reference may point at something not
// cloned yet.
std::unique_ptr<Node> CloneTree(const Node& src, RemapTable& table,
                                std::vector<std::pair<const Component*, Component*>>& pairs) {
    auto copy = std::make_unique<Node>(src.name());
    copy->SetTag(src.tag());
    copy->SetRectData(src.rectData());
    if (!src.activeSelf()) copy->SetActive(false);
    table[&src] = copy.get();
    for (auto& c : src.components()) {
        const TypeInfo* t = c->type();
        if (!t || !t->factory) {
            Log::Warning("Copy of \"" + src.name() + "\" leaves out an unregistered component");
            continue;
        }
        auto made = t->factory();
        made->SetEnabled(c->enabled());
        Component* raw = copy->AttachComponent(std::move(made));
        table[c.get()] = raw;
        pairs.emplace_back(c.get(), raw);
    }
    for (auto& ch : src.children()) {
        if (ch->isDestroying()) continue;
        copy->AddChild(CloneTree(*ch, table, pairs));
    }
    return copy;
}

}  // namespace

Node* Engine::Instantiate(const Node& original, Node* parent) {
    if (!parent) parent = original.parent() ? original.parent() : _sceneRoot.get();
    RemapTable table;
    std::vector<std::pair<const Component*, Component*>> pairs;
    auto copy = CloneTree(original, table, pairs);
    for (const auto& pair : pairs) {
        const Component* src = pair.first;
        Component* dst = pair.second;
        src->type()->ForEachField([&](const FieldInfo& f) {
            // Copying first brings over references to the original's parts; remap then turns those
            // found in the table to the copy's. The table has to be complete by now.
            f.copy(*src, *dst);
            f.remap(*dst, table);
        });
    }
    return parent->AddChild(std::move(copy));
}

// ---------------------------------------------------------------- application events

void Engine::SendAppPause(bool paused) {
    // A list of its own rather than _frameList: components under a paused node hear application
    // events too.
    std::vector<Component*> list;
    CollectComponents(list);
    for (Component* c : list)
        if (c->_created && !c->_destroying && c->isActiveAndEnabled()) c->OnAppPause(paused);
}

void Engine::SendAppQuit() {
    std::vector<Component*> list;
    CollectComponents(list);
    for (Component* c : list)
        if (c->_created && !c->_destroying && c->isActiveAndEnabled()) c->OnAppQuit();
}

}  // namespace platform
