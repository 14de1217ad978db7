// Toggle: an on/off switch flipped by a tap; its check-mark graphic shows only while on.
#pragma once

#include "platform/core/callback_list.h"
#include "platform/ui/selectable.h"

namespace platform {

class Toggle : public Selectable, public PointerClickHandler {
public:
    CallbackList<bool> onValueChanged;
    // The check mark, shown while on.
    Handle<Graphic> graphic;

    bool isOn() const { return _isOn; }
    // Sets the value; onValueChanged is raised when it changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnCreate() override;
    void OnPointerClick(const PointerEvent& e) override;

    static void Register(TypeRegistry& r);

private:
    void ShowGraphic();
    bool _isOn = true;
};

}  // namespace platform
