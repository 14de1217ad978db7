/*
 * Implements drawing and text measuring on an SDL renderer. Each draw call takes a rectangle in a
 * node's local units and maps it through the node's transform and _view to output pixels. It ends
 * in a plain fill or copy when the transform is axis aligned, and in clipped triangles otherwise.
 * Pictures, in-memory pixels and text become textures held in caches with byte and entry limits,
 * so a draw looks up a key first and rasterises only on a miss. BeginFrame must run before a
 * frame's draws, because it sets the bottom entry of the clip stack. While _warming is set, the
 * draw calls still fill the picture and text caches but put nothing on the output.
 */
#include "platform/render/sdl_draw_context.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <optional>
#include <sstream>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/render/quad_geometry.h"
#include "platform/render/text_layout.h"

namespace platform {

namespace {

// Limits handed to the caches by the constructor. Pictures get 256 MiB, text 96 MiB and in-memory
// pixels 64 MiB, each with an entry limit as well. Costs are counted as width * height * 4, so a
// 1024x1024 texture uses 4 MiB of its budget.
constexpr std::size_t kPictureBytes = 256u << 20;
constexpr std::size_t kPictureEntries = 1024;
constexpr std::size_t kTextBytes = 96u << 20;
constexpr std::size_t kTextEntries = 1024;
constexpr std::size_t kPixelBytes = 64u << 20;
constexpr std::size_t kPixelEntries = 64;
constexpr std::size_t kMeasureEntries = 2048;
constexpr float kEpsilon = 1e-5f;
// Pictures of at least this many pixels are kept in the picture cache.
constexpr double kCachedPixels = 256.0 * 256.0;

// A float to an int within [lo, hi]; NaN gives lo (broken layout data must not reach a cast).
int ClampToInt(float v, int lo, int hi) {
    // The comparisons are negated on purpose: NaN fails every comparison, so it leaves here with
    // lo. Values at or beyond a bound also return before the cast, which would be undefined for a
    // float outside the int range.
    if (!(v > static_cast<float>(lo))) return lo;
    if (!(v < static_cast<float>(hi))) return hi;
    return static_cast<int>(v);
}

// Rasterising sizes: exact up to 16 px, then 16 steps per octave (at most ~6 % larger than
// drawn), so a picture that grows or shrinks is rasterised a handful of times, not every frame.
int SizeBucket(float pixels) {
    // The 0.01 of slack keeps float noise from reaching the next size: 100.005 still gives 100.
    int n = ClampToInt(std::ceil(pixels - 0.01f), 1, 1 << 16);
    if (n <= 16) return n;
    // The octave is the index of the highest set bit, and a sixteenth of that power of two is the
    // step. For n = 101 the octave is 6 and the step 4, so the result is 104; for n = 1000 the
    // step is 32 and the result 1024.
    int octave = 31 - __builtin_clz(static_cast<unsigned>(n));
    int step = 1 << (octave - 4);
    return (n + step - 1) / step * step;
}

// Scale steps for text on scaled nodes: eight per octave, exact at 1.
float ScaleBucket(float s) {
    if (std::fabs(s - 1.f) < 1e-3f) return 1.f;
    // Rounds the exponent to eighths: 0.8 has a log2 of about -0.32, which becomes -3/8 and gives
    // about 0.77. A scale close to 1, such as 0.97, rounds to exactly 1. The input must be
    // positive; TextTexture turns smaller scales away before calling.
    return std::exp2(std::round(std::log2(s) * 8.f) / 8.f);
}

// Rounds to nearest, so 0.5 gives 128. An alpha below about 0.002 becomes 0, which the draw calls
// treat as invisible.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Decides between SDL's rectangle calls and the triangle path in FillRect, DrawTexture and
// DrawPicture. The tolerance keeps float noise left by multiplied transforms from sending an
// upright node down the slower path.
bool AxisAligned(const Affine& t) { return std::fabs(t.b) < kEpsilon && std::fabs(t.c) < kEpsilon; }

LineAlign HorizontalOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return LineAlign::Center;
        case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return LineAlign::Right;
        default: return LineAlign::Left;
    }
}

int VerticalOf(TextAnchor a) {  // 0 upper, 1 middle, 2 lower
    switch (a) {
        case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 1;
        case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 2;
        default: return 0;
    }
}

// Only s is lowered, so the suffix must be given in lower case. The cast to unsigned char is
// needed because std::tolower is undefined for negative char values.
bool EndsWithNoCase(const std::string& s, const char* suffix) {
    std::size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}

// Whether every pixel of a 32-bit surface is fully opaque (a background): such a texture can
// be copied without blending, which the software renderer does many times faster.
bool IsOpaque(const SDL_Surface* s) {
    // Without an alpha mask a surface cannot be transparent, so it counts as opaque whatever its
    // depth. A null surface, or one with alpha that is not 32-bit, gives false, which only costs
    // the faster copy.
    if (!s || s->format->BytesPerPixel != 4 || s->format->Amask == 0) return s && s->format->Amask == 0;
    const Uint32 mask = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        // Rows are reached through the pitch, since a surface may pad them beyond width * 4 bytes.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & mask) != mask) return false;
    }
    return true;
}

// The one colour of a 32-bit surface whose pixels are all the same (an overlay, a plain
// card), or nothing. Such a picture is drawn as a filled rectangle, far cheaper in software.
std::optional<Color> UniformColor(const SDL_Surface* s) {
    // Pixels are compared as raw words, so two fully transparent pixels with different hidden
    // colours count as different. The scan stops at the first mismatch, which makes it cheap for
    // ordinary pictures.
    if (!s || s->format->BytesPerPixel != 4 || s->w <= 0 || s->h <= 0) return std::nullopt;
    const Uint32 first = *static_cast<const Uint32*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] != first) return std::nullopt;
    }
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(first, s->format, &r, &g, &b, &a);
    return Color{r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

// The width / height an SVG declares on its <svg> element (plain numbers or px; else its
// viewBox), as the rasteriser sizes it; 0 when it says neither, so that it must be probed.
float DeclaredSvgAspect(const std::string& bytes) {
    std::size_t open = bytes.find("<svg");
    if (open == std::string::npos) return 0;
    std::size_t close = bytes.find('>', open);
    if (close == std::string::npos) return 0;
    // Only the opening tag is searched, so sizes on elements inside the drawing are not taken for
    // the picture's own.
    const std::string tag = bytes.substr(open, close - open);
    auto attribute = [&](const char* name) -> std::string {
        // The leading space keeps "width=" from matching inside "stroke-width=". The value may
        // stand in either kind of quote and ends at the same kind.
        const std::string key = std::string(" ") + name + "=";
        std::size_t at = tag.find(key);
        if (at == std::string::npos) return {};
        at += key.size();
        if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return {};
        std::size_t end = tag.find(tag[at], at + 1);
        return end == std::string::npos ? std::string() : tag.substr(at + 1, end - at - 1);
    };
    // Accepts "24" and "24px" as 24. Anything with another unit, such as "50%" or "2em", gives 0,
    // as do zero, negative and non-finite numbers.
    auto length = [](const std::string& text) -> float {
        char* end = nullptr;
        float v = std::strtof(text.c_str(), &end);
        if (!end || end == text.c_str() || !(v > 0) || !std::isfinite(v)) return 0;
        std::string unit(end);
        return unit.empty() || unit == "px" ? v : 0;
    };
    // Both sides must be usable for a ratio: 48 by 24 gives 2.
    float w = length(attribute("width")), h = length(attribute("height"));
    if (w > 0 && h > 0) return w / h;
    if (!attribute("width").empty() || !attribute("height").empty()) return 0;  // other units: probe
    // Reads four numbers separated by spaces, so "0 0 48 24" gives 48 / 24 = 2. With commas
    // between them the stream stops early and 0 is returned, which makes FindPicture probe the
    // picture by rasterising it.
    std::istringstream box(attribute("viewBox"));
    float x = 0, y = 0, bw = 0, bh = 0;
    if (box >> x >> y >> bw >> bh && bw > 0 && bh > 0 && std::isfinite(bw / bh)) return bw / bh;
    return 0;
}

}  // namespace

