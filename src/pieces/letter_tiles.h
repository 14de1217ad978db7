// Letter tiles of the word levels: the tile (JumbleButton), the panel that builds and
// shuffles a grid of tiles for one word (JumbleComponent), the filler-letter rule and the
// tile shuffle.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pieces/component_object.h"
#include "pieces/types.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace platform {
class Button;
class Text;
class Image;
class GridLayoutGroup;
}  // namespace platform

namespace Orvex::Lumiray::Components {

// Source of random filler letters. I and J stand in this order; every letter is equally likely.
inline constexpr std::string_view kFillerAlphabet = "ABCDEFGHJIKLMNOPQRSTUVWXYZ";

// Hands out filler letters: the extra letters first, in order, then random ones.
class FillerLetters {
public:
    explicit FillerLetters(std::string extra) : _extra(std::move(extra)) {}
    char Next();

private:
    std::string _extra;
    std::size_t _taken = 0;
};

// Shuffles a node's children: for i = 0 … n−1 the child at i + ⌊u × (n − i)⌋ moves to the front.
void ShuffleChildren(platform::Node& parent);

class JumbleButton;
using JumbleCallback = std::function<void(JumbleButton*, char)>;

// One letter tile on a button object. A click toggles it between Idle and Clicked (tinting
// it clickedColor or defaultColor, and a chosen tile sits a little smaller), then calls the
// listeners attached with AddListener. Every word level, in the campaign and the challenge,
// adds a chosen tile's letter to the typed answer and takes it off when it is tapped again.
class JumbleButton : public platform::Component {
public:
    static constexpr float kSelectedScale = 0.88f;

    ButtonState state = ButtonState::Idle;
    platform::Color defaultColor = platform::Color::White();
    platform::Color clickedColor{1, 0.85f, 0.4f, 1};

    void OnCreate() override;

    // Stored in upper case; the tile shows the character as given and its object is named
    // "<upper-case character> button".
    char alphabetChar() const { return _buttonChar; }
    void SetAlphabetChar(char c);

    void SetInteractable(bool a);
    void AddListener(JumbleCallback callback, char c);
    void ResetInput();

    platform::Button* button();
    platform::Text* buttonText();
    // Whether the tile shows its selection mark.
    bool marked() const { return _marked; }

    static void Register(platform::TypeRegistry& r);

private:
    void Toggle();
    void Tint(const platform::Color& c);
    void Mark(bool selected);
    bool _marked = false;
    std::string alphabetCharText() const { return _buttonChar ? std::string(1, _buttonChar) : std::string(); }
    void SetAlphabetCharText(std::string s) { SetAlphabetChar(s.empty() ? '\0' : s[0]); }

    char _buttonChar = '\0';
    platform::Handle<platform::Button> _button;
    platform::Handle<platform::Text> _buttonText;
};

// Removes the last occurrence of btn from a list of tiles; the position it had, or -1.
int RemoveLastTile(std::vector<platform::Handle<JumbleButton>>& list, const JumbleButton* btn);

// What a panel calls on its level (MultiJumbleWords).
class JumbleLevel {
public:
    virtual ~JumbleLevel() = default;
    virtual void SetAnswer() = 0;
    virtual void RegisterButton(JumbleButton* btn) = 0;
    virtual void RemoveLastPressedButton(JumbleButton* btn) = 0;
};

// A panel of tiles for one word. Its level gives it, in this order, its level, its parent,
// its grid and its word.
class JumbleComponent : public ComponentObject {
public:
    static constexpr std::string_view alphabet = kFillerAlphabet;
    std::string additionalString;
    int fixedColumnCount = 3;
    platform::Handle<JumbleButton> buttonClone;
    int _fixedRow = 2;
    std::string _word;

    void OnCreate() override;
    // Its own first-frame step (it only waits for the end of the first frame): no start event.
    void OnFirstFrame() override {}

    const std::string& inputtedWord() const { return _inputtedWord; }
    const std::vector<platform::Handle<JumbleButton>>& buttonList() const { return _buttonList; }
    std::vector<platform::Handle<JumbleButton>>& lastPressedButtonList() { return _lastPressedButtonList; }

    void SetWord(std::string word);
    void SetFixedGrid(int x, int y);
    void SetParent(platform::Node* parentNode);
    void ClearButton();
    void InputChar(JumbleButton* btn, char c);
    void RemoveLastChar(JumbleButton* btn);
    int IndexOf(JumbleButton* btn) const;

    static void Register(platform::TypeRegistry& r);

private:
    JumbleLevel* jumbleLevel() const;
    platform::GridLayoutGroup* grid();

    std::string _inputtedWord;
    platform::Handle<platform::GridLayoutGroup> _gridLayout;
    std::vector<platform::Handle<JumbleButton>> _buttonList;
    std::vector<platform::Handle<JumbleButton>> _lastPressedButtonList;
};

// Upper-cases ASCII letters (case-blind comparison: platform::EqualIgnoringCase).
std::string UpperCase(std::string_view s);

}  // namespace Orvex::Lumiray::Components
