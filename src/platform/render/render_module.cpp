#include "platform/render/render_module.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_draw.h"

namespace platform {

namespace {

// Collects the pictures a walk of the tree would draw, so they can be rasterised together.
class PicturePlanner final : public DrawContext {
public:
    PicturePlanner(DrawContext& measure, std::vector<PictureRequest>& out) : _measure(measure), _out(out) {}
    void FillRect(const Affine&, const LocalRect&, Color) override {}
    void DrawPicture(const Affine& toCanvas, const LocalRect& rect, const std::string& path, Color,
                     bool preserveAspect) override {
        if (!path.empty()) _out.push_back({toCanvas, rect, path, preserveAspect});
    }
    void DrawPixels(const Affine&, const LocalRect&, const PixelBuffer&, Color) override {}
    void DrawText(const Affine&, const LocalRect&, const std::string&, const TextStyle&, Color) override {}
    // Measuring goes to the real context, so a layout worked out during the planning walk gets the
    // same text sizes as the drawing that follows.
    Vec2 MeasureText(const std::string& text, const TextStyle& style, float width) override {
        return _measure.MeasureText(text, style, width);
    }

private:
    DrawContext& _measure;
    std::vector<PictureRequest>& _out;
};

// Whether any of the rectangle lies on the canvas.
bool OnCanvas(const Affine& toCanvas, const LocalRect& r, Vec2 canvas) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 c : {r.min(), r.max(), Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y}}) {
        const Vec2 p = toCanvas.Apply(c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return x0 <= canvas.x && x1 >= 0 && y0 <= canvas.y && y1 >= 0;
}

}  // namespace

// ---------------------------------------------------------------- headless

HeadlessRenderModule::HeadlessRenderModule() : _measure(std::make_unique<SdlDrawContext>(nullptr)) {
    // A context that is already current, such as a window's, keeps its place; the measuring one
    // only fills a gap.
    if (!CurrentDrawContext()) SetCurrentDrawContext(_measure.get());
}

HeadlessRenderModule::~HeadlessRenderModule() {
    DrawContext* current = CurrentDrawContext();
    // The global pointer is cleared before the objects go, and only when it points at one of this
    // module's two contexts, so another module's context stays current.
    if (current && (current == _context.get() || current == _measure.get())) SetCurrentDrawContext(nullptr);
    // Taken down from user to used: the tree refers to the context, the context's textures belong
    // to the renderer, and the renderer draws into the surface.
    _tree.reset();
    _context.reset();
    _renderer.reset();
    _surface.reset();
}

bool HeadlessRenderModule::Prepare(Vec2 canvas) {
    // Rounded to whole pixels and at least 1: a canvas 1080.4 wide gives 1080, and an empty canvas
    // still gives a 1x1 surface.
    int w = std::max(1, static_cast<int>(std::lround(canvas.x)));
    int h = std::max(1, static_cast<int>(std::lround(canvas.y)));
    // The same pixel size keeps the renderer and with it the cached textures, so repeated frames
    // do not rasterise again.
    if (_surface && _surface->w == w && _surface->h == h && _renderer) return true;
    // A new size needs a new surface; textures belong to the renderer, so the caches go too.
    DrawContext* current = CurrentDrawContext();
    // Worked out before the resets, because the old context's destructor clears the current
    // pointer and the comparison would then have nothing to compare with.
    bool wasCurrent = !current || current == _measure.get() || (_context && current == _context.get());
    _tree.reset();
    _context.reset();
    _renderer.reset();
    _surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
    if (!_surface) {
        Log::Error(std::string("Headless rendering: cannot make the frame surface: ") + SDL_GetError());
        return false;
    }
    _renderer.reset(SDL_CreateSoftwareRenderer(_surface.get()));
    if (!_renderer) {
        Log::Error(std::string("Headless rendering: no software renderer: ") + SDL_GetError());
        // Dropped so that surface() reports null and the next call starts from the beginning.
        _surface.reset();
        return false;
    }
    _context = std::make_unique<SdlDrawContext>(_renderer.get());
    _context->SetView(CanvasView::Fit(canvas, w, h));
    _tree = std::make_unique<Renderer>(*_context);
    // Layouts now measure at this context's view scale. A context belonging to someone else is
    // left current here.
    if (wasCurrent) SetCurrentDrawContext(_context.get());
    return true;
}