// What is known of one picture path, kept apart from its textures. The encoded bytes stay here so
// that an evicted texture can be made again without reading the file. The id forms the upper 32
// bits of the picture's texture keys, and the lower 32 hold the raster width, or 0 for a PNG. Once
// missing is set, the picture is skipped by every draw.
struct SdlDrawContext::Picture {
    std::uint32_t id = 0;
    bool missing = false;
    bool svg = false;
    std::string bytes;
    float aspect = 0;  // width / height
    std::vector<int> rasterWidths;  // SVG widths rasterised so far (some may be evicted)
};

// Everything that shapes a text texture besides the text itself. All int fields, no padding,
// so the struct hashes and compares as bytes.
struct SdlDrawContext::TextKey {
    // The sign of wrapPixels carries meaning: positive is the width to wrap at, 0 is no wrapping,
    // and negative is the width that best fit must stay within without wrapping. The sizes are
    // whole pixels at the drawn scale, so rectangles that differ by less than a pixel can share an
    // entry.
    std::int32_t pixelSize = 0, style = 0, align = 0, wrapPixels = 0;
    std::int32_t fitHeight = 0, fitMinPixels = 0, spacingMilli = 0, rgb = 0;
    bool operator==(const TextKey&) const = default;
};

// The text and key are stored in full because the cache is looked up by hash alone; a hit counts
// only when both compare equal. The texture may be null when rasterising gave nothing, and such an
// entry is still kept so that the attempt is not repeated on every draw.
struct SdlDrawContext::TextEntry {
    std::string text;
    TextKey key;
    TexturePtr texture;
    int width = 0, height = 0;
    // Drawn in white and coloured when drawn (no emoji inside to keep their own colours).
    bool tintable = false;
};

namespace {
// The colour of text rendered white, to be tinted when drawn.
constexpr std::int32_t kTintable = -1;
}

// The measure cache has no byte limit, only an entry limit, because each measurement is inserted
// at a cost of 1.
SdlDrawContext::SdlDrawContext(SDL_Renderer* renderer)
    : _renderer(renderer),
      _pictureTextures(kPictureBytes, kPictureEntries),
      _pixelTextures(kPixelBytes, kPixelEntries),
      _textTextures(kTextBytes, kTextEntries),
      _measures(~std::size_t{0}, kMeasureEntries) {
    EnsureRenderLibraries();
    SDL_RendererInfo info{};
    bool known = _renderer && SDL_GetRendererInfo(_renderer, &info) == 0;
    // A renderer may report 0 when it states no texture limit, and then 8192 is assumed. Otherwise
    // the smaller side is used, so that one number bounds both width and height.
    if (known && info.max_texture_width > 0)
        _maxTexture = std::min(info.max_texture_width, info.max_texture_height);
    else
        _maxTexture = 8192;
    // The software renderer gets special care: copies are cut to what shows (CutToOutput) and
    // textured quads are given a cell area (DrawQuad).
    _software = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    _clips.reserve(16);
    _vertices.reserve(256);
    _indices.reserve(256);
    // With no clip pushed yet this opens the whole output and gives _clipPixels a valid box before
    // the first frame.
    if (_renderer) ApplyClip();
}

SdlDrawContext::~SdlDrawContext() {
    if (CurrentDrawContext() == this) SetCurrentDrawContext(nullptr);
    // A std::thread destroyed while still joinable ends the program, so pending cache writes are
    // waited for here. They can finish on their own, since each owns its surface and file path.
    for (auto& t : _cacheWriters) t.join();
}

void SdlDrawContext::BeginFrame() {
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _clips.clear();
    // The bottom clip is the canvas area in output pixels, so nothing is drawn on the bars around
    // it. With a 1920x1080 canvas, scale 0.5 and offset (0, 60) it spans x 0 to 960 and y 60 to
    // 600.
    _clips.push_back({_view.offsetX, _view.offsetY, _view.offsetX + _view.canvas.x * _view.scale,
                      _view.offsetY + _view.canvas.y * _view.scale});
    ApplyClip();
}

// Must follow each change of _clips. It keeps two things in step: SDL's own clip rectangle and
// _clipPixels, the box that DrawQuad and CutToOutput cut against.
void SdlDrawContext::ApplyClip() {
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_renderer, &w, &h);
        _clipPixels = {0, 0, static_cast<float>(w), static_cast<float>(h)};
        return;
    }
    const ClipBox& c = _clips.back();
    SDL_Rect r;
    // The limit of 2^24 keeps the additions and subtractions below well inside int, and whole
    // numbers up to it are exact as floats.
    constexpr int kFar = 1 << 24;
    // Edges are rounded outward so that partly covered pixels stay visible: a clip from 10.4 to
    // 20.2 becomes x = 10 and w = 11.
    r.x = ClampToInt(std::floor(c.x0), -kFar, kFar);
    r.y = ClampToInt(std::floor(c.y0), -kFar, kFar);
    r.w = std::max(0, ClampToInt(std::ceil(c.x1), -kFar, kFar) - r.x);
    r.h = std::max(0, ClampToInt(std::ceil(c.y1), -kFar, kFar) - r.y);
    SDL_RenderSetClipRect(_renderer, &r);
    // Turned geometry is cut to the same whole pixels, never beyond the output.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    _clipPixels = {static_cast<float>(std::max(r.x, 0)), static_cast<float>(std::max(r.y, 0)),
                   static_cast<float>(std::min(r.x + r.w, w)), static_cast<float>(std::min(r.y + r.h, h))};
}

// Draws a quad of any shape as triangles already cut to the clip box. The vertex and index buffers
// are members so that their storage is reused from call to call. The corners and uvs must run
// around the quad in the same order.
void SdlDrawContext::DrawQuad(SDL_Texture* texture, int texW, int texH, const SDL_FPoint* corners,
                              const SDL_FPoint* uvs, const SDL_Color& color) {
    _vertices.clear();
    _indices.clear();
    // Only a textured quad on the software renderer gets a cell area, taken from the longer side
    // of the texture; 0 is passed in the other cases.
    float cellArea = _software && texture ? SoftwareCellArea(std::max(texW, texH)) : 0.f;
    PixelBox box{_clipPixels.x0, _clipPixels.y0, _clipPixels.x1, _clipPixels.y1};
    AppendQuadTriangles(corners, uvs, color, box, cellArea, _vertices, _indices);
    // No triangles means nothing lies inside the clip, so SDL is not called.
    if (_indices.empty()) return;
    SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
}

// Narrows the clip to a rectangle, to be undone by one PopClip. Both return at once while _warming
// is set, so the flag must not change between a push and its pop or the stack gets out of step.
void SdlDrawContext::PushClip(const Affine& toCanvas, const LocalRect& rect) {
    if (_warming) return;
    // All four corners are mapped because the node may be turned. The clip is then the upright box
    // around them, which is larger than the turned rectangle itself.
    Vec2 corners[4] = {rect.min(), {rect.x + rect.width, rect.y}, rect.max(), {rect.x, rect.y + rect.height}};
    ClipBox box{1e30f, 1e30f, -1e30f, -1e30f};
    for (Vec2 c : corners) {
        Vec2 p = _view.ToPixels(toCanvas.Apply(c));
        box.x0 = std::min(box.x0, p.x);
        box.y0 = std::min(box.y0, p.y);
        box.x1 = std::max(box.x1, p.x);
        box.y1 = std::max(box.y1, p.y);
    }
    if (!_clips.empty()) {
        const ClipBox& outer = _clips.back();
        // Intersects with the enclosing clip, so a nested mask cannot show more than its parent.
        // When the two do not meet, the far edge is held at the near one: an outer span of 0 to
        // 100 with an inner one of 150 to 200 gives 150 to 150, which is empty and not negative.
        box.x0 = std::max(box.x0, outer.x0);
        box.y0 = std::max(box.y0, outer.y0);
        box.x1 = std::max(box.x0, std::min(box.x1, outer.x1));
        box.y1 = std::max(box.y0, std::min(box.y1, outer.y1));
    }
    _clips.push_back(box);
    ApplyClip();
}

