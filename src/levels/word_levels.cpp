/*
 * Levels in which the player spells an answer: by pressing letter tiles, by guessing letters of a
 * hidden pattern, or by typing on an on-screen keyboard. Input arrives as button clicks, or as
 * physical keys that each OnFrame passes to TypedKeys::Deliver, which taps the matching on-screen
 * control, so both ways end in the same methods. Each level keeps the text entered so far and
 * compares it with its answer ignoring case or, in the guessing level, letter by letter. The
 * outcome leaves through ResultHandler or FailedHandler, or through DelayedResultHandler once a
 * guessed pattern is complete. The tile levels also keep a history of pressed tiles, which must
 * stay in step with the text so that deleting frees the right tile.
 */
#include "levels/word_levels.h"

#include <algorithm>
#include <cctype>

#include "platform/core/ascii.h"
#include "platform/core/engine.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"

namespace Orvex::Lumiray {

using Components::ButtonState;
using Components::JumbleButton;
using Components::JumbleComponent;
using Components::RemoveLastTile;
using Components::UpperCase;
using platform::Log;

namespace {

// Does nothing when the layout has no such text, so callers need no check of their own.
void SetText(const platform::Handle<platform::Text>& text, const std::string& value) {
    if (platform::Text* t = text.get()) t->SetText(value);
}

}  // namespace

// ---------------------------------------------------------------- JumbleWords

void JumbleWords::OnCreate() {
    LevelParent::OnCreate();
    Log::Info("Initiating grid buttons for alphabets.");
    // Bound before the early returns below, so each failure raised on this level clears the input,
    // including the one for confirming an empty answer.
    FailedHandler.Add(this, &JumbleWords::OnWrongAnswer);
    SetText(answerWordText, "");
    JumbleButton* first = alphabetButton.get();
    if (!first) {
        Log::Warning("Jumble level " + levelName + " has no alphabet button");
        return;
    }
    if (_answerWord.empty()) {
        Log::Warning("Jumble level " + levelName + " has no answer word");
        return;
    }
    // The column count is a divisor in the tile loop below, so zero must not get through.
    if (fixedColumnCount < 1) {
        Log::Warning(platform::Format("Jumble level {0}: {1} columns, using 1", levelName, fixedColumnCount));
        fixedColumnCount = 1;
    }
    platform::Node* grid = first->node().parent();
    if (grid) _gridLayout.Reset(grid->GetComponent<platform::GridLayoutGroup>());
    // The tiles keep this callback, so it holds a handle to the level instead of a bare pointer
    // and does nothing once the level is gone.
    auto listener = [h = platform::Handle<JumbleWords>(this)](JumbleButton* b, char ch) {
        if (JumbleWords* self = h.get()) self->InputChar(b, ch);
    };
    // The authored tile is used as the first letter and also serves as the template for the
    // others, so the loop below starts at 1.
    first->SetAlphabetChar(_answerWord[0]);
    first->AddListener(listener, _answerWord[0]);
    _buttonList.emplace_back(first);

    Components::FillerLetters fillers(additionalChar);
    const int length = static_cast<int>(_answerWord.size());
    platform::Engine* eng = node().engine();
    for (int j = 1;; ++j) {
        // Stops at the first full row that holds the word and the extra rows. For a 5-letter word,
        // 4 columns and 1 extra row the minimum is 5 + 4 = 9 tiles, and the next multiple of 4 is
        // 12, so there are 12 tiles, 7 of them fillers.
        if (j >= length + additionalRow * fixedColumnCount && j % fixedColumnCount == 0) break;
        if (!eng || !grid) break;
        platform::Node* copy = eng->Instantiate(first->node(), grid);
        copy->SetActive(true);
        auto* tile = copy->GetComponent<JumbleButton>();
        if (!tile) continue;
        // The copy may carry over the template's pressed state, so it is reset before it gets its
        // letter.
        tile->ResetInput();
        char c = j < length ? _answerWord[static_cast<std::size_t>(j)] : fillers.Next();
        tile->SetAlphabetChar(c);
        // The listener is given the character read back from the tile rather than c, so what is
        // typed agrees with what the tile holds.
        tile->AddListener(listener, tile->alphabetChar());
        platform::Vec3 s = copy->localScale();
        copy->SetLocalScale({1, 1, s.z});
        _buttonList.emplace_back(tile);
    }
    // Up to here the tiles stand in the order of the answer. They are shuffled last, once all of
    // them are children of the grid.
    if (grid) Components::ShuffleChildren(*grid);
}

namespace {

// The first free tile of a letter under root, in screen order.
platform::Node* FreeTile(const platform::Node& root, char letter) {
    // A tile already pressed is not Idle and is passed over, so the second A of a word goes to
    // another A tile. The letter is compared exactly; typed letters arrive here upper-cased.
    for (JumbleButton* tile : root.GetComponentsInChildren<JumbleButton>())
        if (tile->isActiveAndEnabled() && tile->state == ButtonState::Idle && tile->alphabetChar() == letter)
            return tile->nodePtr();
    return nullptr;
}

// Typed keys for a tile level: the answer field deletes, the confirm button sends.
void DeliverToTiles(LevelParent& level, Keyboard::TypedControls& typed, std::string_view confirm) {
    // A cleared level takes no more typed keys.
    if (level.isClear()) return;
    platform::Node& root = level.node();
    if (!typed.found) {
        // Set before the searches, so a level without one of these controls does not search its
        // whole tree again on every frame.
        typed.found = true;
        typed.backspace.Reset(Keyboard::TypedKeys::ButtonCalling(root, &level, "OnAnswerTextClick"));
        typed.enter.Reset(Keyboard::TypedKeys::ButtonCalling(root, &level, confirm));
    }
    Keyboard::TypedKeys::Deliver([&](char c) { return FreeTile(root, c); }, typed.backspace.get(), typed.enter.get());
}

}  // namespace

// Typed keys are delivered after the base class has done its own step for the frame.
void JumbleWords::OnFrame() {
    LevelParent::OnFrame();
    DeliverToTiles(*this, _typed, "OnConfirmAnswerButtonClick");
}

void JumbleWords::ShowAnswer() { SetText(answerWordText, _inputtedAnswer); }

// Called by a tile after its state has changed: Clicked means it was just pressed and its letter
// is appended, Idle means it was released and its letter is taken out. _lastPressedButton and
// _inputtedAnswer run in parallel, entry k of one belonging to character k of the other.
void JumbleWords::InputChar(JumbleButton* btn, char c) {
    if (!btn) return;
    if (btn->state == ButtonState::Clicked) {
        _inputtedAnswer.push_back(c);
        _lastPressedButton.emplace_back(btn);
    } else if (btn->state == ButtonState::Idle) {
        // A tile can be released from the middle of the answer. With C, A, T pressed and A
        // released, k is 1 and "CAT" becomes "CT". A negative k means there is no letter to take
        // out.
        int k = RemoveLastTile(_lastPressedButton, btn);
        if (k >= 0 && k < static_cast<int>(_inputtedAnswer.size())) _inputtedAnswer.erase(static_cast<std::size_t>(k), 1);
    }
    ShowAnswer();
}

// Deletes the last letter: its tile becomes free again, and one entry leaves both the history and
// the text so that the two keep the same length. The tile may be gone by then, but its letter is
// still removed.
void JumbleWords::OnAnswerTextClick() {
    if (_lastPressedButton.empty() || _inputtedAnswer.empty()) {
        Log::Info("Text area is already empty.");
        return;
    }
    if (JumbleButton* last = _lastPressedButton.back().get()) last->ResetInput();
    _lastPressedButton.pop_back();
    _inputtedAnswer.pop_back();
    ShowAnswer();
}

// Compares without regard to case. Nothing is cleared here on a wrong answer, since raising
// FailedHandler runs OnWrongAnswer, which OnCreate bound to it.
void JumbleWords::OnConfirmAnswerButtonClick() {
    if (_inputtedAnswer.empty()) {
        Log::Info("Inputted answer is null!");
        FailedHandler.Raise();
        return;
    }
    if (platform::EqualIgnoringCase(_inputtedAnswer, _answerWord)) ResultHandler.Raise();
    else FailedHandler.Raise();
}

// Frees every tile, not just the pressed ones, and empties the text and the history together.
void JumbleWords::OnWrongAnswer() {
    _inputtedAnswer.clear();
    ShowAnswer();
    for (auto& b : _buttonList)
        if (JumbleButton* t = b.get()) t->ResetInput();
    _lastPressedButton.clear();
}

// DeliverToTiles looks up "OnConfirmAnswerButtonClick" and "OnAnswerTextClick" by these exact
// strings. If an operation is renamed here alone, typed Enter or Backspace no longer finds its
// button.
void JumbleWords::Register(platform::TypeRegistry& r) {
    r.Type<JumbleWords, LevelParent>("JumbleWords")
        .Field("_answerWord", &JumbleWords::_answerWord)
        .Field("additionalChar", &JumbleWords::additionalChar)
        .Field("additionalRow", &JumbleWords::additionalRow)
        .Field("fixedColumnCount", &JumbleWords::fixedColumnCount)
        .Field("answerWordText", &JumbleWords::answerWordText)
        .Field("alphabetButton", &JumbleWords::alphabetButton)
        .Operation("OnConfirmAnswerButtonClick", &JumbleWords::OnConfirmAnswerButtonClick)
        .Operation("OnAnswerTextClick", &JumbleWords::OnAnswerTextClick)
        .Operation("OnWrongAnswer", &JumbleWords::OnWrongAnswer);
}

// ---------------------------------------------------------------- MultiJumbleWords

void MultiJumbleWords::OnFirstFrame() {
    LevelParent::OnFirstFrame();
    std::vector<std::string> words;
    std::size_t start = 0;
    // Splits the answer at single spaces. For "AB CD" the first space is at 2, giving "AB", and
    // the next search starts at 3 and runs to the end, giving "CD". At least one word comes out,
    // even for an empty answer.
    while (true) {
        std::size_t space = _answerWord.find(' ', start);
        words.push_back(_answerWord.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) break;
        start = space + 1;
    }
    // A single word longer than six letters is laid out in two rows; with two or three words each
    // gets a panel of one row. With more than three no panel is made and a warning is logged.
    if (words.size() == 1) {
        MakePanel(_answerWord, words[0].size() > 6 ? 2 : 1, 0);
    } else if (words.size() <= 3) {
        for (std::size_t i = 0; i < words.size(); ++i) MakePanel(words[i], 1, i);
    } else {
        Log::Warning("Jumble multi word only available up to 3 words");
    }
}

// Copies the panel template for one word, ties the copy to this level and fills it with the word's
// letters. The index is the word's place in the answer and picks the panel's colour.
void MultiJumbleWords::MakePanel(const std::string& word, int rows, std::size_t index) {
    JumbleComponent* clone = jumbleClone.get();
    platform::Engine* eng = node().engine();
    if (!clone || !eng) {
        Log::Warning("Jumble level " + levelName + " has no panel template");
        return;
    }
    platform::Node* holder = jumbleAlphabetParent.get() ? jumbleAlphabetParent.get() : clone->node().parent();
    // Copied switched off so the panel meets its level before its creation step runs.
    platform::Node& original = clone->node();
    const bool wasActive = original.activeSelf();
    original.SetActive(false);
    platform::Node* copy = eng->Instantiate(original, holder);
    // The template gets back the state it had, so copying does not change whether it is shown.
    original.SetActive(wasActive);
    auto* panel = copy->GetComponent<JumbleComponent>();
    if (!panel) return;
    // Must come before the SetActive(true) below, which lets the panel's creation step run and
    // find its level.
    panel->parent.Reset(this);
    copy->SetActive(true);
    panel->SetParent(holder);
    panel->SetFixedGrid(static_cast<int>(word.size()), rows);
    panel->SetWord(word);
    // With fewer colours than words, the remaining panels keep the template's colour.
    if (index < colorPanelList.size())
        if (auto* img = copy->GetComponent<platform::Image>()) img->SetColor(colorPanelList[index]);
    // panels() finds the panels through this list, so the order of the MakePanel calls is the
    // order in which SetAnswer joins the words.
    targetList.emplace_back(panel);
}

void MultiJumbleWords::OnFrame() {
    LevelParent::OnFrame();
    DeliverToTiles(*this, _typed, "OnConfirmAnswer");
}

// Picks the panels out of the level's general target list. Entries that are gone or are of another
// type are skipped, so callers get no null pointers.
std::vector<JumbleComponent*> MultiJumbleWords::panels() const {
    std::vector<JumbleComponent*> out;
    for (const auto& t : targetList)
        if (auto* p = dynamic_cast<JumbleComponent*>(t.get())) out.push_back(p);
    return out;
}

// Joins the panels' words with one space between them, the same form as _answerWord, so that
// OnConfirmAnswer can compare the two directly. An empty panel still contributes its space: "AB",
// nothing and "C" give "AB  C".
void MultiJumbleWords::SetAnswer() {
    std::string joined;
    bool first = true;
    for (JumbleComponent* p : panels()) {
        if (!first) joined += ' ';
        joined += p->inputtedWord();
        first = false;
    }
    _answerInput = joined;
    SetText(answerText, _answerInput);
}

// The history covers all panels together, in order of pressing, so deleting can step back from one
// word into another.
void MultiJumbleWords::RegisterButton(JumbleButton* btn) { _lastPressedButton.emplace_back(btn); }

void MultiJumbleWords::RemoveLastPressedButton(JumbleButton* btn) { RemoveLastTile(_lastPressedButton, btn); }

// Takes back the latest press in whichever panel it happened. The history entry is dropped first;
// then the panel that holds the tile gives up the letter, and SetAnswer rebuilds the whole line
// from the panels.
void MultiJumbleWords::OnAnswerTextClick() {
    Log::Info("Removing last char");
    platform::Text* t = answerText.get();
    if (_lastPressedButton.empty() || !t || t->text().empty()) return;
    JumbleButton* last = _lastPressedButton.back().get();
    _lastPressedButton.pop_back();
    if (!last) return;
    // IndexOf is negative for a panel that does not hold the tile. The search ends at the first
    // panel that does, so one letter goes per click.
    for (JumbleComponent* p : panels())
        if (p->IndexOf(last) >= 0) {
            last->ResetInput();
            p->RemoveLastChar(last);
            break;
        }
    SetAnswer();
}

void MultiJumbleWords::OnConfirmAnswer() {
    platform::Text* t = answerText.get();
    // What the player sees is what gets checked; _answerInput stands in when the layout has no
    // answer text.
    const std::string shown = t ? t->text() : _answerInput;
    Log::Info(_answerWord + ": " + shown);
    if (platform::EqualIgnoringCase(_answerWord, shown)) {
        ResultHandler.Raise();
        return;
    }
    // After a wrong answer the text, the panels and the press history are all emptied. A history
    // left behind would make the next delete refer to tiles that are no longer part of the answer.
    FailedHandler.Raise();
    SetText(answerText, "");
    for (JumbleComponent* p : panels()) p->ClearButton();
    _lastPressedButton.clear();
}

// As in JumbleWords, DeliverToTiles finds the buttons by the strings "OnConfirmAnswer" and
// "OnAnswerTextClick", so these names must match the ones used there.
void MultiJumbleWords::Register(platform::TypeRegistry& r) {
    r.Type<MultiJumbleWords, LevelParent>("MultiJumbleWords")
        .Field("_answerWord", &MultiJumbleWords::_answerWord)
        .Field("answerText", &MultiJumbleWords::answerText)
        .Field("jumbleAlphabetParent", &MultiJumbleWords::jumbleAlphabetParent)
        .Field("jumbleClone", &MultiJumbleWords::jumbleClone)
        .Field("colorPanelList", &MultiJumbleWords::colorPanelList)
        .Field("_answerInput", &MultiJumbleWords::_answerInput)
        .Operation("OnConfirmAnswer", &MultiJumbleWords::OnConfirmAnswer)
        .Operation("OnAnswerTextClick", &MultiJumbleWords::OnAnswerTextClick)
        .Operation("SetAnswer", &MultiJumbleWords::SetAnswer)
        .Operation("RegisterButton", &MultiJumbleWords::RegisterButton)
        .Operation("RemoveLastPressedButton", &MultiJumbleWords::RemoveLastPressedButton);
}

// ---------------------------------------------------------------- HangmanGames

void HangmanGames::OnFirstFrame() {
    platform::Text* first = answerText.get();
    if (first) _defaultColor = first->GetColor();
    // Collects each distinct letter of the answer once and counts its words as spaces plus one.
    // "TO DO" gives T, O, D and two words.
    _answerInAlphabet.clear();
    int words = 1;
    for (std::size_t i = 0; i < _answer.size(); ++i) {
        char c = _answer[i];
        if (i == 0) {
            _answerInAlphabet.push_back(c);
            continue;
        }
        if (c == ' ') {
            ++words;
            continue;
        }
        if (std::find(_answerInAlphabet.begin(), _answerInAlphabet.end(), c) == _answerInAlphabet.end())
            _answerInAlphabet.push_back(c);
    }
    Log::Info("Total words: " + std::to_string(words));
    _textwordList.clear();
    if (first) {
        _textwordList.emplace_back(first);
        platform::Node* previous = first->nodePtr();
        platform::Engine* eng = node().engine();
        for (int n = 2; n <= words && eng; ++n) {
            platform::Node* copy = eng->Instantiate(first->node(), first->node().parent());
            copy->SetName("Answer text " + std::to_string(n));
            // Each copy goes directly behind the previous word among its siblings, so a layout
            // that follows child order shows the words in reading order.
            copy->SetSiblingIndex(previous->siblingIndex() + 1);
            platform::Vec3 s = copy->localScale();
            copy->SetLocalScale({1, 1, s.z});
            _textwordList.emplace_back(copy->GetComponent<platform::Text>());
            previous = copy;
        }
    } else {
        Log::Warning("Hangman level " + levelName + " has no answer text");
    }
    // The pattern is matched to the answer position by position, so one of another length cannot
    // be used. Once cleared, it is rebuilt as blanks. An empty pattern is normal and gives no
    // warning.
    if (!showedAnswer.empty() && showedAnswer.size() != _answer.size()) {
        Log::Warning("Hangman level " + levelName + ": the shown pattern does not fit the answer; starting it afresh");
        showedAnswer.clear();
    }
    RebuildWordTexts();
    // Letters the authored pattern already shows count as tried.
    _triedLetters.clear();
    // With an answer "TABU" and the pattern "T__U", T and U are marked as tried and their keys
    // switched off before the first guess.
    for (char c : showedAnswer)
        if (c != '_' && c != ' ' && std::find(_triedLetters.begin(), _triedLetters.end(), c) == _triedLetters.end()) {
            _triedLetters.push_back(UpperCase(std::string(1, c))[0]);
            GreyOutKey(_triedLetters.back());
        }
    Log::Info(std::string(_answerInAlphabet.begin(), _answerInAlphabet.end()));
    _timeElapsed = 0;
    _energyWasted = 0;
}

void HangmanGames::OnFrame() {
    LevelParent::OnFrame();
    if (isClear()) return;
    // The key showing the answer's first letter serves as the probe, which tells Deliver whether
    // the keyboard can be reached. It is looked up once, but not before there is an answer to take
    // a letter from.
    if (!_typed.found && !_answer.empty()) {
        _typed.found = true;
        _typed.probe.Reset(Keyboard::TypedKeys::ButtonShowing(node(), _answer[0]));
    }
    // No delete or send control is passed: a guess counts at once and cannot be taken back. A
    // space has no key, since spaces in the answer are shown from the start.
    Keyboard::TypedKeys::Deliver(
        [this](char c) { return c == ' ' ? nullptr : Keyboard::TypedKeys::ButtonShowing(node(), c); }, nullptr, nullptr,
        _typed.probe.get());
}

// Cuts the pattern into words at the answer's spaces and fills in whatever part of it is missing.
// For "TO BE" and an empty pattern it becomes "__ __" and the words are "__" and "__"; a pattern
// that already has full length, such as "T_ _E", is only cut.
void HangmanGames::RebuildWordTexts() {
    std::string pattern = showedAnswer;
    std::vector<std::string> wordTexts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < _answer.size(); ++i) {
        if (_answer[i] == ' ') {
            wordTexts.push_back(start < pattern.size() ? pattern.substr(start, i - start) : std::string());
            if (pattern.size() < _answer.size()) pattern.push_back(' ');
            start = i + 1;
        } else if (pattern.size() < _answer.size()) {
            pattern.push_back('_');
        }
    }
    wordTexts.push_back(start < pattern.size() ? pattern.substr(start) : std::string());
    showedAnswer = pattern;
    // Each letter shows as its own slot ("T  _  _  U", two spaces apart so that the blanks
    // do not run into one line), so the length of every word can be read before any letter
    // is found.
    for (std::size_t w = 0; w < wordTexts.size() && w < _textwordList.size(); ++w) {
        platform::Text* t = _textwordList[w].get();
        if (!t) continue;
        std::string slots;
        for (char c : wordTexts[w]) {
            // The gap goes in front of every slot but the first, so "T_" becomes "T  _" with no
            // blanks at the end.
            if (!slots.empty()) slots += "  ";
            slots += c;
        }
        t->SetText(slots);
        t->SetColor(_defaultColor);
    }
}

