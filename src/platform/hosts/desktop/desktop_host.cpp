#include "platform/hosts/desktop/desktop_host.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/hosts/desktop/mouse_gestures.h"
#include "platform/hosts/desktop/mouse_shake.h"
#include "platform/input/input.h"
#include "platform/render/render_module.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include "platform/hosts/desktop/web_page.h"
#endif

namespace platform {

namespace {

[[maybe_unused]] constexpr double kFramePeriod = 1.0 / 60.0;
// Longest step a single frame may take (after a stall the game does not leap ahead).
constexpr double kMaxFrameStep = 0.1;

// Seconds from an arbitrary starting point, so only differences between two calls mean anything.
double Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Seconds since the process started (the kernel's start time, in clock ticks), so frame
// times include loading the libraries before main; 0 where the system does not say.
double ProcessAge() {
#if defined(__linux__)
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // After the name: state is field 3, the start time field 22.
    for (int i = 3; i < 22 && fields >> field;) ++i;
    unsigned long long ticks = 0;
    if (!(fields >> ticks)) return 0;
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return 0;
    long perSecond = sysconf(_SC_CLK_TCK);
    if (perSecond <= 0) return 0;
    double age = static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - static_cast<double>(ticks) / perSecond;
    return age > 0 ? age : 0;
#else
    return 0;
#endif
}

// A machine whose only OpenGL is a software driver draws faster, with far less start-up
// and memory, through SDL's software renderer on a plain window framebuffer. No render
// device node means no GPU; an explicit SDL_RENDER_DRIVER is left to SDL.
bool HasGpu() {
#if defined(__linux__)
    if (SDL_getenv("SDL_RENDER_DRIVER")) return true;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator("/dev/dri", ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
        if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
#else
    return true;
#endif
}

class DesktopRun {
public:
    explicit DesktopRun(const DesktopOptions& options) : _options(options) {}
    ~DesktopRun();
    int Run(const std::function<void(Engine&)>& setup, const std::function<void(Engine&)>& start);
    // One pass of the loop: events, then a frame unless paused. False when the run ends.
    bool Step();
    void Finish();

private:
    bool Open();
    void HandleEvent(const SDL_Event& e);
    void UpdateCanvas();
    Vec2 WindowToCanvas(float x, float y) const;
    void SetPaused(bool focusLost, bool minimized);
    void FeedSensor();
    void DrawOverlay(SdlDrawContext& context);
    void Feed(const std::vector<MouseGestures::Feed>& feeds);
    Vec2 MousePosition() const;
    // The pointer id of a touch-screen finger (the smallest free one when it goes down);
    // -1 when it is not down.
    int FingerSlot(SDL_FingerID finger, bool goingDown);

    DesktopOptions _options;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Sensor* _sensor = nullptr;
    std::unique_ptr<Engine> _engine;
    WindowRenderModule* _render = nullptr;
    SensorKeys _keys;
    MouseShake _mouseShake;
    MouseGestures _mouseGestures;
    std::string _overlay;
    bool _quit = false;
    bool _focusLost = false, _minimized = false, _paused = false;
    bool _mouseDown = false;
    bool _fingerDown = false;  // some touch-screen finger is down
    std::vector<SDL_FingerID> _fingers;  // by pointer id; -1: free
    bool _initedSensor = false;
    std::FILE* _frameTimes = nullptr;
    int _frames = 0;
    double _last = 0, _next = 0, _startOffset = 0;
};

DesktopRun::~DesktopRun() {
    // The engine's modules hold textures of the renderer: they go first.
    _engine.reset();
    if (_frameTimes) std::fclose(_frameTimes);
    if (_sensor) SDL_SensorClose(_sensor);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    if (_initedSensor) SDL_QuitSubSystem(SDL_INIT_SENSOR);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Points libX11 at table unless the player chose a composition table; true when it did.
bool UseComposeTable(const std::filesystem::path& table) {
#if defined(__EMSCRIPTEN__)
    (void)table;
    return false;
#else
    if (table.empty() || std::getenv("XCOMPOSEFILE")) return false;
    std::error_code ec;
    const char* home = std::getenv("HOME");
    if (home && *home && std::filesystem::exists(std::filesystem::path(home) / ".XCompose", ec)) return false;
    const auto path = std::filesystem::absolute(table, ec);
    if (ec || !std::filesystem::is_regular_file(path, ec)) return false;
    return ::setenv("XCOMPOSEFILE", path.c_str(), 1) == 0;
#endif
}

bool DesktopRun::Open() {
    // Touch and mouse are told apart here; SDL must not turn one into the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    bool software = _options.softwareRenderer || !HasGpu();
    // Otherwise SDL builds even a software window's framebuffer on OpenGL.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The table is read once, when SDL opens the input method; programs the game starts later
    // (the browser for a link) keep the player's own.
    const bool compose = UseComposeTable(_options.composeTable);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (compose) ::unsetenv("XCOMPOSEFILE");
    if (!started) {
        Log::Error(std::string("Cannot start the window system: ") + SDL_GetError());
        return false;
    }
    if (_options.windowSystemStarted) _options.windowSystemStarted();
    _initedSensor = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
    _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, _options.width), std::max(1, _options.height),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        return false;
    }
    if (!software)
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!_renderer) {
        if (!software) Log::Info(std::string("No GPU renderer, drawing in software: ") + SDL_GetError());
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_renderer) {
        Log::Error(std::string("Cannot draw into the window: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) == 0) Log::Info(std::string("Drawing with the ") + info.name + " renderer");
    if (_initedSensor) {
        for (int i = 0; i < SDL_NumSensors() && !_sensor; ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) _sensor = SDL_SensorOpen(i);
    }
    return true;
}

// The engine is told only when the canvas itself changes. Resizing from 540x960 to 1080x1920
// pixels keeps it at 1080x1920, so nothing is sent.
void DesktopRun::UpdateCanvas() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    Vec2 size = DesktopCanvasSize(w, h);
    if (!(size == _engine->canvasSize())) _engine->SetCanvasSize(size);
}

// Goes from window units to pixels and from there to the canvas. With a window 400 units wide
// drawn at 800 pixels, x = 100 becomes pixel 200 before Fit maps it. The lower bound of 1 avoids a
// division by zero.
Vec2 DesktopRun::WindowToCanvas(float x, float y) const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    SDL_GetRendererOutputSize(_renderer, &pw, &ph);
    // Window coordinates differ from pixels on high-density screens.
    float px = x * static_cast<float>(pw) / static_cast<float>(std::max(ww, 1));
    float py = y * static_cast<float>(ph) / static_cast<float>(std::max(wh, 1));
    return CanvasView::Fit(_engine->canvasSize(), pw, ph).ToCanvas({px, py});
}

void DesktopRun::SetPaused(bool focusLost, bool minimized) {
    _focusLost = focusLost;
    _minimized = minimized;
    bool paused = _focusLost || _minimized;
    if (paused == _paused) return;
    _paused = paused;
    if (paused) Feed(_mouseGestures.Release());
    _engine->SendAppPause(paused);
}

void DesktopRun::Feed(const std::vector<MouseGestures::Feed>& feeds) {
    for (const MouseGestures::Feed& f : feeds) {
        if (f.kind == MouseGestures::Feed::Down) Input::FeedPointerDown(f.at, f.id);
        else if (f.kind == MouseGestures::Feed::Move) Input::FeedPointerMove(f.at, f.id);
        else Input::FeedPointerUp(f.at, f.id);
    }
}

Vec2 DesktopRun::MousePosition() const {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    return WindowToCanvas(static_cast<float>(x), static_cast<float>(y));
}

int DesktopRun::FingerSlot(SDL_FingerID finger, bool goingDown) {
    for (std::size_t i = 0; i < _fingers.size(); ++i)
        if (_fingers[i] == finger) return static_cast<int>(i);
    if (!goingDown) return -1;
    for (std::size_t i = 0; i < _fingers.size(); ++i)
        if (_fingers[i] == -1) {
            _fingers[i] = finger;
            return static_cast<int>(i);
        }
    if (_fingers.size() >= 10) return -1;
    _fingers.push_back(finger);
    return static_cast<int>(_fingers.size() - 1);
}

void DesktopRun::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: _quit = true; break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: _quit = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST: SetPaused(true, _minimized); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(false, _minimized); break;
                case SDL_WINDOWEVENT_MINIMIZED: SetPaused(_focusLost, true); break;
                case SDL_WINDOWEVENT_RESTORED: SetPaused(_focusLost, false); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateCanvas();
                    _render->Invalidate();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    // What the window showed may be gone: the next frame is drawn in full.
                    if (_paused) _render->Redraw(*_engine);
                    else _render->Invalidate();
                    break;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || _fingerDown) break;
            if (e.button.button == SDL_BUTTON_RIGHT && !_mouseDown) {
                Feed(_mouseGestures.RightDown(WindowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y))));
                break;
            }
            if (e.button.button != SDL_BUTTON_LEFT) break;
            // The wheel's or the right button's two fingers lift before the one finger comes.
            Feed(_mouseGestures.Release());
            _mouseDown = true;
            Input::FeedPointerDown(WindowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            if (!_sensor) {
                Vec2 at = WindowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                _mouseShake.Press(at, Now(), MouseShake::IsEmptySpace(*_engine, at));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || _fingerDown) break;
            if (_mouseGestures.active() && !_mouseDown) {
                Feed(_mouseGestures.RightMove(WindowToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))));
                break;
            }
            Input::FeedPointerMove(WindowToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            // Without a sensor, a fast back-and-forth drag on empty space shakes the phone.
            if (_mouseDown && !_sensor &&
                _mouseShake.Move(WindowToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), Now()))
                _keys.Press('s');
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_RIGHT) {
                Feed(_mouseGestures.RightUp(WindowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y))));
                break;
            }
            if (e.button.button != SDL_BUTTON_LEFT || !_mouseDown) break;
            _mouseDown = false;
            _mouseShake.Release();
            Input::FeedPointerUp(WindowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID || _mouseDown || _fingerDown) break;
            // Shift + wheel turns; some systems send it as a sideways wheel.
            const bool turn = (SDL_GetModState() & KMOD_SHIFT) != 0;
            float notches = static_cast<float>(turn && e.wheel.y == 0 ? e.wheel.x : e.wheel.y);
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            Feed(_mouseGestures.Wheel(MousePosition(), notches, turn, Now()));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Every finger is a pointer of its own; the mouse waits while any is down.
            if (_mouseDown || (_mouseGestures.active() && !_fingerDown)) break;
            const int id = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            int ww = 1, wh = 1;
            SDL_GetWindowSize(_window, &ww, &wh);
            Vec2 at = WindowToCanvas(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
            if (e.type == SDL_FINGERDOWN) {
                Input::FeedPointerDown(at, id);
            } else if (e.type == SDL_FINGERMOTION) {
                Input::FeedPointerMove(at, id);
            } else {
                _fingers[static_cast<std::size_t>(id)] = -1;
                Input::FeedPointerUp(at, id);
            }
            _fingerDown = std::any_of(_fingers.begin(), _fingers.end(), [](SDL_FingerID f) { return f != -1; });
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            SDL_Keycode key = e.key.keysym.sym;
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                if (!e.key.repeat) Input::FeedBack(down);
            } else if (key == SDLK_BACKSPACE) {
                // Held in a text field it repeats as edits; outside one it is the back key.
                if (!down) Input::FeedBackspace(false);
                else if (!e.key.repeat || Input::keysAreText()) Input::FeedBackspace(true);
            } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
                if (down) Input::FeedEnter();
            } else if (down && !e.key.repeat && !Input::keysAreText() && !_sensor && key >= 0 && key < 128) {
                _keys.Press(static_cast<char>(key));
            }
            break;
        }
        case SDL_TEXTINPUT: Input::FeedText(e.text.text); break;
        default: break;
    }
}

