#pragma once
// The screen: its size in pixels, the display's native size, sleep and orientation settings.
// A resolution change takes effect at the start of the next frame.
#include "engine/core/Enum.h"

namespace engine {

struct EngineConfig;

struct Resolution {
    int width = 0;
    int height = 0;
    friend bool operator==(const Resolution&, const Resolution&) = default;
};

ENGINE_ENUM(ScreenOrientation, (Portrait, 1), (PortraitUpsideDown, 2), (LandscapeLeft, 3), (LandscapeRight, 4),
            (AutoRotation, 5))

class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int Width();
    static int Height();
    static bool FullScreen();
    // The display's native size; SetResolution does not change it.
    static Resolution CurrentResolution();
    // Applies at the next frame start; a size below one pixel is refused with an error line.
    static void SetResolution(int width, int height, bool fullScreen);

    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);

    // Starts as AutoRotation with the landscape orientations allowed and portrait not.
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
    // Whether auto-rotation may turn the screen to that orientation (not AutoRotation itself).
    static bool Autorotate(ScreenOrientation orientation);
    static void SetAutorotate(ScreenOrientation orientation, bool allowed);

    // Frame start: the resolution requested in an earlier frame takes effect.
    static void ApplyPendingResolution();
    // Engine start.
    static void Reset(const EngineConfig& config);
};

} // namespace engine
