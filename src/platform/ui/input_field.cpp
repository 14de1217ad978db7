/*
 * Keeps at most one text box focused and turns each frame's typed characters, backspaces and Enter
 * into edits of its UTF-8 text. The focus is a single handle shared by all fields, and taking or
 * ending it also switches the platform's text input. OnFrame feeds the input to Edit, which trims,
 * runs Filtered, then stores, displays and announces the result. SetText goes through the same
 * filter, so _text holds only what the rules in force at that moment let through.
 */
#include "platform/ui/input_field.h"

#include <cmath>
#include <optional>

#include "platform/core/engine.h"
#include "platform/core/node.h"
#include "platform/input/input.h"
#include "platform/ui/utf8.h"

namespace platform {

namespace {

Handle<InputField>& Focus() {
    static Handle<InputField> focus;
    return focus;
}

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

}  // namespace

// Appends typed to current one code point at a time; current itself is not checked again. A
// continue drops one character, also from inside the switch, while reaching the limit drops all
// the rest. With Name, "mARY  ann" becomes "Mary Ann": the second space follows a space and is
// dropped.
std::string InputField::Filtered(const std::string& current, std::string_view typed, InputContentType type,
                                 InputLineType lines, int limit) {
    std::string out = current;
    std::size_t count = CountCodePoints(out);
    std::size_t i = 0;
    while (i < typed.size()) {
        std::size_t start = i;
        std::optional<char32_t> read = DecodeUtf8(typed, start, i);
        if (!read) continue;
        char32_t cp = *read;
        std::size_t length = i - start;
        // Counts code points, not bytes, so a two-byte letter uses one place.
        if (limit > 0 && count >= static_cast<std::size_t>(limit)) break;
        char prev = out.empty() ? '\0' : out.back();
        std::string piece(typed.substr(start, length));
        if (cp == '\r') continue;
        if (cp == '\n') {
            if (lines != InputLineType::MultiLine || type != InputContentType::Standard) continue;
        } else if (cp < 0x20 || cp == 0x7F) {
            continue;
        }
        switch (type) {
            case InputContentType::Standard: break;
            case InputContentType::IntegerNumber:
                if (!(IsDigit(cp) || (cp == '-' && out.empty()))) continue;
                break;
            case InputContentType::Alphanumeric:
                if (!(IsDigit(cp) || IsAsciiLetter(cp))) continue;
                break;
            case InputContentType::Name:
                if (cp == ' ' || cp == '\'') {
                    // No leading, doubled or mixed separators.
                    if (out.empty() || prev == ' ' || prev == '\'') continue;
                } else if (IsAsciiLetter(cp)) {
                    bool wordStart = out.empty() || prev == ' ';
                    char c = static_cast<char>(cp);
                    // ASCII cases differ only in bit 0x20: 'a' is 0x61, 'A' is 0x41. An apostrophe
                    // does not start a word, so the letter after it is lowered.
                    piece = std::string(1, wordStart ? static_cast<char>(c & ~0x20) : static_cast<char>(c | 0x20));
                } else if (cp < 0x80) {
                    continue;  // digits and punctuation; letters beyond ASCII are kept
                }
                break;
        }
        out += piece;
        ++count;
    }
    return out;
}

void InputField::SetText(std::string text) {
    std::string filtered = Filtered({}, text, contentType, lineType, characterLimit);
    // Unchanged text raises nothing, so a listener that sets the same text again does not loop.
    if (filtered == _text) return;
    _text = std::move(filtered);
    UpdateDisplay();
    onValueChanged.Raise(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = Filtered({}, text, contentType, lineType, characterLimit);
    UpdateDisplay();
}

bool InputField::isFocused() const { return Focus().get() == this; }
InputField* InputField::focused() { return Focus().get(); }

void InputField::ActivateInputField() {
    if (isFocused() || !IsInteractable()) return;
    // The old field must end its edit before the handle moves: EndFocus returns early for a field
    // without focus, and its StopTextInput would otherwise undo the start below.
    if (InputField* other = Focus().get()) other->DeactivateInputField();
    Focus() = this;
    Input::SetTextFocus(true);
    Input::StartTextInput();
    _blinkStart = engine() ? engine()->unscaledTime() : 0;
    UpdateDisplay();
}

void InputField::DeactivateInputField() { EndFocus(true); }

void InputField::EndFocus(bool notify) {
    if (!isFocused()) return;
    // Cleared before onEndEdit is raised, so a listener sees the field unfocused, may focus
    // another one, and cannot end this edit twice.
    Focus().Reset();
    Input::SetTextFocus(false);
    Input::StopTextInput();
    if (Text* t = textComponent.get()) t->SetCaret(false, caretColor);
    if (notify) onEndEdit.Raise(_text);
}

void InputField::ReleaseStaleFocus() {
    InputField* f = Focus().get();
    if (f && (f->isDestroying() || !f->IsInteractable())) f->EndFocus(true);
    // Focus held by a field that no longer exists (a new scene, a new engine).
    if (!Focus().get() && Input::textFocus()) {
        Input::SetTextFocus(false);
        Input::StopTextInput();
    }
}

void InputField::OnCreate() {
    Selectable::OnCreate();
    UpdateDisplay();
}

void InputField::OnFrame() {
    Selectable::OnFrame();
    if (!isFocused()) return;
    // A press anywhere outside the field ends the edit.
    if (Input::pointerWentDown()) {
        Node* at = Input::pointerDownTarget();
        if (!at || !at->IsDescendantOf(&node())) {
            DeactivateInputField();
            return;
        }
    }
    Edit(Input::typedText(), Input::backspaceCount());
    // Listeners of onValueChanged run inside Edit and may have ended the focus.
    if (!isFocused()) return;
    if (Input::enterPressed()) {
        if (lineType == InputLineType::MultiLine) {
            Edit("\n", 0);
        } else {
            DeactivateInputField();
            return;
        }
    }
    if (Text* t = textComponent.get()) {
        // At 0.85 blinks per second the period is about 1.18 s, with the caret shown for the first
        // 0.59 s. A rate of zero or less gives period 0, which keeps it solid and skips the fmod
        // by zero.
        double period = caretBlinkRate > 0 ? 1.0 / caretBlinkRate : 0;
        double since = (engine() ? engine()->unscaledTime() : 0) - _blinkStart;
        bool on = period <= 0 || std::fmod(since, period) < period / 2;
        t->SetCaret(on, caretColor);
    }
}

void InputField::Edit(std::string_view typed, int backspaces) {
    if (typed.empty() && backspaces == 0) return;
    std::string next = _text;
    for (int k = 0; k < backspaces && !next.empty(); ++k) {
        // Steps back over continuation bytes so that a whole code point goes: for a two-byte
        // letter alone, cut moves from 1 to 0. Backspaces beyond the start are ignored.
        std::size_t cut = next.size() - 1;
        while (cut > 0 && IsUtf8Continuation(next[cut])) --cut;
        next.erase(cut);
    }
    next = Filtered(next, typed, contentType, lineType, characterLimit);
    // The caret stays solid while typing.
    _blinkStart = engine() ? engine()->unscaledTime() : 0;
    if (next == _text) return;
    _text = std::move(next);
    UpdateDisplay();
    onValueChanged.Raise(_text);
}

void InputField::UpdateDisplay() {
    if (Text* t = textComponent.get()) t->SetText(_text);
    if (Text* p = placeholder.get()) p->SetEnabled(_text.empty());
}

void InputField::OnDestroy() {
    // Gives up the focus and text input without raising onEndEdit, as the field is going away.
    EndFocus(false);
    Selectable::OnDestroy();
}

void InputField::OnPointerClick(const PointerEvent&) { ActivateInputField(); }

void InputField::Register(TypeRegistry& r) {
    // The numbers must match the enumerators' values, which have gaps.
    r.Enum<InputContentType>("ContentType", {{"Standard", 0}, {"IntegerNumber", 2}, {"Alphanumeric", 4}, {"Name", 5}});
    r.Enum<InputLineType>("LineType", {{"SingleLine", 0}, {"MultiLine", 1}});
    r.Type<InputField, Selectable>("InputField")
        .Field("characterLimit", &InputField::characterLimit)
        .Field("contentType", &InputField::contentType)
        .Field("lineType", &InputField::lineType)
        .Property("text", &InputField::text, &InputField::SetTextWithoutNotify)
        .Field("placeholder", &InputField::placeholder)
        .Field("textComponent", &InputField::textComponent)
        .Field("caretColor", &InputField::caretColor)
        .Field("caretBlinkRate", &InputField::caretBlinkRate)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Operation("SetText", &InputField::SetText)
        .Operation("ActivateInputField", &InputField::ActivateInputField)
        .Operation("DeactivateInputField", &InputField::DeactivateInputField);
}

}  // namespace platform
