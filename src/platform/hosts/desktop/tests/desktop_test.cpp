// The desktop host: sensor keys, the canvas shape, and a short run in a window on SDL's
// dummy video driver with events pushed as a person would make them.
#include <unistd.h>
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/hosts/desktop/desktop_host.h"
#include "platform/input/gesture.h"
#include "platform/input/input.h"
#include "platform/input/pointer.h"
#include "platform/render/render_module.h"
#include "platform/ui/graphic.h"

namespace platform {
namespace {

// One SensorKeys goes through all the cases, so each press must also replace the attitude left by
// the case before it.
TEST(SensorKeys, NumberKeysHoldTheSixAttitudes) {
    struct Case {
        char key;
        Vec3 reading;
        const char* overlay;
    };
    const Case cases[] = {
        {'2', {0, 1, 0}, "Ponselmu terbalik (tombol 0: tegak lagi)"}, {'3', {1, 0, 0}, "Ponselmu miring ke kanan"},
        {'4', {-1, 0, 0}, "Ponselmu miring ke kiri"}, {'5', {0, 0, -1}, "Ponselmu telentang"},
        {'6', {0, 0, 1}, "Ponselmu tengkurap"},        {'1', {0, -1, 0}, ""},
        {'0', {0, -1, 0}, ""},
    };
    SensorKeys keys;
    EXPECT_FALSE(keys.Next().has_value());  // nothing to feed until a key is pressed
    EXPECT_EQ(keys.OverlayText(), "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(keys.Press(c.key));
        auto r = keys.Next();
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(*r, c.reading);
        // A reading is handed over once per press. Keys 1 and 0 follow each other with the same
        // reading, so this also shows that a press counts even when the attitude stays the same.
        EXPECT_FALSE(keys.Next().has_value());
        // Plain words, no developer names or numbers.
        if (*c.overlay) EXPECT_NE(keys.OverlayText().find(c.overlay), std::string::npos) << keys.OverlayText();
        else EXPECT_EQ(keys.OverlayText(), "");
        // The first bracket, digit or comma must be the start of the key hint. For an empty
        // overlay both searches return npos, so the comparison still holds.
        EXPECT_EQ(keys.OverlayText().find_first_of("(0123456789,"), keys.OverlayText().find("(tombol 0"));
    }
    EXPECT_FALSE(keys.Press('x'));
    EXPECT_FALSE(keys.Press('7'));
}

TEST(SensorKeys, ShakeIsABurstPastTheThresholdThenTheHeldAttitude) {
    SensorKeys keys;
    keys.Press('5');
    // Takes the face-up reading now, so the one expected after the burst can only come from the
    // shake's own return to the held attitude.
    keys.Next();
    ASSERT_TRUE(keys.Press('S'));
    EXPECT_NE(keys.OverlayText(), "");
    for (int i = 0; i < SensorKeys::kShakeFrames; ++i) {
        auto r = keys.Next();
        ASSERT_TRUE(r.has_value());
        EXPECT_GE(r->y, 0.8f);
        // Squared length, so no root is needed: 3.15 is about 1.77 g. The held attitude gives 1
        // here and 0 for y above, so it would fail both checks.
        EXPECT_GE(r->x * r->x + r->y * r->y + r->z * r->z, 3.15f);
    }
    auto after = keys.Next();
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(*after, (Vec3{0, 0, -1}));
    EXPECT_FALSE(keys.shaking());
    EXPECT_NE(DesktopKeyHelp().find("shake"), std::string::npos);
}

TEST(DesktopCanvas, WidthIs1080AndTheHeightFollowsTheWindowShape) {
    struct Case {
        int w, h;
        float height;
    };
    // The height is 1080 × h / w, kept within 1920 to 2520: 720 × 1440 gives 2160, 1000 × 1000
    // would give 1080 and is raised to 1920, 500 × 2000 would give 4320 and is cut to 2520. A
    // window of no size gets the minimum.
    const Case cases[] = {{540, 960, 1920}, {1080, 2340, 2340}, {1000, 1000, 1920}, {1920, 1080, 1920},
                          {500, 2000, 2520}, {720, 1440, 2160}, {0, 0, 1920}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(DesktopCanvasSize(c.w, c.h), (Vec2{1080, c.height}));
    }
}

// What reached the target; kept outside the engine, which the run destroys.
struct Seen {
    std::vector<Vec2> clicks;
    // In order of arrival: true for a pause, false for a resume.
    std::vector<bool> pauses;
    bool quit = false;
};

// A full-screen green target that records what reaches it.
class Recorder : public Graphic, public PointerClickHandler {
public:
    // Not owned. The handlers use it unchecked, so it must be set as soon as the component is
    // added and must outlive the run.
    Seen* seen = nullptr;
    void OnPointerClick(const PointerEvent& e) override { seen->clicks.push_back(e.position); }
    void OnAppPause(bool paused) override { seen->pauses.push_back(paused); }
    void OnAppQuit() override { seen->quit = true; }
    void Draw(DrawContext& c, float alpha) override {
        c.FillRect(node().localToWorld(), node().rect(), Color{0, 1, 0, alpha});
    }
};

// SDL copies the event into its queue, so passing the address of the local parameter is enough.
void Push(SDL_Event e) { SDL_PushEvent(&e); }

// x and y are window pixels, not canvas units. Only the button member of the event union is
// filled, so this suits button presses and releases, not motion.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = 0;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

// The run is scripted by frame number: input after frame 2, a loss and return of focus after frame
// 10, measurements after frame 20. Results go into locals, since the engine is gone when
// RunDesktop returns.
TEST(DesktopHost, RunsAWindowWithMouseKeysPauseAndCapture) {
    Seen seen;
    bool setupRan = false;
    Vec2 canvas;
    Vec3 tilt;
    bool backSeen = false;
    bool captured = false;
    // The process id keeps test runs side by side from sharing a file; removing a leftover first
    // means the picture loaded below comes from this run.
    auto shot = (std::filesystem::temp_directory_path() / ("lumiray-desktop-shot-" + std::to_string(getpid()) + ".png")).string();
    std::filesystem::remove(shot);

    DesktopOptions options;
    options.softwareRenderer = true;
    options.maxFrames = 40;
    options.afterFrame = [&](Engine& engine, int frame) {
        // Checked on every frame and latched, because the key goes down and up again within the
        // run and a single later look would miss it.
        backSeen = backSeen || Input::BackKeyDown();
        if (frame == 2) {
            // A click at the window's centre, 3 (tilt right), Escape.
            Push(Mouse(SDL_MOUSEBUTTONDOWN, 270, 480));
            Push(Mouse(SDL_MOUSEBUTTONUP, 270, 480));
            Push(Key(SDL_KEYDOWN, SDLK_3));
            Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
            Push(Key(SDL_KEYUP, SDLK_ESCAPE));
        }
        if (frame == 10) {
            // Both events are queued together because no frames run while the game is paused: this
            // callback would not be called again to push the return of focus.
            Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
            Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
        }
        if (frame == 20) {
            tilt = Input::acceleration();
            canvas = engine.canvasSize();
            captured = CaptureScreen(engine, shot);
        }
    };
    int code = RunDesktop(
        options, [&](Engine&) { setupRan = true; },
        [&](Engine& engine) {
            Node* n = engine.sceneRoot().CreateChild("Target");
            // Anchors in opposite corners with no size delta stretch the target over the whole
            // canvas, so it receives the click and covers the sampled pixel.
            n->SetAnchors({0, 0}, {1, 1});
            n->SetSizeDelta({0, 0});
            n->AddComponent<Recorder>()->seen = &seen;
        });
    EXPECT_EQ(code, 0);
    ASSERT_EQ(seen.clicks.size(), 1u);
    // The 540-pixel window shows a canvas 1080 units wide, so the click at (270, 480) arrives
    // doubled, at (540, 960).
    EXPECT_NEAR(seen.clicks[0].x, 540, 2);
    EXPECT_NEAR(seen.clicks[0].y, 960, 2);
    // The whole list is compared, so starting and quitting must not add a pause or resume of their
    // own.
    EXPECT_EQ(seen.pauses, (std::vector<bool>{true, false}));
    // The quit call is expected even though the run ends by reaching maxFrames, not by closing the
    // window.
    EXPECT_TRUE(seen.quit);
    EXPECT_TRUE(setupRan);
    EXPECT_EQ(canvas, (Vec2{1080, 1920}));
    EXPECT_EQ(tilt, (Vec3{1, 0, 0}));
    EXPECT_TRUE(backSeen);
    ASSERT_TRUE(captured);
    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    EXPECT_EQ(png->format->BytesPerPixel, 3);
    EXPECT_EQ(png->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGB24));
    // The centre pixel: 480 rows down, 270 pixels of three bytes across. Rows are stepped by pitch
    // because SDL may pad them beyond width × 3.
    const Uint8* p = static_cast<const Uint8*>(png->pixels) + 480 * png->pitch + 270 * 3;
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[1], 255);
    EXPECT_EQ(p[2], 0);
    SDL_FreeSurface(png);
    std::filesystem::remove(shot);
}

