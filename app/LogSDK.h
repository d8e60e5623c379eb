#pragma once
// Vark::Platform::Log::LogSDK: the bridge to the Android log plug-in
// "com.varkgames.log.JavaPlugin". It reports activity (on gaining focus) and play time (on
// pause) with the build id, and mirrors focus and pause changes to the platform SDK's log. The
// first panel container initialised while no bridge is alive carries it.
#include "engine/core/Object.h"
#include "engine/java/Java.h"

#include <string>
#include <vector>

namespace Vark::Platform::Log {

class LogSDK : public engine::Cloneable<LogSDK> {
public:
    static constexpr const char* PluginClass = "com.varkgames.log.JavaPlugin";
    static constexpr const char* BuildId = "orv3";
    // The Android class whose static field "currentActivity" holds the current activity.
    static constexpr const char* mainActivity = engine::java::PlayerClassName;

    using Args = std::vector<engine::java::Value>;

    // Adds a bridge to the object when it exists and no bridge is alive.
    static void AddLogSDKComponent(const engine::Ref<engine::Object>& object);
    static engine::Ref<LogSDK> log() { return log_; }

    static void LogForActive(const std::string& buildId);
    static void LogForPlaytime(const std::string& buildId);
    static void LogForLogin(const std::string& buildId);
    static void InitSDK(int serviceMode) { SetLogServiceMode(serviceMode); }
    static void SetLogServiceMode(int serviceMode);

    // The plug-in's message callback.
    void messageByNative(const std::string& message);

    static void javaCall(const std::string& className, const std::string& method, const Args* args);
    static void javaCallStatic(const std::string& className, const std::string& method, const Args* args);
    static std::string javaCallStaticRet(const std::string& className, const std::string& method, const Args* args);
    static bool javaCallStaticRetBool(const std::string& className, const std::string& method, const Args* args);
    static int javaCallStaticRetInt(const std::string& className, const std::string& method, const Args* args);

    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pauseStatus) override;

private:
    static inline engine::Ref<LogSDK> log_;
};

} // namespace Vark::Platform::Log
