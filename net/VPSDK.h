#pragma once
// VPSDK: the bridge to the platform SDK plug-in "com.vpsdk.JavaPlugin" (static methods named
// "java" followed by the operation), with its listener object "VPListener" that receives the
// SDK's callbacks.
#include <string>

class VPSDK {
public:
    VPSDK() = delete;

    static constexpr const char* PluginClass = "com.vpsdk.JavaPlugin";
    static constexpr const char* ListenerName = "VPListener";

    // Asks the SDK to check the application's permissions for that build.
    static void CheckAppPermission(const std::string& buildId);
    // Hands a text to the SDK's log push.
    static void PushLog(const std::string& text);
    // Makes sure the listener object exists, then asks the SDK to show the banner ("end": the
    // exit banner).
    static void ShowBanner(const std::string& name);
};
