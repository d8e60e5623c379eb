#pragma once
// The phone's identity and its small services (host name, vibration). Values come from the
// engine config and are reset at every start.
#include "engine/core/Enum.h"

#include <string>
#include <vector>

namespace engine {

struct EngineConfig;

ENGINE_ENUM(SystemLanguage,
            (Arabic, 0), (Chinese, 1), (ChineseSimplified, 2), (ChineseTraditional, 3), (Dutch, 4), (English, 5),
            (French, 6), (German, 7), (Indonesian, 8), (Italian, 9), (Japanese, 10), (Korean, 11),
            (Portuguese, 12), (Russian, 13), (Spanish, 14), (Thai, 15), (Turkish, 16), (Vietnamese, 17),
            (Unknown, 18))

class Device {
public:
    // Configured, or 40 lower-case hexadecimal characters derived from the seed.
    static const std::string& DeviceId();
    static const std::string& DeviceName();
    static const std::string& DeviceModel();
    static const std::string& ProductName();
    static engine::SystemLanguage SystemLanguage();
    static const std::string& RegionTwoLetter();

    // The device's own name (its device name).
    static const std::string& HostName();
    // The configured addresses for the host name (default {"127.0.0.1"}); nothing for any
    // other name.
    static std::vector<std::string> ResolveHost(const std::string& name);
    // Tests: the addresses the host name resolves to.
    static void SetHostAddresses(std::vector<std::string> addresses);

    // One vibration, counted and recorded.
    static void Vibrate();
    static int VibrationCount();

    // Engine start.
    static void Reset(const EngineConfig& config);
};

} // namespace engine
