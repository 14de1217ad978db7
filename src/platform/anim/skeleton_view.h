// SkeletonView: a minimal skeletal animation view. It builds one child node per rig part
// (each with an Image made through the registry), poses them from the rig's animations
// and reports completions:
//
//   view->SetAnimation(0, "level complete intro", false);
//   view->OnComplete.Add([view] { if (view->currentAnimation(0) == "level complete intro") … });
//
// The rig's origin sits on this node's pivot; rig pixels are canvas units (scale the node
// to resize). Tracks are applied in order over the setup pose, so a higher track overrides
// what it animates.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/anim_module.h"
#include "platform/anim/skeleton_data.h"
#include "platform/core/callback_list.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"

namespace platform {

class Graphic;

class SkeletonView : public Component, public AnimatedComponent {
public:
    AnimationPath skeleton;  // "Mascot/lumiray"
    std::string animation;   // started on track 0 at creation when not empty
    bool loop = true;
    float timeScale = 1;
    bool unscaledTime = false;  // keeps playing while the game's time scale is 0

    // Raised whenever an animation completes: a one-shot when it reaches its end, a looping
    // one at the end of every pass. completedTrack()/completedAnimation() say which.
    Callbacks OnComplete;
    // Raised with the name of each rig event the playing animations pass.
    CallbackList<std::string> OnEvent;

    // Starts name on track from its beginning; false (and a log line) if the rig has no such
    // animation. A one-shot stays on its track, holding its last pose, once complete.
    bool SetAnimation(int track, std::string_view name, bool loop);
    // Empties the track; the parts it animated return to the setup pose.
    void ClearTrack(int track);
    // Name of the animation on track; empty when none.
    const std::string& currentAnimation(int track) const;
    // Seconds into the animation on track.
    float trackTime(int track) const;
    int completedTrack() const { return _completedTrack; }
    const std::string& completedAnimation() const { return currentAnimation(_completedTrack); }

    const RigData* rig() const { return _rig.get(); }
    // The child node showing a part, or null.
    Node* PartNode(std::string_view part) const;

    void AdvanceAnimation(float scaledDelta, float unscaledDelta) override;

    void OnCreate() override;
    void OnFrame() override;

    // Layout operation: the animation on track 0 with the loop field.
    void PlayAnimation(std::string name) { SetAnimation(0, name, loop); }

    static void Register(TypeRegistry& r);

private:
    struct Track {
        int anim = -1;
        float time = 0;
        bool loop = false;
        bool done = false;  // a one-shot that has completed
        bool fresh = true;  // events at time 0 are still due
        std::uint64_t serial = 0;
    };
    struct PartView {
        Handle<Node> node;
        Handle<Component> image;
        Handle<Graphic> graphic;
        int shownPicture = -2;  // -2: nothing written yet
    };
    struct Pose {
        Vec2 move;
        float rotate = 0;
        Vec2 scale{1, 1};
        float alpha = 1;
        int picture = -1;
    };

    void Build();
    void ApplyPose();
    void ShowPicture(std::size_t part, int picture);
    void Complete(int track);

    std::shared_ptr<const RigData> _rig;
    Handle<Node> _container;
    std::vector<PartView> _views;
    std::vector<Track> _tracks;
    std::vector<Pose> _pose;       // scratch, reused every frame
    std::vector<Affine> _world;    // scratch
    std::uint64_t _serial = 0;
    int _completedTrack = 0;
    bool _built = false;
    bool _warnedEmpty = false;
    bool _driven = false;
};

}  // namespace platform
