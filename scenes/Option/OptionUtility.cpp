/*
 * Switches the screen between a 720-line resolution and the recorded device size, storing the
 * choice, and decides whether a platform user id may be displayed.
 */
#include "scenes/Option/OptionUtility.h"

#include "app/GameGlobal.h"
#include "app/GameSetting.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

void OptionUtility::SetGameResolution(bool isOn) {
    if (isOn) {
        const int height = engine::Screen::Height();
        // Multiplying before dividing keeps the ratio: 720 / 1080 alone would be 0 in integers. A
        // 1366x768 screen gives 1366 * 720 / 768 = 1280, the fraction dropped.
        const int width = height > 0 ? engine::Screen::Width() * kGameHeight / height : 0;
        engine::Screen::SetResolution(width, kGameHeight, true);
    } else {
        engine::Screen::SetResolution(GameSetting::GetSetting_Int(SettingType::OriginalWidth),
                                      GameSetting::GetSetting_Int(SettingType::OriginalHeight), true);
    }
    GameSetting::UpdateSetting(SettingType::GameResolution, isOn);
    engine::Canvas::ForceUpdateCanvases();
}

std::string OptionUtility::PublicUserKey(const VPUser& user) {
    const std::string& key = user.platformUID;
    if (key.empty()) return {};
    const std::string device = engine::Device::DeviceId();
    const std::string secrets[] = {GameGlobal::GetDeviceID(), user.accessToken, user.refreshToken, user.gameToken,
                                   user.pushToken};
    // The device id counts even as part of the key. Every string contains the empty one, so an
    // unknown device id must be skipped or each key would be withheld.
    bool secret = !device.empty() && key.find(device) != std::string::npos;
    for (const std::string& s : secrets) secret = secret || (!s.empty() && key == s);
    if (!secret) return key;
    engine::Log::Error("[OptionUtility] the platform user id is not shown: it holds a secret of the device or the sign-in");
    return {};
}
