// FrameFingerprint: a DrawContext that draws nothing and hashes every draw call it is given
// (kind, transform, rectangle, colour, picture path, text and style, pixel buffer and its
// version, clips). Two frames with the same fingerprint put the same pixels on screen, so a
// host can skip drawing and presenting a frame whose fingerprint matches the one shown. It
// compares what is drawn rather than tracking who changed what, so no setter, tween or
// public field written directly can slip past it.
#pragma once

#include <cstdint>

#include "platform/ui/draw_context.h"

namespace platform {

class FrameFingerprint final : public DrawContext {
public:
    // Text is measured by the real context (layouts must come out as when drawing); null
    // measures nothing (zero size).
    explicit FrameFingerprint(DrawContext* measure) : _measure(measure) {}

    // Starts a new frame's hash, seeded with what else decides the pixels (output size).
    void Begin(std::uint64_t seed);
    std::uint64_t value() const { return _hash; }
    std::uint64_t calls() const { return _calls; }

    void FillRect(const Affine& toCanvas, const LocalRect& rect, Color color) override;
    void DrawPicture(const Affine& toCanvas, const LocalRect& rect, const std::string& path, Color tint,
                     bool preserveAspect) override;
    void DrawPixels(const Affine& toCanvas, const LocalRect& rect, const PixelBuffer& pixels, Color tint) override;
    void DrawText(const Affine& toCanvas, const LocalRect& rect, const std::string& text, const TextStyle& style,
                  Color color) override;
    Vec2 MeasureText(const std::string& text, const TextStyle& style, float width) override;
    void PushClip(const Affine& toCanvas, const LocalRect& rect) override;
    void PopClip() override;

private:
    void Bytes(const void* data, std::size_t size);
    template <typename T> void Value(const T& v) { Bytes(&v, sizeof v); }
    void Call(std::uint8_t kind, const Affine& m, const LocalRect& r);

    DrawContext* _measure;
    std::uint64_t _hash = 0;
    std::uint64_t _calls = 0;
};

}  // namespace platform
