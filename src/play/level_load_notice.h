// LevelLoadNotice: the short banner "Game Scene" shows when a level of the package cannot be
// loaded, while the level controller moves on to the next one. Lives in its own template
// (Templates/Level Load Notice); the controller finds it in the scene by type.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Text;
class TypeRegistry;
class UiGroup;
}  // namespace platform

namespace Orvex::Lumiray {

class LevelLoadNotice : public platform::Component {
public:
    std::string message = "Level ini tidak bisa dibuka. Kita lanjut ke level berikutnya.";
    float showSeconds = 2.5f;                  // real seconds on screen
    platform::Handle<platform::UiGroup> banner;  // shown and hidden
    platform::Handle<platform::Text> label;      // receives the message

    // The notice of the current scene (switched on or off), or null.
    static LevelLoadNotice* Find();

    void OnCreate() override;
    // Shows the banner; it hides itself after showSeconds (a second call restarts the time).
    void Show();
    // The same banner with another text.
    void Show(const std::string& text);
    void Hide();
    bool isShowing() const;

    static void Register(platform::TypeRegistry& r);

private:
    platform::Routine HideLater();
};

}  // namespace Orvex::Lumiray
