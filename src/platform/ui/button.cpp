#include "platform/ui/button.h"

namespace platform {

void Button::OnPointerClick(const PointerEvent&) {
    if (!interactable) {
        // Only the button's own switch: a whole panel switched off stays silent.
        interactable = true;
        const bool reachable = IsInteractable();
        interactable = false;
        if (reachable) onClickWhileOff.Raise();
        return;
    }
    Press();
}

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Raise();
}

void Button::Register(TypeRegistry& r) {
    r.Type<Button, Selectable>("Button")
        .Field("onClick", &Button::onClick)
        .Field("onClickWhileOff", &Button::onClickWhileOff)
        .Operation("Press", &Button::Press);
}

}  // namespace platform
