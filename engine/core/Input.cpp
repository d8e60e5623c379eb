/*
 * Turns injected key, touch and keyboard events into the input state of a frame. InputSim stamps
 * each event with the earliest frame it may apply in and queues it; InputSystem::BeginFrame drains
 * the queue, applies what is due and puts the rest back in order. Input only reads the result.
 * Both BeginFrame and EndFrame are needed every frame, because BeginFrame does not clear the
 * key-down and key-up flags. Everything sits in one static state without locking, so calls belong
 * on one thread.
 */
#include "engine/core/Input.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

enum class EventKind { KeyDown, KeyUp, Begin, Move, End, Cancel, Keyboard };

struct InputEvent {
    EventKind kind;
    int frame;  // the earliest frame (input phase) in which it applies
    KeyCode key = KeyCode::None;
    int finger = 0;
    Vector2 position;
    KeyboardEvent keyboard;
};

struct TouchTrack {
    Touch touch;
    Vector2 lastPosition;
    // Set by End or Cancel: the touch stays readable for the rest of this frame and its track is
    // erased at the next BeginFrame.
    bool ending = false;
    bool canceled = false;
};

struct InputState {
    std::array<bool, static_cast<size_t>(KeyCode::Max)> held{};
    std::array<bool, static_cast<size_t>(KeyCode::Max)> down{};
    std::array<bool, static_cast<size_t>(KeyCode::Max)> up{};
    std::deque<InputEvent> events;
    std::deque<InputEvent> later;  // while a frame's events are taken: those left for later frames
    std::vector<TouchTrack> tracks;  // in the order they began
    std::vector<Touch> touches;
    // Per frame: finger to its touch still under way, and the fingers already changed.
    std::unordered_map<int, size_t> live;
    std::unordered_set<int> changed;
    bool mouseDown = false, mouseHeld = false, mouseUp = false;
    Vector2 mousePosition;
    std::vector<KeyboardEvent> keyboardEvents;
    bool keyboardVisible = false;
    int keyboardOpenCount = 0;
};

InputState& S() {
    static InputState state;
    return state;
}

// Codes outside the table, negative ones included, share slot 0 with KeyCode::None, so the arrays
// are never indexed out of range.
size_t Index(KeyCode code) {
    auto i = static_cast<size_t>(code);
    return i < static_cast<size_t>(KeyCode::Max) ? i : 0;
}

void Queue(EventKind kind, int frameOffset, KeyCode key, int finger, Vector2 pos) {
    // An event injected during frame 10 with offset 0 is stamped 11, so it cannot change the frame
    // in which it was injected.
    S().events.push_back({kind, Time::FrameCount() + 1 + frameOffset, key, finger, pos, {}});
}

void QueueKeyboard(KeyboardEventKind kind, std::string_view text) {
    S().events.push_back(
        {EventKind::Keyboard, Time::FrameCount() + 1, KeyCode::None, 0, {}, {kind, std::string(text)}});
}

// The pointer goes into tracks, so a later push_back may invalidate it; use it at once. A finger
// whose touch ended this frame is no longer found.
TouchTrack* FindTrack(int finger) {
    InputState& s = S();
    auto found = s.live.find(finger);
    return found == s.live.end() ? nullptr : &s.tracks[found->second];
}

// Positions that are not finite would poison every rect test downstream.
bool Finite(int finger, Vector2 p) {
    if (std::isfinite(p.x) && std::isfinite(p.y)) return true;
    Log::Error("touch of finger " + std::to_string(finger) + " refused: position (" + std::to_string(p.x) + ", " +
               std::to_string(p.y) + ") is not finite");
    return false;
}

} // namespace

KeyCode KeyCodeFromName(const std::string& name) {
    static const std::pair<const char*, KeyCode> named[] = {
        {"Escape", KeyCode::Escape}, {"Space", KeyCode::Space}, {"BackQuote", KeyCode::BackQuote},
        {"Return", KeyCode::Return}, {"Tab", KeyCode::Tab}, {"Backspace", KeyCode::Backspace}};
    for (auto& [n, k] : named)
        if (name == n) return k;
    // Letters and digits count up from their first code, so those enumerators must stay
    // consecutive: "C" gives 97 + 2 = 99, "Alpha7" gives 48 + 7 = 55.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    if (name.size() == 6 && name.rfind("Alpha", 0) == 0 && name[5] >= '0' && name[5] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[5] - '0'));
    // "F" alone was already taken as the letter. "F12" gives 282 + 12 - 1 = 293; "F0" and "F13"
    // give None.
    if (name.size() >= 2 && name[0] == 'F') {
        int n = 0;
        for (size_t i = 1; i < name.size(); ++i) {
            if (name[i] < '0' || name[i] > '9') return KeyCode::None;
            n = n * 10 + (name[i] - '0');
            if (n > 12) return KeyCode::None;  // before it could wrap
        }
        if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
    }
    return KeyCode::None;
}

