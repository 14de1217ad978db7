/*
 * Keeps running tweens as TweenState records in one list owned by the TweenModule and moves them
 * forward once per frame. A static Tweens call builds a record through Start, which installs the
 * module if needed and returns a TweenHandle; the handle finds its record again by id, so it can
 * set options later. Advance counts down the delay, lets Begin read the start value, then writes
 * eased values through Apply until the last play ends. Callbacks may add or kill tweens in the
 * middle of this, so the loop works by index and removes dead records at its very end.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_group.h"

namespace platform {

// Selects the property a tween animates and with it the real type of the target: Tint and
// GraphicAlpha need a Graphic, GroupAlpha a UiGroup, Value a Component, the rest a Node. A new
// kind needs cases in ReadValue, WriteValue and, if it has more than one number, Channels.
enum class TweenKind : std::uint8_t {
    Position, PositionX, PositionY,
    Local, LocalX, LocalY,
    Anchored, AnchoredX, AnchoredY,
    Rotation, Scale, Size,
    Tint, GraphicAlpha, GroupAlpha,
    Value,
};

// Everything about one tween. Records move in memory when the list grows, so hold an id or an
// index across a callback, not a pointer or reference.
struct TweenState {
    // Rises with each tween added, which keeps the list sorted for TweenHandle::Find. Find treats
    // 0 as no tween.
    std::uint64_t id = 0;
    TweenKind kind = TweenKind::Value;
    Handle<Object> target;             // the target (or the owner of a Value tween)
    Handle<Component> owner;           // optional: the tween also dies with it
    const Node* node = nullptr;        // the node whose tweens this one counts among (compared, never read)
    // Tells a tween that was given no owner from one whose owner is gone; owner.get() alone cannot
    // distinguish them.
    bool ownerSet = false;

    float duration = 0;
    // Seconds left before the start. It counts down, and what it overshoots below zero goes to the
    // first play.
    float delay = 0;
    float elapsed = 0;  // within the current play
    platform::Ease ease = platform::Ease::Smooth;
    int plays = 1;      // -1: endless
    int playsDone = 0;
    // The frame the tween was made in; Advance gives it no time during that frame.
    std::uint64_t bornFrame = 0;

    bool started = false;
    bool paused = false;
    // Marks the record as ended. It stays in the list until Advance erases it, so indices stay
    // valid during callbacks.
    bool dead = false;
    bool unscaled = false;
    bool snap = false;
    bool shortWay = false;  // Rotate: the requested end is reached the short way round
    bool byAmount = false;  // RotateBy: `to` holds the change, resolved at start

    // The first Channels(kind) entries are in use; Tint needs all four. A single-axis kind such as
    // PositionY keeps its number in entry 0.
    float from[4] = {0, 0, 0, 0};
    float to[4] = {0, 0, 0, 0};
    float requested = 0;  // Rotate: the absolute end angle as asked for
    // True when the start came from the caller, so Begin must not read it from the target.
    bool fromGiven = false;

    std::function<void()> onStart;
    std::function<void()> onComplete;
    std::function<void(float)> onValue;
    std::function<float()> readValue;  // Value tweens that read their start when they begin

    bool alive() const;
};

namespace {

// Gone or queued for destruction, itself or an ancestor: its tweens stop now, not at the
// end of the frame, so no callback runs against something about to be deleted.
bool NodeGoing(const Node* n) {
    // The walk includes the node itself. A null node counts as not going.
    for (; n; n = n->parent())
        if (n->isDestroying()) return true;
    return false;
}

bool ObjectGoing(const Object* o) {
    // A target is either a Component or a Node, so whatever fails this cast is treated as a Node.
    // A third type of target would make the static_cast below invalid.
    if (auto* c = dynamic_cast<const Component*>(o)) return c->isDestroying() || NodeGoing(c->nodePtr());
    return NodeGoing(static_cast<const Node*>(o));
}

bool ObjectPaused(const Object* o) {
    if (!o) return false;
    const Node* n = nullptr;
    if (auto* c = dynamic_cast<const Component*>(o)) n = c->nodePtr();
    else n = static_cast<const Node*>(o);
    // Looks through the whole hierarchy, so pausing a parent also holds the tweens of its
    // children.
    return n && n->pausedInHierarchy();
}

// Its target, or the owner its callbacks belong to, lies under a paused node: it waits.
bool TweenPaused(const TweenState& t) {
    return ObjectPaused(t.target.get()) || (t.ownerSet && ObjectPaused(t.owner.get()));
}

}  // namespace

// The one test for whether a tween still counts. Handles, queries and Advance all go through it,
// so a tween ends as soon as its target or owner is being destroyed, even with dead still false.
bool TweenState::alive() const {
    if (dead) return false;
    const Object* t = target.get();
    if (!t || ObjectGoing(t)) return false;
    if (ownerSet) {
        const Component* o = owner.get();
        if (!o || ObjectGoing(o)) return false;
    }
    return true;
}

namespace {

// How many entries of from and to the kind uses. A kind not listed falls to 1, so a new kind with
// several numbers would animate just its first.
int Channels(TweenKind k) {
    switch (k) {
        case TweenKind::Position:
        case TweenKind::Local:
        case TweenKind::Scale: return 3;
        case TweenKind::Anchored:
        case TweenKind::Size: return 2;
        case TweenKind::Tint: return 4;
        default: return 1;
    }
}

// std::round takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
float Round(float v, bool snap) { return snap ? std::round(v) : v; }

// These casts are unchecked. They rely on the kind matching the target and on alive() having been
// tested, because the pointer is used without a null check.
Node& AsNode(TweenState& t) { return *static_cast<Node*>(t.target.get()); }
Graphic* AsGraphic(TweenState& t) { return static_cast<Graphic*>(t.target.get()); }
UiGroup* AsGroup(TweenState& t) { return static_cast<UiGroup*>(t.target.get()); }

// Reads the target's current value into out.
void ReadValue(TweenState& t, float out[4]) {
    switch (t.kind) {
        case TweenKind::Position:
        case TweenKind::PositionX:
        case TweenKind::PositionY: {
            Vec3 p = AsNode(t).position();
            if (t.kind == TweenKind::PositionX) out[0] = p.x;
            else if (t.kind == TweenKind::PositionY) out[0] = p.y;
            else out[0] = p.x, out[1] = p.y, out[2] = p.z;
            break;
        }
        case TweenKind::Local:
        case TweenKind::LocalX:
        case TweenKind::LocalY: {
            Vec3 p = AsNode(t).localPosition();
            if (t.kind == TweenKind::LocalX) out[0] = p.x;
            else if (t.kind == TweenKind::LocalY) out[0] = p.y;
            else out[0] = p.x, out[1] = p.y, out[2] = p.z;
            break;
        }
        case TweenKind::Anchored:
        case TweenKind::AnchoredX:
        case TweenKind::AnchoredY: {
            Vec2 p = AsNode(t).anchoredPosition();
            if (t.kind == TweenKind::AnchoredX) out[0] = p.x;
            else if (t.kind == TweenKind::AnchoredY) out[0] = p.y;
            else out[0] = p.x, out[1] = p.y;
            break;
        }
        case TweenKind::Rotation: out[0] = AsNode(t).rotation(); break;
        case TweenKind::Scale: {
            Vec3 s = AsNode(t).localScale();
            out[0] = s.x, out[1] = s.y, out[2] = s.z;
            break;
        }
        case TweenKind::Size: {
            Vec2 s = AsNode(t).sizeDelta();
            out[0] = s.x, out[1] = s.y;
            break;
        }
        case TweenKind::Tint: {
            Color c = AsGraphic(t)->color;
            out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
            break;
        }
        case TweenKind::GraphicAlpha: out[0] = AsGraphic(t)->color.a; break;
        case TweenKind::GroupAlpha: out[0] = AsGroup(t)->alpha; break;
        case TweenKind::Value:
            // Without a getter, out keeps what it held.
            if (t.readValue) out[0] = t.readValue();
            break;
    }
}

// Snap applies to positions in x and y and to sizes. The z coordinate, rotation, scale, colour and
// alpha are written unrounded.
void WriteValue(TweenState& t, const float v[4]) {
    const bool s = t.snap;
    switch (t.kind) {
        case TweenKind::Position: AsNode(t).SetPosition({Round(v[0], s), Round(v[1], s), v[2]}); break;
        case TweenKind::PositionX: {
            // Reads the other axes afresh on every write, so separate x and y tweens can run on
            // one node without undoing each other. The other single-axis kinds do the same.
            Vec3 p = AsNode(t).position();
            AsNode(t).SetPosition({Round(v[0], s), p.y, p.z});
            break;
        }
        case TweenKind::PositionY: {
            Vec3 p = AsNode(t).position();
            AsNode(t).SetPosition({p.x, Round(v[0], s), p.z});
            break;
        }
        case TweenKind::Local: AsNode(t).SetLocalPosition({Round(v[0], s), Round(v[1], s), v[2]}); break;
        case TweenKind::LocalX: {
            Vec3 p = AsNode(t).localPosition();
            AsNode(t).SetLocalPosition({Round(v[0], s), p.y, p.z});
            break;
        }
        case TweenKind::LocalY: {
            Vec3 p = AsNode(t).localPosition();
            AsNode(t).SetLocalPosition({p.x, Round(v[0], s), p.z});
            break;
        }
        case TweenKind::Anchored: AsNode(t).SetAnchoredPosition({Round(v[0], s), Round(v[1], s)}); break;
        case TweenKind::AnchoredX: {
            Vec2 p = AsNode(t).anchoredPosition();
            AsNode(t).SetAnchoredPosition({Round(v[0], s), p.y});
            break;
        }
        case TweenKind::AnchoredY: {
            Vec2 p = AsNode(t).anchoredPosition();
            AsNode(t).SetAnchoredPosition({p.x, Round(v[0], s)});
            break;
        }
        case TweenKind::Rotation: AsNode(t).SetRotation(v[0]); break;
        case TweenKind::Scale: AsNode(t).SetLocalScale({v[0], v[1], v[2]}); break;
        case TweenKind::Size: AsNode(t).SetSizeDelta({Round(v[0], s), Round(v[1], s)}); break;
        case TweenKind::Tint: AsGraphic(t)->color = {v[0], v[1], v[2], v[3]}; break;
        case TweenKind::GraphicAlpha: AsGraphic(t)->color.a = v[0]; break;
        case TweenKind::GroupAlpha: AsGroup(t)->alpha = v[0]; break;
        case TweenKind::Value: break;  // Advance calls the callback
    }
}

// Wraps an angle difference into (-180, 180].
float ShortDelta(float d) {
    // fmod leaves a value between -360 and 360, so one turn either way is enough: -340 becomes 20,
    // 340 becomes -20, and -180 becomes 180.
    d = std::fmod(d, 360.f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Runs once, when the delay is over, so a target moved during the delay starts from its new place.
// Rotation ends are settled here too, since they depend on the start angle.
void Begin(TweenState& t) {
    if (!t.fromGiven) ReadValue(t, t.from);
    // The getter is read once; dropping it releases whatever it captured.
    t.readValue = nullptr;
    if (t.kind == TweenKind::Rotation) {
        // From 90 with a change of 270, to becomes 360. The short way works likewise: from 350
        // with 10 requested, to becomes 370.
        if (t.byAmount) t.to[0] = t.from[0] + t.to[0];
        else if (t.shortWay) t.to[0] = t.from[0] + ShortDelta(t.requested - t.from[0]);
    }
    t.started = true;
}

// Writes the value at eased progress e of the current play of list[i]. The end of a
// single-play Rotate lands on the angle exactly as requested. A Value callback may add
// tweens (moving list[i]) or kill this one; callers index the list again afterwards.
void Apply(std::vector<TweenState>& list, std::size_t i, float e, bool final) {
    TweenState& t = list[i];
    float v[4];
    const int n = Channels(t.kind);
    // The last write copies the end value, because from + (to - from) * 1 can miss it by a
    // rounding error.
    for (int c = 0; c < n; ++c) v[c] = final ? t.to[c] : t.from[c] + (t.to[c] - t.from[c]) * e;
    // Replaces an end such as 370 by the requested 10. With repeats the angle moves on past the
    // request, so there the computed end stands.
    if (final && t.shortWay && t.plays == 1) v[0] = t.requested;
    if (t.kind != TweenKind::Value) {
        WriteValue(t, v);
        return;
    }
    if (!t.onValue) return;
    auto fn = std::move(t.onValue);  // moved, not copied: no allocation per frame
    fn(v[0]);
    // The callback may have made the list reallocate, which leaves t dangling; hence the fresh
    // index.
    list[i].onValue = std::move(fn);
}

// The next play continues from where this one ended.
void NextPlay(TweenState& t) {
    int n = Channels(t.kind);
    for (int i = 0; i < n; ++i) {
        // Taken before from is overwritten. A play from 0 to 100 is followed by one from 100 to
        // 200.
        float change = t.to[i] - t.from[i];
        t.from[i] = t.to[i];
        t.to[i] += change;
    }
    if (t.kind == TweenKind::Rotation) {
        // Keep endless spins in a range where float angles stay precise.
        float wrap = std::floor(t.from[0] / 360.f) * 360.f;
        // Both ends shift by the same whole turns, so the change stays the same: 540 to 810
        // becomes 180 to 450. floor brings negative angles up as well, so -90 becomes 270.
        t.from[0] -= wrap;
        t.to[0] -= wrap;
    }
}

// A node without an engine of its own falls back to the current one; the result can still be null.
Engine* EngineOf(const Node& node) { return node.engine() ? node.engine() : Engine::current(); }

}  // namespace

// ---------------------------------------------------------------- handle

TweenState* TweenHandle::Find() const {
    // The handle does not keep the list alive, so after the module is gone lock() gives null and
    // the handle does nothing.
    auto list = _list.lock();
    if (!list || _id == 0) return nullptr;
    // Binary search works because Add appends rising ids and erasing keeps the order.
    auto it = std::lower_bound(list->begin(), list->end(), _id,
                               [](const TweenState& t, std::uint64_t id) { return t.id < id; });
    // A record that is dead but not yet erased counts as not found. The pointer returned is good
    // until the list next changes, so callers use it at once.
    if (it == list->end() || it->id != _id || !it->alive()) return nullptr;
    return &*it;
}

TweenHandle& TweenHandle::Delay(float seconds) {
    // Has no effect once the tween has started; negative delays become 0.
    if (TweenState* t = Find(); t && !t->started) t->delay = std::max(0.f, seconds);
    return *this;
}

TweenHandle& TweenHandle::Ease(platform::Ease ease) {
    // Can change in mid-play. Progress is computed from elapsed time each frame, so the value may
    // jump to the new curve.
    if (TweenState* t = Find()) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
    // Replaces an earlier callback. Once the tween has started, setting one has no effect.
    if (TweenState* t = Find()) t->onStart = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (TweenState* t = Find()) t->onComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::IgnoreTimeScale(bool ignore) {
    if (TweenState* t = Find()) t->unscaled = ignore;
    return *this;
}

TweenHandle& TweenHandle::Snap(bool snap) {
    if (TweenState* t = Find()) t->snap = snap;
    return *this;
}

TweenHandle& TweenHandle::RepeatIncremental(int plays) {
    // The count includes the first play: 3 means three in all, 0 becomes 1, and any negative
    // number means endless.
    if (TweenState* t = Find()) t->plays = plays < 0 ? -1 : std::max(1, plays);
    return *this;
}

TweenHandle& TweenHandle::Owner(Component& owner) {
    if (TweenState* t = Find()) {
        // This comes on top of the target: losing either one ends the tween. A second call
        // replaces the first owner.
        t->owner.Reset(&owner);
        t->ownerSet = true;
    }
    return *this;
}

// Leaves the value where it is and skips OnComplete. The record itself goes at the end of the next
// Advance.
void TweenHandle::Cancel() {
    if (TweenState* t = Find()) t->dead = true;
}

bool TweenHandle::IsRunning() const { return Find() != nullptr; }

// ---------------------------------------------------------------- module

TweenModule::TweenModule() : _tweens(std::make_shared<std::vector<TweenState>>()) {}
TweenModule::~TweenModule() = default;

TweenModule& TweenModule::Install(Engine& engine) {
    // Reuses the engine's module, so all tweens of one engine share a list and its sequence of
    // ids.
    if (TweenModule* m = engine.GetModule<TweenModule>()) return *m;
    return *engine.AddModule(std::make_unique<TweenModule>());
}

void TweenModule::AfterFrame(Engine& engine) {
    Advance(engine.deltaTime(), engine.unscaledDeltaTime(), engine.frameCount());
}

TweenHandle TweenModule::Add(TweenState state, std::uint64_t frame) {
    state.id = _nextId++;
    // A tween counts time from the frame after the one it was made in.
    state.bornFrame = frame;
    // May move every record in memory, which is why code that runs callbacks must not hold
    // references across them.
    _tweens->push_back(std::move(state));
    TweenHandle h;
    h._list = _tweens;
    h._id = _tweens->back().id;
    return h;
}

// One frame for every tween, in the order they were added. If two tweens write the same property,
// both run and the later one has the last word.
void TweenModule::Advance(float scaledDelta, float unscaledDelta, std::uint64_t frame) {
    auto& list = *_tweens;
    // Tweens added by callbacks land beyond count and wait for the next frame.
    const std::size_t count = list.size();
    // Asked once per frame, so the walk up each tween's hierarchy is skipped when nothing is
    // paused.
    const bool anyPaused = Node::anyPaused();
    for (std::size_t i = 0; i < count; ++i) {
        // Paused tweens keep both their delay and their progress, since they are passed over
        // before any time is counted.
        if (!list[i].alive() || list[i].paused || list[i].bornFrame == frame) continue;
        if (anyPaused && TweenPaused(list[i])) continue;
        float step = list[i].unscaled ? unscaledDelta : scaledDelta;

        if (!list[i].started) {
            // With 0.1 s of delay left and a step of 0.25 s, delay becomes -0.15 and the remaining
            // 0.15 s goes to the first play, so long frames do not make tweens late.
            list[i].delay -= step;
            if (list[i].delay > 0) continue;
            step = -list[i].delay;
            list[i].delay = 0;
            Begin(list[i]);
            if (list[i].onStart) {
                // Moved out before the call, so the function survives if its own code makes the
                // list reallocate, and it runs once.
                auto fn = std::move(list[i].onStart);
                fn();
                // OnStart may have cancelled the tween or destroyed its target, and then nothing
                // may be written.
                if (!list[i].alive()) continue;
            }
        }

        list[i].elapsed += step;
        bool finished = false;
        // A long frame can span several plays: with a duration of 0.5 s and a step of 1.25 s, two
        // plays end here and the third gets 0.25 s. The values at the ends passed on the way are
        // not written.
        while (list[i].alive()) {
            TweenState& t = list[i];
            if (t.duration > 0 && t.elapsed < t.duration) {
                Apply(list, i, EaseValue(t.ease, t.elapsed / t.duration), false);
                break;
            }
            t.playsDone += 1;
            if (t.plays >= 0 && t.playsDone >= t.plays) {
                Apply(list, i, 1, true);
                finished = true;
                break;
            }
            if (t.duration <= 0) {  // an endless zero-length tween would loop forever
                // Writes the end once per frame without calling NextPlay, so the value stays put
                // instead of growing.
                Apply(list, i, 1, true);
                break;
            }
            // Carries the surplus time into the next play, so repeats do not drift.
            t.elapsed -= t.duration;
            NextPlay(t);
        }
        // A Value callback may have cancelled the tween during the final write; its completion is
        // then skipped.
        if (finished && list[i].alive()) {
            // Set before the callback, so inside OnComplete the tween no longer counts as running
            // and a new one can be started on the same node.
            list[i].dead = true;
            if (list[i].onComplete) {
                auto fn = std::move(list[i].onComplete);
                fn();
            }
        }
    }
    // The one place where records leave the list. It also drops tweens whose target or owner went
    // away without any call to Cancel.
    std::erase_if(list, [](const TweenState& t) { return !t.alive(); });
}

// Affects the tweens the node has now; ones started later run normally. This flag is separate from
// the pause of the node itself, and either one holds a tween.
void TweenModule::Pause(const Node& node) {
    for (auto& t : *_tweens)
        if (t.alive() && t.node == &node) t.paused = true;
}

// Clears the tweens' own flag. Under a paused node they go on waiting.
void TweenModule::Resume(const Node& node) {
    for (auto& t : *_tweens)
        if (t.alive() && t.node == &node) t.paused = false;
}

// Ends the tweens without a final write or OnComplete, also from inside a callback, since the
// records are just marked.
void TweenModule::Kill(const Node& node) {
    for (auto& t : *_tweens)
        if (t.alive() && t.node == &node) t.dead = true;
}

// True for delayed and paused tweens as well. Tweens on child nodes do not count, because the node
// is compared by address.
bool TweenModule::IsTweening(const Node& node) const {
    for (const auto& t : *_tweens)
        if (t.alive() && t.node == &node) return true;
    return false;
}

// Skips records that have ended but are not yet erased, so the number is right between frames too.
int TweenModule::Count() const {
    int n = 0;
    for (const auto& t : *_tweens)
        if (t.alive()) ++n;
    return n;
}

// ---------------------------------------------------------------- static API

namespace {

// node decides the engine and which Pause, Resume and Kill calls reach the tween; target is what
// gets written and whose end stops it. For components the two differ. The list may hold at most
// four values, the size of TweenState::to.
TweenHandle Start(Node& node, Object& target, TweenKind kind, std::initializer_list<float> to, float seconds) {
    Engine* e = EngineOf(node);
    if (!e) {
        Log::Warning("Tween on \"" + node.name() + "\" ignored: no engine");
        // An empty handle, so options chained onto the call do nothing.
        return {};
    }
    TweenModule* m = &TweenModule::Install(*e);
    TweenState t;
    t.kind = kind;
    t.target.Reset(&target);
    t.node = &node;
    // Negative, infinite and NaN durations become 0, which puts the value at its end on the first
    // frame that counts.
    t.duration = std::isfinite(seconds) ? std::max(0.f, seconds) : 0.f;
    int i = 0;
    for (float v : to) t.to[i++] = v;
    return m->Add(std::move(t), e->frameCount());
}

}  // namespace

TweenHandle Tweens::Move(Node& n, Vec3 to, float s) { return Start(n, n, TweenKind::Position, {to.x, to.y, to.z}, s); }
TweenHandle Tweens::MoveX(Node& n, float x, float s) { return Start(n, n, TweenKind::PositionX, {x}, s); }
TweenHandle Tweens::MoveY(Node& n, float y, float s) { return Start(n, n, TweenKind::PositionY, {y}, s); }
TweenHandle Tweens::MoveLocal(Node& n, Vec3 to, float s) { return Start(n, n, TweenKind::Local, {to.x, to.y, to.z}, s); }
TweenHandle Tweens::MoveLocalX(Node& n, float x, float s) { return Start(n, n, TweenKind::LocalX, {x}, s); }
TweenHandle Tweens::MoveLocalY(Node& n, float y, float s) { return Start(n, n, TweenKind::LocalY, {y}, s); }
TweenHandle Tweens::MoveAnchored(Node& n, Vec2 to, float s) { return Start(n, n, TweenKind::Anchored, {to.x, to.y}, s); }
TweenHandle Tweens::MoveAnchoredX(Node& n, float x, float s) { return Start(n, n, TweenKind::AnchoredX, {x}, s); }
TweenHandle Tweens::MoveAnchoredY(Node& n, float y, float s) { return Start(n, n, TweenKind::AnchoredY, {y}, s); }
TweenHandle Tweens::Scale(Node& n, Vec3 to, float s) { return Start(n, n, TweenKind::Scale, {to.x, to.y, to.z}, s); }
TweenHandle Tweens::Size(Node& n, Vec2 to, float s) { return Start(n, n, TweenKind::Size, {to.x, to.y}, s); }

TweenHandle Tweens::Rotate(Node& n, float degrees, float s) {
    TweenHandle h = Start(n, n, TweenKind::Rotation, {degrees}, s);
    // Null when there was no engine or the node is already being destroyed. The direction is not
    // worked out here, because the start angle is unknown until any delay has passed.
    if (TweenState* t = h.Find()) {
        t->shortWay = true;
        t->requested = degrees;
    }
    return h;
}

TweenHandle Tweens::RotateBy(Node& n, float degrees, float s) {
    TweenHandle h = Start(n, n, TweenKind::Rotation, {degrees}, s);
    // Until Begin runs, to holds the change and not an end angle.
    if (TweenState* t = h.Find()) t->byAmount = true;
    return h;
}

TweenHandle Tweens::Tint(Graphic& g, Color to, float s) {
    // Filed under the component's node, so calls for that node reach it, while the Graphic itself
    // is the target.
    return Start(g.node(), g, TweenKind::Tint, {to.r, to.g, to.b, to.a}, s);
}

TweenHandle Tweens::Fade(Graphic& g, float alpha, float s) { return Start(g.node(), g, TweenKind::GraphicAlpha, {alpha}, s); }
TweenHandle Tweens::Fade(UiGroup& g, float alpha, float s) { return Start(g.node(), g, TweenKind::GroupAlpha, {alpha}, s); }

TweenHandle Tweens::Value(Component& owner, float from, float to, float s, std::function<void(float)> fn) {
    TweenHandle h = Start(owner.node(), owner, TweenKind::Value, {to}, s);
    // The start is given here, so no getter is needed. The owner is the target, so fn is not
    // called once the owner is being destroyed.
    if (TweenState* t = h.Find()) {
        t->from[0] = from;
        t->fromGiven = true;
        t->onValue = std::move(fn);
    }
    return h;
}

TweenHandle Tweens::Fade(Component& owner, std::function<float()> get, std::function<void(float)> set, float to,
                         float s) {
    TweenHandle h = Start(owner.node(), owner, TweenKind::Value, {to}, s);
    if (TweenState* t = h.Find()) {
        t->readValue = std::move(get);
        // Tests the stored function, since get was moved from on the line before.
        t->fromGiven = !t->readValue;  // no getter: start from 0
        t->onValue = std::move(set);
    }
    return h;
}

namespace {
// Looks the module up without installing it, so asking about or stopping tweens does not create
// one.
TweenModule* Existing(const Node& node) {
    Engine* e = EngineOf(node);
    return e ? e->GetModule<TweenModule>() : nullptr;
}
}  // namespace

void Tweens::Pause(const Node& node) {
    if (auto* m = Existing(node)) m->Pause(node);
}
void Tweens::Resume(const Node& node) {
    if (auto* m = Existing(node)) m->Resume(node);
}
void Tweens::Kill(const Node& node) {
    if (auto* m = Existing(node)) m->Kill(node);
}
bool Tweens::IsTweening(const Node& node) {
    auto* m = Existing(node);
    return m && m->IsTweening(node);
}
int Tweens::Count() {
    // There is no node to find an engine by, so this counts the current engine's tweens and gives
    // 0 when there is none.
    Engine* e = Engine::current();
    auto* m = e ? e->GetModule<TweenModule>() : nullptr;
    return m ? m->Count() : 0;
}

}  // namespace platform