void DesktopRun::FeedSensor() {
    if (_sensor) {
        float data[3] = {0, 0, 0};
        // SDL reports m/s² with gravity pointing away from the earth (upright: +y);
        // the game reads gravity's direction in g (upright: −y).
        if (SDL_SensorGetData(_sensor, data, 3) == 0)
            Input::FeedAcceleration({-data[0] / SDL_STANDARD_GRAVITY, -data[1] / SDL_STANDARD_GRAVITY,
                                     -data[2] / SDL_STANDARD_GRAVITY});
        return;
    }
    if (auto reading = _keys.Next()) Input::FeedAcceleration(*reading);
    std::string overlay = _keys.OverlayText();
    if (overlay != _overlay) {
        _overlay = std::move(overlay);
        _render->Invalidate();
    }
}

void DesktopRun::DrawOverlay(SdlDrawContext& context) {
    if (_overlay.empty()) return;
    Vec2 canvas = _engine->canvasSize();
    // A strip 64 units high across the full width: on a canvas 1920 high it covers y from 1856 to
    // 1920.
    LocalRect bar{0, canvas.y - 64, canvas.x, 64};
    context.FillRect(Affine{}, bar, Color{0, 0, 0, 0.6f});
    TextStyle style;
    style.fontSize = 34;
    style.alignment = TextAnchor::MiddleCenter;
    style.wrap = false;
    context.DrawText(Affine{}, bar, _overlay, style, Color{1, 0.9f, 0.4f, 1});
}

