#pragma once
// Keys and touches: injected events become the frame's input state in the input phase.
#include "engine/core/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class KeyCode {
    None = 0,
    Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    BackQuote = 96,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Max = 512
};

// "Escape", "A", "F1", "Alpha0", "Space", "BackQuote"... (for input scripts); None when unknown.
KeyCode KeyCodeFromName(const std::string& name);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// What the on-screen keyboard delivered: typed text (raw bytes, as the keyboard gave them), or
// the user closing it with done or cancel.
enum class KeyboardEventKind { Text, Done, Cancel };

struct KeyboardEvent {
    KeyboardEventKind kind = KeyboardEventKind::Text;
    std::string text;
};

class Input {
public:
    static bool GetKeyDown(KeyCode code);
    static bool GetKey(KeyCode code);
    static bool GetKeyUp(KeyCode code);
    static int TouchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    // Pointer emulation follows the first touch.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    // This frame's keyboard events, in the order injected.
    static const std::vector<KeyboardEvent>& KeyboardEvents();
};

// The phone's on-screen keyboard. Headless nothing shows: the field being edited opens and
// closes it, and both are recorded.
class TouchScreenKeyboard {
public:
    static void Open();
    static void Close();
    static bool visible();
    // Times opened since the engine started.
    static int OpenCount();
};

// Injection: events take effect in the input phase of the next frame.
class InputSim {
public:
    static void KeyDown(KeyCode code);
    static void KeyUp(KeyCode code);
    static void TouchBegin(int finger, Vector2 position);
    static void TouchMove(int finger, Vector2 position);
    static void TouchEnd(int finger);
    static void TouchCancel(int finger);
    // Began in one frame, Ended in the next.
    static void Tap(Vector2 position, int finger = 0);
    // Begin at `from`, `frames` moves to `to`, then end; spread over the following frames.
    static void Drag(Vector2 from, Vector2 to, int frames, int finger = 0);
    // The on-screen keyboard: text typed or pasted, then done or cancel.
    static void TypeText(std::string_view utf8);
    static void KeyboardDone();
    static void KeyboardCancel();
    static size_t PendingEvents();
};

// Loop side.
class InputSystem {
public:
    static void BeginFrame();  // phase 2
    static void EndFrame();    // phase 13: went-down and went-up flags cleared
    static void Reset();
};

} // namespace engine
