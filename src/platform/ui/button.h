// Button: raises onClick when tapped (down and up on it without a drag) while interactable;
// a tap while the button itself is switched off (its own interactable false, nothing above
// it refusing) raises onClickWhileOff instead, so a locked control can say why.
#pragma once

#include "platform/core/callback_list.h"
#include "platform/ui/selectable.h"

namespace platform {

class Button : public Selectable, public PointerClickHandler {
public:
    Callbacks onClick;
    Callbacks onClickWhileOff;

    void OnPointerClick(const PointerEvent& e) override;
    // What a tap does, for code that presses the button itself.
    void Press();

    static void Register(TypeRegistry& r);
};

}  // namespace platform
