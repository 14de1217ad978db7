// Player scripts: line-based scripts that drive the game through the same input path a
// person uses and check what happens (docs/player-scripts.md).
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/hosts/headless/headless_host.h"

namespace platform {

class LogCapture;

struct ScriptLine {
    int number = 0;
    std::string command;
    std::vector<std::string> args;
    std::string text;  // the line as written
};

// Parses a script; a malformed line becomes an error message with its line number.
bool ParsePlayerScript(const std::string& source, std::vector<ScriptLine>& lines, std::vector<std::string>& errors);

// What the runner needs from the rest of the game, supplied by the app.
struct ScriptHooks {
    // The text shown by a node (its text widget), if it has one.
    std::function<std::optional<std::string>(Node&)> textOf;
    // Renders the current frame and writes it as PNG.
    std::function<bool(const std::string& path)> screenshot;
    // Re-reads static state after HeadlessHost::Restart (a real restart of the app).
    std::function<void()> afterRestart;
    // A stored setting as text ("plain" or "protected" store), if present.
    std::function<std::optional<std::string>(const std::string& store, const std::string& key)> setting;
    // The text a node itself shows while a player can see it (tap-text, expect-visible).
    std::function<std::optional<std::string>(Node&)> visibleText;
    // Whether a tap on the node reaches a control that takes it (absent: every node does).
    std::function<bool(Node&)> interactable;
};

// The commands that find things by what the screen shows (player_script_text.cpp):
// tap-text, expect-visible, expect-not-visible, expect-scene. Argument counts, or null.
const std::pair<int, int>* TextCommandArguments(const std::string& command);

// The gesture commands' shapes (docs/player-scripts.md).
constexpr double kDoubleTapGap = 0.15;      // double-tap: from the first press to the second
constexpr float kTwoFingerTapReach = 60;    // two-finger-tap: each finger's distance from the centre
constexpr float kTwoFingerReach = 150;      // pinch, turn: each finger's distance at the start
constexpr double kTwoFingerSeconds = 0.3;   // pinch, turn: how long the fingers move
constexpr double kFlickSeconds = 0.08;      // flick: the swipe's length in time (5 frames)

struct ScriptResult {
    int passed = 0;
    int failed = 0;
    std::vector<std::string> failures;  // "line N: ..." for each failure
};

class PlayerScriptRunner {
public:
    PlayerScriptRunner(HeadlessHost& host, ScriptHooks hooks);
    // Runs every line; failures are also written to out as they happen.
    ScriptResult Run(const std::vector<ScriptLine>& lines, std::ostream& out);
    ScriptResult RunSource(const std::string& source, std::ostream& out);

private:
    bool Execute(const ScriptLine& line, std::string& failure, bool& isExpectation);
    bool ExecuteTextCommand(const ScriptLine& line, std::string& failure);
    Node* FindNode(const std::string& path, std::string& failure);
    void Tap(Vec2 at);
    void DragPath(Vec2 from, Vec2 to);
    // Two fingers either side of centre spreading by scale and turning by degrees (pinch, turn).
    void TwoFingerPath(Vec2 centre, float scale, float degrees);
    int FramesFor(double seconds) const;
    bool RunChildScript(const std::string& path, const std::string& pattern, std::string& failure);

    HeadlessHost& _host;
    ScriptHooks _hooks;
    Vec3 _heldTilt{0, -1, 0};
    LogCapture* _log = nullptr;  // what the running script has logged so far
    int _depth = 0;              // scripts run by run-child-script, one inside the other
};

}  // namespace platform
