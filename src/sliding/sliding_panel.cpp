/*
 * Drives a panel's slides in and out around one tween on its holder. ParkHolder must have run
 * first, since without a holder no slide starts. SlideIn and SlideOut raise the moving flag, which
 * blocks a second slide, and lower it when the tween completes; the panel stays on the stack from
 * the start of the slide in until it is out. SlideAway takes it off the stack at once and leaves
 * the flag alone.
 */
#include "sliding/sliding_panel.h"

#include "links/sound.h"
#include "platform/core/node.h"
#include "platform/ui/button.h"
#include "sliding/panel_stack.h"
#include "sliding/slide.h"

namespace Orvex::Lumiray::Panels {

bool SlidingPanel::isMoving() const {
    if (SceneSlideFlag* flag = sharedFlag()) return flag->isPopUpTranslating();
    return _moving;
}

void SlidingPanel::SetMoving(bool moving) {
    // Both copies are written; isMoving reads the shared one when there is one.
    if (SceneSlideFlag* flag = sharedFlag()) flag->SetIsPopUpTranslating(moving);
    _moving = moving;
}

void SlidingPanel::ParkHolder(platform::Node* holder) {
    if (_parked) return;
    if (!holder) holder = node().parent();
    if (!holder) return;
    _holder.Reset(holder);
    _distance = SlideDistance(*this);
    // With x authored at 40 and a 1080 canvas this gives 2200, and openX gives 40 back.
    _parkedX = Park(*holder, _distance);
    _parked = true;
}

void SlidingPanel::SwitchButtons(bool moving, bool shown, bool on) const {
    std::vector<platform::Button*> buttons;
    if (moving) ButtonsOffWhileMoving(buttons);
    if (shown) ButtonsOffWhileShown(buttons);
    for (platform::Button* button : buttons)
        if (button) button->SetInteractable(on);
}

bool SlidingPanel::SlideIn(Click click, std::function<void()> done) {
    platform::Node* h = _holder.get();
    if (!h || isMoving()) return false;
    SetMoving(true);
    _shown = true;
    SwitchButtons(true, true, false);
    OpenPanel(*this);
    h->SetActive(true);
    if (click == Click::Sound) SoundLinks::PlayButtonSound();
    // The state is set up before this call, since a zero moveDuration runs the completion inside
    // it.
    SlideX(*h, openX(), moveDuration, openEase, *this, [this, done = std::move(done)] {
        SetMoving(false);
        // Buttons tied to the shown state are not switched on here; they wait for the end of the
        // slide out.
        SwitchButtons(true, false, true);
        if (done) done();
    });
    return true;
}

void SlidingPanel::Closed() {
    _shown = false;
    ClosePanel(*this);
}

bool SlidingPanel::SlideOut(Click click, std::function<void()> done) {
    platform::Node* h = _holder.get();
    if (!h || isMoving()) return false;
    SetMoving(true);
    SwitchButtons(true, false, false);
    if (click == Click::Sound) SoundLinks::PlayButtonSound();
    SlideX(*h, _parkedX, closeSeconds(), closeEase, *this, [this, done = std::move(done)] {
        // Lowered before done runs, so done can start another slide, also on a shared flag.
        SetMoving(false);
        Closed();
        if (hideWhenParked)
            if (platform::Node* n = _holder.get()) n->SetActive(false);
        SwitchButtons(true, true, true);
        if (done) done();
    });
    return true;
}

void SlidingPanel::SlideAway(std::function<void()> done) {
    Closed();
    platform::Node* h = _holder.get();
    if (!h) return;
    SwitchButtons(true, false, false);
    SlideX(*h, _parkedX, closeSeconds(), closeEase, *this, [this, done = std::move(done)] {
        if (hideWhenParked)
            if (platform::Node* n = _holder.get()) n->SetActive(false);
        SwitchButtons(true, true, true);
        if (done) done();
    });
}

}  // namespace Orvex::Lumiray::Panels
