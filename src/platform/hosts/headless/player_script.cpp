/*
 * Turns the text of a script into checked command lines and plays them on a headless engine,
 * feeding pointers, keys and motion readings to Input and running frames so that the game can
 * react. Parsing comes first: a line is split into words, matched to its argument count and, for
 * commands with a number rule, to a range; RunSource runs nothing if a line was refused. Run then
 * passes the lines to Execute in order and goes on after a failure. Lines share the captured log,
 * the held tilt and the nesting depth of child scripts, which reach Execute again through
 * RunChildScript.
 */
#include "platform/hosts/headless/player_script.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <chrono>
#include <fstream>
#include <map>
#include <thread>
#include <sstream>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/gesture.h"
#include "platform/input/input.h"

namespace platform {

namespace {

// Splits a line into words; "quoted text" is one word (with \" and \\ escapes).
bool Tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
    // Blanks end a word, while # and a quote have their meaning only where a word would start: a#b
    // stays one word, and "a"b makes two, because the closing quote ends the first.
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') { ++i; continue; }
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                // The character after a backslash is taken as it stands, so \n gives the letter n
                // and no line break. A backslash that ends the line is kept as text, and the word
                // then fails as unclosed.
                if (d == '\\' && i < line.size()) { word += line[i++]; continue; }
                if (d == '"') { closed = true; break; }
                word += d;
            }
            if (!closed) { error = "unclosed quote"; return false; }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        // A quoted empty word is pushed too, so type "" has its one argument.
        out.push_back(word);
    }
    return true;
}

// The number must use up the whole text: for "2s" strtof stops at the s and the text is refused.
// The test for empty text is needed because strtof leaves end on the terminator there too, which
// would otherwise pass as 0.
bool ToFloat(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return end && *end == '\0' && !s.empty();
}

// Expected argument counts per command.
const std::map<std::string, std::pair<int, int>>& Commands() {
    // Each pair is the least and the most arguments, equal throughout this table. Execute indexes
    // its arguments without looking at how many there are, so a count here has to cover the
    // highest index that the command's branch reads.
    static const std::map<std::string, std::pair<int, int>> commands = {
        {"scene", {1, 1}},        {"wait", {1, 1}},          {"frames", {1, 1}},
        {"tap", {1, 1}},          {"tap-at", {2, 2}},        {"drag", {3, 3}},
        {"drag-by", {3, 3}},      {"back", {0, 0}},          {"tilt", {3, 3}},
        {"shake", {0, 0}},        {"type", {1, 1}},          {"key", {1, 1}},
        {"expect-log", {1, 1}},   {"expect-no-log", {1, 1}}, {"expect-active", {1, 1}},
        {"expect-inactive", {1, 1}}, {"expect-text", {2, 2}}, {"expect-setting", {3, 3}},
        {"expect-no-setting", {2, 2}}, {"screenshot", {1, 1}}, {"clock", {1, 1}},
        {"time-away", {1, 1}},    {"pause", {0, 0}},         {"resume", {0, 0}},
        {"restart", {0, 0}},      {"clear-log", {0, 0}},
        {"wait-for-active", {2, 2}}, {"wait-for-log", {2, 2}},
        {"run-child-script", {2, 2}},
        {"long-press", {2, 2}},   {"double-tap", {1, 1}},    {"two-finger-tap", {1, 1}},
        {"pinch", {2, 2}},        {"turn", {2, 2}},          {"flick", {3, 3}},
    };
    return commands;
}

// Bounds of the numeric arguments, checked when the script is read so that a typo cannot
// hang the run (wait 1e9 would run frames for 31 years) or overflow a count.
struct NumberRule {
    // Counted among the arguments, not the words, so 0 is the word after the command. For drag-by
    // it is 1, which skips the node path.
    int first;       // index of the first numeric argument
    int count;       // how many follow
    // Both bounds are themselves allowed.
    double low, high;
    bool whole;      // a count of frames
    const char* unit;
};