// A full-screen target that records the two-finger gestures reaching it.
class GestureRecorder : public Graphic, public TwoFingerTapHandler, public PinchHandler, public TurnHandler {
public:
    std::vector<std::string>* said = nullptr;
    float* scale = nullptr;
    void OnTwoFingerTap(const GestureEvent&) override { said->push_back("two-finger tap"); }
    void OnPinch(const GestureEvent& e) override {
        // The comma joins both actions under the if, so the scale is written only from the final
        // event of the pinch.
        if (e.phase == GesturePhase::Ended) said->push_back("pinch"), *scale = e.scale;
    }
    void OnTurn(const GestureEvent& e) override {
        if (e.phase == GesturePhase::Ended) said->push_back("turn");
    }
    void Draw(DrawContext& c, float alpha) override { c.FillRect(node().localToWorld(), node().rect(), Color{0, 0, 1, alpha}); }
};

SDL_Event Wheel(int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    // Normal direction means that positive y is a turn away from the player, the spreading
    // direction.
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return e;
}

// The click comes at frame 2 and the notches at frames 10 to 12, apart because the mouse's
// two-finger gestures cannot overlap. The run must continue past the wheel's 0.3 s rest for the
// pinch to end.
TEST(DesktopHost, RightClickAndWheelStandInForTwoFingers) {
    std::vector<std::string> said;
    float scale = 0;
    // Starts as true so that the check below passes only if the callback really read false.
    bool touchScreen = true;
    DesktopOptions options;
    options.softwareRenderer = true;
    options.maxFrames = 60;
    options.afterFrame = [&](Engine&, int frame) {
        if (frame == 1) touchScreen = Input::hasTouchScreen();
        if (frame == 2) {
            SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, 270, 480), up = Mouse(SDL_MOUSEBUTTONUP, 270, 480);
            // Mouse() makes left-button events; the button is changed here in both, so press and
            // release match.
            down.button.button = up.button.button = SDL_BUTTON_RIGHT;
            Push(down);
            Push(up);
        }
        if (frame >= 10 && frame < 13) Push(Wheel(1));
    };
    int code = RunDesktop(options, {}, [&](Engine& engine) {
        Node* n = engine.sceneRoot().CreateChild("Target");
        n->SetAnchors({0, 0}, {1, 1});
        n->SetSizeDelta({0, 0});
        auto* r = n->AddComponent<GestureRecorder>();
        r->said = &said;
        r->scale = &scale;
    });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(touchScreen);  // the dummy video driver has none
    EXPECT_EQ(said, (std::vector<std::string>{"two-finger tap", "pinch"}));
    // Three notches take each finger from 150 to 172.5, 198.4 and 228.1 units from the centre,
    // about 1.521 times the start.
    EXPECT_NEAR(scale, 1.15f * 1.15f * 1.15f, 1e-3);
}