bool Input::GetKeyDown(KeyCode code) { return S().down[Index(code)]; }
bool Input::GetKey(KeyCode code) { return S().held[Index(code)]; }
bool Input::GetKeyUp(KeyCode code) { return S().up[Index(code)]; }
int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
// An index out of range gives a default Touch, whose phase is Began, so check TouchCount first.
Touch Input::GetTouch(int index) {
    auto& t = S().touches;
    if (index < 0 || static_cast<size_t>(index) >= t.size()) return {};
    return t[static_cast<size_t>(index)];
}
const std::vector<Touch>& Input::Touches() { return S().touches; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().mouseDown; }
bool Input::GetMouseButton(int button) { return button == 0 && S().mouseHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().mouseUp; }
Vector2 Input::MousePosition() { return S().mousePosition; }
const std::vector<KeyboardEvent>& Input::KeyboardEvents() { return S().keyboardEvents; }

void TouchScreenKeyboard::Open() {
    if (!S().keyboardVisible) ++S().keyboardOpenCount;
    S().keyboardVisible = true;
}
void TouchScreenKeyboard::Close() { S().keyboardVisible = false; }
bool TouchScreenKeyboard::visible() { return S().keyboardVisible; }
int TouchScreenKeyboard::OpenCount() { return S().keyboardOpenCount; }

void InputSim::KeyDown(KeyCode code) { Queue(EventKind::KeyDown, 0, code, 0, {}); }
void InputSim::KeyUp(KeyCode code) { Queue(EventKind::KeyUp, 0, code, 0, {}); }
void InputSim::TouchBegin(int finger, Vector2 p) {
    if (Finite(finger, p)) Queue(EventKind::Begin, 0, KeyCode::None, finger, p);
}
void InputSim::TouchMove(int finger, Vector2 p) {
    if (Finite(finger, p)) Queue(EventKind::Move, 0, KeyCode::None, finger, p);
}
void InputSim::TouchEnd(int finger) { Queue(EventKind::End, 0, KeyCode::None, finger, {}); }
void InputSim::TouchCancel(int finger) { Queue(EventKind::Cancel, 0, KeyCode::None, finger, {}); }

void InputSim::Tap(Vector2 p, int finger) {
    if (!Finite(finger, p)) return;
    Queue(EventKind::Begin, 0, KeyCode::None, finger, p);
    // Stamped for the same frame as Begin; BeginFrame holds it back one frame once Begin has
    // changed the finger.
    Queue(EventKind::End, 0, KeyCode::None, finger, {});
}

void InputSim::Drag(Vector2 from, Vector2 to, int frames, int finger) {
    if (!Finite(finger, from) || !Finite(finger, to)) return;
    // At least one move, which also keeps the division below from dividing by zero.
    frames = std::max(1, frames);
    Queue(EventKind::Begin, 0, KeyCode::None, finger, from);
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        Vector2 p(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        // From x = 0 to 100 in 4 frames, the moves land on 25, 50, 75 and 100.
        Queue(EventKind::Move, i, KeyCode::None, finger, p);
    }
    // Shares its frame with the last move, so it takes effect one frame later: a drag of 4 moves
    // spans 6 frames from Begin to End.
    Queue(EventKind::End, frames, KeyCode::None, finger, {});
}

void InputSim::TypeText(std::string_view utf8) { QueueKeyboard(KeyboardEventKind::Text, utf8); }
void InputSim::KeyboardDone() { QueueKeyboard(KeyboardEventKind::Done, {}); }
void InputSim::KeyboardCancel() { QueueKeyboard(KeyboardEventKind::Cancel, {}); }

size_t InputSim::PendingEvents() { return S().events.size(); }