// Commands without an entry, such as wait-for-log, get no numeric check while parsing; their
// number is first converted in Execute. At the default step of 1/60 s the limit of 216000 frames
// is the same hour as wait's 3600 seconds.
const std::map<std::string, NumberRule>& NumberRules() {
    constexpr double kPlace = 100000;  // canvas units either way, far past any screen
    static const std::map<std::string, NumberRule> rules = {
        {"wait", {0, 1, 0, 3600, false, "seconds"}},
        {"frames", {0, 1, 0, 216000, true, "frames"}},
        {"tap-at", {0, 2, -kPlace, kPlace, false, "canvas units"}},
        {"drag-by", {1, 2, -kPlace, kPlace, false, "canvas units"}},
        {"tilt", {0, 3, -16, 16, false, "g"}},
        {"time-away", {0, 1, 0, 10.0 * 366 * 24 * 3600, false, "seconds"}},
        {"long-press", {1, 1, 0, 60, false, "seconds"}},
        {"pinch", {1, 1, 0.1, 10, false, "times the distance"}},
        {"turn", {1, 1, -1080, 1080, false, "degrees"}},
        {"flick", {1, 2, -kPlace, kPlace, false, "canvas units"}},
    };
    return rules;
}

// Empty when text is a number the rule allows, else what is wrong with it.
std::string CheckNumber(const std::string& text, const NumberRule& rule) {
    auto range = [&] {
        std::ostringstream s;
        s << "\"" << text << "\" is out of range (" << rule.low << " to " << rule.high << " " << rule.unit << ")";
        return s.str();
    };
    if (rule.whole) {
        // Digits alone are accepted, so "-3" and "1.5" are refused as not whole before the range
        // is looked at. With at most 12 digits stod cannot overflow and the double holds the value
        // exactly: 216001 gets through to the range test and fails there.
        if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos)
            return "\"" + text + "\" is not a whole number";
        double v = std::stod(text);
        return v < rule.low || v > rule.high ? range() : std::string();
    }
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (text.empty() || !end || *end != '\0') return "\"" + text + "\" is not a number";
    // strtod reads "nan" and "inf" as numbers and turns 1e400 into infinity, so this test has to
    // stop them. A NaN would slip through the range test below, as it is neither less than low nor
    // greater than high.
    if (!std::isfinite(v)) return "\"" + text + "\" is not a finite number";
    return v < rule.low || v > rule.high ? range() : std::string();
}

}  // namespace

// A bad line is noted and parsing goes on, so one pass reports all the bad lines. Good lines are
// still added to lines when others fail. Neither vector is cleared here, and the result is whether
// errors is empty, so a caller should pass in empty ones.
bool ParsePlayerScript(const std::string& source, std::vector<ScriptLine>& lines, std::vector<std::string>& errors) {
    std::istringstream in(source);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        // Counted before blank and comment lines are skipped, so that messages give the line's
        // place in the file.
        ++number;
        std::vector<std::string> words;
        std::string error;
        if (!Tokenize(text, words, error)) {
            errors.push_back("line " + std::to_string(number) + ": " + error);
            continue;
        }
        if (words.empty()) continue;
        ScriptLine line{number, words[0], {words.begin() + 1, words.end()}, text};
        auto it = Commands().find(line.command);
        // The table here is asked first, then the text commands. A null pointer after both means
        // that neither knows the command.
        const std::pair<int, int>* counts = it != Commands().end() ? &it->second : TextCommandArguments(line.command);
        if (!counts) {
            errors.push_back("line " + std::to_string(number) + ": unknown command \"" + line.command + "\"");
            continue;
        }
        int n = static_cast<int>(line.args.size());
        // Tested only with three arguments, so that a drag with a different number of them gets
        // the general message about the count below.
        if (line.command == "drag" && n == 3 && line.args[1] != "to") {
            errors.push_back("line " + std::to_string(number) + ": drag \"<from>\" to \"<to>\"");
            continue;
        }
        if (n < counts->first || n > counts->second) {
            errors.push_back("line " + std::to_string(number) + ": \"" + line.command + "\" takes " +
                             std::to_string(counts->first) + " argument(s)");
            continue;
        }
        // This has to follow the count check, which makes the indexes used here valid. For flick
        // they are 1 and 2, the node path at 0 being left alone. The loop ends at the first bad
        // number, so a line gives at most one error.
        if (auto rule = NumberRules().find(line.command); rule != NumberRules().end()) {
            std::string problem;
            for (int k = rule->second.first; k < rule->second.first + rule->second.count && problem.empty(); ++k)
                problem = CheckNumber(line.args[static_cast<std::size_t>(k)], rule->second);
            if (!problem.empty()) {
                errors.push_back("line " + std::to_string(number) + ": " + line.command + ": " + problem);
                continue;
            }
        }
        lines.push_back(std::move(line));
    }
    return errors.empty();
}

