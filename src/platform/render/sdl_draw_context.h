// SdlDrawContext: the DrawContext over an SDL_Renderer (a window's GPU renderer or a
// software renderer on a surface). It maps canvas units to output pixels through a
// CanvasView and keeps the textures it makes: pictures by path and rasterised size (SVG
// drawn at the size it is shown, in size steps so a growing picture is not rasterised every
// frame; PNG loaded once), laid-out text by its text, style, width and colour, in-memory
// pictures by buffer and version. Every cache is bounded (least recently used go first);
// drawing what was drawn last frame allocates nothing. Turned pictures and fills are drawn as
// triangles cut to the clip rectangle (and split for the software renderer).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/render/canvas_view.h"
#include "platform/render/lru_cache.h"
#include "platform/render/sdl_types.h"
#include "platform/ui/draw_context.h"

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_FPoint;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Color;

namespace platform {

struct RenderStats {
    std::uint64_t pictureRasterizations = 0;  // SVG rasterised or PNG decoded
    std::uint64_t textRasterizations = 0;
    std::uint64_t textLayouts = 0;
    std::size_t pictureTextures = 0;
    std::size_t textTextures = 0;
};

// A picture a frame is about to draw (see PreparePictures).
struct PictureRequest {
    Affine toCanvas;
    LocalRect rect;
    std::string path;
    bool preserveAspect = false;
};

class SdlDrawContext final : public DrawContext {
public:
    // The renderer stays owned by the caller and must outlive the context.
    explicit SdlDrawContext(SDL_Renderer* renderer);
    ~SdlDrawContext() override;
    SdlDrawContext(const SdlDrawContext&) = delete;
    SdlDrawContext& operator=(const SdlDrawContext&) = delete;

    SDL_Renderer* renderer() const { return _renderer; }
    const CanvasView& view() const { return _view; }
    void SetView(const CanvasView& view) { _view = view; }
    // Clears the output to black and limits drawing to the canvas area.
    void BeginFrame();

    // Limits drawing to the bounding box of a rectangle (nested limits intersect).
    void PushClip(const Affine& toCanvas, const LocalRect& rect);
    void PopClip();

    // ---- DrawContext
    void FillRect(const Affine& toCanvas, const LocalRect& rect, Color color) override;
    void DrawPicture(const Affine& toCanvas, const LocalRect& rect, const std::string& path, Color tint,
                     bool preserveAspect) override;
    void DrawPixels(const Affine& toCanvas, const LocalRect& rect, const PixelBuffer& pixels, Color tint) override;
    void DrawText(const Affine& toCanvas, const LocalRect& rect, const std::string& text, const TextStyle& style,
                  Color color) override;
    Vec2 MeasureText(const std::string& text, const TextStyle& style, float width) override;

    // While on, draw calls only make the textures they would draw with (pictures rasterised
    // at the drawn size, text laid out and rasterised), even for what is transparent now;
    // nothing reaches the output. Pre-warms what a scene can show before it shows it.
    void SetWarming(bool on) { _warming = on; }
    bool warming() const { return _warming; }

    // Rasterises the SVG pictures of these draws that have no texture of their size yet, on
    // several threads at once (the slow part of a scene's first frame and of pre-warming);
    // drawing them afterwards finds them made.
    void PreparePictures(const std::vector<PictureRequest>& requests);
    // For pictures that are not on screen yet (a parked panel): the large ones only get their
    // picture-cache file, so that showing them later decodes instead of rasterising, without
    // holding their textures until then; small ones (and every one without a picture cache)
    // are made as PreparePictures makes them.
    void PrepareHiddenPictures(const std::vector<PictureRequest>& requests);

    // Keeps large rasterised SVGs as files in this folder (named by the picture's content and
    // width) and reads them back on later runs. The files hold the pixels uncompressed (a
    // full-screen background is read in about a millisecond; as a PNG it took eight to decode),
    // and the folder stays within kCacheFiles files and kCacheBytes. Empty: no cache (the default).
    void SetPictureCache(const std::filesystem::path& folder);
    // A picture-cache file: "LRP1", width, height and SDL pixel format (32-bit little-endian),
    // then the rows. Reading gives null for a file that is not one (or not of this width when
    // width > 0): such a file is never trusted.
    static bool WriteCachedPicture(const SDL_Surface* surface, const std::filesystem::path& file);
    static SurfacePtr ReadCachedPicture(const std::filesystem::path& file, int width = 0);

