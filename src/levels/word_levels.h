// Word levels: spell the answer from shuffled letter tiles (JumbleWords, one word;
// MultiJumbleWords, up to three words on panels), guess it letter by letter
// (HangmanGames), or type it on the on-screen keyboard to name a picture (TebakGambar with
// VirtualKeyboard and its keys AlphabetKeyboard).
//
//   level             typed answer                      compared with    rule
//   JumbleWords       pressed tiles, in press order     _answerWord      equal after upper-casing
//   MultiJumbleWords  each panel's letters, one space   _answerWord      equal after upper-casing
//   HangmanGames      one letter per guess              each letter      exact character match
//   TebakGambar       the keyboard's text               _kunciJawaban    spaces removed, then
//                                                     or acceptedAnswers equal after lower-casing
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/typed_keys.h"
#include "pieces/letter_tiles.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/core/routine.h"
#include "platform/input/pointer.h"
#include "play/puzzle_level.h"

namespace platform {
class Button;
class Text;
class Image;
class GridLayoutGroup;
}  // namespace platform

namespace Orvex::Lumiray {

class JumbleWords : public LevelParent {
public:
    static constexpr std::string_view alphabet = Components::kFillerAlphabet;
    std::string _answerWord;
    std::string additionalChar;
    int additionalRow = 0;
    int fixedColumnCount = 4;
    platform::Handle<platform::Text> answerWordText;
    platform::Handle<Components::JumbleButton> alphabetButton;

    void OnCreate() override;
    // Typed letters press the first free tile of the letter; Backspace and Enter the answer
    // field and the confirm button.
    void OnFrame() override;

    void OnConfirmAnswerButtonClick();
    void OnAnswerTextClick();
    void OnWrongAnswer();
    void InputChar(Components::JumbleButton* btn, char c);

    const std::string& inputtedAnswer() const { return _inputtedAnswer; }
    const std::vector<platform::Handle<Components::JumbleButton>>& buttonList() const { return _buttonList; }

    static void Register(platform::TypeRegistry& r);

private:
    void ShowAnswer();
    std::vector<platform::Handle<Components::JumbleButton>> _buttonList;
    std::vector<platform::Handle<Components::JumbleButton>> _lastPressedButton;
    std::string _inputtedAnswer;
    platform::Handle<platform::GridLayoutGroup> _gridLayout;
    Keyboard::TypedControls _typed;
};

class MultiJumbleWords : public LevelParent, public Components::JumbleLevel {
public:
    std::string _answerWord;
    platform::Handle<platform::Text> answerText;
    platform::Handle<platform::Node> jumbleAlphabetParent;
    platform::Handle<Components::JumbleComponent> jumbleClone;
    std::vector<platform::Color> colorPanelList;
    std::string _answerInput;

    void OnFirstFrame() override;
    // Typed keys as in JumbleWords.
    void OnFrame() override;

    void OnConfirmAnswer();
    void OnAnswerTextClick();
    void SetAnswer() override;
    void RegisterButton(Components::JumbleButton* btn) override;
    void RemoveLastPressedButton(Components::JumbleButton* btn) override;

    std::vector<Components::JumbleComponent*> panels() const;

    static void Register(platform::TypeRegistry& r);

private:
    void MakePanel(const std::string& word, int rows, std::size_t index);
    std::vector<platform::Handle<Components::JumbleButton>> _lastPressedButton;
    Keyboard::TypedControls _typed;
};

class HangmanGames : public LevelParent {
public:
    std::string showedAnswer;
    platform::Handle<platform::Text> answerText;
    bool _safeAnswer = false;

    const std::string& answer() const { return _answer; }
    void SetAnswer(std::string a) { _answer = std::move(a); }

    void OnFirstFrame() override;
    // A typed letter presses the letter key that shows it.
    void OnFrame() override;
    void InputAnswer(std::string inputtedAnswer);
    void InputAnswer(char inputtedAnswer) { InputAnswer(std::string(1, inputtedAnswer)); }

    const std::vector<char>& answerInAlphabet() const { return _answerInAlphabet; }
    const std::vector<platform::Handle<platform::Text>>& textwordList() const { return _textwordList; }
    // The letters guessed so far, upper-cased, in guess order.
    const std::vector<char>& triedLetters() const { return _triedLetters; }

    static void Register(platform::TypeRegistry& r);

private:
    void RebuildWordTexts();
    void Wrong();
    // Switches off the letter's key (a button of the level named after the letter).
    void GreyOutKey(char letter);
    std::string _answer;
    std::vector<char> _triedLetters;
    platform::Color _defaultColor = platform::Color::Black();
    std::vector<char> _answerInAlphabet;
    std::vector<platform::Handle<platform::Text>> _textwordList;
    Keyboard::TypedControls _typed;
};

namespace Keyboard {
class VirtualKeyboard;
}

class TebakGambar : public LevelParent {
public:
    platform::Handle<Keyboard::VirtualKeyboard> keyboard;
    std::string _kunciJawaban;
    // Other words players use for the same thing ("KEYBOARD" for "PAPAN KETIK"), compared
    // the same way.
    std::vector<std::string> acceptedAnswers;

    void CheckAnswer(std::string answer);
    // The answer matches the key or one of the accepted words.
    bool Accepts(std::string_view answer) const;

    // The comparison: spaces removed from both, then equal after lower-casing.
    static bool Matches(std::string_view answer, std::string_view key);

    static void Register(platform::TypeRegistry& r);
};

}  // namespace Orvex::Lumiray

namespace Orvex::Lumiray::Keyboard {

// The typed answer of a TebakGambar, shown with a blinking cursor.
class VirtualKeyboard : public platform::Component {
public:
    static constexpr std::size_t kLongest = 25;  // a key press may still bring the answer to 26

    platform::Handle<TebakGambar> parent;
    std::string _insertedAnswer;
    platform::Handle<platform::Text> insertedAnswerText;
    platform::Handle<platform::Button> backSpace, resetAnswer, submitButton;

    void OnFirstFrame() override;
    // Typed letters press this keyboard's keys; Backspace and Enter its delete and send.
    void OnFrame() override;

    void AddAlphabetAnswer(char alph);
    void AddAlphabetAnswer(std::string alph);
    void OnSubmitButtonClick();
    void BackSpace();
    void ResetAnswer();

    static void Register(platform::TypeRegistry& r);

private:
    platform::Routine Cursor();
    void Show(const std::string& text);
};

// One key: pressing it sends its character to the keyboard.
class AlphabetKeyboard : public platform::Component,
                         public platform::PointerDownHandler,
                         public platform::PointerUpHandler {
public:
    char alphabetChar = '\0';
    int alphabetId = -1;  // not read
    platform::SpritePath defaultSprite;
    platform::SpritePath pressedSprite;
    platform::Handle<VirtualKeyboard> keyboardManager;
    float _animScale = 1.15f;

    void OnCreate() override;
    void OnPointerDown(const platform::PointerEvent& e) override;
    void OnPointerUp(const platform::PointerEvent& e) override;

    static void Register(platform::TypeRegistry& r);

private:
    std::string charText() const { return alphabetChar ? std::string(1, alphabetChar) : std::string(); }
    void SetCharText(std::string s) { alphabetChar = s.empty() ? '\0' : s[0]; }
    platform::Handle<platform::Image> _backgroundButton;
};

}  // namespace Orvex::Lumiray::Keyboard

namespace Orvex::Lumiray {
void RegisterWordLevelTypes(platform::TypeRegistry& r);
}
