/*
 * Holds the screen size, orientation, sleep timeout and auto-rotation flags in one shared state.
 * The setters store a value and record an event in DeviceLog. Resolution is the exception:
 * SetResolution only queues a request, and ApplyPendingResolution, which must be called each
 * frame, puts it into effect in a later frame.
 */
#include "engine/core/Screen.h"

#include "engine/core/DeviceLog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
namespace {

struct PendingResolution {
    int width;
    int height;
    bool fullScreen;
    int frame;  // the frame of the request
};

struct ScreenState {
    int width = 2400;
    int height = 1080;
    bool fullScreen = true;
    // Separate from width and height: SetResolution leaves it alone, and CurrentResolution returns
    // this and not the size in use.
    Resolution display{2400, 1080};
    // Holds one request, so a newer one replaces an older one not yet applied.
    std::optional<PendingResolution> pending;
    int sleepTimeout = Screen::SystemSetting;
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    // Indexed by orientation value; 0 and AutoRotation unused.
    std::array<bool, 6> autorotate{false, false, false, true, true, false};
};

ScreenState& S() {
    static ScreenState state;
    return state;
}

std::string SizeText(int width, int height, bool fullScreen) {
    return std::to_string(width) + "x" + std::to_string(height) + (fullScreen ? " fullscreen" : " windowed");
}

bool IsFixedOrientation(ScreenOrientation o) {
    // Relies on the fixed orientations being consecutive enum values. It also guards the
    // autorotate index.
    return o >= ScreenOrientation::Portrait && o <= ScreenOrientation::LandscapeRight;
}

} // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
bool Screen::FullScreen() { return S().fullScreen; }
Resolution Screen::CurrentResolution() { return S().display; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // A refused request leaves an earlier pending one in place.
    if (width < 1 || height < 1) {
        Log::Error("resolution " + std::to_string(width) + "x" + std::to_string(height) + " refused");
        return;
    }
    S().pending = PendingResolution{width, height, fullScreen, Time::FrameCount()};
    DeviceLog::Record(DeviceEventKind::ResolutionRequested, SizeText(width, height, fullScreen));
}

// A request made early in this frame (before this runs) still waits for the next one.
void Screen::ApplyPendingResolution() {
    ScreenState& s = S();
    // A request from frame 20 is held through frame 20, so Width and Height keep the old values
    // until this runs in frame 21.
    if (!s.pending || s.pending->frame >= Time::FrameCount()) return;
    s.width = s.pending->width;
    s.height = s.pending->height;
    s.fullScreen = s.pending->fullScreen;
    s.pending.reset();
    // Recorded apart from the request, so the log shows both when a change was asked for and when
    // it took effect.
    DeviceLog::Record(DeviceEventKind::ResolutionApplied, SizeText(s.width, s.height, s.fullScreen));
}

int Screen::SleepTimeout() { return S().sleepTimeout; }

void Screen::SetSleepTimeout(int timeout) {
    S().sleepTimeout = timeout;
    DeviceLog::Record(DeviceEventKind::SleepTimeout, std::to_string(timeout));
}

ScreenOrientation Screen::Orientation() { return S().orientation; }

void Screen::SetOrientation(ScreenOrientation orientation) {
    // Stored as given, without consulting the auto-rotation flags.
    S().orientation = orientation;
    DeviceLog::Record(DeviceEventKind::Orientation, EnumName(orientation));
}

bool Screen::Autorotate(ScreenOrientation orientation) {
    // The range test comes first, so AutoRotation and other non-fixed values give false without
    // touching the array.
    return IsFixedOrientation(orientation) && S().autorotate[static_cast<size_t>(orientation)];
}

void Screen::SetAutorotate(ScreenOrientation orientation, bool allowed) {
    if (!IsFixedOrientation(orientation)) {
        Log::Error("auto-rotation is set per fixed orientation, not " + EnumName(orientation));
        return;
    }
    S().autorotate[static_cast<size_t>(orientation)] = allowed;
    DeviceLog::Record(DeviceEventKind::Autorotate, EnumName(orientation) + (allowed ? " on" : " off"));
}

void Screen::Reset(const EngineConfig& config) {
    ScreenState& s = S();
    // Returns every setting to its default and drops a pending resolution, so this must come
    // before the sizes are taken from config.
    s = ScreenState{};
    s.width = config.screenWidth;
    s.height = config.screenHeight;
    s.display = Resolution{config.displayWidth, config.displayHeight};
}

} // namespace engine
