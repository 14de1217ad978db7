#include "platform/input/input.h"

#include <algorithm>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/dispatch.h"
#include "platform/input/gesture_recognizer.h"
#include "platform/input/pointer.h"

namespace platform {

namespace {

// Backspace is kept apart from Back because its meaning depends on the focus when the event leaves
// the queue, not when it is fed.
enum class RawKind { Down, Move, Up, Back, Backspace, Text, Enter, Accel };

// Which fields count depends on kind: position and pointerId for Down, Move and Up, down for Back
// and Backspace, text for Text, accel for Accel.
struct RawEvent {
    RawKind kind;
    Vec2 position;
    int pointerId = 0;
    bool down = false;
    std::string text;
    Vec3 accel;
};

struct PointerState {
    bool held = false;
    int id = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 lastStep;             // the last non-zero movement while held
    Handle<Node> hit;          // topmost hit node at the down
    Handle<Node> downHandler;  // received OnPointerDown
    Handle<Node> clickHandler;
    Handle<Node> dragHandler;
    bool dragging = false;
    // A pinch or turn began while it was held: its release is no click.
    bool twoFingerGesture = false;
};

// A lasting gesture stays with the handler found when it began.
struct LastingGesture {
    Handle<Node> handler;
    Handle<Node> target;
};

struct InputState {
    std::deque<RawEvent> queue;
    std::vector<RawEvent> frameEvents;
    bool backDown = false, backUp = false;
    // The back key is held while Escape or a Backspace that went down as back is held.
    bool escapeHeld = false, backspaceHeld = false;
    std::string typed;
    int backspaces = 0;
    bool enter = false;
    Vec3 accel{0, -1, 0};
    bool hasAccel = false;
    bool textInput = false;
    bool textFocus = false;
    bool typedKeysHeld = false;
    bool wentDown = false;
    Handle<Node> downTarget;
    PointerState pointer;
    std::vector<Input::Touch> touches;
    bool hasTouch = false;
    GestureRecognizer recognizer;
    LastingGesture longPress, pinch, turn;
};

// Access takes no lock, so feeding and polling belong on the thread that runs the frames.
InputState& S() {
    static InputState s;
    return s;
}

bool AcceptsHit(const Node& n, Vec2 point) {
    for (auto& c : n.components()) {
        auto* t = dynamic_cast<const HitTarget*>(c.get());
        if (t && t->AcceptsHit(point)) return true;
    }
    return false;
}

Node* HitRecursive(Node& n, Vec2 point, const Node* ignore) {
    if (!n.activeSelf() || n.isDestroying() || &n == ignore) return nullptr;
    const auto& kids = n.children();
    for (std::size_t i = kids.size(); i-- > 0;)
        if (Node* hit = HitRecursive(*kids[i], point, ignore)) return hit;
    if (!n.isInvisibleRoot() && AcceptsHit(n, point)) return &n;
    return nullptr;
}

// Merges two keys into one back key by comparing the combined state before and after. If Escape
// goes down while Backspace is held, both are true and no edge is raised; backUp comes only when
// the second key is released.
void SetBackHeld(InputState& s, bool escape, bool backspace) {
    bool before = s.escapeHeld || s.backspaceHeld;
    s.escapeHeld = escape;
    s.backspaceHeld = backspace;
    bool after = escape || backspace;
    if (after && !before) s.backDown = true;
    if (!after && before) s.backUp = true;
}

}  // namespace

bool Input::BackKeyDown() { return S().backDown; }
bool Input::BackKeyUp() { return S().backUp; }
bool Input::BackKeyHeld() { return S().escapeHeld || S().backspaceHeld; }
Vec3 Input::acceleration() { return S().accel; }
bool Input::hasAccelerometer() { return S().hasAccel; }
std::string_view Input::typedText() { return S().typed; }
int Input::backspaceCount() { return S().backspaces; }
bool Input::enterPressed() { return S().enter; }
void Input::StartTextInput() { S().textInput = true; }
void Input::StopTextInput() { S().textInput = false; }
bool Input::textInputActive() { return S().textInput; }
void Input::SetTextFocus(bool focused) { S().textFocus = focused; }
bool Input::textFocus() { return S().textFocus; }
void Input::HoldTypedKeys() { S().typedKeysHeld = true; }
bool Input::keysAreText() { return S().textFocus || S().typedKeysHeld; }
bool Input::pointerHeld() { return S().pointer.held; }
Vec2 Input::pointerPosition() { return S().pointer.position; }
bool Input::pointerWentDown() { return S().wentDown; }
Node* Input::pointerDownTarget() { return S().downTarget.get(); }
const std::vector<Input::Touch>& Input::touches() { return S().touches; }
bool Input::hasTouchScreen() { return S().hasTouch; }
void Input::SetHasTouchScreen(bool has) { S().hasTouch = has; }

void Input::FeedPointerDown(Vec2 p, int id) { S().queue.push_back({RawKind::Down, p, id}); }
void Input::FeedPointerMove(Vec2 p, int id) { S().queue.push_back({RawKind::Move, p, id}); }
void Input::FeedPointerUp(Vec2 p, int id) { S().queue.push_back({RawKind::Up, p, id}); }
void Input::FeedBack(bool down) {
    RawEvent e{RawKind::Back};
    e.down = down;
    S().queue.push_back(e);
}
void Input::FeedBackspace(bool down) {
    RawEvent e{RawKind::Backspace};
    e.down = down;
    S().queue.push_back(e);
}
void Input::FeedText(std::string_view utf8) {
    RawEvent e{RawKind::Text};
    e.text = std::string(utf8);
    S().queue.push_back(e);
}
void Input::FeedEnter() { S().queue.push_back({RawKind::Enter}); }
void Input::FeedAcceleration(Vec3 g) {
    RawEvent e{RawKind::Accel};
    e.accel = g;
    S().queue.push_back(e);
}
// Takes effect at once, without passing through the queue.
void Input::SetHasAccelerometer(bool has) { S().hasAccel = has; }
// Replacing the whole state also drops events still queued, the text input and focus flags and the
// accelerometer flag.
void Input::Reset() { S() = InputState{}; }

void InputModule::BeginFrame(Engine&) {
    auto& s = S();
    s.backDown = s.backUp = false;
    s.typed.clear();
    s.backspaces = 0;
    s.enter = false;
    s.wentDown = false;
    s.frameEvents.clear();
    // Key state changes are applied one per frame, so a press and its release in the same
    // batch are seen in two frames as on a real device.
    bool keyChanged = false;
    while (!s.queue.empty()) {
        RawEvent& e = s.queue.front();
        bool isBack = e.kind == RawKind::Back;
        if (e.kind == RawKind::Backspace) {
            // Back when it goes down with no input field focused; the release follows the press.
            isBack = e.down ? !(s.textFocus || s.typedKeysHeld) : s.backspaceHeld;
        }
        if (isBack) {
            if (keyChanged) break;
            keyChanged = true;
            if (e.kind == RawKind::Back) SetBackHeld(s, e.down, s.backspaceHeld);
            else SetBackHeld(s, s.escapeHeld, e.down);
        } else if (e.kind == RawKind::Backspace) {
            if (e.down) ++s.backspaces;
        } else if (e.kind == RawKind::Text) {
            s.typed += e.text;
        } else if (e.kind == RawKind::Enter) {
            s.enter = true;
        } else if (e.kind == RawKind::Accel) {
            s.accel = e.accel;
        } else {
            // Pointer events are spread one down or up per finger and frame as well.
            bool isEdge = e.kind != RawKind::Move;
            bool hadEdge = false;
            for (auto& f : s.frameEvents) hadEdge = hadEdge || (f.kind != RawKind::Move && f.pointerId == e.pointerId);
            if (isEdge && hadEdge) break;
            s.frameEvents.push_back(e);
        }
        s.queue.pop_front();
    }
    s.typedKeysHeld = false;
}

// The persistent root is searched first, so its nodes cover those of the scene.
Node* InputModule::HitTest(Engine& engine, Vec2 point, const Node* ignore) {
    if (Node* n = HitRecursive(engine.persistentRoot(), point, ignore)) return n;
    return HitRecursive(engine.sceneRoot(), point, ignore);
}

namespace {

// The pointer events of the finger that went down first, while it is held.
void DeliverPointer(Engine& engine, InputState& s, const RawEvent& e) {
    auto& p = s.pointer;
    // While one pointer is held, the others (a second finger) send no pointer events.
    if (p.held && e.pointerId != p.id) return;
    PointerEvent ev;
    ev.pointerId = e.pointerId;
    ev.delta = e.position - p.position;
    ev.position = e.position;
    if (e.kind == RawKind::Down) {
        ev.delta = {};
        p = PointerState{};
        p.held = true;
        p.id = e.pointerId;
        p.position = p.pressPosition = e.position;
        Node* hit = InputModule::HitTest(engine, e.position);
        p.hit = hit;
        s.wentDown = true;
        s.downTarget = hit;
        ev.pressPosition = e.position;
        ev.pressTarget = hit;
        ev.hit = hit;
        if (!hit) return;
        Node* down = NearestHandler<PointerDownHandler>(hit);
        p.downHandler = down;
        p.clickHandler = NearestHandler<PointerClickHandler>(hit);
        Node* drag = NearestHandler<DragHandler>(hit);
        if (!drag) drag = NearestHandler<BeginDragHandler>(hit);
        p.dragHandler = drag;
        Send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(ev); });
    } else if (e.kind == RawKind::Move) {
        if (!p.held) {
            p.position = e.position;
            return;
        }
        if (e.position == p.position) return;
        p.lastStep = ev.delta;
        p.position = e.position;
        ev.pressPosition = p.pressPosition;
        ev.pressTarget = p.hit.get();
        if (!p.dragging && (e.position - p.pressPosition).Length() >= kDragThreshold && p.dragHandler) {
            p.dragging = true;
            ev.dragging = true;
            ev.hit = InputModule::HitTest(engine, e.position);
            Send<BeginDragHandler>(p.dragHandler.get(), [&](BeginDragHandler& h) { h.OnBeginDrag(ev); });
        }
        if (p.dragging) {
            ev.dragging = true;
            ev.hit = InputModule::HitTest(engine, e.position);
            Send<DragHandler>(p.dragHandler.get(), [&](DragHandler& h) { h.OnDrag(ev); });
        }
    } else if (e.kind == RawKind::Up) {
        if (!p.held) return;
        // A release where the pointer already was reports the last step it moved by, so
        // a flick keeps its speed.
        if (e.position == p.position) ev.delta = p.lastStep;
        p.position = e.position;
        p.held = false;
        ev.pressPosition = p.pressPosition;
        ev.pressTarget = p.hit.get();
        ev.dragging = p.dragging;
        // What lies under the release is looked up before any handler runs: a piece that
        // takes hits again in its pointer-up is not what it was dropped on.
        ev.hit = InputModule::HitTest(engine, e.position);
        Send<PointerUpHandler>(p.downHandler.get(), [&](PointerUpHandler& h) { h.OnPointerUp(ev); });
        if (!p.dragging && !p.twoFingerGesture) {
            // A click needs the release over the same click handler it went down on.
            Node* click = ev.hit ? NearestHandler<PointerClickHandler>(ev.hit) : nullptr;
            if (click && click == p.clickHandler.get())
                Send<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.OnPointerClick(ev); });
        } else if (p.dragging) {
            if (Node* drop = ev.hit ? NearestHandler<DropHandler>(ev.hit) : nullptr)
                Send<DropHandler>(drop, [&](DropHandler& h) { h.OnDrop(ev); });
            Send<EndDragHandler>(p.dragHandler.get(), [&](EndDragHandler& h) { h.OnEndDrag(ev); });
        }
        p.dragging = false;
    }
}