void SdlDrawContext::PopClip() {
    if (_warming) return;
    // The canvas area pushed by BeginFrame stays.
    if (_clips.size() > 1) _clips.pop_back();
    // Gives SDL the enclosing clip again; without this the popped one would stay in force.
    ApplyClip();
}

// Fills a rectangle with one colour. DrawPicture also comes here for an empty path and for
// pictures of a single colour.
void SdlDrawContext::FillRect(const Affine& toCanvas, const LocalRect& rect, Color color) {
    if (_warming) return;
    std::uint8_t alpha = Byte(color.a);
    if (alpha == 0 || rect.width == 0 || rect.height == 0) return;
    // An opaque fill needs no blending, which spares the software renderer a read of each pixel.
    // Blending is switched back on at the end because it is the state BeginFrame sets for the
    // frame.
    SDL_SetRenderDrawBlendMode(_renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (AxisAligned(toCanvas)) {
        Vec2 p0 = _view.ToPixels(toCanvas.Apply(rect.min()));
        Vec2 p1 = _view.ToPixels(toCanvas.Apply(rect.max()));
        // The mapping may swap the order of the corners on either axis, so the rectangle is
        // rebuilt from the smaller coordinate and the absolute size.
        SDL_FRect r{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
        SDL_SetRenderDrawColor(_renderer, Byte(color.r), Byte(color.g), Byte(color.b), alpha);
        SDL_RenderFillRectF(_renderer, &r);
    } else {
        SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), alpha};
        Vec2 corners[4] = {rect.min(), {rect.x + rect.width, rect.y}, rect.max(), {rect.x, rect.y + rect.height}};
        SDL_FPoint px[4], uv[4] = {};
        for (int i = 0; i < 4; ++i) {
            Vec2 p = _view.ToPixels(toCanvas.Apply(corners[i]));
            px[i] = {p.x, p.y};
        }
        DrawQuad(nullptr, 0, 0, px, uv, c);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// Shrinks a copy to its visible part by rewriting dst and src together. False means both are
// untouched and the whole texture can be copied. True means the caller must use src, and a src of
// size 0 means there is nothing to draw.
bool SdlDrawContext::CutToOutput(SDL_FRect& dst, SDL_Rect& src, int flip) const {
    // SDL's software renderer scales a copy that reaches past the output into a temporary
    // surface of the whole destination, every frame (and mirrors through such surfaces): a
    // picture scaled far past the screen costs seconds and gigabytes. It gets the part of the
    // picture that can show instead: whole texels (source rectangles are whole numbers) with
    // one more around, so filtering at the cut sees the same neighbours.
    const float outW = static_cast<float>(_view.outputWidth), outH = static_cast<float>(_view.outputHeight);
    // A copy that is neither scaled nor mirrored, or that lies wholly inside the output, does not
    // need the temporary surface and is left alone.
    bool scaled = dst.w != static_cast<float>(src.w) || dst.h != static_cast<float>(src.h);
    bool past = dst.x < 0 || dst.y < 0 || dst.x + dst.w > outW || dst.y + dst.h > outH;
    if (!(scaled || flip != 0) || !past || !(dst.w > 0) || !(dst.h > 0)) return false;
    // One axis: the visible span of [start, start + size) in texels, widened and kept inside.
    auto cut = [](float start, float size, float visible0, float visible1, int texels, bool mirrored, int& t0,
                  int& count, float& newStart, float& newSize) {
        // Worked example: 100 texels drawn from -400 at size 2000 with 0 to 800 visible. There are
        // 0.05 texels per pixel, so the visible span is texels 20 to 60, widened to 19 to 61.
        // Those 42 texels are drawn from -400 + 19 / 0.05 = -20 at size 840.
        double per = static_cast<double>(texels) / size;
        double a = (std::max<double>(visible0, start) - start) * per;
        double b = (std::min<double>(visible1, start + size) - start) * per;
        // A mirrored axis reads the texture from its far end, so the span is reflected: 20 to 60
        // of 100 becomes 40 to 80.
        if (mirrored) {
            double ma = texels - b, mb = texels - a;
            a = ma;
            b = mb;
        }
        // The margin of one texel is clamped to the texture, so a cut near an edge does not ask
        // for texels outside it.
        int lo = static_cast<int>(std::clamp(std::floor(a) - 1, 0.0, static_cast<double>(texels)));
        int hi = static_cast<int>(std::clamp(std::ceil(b) + 1, 0.0, static_cast<double>(texels)));
        t0 = lo;
        count = hi - lo;
        // The destination is derived from the whole texels chosen and not from the visible edge.
        // This keeps the scale unchanged, so the picture does not shift or stretch as it slides
        // past the border. For a mirrored axis the offset is counted from the far end.
        double from = mirrored ? texels - hi : lo;
        newStart = static_cast<float>(start + from / per);
        newSize = static_cast<float>(count / per);
    };
    // The current clip is applied here too, so a picture inside a small mask is cut to that mask
    // and not merely to the output.
    const float vx0 = std::max(0.f, _clipPixels.x0), vx1 = std::min(outW, _clipPixels.x1);
    const float vy0 = std::max(0.f, _clipPixels.y0), vy1 = std::min(outH, _clipPixels.y1);
    if (!(vx1 > vx0) || !(vy1 > vy0) || dst.x >= vx1 || dst.x + dst.w <= vx0 || dst.y >= vy1 || dst.y + dst.h <= vy0) {
        src.w = src.h = 0;  // nothing shows
        return true;
    }
    SDL_FRect cutDst = dst;
    // src.w is passed both as the texel count and as the place for the new count. That works
    // because the lambda takes the texel count by value and has its own copy before it writes.
    cut(dst.x, dst.w, vx0, vx1, src.w, (flip & SDL_FLIP_HORIZONTAL) != 0, src.x, src.w, cutDst.x, cutDst.w);
    cut(dst.y, dst.h, vy0, vy1, src.h, (flip & SDL_FLIP_VERTICAL) != 0, src.y, src.h, cutDst.y, cutDst.h);
    dst = cutDst;
    return true;
}

// Draws a texture stretched over a local rectangle. When opaque is set the caller promises that
// the texture has no transparent pixel, because blending may then be switched off.
void SdlDrawContext::DrawTexture(SDL_Texture* texture, int texW, int texH, const Affine& toCanvas,
                                 const LocalRect& rect, Color tint, bool opaque) {
    if (_warming) return;
    std::uint8_t alpha = Byte(tint.a);
    if (!texture || alpha == 0 || rect.width == 0 || rect.height == 0) return;
    if (AxisAligned(toCanvas)) {
        Vec2 p0 = _view.ToPixels(toCanvas.Apply(rect.min()));
        Vec2 p1 = _view.ToPixels(toCanvas.Apply(rect.max()));
        SDL_FRect dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
        // Drawn at its own size: land on whole pixels so text and icons stay sharp.
        if (std::fabs(dst.w - static_cast<float>(texW)) < 0.5f && std::fabs(dst.h - static_cast<float>(texH)) < 0.5f) {
            // The size is snapped together with the position, so the copy is no longer scaled and
            // CutToOutput can leave an unmirrored one alone. This must therefore stay ahead of the
            // cut.
            dst.x = std::round(dst.x);
            dst.y = std::round(dst.y);
            dst.w = static_cast<float>(texW);
            dst.h = static_cast<float>(texH);
        }
        // The rectangle above always has positive sizes, so mirroring in the transform would be
        // lost unless it were passed on as flip flags.
        int flip = (toCanvas.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (toCanvas.d < 0 ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureColorMod(texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
        SDL_SetTextureAlphaMod(texture, alpha);
        SDL_Rect src{0, 0, texW, texH};
        bool whole = !_software || !CutToOutput(dst, src, flip);
        if (src.w <= 0 || src.h <= 0) return;
        // A translucent tint still needs blending even when the texture itself is opaque.
        const bool copy = opaque && alpha == 255;
        if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        if (flip == 0) SDL_RenderCopyF(_renderer, texture, whole ? nullptr : &src, &dst);
        else SDL_RenderCopyExF(_renderer, texture, whole ? nullptr : &src, &dst, 0, nullptr,
                               static_cast<SDL_RendererFlip>(flip));
        // Cached textures are shared by later draws, which may use a translucent tint, so the
        // blend mode must not stay off.
        if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return;
    }
    // On this path the tint travels with the vertices, so the modulation left by an earlier
    // aligned draw of the same texture is set back to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_Color c{Byte(tint.r), Byte(tint.g), Byte(tint.b), alpha};
    // Local bottom-left is the picture's bottom row.
    Vec2 corners[4] = {rect.min(), {rect.x + rect.width, rect.y}, rect.max(), {rect.x, rect.y + rect.height}};
    SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    SDL_FPoint px[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = _view.ToPixels(toCanvas.Apply(corners[i]));
        px[i] = {p.x, p.y};
    }
    DrawQuad(texture, texW, texH, px, uv, c);
}

// Returns the record for a path, loading it on first use; the result is not null. Failures are
// recorded as well, so a missing file is looked up and warned about once, not on every frame. The
// pointer stays good as the map grows, because the map holds each record through a unique_ptr.
SdlDrawContext::Picture* SdlDrawContext::FindPicture(const std::string& path) {
    auto it = _pictures.find(path);
    if (it != _pictures.end()) return it->second.get();
    auto pic = std::make_unique<Picture>();
    // The id is the position the record will take in _pictureById, so each way out of this
    // function has to push it exactly once.
    pic->id = static_cast<std::uint32_t>(_pictureById.size());
    auto file = Resources::Find(path, {".svg", ".png"});
    if (file.empty()) {
        pic->missing = true;
        Log::Warning("Picture not found: \"" + path + "\"");
    } else if (auto bytes = ReadFile(file); !bytes || bytes->empty()) {
        pic->missing = true;
        Log::Warning("Picture cannot be read: " + file.string());
    } else {
        pic->bytes = std::move(*bytes);
        pic->svg = EndsWithNoCase(file.string(), ".svg");
        // An SVG that states its size needs no rasterising to learn its shape.
        float declared = pic->svg ? DeclaredSvgAspect(pic->bytes) : 0.f;
        if (declared > 0) {
            pic->aspect = declared;
            Picture* raw = pic.get();
            _pictureById.push_back(raw);
            _pictures.emplace(path, std::move(pic));
            return raw;
        }
        // Otherwise a small rasterisation is enough to learn the shape.
        SDL_RWops* rw = SDL_RWFromConstMem(pic->bytes.data(), static_cast<int>(pic->bytes.size()));
        // An SVG is rasterised 256 pixels wide with a height of 0, which lets SDL_image follow the
        // picture's own shape. Both loaders are told not to close the stream, so it is closed once
        // below whichever of them ran.
        SurfacePtr probe(pic->svg ? IMG_LoadSizedSVG_RW(rw, 256, 0) : IMG_Load_RW(rw, 0));
        if (rw) SDL_RWclose(rw);
        if (!probe || probe->w <= 0 || probe->h <= 0) {
            pic->missing = true;
            pic->bytes.clear();
            Log::Warning("Picture cannot be decoded: " + file.string() + " (" + IMG_GetError() + ")");
        } else {
            pic->aspect = static_cast<float>(probe->w) / static_cast<float>(probe->h);
            // A PNG is already decoded at full size here, so its texture is kept at once. An SVG
            // probe is discarded, since the size it will be drawn at is not known yet.
            if (!pic->svg) {
                ++_stats.pictureRasterizations;
                TexturePtr tex(SDL_CreateTextureFromSurface(_renderer, probe.get()));
                if (tex) {
                    SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
                    // If no texture can be made the picture is not marked missing; DrawPicture
                    // finds no entry and decodes it again from the bytes.
                    std::size_t cost = static_cast<std::size_t>(probe->w) * probe->h * 4;
                    _pictureTextures.Insert(static_cast<std::uint64_t>(pic->id) << 32,
                                            SizedTexture{std::move(tex), probe->w, probe->h}, cost);
                }
            }
        }
    }
    Picture* raw = pic.get();
    _pictureById.push_back(raw);
    _pictures.emplace(path, std::move(pic));
    return raw;
}

float SdlDrawContext::PictureAspect(const std::string& path) {
    Picture* p = FindPicture(path);
    return p->missing ? 0.f : p->aspect;
}

// Chooses the raster width for an SVG from its size on the output. The height follows from the
// aspect, so both directions have to be covered by the width alone: a 100x100 pixel area with an
// aspect of 2 needs a width of 200 to be 100 high.
int SdlDrawContext::SvgWidth(const Picture& pic, const Affine& toCanvas, const LocalRect& r) const {
    float sx = std::hypot(toCanvas.a, toCanvas.c) * _view.scale;
    float sy = std::hypot(toCanvas.b, toCanvas.d) * _view.scale;
    float pw = std::fabs(r.width) * sx, ph = std::fabs(r.height) * sy;
    // Rasterise with the picture's own shape, large enough to cover the drawn rectangle.
    float want = std::max(pw, ph * pic.aspect);
    // A tall picture reaches the texture limit with its height first, so the width limit shrinks
    // by the aspect: with 8192 and an aspect of 0.5 the width may be at most 4096.
    float limit = static_cast<float>(_maxTexture) * std::min(1.f, pic.aspect);
    return std::min(SizeBucket(want), ClampToInt(limit, 1, 1 << 16));
}

// Shrinks a rectangle around its centre to the picture's shape. For an aspect of 1, a 200x100
// rectangle becomes 100x100 and moves right by 50. Negative sizes keep their sign through
// copysign. The callers reject zero sizes first, as the ratio below divides by the height.
LocalRect SdlDrawContext::Fitted(const Picture& pic, const LocalRect& rect, bool preserveAspect) {
    LocalRect r = rect;
    if (preserveAspect && pic.aspect > 0) {
        float w = std::fabs(r.width), h = std::fabs(r.height);
        if (w / h > pic.aspect) {
            float fw = h * pic.aspect;
            r.x += (r.width - std::copysign(fw, r.width)) / 2;
            r.width = std::copysign(fw, r.width);
        } else {
            float fh = w / pic.aspect;
            r.y += (r.height - std::copysign(fh, r.height)) / 2;
            r.height = std::copysign(fh, r.height);
        }
    }
    return r;
}

// Finds a cached texture that can stand for the wanted width and returns its key, or 0 when there
// is none. Since SvgWidth gives at least 1, the low half of a real key is not zero and 0 is free
// to mean none.
std::uint64_t SdlDrawContext::CachedSvgKey(const Picture& pic, int width) {
    const std::uint64_t base = static_cast<std::uint64_t>(pic.id) << 32;
    std::uint64_t key = base | static_cast<std::uint32_t>(width);
    if (_pictureTextures.Find(key)) return key;
    // A picture shown smaller than a size it already has (popping in from nothing, warmed
    // at its resting size) draws that one scaled down rather than rasterising again at every
    // step of the way.
    // So does one shown tiny on its way in or out (any larger size). Never a smaller one:
    // a picture that grows and stays must stay sharp.
    int reuse = 0;
    for (int w : pic.rasterWidths)
        if (w > width && (w <= 4 * width || width <= 128) && (reuse == 0 || w < reuse) &&
            _pictureTextures.Find(base | static_cast<std::uint32_t>(w)))
            reuse = w;
    // The smallest fitting texture wins. For a wanted width of 200, a cached 300 is used while 900
    // is refused as more than four times as wide; for a wanted 100, even 900 will do. Each width
    // is checked in the cache because the list may name evicted ones.
    return reuse > 0 ? base | static_cast<std::uint32_t>(reuse) : 0;
}

// The file name is made from a hash of the picture's bytes and the width. An edited picture
// therefore gets a new file instead of an outdated one, and equal pictures under different paths
// share theirs. An empty path means that file caching is off.
std::filesystem::path SdlDrawContext::CacheFile(const Picture& pic, int width) const {
    if (_cacheFolder.empty()) return {};
    std::uint64_t hash = HashBytes(kHashSeed, pic.bytes.data(), pic.bytes.size());
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%d.rgba", static_cast<unsigned long long>(hash), width);
    return _cacheFolder / name;
}

// Runs on several threads at once from Prepare, so it must only read the picture and must not
// touch the renderer, the texture caches or the stats. fromCache is only ever set to true, so the
// caller has to start it at false.
SurfacePtr SdlDrawContext::RasterizeSvg(const Picture& pic, int width, const std::filesystem::path& cached,
                                        bool* fromCache) {
    if (!cached.empty()) {
        std::error_code ec;
        // A cache file that is missing or fails its checks is no error: the picture is rasterised
        // from its bytes instead.
        if (std::filesystem::is_regular_file(cached, ec)) {
            if (SurfacePtr s = ReadCachedPicture(cached, width)) {
                if (fromCache) *fromCache = true;
                return s;
            }
        }
    }
    SDL_RWops* rw = SDL_RWFromConstMem(pic.bytes.data(), static_cast<int>(pic.bytes.size()));
    SurfacePtr s(IMG_LoadSizedSVG_RW(rw, width, 0));
    if (rw) SDL_RWclose(rw);
    return s;
}

// An empty folder turns the file cache off, and so does one that cannot be created; pictures are
// then rasterised each time they are needed.
void SdlDrawContext::SetPictureCache(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    _cacheFolder = ec ? std::filesystem::path() : folder;
    if (ec) Log::Warning("No picture cache: cannot make " + folder.string() + ": " + ec.message());
}

// Hands a freshly rasterised picture to a background writer. It gives up without a word when the
// picture is small or the folder is full, since the cache only saves time.
void SdlDrawContext::KeepInCache(const SDL_Surface* s, const std::filesystem::path& file) {
    // Only large pictures are worth a file (rasterising them costs milliseconds), and the
    // folder stays bounded whatever sizes a window is dragged through.
    if (file.empty() || !s || static_cast<double>(s->w) * s->h < kCachedPixels) return;
    std::error_code ec;
    std::size_t files = 0;
    // The count starts with the size of the new picture, so the byte limit holds with it included.
    std::uintmax_t bytes = static_cast<std::uintmax_t>(s->w) * s->h * 4;
    for (auto it = std::filesystem::directory_iterator(_cacheFolder, ec);
         !ec && it != std::filesystem::directory_iterator() && files < kCacheFiles; it.increment(ec)) {
        std::error_code e;
        // Pictures an older game kept as PNG files are of no use any more.
        if (it->path().extension() == ".png") {
            std::filesystem::remove(it->path(), e);
            continue;
        }
        // Files still being written count too. The loop stops once the file limit is reached,
        // because the answer is then already known.
        ++files;
        const auto size = it->is_regular_file(e) ? it->file_size(e) : 0;
        if (!e) bytes += size;
    }
    if (files >= kCacheFiles || bytes > kCacheBytes) return;
    // The caller goes on to use and free its surface while the writer may still be running, so the
    // writer gets a copy of its own.
    SurfacePtr copy(SDL_DuplicateSurface(const_cast<SDL_Surface*>(s)));
    if (!copy) return;
    // Written beside and moved into place off the main thread: a reader never sees half a file.
    _cacheWriters.emplace_back([copy = std::move(copy), file] {
        // The rename is the step that makes the file visible under its real name. If writing
        // fails, the partial file is removed instead.
        std::filesystem::path part = file;
        part += ".part";
        std::error_code e;
        if (WriteCachedPicture(copy.get(), part)) std::filesystem::rename(part, file, e);
        else std::filesystem::remove(part, e);
    });
}

namespace {
// Opens each cache file; ReadCachedPicture turns away a file that does not start with it. A change
// to the layout needs a different mark, or files in the old layout would be read as the new one.
constexpr char kCacheMagic[4] = {'L', 'R', 'P', '1'};

// Stores the lowest byte first whatever the machine's own order: 0x0102 is written as 02 01 00 00.
// GetWord must read it back the same way.
void PutWord(unsigned char* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}

std::uint32_t GetWord(const unsigned char* at) {
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
}  // namespace

// Writes a 16-byte header (mark, width, height, pixel format) followed by the rows without their
// padding. Only 32-bit surfaces are taken, because the reader counts on four bytes per pixel.
bool SdlDrawContext::WriteCachedPicture(const SDL_Surface* s, const std::filesystem::path& file) {
    if (!s || s->w <= 0 || s->h <= 0 || s->format->BytesPerPixel != 4) return false;
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.string().c_str(), "wb"));
    if (!out) return false;
    unsigned char header[16];
    std::memcpy(header, kCacheMagic, 4);
    PutWord(header + 4, static_cast<std::uint32_t>(s->w));
    PutWord(header + 8, static_cast<std::uint32_t>(s->h));
    PutWord(header + 12, s->format->format);
    bool ok = std::fwrite(header, 1, sizeof header, out.get()) == sizeof header;
    const std::size_t row = static_cast<std::size_t>(s->w) * 4;
    for (int y = 0; ok && y < s->h; ++y)
        ok = std::fwrite(static_cast<const Uint8*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch, 1, row,
                         out.get()) == row;
    // The file is released from its owner and closed by hand, because buffered data may fail to
    // reach the disk only at this point. The close comes first in the expression so that it also
    // happens after a failed write.
    return std::fclose(out.release()) == 0 && ok;
}

// Returns null for any file that does not match exactly, and RasterizeSvg then falls back to the
// picture's bytes. A width of 0 or less accepts whatever width the file holds.
SurfacePtr SdlDrawContext::ReadCachedPicture(const std::filesystem::path& file, int width) {
    std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.string().c_str(), "rb"));
    if (!in) return nullptr;
    unsigned char header[16];
    if (std::fread(header, 1, sizeof header, in.get()) != sizeof header || std::memcmp(header, kCacheMagic, 4) != 0)
        return nullptr;
    const std::uint32_t w = GetWord(header + 4), h = GetWord(header + 8), format = GetWord(header + 12);
    // No side may exceed 16384, which bounds the allocation below before the numbers from the file
    // are used.
    constexpr std::uint32_t kSide = 1 << 14;
    if (w == 0 || h == 0 || w > kSide || h > kSide || (width > 0 && w != static_cast<std::uint32_t>(width)) ||
        SDL_BYTESPERPIXEL(format) != 4 || SDL_ISPIXELFORMAT_FOURCC(format))
        return nullptr;
    // The whole file, and nothing after it: a cut or padded file is not a picture we wrote.
    const long expected = static_cast<long>(sizeof header + static_cast<std::size_t>(w) * h * 4);
    // Moving to the end gives the length to compare: a 256x128 picture must be exactly 16 + 131072
    // = 131088 bytes. The last seek returns to the first pixel row, just after the header.
    if (std::fseek(in.get(), 0, SEEK_END) != 0 || std::ftell(in.get()) != expected ||
        std::fseek(in.get(), static_cast<long>(sizeof header), SEEK_SET) != 0)
        return nullptr;
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(w), static_cast<int>(h), 32, format));
    if (!s) return nullptr;
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // Read row by row because the new surface may have a wider pitch than the tightly packed file.
    // A short read discards the whole picture.
    for (int y = 0; y < s->h; ++y)
        if (std::fread(static_cast<Uint8*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch, 1, row, in.get()) != row)
            return nullptr;
    return s;
}

