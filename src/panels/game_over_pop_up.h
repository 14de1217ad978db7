// GameOverPopUp: the base of the game-over panels — the level scene's level-failed and
// package-complete panels (QuizGameOver) and the time-attack game-over panel. It holds the
// panel's open flag, the base screenshot share, the way back to the menu and the UI-group
// switches. A derived panel replaces the creation step (OnCreation) and the share.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"

namespace platform {
class Button;
class UiGroup;
}  // namespace platform

namespace Orvex::Lumiray::Menu {

class GameOverPopUp : public platform::Component {
public:
    // The screenshot file of the base share: the data folder's screenshot.png when a panel is
    // created with none set; QuizGameOver copies the level controller's.
    static inline std::string destinationPath;

    std::string contentShareText, titleShareText;
    // The panel's share button; its child 0 is the bonus tag.
    platform::Handle<platform::Button> shareButton;

    virtual bool isOpen() const { return _isOpened; }
    virtual void SetIsOpen(bool open) { _isOpened = open; }

    // Starts the base screenshot share; isCoin is not used here.
    virtual void OnShareButtonClick(bool isCoin);
    // Time scale 1; the menu opens on its package list when backToLevel; loads "Main Menu".
    void BackToMenu(bool backToLevel);
    // The object's UI group: alpha 1 or 0, input on or off; the object stays as it is. An
    // object without a group logs "There's no canvas group component at game object <name>".
    void SetCanvasGroup(platform::Node* object, bool isVisible);
    // The same, then the group's object on or off.
    void SetCanvasGroup(platform::UiGroup* group, bool isVisible);

    void OnCreate() final;
    static void Register(platform::TypeRegistry& registry);

protected:
    // The creation step of the panel (nothing in the base).
    virtual void OnCreation() {}
    // The share routine: capture, write destinationPath, hand to the share service.
    void ShareImage();
    static void ApplyGroup(platform::UiGroup& group, bool isVisible);

    bool _isOpened = false;
};

}  // namespace Orvex::Lumiray::Menu
