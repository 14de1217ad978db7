/*
 * Plays rig animations on a node by giving each part a child node and posing those nodes. Build
 * loads the rig and creates the nodes once; SetAnimation and ClearTrack change the tracks;
 * AdvanceAnimation moves their clocks, raises events and completions, and ends in ApplyPose.
 * ApplyPose recomputes everything from the setup pose and the track times, so it can run at any
 * moment after Build. The views, poses and world transforms are vectors indexed like the rig's
 * parts. Event handlers may change tracks or destroy the view, and the advance loop checks for
 * that after raising them.
 */
#include "platform/anim/skeleton_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/graphic.h"

namespace platform {

namespace {

const std::string kNone;
constexpr int kMaxTracks = 16;
constexpr const char* kContainerName = "Skeleton Parts";
constexpr float kDegrees = 57.29577951f;

// Resolves no object links: the only value read through it is a sprite path.
class NoLinks : public LinkContext {
public:
    Object* Resolve(std::string_view) const override { return nullptr; }
};

// Maps a track's running time into the animation. With a duration of 2, time 5 gives 1 when
// looping and 2 otherwise. The zero check keeps fmod from dividing by zero.
float LocalTime(float time, const RigAnimation& a, bool loop) {
    if (a.duration <= 0) return 0;
    return loop ? std::fmod(time, a.duration) : std::min(time, a.duration);
}

}  // namespace

// ---------------------------------------------------------------- set-up

void SkeletonView::OnCreate() {
    // Added from code, the skeleton may still be set after this step: it builds on first use.
    if (!skeleton.empty()) Build();
    _driven = AnimModule::Join(*this, *this);
    if (!animation.empty()) SetAnimation(0, animation, loop);
}

void SkeletonView::OnFrame() {
    // While this is set, the frame step leaves the clocks alone; AdvanceAnimation must then be
    // called from elsewhere.
    if (_driven) return;
    if (Engine* e = engine()) AdvanceAnimation(e->deltaTime(), e->unscaledDeltaTime());
}

// Runs its work once. An empty skeleton leaves _built false, so a later call can try again,
// whereas a failed load is not retried.
void SkeletonView::Build() {
    if (_built) return;
    if (skeleton.empty()) {
        if (!_warnedEmpty) Log::Warning("SkeletonView on \"" + node().Path() + "\" has no skeleton");
        _warnedEmpty = true;
        return;
    }
    _built = true;
    _rig = RigData::Load(skeleton.path);
    if (!_rig) return;

    // A copied view brings the parts of its original along: replace them.
    for (std::size_t i = 0; i < node().childCount(); ++i) {
        Node* c = node().child(i);
        if (c->name() == kContainerName && !c->isDestroying()) {
            c->SetActive(false);
            c->Destroy();
        }
    }
    Node* container = node().CreateChild(kContainerName);
    // Anchoring at the node's own pivot with no size of its own makes the container a point that
    // serves as the rig origin.
    const Vec2 pivot = node().rectData().pivot;
    container->SetAnchors(pivot, pivot);
    container->SetSizeDelta({0, 0});
    _container.Reset(container);

    // The type is found by name at run time. Without it the part nodes are still created and
    // posed, only with nothing to draw.
    const TypeInfo* imageType = TypeRegistry::Instance().Find("Image");
    if (!imageType || !imageType->factory)
        Log::Error("SkeletonView on \"" + node().Path() + "\": the Image type is not registered; parts are not drawn");
    _views.assign(_rig->parts.size(), {});
    for (std::size_t i = 0; i < _rig->parts.size(); ++i) {
        // Part nodes are siblings in list order, which is the drawing order, and are not nested by
        // parent. ApplyPose therefore has to combine the parent transforms itself.
        Node* n = container->CreateChild(_rig->parts[i].name);
        _views[i].node.Reset(n);
        if (imageType && imageType->factory) {
            Component* image = n->AttachComponent(imageType->factory());
            _views[i].image.Reset(image);
            if (auto* g = dynamic_cast<Graphic*>(image)) {
                g->raycastTarget = false;  // the mascot never takes taps from what lies below
                _views[i].graphic.Reset(g);
            }
        }
    }
    // ApplyPose indexes both without checks, so they must be sized before it runs.
    _pose.assign(_rig->parts.size(), {});
    _world.assign(_rig->parts.size(), {});
    ApplyPose();
}

Node* SkeletonView::PartNode(std::string_view part) const {
    if (!_rig) return nullptr;
    int i = _rig->FindPart(part);
    return i < 0 ? nullptr : _views[i].node.get();
}

// ---------------------------------------------------------------- tracks

bool SkeletonView::SetAnimation(int track, std::string_view name, bool loopIt) {
    // Builds on first use, so an animation can be set as soon as the skeleton is.
    Build();
    if (!_rig) return false;
    if (track < 0 || track >= kMaxTracks) {
        Log::Warning("SkeletonView on \"" + node().Path() + "\": no track " + std::to_string(track));
        return false;
    }
    int a = _rig->FindAnimation(name);
    if (a < 0) {
        Log::Warning("Skeleton " + _rig->path + ": no animation \"" + std::string(name) + "\"");
        return false;
    }
    if (static_cast<int>(_tracks.size()) <= track) _tracks.resize(track + 1);
    // The new serial marks a change even when the same animation is restarted, and the fresh flag
    // lets events at time 0 fire.
    _tracks[track] = Track{a, 0, loopIt, false, true, ++_serial};
    ApplyPose();
    return true;
}

void SkeletonView::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(_tracks.size())) return;
    // The slot is reset, not erased, so the other tracks keep their numbers. The new serial tells
    // a running AdvanceAnimation that this track changed.
    _tracks[track] = Track{};
    _tracks[track].serial = ++_serial;
    ApplyPose();
}