// Turns a rasterised SVG into a cached texture and takes over the surface. It uses the renderer
// and the shared caches, so Prepare calls it only after its threads have been joined. False means
// that no texture was added.
bool SdlDrawContext::AddSvgTexture(Picture& pic, const std::string& path, int width, SurfacePtr s) {
    ++_stats.pictureRasterizations;
    if (!s || s->w <= 0 || s->h <= 0) {
        // Its size was read from the text, so a broken picture shows up here first.
        Log::Warning("Picture cannot be decoded: " + path + " (" + IMG_GetError() + ")");
        // Marked for good, so later draws skip the picture instead of rasterising and warning
        // again.
        pic.missing = true;
        pic.bytes.clear();
        return false;
    }
    // A picture of one colour (an overlay, a plain card) is drawn as a filled rectangle or,
    // turned, as a single texel stretched: it keeps one pixel, not a screenful.
    const std::optional<Color> uniform = UniformColor(s.get());
    if (uniform) {
        // If the one-pixel surface cannot be made, the full one is used and the picture still
        // looks the same.
        SurfacePtr texel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, s->format->format));
        if (texel) {
            std::memcpy(texel->pixels, s->pixels, 4);
            s = std::move(texel);
        }
    }
    TexturePtr tex(SDL_CreateTextureFromSurface(_renderer, s.get()));
    if (!tex) return false;
    SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
    const std::uint64_t base = static_cast<std::uint64_t>(pic.id) << 32;
    // The key holds the width that was asked for, not that of the surface, so a one-pixel texture
    // is still found under its drawn size. Its cost is just 4 bytes.
    _pictureTextures.Insert(base | static_cast<std::uint32_t>(width),
                            SizedTexture{std::move(tex), s->w, s->h, IsOpaque(s.get()), uniform},
                            static_cast<std::size_t>(s->w) * s->h * 4);
    // Widths whose textures have been evicted are dropped here, so the list does not grow with
    // each eviction.
    std::erase_if(pic.rasterWidths, [&](int w) { return !_pictureTextures.Find(base | static_cast<std::uint32_t>(w)); });
    pic.rasterWidths.push_back(width);
    return true;
}