// The host is held by reference and must outlive the runner.
PlayerScriptRunner::PlayerScriptRunner(HeadlessHost& host, ScriptHooks hooks) : _host(host), _hooks(std::move(hooks)) {}

ScriptResult PlayerScriptRunner::RunSource(const std::string& source, std::ostream& out) {
    std::vector<ScriptLine> lines;
    std::vector<std::string> errors;
    ParsePlayerScript(source, lines, errors);
    ScriptResult result;
    for (auto& e : errors) {
        out << e << "\n";
        result.failures.push_back(e);
        ++result.failed;
    }
    // One refused line keeps the whole script from running; the refusals are returned as its
    // failures.
    if (!errors.empty()) return result;
    return Run(lines, out);
}

ScriptResult PlayerScriptRunner::Run(const std::vector<ScriptLine>& lines, std::ostream& out) {
    ScriptResult result;
    LogCapture capture;
    // Execute reads the log through this pointer, which is good only while capture lives, so it is
    // reset below before capture goes out of scope. Child scripts share the same capture: they see
    // what the outer script logged, and a clear-log inside one clears it for both.
    _log = &capture;
    for (const auto& line : lines) {
        std::string failure;
        bool isExpectation = false;
        bool ok = Execute(line, failure, isExpectation);
        // The two counts measure different things: passed grows only with expectations that held,
        // failed with any line that failed. A script of nothing but successful taps ends with 0
        // and 0.
        if (ok && isExpectation) ++result.passed;
        if (!ok) {
            ++result.failed;
            std::string msg = "line " + std::to_string(line.number) + ": " + line.command + ": " + failure;
            result.failures.push_back(msg);
            out << msg << "\n";
        }
    }
    _log = nullptr;
    return result;
}

Node* PlayerScriptRunner::FindNode(const std::string& path, std::string& failure) {
    Node* n = _host.engine().FindNode(path);
    if (!n) failure = "no node \"" + path + "\"";
    return n;
}

// Press and release are both fed before a frame runs, unlike the presses of double-tap, which each
// last a frame.
void PlayerScriptRunner::Tap(Vec2 at) {
    Input::FeedPointerDown(at);
    Input::FeedPointerUp(at);
    _host.Frames(3);
}

void PlayerScriptRunner::DragPath(Vec2 from, Vec2 to) {
    Input::FeedPointerDown(from);
    _host.Frame();
    // A path of 300 units is covered in 12 moves of 25, one a frame. The last move already reaches
    // the end point and gets its own frame, so the finger is let go one frame after it stopped.
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        Input::FeedPointerMove(Lerp(from, to, static_cast<float>(i) / steps));
        _host.Frame();
    }
    Input::FeedPointerUp(to);
    _host.Frames(2);
}

// Rounds to the nearest frame and gives at least 1, so that a hold or a movement never vanishes.
// At 1/60 s, 1.5 s is 90 frames, 0.08 s is 4.8 and becomes 5, and 0 s becomes 1.
int PlayerScriptRunner::FramesFor(double seconds) const {
    return std::max(1, static_cast<int>(std::lround(seconds / _host.frameStep())));
}