void HangmanGames::Wrong() {
    _safeAnswer = false;
    Log::Info("Wrong typed Answer.");
    FailedHandler.Raise();
}

// Walks the level's whole tree with its own stack, including nodes that are switched off. A node
// with a matching name but no button is left alone, and the walk goes on, so several keys for one
// letter are all disabled.
void HangmanGames::GreyOutKey(char letter) {
    // The letter keys are the level's buttons named after their letter ("E", "S", …).
    const std::string name(1, letter);
    std::vector<platform::Node*> stack{&node()};
    while (!stack.empty()) {
        platform::Node* n = stack.back();
        stack.pop_back();
        if (platform::EqualIgnoringCase(n->name(), name))
            if (auto* b = n->GetComponent<platform::Button>()) b->SetInteractable(false);
        for (const auto& child : n->children()) stack.push_back(child.get());
    }
}

// One guess. Just the first character of the text counts. A new letter is recorded and its key
// disabled, then it either goes to Wrong or is filled in wherever it occurs in the answer.
void HangmanGames::InputAnswer(std::string inputtedAnswer) {
    if (inputtedAnswer.empty()) return;
    const char c = inputtedAnswer[0];
    // A letter already tried (found or not) is greyed out and costs nothing again.
    const char key = UpperCase(std::string(1, c))[0];
    if (std::find(_triedLetters.begin(), _triedLetters.end(), key) != _triedLetters.end()) {
        Log::Info(platform::Format("Letter {0} was already tried.", std::string(1, key)));
        return;
    }
    // Recorded before the letter is checked, so a wrong letter is charged once and a repeat ends
    // at the test above.
    _triedLetters.push_back(key);
    GreyOutKey(key);
    if (std::find(_answerInAlphabet.begin(), _answerInAlphabet.end(), c) == _answerInAlphabet.end()) return Wrong();
    _safeAnswer = true;
    std::string pattern = showedAnswer;
    // All places of the letter open together: for "TOTO" and "____", T gives "T_T_".
    for (std::size_t i = 0; i < _answer.size() && i < pattern.size(); ++i)
        if (_answer[i] == c) pattern[i] = c;
    showedAnswer = UpperCase(pattern);
    RebuildWordTexts();
    // No blank left means the whole answer is found, and that goes to DelayedResultHandler instead
    // of OnCorrectMove.
    if (showedAnswer.find('_') == std::string::npos) DelayedResultHandler();
    else OnCorrectMove();
}

