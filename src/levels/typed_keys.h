// Typed letters on the on-screen letter keyboards: a letter typed on a physical keyboard
// presses the on-screen key that shows it, exactly as a finger's tap at the key's centre
// would (a key covered by a panel, switched off or not interactable takes nothing), and
// Backspace and Enter press the keyboard's delete and send controls. The keyboards
// (VirtualKeyboard, the letter keys of HangmanGames, the tiles of JumbleWords and
// MultiJumbleWords) call Deliver once per frame while their level is being played.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/handle.h"

namespace platform {
class Node;
class Object;
}  // namespace platform

namespace Orvex::Lumiray::Keyboard {

class TypedKeys {
public:
    // The letters typed this frame, upper-cased: A–Z and spaces (anything else is dropped).
    static std::string Letters();
    // A finger's tap at the centre of node: down, up and click to the handlers there, as the
    // input module delivers them. Only when what the finger would reach there is the node or
    // one of its children; true when the tap landed.
    static bool Tap(platform::Node& node);
    // What a finger at the centre of key would reach when it is key or one of its children.
    static platform::Node* Reach(platform::Node& key);
    // Presses this frame's typed keys. keyFor names the key of a letter (null: none; asked
    // again for every letter, after the previous one was pressed); backspace and enter are the
    // delete and send controls (null: the key does nothing here). While the keyboard is there
    // for a finger (its delete control, else `probe`, one of its keys, is not under a panel),
    // the keys are its text: Backspace edits instead of acting as the back key, and the
    // desktop's sensor keys stay quiet.
    static void Deliver(const std::function<platform::Node*(char)>& keyFor, platform::Node* backspace,
                        platform::Node* enter, platform::Node* probe = nullptr);
    // The first active button under root whose click calls the operation op of target.
    static platform::Node* ButtonCalling(const platform::Node& root, const platform::Object* target, std::string_view op);
    // The first active button under root whose caption (a text on it or on a child) is the
    // letter, case ignored.
    static platform::Node* ButtonShowing(const platform::Node& root, char letter);
};

// The delete and send controls of a keyboard that finds them in its level's tree, looked up
// once.
struct TypedControls {
    platform::Handle<platform::Node> backspace;
    platform::Handle<platform::Node> enter;
    platform::Handle<platform::Node> probe;  // a key, for a keyboard without a delete control
    bool found = false;
};

}  // namespace Orvex::Lumiray::Keyboard