SdlDrawContext& HeadlessRenderModule::context() {
    if (!_context) {
        // Without a running engine there is no canvas to ask, so a portrait canvas of 1080x1920 is
        // used.
        Vec2 canvas = Engine::current() ? Engine::current()->canvasSize() : Vec2{1080, 1920};
        Prepare(canvas);
    }
    return *_context;
}

bool HeadlessRenderModule::RenderNow(Engine& engine) {
    if (!Prepare(engine.canvasSize())) return false;
    // Set again at each draw: the canvas can change by a fraction of a pixel and still round to
    // the surface that is kept.
    _context->SetView(CanvasView::Fit(engine.canvasSize(), _surface->w, _surface->h));
    _tree->Draw(engine);
    // SDL queues draw commands; without the flush the surface could be read before the frame's
    // pixels are in it.
    SDL_RenderFlush(_renderer.get());
    ++_frames;
    return true;
}

void HeadlessRenderModule::Render(Engine& engine) {
    if (!_everyFrame && !_requested) return;
    // Cleared before drawing, so a request made while the frame is being drawn still counts for
    // the next one.
    _requested = false;
    RenderNow(engine);
}

bool HeadlessRenderModule::Capture(Engine& engine, const std::string& path) {
    if (!RenderNow(engine)) return false;
    return SaveRgbPng(_surface.get(), path);
}

// ---------------------------------------------------------------- window

WindowRenderModule::WindowRenderModule(SDL_Renderer* renderer)
    : _renderer(renderer), _context(renderer), _tree(_context), _fingerprint(&_context) {
    SetCurrentDrawContext(&_context);
}

WindowRenderModule::~WindowRenderModule() {
    // Another context may have become current since; only this module's own pointer is taken back.
    if (CurrentDrawContext() == &_context) SetCurrentDrawContext(nullptr);
}

void WindowRenderModule::DrawFrame(Engine& engine, bool withOverlay) {
    int w = 0, h = 0;
    // Asked for at each frame, as the window can be resized between two of them.
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    _context.SetView(CanvasView::Fit(engine.canvasSize(), w, h));
    _tree.Draw(engine);
    // Comes after the tree so that it lies on top; Capture passes false to leave it out.
    if (withOverlay && overlay) overlay(_context);
}

std::uint64_t WindowRenderModule::Fingerprint(Engine& engine) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    _context.SetView(CanvasView::Fit(engine.canvasSize(), w, h));
    Vec2 canvas = engine.canvasSize();
    // Sizes go into the seed so that a resize changes the result even when the tree is the same.
    // The width fills the upper 32 bits, the height the lower ones, and the rounded canvas height
    // is mixed in from bit 16.
    std::uint64_t seed = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(w)) << 32) ^
                         static_cast<std::uint32_t>(h) ^
                         (static_cast<std::uint64_t>(std::lround(canvas.y)) << 16);
    _fingerprint.Begin(seed);
    // The walk can lay out text, which has to be measured at this window's scale; that is also why
    // the view is set first.
    SetCurrentDrawContext(&_context);
    DrawUi(engine, _fingerprint);
    return _fingerprint.value();
}

void WindowRenderModule::SceneLoaded(Engine&) {
    // The scene before keeps no textures: what the new one shows is made (or read from the
    // picture cache) for it, so the memory held stays that of one scene.
    _context.ClearCaches();
    _warmQueue.clear();
    _warmNext = 0;
    // The scene's first frame comes first: only what it shows is rasterised for it.
    _warmPending = true;
    _warmReady = false;
    _warmPlanned = false;
}

