/*
 * Carries calls from the game to static methods of a Java plug-in and writes them to the engine
 * log. The LogFor methods wrap the build id in an argument list and go through javaCallStatic. The
 * focus and pause events start those reports and then push a line to VPSDK. The javaCallStaticRet
 * methods run the same static call but convert its result to text, bool or int.
 */
#include "app/LogSDK.h"

#include "engine/core/Log.h"
#include "net/VPSDK.h"

namespace Vark::Platform::Log {
namespace {

using engine::java::detail::CallKind;

// A null list gives empty text. The separator depends on the text so far, so the values a and b
// give "a, b" with no leading comma.
std::string ArgsText(const LogSDK::Args* args) {
    std::string text;
    if (!args) return text;
    for (const engine::java::Value& arg : *args) {
        if (!text.empty()) text += ", ";
        text += arg.ToString();
    }
    return text;
}

void LogCall(const char* prefix, const std::string& className, const std::string& method, const LogSDK::Args* args) {
    engine::Log::Info(prefix + className + " method : " + method + " args : " + ArgsText(args));
}

// The one path for static calls; a null argument list becomes an empty one, so callers may pass
// null for a method without arguments.
engine::java::Value CallStatic(const std::string& className, const std::string& method, const LogSDK::Args* args) {
    return engine::java::detail::Invoke(CallKind::Static, className, 0, method,
                                        args ? *args : LogSDK::Args());
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

} // namespace

void LogSDK::AddLogSDKComponent(const engine::Ref<engine::Object>& object) {
    // While log_ is held, further objects get no second bridge, so the first one stays in use.
    if (!object || log_) return;
    log_ = object->AddComponent<LogSDK>();
}

void LogSDK::Awake() {
    Handle("messageByNative", [this](const std::string& message) { messageByNative(message); });
}

void LogSDK::LogForActive(const std::string& buildId) {
    Args args{engine::java::Value(buildId)};
    javaCallStatic(PluginClass, "javaLogForActive", &args);
}

void LogSDK::LogForPlaytime(const std::string& buildId) {
    Args args{engine::java::Value(buildId)};
    javaCallStatic(PluginClass, "javaLogForPlaytime", &args);
}

void LogSDK::LogForLogin(const std::string& buildId) {
    Args args{engine::java::Value(buildId)};
    javaCallStatic(PluginClass, "javaLogForLogin", &args);
}

void LogSDK::SetLogServiceMode(int serviceMode) {
    // The activity is read afresh on each call and goes first in the list, ahead of the mode; the
    // Java method receives them in this order.
    engine::java::Object activity = engine::java::Class(mainActivity).GetStaticObject("currentActivity");
    Args args{engine::java::Value(activity), engine::java::Value(serviceMode)};
    javaCallStatic(PluginClass, "javaSetLogServiceMode", &args);
}

void LogSDK::messageByNative(const std::string& message) {
    engine::Log::Info("[messageByNative] message : " + message);
}

void LogSDK::javaCall(const std::string& className, const std::string& method, const Args* args) {
    // The call comes before its log line, so an exception from Invoke would leave no line. A null
    // list is still logged here, with empty args text.
    engine::java::detail::Invoke(CallKind::Instance, className, 0, method, args ? *args : Args());
    LogCall("[javaCall] : ", className, method, args);
}

void LogSDK::javaCallStatic(const std::string& className, const std::string& method, const Args* args) {
    CallStatic(className, method, args);
    LogCall("[javaCallStatic] : ", className, method, args);
}

std::string LogSDK::javaCallStaticRet(const std::string& className, const std::string& method, const Args* args) {
    // Here the line comes before the call, and a null list makes the call without one. The bool
    // and int forms follow the same rule.
    if (args) LogCall("[javaCallStatic] : ", className, method, args);
    return CallStatic(className, method, args).Text();
}

bool LogSDK::javaCallStaticRetBool(const std::string& className, const std::string& method, const Args* args) {
    if (args) LogCall("[javaCallStaticRetBool] : ", className, method, args);
    return CallStatic(className, method, args).Bool();
}

int LogSDK::javaCallStaticRetInt(const std::string& className, const std::string& method, const Args* args) {
    if (args) LogCall("[javaCallStaticRetInt] : ", className, method, args);
    return CallStatic(className, method, args).Int();
}

void LogSDK::OnApplicationFocus(bool hasFocus) {
    // Gaining focus reports activity and checks the permission; losing it just pushes the line
    // below.
    if (hasFocus) {
        LogForActive(BuildId);
        Vark::Platform::VPSDK::CheckAppPermission(BuildId);
    }
    Vark::Platform::VPSDK::PushLog(std::string("[OnApplicationFocus] hasFocus : ") + BoolText(hasFocus));
}

void LogSDK::OnApplicationPause(bool pauseStatus) {
    // Play time is reported on entering the pause, not on resuming.
    if (pauseStatus) LogForPlaytime(BuildId);
    Vark::Platform::VPSDK::PushLog(std::string("[OnApplicationPause] pauseStatus : ") + BoolText(pauseStatus));
}

} // namespace Vark::Platform::Log
