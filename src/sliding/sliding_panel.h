// SlidingPanel: the base of every sliding panel of the scenes (the coin shop, the energy
// popup, the level's pause and hint panels, the menu's settings popup and news panel, the
// challenge's pause panel). It holds what they share: the holder that slides (the panel's
// parent unless told otherwise), parked two canvas widths to the right of its authored
// place; the slide in and back out to that saved parked place; the moving flag (its own, or
// the scene's one flag when the panel shares it) and the shown state; the button sound; the
// buttons switched off while the panel slides or while it is out; and the panel's place on
// the scene's panel stack, so the back key reaches the topmost open panel.
//
// A derived panel keeps only what is its own: when it may open or close, the scene state it
// switches, and what its back key does (OnBackKey).
#pragma once

#include <functional>
#include <vector>

#include "links/back_key.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/tween/ease.h"

namespace platform {
class Button;
}

namespace Orvex::Lumiray::Panels {

class SlidingPanel : public platform::Component, public BackHandler {
public:
    float moveDuration = 0.85f;
    float closeDuration = -1;  // below 0: moveDuration
    platform::Ease openEase = platform::Ease::Smooth;
    platform::Ease closeEase = platform::Ease::Smooth;

    // From the start of the slide in to the end of the slide out.
    bool isShown() const { return _shown; }
    // A slide of this panel (or, when it shares the scene's flag, of any panel) is on its way.
    bool isMoving() const;
    // Shown and not moving: fully in.
    bool isFullyIn() const { return _shown && !isMoving(); }
    platform::Node* holder() const { return _holder.get(); }
    // The holder's anchored x while parked, and where it stands when in.
    float parkedX() const { return _parkedX; }
    float openX() const { return _parkedX - _distance; }

    // The authored slide fields, for the panel's own registration.
    template <typename T>
    static void SlideFields(platform::TypeBuilder<T>& type) {
        type.Field("moveDuration", &T::moveDuration)
            .Field("closeDuration", &T::closeDuration)
            .Field("openEase", &T::openEase)
            .Field("closeEase", &T::closeEase);
    }

protected:
    enum class Click { Silent, Sound };

    // Parks holder (the panel's parent when null) once; later calls keep the first place.
    void ParkHolder(platform::Node* holder = nullptr);

    // The scene's one sliding flag when the panel shares it (null: its own flag).
    virtual SceneSlideFlag* sharedFlag() const { return nullptr; }
    void SetMoving(bool moving);

    // The buttons off while the panel slides (on again once it stands), and those off from
    // the start of the slide in to the end of the slide out.
    virtual void ButtonsOffWhileMoving(std::vector<platform::Button*>& out) const { (void)out; }
    virtual void ButtonsOffWhileShown(std::vector<platform::Button*>& out) const { (void)out; }

    // Slides the holder in: it switches on, the panel goes on the scene's panel stack; done
    // runs once it stands. False (nothing done) while moving or with no holder.
    bool SlideIn(Click click, std::function<void()> done = {});
    // Slides the holder back to its parked place; at the end the panel leaves the stack and
    // (unless hideWhenParked is off) the holder switches off, then done. False while moving
    // or with no holder.
    bool SlideOut(Click click, std::function<void()> done = {});
    // The panel counts as closed now (it leaves the stack) and slides out without the moving
    // flag, beside a panel that takes over.
    void SlideAway(std::function<void()> done = {});

    // How long the slide out takes: closeDuration, or below 0 moveDuration.
    float closeSeconds() const { return closeDuration >= 0 ? closeDuration : moveDuration; }

    bool hideWhenParked = true;

private:
    void SwitchButtons(bool moving, bool shown, bool on) const;
    void Closed();

    platform::Handle<platform::Node> _holder;
    float _distance = 2160;
    float _parkedX = 0;
    bool _parked = false;
    bool _moving = false;
    bool _shown = false;
};

}  // namespace Orvex::Lumiray::Panels