int DesktopRun::Run(const std::function<void(Engine&)>& setup, const std::function<void(Engine&)>& start) {
    if (!_options.frameTimesFile.empty()) {
        _frameTimes = std::fopen(_options.frameTimesFile.c_str(), "w");
        if (!_frameTimes) {
            Log::Error("Cannot write frame times to " + _options.frameTimesFile);
            return 1;
        }
        std::fprintf(_frameTimes, "%s\n", FrameTimesHeader());
    }
    // Frame times count from the process's start; Now() from an arbitrary point.
    _startOffset = ProcessAge() - Now();
    if (!Open()) return 1;
    if (Clock::isVirtual()) Clock::UseSystem();
    Input::Reset();
    // Keys stand in for a missing sensor, but the game is told there is none, so that it
    // can show which keys to press.
    Input::SetHasAccelerometer(_sensor != nullptr);
    // Without a touch screen the mouse stands in for two fingers, and the game says how.
    Input::SetHasTouchScreen(SDL_GetNumTouchDevices() > 0);
    _engine = std::make_unique<Engine>();
    _engine->MakeCurrent();
    _engine->AddModule(std::make_unique<InputModule>());
    _render = _engine->AddModule(std::make_unique<WindowRenderModule>(_renderer));
    _render->overlay = [this](SdlDrawContext& c) { DrawOverlay(c); };
    _render->SetSkipUnchanged(!_options.redrawAll);
    if (!_options.pictureCache.empty()) _render->context().SetPictureCache(_options.pictureCache);
    UpdateCanvas();
    if (setup) setup(*_engine);
    if (start) start(*_engine);
    else if (!_options.scene.empty())
        _engine->LoadSceneNow(_options.scene);  // a missing scene is logged by the engine
    SDL_StartTextInput();

    _last = _next = Now();
#if defined(__EMSCRIPTEN__)
    // The page draws when the browser does: one frame per animation frame. The run lives on
    // after this returns (the loop keeps no stack).
    WebPageStart(*_engine);
    emscripten_set_main_loop_arg(
        [](void* self) {
            auto* run = static_cast<DesktopRun*>(self);
            if (run->Step()) {
                WebPageFrameDone();
            } else {
                emscripten_cancel_main_loop();
                run->Finish();
                WebPageQuit();
            }
        },
        this, 0, false);
    return 0;
#else
    while (Step()) {
        // At most 60 frames a second, whatever the display's refresh rate.
        _next += kFramePeriod;
        double wait = _next - Now();
        if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
        else if (wait < -kFramePeriod) _next = Now();
    }
    Finish();
    return 0;
#endif
}