// Returns a reference, so the empty result has to be a string that outlives the call.
const std::string& SkeletonView::currentAnimation(int track) const {
    if (!_rig || track < 0 || track >= static_cast<int>(_tracks.size()) || _tracks[track].anim < 0) return kNone;
    return _rig->animations[_tracks[track].anim].name;
}

float SkeletonView::trackTime(int track) const {
    if (track < 0 || track >= static_cast<int>(_tracks.size())) return 0;
    return _tracks[track].time;
}

void SkeletonView::Complete(int track) {
    // Set before raising, so a handler can tell which track finished.
    _completedTrack = track;
    OnComplete.Raise();
}

void SkeletonView::AdvanceAnimation(float scaledDelta, float unscaledDelta) {
    if (!_rig) return;  // nothing is played before a skeleton is set
    // A negative timeScale counts as 0: the clocks never run backwards, which the event windows
    // below rely on.
    const float dt = (unscaledTime ? unscaledDelta : scaledDelta) * std::max(0.f, timeScale);
    Handle<Component> self(this);
    // Tracks are indexed anew each time instead of held by reference, because a handler calling
    // SetAnimation may resize the vector.
    for (std::size_t ti = 0; ti < _tracks.size(); ++ti) {
        if (_tracks[ti].anim < 0) continue;
        const std::uint64_t serial = _tracks[ti].serial;
        // The handle is tested first, since the other tests read members of a view that may be
        // gone.
        auto changed = [&] { return !self || ti >= _tracks.size() || _tracks[ti].serial != serial; };
        const RigAnimation& a = _rig->animations[_tracks[ti].anim];
        const float prev = _tracks[ti].time;
        const bool fresh = _tracks[ti].fresh;
        _tracks[ti].fresh = false;
        _tracks[ti].time += dt;
        const float now = _tracks[ti].time;
        // A looping animation without length is treated as a one-shot, which avoids dividing by
        // zero below.
        const bool looping = _tracks[ti].loop && a.duration > 0;

        // Events passed this frame (those at 0 on the first frame of the animation).
        if (!a.events.empty()) {
            // Fires the events after from, up to and including to. With frames 0.4 to 0.5 and 0.5
            // to 0.6, an event at 0.5 fires only in the first. includeFrom opens the lower end for
            // the start of a pass.
            auto fire = [&](float from, float to, bool includeFrom) {
                for (const RigEvent& e : a.events) {
                    if (e.t > to) break;
                    if (e.t < from || (e.t == from && !includeFrom)) continue;
                    OnEvent.Raise(e.name);
                    if (changed()) return false;
                }
                return true;
            };
            bool ok = true;
            if (!looping) {
                if (!_tracks[ti].done) ok = fire(std::min(prev, a.duration), std::min(now, a.duration), fresh);
            } else {
                // Splits the step at the ends of passes. With duration 1, from 0.9 to 1.2 fires
                // after 0.9 up to 1, then from 0 to 0.2 with 0 included.
                float from = std::fmod(prev, a.duration);
                if (prev > 0 && from == 0) from = a.duration;  // stopped exactly at a pass's end
                float to = from + (now - prev);
                bool include = fresh;
                int passes = 0;
                // The cap limits how many passes of events one very long frame can replay.
                while (ok && to > a.duration && passes++ < 4) {
                    ok = fire(from, a.duration, include);
                    from = 0, to -= a.duration, include = true;
                }
                if (ok) ok = fire(from, std::min(to, a.duration), include);
            }
            // A handler replaced this track or destroyed the view, so the values read above are
            // stale and must not lead to a completion.
            if (!ok) {
                if (!self) return;
                continue;
            }
        }

        // Completion: a one-shot once at its end, a loop at the end of every pass.
        if (!looping) {
            if (!_tracks[ti].done && now >= a.duration) {
                // Set before the handler runs; set afterwards, it could mark an animation the
                // handler has just started as done.
                _tracks[ti].done = true;
                Complete(static_cast<int>(ti));
                if (!self) return;
            }
        } else {
            // Counts the pass ends crossed: with duration 2, from 3.5 to 6.1 gives 3 - 1 = 2
            // completions.
            long passes = static_cast<long>(std::floor(now / a.duration)) - static_cast<long>(std::floor(prev / a.duration));
            for (long p = 0; p < std::min(passes, 4L) && !changed(); ++p) Complete(static_cast<int>(ti));
            if (!self) return;
            if (!changed() && _tracks[ti].time > 1000 * a.duration)
                _tracks[ti].time = std::fmod(_tracks[ti].time, a.duration);  // keeps the clock precise
        }
    }
    ApplyPose();
}

