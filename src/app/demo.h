// The engine demo ("Scenes/Demo"): one screen that exercises widgets, a tween, an animation,
// a sound, text input, dragging and the accelerometer, in the window and headless.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/input/pointer.h"

namespace platform {
class Text;
class Animator;
class AudioSource;
}  // namespace platform

namespace lumiray {

// Shows the accelerometer reading and counts shakes; spins, pulses and echoes on request.
class DemoBoard : public platform::Component {
public:
    platform::Handle<platform::Text> tiltLabel;
    platform::Handle<platform::Text> shakeLabel;
    platform::Handle<platform::Text> echoLabel;
    platform::Handle<platform::Node> spinTarget;
    platform::Handle<platform::Animator> animator;
    platform::Handle<platform::AudioSource> audio;
    std::string clickClip = "Sounds/button sfx";
    // A reading this far from 1 g counts as a shake.
    float shakeThreshold = 1.2f;

    void Spin();
    void Pulse();
    void Echo(std::string text);
    int shakes() const { return _shakes; }

    void OnFrame() override;
    static void Register();

private:
    int _shakes = 0;
    float _quietFor = 1;
    std::string _shownTilt;
};

// A chip that follows the finger while dragged.
class DemoDraggable : public platform::Component, public platform::BeginDragHandler,
                      public platform::DragHandler, public platform::EndDragHandler {
public:
    void OnBeginDrag(const platform::PointerEvent& e) override;
    void OnDrag(const platform::PointerEvent& e) override;
    void OnEndDrag(const platform::PointerEvent& e) override;
    static void Register();
};

void RegisterDemoTypes();

}  // namespace lumiray
