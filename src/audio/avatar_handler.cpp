/*
 * Plays an avatar's skeletal clips as its panel comes into view: an intro first, then for a
 * finished or failed level a loop that follows it. The frame check spots the change from hidden to
 * visible and starts the intro; the view's completion event then leads to the loop. Clips are
 * picked by position in animationName, so its order matters: 0 and 1 are the failed loop and
 * intro, 2 and 3 the completed ones, 4 the correct answer.
 */
#include "audio/avatar_handler.h"

// The avatar needs the skeletal-animation runtime; a build without it has no avatar.

#include "platform/anim/skeleton_view.h"
#include "platform/core/ascii.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/ui_group.h"

namespace Orvex::Lumiray {

namespace {
// Name returns a reference, so its fallback must outlive the call.
const std::string kNone;
}

const std::string& AvatarHandler::Name(std::size_t index) const {
    return index < animationName.size() ? animationName[index] : kNone;
}

void AvatarHandler::OnCreate() {
    _graphic.Reset(node().GetComponent<platform::SkeletonView>());
    if (!_graphic) platform::Log::Warning("Avatar " + node().name() + " has no skeletal animation view");
    Subscribe();
}

void AvatarHandler::OnDestroy() { Unsubscribe(); }

// Both PlayIntro and Play come through here; the flag keeps the handler from being added twice. It
// is set only once a view was found, so a later call can try again.
void AvatarHandler::Subscribe() {
    if (_subscribed) return;
    if (platform::SkeletonView* view = _graphic.get()) {
        view->OnComplete.Add(this, &AvatarHandler::OnAnimationComplete);
        _subscribed = true;
    }
}

void AvatarHandler::Unsubscribe() {
    if (!_subscribed) return;
    if (platform::SkeletonView* view = _graphic.get()) view->OnComplete.Remove(this, &AvatarHandler::OnAnimationComplete);
    _subscribed = false;
}

// For LevelComplete, the end of clip 3 starts clip 2. Unsubscribing first keeps a further
// completion from starting a second routine before Play has swapped the clip.
void AvatarHandler::OnAnimationComplete() {
    platform::SkeletonView* view = _graphic.get();
    if (!view) return;
    const std::string& current = view->currentAnimation(0);
    if (animationType == AvatarAnimationType::LevelComplete && platform::EqualIgnoringCase(current, Name(3))) {
        Unsubscribe();
        Complete();
    } else if (animationType == AvatarAnimationType::LevelFailed && platform::EqualIgnoringCase(current, Name(1))) {
        Unsubscribe();
        Fail();
    }
}

// The name is taken by value because the routine goes on after its caller has returned. Waiting
// for the end of the frame also keeps the clip from being replaced inside the view's own
// completion callback.
platform::Routine AvatarHandler::Play(std::string name, bool loop) {
    co_await platform::WaitEndOfFrame();
    if (platform::SkeletonView* view = _graphic.get()) view->SetAnimation(0, name, loop);
    Subscribe();
    co_await platform::WaitEndOfFrame();
}

void AvatarHandler::Complete() { StartRoutine(Play(Name(2), true)); }
void AvatarHandler::Fail() { StartRoutine(Play(Name(0), true)); }
void AvatarHandler::Correct() { StartRoutine(Play(Name(4), false)); }

void AvatarHandler::PlayIntro() {
    platform::SkeletonView* view = _graphic.get();
    if (!view) return;
    Subscribe();
    switch (animationType) {
        case AvatarAnimationType::LevelComplete: view->SetAnimation(0, Name(3), false); break;
        case AvatarAnimationType::LevelFailed: view->SetAnimation(0, Name(1), false); break;
        case AvatarAnimationType::CorrectAnswer: Correct(); break;
    }
}

// An active panel still counts as hidden up to an alpha of 0.01; at 0.02 it is in view.
bool AvatarHandler::InView() const {
    return node().activeInHierarchy() && platform::UiGroup::EffectiveAlpha(node()) > 0.01f;
}

void AvatarHandler::OnFrame() {
    // The panel coming into view starts its avatar from the intro.
    const bool inView = InView();
    // Only the step into view triggers the intro; a frame seen out of view arms it again.
    if (inView && !_wasInView) PlayIntro();
    _wasInView = inView;
}

void AvatarHandler::Register(platform::TypeRegistry& r) {
    r.Enum<AvatarAnimationType>("AvatarAnimationType",
                                {{"CorrectAnswer", 0}, {"LevelComplete", 1}, {"LevelFailed", 2}});
    r.Type<AvatarHandler>("AvatarHandler")
        .Field("animationType", &AvatarHandler::animationType)
        .Field("animationName", &AvatarHandler::animationName)
        .Operation("Complete", &AvatarHandler::Complete)
        .Operation("Fail", &AvatarHandler::Fail)
        .Operation("Correct", &AvatarHandler::Correct)
        .Operation("PlayIntro", &AvatarHandler::PlayIntro);
}

}  // namespace Orvex::Lumiray

