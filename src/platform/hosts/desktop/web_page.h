// The page around the browser build's window (web_page.cpp, emscripten only): the phone's
// motion sensor as the accelerometer, the moment of the first drawn frame, and what the
// page shows once the game has quit. The rest of the page (touch, the first-tap sound and
// motion permission, the one-line notices, storage) is the shell's (web/shell.html).
#pragma once

namespace platform {

class Engine;

// The window's size the page chose (the viewport in portrait); unchanged when it chose none.
void WebPageWindowSize(int& width, int& height);
// Starts listening to devicemotion. Called once, before the first frame.
void WebPageStart(Engine& engine);
// After every frame: the first one is marked for the page (window.lumirayFirstFrameMs), and
// the page's text box follows the game's text focus (so a phone shows its keyboard).
void WebPageFrameDone();
// A store file was replaced: the page copies the data folder to its persistent storage
// (IDBFS; one copy at a time, another after it when more writes came meanwhile).
void WebPagePersist();
// The game asked to quit: the page says so (a page cannot close itself).
void WebPageQuit();

}  // namespace platform
