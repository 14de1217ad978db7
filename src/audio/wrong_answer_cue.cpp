/*
 * Captures the mascot's resting height and hides both visuals at startup, then replays them from
 * that state on each Play. The flash and the mascot run as separate tweens that ignore the time
 * scale, so either can be unset without stopping the other.
 */
#include "audio/wrong_answer_cue.h"

#include "platform/core/node.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "play/game_control.h"
#include "play/puzzle_level.h"
#include "platform/anim/skeleton_view.h"

namespace Orvex::Lumiray {

void WrongAnswerCue::OnFirstFrame() {
    if (platform::Image* f = flash.get()) {
        f->raycastTarget = false;
        platform::Color c = f->color;
        c.a = 0;
        f->SetColor(c);
    }
    if (platform::Node* m = mascot.get()) {
        // Must run before Play, which treats this height as both the start and the end of the
        // pop-up.
        _mascotY = m->anchoredPosition().y;
        m->SetActive(false);
    }
}

bool WrongAnswerCue::LevelShowsItsOwnAvatar() const {
    GameControl* control = GameControl::instance();
    LevelParent* level = control ? control->currentLevel() : nullptr;
    platform::Node* avatar = control ? control->lumirayAnimation.get() : nullptr;
    // A missing controller, level, avatar or AvatarPopUp gives false, so the mascot still appears.
    return level && level->isNeedToCallAnimation && avatar && avatar->GetComponent<AvatarPopUp>();
}

void WrongAnswerCue::Play() {
    if (platform::Image* f = flash.get()) {
        // A repeated wrong answer restarts the fade from flashAlpha rather than competing with the
        // earlier one.
        platform::Tweens::Kill(f->node());
        platform::Color c = f->color;
        c.a = flashAlpha;
        f->SetColor(c);
        platform::Tweens::Fade(*f, 0, flashSeconds).Ease(platform::Ease::OutCubic).IgnoreTimeScale();
    }
    platform::Node* m = mascot.get();
    if (!m || LevelShowsItsOwnAvatar()) return;
    platform::Tweens::Kill(*m);
    m->SetActive(true);
    // An interrupted pop-up can leave the mascot partway up, so it returns to rest first.
    m->SetAnchoredPosition({m->anchoredPosition().x, _mascotY});
    if (auto* view = m->GetComponent<platform::SkeletonView>()) view->SetAnimation(0, "giggle", false);
    platform::Handle<platform::Node> h(m);
    platform::Tweens::MoveAnchoredY(*m, _mascotY + mascotRise, 0.25f).Ease(platform::Ease::OutBack).IgnoreTimeScale();
    // With mascotSeconds at 1.3, the descent starts at 1.55 seconds, after the 0.25-second rise
    // and the hold, and ends at 1.8.
    platform::Tweens::MoveAnchoredY(*m, _mascotY, 0.25f)
        .Ease(platform::Ease::InCubic)
        .Delay(0.25f + mascotSeconds)
        .IgnoreTimeScale()
        .OnComplete([h] {
            if (platform::Node* n = h.get()) n->SetActive(false);
        });
}

void WrongAnswerCue::Register(platform::TypeRegistry& r) {
    r.Type<WrongAnswerCue>("WrongAnswerCue")
        .Field("flash", &WrongAnswerCue::flash)
        .Field("mascot", &WrongAnswerCue::mascot)
        .Field("flashAlpha", &WrongAnswerCue::flashAlpha)
        .Field("flashSeconds", &WrongAnswerCue::flashSeconds)
        .Field("mascotSeconds", &WrongAnswerCue::mascotSeconds)
        .Field("mascotRise", &WrongAnswerCue::mascotRise)
        .Operation("Play", &WrongAnswerCue::Play);
}

}  // namespace Orvex::Lumiray