// InputAnswer has two overloads under one name; the casts select which one each registration
// means.
void HangmanGames::Register(platform::TypeRegistry& r) {
    r.Type<HangmanGames, LevelParent>("HangmanGames")
        .Property("_answer", &HangmanGames::answer, &HangmanGames::SetAnswer)
        .Field("showedAnswer", &HangmanGames::showedAnswer)
        .Field("answerText", &HangmanGames::answerText)
        .Operation("InputAnswer", static_cast<void (HangmanGames::*)(std::string)>(&HangmanGames::InputAnswer))
        .Operation("InputAnswer", static_cast<void (HangmanGames::*)(char)>(&HangmanGames::InputAnswer));
}

// ---------------------------------------------------------------- TebakGambar

namespace {
std::string WithoutSpaces(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ' ') out.push_back(c);
    return out;
}
}  // namespace

// Spaces and case do not count, so "Ice Cream" matches "icecream".
bool TebakGambar::Matches(std::string_view answer, std::string_view key) {
    return platform::EqualIgnoringCase(WithoutSpaces(answer), WithoutSpaces(key));
}

bool TebakGambar::Accepts(std::string_view answer) const {
    if (Matches(answer, _kunciJawaban)) return true;
    // An alternative that is empty or all spaces is skipped, because it would match an answer with
    // nothing typed.
    for (const auto& other : acceptedAnswers)
        if (!WithoutSpaces(other).empty() && Matches(answer, other)) return true;
    return false;
}

