/*
 * Folds a frame's draw calls, in order, into one running 64-bit hash. Begin must come first, as it
 * resets the hash and the call count. Drawing calls and PushClip add a kind number, the transform
 * and the rectangle, followed by any parameters of their own. Measuring text leaves the hash
 * alone.
 */
#include "platform/render/frame_fingerprint.h"

namespace platform {

namespace {
constexpr std::uint64_t kOffset = 1469598103934665603ull;
constexpr std::uint64_t kPrime = 1099511628211ull;
}  // namespace

void FrameFingerprint::Begin(std::uint64_t seed) {
    _hash = kOffset;
    _calls = 0;
    // Hashed like any other data, so equal calls under different seeds give different results.
    Value(seed);
}

void FrameFingerprint::Bytes(const void* data, std::size_t size) {
    // FNV-1a: cheap, and a frame's worth of calls is a few kilobytes at most.
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint64_t h = _hash;
    for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * kPrime;
    _hash = h;
}

void FrameFingerprint::Call(std::uint8_t kind, const Affine& m, const LocalRect& r) {
    ++_calls;
    Value(kind);
    // Floats are compared by their bits: 0.0 and -0.0 hash differently, which costs at most a
    // needless redraw.
    const float numbers[] = {m.a, m.b, m.tx, m.c, m.d, m.ty, r.x, r.y, r.width, r.height};
    Bytes(numbers, sizeof numbers);
}

void FrameFingerprint::FillRect(const Affine& toCanvas, const LocalRect& rect, Color color) {
    Call(1, toCanvas, rect);
    Value(color);
}

void FrameFingerprint::DrawPicture(const Affine& toCanvas, const LocalRect& rect, const std::string& path, Color tint,
                                   bool preserveAspect) {
    Call(2, toCanvas, rect);
    Value(tint);
    Value(preserveAspect);
    // The length goes in before the bytes, marking where the path ends and the next call's data
    // begins.
    Value(path.size());
    Bytes(path.data(), path.size());
}

void FrameFingerprint::DrawPixels(const Affine& toCanvas, const LocalRect& rect, const PixelBuffer& pixels,
                                  Color tint) {
    Call(3, toCanvas, rect);
    Value(tint);
    // The buffer's identity, storage and version stand for its pixels, as they do for the
    // texture cache, with a few samples in case a new buffer took an old one's place.
    const void* id = &pixels;
    const void* data = pixels.rgba.data();
    Value(id);
    Value(data);
    Value(pixels.version);
    Value(pixels.width);
    Value(pixels.height);
    const std::size_t size = pixels.rgba.size();
    Value(size);
    // Sixteen evenly spread bytes, first and last included: for size 101 the indices run 0, 6, 13
    // up to 100. An edit in place that misses them shows only through version, so whoever edits
    // the pixels must change it.
    if (size > 0)
        for (std::size_t i = 0; i < 16; ++i) Value(pixels.rgba[(size - 1) * i / 15]);
}

void FrameFingerprint::DrawText(const Affine& toCanvas, const LocalRect& rect, const std::string& text,
                                const TextStyle& style, Color color) {
    Call(4, toCanvas, rect);
    Value(color);
    // Fields are listed one by one, so a new style field that affects drawing must be added here
    // too.
    const int numbers[] = {style.fontSize, static_cast<int>(style.fontStyle), static_cast<int>(style.alignment),
                           style.wrap ? 1 : 0, style.bestFit ? 1 : 0, style.bestFitMinSize};
    Bytes(numbers, sizeof numbers);
    Value(style.lineSpacing);
    Value(text.size());
    Bytes(text.data(), text.size());
}

Vec2 FrameFingerprint::MeasureText(const std::string& text, const TextStyle& style, float width) {
    return _measure ? _measure->MeasureText(text, style, width) : Vec2{0, 0};
}

void FrameFingerprint::PushClip(const Affine& toCanvas, const LocalRect& rect) { Call(5, toCanvas, rect); }

void FrameFingerprint::PopClip() {
    // A pop has no transform or rectangle, so it bypasses Call and counts itself; its kind must
    // differ from the other five.
    ++_calls;
    Value(std::uint8_t{6});
}

}  // namespace platform
