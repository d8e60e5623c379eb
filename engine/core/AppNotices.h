#pragma once
// Application focus and pause notices: queued, delivered in the input phase of the next frame
// to every enabled component active in the hierarchy.
#include <functional>

namespace engine {

class AppNotices {
public:
    static void Pause(bool paused);
    static void Focus(bool focused);
    // Going to the background: focus(false), then pause(true).
    static void GoToBackground();
    // Coming back: pause(false), then focus(true).
    static void ComeBack();
    // Runs on every pause(true), before the components hear it (preferences are saved here).
    static void SetPauseListener(std::function<void(bool)> listener);

    // Loop side.
    static void Deliver();
    static void Reset();
};

} // namespace engine