void SdlDrawContext::PreparePictures(const std::vector<PictureRequest>& requests) { Prepare(requests, false); }

void SdlDrawContext::PrepareHiddenPictures(const std::vector<PictureRequest>& requests) { Prepare(requests, true); }

// Rasterises the requested SVGs ahead of drawing, on several threads. Pictures asked for as hidden
// and large enough for a cache file are only written to disk, so they take no texture memory
// before they are shown; the others become textures at once.
void SdlDrawContext::Prepare(const std::vector<PictureRequest>& requests, bool hidden) {
    struct Job {
        Picture* pic;
        // Points into the caller's requests, which outlive the jobs because everything finishes
        // within this call.
        const std::string* path;
        int width;
        SurfacePtr surface;
        std::filesystem::path cacheFile;
        bool fromCache = false;
        bool fileOnly = false;  // only its cache file is written, no texture made
    };
    std::vector<Job> jobs;
    for (const auto& q : requests) {
        if (q.path.empty() || q.rect.width == 0 || q.rect.height == 0) continue;
        Picture* pic = FindPicture(q.path);
        if (pic->missing || !pic->svg) continue;
        int width = SvgWidth(*pic, q.toCanvas, Fitted(*pic, q.rect, q.preserveAspect));
        // A larger cached texture that CachedSvgKey would accept counts as ready, just as it does
        // when drawing.
        if (CachedSvgKey(*pic, width)) continue;
        // The same picture may be requested by several nodes; one job per picture and width is
        // enough.
        bool queued = std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.pic == pic && j.width == width; });
        if (queued) continue;
        auto cacheFile = CacheFile(*pic, width);
        // With an aspect of 2, a width of 512 means 512 * 256 = 131072 pixels, at least the 65536
        // needed, so only a file is made. A width of 256 gives 32768 pixels and becomes a texture.
        const bool fileOnly = hidden && !cacheFile.empty() && pic->aspect > 0 &&
                              static_cast<double>(width) * (width / pic->aspect) >= kCachedPixels;
        if (fileOnly) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(cacheFile, ec)) continue;  // shown later, decoded then
        }
        jobs.push_back({pic, &q.path, width, nullptr, std::move(cacheFile), false, fileOnly});
    }
    if (jobs.empty()) return;
    // Rasterising is the slow part and touches nothing shared; textures are made here after,
    // a batch at a time, so that only one batch of rasterised surfaces is held beside the
    // textures made from them.
    unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    // The core count may be reported as 0, hence the minimum of one above. With eight threads a
    // batch holds 16 jobs.
    const std::size_t threadCount = std::min<std::size_t>(hardware, 8);
    const std::size_t batch = 2 * threadCount;
    for (std::size_t from = 0; from < jobs.size(); from += batch) {
        const std::size_t to = std::min(jobs.size(), from + batch);
        // A shared counter deals out the jobs: each index is taken by exactly one thread, which
        // writes only to that job. No lock is needed as long as the vector is not resized while
        // the threads run.
        std::atomic<std::size_t> next{from};
        auto work = [&] {
            for (std::size_t i = next++; i < to; i = next++)
                jobs[i].surface = RasterizeSvg(*jobs[i].pic, jobs[i].width, jobs[i].cacheFile, &jobs[i].fromCache);
        };
        // The calling thread works as well, so one helper fewer is started: three jobs with eight
        // threads available need two helpers. A batch has at least one job, so the subtraction
        // cannot wrap below zero.
        const std::size_t helpers = std::min(to - from, threadCount) - 1;
        std::vector<std::thread> threads;
        threads.reserve(helpers);
        for (std::size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
        work();
        // The surfaces may be read only after the join; textures are then made on the calling
        // thread alone.
        for (auto& t : threads) t.join();
        for (std::size_t i = from; i < to; ++i) {
            Job& j = jobs[i];
            // This has to come before AddSvgTexture, which takes the surface away. A picture that
            // was read from its cache file is not written again.
            if (!j.fromCache) KeepInCache(j.surface.get(), j.cacheFile);
            if (!j.fileOnly) {
                AddSvgTexture(*j.pic, *j.path, j.width, std::move(j.surface));
            } else {
                ++_stats.pictureRasterizations;
                j.surface.reset();
            }
        }
    }
#if defined(__GLIBC__)
    // The rasterising threads' allocations were freed here, into their own arenas, which keep
    // them: handed back, they do not add to the memory the game holds from now on.
    malloc_trim(0);
#endif
}

