// Input: the per-frame view of the devices the game polls (back key, accelerometer, typed
// text, the fingers down) and the feed through which hosts and player scripts deliver raw
// input. Pointer events go to nodes through the InputModule (see pointer.h), and so do the
// gestures the fingers make (gesture.h).
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace platform {

class Input {
public:
    // ---- what the game polls
    static bool BackKeyDown();  // went down this frame
    static bool BackKeyUp();    // went up this frame
    static bool BackKeyHeld();
    // Gravity direction in device axes, in g: upright ≈ (0, −1, 0), face up ≈ (0, 0, −1).
    static Vec3 acceleration();
    static bool hasAccelerometer();
    // UTF-8 text typed this frame; Backspace and Enter presses this frame (for input fields).
    static std::string_view typedText();
    static int backspaceCount();
    static bool enterPressed();
    static void StartTextInput();   // also asks a touch device for its soft keyboard
    static void StopTextInput();
    static bool textInputActive();
    // An input field has focus: Backspace then edits text instead of acting as back.
    static void SetTextFocus(bool focused);
    static bool textFocus();
    // An on-screen letter keyboard takes the typed keys: Backspace edits (as in a text field)
    // instead of acting as the back key. Called every frame while it listens; it lapses after
    // the next frame's input step.
    static void HoldTypedKeys();
    // Keys go to text: an input field has focus or a letter keyboard holds the typed keys.
    static bool keysAreText();
    static bool pointerHeld();
    static Vec2 pointerPosition();
    // A pointer went down this frame, and the topmost hit node under it (null: nothing).
    // Controls that hold focus use it to notice a press elsewhere.
    static bool pointerWentDown();
    static Node* pointerDownTarget();
    // Every finger down now (the mouse's button is finger 0), oldest first.
    struct Touch {
        int id = 0;
        Vec2 position;
        Vec2 pressPosition;
        double pressTime = 0;  // unscaled game time of its down
    };
    static const std::vector<Touch>& touches();
    // Whether the device has a touch screen: without one, the level scene says which mouse
    // actions stand in for two fingers.
    static bool hasTouchScreen();
    static void SetHasTouchScreen(bool has);

    // ---- what hosts and scripts feed (applied at the next frame's input step, in order)
    // pointerId tells fingers apart (any small number; the mouse is 0). Downs and ups of one
    // finger are spread one per frame; different fingers may go down or up in one frame.
    static void FeedPointerDown(Vec2 canvasPosition, int pointerId = 0);
    static void FeedPointerMove(Vec2 canvasPosition, int pointerId = 0);
    static void FeedPointerUp(Vec2 canvasPosition, int pointerId = 0);
    static void FeedBack(bool down);
    // A Backspace key: back when no input field has focus, else a text edit. Whether a
    // press is back is decided when it goes down; its release goes the same way.
    static void FeedBackspace(bool down);
    static void FeedText(std::string_view utf8);
    static void FeedEnter();
    static void FeedAcceleration(Vec3 g);
    static void SetHasAccelerometer(bool has);
    // Clears every held state (a new engine, a test).
    static void Reset();
};

// Drag starts once the pointer has moved this far (canvas units) from where it went down.
constexpr float kDragThreshold = 10.f;

// A simulated shake of the phone (desktop keys, player scripts): kShakeFrames readings, one
// per frame, upward jerks well past the shake threshold (y at least 0.8 g, squared length at
// least 3.15 g²).
constexpr int kShakeFrames = 6;
constexpr Vec3 ShakeReading(int frame) { return frame % 2 == 0 ? Vec3{0.3f, 2.2f, 0.2f} : Vec3{-0.3f, 1.9f, -0.2f}; }

// Reads the fed input at the start of each frame and delivers pointer events and gestures
// to nodes.
class InputModule : public EngineModule {
public:
    ModulePhase phase() const override { return ModulePhase::Input; }
    void BeginFrame(Engine& engine) override;
    void PointerEvents(Engine& engine) override;

    // The topmost node under a canvas point that accepts hits (null when none).
    static Node* HitTest(Engine& engine, Vec2 point, const Node* ignore = nullptr);
};

}  // namespace platform
