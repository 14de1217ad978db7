/*
 * Keeps an on/off value and its graphic in step: both setters end up in ShowGraphic, but only
 * SetIsOn, which a click also goes through, raises onValueChanged.
 */
#include "platform/ui/toggle.h"

namespace platform {

void Toggle::SetIsOn(bool on) {
    if (_isOn == on) return;
    _isOn = on;
    ShowGraphic();
    // Raised last, so listeners find the new value and graphic already in place.
    onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowGraphic();
}

void Toggle::OnCreate() {
    Selectable::OnCreate();
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->shownAlpha = _isOn ? 1.f : 0.f;
}

void Toggle::Register(TypeRegistry& r) {
    r.Type<Toggle, Selectable>("Toggle")
        .Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Field("graphic", &Toggle::graphic)
        .Operation("SetIsOn", &Toggle::SetIsOn);
}

}  // namespace platform