// Draws a picture file, making its texture first when no suitable one is cached. Under _warming
// the final FillRect or DrawTexture does nothing, so only the texture remains as a result.
void SdlDrawContext::DrawPicture(const Affine& toCanvas, const LocalRect& rect, const std::string& path, Color tint,
                                 bool preserveAspect) {
    if (path.empty()) {
        // No picture: the tinted rectangle, as an image without a sprite shows.
        FillRect(toCanvas, rect, tint);
        return;
    }
    // Fully transparent pictures are skipped, except while warming, when they are likely to be
    // faded out only for now. Zero sizes must stop here because Fitted divides by them.
    if ((tint.a <= 0 && !_warming) || rect.width == 0 || rect.height == 0) return;
    Picture* pic = FindPicture(path);
    if (pic->missing) return;
    LocalRect r = Fitted(*pic, rect, preserveAspect);
    // The key of a PNG, whose width half is 0; for an SVG it is replaced below.
    std::uint64_t key = static_cast<std::uint64_t>(pic->id) << 32;
    if (pic->svg) {
        int width = SvgWidth(*pic, toCanvas, r);
        // The key may belong to a larger raster than the one wanted, which is then drawn scaled
        // down.
        key = CachedSvgKey(*pic, width);
        if (!key) {
            const auto cacheFile = CacheFile(*pic, width);
            bool fromCache = false;
            SurfacePtr surface = RasterizeSvg(*pic, width, cacheFile, &fromCache);
            if (!fromCache) KeepInCache(surface.get(), cacheFile);
            if (!AddSvgTexture(*pic, path, width, std::move(surface))) return;
            key = (static_cast<std::uint64_t>(pic->id) << 32) | static_cast<std::uint32_t>(width);
        }
    } else if (!_pictureTextures.Find(key)) {
        // Evicted: decode the PNG again from the bytes kept.
        ++_stats.pictureRasterizations;
        // The texture is decoded at its full size, so one entry serves the PNG at each size it is
        // drawn.
        SDL_RWops* rw = SDL_RWFromConstMem(pic->bytes.data(), static_cast<int>(pic->bytes.size()));
        SurfacePtr s(IMG_Load_RW(rw, 0));
        if (rw) SDL_RWclose(rw);
        TexturePtr tex(s ? SDL_CreateTextureFromSurface(_renderer, s.get()) : nullptr);
        if (!tex) return;
        SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
        _pictureTextures.Insert(key, SizedTexture{std::move(tex), s->w, s->h}, static_cast<std::size_t>(s->w) * s->h * 4);
    }
    // Looked up again because the steps above may have only just inserted it; a null result draws
    // nothing.
    SizedTexture* t = _pictureTextures.Find(key);
    // The fill multiplies the picture's colour by the tint, as a textured draw would: a grey of
    // 0.5 under a red tint of 0.8 gives 0.4 in the red channel. A turned node goes through
    // DrawTexture and stretches the single texel.
    if (t && t->uniform && AxisAligned(toCanvas)) {
        const Color& u = *t->uniform;
        FillRect(toCanvas, r, Color{u.r * tint.r, u.g * tint.g, u.b * tint.b, u.a * tint.a});
    } else if (t) {
        DrawTexture(t->texture.get(), t->width, t->height, toCanvas, r, tint, t->opaque);
    }
}

