/*
 * Turns a tap or a direct Press call into onClick, after the same check that the button is
 * interactable.
 */
#include "platform/ui/button.h"

namespace platform {

void Button::OnPointerClick(const PointerEvent&) { Press(); }

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Raise();
}

void Button::Register(TypeRegistry& r) {
    r.Type<Button, Selectable>("Button").Field("onClick", &Button::onClick).Operation("Press", &Button::Press);
}

}  // namespace platform