    // The picture's width / height (0 when it is missing or unreadable).
    float PictureAspect(const std::string& path);
    RenderStats stats() const;
    // Drops every cached texture (they are remade on the next draw).
    void ClearCaches();

private:
    struct Picture;
    struct TextEntry;
    struct TextKey;

    Picture* FindPicture(const std::string& path);
    int SvgWidth(const Picture& pic, const Affine& toCanvas, const LocalRect& fitted) const;
    static LocalRect Fitted(const Picture& pic, const LocalRect& rect, bool preserveAspect);
    // The cache key of a texture that can draw the picture at this width, or 0.
    std::uint64_t CachedSvgKey(const Picture& pic, int width);
    // The picture at this width: from its cache file when one was kept (fromCache set), else
    // rasterised. Safe on any thread.
    static SurfacePtr RasterizeSvg(const Picture& pic, int width, const std::filesystem::path& cached = {},
                                   bool* fromCache = nullptr);
    std::filesystem::path CacheFile(const Picture& pic, int width) const;
    void Prepare(const std::vector<PictureRequest>& requests, bool hidden);
    void KeepInCache(const SDL_Surface* surface, const std::filesystem::path& file);
    bool AddSvgTexture(Picture& pic, const std::string& path, int width, SurfacePtr surface);
    void DrawTexture(SDL_Texture* texture, int texW, int texH, const Affine& toCanvas, const LocalRect& rect,
                     Color tint, bool opaque = false);
    const TextEntry* TextTexture(const std::string& text, const TextStyle& style, const LocalRect& rect,
                                 const Affine& toCanvas, Color color, float& pixelsPerUnit);
    void ApplyClip();
    // For the software renderer: narrows an upright copy that reaches past the output to the
    // part that can show (false: draw it whole; src of no size: nothing shows).
    bool CutToOutput(SDL_FRect& dst, SDL_Rect& src, int flip) const;
    // Draws a turned quad (corners in output pixels, in order around it) as triangles cut to
    // the clip rectangle, split for the software renderer (see quad_geometry.h).
    void DrawQuad(SDL_Texture* texture, int texW, int texH, const SDL_FPoint* corners, const SDL_FPoint* uvs,
                  const SDL_Color& color);

    SDL_Renderer* _renderer;
    CanvasView _view;
    int _maxTexture = 4096;
    bool _software = false;  // SDL's software renderer: big triangles must be split

    std::unordered_map<std::string, std::unique_ptr<Picture>> _pictures;
    std::vector<Picture*> _pictureById;
    struct SizedTexture {
        TexturePtr texture;
        int width = 0, height = 0;
        bool opaque = false;  // no pixel lets anything through
        std::optional<Color> uniform;  // every pixel this colour
    };
    LruCache<SizedTexture> _pictureTextures;
    LruCache<SizedTexture> _pixelTextures;
    LruCache<std::unique_ptr<TextEntry>> _textTextures;
    struct Measured {
        std::string text;
        std::uint64_t styleKey;
        Vec2 size;
    };
    LruCache<Measured> _measures;

    struct ClipBox {
        float x0, y0, x1, y1;
    };
    std::vector<ClipBox> _clips;
    ClipBox _clipPixels{0, 0, 0, 0};  // the clip rectangle set on the renderer, whole pixels
    // Kept between draws so drawing allocates nothing once they have grown.
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    bool _loggedBadPixels = false;
    bool _warming = false;
    static constexpr std::size_t kCacheFiles = 256;
    static constexpr std::uintmax_t kCacheBytes = 64u << 20;
    std::filesystem::path _cacheFolder;
    std::vector<std::thread> _cacheWriters;
    bool _textLookupOnly = false;  // TextTexture finds, never makes
    RenderStats _stats;
};

}  // namespace platform