// Draws pixels held in memory, uploading them only when their key is new. Code that edits a buffer
// in place has to change its version, or the old texture may go on being drawn.
void SdlDrawContext::DrawPixels(const Affine& toCanvas, const LocalRect& rect, const PixelBuffer& pixels,
                                Color tint) {
    if (pixels.width <= 0 || pixels.height <= 0) return;
    std::size_t need = static_cast<std::size_t>(pixels.width) * pixels.height * 4;
    // A buffer shorter than its stated size would be read past its end by the samples and the
    // upload. The warning is given once per context so that a bad buffer drawn each frame does not
    // flood the log.
    if (pixels.rgba.size() < need || pixels.width > _maxTexture || pixels.height > _maxTexture) {
        if (!_loggedBadPixels) {
            _loggedBadPixels = true;
            Log::Warning("A picture in memory has a bad size (" + std::to_string(pixels.width) + "x" +
                         std::to_string(pixels.height) + ", " + std::to_string(pixels.rgba.size()) +
                         " bytes); it is not drawn");
        }
        return;
    }
    // The buffer, its storage and its version name the pixels; a few samples guard against a
    // new buffer reusing an old one's address.
    std::uint64_t key = kHashSeed;
    const PixelBuffer* self = &pixels;
    const std::uint8_t* data = pixels.rgba.data();
    key = HashValue(key, self);
    key = HashValue(key, data);
    key = HashValue(key, pixels.version);
    key = HashValue(key, pixels.width);
    key = HashValue(key, pixels.height);
    // Takes 16 bytes spread evenly from the first to the last. For a 100x100 buffer of 40000 bytes
    // they are 0, 2666 and so on up to 39999.
    for (std::size_t i = 0; i < 16; ++i) key = HashValue(key, pixels.rgba[(need - 1) * i / 15]);
    SizedTexture* t = _pixelTextures.Find(key);
    if (!t) {
        TexturePtr tex(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width,
                                         pixels.height));
        if (!tex) return;
        // The buffer is tightly packed, so its pitch is exactly four bytes per pixel of width.
        SDL_UpdateTexture(tex.get(), nullptr, data, pixels.width * 4);
        SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
        t = &_pixelTextures.Insert(key, SizedTexture{std::move(tex), pixels.width, pixels.height}, need);
    }
    DrawTexture(t->texture.get(), t->width, t->height, toCanvas, rect, tint);
}

// Returns the cached texture for a text, laying it out and rasterising it on a miss, or null when
// there is nothing to draw. pixelsPerUnit receives the scale it was made at, and the caller
// divides by it to get back to local units. The entry belongs to the cache, so it should be used
// before anything else is inserted.
const SdlDrawContext::TextEntry* SdlDrawContext::TextTexture(const std::string& text, const TextStyle& style,
                                                             const LocalRect& rect, const Affine& toCanvas,
                                                             Color color, float& pixelsPerUnit) {
    float nodeScale = std::hypot(toCanvas.b, toCanvas.d);
    // Written as a negation so that a NaN scale is refused too. It also keeps zero away from the
    // logarithm in ScaleBucket.
    if (!(nodeScale > 1e-4f) || style.fontSize <= 0) return nullptr;
    if (!_textLookupOnly && ScaleBucket(nodeScale) < 1.f) {
        // Text scaling in (a panel opening) draws its texture at rest scale, if it has one,
        // instead of laying out and rasterising at every step of the way.
        _textLookupOnly = true;
        // The flag limits this to one nested call: it stops that call from nesting again and makes
        // it return null instead of building a texture. It must be cleared straight afterwards, or
        // no new text would be made.
        float restPixels = 1;
        const TextEntry* rest = TextTexture(text, style, rect, Affine{}, color, restPixels);
        _textLookupOnly = false;
        if (rest) {
            // The caller needs the scale of the texture it really gets; with the node's own scale
            // the text would come out at the wrong size.
            pixelsPerUnit = restPixels;
            return rest;
        }
    }
    // With a view scale of 1.5 and a node scale of 2, k is 3: a font size of 20 is rasterised at
    // 60 pixels, and the texture's size is divided by 3 when it is placed.
    float k = _view.scale * ScaleBucket(nodeScale);
    pixelsPerUnit = k;
    TextKey key;
    key.pixelSize = ClampToInt(std::round(static_cast<float>(style.fontSize) * k), 1, 512);
    key.style = static_cast<int>(style.fontStyle);
    key.align = static_cast<int>(HorizontalOf(style.alignment));
    constexpr int kMaxPixels = 1 << 20;
    // Rounded down so that wrapped lines do not come out wider than the rectangle.
    int widthPixels = ClampToInt(std::floor(std::fabs(rect.width) * k), 1, kMaxPixels);
    key.wrapPixels = style.wrap ? widthPixels : 0;
    if (style.bestFit) {
        key.fitHeight = ClampToInt(std::floor(std::fabs(rect.height) * k), 1, kMaxPixels);
        key.fitMinPixels = ClampToInt(std::round(static_cast<float>(std::max(1, style.bestFitMinSize)) * k), 1, 512);
        if (!style.wrap) key.wrapPixels = -widthPixels;
    }
    key.spacingMilli = ClampToInt(std::round(style.lineSpacing * 1000), -1000000, 1000000);
    // Text without emoji is kept once in white and tinted as it is drawn, so a colour change
    // (a tint tween) costs nothing; text with emoji is kept per colour.
    key.rgb = kTintable;
    std::uint64_t textHash = HashBytes(kHashSeed, text.data(), text.size());
    std::uint64_t hash = HashBytes(textHash, &key, sizeof key);
    // A hash hit alone is not enough, as two texts could share a hash; the key and text are
    // compared too. This first lookup is for the white version, whose -1 cannot equal a packed
    // colour, since those run from 0 to 0xFFFFFF.
    if (auto* found = _textTextures.Find(hash); found && (*found)->key == key && (*found)->text == text)
        return found->get();
    TextKey white = key;
    std::uint64_t whiteHash = hash;
    key.rgb = (Byte(color.r) << 16) | (Byte(color.g) << 8) | Byte(color.b);
    hash = HashBytes(textHash, &key, sizeof key);
    // Only text with emoji is stored under its colour, so this lookup finds something only for
    // such text.
    if (auto* found = _textTextures.Find(hash); found && (*found)->key == key && (*found)->text == text)
        return found->get();

    // Everything below is the costly part, which a lookup at rest scale must not reach.
    if (_textLookupOnly) return nullptr;
    float spacing = style.lineSpacing > 0 ? style.lineSpacing : 1.f;
    TextLayout layout;
    int wrap = style.wrap ? key.wrapPixels : 0;
    ++_stats.textLayouts;
    if (!LayoutText(text, style.fontStyle, key.pixelSize, spacing, wrap, layout)) return nullptr;
    if (style.bestFit) {
        // abs undoes the negative mark that unwrapped best fit puts on the width.
        int width = std::abs(key.wrapPixels);
        auto fits = [&](const TextLayout& l) { return l.width <= width && l.height <= key.fitHeight; };
        if (!fits(layout) && key.fitMinPixels < key.pixelSize) {
            // The largest size between the minimum and the authored one that fits.
            int lo = key.fitMinPixels, hi = key.pixelSize - 1;
            TextLayout best, probe;
            // The minimum size is laid out first and serves as the answer when nothing larger
            // fits, even if it overflows the rectangle itself.
            LayoutText(text, style.fontStyle, lo, spacing, wrap, best);
            ++_stats.textLayouts;
            while (lo < hi) {
                // Rounded up so that the search ends: with lo = 10 and hi = 11 the middle is 11,
                // and then either lo becomes 11 or hi becomes 10. Rounded down, it would try 10
                // for ever.
                int mid = (lo + hi + 1) / 2;
                ++_stats.textLayouts;
                LayoutText(text, style.fontStyle, mid, spacing, wrap, probe);
                if (fits(probe)) {
                    lo = mid;
                    best = std::move(probe);
                } else {
                    hi = mid - 1;
                }
            }
            if (best.pixelSize != lo) LayoutText(text, style.fontStyle, lo, spacing, wrap, best);
            layout = std::move(best);
        }
    }
    bool hasEmoji = std::any_of(layout.runs.begin(), layout.runs.end(), [](const TextRun& r) { return r.emoji; });
    if (!hasEmoji) {
        // Whether a text holds emoji is known only after layout, so the key is switched back to
        // the white one here, just before the entry is stored.
        key = white;
        hash = whiteHash;
    }
    auto entry = std::make_unique<TextEntry>();
    entry->text = text;
    entry->key = key;
    entry->tintable = !hasEmoji;
    ++_stats.textRasterizations;
    SurfacePtr s = hasEmoji ? RasterizeText(text, layout, HorizontalOf(style.alignment), Byte(color.r),
                                            Byte(color.g), Byte(color.b))
                            : RasterizeText(text, layout, HorizontalOf(style.alignment), 255, 255, 255);
    // A small base cost, so that entries without a texture still count against the byte limit.
    std::size_t cost = 64;
    if (s) {
        entry->texture.reset(SDL_CreateTextureFromSurface(_renderer, s.get()));
        if (entry->texture) {
            SDL_SetTextureBlendMode(entry->texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry->texture.get(), SDL_ScaleModeLinear);
            entry->width = s->w;
            entry->height = s->h;
            cost += static_cast<std::size_t>(s->w) * s->h * 4;
        }
    }
    return _textTextures.Insert(hash, std::move(entry), cost).get();
}