// The small composition table is for the window alone: programs the game starts later (the
// browser for a link) see the player's own setting, or none.
TEST(DesktopHost, ComposeTableStaysOutOfTheEnvironment) {
    const auto table = std::filesystem::temp_directory_path() / ("compose-" + std::to_string(::getpid()));
    { std::ofstream(table) << "<dead_acute> <a> : \"\xc3\xa1\" aacute\n"; }
    // Covers a player with no setting and one with a setting of their own; the path is only
    // compared as text here.
    for (const char* own : {static_cast<const char*>(nullptr), "/player/own/Compose"}) {
        SCOPED_TRACE(own ? own : "none");
        if (own) ::setenv("XCOMPOSEFILE", own, 1);
        else ::unsetenv("XCOMPOSEFILE");
        // Stays in place if no frame runs, so a run that never reached the callback cannot pass as
        // an unset variable.
        std::string seen = "not run";
        DesktopOptions options;
        options.softwareRenderer = true;
        options.maxFrames = 1;
        options.composeTable = table;
        options.afterFrame = [&](Engine&, int) {
            // Read during the run, while the window is open, and copied into a string because
            // later changes to the environment may invalidate the pointer.
            const char* now = std::getenv("XCOMPOSEFILE");
            seen = now ? now : "";
        };
        EXPECT_EQ(RunDesktop(options, {}, [](Engine&) {}), 0);
        EXPECT_EQ(seen, own ? own : "");
    }
    ::unsetenv("XCOMPOSEFILE");
    std::filesystem::remove(table);
}

}  // namespace
}  // namespace platform
