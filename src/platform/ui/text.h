// Text: a UTF-8 label laid out in its node's rectangle (font size in canvas units,
// alignment, wrapping, best fit). An input field also asks it to draw the caret.
#pragma once

#include <string>

#include "platform/ui/draw_context.h"
#include "platform/ui/graphic.h"

namespace platform {

class Text : public Graphic {
public:
    int fontSize = 48;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    bool bestFit = false;
    int bestFitMinSize = 10;

    const std::string& text() const { return _text; }
    void SetText(std::string text);

    TextStyle style() const;
    // The size the text needs at the given width (0: unwrapped), measured by the current
    // draw context, or estimated when nothing renders.
    Vec2 PreferredSize(float width) const;

    // The caret of an input field, drawn after the last character while visible.
    void SetCaret(bool visible, Color caretColor);
    bool caretVisible() const { return _caretVisible; }

    void Draw(DrawContext& context, float alpha) override;

    static void Register(TypeRegistry& r);

private:
    LocalRect CaretRect(DrawContext& context, const LocalRect& area);

    std::string _text;
    mutable bool _warnedSize = false;
    bool _caretVisible = false;
    Color _caretColor = Color::Black();
    // The caret's place is measured again only when the text or its box changes.
    std::string _caretFor;
    float _caretForWidth = -1;
    int _caretForSize = -1;
    LocalRect _caretRect;
};

}  // namespace platform