void PlayerScriptRunner::TwoFingerPath(Vec2 centre, float scale, float degrees) {
    // Each finger kTwoFingerReach from the centre, on a horizontal line, then moving over
    // kTwoFingerSeconds to scale times as far, turned by degrees.
    auto offset = [&](float f) {
        const float a = degrees * f * 3.14159265f / 180.f;
        // f goes from 0 to 1 and the distance changes evenly with it: scale 2.5 starts at 150, is
        // at 262.5 halfway and ends at 375, while scale 0.4 ends at 60.
        const float r = kTwoFingerReach * (1 + (scale - 1) * f);
        return Vec2{r * std::cos(a), r * std::sin(a)};
    };
    // The fingers mirror each other about the centre, so the point between them stays still and
    // the movement holds no drift. Each keeps its pointer number, 0 or 1, from press to release.
    Input::FeedPointerDown(centre - offset(0), 0);
    Input::FeedPointerDown(centre + offset(0), 1);
    _host.Frame();
    // 0.3 s is 18 steps at 1/60 s, so a turn of -135 degrees goes 7.5 degrees a frame.
    const int steps = FramesFor(kTwoFingerSeconds);
    for (int i = 1; i <= steps; ++i) {
        const Vec2 o = offset(static_cast<float>(i) / static_cast<float>(steps));
        Input::FeedPointerMove(centre - o, 0);
        Input::FeedPointerMove(centre + o, 1);
        _host.Frame();
    }
    const Vec2 o = offset(1);
    Input::FeedPointerUp(centre - o, 0);
    Input::FeedPointerUp(centre + o, 1);
    _host.Frames(2);
}