// Places the text's texture inside the rectangle by its anchor. The text is not cut to the
// rectangle; only the clip stack limits it.
void SdlDrawContext::DrawText(const Affine& toCanvas, const LocalRect& rect, const std::string& text,
                              const TextStyle& style, Color color) {
    // Warming makes the texture of text that is hidden now (faded out) but will show.
    if (text.empty() || (color.a <= 0 && !_warming)) return;
    float k = 1;
    const TextEntry* e = TextTexture(text, style, rect, toCanvas, color, k);
    if (!e || !e->texture) return;
    // Back to local units, so the node's transform is applied once, when the texture is drawn.
    float w = e->width / k, h = e->height / k;
    LocalRect r{rect.x, rect.y, w, h};
    LineAlign ha = HorizontalOf(style.alignment);
    // A 40 wide text centred in a rectangle 100 wide starts 30 in. Text wider than the rectangle
    // sticks out equally on both sides.
    if (ha == LineAlign::Center) r.x = rect.x + (rect.width - w) / 2;
    else if (ha == LineAlign::Right) r.x = rect.x + rect.width - w;
    int va = VerticalOf(style.alignment);
    // Local y grows upward, so upper text ends at rect.y + rect.height and lower text keeps
    // rect.y.
    if (va == 0) r.y = rect.y + rect.height - h;
    else if (va == 1) r.y = rect.y + (rect.height - h) / 2;
    // Text with emoji already has its colours in the texture, so only the alpha is applied to it;
    // tinting it would colour the emoji as well.
    DrawTexture(e->texture.get(), e->width, e->height, toCanvas, r, e->tintable ? color : Color{1, 1, 1, color.a});
}

// Gives the size of a text in canvas units for layouts. It measures at the pixel size the text
// would have on an unscaled node, so the result matches what is drawn there. A width of 0 or less
// means no wrapping.
Vec2 SdlDrawContext::MeasureText(const std::string& text, const TextStyle& style, float width) {
    if (text.empty() || style.fontSize <= 0) return {0, 0};
    // Before a view is set its scale may be 0, and 1 then avoids dividing by zero below.
    float k = _view.scale > 0 ? _view.scale : 1.f;
    int px = ClampToInt(std::round(static_cast<float>(style.fontSize) * k), 1, 512);
    int wrap = style.wrap && width > 0 ? ClampToInt(std::floor(width * k), 1, 1 << 20) : 0;
    float spacing = style.lineSpacing > 0 ? style.lineSpacing : 1.f;
    std::uint64_t styleKey = HashValue(HashValue(HashValue(HashValue(kHashSeed, px), wrap),
                                                 static_cast<int>(style.fontStyle)),
                                       ClampToInt(std::round(spacing * 1000), -1000000, 1000000));
    std::uint64_t hash = HashBytes(styleKey, text.data(), text.size());
    // As with the text textures, the stored text and style key are compared, so a shared hash
    // cannot return the size of another text.
    if (Measured* m = _measures.Find(hash); m && m->styleKey == styleKey && m->text == text) return m->size;
    TextLayout layout;
    ++_stats.textLayouts;
    Vec2 size;
    if (LayoutText(text, style.fontStyle, px, spacing, wrap, layout)) {
        size = {layout.width / k, layout.height / k};
    } else {
        // No font: a rough guess so layouts still get a size.
        size = {0.55f * style.fontSize * static_cast<float>(text.size()), 1.4f * style.fontSize};
        // For 10 bytes at size 20 the guess is 110 by 28. Wrapped to a width of 50 that makes
        // ceil(2.2) = 3 lines, so 50 by 84.
        if (width > 0 && style.wrap && size.x > width) {
            float lines = std::ceil(size.x / width);
            size = {width, size.y * lines};
        }
    }
    _measures.Insert(hash, Measured{text, styleKey, size}, 1);
    return size;
}

// The counters run on from the context's start, while the two texture numbers are read from the
// caches at the moment of the call.
RenderStats SdlDrawContext::stats() const {
    RenderStats s = _stats;
    s.pictureTextures = _pictureTextures.size();
    s.textTextures = _textTextures.size();
    return s;
}

// Drops textures and measurements but keeps the picture records with their bytes, so pictures are
// rebuilt without reading their files again. The widths noted in those records may then be out of
// date, which CachedSvgKey allows for by checking each one in the cache.
void SdlDrawContext::ClearCaches() {
    _pictureTextures.Clear();
    _pixelTextures.Clear();
    _textTextures.Clear();
    _measures.Clear();
}

}  // namespace platform