void KeepTouches(InputState& s, const RawEvent& e) {
    auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Input::Touch& t) { return t.id == e.pointerId; });
    if (e.kind == RawKind::Down) {
        if (it != s.touches.end()) s.touches.erase(it);
        s.touches.push_back({e.pointerId, e.position, e.position, Time::unscaledTime()});
    } else if (it != s.touches.end()) {
        if (e.kind == RawKind::Move) it->position = e.position;
        else s.touches.erase(it);
    }
}

// A gesture that lasts: the handler is found when it begins and keeps it to the end.
template <typename H>
void DeliverLasting(Engine& engine, LastingGesture& g, GestureEvent e, void (H::*method)(const GestureEvent&)) {
    if (e.phase == GesturePhase::Began) {
        Node* hit = InputModule::HitTest(engine, e.anchor);
        g.target = hit;
        g.handler = hit ? NearestHandler<H>(hit) : nullptr;
    }
    e.target = g.target.get();
    Send<H>(g.handler.get(), [&](H& h) { (h.*method)(e); });
    if (e.phase == GesturePhase::Ended || e.phase == GesturePhase::Cancelled) g = LastingGesture{};
}

template <typename H>
void DeliverOnce(Node* hit, GestureEvent e, void (H::*method)(const GestureEvent&)) {
    e.target = hit;
    Send<H>(hit ? NearestHandler<H>(hit) : nullptr, [&](H& h) { (h.*method)(e); });
}

