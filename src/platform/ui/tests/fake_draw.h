// A DrawContext that records every call, so tests can see what each widget draws.
// Text measures half an em per character and one em per line, wrapping by characters.
#pragma once

#include <string>
#include <vector>
#include <algorithm>

#include "platform/ui/draw_context.h"
#include "platform/ui/utf8.h"

namespace uitest {

using namespace platform;

// FakeDraw fills this by position from braces, so the order of the fields matters; members a call
// does not give keep their defaults.
struct DrawCall {
    std::string kind;  // FillRect, DrawPicture, DrawPixels, DrawText, PushClip, PopClip
    Affine toCanvas;
    LocalRect rect;
    std::string what;  // picture path or text
    Color color;
    bool preserveAspect = false;
    TextStyle style;
    // The rectangle's lower-left and upper-right corners on the canvas.
    Vec2 canvasMin() const { return toCanvas.Apply(rect.min()); }
    Vec2 canvasMax() const { return toCanvas.Apply(rect.max()); }
};

class FakeDraw : public DrawContext {
public:
    // Grows in call order and is not emptied by this class.
    std::vector<DrawCall> calls;

    void FillRect(const Affine& m, const LocalRect& r, Color c) override { calls.push_back({"FillRect", m, r, "", c}); }
    void DrawPicture(const Affine& m, const LocalRect& r, const std::string& path, Color tint, bool keep) override {
        calls.push_back({"DrawPicture", m, r, path, tint, keep});
    }
    void DrawPixels(const Affine& m, const LocalRect& r, const PixelBuffer& p, Color tint) override {
        calls.push_back({"DrawPixels", m, r, std::to_string(p.width) + "x" + std::to_string(p.height), tint});
    }
    void DrawText(const Affine& m, const LocalRect& r, const std::string& text, const TextStyle& s, Color c) override {
        DrawCall call{"DrawText", m, r, text, c};
        // Set by name because preserveAspect sits between color and style.
        call.style = s;
        calls.push_back(call);
    }
    Vec2 MeasureText(const std::string& text, const TextStyle& s, float width) override {
        float em = static_cast<float>(s.fontSize);
        int lines = 0;
        float widest = 0;
        std::size_t start = 0;
        // The <= lets an empty text, or the part after a final newline, count as a line: "ab\n"
        // has size 3, and start 3 still runs once, giving two lines.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            auto chars = static_cast<int>(CountCodePoints(std::string_view(text).substr(start, end - start)));
            float w = chars * em / 2;
            // A width of 0 or less turns wrapping off; otherwise a line takes at least one
            // character. At font size 40 and width 350 it takes 350 / 20 = 17.
            int perLine = width > 0 ? std::max(1, static_cast<int>(width / (em / 2))) : 0;
            // Rounds up: 40 characters at 17 per line make (40 + 16) / 17 = 3 lines, and the
            // widest is then taken as a full line, 17 * 20 = 340.
            int wrapped = perLine > 0 && chars > perLine ? (chars + perLine - 1) / perLine : 1;
            lines += wrapped;
            widest = std::max(widest, wrapped > 1 ? perLine * em / 2 : w);
            start = end + 1;
        }
        return {widest, lines * em * s.lineSpacing};
    }
    void PushClip(const Affine& m, const LocalRect& r) override { calls.push_back({"PushClip", m, r}); }
    void PopClip() override { calls.push_back({"PopClip"}); }

    std::vector<DrawCall> Of(const std::string& kind) const {
        std::vector<DrawCall> out;
        for (auto& c : calls)
            if (c.kind == kind) out.push_back(c);
        return out;
    }
};

}  // namespace uitest
