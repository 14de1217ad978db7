// InputField: a text box. A tap focuses it (the platform's text input starts, a touch
// device shows its keyboard); typed text, Backspace and Enter then edit it until a press
// elsewhere, Enter on a single line, or code ends the edit. The text is shown through
// textComponent, the placeholder while it is empty, and a blinking caret while focused.
#pragma once

#include <string>

#include "platform/core/callback_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace platform {

enum class InputContentType { Standard = 0, IntegerNumber = 2, Alphanumeric = 4, Name = 5 };
enum class InputLineType { SingleLine = 0, MultiLine = 1 };

class InputField : public Selectable, public PointerClickHandler {
public:
    int characterLimit = 0;  // in characters; 0: none
    Handle<Text> placeholder;
    Handle<Text> textComponent;
    InputContentType contentType = InputContentType::Standard;
    InputLineType lineType = InputLineType::SingleLine;
    Color caretColor{0.2f, 0.2f, 0.2f, 1};
    float caretBlinkRate = 0.85f;  // blinks per second
    CallbackList<std::string> onValueChanged;
    CallbackList<std::string> onEndEdit;

    const std::string& text() const { return _text; }
    // Sets the text (filtered by the content type and cut to the limit); raises onValueChanged.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool isFocused() const;
    void ActivateInputField();
    // Ends the edit: focus and the platform's text input go, onEndEdit is raised.
    void DeactivateInputField();
    // The field that has focus now, if any.
    static InputField* focused();
    // Drops the focus of a field that is gone, switched off or disabled (run every frame).
    static void ReleaseStaleFocus();

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnPointerClick(const PointerEvent& e) override;

    // Applies the content type and the limit to text typed at the end of current.
    static std::string Filtered(const std::string& current, std::string_view typed, InputContentType type,
                                InputLineType lines, int limit);

    static void Register(TypeRegistry& r);

private:
    void Edit(std::string_view typed, int backspaces);
    void UpdateDisplay();
    void EndFocus(bool notify);

    std::string _text;
    double _blinkStart = 0;
};

}  // namespace platform
