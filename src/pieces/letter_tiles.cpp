/*
 * Builds a grid of letter tiles for one word and keeps the typed answer in step with the tiles
 * chosen. SetWord copies the template tile for each cell, gives the copy a letter and a listener,
 * then shuffles the copies. A click flips the tile's state first, and InputChar then reads that
 * state to append the letter or take it out. _inputtedWord and _lastPressedButtonList run side by
 * side: entry k of one belongs to entry k of the other. The grid has to be set before the word,
 * because SetWord works out its number of cells from it.
 */
#include "pieces/letter_tiles.h"

#include <algorithm>
#include <cctype>

#include "pieces/random.h"
#include "platform/core/engine.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"

namespace Orvex::Lumiray::Components {

using platform::Log;

std::string UpperCase(std::string_view s) {
    std::string out(s);
    // toupper is defined only for unsigned char values and EOF, so a char that is negative goes
    // through unsigned char first.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

char FillerLetters::Next() {
    // _taken only moves forward, so an extra letter is handed out once. With the extras "XY" the
    // calls give X, Y and then random letters.
    if (_taken < _extra.size()) return _extra[_taken++];
    return kFillerAlphabet[static_cast<std::size_t>(PieceRandom::Range(0, static_cast<int>(kFillerAlphabet.size())))];
}

void ShuffleChildren(platform::Node& parent) {
    const int n = static_cast<int>(parent.childCount());
    for (int i = 0; i < n; ++i) {
        double u = PieceRandom::Value();
        // Children already drawn fill positions 0 to i−1, so k is picked from the rest and no
        // child is drawn twice. With n = 4, i = 1 and u = 0.5, k is 1 + ⌊1.5⌋ = 2. The min matters
        // when u is 1, which would otherwise give k = n, one past the last child.
        int k = std::min(n - 1, i + static_cast<int>(u * (n - i)));
        if (platform::Node* child = parent.child(static_cast<std::size_t>(k))) child->SetSiblingIndex(0);
    }
}

int RemoveLastTile(std::vector<platform::Handle<JumbleButton>>& list, const JumbleButton* btn) {
    // k is signed so that the loop can run down past 0; an empty list starts at −1 and falls
    // straight through.
    for (int k = static_cast<int>(list.size()) - 1; k >= 0; --k)
        if (list[static_cast<std::size_t>(k)].get() == btn) {
            list.erase(list.begin() + k);
            return k;
        }
    return -1;
}

// ---------------------------------------------------------------- JumbleButton

void JumbleButton::OnCreate() {
    // Both calls are made for their side effect: they fill the cached handles.
    button();
    buttonText();
}

void JumbleButton::Mark(bool selected) {
    // A chosen tile is tinted and sits a little lower, like a key held down: plain to see
    // whatever the tile's picture (a tint alone is faint on a light tile).
    Tint(selected ? clickedColor : defaultColor);
    platform::Node& n = node();
    const platform::Vec3 s = n.localScale();
    const float k = selected ? kSelectedScale : 1.f;
    // A marked tile's scale already contains kSelectedScale, so it is divided out to get the
    // resting size back. A tile at 1 goes to 0.88 when chosen, and 0.88 / 0.88 brings it back to
    // 1.
    const float base = _marked ? s.x / kSelectedScale : s.x;
    const float baseY = _marked ? s.y / kSelectedScale : s.y;
    // The scale is written only when the mark changes, so ResetInput on an unmarked tile leaves
    // its size alone.
    if (_marked != selected) n.SetLocalScale({base * k, baseY * k, s.z});
    _marked = selected;
}

platform::Button* JumbleButton::button() {
    if (!_button) _button.Reset(node().GetComponent<platform::Button>());
    return _button.get();
}

platform::Text* JumbleButton::buttonText() {
    if (!_buttonText) {
        // Looks below the tile's own node, child by child, and keeps the first Text found.
        for (const auto& child : node().children())
            if (auto* t = child->GetComponentInChildren<platform::Text>(true)) {
                _buttonText.Reset(t);
                break;
            }
    }
    return _buttonText.get();
}

void JumbleButton::SetAlphabetChar(char c) {
    _buttonChar = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (platform::Text* t = buttonText()) t->SetText(c ? std::string(1, c) : std::string());
    // With '\0' the stored letter and the shown text are emptied, but the object keeps the name it
    // had.
    if (c) node().SetName(std::string(1, _buttonChar) + " button");
}

void JumbleButton::SetInteractable(bool a) {
    if (platform::Button* b = button()) b->SetInteractable(a);
}

void JumbleButton::Tint(const platform::Color& c) {
    if (auto* img = node().GetComponent<platform::Image>()) img->SetColor(c);
}

void JumbleButton::Toggle() {
    switch (state) {
        case ButtonState::Idle:
            Mark(true);
            state = ButtonState::Clicked;
            break;
        case ButtonState::Clicked:
            Mark(false);
            state = ButtonState::Idle;
            break;
        // Any other state, such as None, is left as it is: no mark and no change, though the
        // listener's callback still runs.
        default:
            Log::Info("Incorrect button state!");
            break;
    }
}

void JumbleButton::AddListener(JumbleCallback callback, char c) {
    platform::Button* b = button();
    if (!b) {
        Log::Warning("Jumble button " + node().name() + " has no Button");
        return;
    }
    // The closure holds a handle and not the bare pointer, so a click that arrives after the tile
    // is gone does nothing. Toggle has to come before the callback, because InputChar decides
    // between adding and removing by the new state.
    b->onClick.Add([h = platform::Handle<JumbleButton>(this), callback = std::move(callback), c] {
        JumbleButton* self = h.get();
        if (!self) return;
        self->Toggle();
        if (callback) callback(self, c);
    });
}

// Calls no listener, so whoever resets a tile must also bring the typed word up to date, as
// ClearButton does.
void JumbleButton::ResetInput() {
    state = ButtonState::Idle;
    Mark(false);
}

void JumbleButton::Register(platform::TypeRegistry& r) {
    r.Enum<ButtonState>("ButtonState", {{"None", 0}, {"Clicked", 1}, {"Idle", 2}});
    r.Type<JumbleButton>("JumbleButton")
        .Field("state", &JumbleButton::state)
        .Field("defaultColor", &JumbleButton::defaultColor)
        .Field("clickedColor", &JumbleButton::clickedColor)
        .Property("alphabetChar", &JumbleButton::alphabetCharText, &JumbleButton::SetAlphabetCharText)
        .Operation("SetInteractable", &JumbleButton::SetInteractable)
        .Operation("ResetInput", &JumbleButton::ResetInput);
}

// ---------------------------------------------------------------- JumbleComponent

void JumbleComponent::OnCreate() {
    ComponentObject::OnCreate();
    grid();
}

platform::GridLayoutGroup* JumbleComponent::grid() {
    if (!_gridLayout) _gridLayout.Reset(node().GetComponent<platform::GridLayoutGroup>());
    return _gridLayout.get();
}

// Null when the panel has no parent or the parent is not a JumbleLevel; InputChar then keeps its
// own lists and tells nobody.
JumbleLevel* JumbleComponent::jumbleLevel() const { return dynamic_cast<JumbleLevel*>(parent.get()); }

void JumbleComponent::SetFixedGrid(int x, int y) {
    platform::GridLayoutGroup* g = grid();
    if (y == 1) {
        fixedColumnCount = x;
        _fixedRow = 1;
        if (g) g->constraintCount = x;
    } else {
        // Raising y to 1 also keeps the division below from dividing by zero.
        if (y <= 0) {
            Log::Warning(platform::Format("A jumble panel needs at least one row, not {0}", y));
            y = 1;
        }
        if (g) {
            g->constraint = platform::GridConstraint::FixedRowCount;
            g->constraintCount = y;
        }
        _fixedRow = y;
        // Here x is the number of tiles in the whole panel, not in a row: 10 tiles in 2 rows give
        // 5 columns. The division rounds down, so 7 in 2 rows give 3 columns and 6 cells.
        fixedColumnCount = x / y;
    }
}

void JumbleComponent::SetParent(platform::Node* parentNode) {
    if (!parentNode) return;
    node().SetParent(parentNode);
    platform::Vec3 s = node().localScale();
    node().SetLocalScale({1, 1, s.z});
}

void JumbleComponent::SetWord(std::string word) {
    _word = std::move(word);
    node().SetName(_word + " panel");
    Log::Info(platform::Format("Initiating {0} word to alphabets button...", _word));
    JumbleButton* clone = buttonClone.get();
    platform::Engine* eng = node().engine();
    if (!clone || !eng) {
        Log::Warning("Jumble panel " + node().name() + " has no button template");
        return;
    }
    FillerLetters fillers(additionalString);
    const int cells = fixedColumnCount * _fixedRow;
    // Runs to the larger of the word length and the cell count. "CAT" on 3 columns by 2 rows gets
    // its 3 letters and 3 fillers; an 8-letter word on the same grid gets 8 tiles and no filler.
    for (int j = 0; j < static_cast<int>(_word.size()) || j < cells; ++j) {
        platform::Node* copy = eng->Instantiate(clone->node(), nodePtr());
        copy->SetActive(true);
        auto* tile = copy->GetComponent<JumbleButton>();
        if (!tile) continue;
        char c = j < static_cast<int>(_word.size()) ? _word[static_cast<std::size_t>(j)] : fillers.Next();
        tile->SetAlphabetChar(c);
        tile->AddListener([h = platform::Handle<JumbleComponent>(this)](JumbleButton* b, char ch) {
            if (JumbleComponent* self = h.get()) self->InputChar(b, ch);
        }, c);
        platform::Vec3 s = copy->localScale();
        copy->SetLocalScale({1, 1, s.z});
        _buttonList.emplace_back(tile);
    }
    // Shuffles the nodes, not _buttonList, which keeps the order of building. An index from
    // IndexOf is therefore not the tile's place on screen.
    ShuffleChildren(node());
}

void JumbleComponent::InputChar(JumbleButton* btn, char c) {
    if (!btn) return;
    JumbleLevel* lvl = jumbleLevel();
    if (btn->state == ButtonState::Clicked) {
        // The letter goes in before SetAnswer, so a level that reads inputtedWord() there sees the
        // new answer.
        _inputtedWord.push_back(c);
        if (lvl) {
            lvl->SetAnswer();
            lvl->RegisterButton(btn);
        }
        _lastPressedButtonList.emplace_back(btn);
    } else if (btn->state == ButtonState::Idle) {
        int k = -1;
        for (std::size_t i = 0; i < _lastPressedButtonList.size(); ++i)
            if (_lastPressedButtonList[i].get() == btn) k = static_cast<int>(i);
        // The tile is not among the pressed ones, for example after RemoveLastChar took it off;
        // nothing is changed and the level is not called.
        if (k < 0 || k >= static_cast<int>(_inputtedWord.size())) {
            Log::Info(platform::Format("Index: {0}, but count: {1}", k, _lastPressedButtonList.size()));
            return;
        }
        Log::Info(platform::Format("Removing {0} at index {1} from last pressed button", btn->node().name(), k));
        _lastPressedButtonList.erase(_lastPressedButtonList.begin() + k);
        // Removal goes by position, not by letter, so a repeated letter comes out at the right
        // place: with "ADA" typed, tapping the last tile gives k = 2 and leaves "AD".
        _inputtedWord.erase(static_cast<std::size_t>(k), 1);
        if (lvl) {
            lvl->RemoveLastPressedButton(btn);
            lvl->SetAnswer();
        }
    }
}

void JumbleComponent::ClearButton() {
    _inputtedWord.clear();
    for (auto& b : _buttonList)
        if (JumbleButton* t = b.get()) t->ResetInput();
    _lastPressedButtonList.clear();
}

// Expects btn to be the tile pressed last: the letter dropped is the final one, wherever btn stood
// in the list. The tile's own state and mark are not touched.
void JumbleComponent::RemoveLastChar(JumbleButton* btn) {
    RemoveLastTile(_lastPressedButtonList, btn);
    if (!_inputtedWord.empty()) _inputtedWord.pop_back();
}

int JumbleComponent::IndexOf(JumbleButton* btn) const {
    for (std::size_t i = 0; i < _buttonList.size(); ++i)
        if (_buttonList[i].get() == btn) return static_cast<int>(i);
    return -1;
}

void JumbleComponent::Register(platform::TypeRegistry& r) {
    // _word is registered as plain data: writing that field builds no tiles, which is the work of
    // the SetWord operation.
    r.Type<JumbleComponent, ComponentObject>("JumbleComponent")
        .Field("additionalString", &JumbleComponent::additionalString)
        .Field("fixedColumnCount", &JumbleComponent::fixedColumnCount)
        .Field("buttonClone", &JumbleComponent::buttonClone)
        .Field("_fixedRow", &JumbleComponent::_fixedRow)
        .Field("_word", &JumbleComponent::_word)
        .Operation("SetWord", &JumbleComponent::SetWord)
        .Operation("SetParent", &JumbleComponent::SetParent)
        .Operation("ClearButton", &JumbleComponent::ClearButton);
}

}  // namespace Orvex::Lumiray::Components