// ---------------------------------------------------------------- pose

void SkeletonView::ShowPicture(std::size_t i, int picture) {
    PartView& v = _views[i];
    // Skips the node and sprite work on frames where the picture stays the same.
    if (v.shownPicture == picture) return;
    v.shownPicture = picture;
    Node* n = v.node.get();
    if (!n) return;
    const RigPart& part = _rig->parts[i];
    // Index -1 means no picture. Hiding this node leaves child parts visible, as they are not its
    // children.
    if (picture < 0 || picture >= static_cast<int>(part.pictures.size())) {
        n->SetActive(false);
        return;
    }
    if (!n->activeSelf()) n->SetActive(true);
    const RigPicture& pic = part.pictures[picture];
    n->SetSizeDelta(pic.size);
    // Converts a pivot in pixels from the top-left, y down, into a fraction with y up: (25, 50) in
    // a 100 by 200 picture becomes (0.25, 0.75). A picture without size gets its centre.
    n->SetPivot({pic.size.x > 0 ? part.pivot.x / pic.size.x : 0.5f, pic.size.y > 0 ? 1 - part.pivot.y / pic.size.y : 0.5f});
    Component* image = v.image.get();
    if (!image || !image->type()) return;
    const FieldInfo* field = image->type()->FindField("sprite");
    std::string error;
    // Sets the sprite through the registered field by name, so this code needs no knowledge of the
    // image class.
    if (!field || !field->read(*image, Json(pic.sprite), NoLinks{}, error))
        Log::Error("SkeletonView on \"" + node().Path() + "\": cannot show \"" + pic.sprite + "\": " +
                   (field ? error : std::string("the image type has no \"sprite\" field")));
}