void WindowRenderModule::Warm(Engine& engine) {
    if (_warmBudget <= 0) return;
    if (_warmPending) {
        // From the frame after the scene's first shown one, with what its first frames made
        // (the level the scene starts with) included.
        if (!_warmReady) {
            _warmReady = _lastPresented;
            return;
        }
        _warmPending = false;
        CollectGraphics(engine.sceneRoot(), _warmQueue);
        CollectGraphics(engine.persistentRoot(), _warmQueue);
    }
    if (_warmNext >= _warmQueue.size()) return;
    Uint64 start = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    _context.SetView(CanvasView::Fit(engine.canvasSize(), w, h));
    if (!_warmPlanned) {
        // Every picture the scene can show, rasterised together; texts follow a few a frame.
        _warmPlanned = true;
        _requests.clear();
        PicturePlanner planner(_context, _requests);
        for (std::size_t i = _warmNext; i < _warmQueue.size(); ++i) {
            Graphic* g = _warmQueue[i].get();
            if (!g || g->isDestroying()) continue;
            g->Draw(planner, 1);
            // A button's pressed and disabled pictures show on its first press or switch-off.
            auto* image = dynamic_cast<Image*>(g);
            if (!image) continue;
            for (Selectable* control : image->node().GetComponents<Selectable>()) {
                if (control->target() != image) continue;
                for (const SpritePath* state : {&control->pressedSprite, &control->disabledSprite})
                    if (!state->path.empty())
                        _requests.push_back({image->node().localToWorld(), image->node().rect(), state->path,
                                             image->preserveAspect});
            }
        }
        // A node collapsed to nothing is about to pop in (an animation scales it from 0):
        // it is warmed at its own size, and a little larger for the frames it overshoots (an
        // OutBack ease); the sizes in between then reuse those.
        const std::size_t count = _requests.size();
        for (std::size_t i = 0; i < count; ++i) {
            Affine& m = _requests[i].toCanvas;
            if (std::hypot(m.a, m.c) >= 0.05f || std::hypot(m.b, m.d) >= 0.05f) continue;
            m.a = m.d = 1;
            m.b = m.c = 0;
            PictureRequest larger = _requests[i];
            larger.toCanvas.a = larger.toCanvas.d = 1.25f;
            _requests.push_back(std::move(larger));
        }
        // What shows now gets its textures; what waits beside the screen (a parked panel)
        // its picture-cache files, decoded when it slides in.
        const Vec2 canvas = engine.canvasSize();
        auto shown = std::partition(_requests.begin(), _requests.end(), [&](const PictureRequest& q) {
            return OnCanvas(q.toCanvas, q.rect, canvas);
        });
        std::vector<PictureRequest> hidden(std::make_move_iterator(shown), std::make_move_iterator(_requests.end()));
        _requests.erase(shown, _requests.end());
        _context.PreparePictures(_requests);
        _context.PrepareHiddenPictures(hidden);
    }
    _context.SetWarming(true);
    while (_warmNext < _warmQueue.size() &&
           static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency < _warmBudget) {
        Graphic* g = _warmQueue[_warmNext++].get();
        // Pictures were prepared above (the hidden ones only on disk, on purpose).
        if (!g || g->isDestroying() || dynamic_cast<Image*>(g)) continue;
        g->Draw(_context, 1);
        // Text on a collapsed node is warmed at its own size too: scaling in, it draws that.
        if (auto* text = dynamic_cast<Text*>(g); text && !text->text().empty()) {
            Affine m = text->node().localToWorld();
            if (std::hypot(m.a, m.c) < 0.05f || std::hypot(m.b, m.d) < 0.05f) {
                m.b = m.c = 0;
                // Its own size, and the next text size step up for the frames it overshoots.
                for (float scale : {1.f, 1.0905f}) {
                    m.a = m.d = scale;
                    _context.DrawText(m, text->node().rect(), text->text(), text->style(), text->DrawColor(1));
                }
            }
        }
    }
    _context.SetWarming(false);
    if (_warmNext >= _warmQueue.size()) {
        _warmQueue.clear();
        _warmNext = 0;
    }
}

void WindowRenderModule::Render(Engine& engine) {
    std::clock_t cpu = std::clock();
    RenderOrSkip(engine);
    // Runs after the present, so warming does not delay the frame just shown, and it needs the
    // _lastPresented that RenderOrSkip sets.
    Warm(engine);
    _lastRenderCpuSeconds = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
}

