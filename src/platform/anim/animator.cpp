/*
 * Plays a controller's states on a node: the current state's clip is sampled over time and written
 * to nodes found by path. A step in AdvanceAnimation moves the time on, fires the clip events
 * passed, applies the pose and then tries one transition, decided by the stored parameters.
 * EnterState exits the old state, binds the new clip's curves, runs hooks and events and shows the
 * first pose. Hooks and events may change the state again, so _serial counts entries and lets an
 * interrupted call notice that it must stop.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/state_machine_behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_group.h"

namespace platform {

namespace {

const std::string kNoState;

bool IsScale(AnimProperty p) { return p == AnimProperty::ScaleX || p == AnimProperty::ScaleY; }

// Tells whether the object a property lives on is there. ReadProperty and WriteProperty
// dereference g and u unchecked, so this has to pass before either is called.
bool Readable(AnimProperty p, const Node* n, const Graphic* g, const UiGroup* u) {
    switch (p) {
        case AnimProperty::ColorR:
        case AnimProperty::ColorG:
        case AnimProperty::ColorB:
        case AnimProperty::ColorA: return g != nullptr;
        case AnimProperty::GroupAlpha: return u != nullptr;
        default: return n != nullptr;
    }
}

float ReadProperty(AnimProperty p, const Node& n, const Graphic* g, const UiGroup* u) {
    switch (p) {
        case AnimProperty::PositionX: return n.anchoredPosition().x;
        case AnimProperty::PositionY: return n.anchoredPosition().y;
        case AnimProperty::Rotation: return n.rotation();
        case AnimProperty::ScaleX: return n.localScale().x;
        case AnimProperty::ScaleY: return n.localScale().y;
        case AnimProperty::SizeX: return n.sizeDelta().x;
        case AnimProperty::SizeY: return n.sizeDelta().y;
        case AnimProperty::ColorR: return g->color.r;
        case AnimProperty::ColorG: return g->color.g;
        case AnimProperty::ColorB: return g->color.b;
        case AnimProperty::ColorA: return g->color.a;
        case AnimProperty::GroupAlpha: return u->alpha;
        case AnimProperty::Active: return n.activeSelf() ? 1.f : 0.f;
    }
    return 0;
}

// Setters that take a whole vector get the other axes read back from the node, so curves for X and
// Y can drive one node without overwriting each other.
void WriteProperty(AnimProperty p, Node& n, Graphic* g, UiGroup* u, float v) {
    switch (p) {
        case AnimProperty::PositionX: n.SetAnchoredPosition({v, n.anchoredPosition().y}); break;
        case AnimProperty::PositionY: n.SetAnchoredPosition({n.anchoredPosition().x, v}); break;
        case AnimProperty::Rotation: n.SetRotation(v); break;
        case AnimProperty::ScaleX: n.SetLocalScale({v, n.localScale().y, n.localScale().z}); break;
        case AnimProperty::ScaleY: n.SetLocalScale({n.localScale().x, v, n.localScale().z}); break;
        case AnimProperty::SizeX: n.SetSizeDelta({v, n.sizeDelta().y}); break;
        case AnimProperty::SizeY: n.SetSizeDelta({n.sizeDelta().x, v}); break;
        case AnimProperty::ColorR: g->color.r = v; break;
        case AnimProperty::ColorG: g->color.g = v; break;
        case AnimProperty::ColorB: g->color.b = v; break;
        case AnimProperty::ColorA: g->color.a = v; break;
        case AnimProperty::GroupAlpha: u->alpha = v; break;
        case AnimProperty::Active: {
            bool on = v > 0.5f;
            if (n.activeSelf() != on) n.SetActive(on);
            break;
        }
    }
}

// Resolves event targets as node paths below the animator's node.
class PathContext : public LinkContext {
public:
    explicit PathContext(Node& root) : _root(root) {}
    Object* Resolve(std::string_view id) const override { return _root.Find(id); }

private:
    Node& _root;
};

}  // namespace

// ---------------------------------------------------------------- set-up

void Animator::OnCreate() {
    // Added from code, the controller may still be set after this step: it loads on first use.
    if (!controller.empty()) EnsureLoaded();
    // Decides who advances this animator: true leaves it to the module, false makes OnFrame do it.
    _driven = AnimModule::Join(*this, *this);
}

void Animator::OnFrame() {
    if (_driven) return;
    if (Engine* e = engine()) AdvanceAnimation(e->deltaTime(), e->unscaledDeltaTime());
}

void Animator::SetController(std::string resourcePath) {
    // Exits while _ctrl and _state still belong together, to put back the old clip's base values
    // and run the exit hooks. With _state at -1 afterwards, the EnterState that loading leads to
    // does not exit a second time.
    if (_loaded && _ctrl) ExitState();
    controller.path = std::move(resourcePath);
    _loaded = false;
    _ctrl.reset();
    _state = -1;
    EnsureLoaded();
}

void Animator::EnsureLoaded() {
    if (_loaded) return;
    if (controller.empty()) {
        if (_warned.insert("(controller)").second) Log::Warning("Animator on \"" + node().Path() + "\" has no controller");
        return;
    }
    // Set before the work is done, because hooks run by EnterState below may set parameters, which
    // calls this method again. It also means a controller that failed to load is not tried again
    // until SetController.
    _loaded = true;
    _ctrl = AnimatorController::Load(controller.path);
    if (!_ctrl) return;
    _params.assign(_ctrl->parameters.size(), {});
    for (std::size_t i = 0; i < _params.size(); ++i) {
        const auto& p = _ctrl->parameters[i];
        _params[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    // State behaviours live on this node: the ones named and missing are added once here.
    const TypeRegistry& registry = TypeRegistry::Instance();
    _behaviours.assign(_ctrl->states.size(), {});
    for (std::size_t s = 0; s < _ctrl->states.size(); ++s) {
        for (const std::string& typeName : _ctrl->states[s].behaviours) {
            const TypeInfo* type = registry.Find(typeName);
            if (!type) {
                Log::Error("Animator on \"" + node().Path() + "\": state \"" + _ctrl->states[s].name +
                           "\": unknown behaviour type \"" + typeName + "\"");
                continue;
            }
            Component* c = node().GetComponent(type);
            if (!c && type->factory) c = node().AttachComponent(type->factory());
            if (!c || !dynamic_cast<StateMachineBehaviour*>(c)) {
                Log::Error("Animator on \"" + node().Path() + "\": \"" + typeName + "\" is not a state behaviour");
                continue;
            }
            _behaviours[s].emplace_back(c);
        }
    }
    EnterState(_ctrl->defaultState, 0);
}

// ---------------------------------------------------------------- parameters

int Animator::Param(std::string_view name) const {
    // Loading on demand changes the object, hence the cast: a getter may be the first use. An
    // unknown name gives -1 and one warning per name, and callers then ignore the write or return
    // a zero value.
    const_cast<Animator*>(this)->EnsureLoaded();
    if (!_ctrl) return -1;
    int i = _ctrl->FindParameter(name);
    if (i < 0 && _warned.insert(std::string(name)).second)
        Log::Warning("Animator on \"" + node().Path() + "\": parameter \"" + std::string(name) + "\" does not exist");
    return i;
}

// A trigger is a stored flag: it stays set until a transition that tests it is taken or it is
// cleared, and setting it twice before then counts once.
void Animator::SetTrigger(std::string name) {
    if (int i = Param(name); i >= 0) _params[i].b = true;
}

void Animator::ResetTrigger(std::string name) {
    if (int i = Param(name); i >= 0) _params[i].b = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Param(name); i >= 0) _params[i].b = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Param(name); i >= 0) _params[i].i = value, _params[i].f = static_cast<float>(value);
}

// Both forms are kept, as in SetInteger, because ConditionsHold reads i for Int parameters and f
// for the others. Here i is rounded, so 2.6 set on an Int parameter compares as 3.
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Param(name); i >= 0) _params[i].f = value, _params[i].i = static_cast<int>(std::lround(value));
}

bool Animator::GetBool(std::string_view name) const {
    int i = Param(name);
    return i >= 0 && _params[i].b;
}

int Animator::GetInteger(std::string_view name) const {
    int i = Param(name);
    return i >= 0 ? _params[i].i : 0;
}

float Animator::GetFloat(std::string_view name) const {
    int i = Param(name);
    return i >= 0 ? _params[i].f : 0.f;
}

bool Animator::HasParameter(std::string_view name) const {
    const_cast<Animator*>(this)->EnsureLoaded();
    return _ctrl && _ctrl->FindParameter(name) >= 0;
}

// ---------------------------------------------------------------- states

const std::string& Animator::currentState() const {
    return (_ctrl && _state >= 0) ? _ctrl->states[_state].name : kNoState;
}

// Not clamped or wrapped: 3 seconds into a 2 second clip gives 1.5, looping or not. A state with
// no clip, or one of zero length, reports 1, so exit times up to 1 hold at once.
float Animator::normalizedTime() const {
    if (!_ctrl || _state < 0) return 0;
    int clip = _ctrl->states[_state].clip;
    if (clip < 0 || _ctrl->clips[clip].length <= 0) return 1;
    return _time / _ctrl->clips[clip].length;
}

void Animator::Play(std::string state) { PlayAt(state, 0); }

void Animator::PlayAt(std::string_view state, float normalizedTime) {
    EnsureLoaded();
    if (!_ctrl) return;
    int s = _ctrl->FindState(state);
    if (s < 0) {
        Log::Warning("Animator on \"" + node().Path() + "\": no state \"" + std::string(state) + "\"");
        return;
    }
    // With the last step in frame 10 and this call in frame 50, the next step would otherwise see
    // a gap and go back to the default state.
    _lastFrame = engine() ? engine()->frameCount() : 0;  // not a restart after a pause in updates
    EnterState(s, normalizedTime);
}

void Animator::ExitState() {
    if (!_ctrl || _state < 0) return;
    const AnimState& st = _ctrl->states[_state];
    const bool restarting = _restarting;
    _restarting = false;
    if (st.writeDefaults && st.clip >= 0) {
        const AnimClip& clip = _ctrl->clips[st.clip];
        for (std::size_t i = 0; i < _bound.size() && i < clip.curves.size(); ++i) {
            Bound& b = _bound[i];
            Node* n = b.node.get();
            const AnimProperty p = clip.curves[i].property;
            if (!n || !Readable(p, n, b.graphic.get(), b.group.get())) continue;
            // After a pause, a value is put back only if it still is what the animator last wrote.
            // With base 0 and 100 written, a node moved to 300 meanwhile stays at 300, and Bind
            // then takes 300 as the new base.
            if (restarting &&
                (!b.hasWritten || std::fabs(ReadProperty(p, *n, b.graphic.get(), b.group.get()) - b.written) > 1e-4f))
                continue;
            WriteProperty(p, *n, b.graphic.get(), b.group.get(), b.base);
        }
    }
    std::string name = st.name;
    CallBehaviours(false);
    onStateExit.Raise(name);
}

// Must follow ExitState, so that base values are read after the old state has put back what it
// restores. _bound runs parallel to the clip's curves: a curve without a usable target keeps its
// slot with an empty node handle, which ApplyPose and ExitState skip.
void Animator::Bind() {
    _bound.clear();
    const AnimState& st = _ctrl->states[_state];
    if (st.clip < 0) return;
    const AnimClip& clip = _ctrl->clips[st.clip];
    _bound.resize(clip.curves.size());
    for (std::size_t i = 0; i < clip.curves.size(); ++i) {
        const AnimCurve& c = clip.curves[i];
        Node* n = node().Find(c.path);
        Bound& b = _bound[i];
        if (!n) {
            if (_warned.insert("path:" + c.path).second)
                Log::Warning("Animator on \"" + node().Path() + "\": clip \"" + clip.name + "\" animates \"" + c.path +
                             "\", which does not exist");
            continue;
        }
        b.node.Reset(n);
        b.graphic.Reset(n->GetComponent<Graphic>());
        b.group.Reset(n->GetComponent<UiGroup>());
        if (!Readable(c.property, n, b.graphic.get(), b.group.get())) {
            if (_warned.insert("prop:" + c.path + std::to_string(static_cast<int>(c.property))).second)
                Log::Warning("Animator on \"" + node().Path() + "\": clip \"" + clip.name + "\": node \"" + n->name() +
                             "\" has no " + (c.property == AnimProperty::GroupAlpha ? "UiGroup" : "Graphic"));
            b.node.Reset();
            continue;
        }
        b.base = ReadProperty(c.property, *n, b.graphic.get(), b.group.get());
    }
}

void Animator::EnterState(int state, float normalizedTime) {
    // An entry hook or an event at time 0 that enters a state again would never end.
    if (_entering >= 8) {
        Log::Error("Animator on \"" + node().Path() + "\": states keep re-entering each other on entry; stopped at \"" +
                   _ctrl->states[state].name + "\"");
        return;
    }
    struct Depth {
        int& d;
        ~Depth() { --d; }
    } depth{++_entering};
    ExitState();
    _state = state;
    // Each entry takes a new number. If a hook enters another state, _serial moves past this copy
    // and the checks below abandon this entry, leaving the inner one's state and pose in place.
    const std::uint64_t serial = ++_serial;
    const AnimState& st = _ctrl->states[_state];
    float length = st.clip >= 0 ? _ctrl->clips[st.clip].length : 0;
    _time = std::max(0.f, normalizedTime) * length;
    Bind();
    _eventWarned.assign(st.clip >= 0 ? _ctrl->clips[st.clip].events.size() : 0, false);
    CallBehaviours(true);
    if (serial != _serial) return;
    onStateEnter.Raise(st.name);
    if (serial != _serial) return;
    // Events at the entry time itself fire now.
    if (!FireRange(LocalTime(), LocalTime(), true)) return;
    ApplyPose();
}

void Animator::CallBehaviours(bool enter) {
    if (_state < 0 || _state >= static_cast<int>(_behaviours.size())) return;
    const std::string name = _ctrl->states[_state].name;
    auto list = _behaviours[_state];  // a hook may change state
    for (auto& h : list) {
        auto* b = dynamic_cast<StateMachineBehaviour*>(h.get());
        if (!b || h->isDestroying()) continue;
        if (enter) b->OnStateEnter(*this, name);
        else b->OnStateExit(*this, name);
    }
}

// Gives the time within the clip: 5 seconds on a 2 second clip is 1 when it loops and 2 when it
// does not, which holds the last pose.
float Animator::LocalTime() const {
    const AnimState& st = _ctrl->states[_state];
    if (st.clip < 0) return 0;
    const AnimClip& clip = _ctrl->clips[st.clip];
    if (clip.length <= 0) return 0;
    if (clip.loop) return std::fmod(_time, clip.length);
    return std::min(_time, clip.length);
}

void Animator::ApplyPose() {
    const AnimState& st = _ctrl->states[_state];
    if (st.clip < 0) return;
    const AnimClip& clip = _ctrl->clips[st.clip];
    const float t = LocalTime();
    for (std::size_t i = 0; i < _bound.size(); ++i) {
        Bound& b = _bound[i];
        Node* n = b.node.get();
        if (!n) continue;
        const AnimCurve& c = clip.curves[i];
        Graphic* g = b.graphic.get();
        UiGroup* u = b.group.get();
        if (!Readable(c.property, n, g, u)) continue;  // the graphic went away
        float v = c.curve.Evaluate(t);
        // A relative curve builds on the value found at entry, not on the last frame's, so nothing
        // accumulates: base 100 and curve 20 give 120, while a scale of 2 and curve 1.5 give 3.
        if (c.relative) v = IsScale(c.property) ? b.base * v : b.base + v;
        WriteProperty(c.property, *n, g, u, v);
        // Read back instead of storing v, since the target may hold it differently: an Active
        // curve at 0.8 reads back as 1, and ExitState compares with what it reads.
        b.written = ReadProperty(c.property, *n, g, u);
        b.hasWritten = true;
    }
}

// Fires the events after from, up to and including to; includeFrom adds those at from itself. The
// events must be in ascending time order, as the loop stops at the first later one. Returns false
// when an event changed the state or destroyed the animator, and the caller must then stop without
// touching members.
bool Animator::FireRange(float from, float to, bool includeFrom) {
    const AnimState& st = _ctrl->states[_state];
    if (st.clip < 0) return true;
    const AnimClip& clip = _ctrl->clips[st.clip];
    const std::uint64_t serial = _serial;
    for (std::size_t i = 0; i < clip.events.size(); ++i) {
        const AnimEvent& e = clip.events[i];
        if (e.t > to) break;
        if (e.t < from || (e.t == from && !includeFrom)) continue;
        PathContext ctx(node());
        std::shared_ptr<Binding> binding;
        std::string error;
        if (!detail::BindFromJson(e.binding, ctx, binding, error, 0, ArgKind::None)) {
            if (!_eventWarned[i]) {
                _eventWarned[i] = true;
                Log::Error("Animator on \"" + node().Path() + "\": clip \"" + clip.name + "\": event \"" + e.label +
                           "\" at " + std::to_string(e.t) + " s: " + error);
            }
            continue;
        }
        Handle<Component> self(this);
        binding->Invoke();
        if (!self || serial != _serial) return false;  // the event changed the state or destroyed us
    }
    return true;
}

// Fires what lies between two clip times. The first range leaves out its start because the events
// there belonged to the previous step: on a 2 second loop, going from 1.5 to 2.5 fires those after
// 1.5 up to 2, then those from 0 to 0.5 inclusive.
bool Animator::FireEvents(float prev, float now) {
    const AnimState& st = _ctrl->states[_state];
    if (st.clip < 0) return true;
    const AnimClip& clip = _ctrl->clips[st.clip];
    const float len = clip.length;
    if (now <= prev) return true;
    // Past the end both bounds become len, an empty range, so an event on the last instant does
    // not fire again.
    if (!clip.loop || len <= 0) return FireRange(std::min(prev, len), std::min(now, len), false);
    // A looping clip: the rest of this pass, whole passes skipped over, then the new pass.
    float base = std::floor(prev / len) * len;
    // Without this, a step from 2 to 2.5 on a 2 second loop would begin at 0 with the start left
    // out and lose the events at 0. With it, from is 2, the old pass adds nothing and the new one
    // starts at 0 inclusive.
    if (prev > 0 && prev == base) base -= len;  // stopped exactly at a pass's end: its events have fired
    float from = prev - base;
    float to = now - base;
    bool first = true;
    while (true) {
        if (to <= len) return FireRange(from, to, !first);
        if (!FireRange(from, len, !first)) return false;
        to -= len;
        from = 0;
        first = false;
        if (to > 4 * len) to = std::fmod(to, len) + len;  // a huge step does not replay every pass
    }
}

bool Animator::ConditionsHold(const AnimTransition& t) const {
    for (const AnimCondition& c : t.conditions) {
        const ParamValue& p = _params[c.param];
        const AnimParamType type = _ctrl->parameters[c.param].type;
        const float v = type == AnimParamType::Int ? static_cast<float>(p.i) : p.f;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = p.b; break;
            case ConditionMode::IfNot: ok = !p.b; break;
            case ConditionMode::Greater: ok = v > c.threshold; break;
            case ConditionMode::Less: ok = v < c.threshold; break;
            case ConditionMode::Equals: ok = v == c.threshold; break;
            case ConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    // normalizedTime keeps growing over loops, so an exit time of 1.5 waits for the middle of the
    // second pass.
    if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
    return true;
}

bool Animator::TryTransitions() {
    const AnimTransition* taken = nullptr;
    // Any-state transitions go first, and within each list the first match in order wins. Skipping
    // those to the current state keeps a lasting bool from restarting it every frame.
    for (const auto& t : _ctrl->anyState) {
        if (t.to == _state && !t.canTransitionToSelf) continue;
        if (ConditionsHold(t)) { taken = &t; break; }
    }
    if (!taken)
        for (const auto& t : _ctrl->states[_state].transitions)
            if (ConditionsHold(t)) { taken = &t; break; }
    if (!taken) return false;
    // The triggers a transition used are spent.
    for (const AnimCondition& c : taken->conditions)
        if (_ctrl->parameters[c.param].type == AnimParamType::Trigger) _params[c.param].b = false;
    // Triggers are cleared before this call, so one that an entry hook sets again survives for the
    // next step.
    EnterState(taken->to, 0);
    return true;
}

void Animator::AdvanceAnimation(float scaledDelta, float unscaledDelta) {
    EnsureLoaded();
    if (!_ctrl || _state < 0) return;
    Engine* e = engine();
    const std::uint64_t frame = e ? e->frameCount() : _lastFrame + 1;
    // Not advanced last frame: the node or the component was off. Start over.
    if (_lastFrame != 0 && frame > _lastFrame + 1) {
        // Frame 10 followed by 11 is normal, 10 followed by 12 restarts. Parameters keep their
        // values; only the state and its time go back. ExitState reads the flag to spare values
        // changed meanwhile.
        _restarting = true;
        EnterState(_ctrl->defaultState, 0);
    }
    _lastFrame = frame;
    if (_state < 0) return;

    // Negative speeds count as 0, so time does not run backwards; FireEvents only looks forward.
    const float dt = (unscaledTime ? unscaledDelta : scaledDelta) * std::max(0.f, speed) *
                     std::max(0.f, _ctrl->states[_state].speed);
    const float prev = _time;
    _time += dt;
    // On false the state has changed or this object is gone, so neither the pose nor a transition
    // may be handled here.
    if (!FireEvents(prev, _time)) return;
    ApplyPose();
    // A transition per frame; a state entered through one shows its first pose now.
    TryTransitions();
}

// ---------------------------------------------------------------- registry

void Animator::Register(TypeRegistry& r) {
    r.Type<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("unscaledTime", &Animator::unscaledTime)
        .Field("onStateEnter", &Animator::onStateEnter)
        .Field("onStateExit", &Animator::onStateExit)
        .Operation("SetTrigger", &Animator::SetTrigger)
        .Operation("ResetTrigger", &Animator::ResetTrigger)
        .Operation("Play", &Animator::Play);
}

}  // namespace platform
