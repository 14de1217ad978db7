// The desktop host: the game in a resizable window (540 × 960 by default) on the real clock.
// The canvas is 1080 units wide and as tall as the window's shape asks (at least 1920,
// letterboxed beyond the phone shapes we support); the mouse and touch are the finger (each
// touch-screen finger a pointer of its own; the right button and the wheel stand in for two
// fingers, MouseGestures), Escape is the back key, number keys and S stand in for the
// accelerometer (DesktopKeyHelp). Losing
// focus or minimising pauses the game (no frames run) and coming back resumes it; closing
// the window quits.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/engine.h"
#include "platform/hosts/desktop/sensor_keys.h"

namespace platform {

struct DesktopOptions {
    std::string title = "Lumiray";
    int width = 540;
    int height = 960;
    // Loaded when no start function is given.
    std::string scene;
    // Use SDL's software renderer even when a GPU renderer is available. Without the option
    // the host still draws in software on a machine with no GPU device (see ChooseRenderer).
    bool softwareRenderer = false;
    // Draw and present every frame, even one that shows what is on screen already.
    bool redrawAll = false;
    // Where large rasterised pictures are kept between runs (SdlDrawContext::SetPictureCache);
    // empty: nowhere.
    std::filesystem::path pictureCache;
    // libX11's key-composition table for typed text while the window opens (a small one: the
    // locale's full table takes ~20 ms to read); empty, or the player set XCOMPOSEFILE or keeps
    // a ~/.XCompose: the usual one.
    std::filesystem::path composeTable;
    // Called once the window system is up and the environment is left as it will stay: work that
    // may run on threads of its own while the window and the first scene are made starts here
    // (the environment must not change while other threads read it).
    std::function<void()> windowSystemStarted;
    // One line per frame written here (FrameTimesHeader); empty: none.
    std::string frameTimesFile;
    // Stop after this many frames (0: until the window closes); for smoke runs.
    int maxFrames = 0;
    // Called after every frame (smoke tests push events from here).
    std::function<void(Engine&, int frame)> afterFrame;
};

// Opens the window, makes the engine (input and window rendering added, then setup for the
// app's modules), calls start (or loads options.scene), and runs until the window closes or
// the game asks to quit. Returns the process exit code (1 when no window can be opened).
int RunDesktop(const DesktopOptions& options, std::function<void(Engine&)> setup,
               std::function<void(Engine&)> start = {});
// The same with default options, starting in the given scene.
int RunDesktop(const std::string& scene, std::function<void(Engine&)> setup);

// A small message window of its own (for a game that cannot start); false when none can open.
bool ShowMessageWindow(const std::string& title, const std::string& text);

// The first line of a frame-times file; each frame then writes
//   <frame> <ms since the process started> <wall ms> <update CPU ms> <draw CPU ms> presented|skipped
//   <pictures rasterised> <texts rasterised>
// where wall is the frame's own work (sleeping to the next frame not counted), update is
// everything before drawing (input, steps, routines, tweens, layout) and draw the drawing,
// or the check that found nothing changed, and the pre-warming after it; the counts say how
// many picture textures (rasterised or read from the picture cache) and text textures the
// frame had to make. CPU times are the whole process's (a software GL driver, the picture
// threads and the cache writer run on threads of their own).
const char* FrameTimesHeader();

// Canvas size for a window of this pixel size: 1080 wide, the height from the window's
// shape, from 16:9 portrait up to 21:9.
Vec2 DesktopCanvasSize(int pixelWidth, int pixelHeight);

}  // namespace platform