// The level's single decision point: the submit handler of VirtualKeyboard passes its text here,
// and exactly one of the two handlers is raised per call.
void TebakGambar::CheckAnswer(std::string answer) {
    const std::string key = WithoutSpaces(_kunciJawaban);
    Log::Info(platform::Format("answer: {0}, kunci jawaban: {1}", answer, key));
    if (Accepts(answer)) ResultHandler.Raise();
    else FailedHandler.Raise();
}

void TebakGambar::Register(platform::TypeRegistry& r) {
    r.Type<TebakGambar, LevelParent>("TebakGambar")
        .Field("keyboard", &TebakGambar::keyboard)
        .Field("_kunciJawaban", &TebakGambar::_kunciJawaban)
        .Field("acceptedAnswers", &TebakGambar::acceptedAnswers)
        .Operation("CheckAnswer", &TebakGambar::CheckAnswer);
}

}  // namespace Orvex::Lumiray

namespace Orvex::Lumiray::Keyboard {

// ---------------------------------------------------------------- VirtualKeyboard

void VirtualKeyboard::Show(const std::string& text) {
    if (platform::Text* t = insertedAnswerText.get()) t->SetText(text);
}

void VirtualKeyboard::OnFirstFrame() {
    Show("_");
    if (platform::Button* b = backSpace.get()) b->onClick.Add(this, &VirtualKeyboard::BackSpace);
    if (platform::Button* b = resetAnswer.get()) b->onClick.Add(this, &VirtualKeyboard::ResetAnswer);
    if (platform::Button* b = submitButton.get()) b->onClick.Add(this, &VirtualKeyboard::OnSubmitButtonClick);
    // The blinking cursor belongs to a level being played; a keyboard without a level gets none,
    // since the routine would end at its first check.
    if (parent) StartRoutine(Cursor());
}

void VirtualKeyboard::OnFrame() {
    TebakGambar* level = parent.get();
    if (level && level->isClear()) return;
    // With a level the whole level is searched, so keys need not be children of the keyboard's own
    // node.
    const platform::Node& root = level ? level->node() : node();
    auto keyFor = [&](char c) -> platform::Node* {
        for (AlphabetKeyboard* key : root.GetComponentsInChildren<AlphabetKeyboard>())
            if (key->keyboardManager.get() == this && key->isActiveAndEnabled() &&
                std::toupper(static_cast<unsigned char>(key->alphabetChar)) == static_cast<unsigned char>(c))
                return key->nodePtr();
        return nullptr;
    };
    Keyboard::TypedKeys::Deliver(keyFor, backSpace ? backSpace->nodePtr() : nullptr,
                                 submitButton ? submitButton->nodePtr() : nullptr);
}

// Alternates "_" and a space behind the answer every 0.66 s. The answer is read anew at each step,
// so letters typed in between stay visible. The level is looked up again on each round, and the
// routine ends when it is gone or cleared.
platform::Routine VirtualKeyboard::Cursor() {
    while (true) {
        TebakGambar* level = parent.get();
        if (!level || level->isClear()) co_return;
        Show(_insertedAnswer + "_");
        co_await platform::WaitSeconds{0.66f};
        Show(_insertedAnswer + " ");
        co_await platform::WaitSeconds{0.66f};
    }
}

void VirtualKeyboard::AddAlphabetAnswer(char alph) {
    if (_insertedAnswer.size() > kLongest) {
        Log::Info("The answer is too long.");
        return;
    }
    _insertedAnswer.push_back(alph);
    Show(_insertedAnswer);
}

void VirtualKeyboard::AddAlphabetAnswer(std::string alph) {
    // The text is taken whole or not at all; it is not cut to fit.
    if (_insertedAnswer.size() + alph.size() > kLongest) {
        Log::Info("The answer is too long.");
        return;
    }
    _insertedAnswer += alph;
    Show(_insertedAnswer);
}

void VirtualKeyboard::OnSubmitButtonClick() {
    // The answer is checked before it is cleared below, as CheckAnswer needs the text that was
    // typed.
    if (TebakGambar* level = parent.get()) level->CheckAnswer(_insertedAnswer);
    else Log::Warning("Keyboard " + node().name() + " has no level to check the answer");
    // Right or wrong, the next answer starts empty.
    _insertedAnswer.clear();
    // Shows an empty line until the cursor routine, if it is running, draws its next step.
    Show("");
}

void VirtualKeyboard::BackSpace() {
    if (_insertedAnswer.empty()) {
        Log::Info("Inserted text already empty.");
        return;
    }
    _insertedAnswer.pop_back();
    Show(_insertedAnswer);
}

void VirtualKeyboard::ResetAnswer() {
    _insertedAnswer.clear();
    Show("");
}

void VirtualKeyboard::Register(platform::TypeRegistry& r) {
    r.Type<VirtualKeyboard>("VirtualKeyboard")
        .Field("parent", &VirtualKeyboard::parent)
        .Field("_insertedAnswer", &VirtualKeyboard::_insertedAnswer)
        .Field("insertedAnswerText", &VirtualKeyboard::insertedAnswerText)
        .Field("backSpace", &VirtualKeyboard::backSpace)
        .Field("resetAnswer", &VirtualKeyboard::resetAnswer)
        .Field("submitButton", &VirtualKeyboard::submitButton)
        .Operation("AddAlphabetAnswer", static_cast<void (VirtualKeyboard::*)(char)>(&VirtualKeyboard::AddAlphabetAnswer))
        .Operation("AddAlphabetAnswer",
                   static_cast<void (VirtualKeyboard::*)(std::string)>(&VirtualKeyboard::AddAlphabetAnswer))
        .Operation("OnSubmitButtonClick", &VirtualKeyboard::OnSubmitButtonClick)
        .Operation("BackSpace", &VirtualKeyboard::BackSpace)
        .Operation("ResetAnswer", &VirtualKeyboard::ResetAnswer);
}

// ---------------------------------------------------------------- AlphabetKeyboard

void AlphabetKeyboard::OnCreate() {
    _backgroundButton.Reset(node().GetComponent<platform::Image>());
    // A key without an authored character takes it from its node's name when that is a single
    // character, so a node named "Q" types Q.
    if (alphabetChar == '\0') {
        if (node().name().size() == 1) alphabetChar = node().name()[0];
        else Log::Info("alphabet char is null!");
    }
}

// The letter is typed on the press, not on the click. TypedKeys::Tap sends a press as well, so a
// letter from a physical keyboard arrives through this same method.
void AlphabetKeyboard::OnPointerDown(const platform::PointerEvent&) {
    platform::Tweens::Scale(node(), {_animScale, _animScale, 1}, 0.25f);
    if (VirtualKeyboard* k = keyboardManager.get()) {
        // A key without a character types nothing (it would put a NUL into the answer).
        if (alphabetChar != '\0') k->AddAlphabetAnswer(alphabetChar);
    } else {
        Log::Info("Keyboard manager of " + node().name() + " is null!");
    }
    // Without a pressed picture, or without an image on the node, the key shows the press by its
    // scale alone.
    if (platform::Image* img = _backgroundButton.get(); img && !pressedSprite.empty()) img->SetSprite(pressedSprite.path);
}

// Undoes the look of the press, scale and picture, and types nothing.
void AlphabetKeyboard::OnPointerUp(const platform::PointerEvent&) {
    platform::Tweens::Scale(node(), {1, 1, 1}, 0.25f);
    if (platform::Image* img = _backgroundButton.get(); img && !defaultSprite.empty()) img->SetSprite(defaultSprite.path);
}

void AlphabetKeyboard::Register(platform::TypeRegistry& r) {
    r.Type<AlphabetKeyboard>("AlphabetKeyboard")
        .Property("alphabetChar", &AlphabetKeyboard::charText, &AlphabetKeyboard::SetCharText)
        .Field("alphabetId", &AlphabetKeyboard::alphabetId)
        .Field("defaultSprite", &AlphabetKeyboard::defaultSprite)
        .Field("pressedSprite", &AlphabetKeyboard::pressedSprite)
        .Field("keyboardManager", &AlphabetKeyboard::keyboardManager)
        .Field("_animScale", &AlphabetKeyboard::_animScale);
}

}  // namespace Orvex::Lumiray::Keyboard

namespace Orvex::Lumiray {

void RegisterWordLevelTypes(platform::TypeRegistry& r) {
    JumbleWords::Register(r);
    MultiJumbleWords::Register(r);
    HangmanGames::Register(r);
    TebakGambar::Register(r);
    Keyboard::VirtualKeyboard::Register(r);
    Keyboard::AlphabetKeyboard::Register(r);
}

}  // namespace Orvex::Lumiray