void WindowRenderModule::RenderOrSkip(Engine& engine) {
    Uint64 start = SDL_GetPerformanceCounter();
    auto elapsed = [start] {
        return static_cast<double>(SDL_GetPerformanceCounter() - start) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    };
    std::uint64_t fingerprint = _skipUnchanged ? Fingerprint(engine) : 0;
    // The fingerprint alone is not enough: after Invalidate the screen may hold something else
    // although the tree is unchanged.
    if (_skipUnchanged && !_invalid && fingerprint == _shownFingerprint) {
        _lastPresented = false;
        ++_skipped;
        _lastDrawSeconds = elapsed();
        return;
    }
    {
        // New pictures of this frame (a scene's first, a level coming in) are made at once.
        _requests.clear();
        PicturePlanner planner(_context, _requests);
        DrawUi(engine, planner);
        _context.PreparePictures(_requests);
    }
    DrawFrame(engine, true);
    // Queued commands are carried out here so their cost is part of the measured draw time;
    // presenting, which may wait for the display, is left out.
    SDL_RenderFlush(_renderer);
    _lastDrawSeconds = elapsed();
    SDL_RenderPresent(_renderer);
    // Stored only once the frame is on screen, since later frames are compared with what is shown.
    _shownFingerprint = fingerprint;
    _invalid = false;
    _lastPresented = true;
    ++_frames;
}

void WindowRenderModule::Redraw(Engine& engine) {
    Invalidate();
    Render(engine);
}

bool WindowRenderModule::Capture(Engine& engine, const std::string& path) {
    // The back buffer now holds a frame without the overlay: the next frame redraws.
    Invalidate();
    DrawFrame(engine, false);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 24, SDL_PIXELFORMAT_RGB24));
    if (!shot) {
        Log::Error(std::string("Screen capture: ") + SDL_GetError());
        return false;
    }
    // Read before any present, because SDL does not promise the back buffer's contents after one.
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0) {
        Log::Error(std::string("Screen capture: cannot read the frame: ") + SDL_GetError());
        return false;
    }
    return SaveRgbPng(shot.get(), path);
}

// ---------------------------------------------------------------- capture

bool SaveRgbPng(SDL_Surface* surface, const std::string& path) {
    if (!surface) return false;
    SurfacePtr converted;
    // Points at the caller's surface or at the converted copy; the copy is owned by converted and
    // lives until the function ends.
    SDL_Surface* rgb = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGB24) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0));
        if (!converted) {
            Log::Error(std::string("Screen capture: cannot convert the frame: ") + SDL_GetError());
            return false;
        }
        rgb = converted.get();
    }
    std::filesystem::path target(path);
    std::error_code ec;
    // An error here is not checked: if the folder is really unusable, saving the picture fails and
    // is logged.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    // Written beside the target and moved over it, so a reader never sees half a picture.
    std::filesystem::path temp = target;
    temp += ".part";
    if (IMG_SavePNG(rgb, temp.string().c_str()) != 0) {
        Log::Error("Screen capture: cannot write " + path + ": " + IMG_GetError());
        std::filesystem::remove(temp, ec);
        return false;
    }
    // The temporary file is in the target's own folder, so the rename stays on one file system and
    // can replace an existing file in one step.
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        Log::Error("Screen capture: cannot write " + path + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool CaptureScreen(Engine& engine, const std::string& path) {
    if (auto* headless = engine.GetModule<HeadlessRenderModule>()) return headless->Capture(engine, path);
    if (auto* window = engine.GetModule<WindowRenderModule>()) return window->Capture(engine, path);
    HeadlessRenderModule once;
    // Drawing makes the temporary module's context current, so the earlier one is put back before
    // that module goes. If there was none, the constructor has already installed its measuring
    // context; that is restored, and the destructor then clears it.
    DrawContext* previous = CurrentDrawContext();
    bool ok = once.Capture(engine, path);
    SetCurrentDrawContext(previous);
    return ok;
}

}  // namespace platform
