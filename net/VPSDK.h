#pragma once
// VPSDK: the bridge to the platform SDK plug-in "com.vpsdk.JavaPlugin". Each operation is a
// static call of the plug-in's method named "java" and the operation; the plug-in answers
// later by messages to the scene object "VPListener", which the operations marked below make
// sure of first.
#include "net/VPUser.h"

#include <optional>
#include <string>

namespace Vark::Platform {

class VPSDK {
public:
    VPSDK() = delete;

    static constexpr const char* PluginClass = "com.vpsdk.JavaPlugin";
    static constexpr const char* ListenerName = "VPListener";

    // Copied from the settings by InitSDK.
    static inline bool isGooglePlayBuild = false;

    // Empties the listener's slots, then hands the settings' game key, service mode number and
    // store-build flag to the plug-in with the activity.
    static void InitSDK();
    static std::string getServiceMode();
    static void setServiceMode(int mode);
    // The signed-in user, none when the plug-in answers an empty text or one that is not a
    // JSON object (logged).
    static std::optional<VPUser> getUser();
    static void PushLog(const std::string& text);
    // Listener first (as every operation below that says so).
    static int Login(int platformType);
    static int LoginForLink(int platformType, bool checkLinked);
    static void ShowLoginPopup();
    static void RestoreLogin();  // listener
    static void ShowLogoPopup(bool fixedRotation);
    static void Logout();  // listener
    static void SendLocalPushNotification(int interval, const std::string& message);  // listener
    static void SendLocalPushNotificationEx(int interval, const std::string& message,
                                            const std::string& soundName);  // listener
    // Logs only; no plug-in call.
    static void SetScreenOrientation(int orientation);  // listener
    static void ShowLogViewer();                        // listener
    static void showAccountInfoPopup();                 // listener
    static void ClearAllCaches();
    static void ShowAlertDialog(const std::string& text);
    static void ShowToastMessage(const std::string& text);
    static void ShowAlertLinkConfirm();
    static void GetAccountLinkStatus();  // listener
    static void ShowAlertAccountInfo(const std::string& text);
    // "end": the exit banner.
    static void ShowBanner(const std::string& name);  // listener
    static void ShowBannerTestPopup();
    static void ShowSupportView();                              // listener
    static void ShowAgreementView(const std::string& message);  // listener
    static void AgreePushNotification(bool agreed);             // listener
    static void AgreeNightPushNotification(bool agreed);        // listener
    static void ForceCrash();
    // Asks the plug-in to check the application's permissions for that build.
    static void CheckAppPermission(const std::string& buildId);
    static void ShowWebView(const std::string& url, bool fullScreen);  // listener
    static void ShowPermissionAlert();                                 // listener
    static void ShowCouponPopup();                                     // listener
    static void javaInitPush(const std::string& appId, const std::string& apiKey);

    // A message from the native side for the object that carries the bridge: logged only.
    static void messageByNative(const std::string& message);
    static void initRootViewController() {}

    // Creates the listener object unless one named "VPListener" or "VPListener(Clone)" exists.
    static void addListener();

    // An id for log lines: its first characters (at most four, a quarter of it) and stars.
    static std::string MaskedId(const std::string& id);
};

} // namespace Vark::Platform
