// The engine modules that draw the frame, and screen capture.
//   HeadlessRenderModule  software rendering into a surface the size of the canvas, only on
//                         request (tests and player scripts stay fast)
//   WindowRenderModule    draws a frame into a window's renderer and presents it, unless it
//                         would show exactly what is on screen already (FrameFingerprint)
//   CaptureScreen         the current frame as a 24-bit RGB PNG (no alpha)
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/graphic.h"

#include "platform/core/engine.h"
#include "platform/render/frame_fingerprint.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_draw_context.h"
#include "platform/render/sdl_types.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

class HeadlessRenderModule : public EngineModule {
public:
    ModulePhase phase() const override { return ModulePhase::Render; }
    // Becomes the current draw context at once (for measuring text), so widget layout comes
    // out the same before and after the first frame is drawn; the frame surface itself is
    // made on the first draw.
    HeadlessRenderModule();
    ~HeadlessRenderModule() override;

    // Draws the current trees now; false when the surface or renderer cannot be made.
    bool RenderNow(Engine& engine);
    // Draws at the next render step of the frame (once).
    void RequestFrame() { _requested = true; }
    // Draws at every frame's render step (benchmarks, a host showing the frames).
    void SetRenderEveryFrame(bool every) { _everyFrame = every; }
    void Render(Engine& engine) override;

    // Renders now and writes the frame as a 24-bit RGB PNG.
    bool Capture(Engine& engine, const std::string& path);
    // The last drawn frame (null before the first).
    SDL_Surface* surface() const { return _surface.get(); }
    // The draw context of the frame surface (made on first use).
    SdlDrawContext& context();
    std::uint64_t framesRendered() const { return _frames; }

private:
    bool Prepare(Vec2 canvas);

    SurfacePtr _surface;
    RendererPtr _renderer;
    std::unique_ptr<SdlDrawContext> _context;
    std::unique_ptr<SdlDrawContext> _measure;  // no renderer: measures text only
    std::unique_ptr<Renderer> _tree;
    bool _requested = false;
    bool _everyFrame = false;
    std::uint64_t _frames = 0;
};

class WindowRenderModule : public EngineModule {
public:
    ModulePhase phase() const override { return ModulePhase::Render; }
    // The renderer stays owned by the host and must outlive the module.
    explicit WindowRenderModule(SDL_Renderer* renderer);
    ~WindowRenderModule() override;

    // Draws and presents the frame, or neither when it would put the same pixels on screen
    // as the frame shown last (a static screen costs a walk of the tree, not a redraw).
    void Render(Engine& engine) override;
    // A new scene: once its first frame is shown, what it can show later (closed panels, faded
    // texts, buttons' pressed pictures) is rasterised ahead — pictures together on several
    // threads, texts a few milliseconds a frame — so opening a panel does not stall a frame.
    void SceneLoaded(Engine& engine) override;
    // Draws and presents now without running a frame (a paused window that must repaint).
    void Redraw(Engine& engine);
    // The next Render draws and presents whatever it finds (the window was uncovered or
    // resized, the overlay changed: the screen may no longer hold the last frame).
    void Invalidate() { _invalid = true; }
    // Off: every frame is drawn and presented (measuring the full cost of drawing).
    void SetSkipUnchanged(bool skip) { _skipUnchanged = skip; }
    // Draws the current trees (no overlay) and writes them as a 24-bit RGB PNG of the
    // window's pixel size; the frame's own drawing replaces it before it is shown.
    bool Capture(Engine& engine, const std::string& path);

    // Drawn over the frame, not captured (the desktop's sensor overlay). Call Invalidate
    // when what it draws changes.
    std::function<void(SdlDrawContext&)> overlay;
    const CanvasView& view() const { return _context.view(); }
    SdlDrawContext& context() { return _context; }
    std::uint64_t framesPresented() const { return _frames; }
    std::uint64_t framesSkipped() const { return _skipped; }
    // Graphics of the loaded scene still waiting to be pre-warmed (at least 1 until the scene
    // is collected, the frame after its first shown one).
    std::size_t warmPending() const { return _warmPending ? 1 : _warmQueue.size() - _warmNext; }
    // Time a frame may spend pre-warming (seconds; 0 stops it).
    void SetWarmBudget(double seconds) { _warmBudget = seconds; }
    // Whether the last Render presented a frame.
    bool lastPresented() const { return _lastPresented; }
    // Wall time the last Render spent on the CPU side of drawing (seconds, before presenting).
    double lastDrawSeconds() const { return _lastDrawSeconds; }
    // Process CPU time of the last Render, presenting included (seconds).
    double lastRenderCpuSeconds() const { return _lastRenderCpuSeconds; }

private:
    void DrawFrame(Engine& engine, bool withOverlay);
    void RenderOrSkip(Engine& engine);
    void Warm(Engine& engine);
    std::uint64_t Fingerprint(Engine& engine);

    SDL_Renderer* _renderer;
    SdlDrawContext _context;
    Renderer _tree;
    FrameFingerprint _fingerprint;
    std::uint64_t _shownFingerprint = 0;
    bool _invalid = true;
    bool _skipUnchanged = true;
    bool _lastPresented = false;
    std::uint64_t _frames = 0;
    std::uint64_t _skipped = 0;
    double _lastDrawSeconds = 0;
    double _lastRenderCpuSeconds = 0;
    std::vector<Handle<Graphic>> _warmQueue;
    std::size_t _warmNext = 0;
    bool _warmPending = false;  // a scene was loaded and is not collected yet
    bool _warmReady = false;    // the scene's first frame has been shown
    bool _warmPlanned = false;
    std::vector<PictureRequest> _requests;
    double _warmBudget = 0.006;
};

// Writes the current frame of the engine as a 24-bit RGB PNG at path (replacing the file),
// through the engine's render module; an engine without one is drawn in software just for
// this. False (and a log line) when nothing could be written.
bool CaptureScreen(Engine& engine, const std::string& path);

// Writes a surface as a 24-bit RGB PNG, replacing the file in one step.
bool SaveRgbPng(SDL_Surface* surface, const std::string& path);

}  // namespace platform