void DeliverGestures(Engine& engine, InputState& s) {
    for (const GestureEvent& e : s.recognizer.Take()) {
        switch (e.kind) {
            case GestureKind::LongPress: DeliverLasting(engine, s.longPress, e, &LongPressHandler::OnLongPress); break;
            case GestureKind::Pinch:
            case GestureKind::Turn:
                if (e.phase == GesturePhase::Began && s.pointer.held) s.pointer.twoFingerGesture = true;
                if (e.kind == GestureKind::Pinch) DeliverLasting(engine, s.pinch, e, &PinchHandler::OnPinch);
                else DeliverLasting(engine, s.turn, e, &TurnHandler::OnTurn);
                break;
            case GestureKind::Tap: DeliverOnce(InputModule::HitTest(engine, e.anchor), e, &TapHandler::OnTap); break;
            case GestureKind::DoubleTap:
                DeliverOnce(InputModule::HitTest(engine, e.anchor), e, &DoubleTapHandler::OnDoubleTap);
                break;
            case GestureKind::TwoFingerTap:
                DeliverOnce(InputModule::HitTest(engine, e.anchor), e, &TwoFingerTapHandler::OnTwoFingerTap);
                break;
            case GestureKind::Flick:
                // What the finger went down on: a piece that follows the finger is no longer there.
                DeliverOnce(s.pointer.hit.get(), e, &FlickHandler::OnFlick);
                break;
        }
    }
}

}  // namespace

void InputModule::PointerEvents(Engine& engine) {
    auto& s = S();
    const double now = Time::unscaledTime();
    for (const RawEvent& e : s.frameEvents) {
        KeepTouches(s, e);
        DeliverPointer(engine, s, e);
        // The gestures this event completes come after its pointer events.
        if (e.kind == RawKind::Down) s.recognizer.Down(e.pointerId, e.position, now);
        else if (e.kind == RawKind::Move) s.recognizer.Move(e.pointerId, e.position, now);
        else s.recognizer.Up(e.pointerId, e.position, now);
        DeliverGestures(engine, s);
    }
    s.recognizer.Tick(now);
    DeliverGestures(engine, s);
}

}  // namespace platform
