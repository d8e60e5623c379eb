#pragma once
// VPSDKSettings: the platform SDK's settings, read once from the built-in resource
// "VPSDK_Settings" (a JSON object of the fields below); without it, or with one that does not
// read, the defaults.
#include "engine/core/Json.h"

#include <string>

class VPSDKSettings {
public:
    static constexpr const char* ResourceName = "VPSDK_Settings";

    // The settings, loaded on first use and kept.
    static const VPSDKSettings& Settings();
    // The next Settings() reads the resource again.
    static void Forget();

    const std::string& GameKey() const { return gameKey; }
    // "alpha", "beta" or "real".
    const std::string& ServiceMode() const { return serviceMode; }
    bool IsGooglePlayBuild() const { return isGooglePlayBuild; }
    bool LandscapeMode() const { return landscapeMode; }
    const std::string& GoogleGameID() const { return googleGameID; }
    const std::string& GoogleClientID() const { return googleClientID; }
    const std::string& GoogleURLTypes() const { return googleURLTypes; }
    const std::string& FacebookID() const { return facebookID; }
    const std::string& FacebookDisplayName() const { return facebookDisplayName; }

    // The service mode's number: "alpha" -1, "beta" 0, "real" 1 in any case, anything else -1.
    int ServiceModeNumber() const;

    std::string gameKey;
    std::string serviceMode;
    bool isGooglePlayBuild = true;
    bool landscapeMode = true;
    std::string googleGameID;
    std::string googleClientID;
    std::string googleURLTypes;
    std::string facebookID;
    std::string facebookDisplayName;
    JSON_FIELDS(VPSDKSettings, gameKey, serviceMode, isGooglePlayBuild, landscapeMode, googleGameID, googleClientID,
                googleURLTypes, facebookID, facebookDisplayName)
};