bool DesktopRun::Step() {
    if (_quit) return false;
    SDL_Event e;
    if (_paused) {
        // Nothing runs while paused; wait for the window to come back.
#if !defined(__EMSCRIPTEN__)
        if (SDL_WaitEventTimeout(&e, 100)) HandleEvent(e);
#endif
        while (!_quit && SDL_PollEvent(&e)) HandleEvent(e);
        _last = _next = Now();
        return !_quit;
    }
    while (!_quit && SDL_PollEvent(&e)) HandleEvent(e);
    if (_quit) return false;
    if (_paused) return true;
    FeedSensor();
    Feed(_mouseGestures.Tick(Now()));
    double now = Now();
    double step = std::clamp(now - _last, 0.0, kMaxFrameStep);
    _last = now;
    double cpu = CpuSeconds();
    const RenderStats statsBefore = _render->context().stats();
    _engine->RunFrame(static_cast<float>(step));
    ++_frames;
    if (_frameTimes) {
        double wall = Now() - now;
        double drawCpu = _render->lastRenderCpuSeconds();
        double updateCpu = std::max(0.0, CpuSeconds() - cpu - drawCpu);
        const RenderStats stats = _render->context().stats();
        std::fprintf(_frameTimes, "%d %.3f %.3f %.3f %.3f %s %llu %llu\n", _frames,
                     (now + wall + _startOffset) * 1000.0, wall * 1000.0, updateCpu * 1000.0, drawCpu * 1000.0,
                     _render->lastPresented() ? "presented" : "skipped",
                     static_cast<unsigned long long>(stats.pictureRasterizations - statsBefore.pictureRasterizations),
                     static_cast<unsigned long long>(stats.textRasterizations - statsBefore.textRasterizations));
    }
    if (_options.afterFrame) _options.afterFrame(*_engine, _frames);
    return !(_engine->quitRequested() || (_options.maxFrames > 0 && _frames >= _options.maxFrames));
}

