/*
 * Draws a label and its caret, and measures text for layout. Drawing and measuring both go through
 * style(), which gathers the public fields anew on each call, so a changed field needs no
 * notification to reach them. Measuring uses a draw context when there is one and a rough estimate
 * otherwise. The caret is placed by measuring the last line and then applying the alignment, in
 * coordinates with y up.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/registry.h"
#include "platform/ui/utf8.h"

namespace platform {

namespace {

// Rough size of UTF-8 text when no renderer measures: half an em per character.
Vec2 EstimateText(const std::string& text, const TextStyle& style, float width) {
    float em = static_cast<float>(style.fontSize);
    float lineHeight = em * 1.2f * style.lineSpacing;
    float widest = 0;
    int lines = 0;
    std::size_t start = 0;
    // With <= an empty text still counts as one line, and a trailing newline adds an empty last
    // line: "a\n" gives two.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        auto chars = static_cast<float>(CountCodePoints(std::string_view(text).substr(start, end - start)));
        float w = chars * em * 0.5f;
        // Over-long lines are divided by width, ignoring word breaks: 600 in a width of 400 counts
        // as 2 lines. A width of 0 means no wrapping.
        if (width > 0 && w > width) {
            lines += static_cast<int>(std::ceil(w / width));
            widest = width;
        } else {
            ++lines;
            widest = std::max(widest, w);
        }
        start = end + 1;
    }
    return {widest, lines * lineHeight};
}

Vec2 Measure(DrawContext* ctx, const std::string& text, const TextStyle& style, float width) {
    return ctx ? ctx->MeasureText(text, style, width) : EstimateText(text, style, width);
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
}

TextStyle Text::style() const {
    TextStyle s;
    s.fontSize = fontSize;
    // Only the returned copy is raised to 1; the field keeps its value. The warning comes once per
    // label, and only on a node, whose path it needs.
    if (fontSize < 1) {
        if (!_warnedSize && nodePtr()) {
            _warnedSize = true;
            Log::Warning("Text on \"" + node().Path() + "\": font size " + std::to_string(fontSize) + " drawn as 1");
        }
        s.fontSize = 1;
    }
    s.fontStyle = fontStyle;
    s.alignment = alignment;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    s.bestFit = bestFit;
    s.bestFitMinSize = bestFitMinSize;
    return s;
}

Vec2 Text::PreferredSize(float width) const {
    return Measure(CurrentDrawContext(), _text, style(), wrap ? width : 0);
}

void Text::SetCaret(bool visible, Color caretColor) {
    _caretVisible = visible;
    _caretColor = caretColor;
}

void Text::Draw(DrawContext& context, float alpha) {
    const Node& n = node();
    LocalRect area = n.rect();
    Affine toCanvas = n.localToWorld();
    if (!_text.empty()) context.DrawText(toCanvas, area, _text, style(), DrawColor(alpha));
    if (_caretVisible) {
        Color c = _caretColor;
        c.a *= alpha;
        context.FillRect(toCanvas, CaretRect(context, area), c);
    }
}

LocalRect Text::CaretRect(DrawContext& context, const LocalRect& area) {
    if (_caretFor == _text && _caretForWidth == area.width && _caretForSize == fontSize) {
        return {area.x + _caretRect.x, area.y + _caretRect.y, _caretRect.width, _caretRect.height};
    }
    TextStyle s = style();
    float lineHeight = Measure(&context, "|", s, 0).y;
    if (lineHeight <= 0) lineHeight = fontSize * 1.2f * lineSpacing;
    float wrapWidth = wrap ? area.width : 0;
    // An empty text counts as one line high, so the caret stands where the first character will
    // go.
    Vec2 block = _text.empty() ? Vec2{0, lineHeight} : Measure(&context, _text, s, wrapWidth);
    // Width of the last line: its paragraph unwrapped, or when it wraps, the last line of
    // a greedy word wrap (the renderer's rule), keeping trailing spaces.
    std::size_t para = _text.rfind('\n');
    std::string_view last = std::string_view(_text).substr(para == std::string::npos ? 0 : para + 1);
    auto width = [&](std::string_view piece) { return piece.empty() ? 0.f : Measure(&context, std::string(piece), s, 0).x; };
    float lastWidth = width(last);
    if (wrap && area.width > 0 && lastWidth > area.width) {
        std::size_t lineStart = 0, i = 0;
        while (i < last.size()) {
            std::size_t wordStart = last.find_first_not_of(' ', i);
            if (wordStart == std::string_view::npos) break;
            std::size_t wordEnd = last.find(' ', wordStart);
            if (wordEnd == std::string_view::npos) wordEnd = last.size();
            // Moves the break to this word if the line would overflow with it. A word that starts
            // its line is never moved, however long, and the min below then holds the caret at the
            // box edge.
            if (wordStart > lineStart && width(last.substr(lineStart, wordEnd - lineStart)) > area.width) lineStart = wordStart;
            i = wordEnd;
        }
        lastWidth = std::min(area.width, width(last.substr(lineStart)));
    }
    // Relies on the anchors being numbered row by row, three to a row: MiddleCenter is 4, so
    // column 1 and row 1.
    int column = static_cast<int>(alignment) % 3;  // left, centre, right
    int row = static_cast<int>(alignment) / 3;     // upper, middle, lower
    // The caret sits at the right end of the last line, wherever alignment puts that line.
    float x = column == 0 ? lastWidth : column == 1 ? (area.width + lastWidth) / 2 : area.width;
    // Measured up from the area's bottom: a 48 high block in the middle of 200 has its top at 124.
    float blockTop = row == 0 ? area.height : row == 1 ? (area.height + block.y) / 2 : block.y;
    float caretW = std::max(2.f, fontSize / 16.f);
    float caretH = lineHeight * 0.9f;
    // The caret takes nine tenths of the line, and the rest is split above and below: 2.4 each for
    // a line of 48.
    float y = blockTop - block.y + (lineHeight - caretH) / 2;
    // Right-aligned text ends at the box edge, so the caret moves in by its own width to stay
    // inside.
    if (column == 2) x -= caretW;
    _caretRect = {x, y, caretW, caretH};
    _caretFor = _text;
    _caretForWidth = area.width;
    _caretForSize = fontSize;
    return {area.x + x, area.y + y, caretW, caretH};
}

void Text::Register(TypeRegistry& r) {
    r.Enum<FontStyle>("FontStyle", {{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}});
    r.Enum<TextAnchor>("TextAnchor", {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2},
                                      {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                                      {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8}});
    // Naming Graphic as the base brings in its fields, such as "color". "text" is a property, so
    // setting it goes through SetText.
    r.Type<Text, Graphic>("Text")
        .Property("text", &Text::text, &Text::SetText)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("bestFit", &Text::bestFit)
        .Field("bestFitMinSize", &Text::bestFitMinSize)
        .Operation("SetText", &Text::SetText);
}

}  // namespace platform