void InputSystem::BeginFrame() {
    InputState& s = S();
    const int frame = Time::FrameCount();
    // Touches that ended last frame are gone; the rest start as Stationary.
    std::erase_if(s.tracks, [](const TouchTrack& t) { return t.ending; });
    // Erasing shifted the indices, so the finger map is rebuilt below; from then on this frame
    // only appends tracks, which keeps them valid.
    s.live.clear();
    s.changed.clear();
    for (size_t i = 0; i < s.tracks.size(); ++i) {
        TouchTrack& t = s.tracks[i];
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = Vector2(0, 0);
        t.lastPosition = t.touch.position;
        s.live[t.touch.fingerId] = i;
    }
    // A touch has one phase per frame: an event for a touch already changed this frame waits.
    std::unordered_set<int>& changed = s.changed;
    std::deque<InputEvent>& later = s.later;
    later.clear();
    s.keyboardEvents.clear();
    while (!s.events.empty()) {
        InputEvent e = std::move(s.events.front());
        s.events.pop_front();
        // Keys and keyboard events are never blocked, so a key pressed and released in one frame
        // reports both down and up.
        bool isTouch = e.kind != EventKind::KeyDown && e.kind != EventKind::KeyUp && e.kind != EventKind::Keyboard;
        bool blocked = isTouch && changed.count(e.finger) > 0;
        if (e.frame > frame || blocked) {
            // Later events of the same finger are blocked too and keep their order, so a begin,
            // move and end queued together play out over three frames.
            if (blocked && e.frame <= frame) e.frame = frame + 1;
            later.push_back(std::move(e));
            continue;
        }
        size_t k = Index(e.key);
        switch (e.kind) {
        case EventKind::KeyDown:
            if (!s.held[k]) s.down[k] = true;
            s.held[k] = true;
            break;
        case EventKind::KeyUp:
            if (s.held[k]) s.up[k] = true;
            s.held[k] = false;
            break;
        case EventKind::Begin: {
            if (FindTrack(e.finger)) break;  // already touching with this finger
            TouchTrack t;
            t.touch.fingerId = e.finger;
            t.touch.position = e.position;
            t.touch.phase = TouchPhase::Began;
            t.lastPosition = e.position;
            s.live[e.finger] = s.tracks.size();
            s.tracks.push_back(t);
            changed.insert(e.finger);
            break;
        }
        case EventKind::Move:
            if (TouchTrack* t = FindTrack(e.finger)) {
                if (t->touch.position.x != e.position.x || t->touch.position.y != e.position.y) {
                    // Measured from the position at the start of the frame: from (10, 10) to (13,
                    // 10) gives a delta of (3, 0).
                    t->touch.deltaPosition = Vector2(e.position.x - t->lastPosition.x, e.position.y - t->lastPosition.y);
                    t->touch.position = e.position;
                    t->touch.phase = TouchPhase::Moved;
                }
                // A move to the same spot stays Stationary but still uses up the finger's one
                // change for this frame.
                changed.insert(e.finger);
            }
            break;
        case EventKind::Keyboard:
            s.keyboardEvents.push_back(std::move(e.keyboard));
            break;
        case EventKind::End:
        case EventKind::Cancel:
            if (TouchTrack* t = FindTrack(e.finger)) {
                t->touch.phase = e.kind == EventKind::End ? TouchPhase::Ended : TouchPhase::Canceled;
                t->ending = true;
                s.live.erase(e.finger);
                // A new Begin of this finger now waits until the next frame, when the ended track
                // is gone, so one finger never has two tracks.
                changed.insert(e.finger);
            }
            break;
        }
    }
    std::swap(s.events, later);
    later.clear();
    s.touches.clear();
    for (auto& t : s.tracks) s.touches.push_back(t.touch);
    // Pointer emulation follows the first touch.
    bool wasHeld = s.mouseHeld;
    // Tracks keep the order they began in, so a second finger drives the mouse only once the first
    // one's track is gone.
    if (!s.touches.empty()) {
        const Touch& first = s.touches.front();
        s.mousePosition = first.position;
        bool ending = first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled;
        s.mouseDown = first.phase == TouchPhase::Began;
        s.mouseUp = ending && wasHeld;
        s.mouseHeld = !ending;
        if (s.mouseDown && ending) s.mouseUp = false;
    } else {
        s.mouseDown = false;
        s.mouseUp = wasHeld;
        s.mouseHeld = false;
    }
}

// Held keys, touches and the mouse position stay; only the one-frame flags are dropped.
void InputSystem::EndFrame() {
    InputState& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.mouseDown = false;
    s.mouseUp = false;
}

// Also drops pending events, held keys and the keyboard's open count.
void InputSystem::Reset() { S() = InputState{}; }

} // namespace engine