void DesktopRun::Finish() {
    SDL_StopTextInput();
    _engine->SendAppQuit();
}

}  // namespace

const char* FrameTimesHeader() {
    return "# frame t_ms wall_ms update_cpu_ms draw_cpu_ms presented pictures_rasterised texts_rasterised";
}

// The width is fixed at 1080 and the height follows the window's shape, held between 16:9 and
// 21:9, so it ranges from 1920 to 2520. A landscape window of 1920x1080 has shape 0.56, which is
// raised to 16:9 and gives 1080x1920. Sizes of 0 count as 1.
Vec2 DesktopCanvasSize(int pixelWidth, int pixelHeight) {
    float shape = static_cast<float>(std::max(pixelHeight, 1)) / static_cast<float>(std::max(pixelWidth, 1));
    float height = 1080.f * std::clamp(shape, 16.f / 9.f, 21.f / 9.f);
    return {1080.f, std::round(height)};
}

int RunDesktop(const DesktopOptions& options, std::function<void(Engine&)> setup, std::function<void(Engine&)> start) {
#if defined(__EMSCRIPTEN__)
    // The browser calls the frames after this returns: the run is never destroyed.
    auto* run = new DesktopRun(options);
    return run->Run(setup, start);
#else
    DesktopRun run(options);
    return run.Run(setup, start);
#endif
}

bool ShowMessageWindow(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr) == 0;
}

// Passes no start callback, so Run loads the named scene after setup.
int RunDesktop(const std::string& scene, std::function<void(Engine&)> setup) {
    DesktopOptions options;
    options.scene = scene;
    return RunDesktop(options, std::move(setup));
}

}  // namespace platform