void SkeletonView::ApplyPose() {
    if (!_rig || _views.empty()) return;
    const auto& parts = _rig->parts;
    // Starting from the setup pose each time means a cleared track leaves nothing behind. Tracks
    // are then applied in order, and a later one overwrites an earlier one on the same channel.
    for (std::size_t i = 0; i < parts.size(); ++i) _pose[i] = Pose{{0, 0}, 0, {1, 1}, parts[i].alpha, parts[i].picture};
    for (const Track& tr : _tracks) {
        if (tr.anim < 0) continue;
        const RigAnimation& a = _rig->animations[tr.anim];
        const float t = LocalTime(tr.time, a, tr.loop);
        for (const RigTimeline& tl : a.timelines) {
            const float v = tl.curve.Evaluate(t);
            Pose& p = _pose[tl.part];
            switch (tl.channel) {
                case RigChannel::MoveX: p.move.x = v; break;
                case RigChannel::MoveY: p.move.y = v; break;
                case RigChannel::Rotate: p.rotate = v; break;
                case RigChannel::ScaleX: p.scale.x = v; break;
                case RigChannel::ScaleY: p.scale.y = v; break;
                case RigChannel::Alpha: p.alpha = v; break;
            }
        }
        for (const RigPictureTimeline& tl : a.pictures) {
            // Before its first key a timeline shows the first picture, just as curves hold their
            // first value.
            int pic = tl.keys.front().picture;
            for (const RigPictureKey& k : tl.keys) {
                if (k.t > t) break;
                pic = k.picture;
            }
            _pose[tl.part].picture = pic;
        }
    }
    // Parents come first in this order, so a parent's world transform is ready when its child
    // needs it.
    for (int i : _rig->updateOrder) {
        const RigPart& part = parts[i];
        const Pose& p = _pose[i];
        // Read from right to left: scale, then rotate about the pivot, then move to the place in
        // the parent.
        Affine local = Affine::Translate(part.position.x + p.move.x, part.position.y + p.move.y) *
                       Affine::Rotate(part.rotation + p.rotate) *
                       Affine::Scale(part.scale.x * p.scale.x, part.scale.y * p.scale.y);
        _world[i] = part.parent >= 0 ? _world[part.parent] * local : local;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        ShowPicture(i, _pose[i].picture);
        Node* n = _views[i].node.get();
        if (!n) continue;
        const Affine& w = _world[i];
        // The node keeps rotation and scale but no shear, as parts are posed in practice.
        const float sx = std::sqrt(w.a * w.a + w.c * w.c);
        // The determinant over sx keeps the sign of a mirrored part: a scale of (-1, 1) gives sx =
        // 1, sy = -1 and a turn of 180 degrees, which looks the same. A width near zero yields 0
        // instead of a division.
        const float sy = sx > 1e-6f ? (w.a * w.d - w.b * w.c) / sx : 0.f;
        n->SetAnchoredPosition({w.tx, w.ty});
        n->SetRotation(sx > 1e-6f ? std::atan2(w.c, w.a) * kDegrees : 0.f);
        n->SetLocalScale({sx, sy, 1});
        // Alpha is the part's own; a parent's alpha is not multiplied in.
        if (Graphic* g = _views[i].graphic.get()) g->color.a = std::clamp(_pose[i].alpha, 0.f, 1.f);
    }
}

// ---------------------------------------------------------------- registry

void SkeletonView::Register(TypeRegistry& r) {
    // The operation called "SetAnimation" is bound to PlayAnimation, not to the method of that
    // name.
    r.Type<SkeletonView>("SkeletonView")
        .Field("skeleton", &SkeletonView::skeleton)
        .Field("animation", &SkeletonView::animation)
        .Field("loop", &SkeletonView::loop)
        .Field("timeScale", &SkeletonView::timeScale)
        .Field("unscaledTime", &SkeletonView::unscaledTime)
        .Field("OnComplete", &SkeletonView::OnComplete)
        .Field("OnEvent", &SkeletonView::OnEvent)
        .Operation("SetAnimation", &SkeletonView::PlayAnimation)
        .Operation("ClearTrack", &SkeletonView::ClearTrack);
}

}  // namespace platform