bool PlayerScriptRunner::Execute(const ScriptLine& line, std::string& failure, bool& isExpectation) {
    const std::string& cmd = line.command;
    const auto& a = line.args;
    Engine& engine = _host.engine();
    // Set before anything can fail or return, text commands included, so expect-visible is counted
    // as well. The wait-for commands are not expectations: they can fail, but add nothing to
    // passed.
    isExpectation = cmd.rfind("expect-", 0) == 0 || cmd == "run-child-script";
    if (TextCommandArguments(cmd)) return ExecuteTextCommand(line, failure);

    // Lines keep their arguments as text, and Run can be called with lines that did not come from
    // ParsePlayerScript, so the conversion is checked again here.
    auto number = [&](const std::string& s, float& v) {
        if (ToFloat(s, v)) return true;
        failure = "\"" + s + "\" is not a number";
        return false;
    };

    if (cmd == "scene") {
        engine.LoadScene(a[0]);
        _host.Frame();  // the load happens at the end of this frame
        // A load that did not happen shows in the scene name, which is then not the one asked for.
        if (engine.sceneName() != a[0]) {
            failure = "scene \"" + a[0] + "\" did not load";
            return false;
        }
        _host.Frame();
        return true;
    }
    if (cmd == "wait") {
        float s;
        if (!number(a[0], s)) return false;
        // These are seconds of the engine's time, while the limits of the wait-for commands are
        // real time.
        _host.Advance(s);
        return true;
    }
    if (cmd == "wait-for-active" || cmd == "wait-for-log") {
        // Web answers arrive in real time: frames run, a little real time apart, until the
        // node is active (the log holds the line) or the real-time limit passes.
        float limit;
        if (!number(a[1], limit)) return false;
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(limit);
        while (true) {
            // A node that does not exist yet is no failure here, as it is for tap: it may still be
            // created, so the loop goes on. For wait-for-log n stays null and the log decides.
            Node* n = cmd == "wait-for-active" ? engine.FindNode(a[0]) : nullptr;
            if (n ? n->activeInHierarchy() : (cmd == "wait-for-log" && _log && _log->Contains(a[0]))) return true;
            // Looked at after the condition, so something already true passes even with a limit of
            // 0 and without running a frame.
            if (std::chrono::steady_clock::now() > until) {
                failure = (cmd == "wait-for-active" ? "\"" + a[0] + "\" did not become active" : "no log line containing \"" + a[0] + "\"") +
                          " within " + a[1] + " s";
                return false;
            }
            _host.Frame();
            // At the default step a round moves the game on by 16.7 ms and sleeps for at least 2
            // ms, so game time can run up to about eight times as fast as real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    if (cmd == "frames") {
        float n;
        if (!number(a[0], n)) return false;
        _host.Frames(static_cast<int>(n));
        return true;
    }
    if (cmd == "tap") {
        Node* n = FindNode(a[0], failure);
        if (!n) return false;
        if (!n->activeInHierarchy()) {
            failure = "\"" + a[0] + "\" is not active";
            return false;
        }
        // The node supplies just the place. Whatever takes hits on top at that point gets the tap,
        // so a node covered by another may receive nothing.
        Tap(n->worldCenter());
        return true;
    }
    if (cmd == "long-press" || cmd == "double-tap" || cmd == "two-finger-tap" || cmd == "pinch" || cmd == "turn" ||
        cmd == "flick") {
        Node* n = FindNode(a[0], failure);
        if (!n) return false;
        if (!n->activeInHierarchy()) {
            failure = "\"" + a[0] + "\" is not active";
            return false;
        }
        // Taken once, before the finger goes down, so the gesture keeps its place if the node
        // moves in answer to it.
        const Vec2 c = n->worldCenter();
        // What v means depends on the command: seconds for long-press, a factor for pinch, degrees
        // for turn. For flick, v and w are the way across and up.
        float v = 0, w = 0;
        if (a.size() > 1 && !number(a[1], v)) return false;
        if (a.size() > 2 && !number(a[2], w)) return false;
        if (cmd == "long-press") {
            // Down, held that long in whole frames, up.
            Input::FeedPointerDown(c);
            _host.Frames(FramesFor(v));
            Input::FeedPointerUp(c);
            _host.Frames(2);
        } else if (cmd == "double-tap") {
            // The second press kDoubleTapGap after the first.
            Input::FeedPointerDown(c);
            _host.Frame();
            Input::FeedPointerUp(c);
            // The gap runs from press to press, and the frame with the finger down is part of it:
            // 0.15 s is 9 frames, 1 down and 8 up.
            _host.Frames(FramesFor(kDoubleTapGap) - 1);
            Input::FeedPointerDown(c);
            _host.Frame();
            Input::FeedPointerUp(c);
            _host.Frames(3);
        } else if (cmd == "two-finger-tap") {
            Input::FeedPointerDown(c - Vec2{kTwoFingerTapReach, 0}, 0);
            Input::FeedPointerDown(c + Vec2{kTwoFingerTapReach, 0}, 1);
            _host.Frames(FramesFor(0.1));
            Input::FeedPointerUp(c - Vec2{kTwoFingerTapReach, 0}, 0);
            Input::FeedPointerUp(c + Vec2{kTwoFingerTapReach, 0}, 1);
            _host.Frames(3);
        } else if (cmd == "pinch") {
            TwoFingerPath(c, v, 0);
        } else if (cmd == "turn") {
            // Scale 1 keeps the fingers at their starting distance so that only the angle changes,
            // just as 0 degrees above keeps a pinch on its horizontal line.
            TwoFingerPath(c, 1, v);
        } else {
            // A swipe of kFlickSeconds released with its last step, still moving.
            Input::FeedPointerDown(c);
            _host.Frame();
            const int steps = FramesFor(kFlickSeconds);
            for (int i = 1; i <= steps; ++i) {
                Input::FeedPointerMove(c + Vec2{v, w} * (static_cast<float>(i) / static_cast<float>(steps)));
                // Fed in the same frame as the last move, so the finger has no frame at rest
                // before it lifts, as it has in DragPath. A flick of -300 takes 5 frames, 60 units
                // each, which is 3600 units a second.
                if (i == steps) Input::FeedPointerUp(c + Vec2{v, w});
                _host.Frame();
            }
            _host.Frames(3);
        }
        return true;
    }
    if (cmd == "tap-at") {
        float x, y;
        if (!number(a[0], x) || !number(a[1], y)) return false;
        Tap({x, y});
        return true;
    }
    if (cmd == "drag" || cmd == "drag-by") {
        // A finger cannot start a drag on what is not on screen, as with a tap.
        Node* n = FindNode(a[0], failure);
        if (!n) return false;
        if (!n->activeInHierarchy()) {
            failure = "\"" + a[0] + "\" is not active";
            return false;
        }
    }
    if (cmd == "drag") {
        Node* from = FindNode(a[0], failure);
        if (!from) return false;
        // The target only has to exist. It gives the place to let go and, unlike the start, is not
        // tested for being active.
        Node* to = FindNode(a[2], failure);
        if (!to) return false;
        DragPath(from->worldCenter(), to->worldCenter());
        return true;
    }
    if (cmd == "drag-by") {
        Node* from = FindNode(a[0], failure);
        if (!from) return false;
        float dx, dy;
        if (!number(a[1], dx) || !number(a[2], dy)) return false;
        Vec2 start = from->worldCenter();
        DragPath(start, start + Vec2{dx, dy});
        return true;
    }
    if (cmd == "back" || cmd == "key") {
        // "back" is short for "key back".
        const std::string key = cmd == "back" ? "back" : a[0];
        if (key == "backspace") {
            Input::FeedBackspace(true);
            Input::FeedBackspace(false);
        } else if (key == "enter") {
            Input::FeedEnter();
        } else if (key == "back") {
            Input::FeedBack(true);
            Input::FeedBack(false);
        } else {
            failure = "unknown key \"" + key + "\" (backspace, enter, back)";
            return false;
        }
        _host.Frames(3);
        return true;
    }
    if (cmd == "tilt") {
        float x, y, z;
        if (!number(a[0], x) || !number(a[1], y) || !number(a[2], z)) return false;
        // Remembered beyond this line, because shake returns to it. Until the first tilt it is (0,
        // -1, 0).
        _heldTilt = {x, y, z};
        Input::FeedAcceleration(_heldTilt);
        _host.Frames(2);
        return true;
    }
    if (cmd == "shake") {
        // A jerk upward well past the shake threshold, then back to the held attitude.
        for (int i = 0; i < kShakeFrames; ++i) {
            Input::FeedAcceleration(ShakeReading(i));
            _host.Frame();
        }
        Input::FeedAcceleration(_heldTilt);
        _host.Frames(2);
        return true;
    }
    if (cmd == "type") {
        Input::FeedText(a[0]);
        _host.Frames(2);
        return true;
    }
    if (cmd == "expect-log" || cmd == "expect-no-log") {
        // The log reaches back to the start of the run or the last clear-log, so a line logged by
        // a much earlier command counts too.
        bool seen = _log && _log->Contains(a[0]);
        if (cmd == "expect-log" && !seen) failure = "no log line containing \"" + a[0] + "\"";
        if (cmd == "expect-no-log" && seen) failure = "a log line contains \"" + a[0] + "\"";
        // An empty failure means success here and in the expectations below, so the caller must
        // pass in an empty string for each line, as Run and RunChildScript do.
        return failure.empty();
    }
    if (cmd == "clear-log") {
        if (_log) _log->Clear();
        return true;
    }
    if (cmd == "expect-active" || cmd == "expect-inactive") {
        // Both commands need the node to exist: expect-inactive fails on a missing node.
        Node* n = FindNode(a[0], failure);
        if (!n) return false;
        bool active = n->activeInHierarchy();
        if (cmd == "expect-active" && !active) failure = "\"" + a[0] + "\" is inactive";
        if (cmd == "expect-inactive" && active) failure = "\"" + a[0] + "\" is active";
        return failure.empty();
    }
    if (cmd == "expect-text") {
        Node* n = FindNode(a[0], failure);
        if (!n) return false;
        // Without the hook a node counts as showing no text, so the expectation fails.
        std::optional<std::string> text = _hooks.textOf ? _hooks.textOf(*n) : std::nullopt;
        if (!text) {
            failure = "\"" + a[0] + "\" shows no text";
            return false;
        }
        if (*text != a[1]) failure = "\"" + a[0] + "\" shows \"" + *text + "\", not \"" + a[1] + "\"";
        return failure.empty();
    }
    if (cmd == "expect-setting" || cmd == "expect-no-setting") {
        // Fails expect-no-setting as well, so that a missing hook is not mistaken for a setting
        // that is not stored.
        if (!_hooks.setting) {
            failure = "settings are not available";
            return false;
        }
        auto value = _hooks.setting(a[0], a[1]);
        if (cmd == "expect-no-setting") {
            if (value) failure = "\"" + a[1] + "\" is stored as \"" + *value + "\"";
        } else if (!value) {
            failure = "\"" + a[1] + "\" is not stored";
        } else if (*value != a[2]) {
            failure = "\"" + a[1] + "\" is \"" + *value + "\", not \"" + a[2] + "\"";
        }
        return failure.empty();
    }
    if (cmd == "screenshot") {
        if (!_hooks.screenshot || !_hooks.screenshot(a[0])) {
            failure = "could not write \"" + a[0] + "\"";
            return false;
        }
        return true;
    }
    if (cmd == "clock") {
        auto dt = DateTime::Parse(a[0], DateTime::Kind::Utc);
        if (!dt) {
            failure = "expected \"yyyy-MM-dd HH:mm:ss\" (UTC)";
            return false;
        }
        Clock::UseVirtual(*dt);
        return true;
    }
    if (cmd == "time-away") {
        // The app goes to the background, the clock moves on, the app comes back.
        float s;
        if (!number(a[0], s)) return false;
        engine.SendAppPause(true);
        // The clock jumps in one step with no frames in between: time-away 86400 skips a day that
        // would be 5,184,000 frames at 1/60 s.
        Clock::Advance(s);
        engine.SendAppPause(false);
        _host.Frames(2);
        return true;
    }
    if (cmd == "pause" || cmd == "resume") {
        engine.SendAppPause(cmd == "pause");
        _host.Frame();
        return true;
    }
    if (cmd == "restart") {
        // The name is copied out first because Restart throws the engine away. After it the
        // reference engine must not be used, hence _host.engine() below. The hook runs before the
        // scene is loaded, so the scene starts on the state the hook has read again. With no scene
        // loaded before, none is loaded after.
        std::string scene = engine.sceneName();
        _host.Restart();
        if (_hooks.afterRestart) _hooks.afterRestart();
        if (!scene.empty()) _host.engine().LoadSceneNow(scene);
        _host.Frames(2);
        return true;
    }
    if (cmd == "run-child-script") return RunChildScript(a[0], a[1], failure);
    failure = "unknown command";
    return false;
}

// Runs the script file named after the first active child of a node ("{0}" in the pattern
// is that child's name): a campaign plays levels in an order built at run time, so the
// script of the level on screen is found only when it is on screen. Counts as one
// expectation, failed with the first failing line of the file.
bool PlayerScriptRunner::RunChildScript(const std::string& path, const std::string& pattern, std::string& failure) {
    constexpr int kMaxDepth = 8;
    Node* parent = FindNode(path, failure);
    if (!parent) return false;
    Node* shown = nullptr;
    // The children's own flags are tested in order, so with several active the first one decides
    // the file.
    for (const auto& child : parent->children())
        if (child->activeSelf()) {
            shown = child.get();
            break;
        }
    if (!shown) {
        failure = "\"" + path + "\" has no active child";
        return false;
    }
    std::string file = pattern;
    // The search goes on behind the inserted name; otherwise a name that itself holds "{0}" would
    // be replaced for ever. For a child Back, "x/{0}.steps" becomes "x/Back.steps". A pattern
    // without "{0}" names one fixed file.
    for (std::size_t at = file.find("{0}"); at != std::string::npos; at = file.find("{0}", at + shown->name().size()))
        file.replace(at, 3, shown->name());
    // Read as binary, line ends of the \r\n kind keep their \r, which Tokenize skips as a blank.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        failure = "no script \"" + file + "\"";
        return false;
    }
    // The outermost script runs at depth 0, so eight child scripts can be open inside one another
    // and a ninth is refused. This ends a file that keeps running itself.
    if (_depth >= kMaxDepth) {
        failure = "scripts run each other too deeply";
        return false;
    }
    std::stringstream source;
    source << in.rdbuf();
    std::vector<ScriptLine> lines;
    std::vector<std::string> errors;
    if (!ParsePlayerScript(source.str(), lines, errors)) {
        failure = file + ": " + errors.front();
        return false;
    }
    ++_depth;
    // Unlike Run, this stops at the first failing line, and expectations inside the file are not
    // counted one by one. Both ways out lower _depth again. With nested files the message grows
    // from the outside in, each file and line in front of the inner one.
    for (const auto& line : lines) {
        std::string inner;
        bool isExpectation = false;
        if (!Execute(line, inner, isExpectation)) {
            --_depth;
            failure = file + ": line " + std::to_string(line.number) + ": " + line.command + ": " + inner;
            return false;
        }
    }
    --_depth;
    return true;
}

}  // namespace platform
