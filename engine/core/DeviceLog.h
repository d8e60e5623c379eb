#pragma once
// What the device services would have done on a phone, recorded for tests: vibrations, opened
// URLs, clipboard, resolution, quality and screen changes, quit and kill requests.
#include "engine/core/Enum.h"

#include <string>
#include <vector>

namespace engine {

ENGINE_ENUM(DeviceEventKind,
            (Vibrate, 0), (OpenUrl, 1), (ClipboardSet, 2), (ResolutionRequested, 3), (ResolutionApplied, 4),
            (TargetFrameRate, 5), (SleepTimeout, 6), (Orientation, 7), (Autorotate, 8), (QualityLevel, 9),
            (ShadowDistance, 10), (GraphicsTier, 11), (Quit, 12), (KillProcess, 13))

struct DeviceEvent {
    int frame;
    DeviceEventKind kind;
    std::string value;
};

class DeviceLog {
public:
    static void Record(DeviceEventKind kind, std::string value);
    static const std::vector<DeviceEvent>& Events();
    // The values recorded for one kind, in order.
    static std::vector<std::string> Values(DeviceEventKind kind);
    static int Count(DeviceEventKind kind);
    static void Clear();
};

} // namespace engine
