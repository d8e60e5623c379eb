/*
 * Wraps the platform SDK's Java plugin: each method turns into a static call on the plugin class,
 * with a log line that shows its arguments. Results that come later arrive as messages to the
 * VPListener object, which is why many methods call addListener first. InitSDK has to come before
 * handlers are set, because it empties the listener's slots. Secret keys go to the plugin in full
 * but are masked in the log, which only CallMasked takes care of; the other helpers log their
 * arguments as they are.
 */
#include "net/VPSDK.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/java/Java.h"
#include "net/VPListener.h"
#include "net/VPSDKSettings.h"

#include <vector>

namespace Vark::Platform {
namespace {

using engine::java::Value;

const char* BoolText(bool flag) { return flag ? "True" : "False"; }

std::string ArgsText(const std::vector<Value>& args) {
    std::string text;
    for (const Value& arg : args) {
        // The comma depends on the text gathered so far, so a leading argument with empty text
        // leaves no trace in the line.
        if (!text.empty()) text += ", ";
        text += arg.ToString();
    }
    return text;
}

// The prefix tells the kind of call. This writes to the engine log and must not use PushLog, which
// itself ends up here and would recurse without end.
void LogCall(const char* prefix, const std::string& method, const std::string& args) {
    engine::Log::Info(std::string(prefix) + VPSDK::PluginClass + " method : " + method + " args : " + args);
}

engine::java::Class Plugin() { return engine::java::Class(VPSDK::PluginClass); }

// No result: the call, then its line.
template <class... A>
void Call(const std::string& method, const A&... args) {
    // The line follows the call, so a plugin call that throws leaves none.
    Plugin().CallStatic(method, args...);
    LogCall("[javaCallStatic] : ", method, ArgsText({Value(args)...}));
}

// The same with a line whose secret arguments are masked.
template <class... A>
void CallMasked(const std::string& loggedArgs, const std::string& method, const A&... args) {
    // The plugin gets the real arguments and the log only `loggedArgs`. The caller builds that
    // text and must mask the secrets in it and keep it in step with the arguments.
    Plugin().CallStatic(method, args...);
    LogCall("[javaCallStatic] : ", method, loggedArgs);
}

// With a result: the line first, when there are arguments.
template <class... A>
std::string CallString(const std::string& method, const A&... args) {
    // Written before the call, so the attempt is on record even if the plugin fails. Calls without
    // arguments, such as javaGetUser, leave no line.
    if constexpr (sizeof...(A) > 0) LogCall("[javaCallStatic] : ", method, ArgsText({Value(args)...}));
    return Plugin().CallStaticString(method, args...);
}

template <class... A>
int CallInt(const std::string& method, const A&... args) {
    if constexpr (sizeof...(A) > 0) LogCall("[javaCallStaticRetInt] : ", method, ArgsText({Value(args)...}));
    return Plugin().CallStaticInt(method, args...);
}

} // namespace

std::string VPSDK::MaskedId(const std::string& id) {
    // Shows a quarter of the id, at most four characters, and keeps the length: 8 characters show
    // 2 and 6 stars, 20 show 4 and 16 stars. Ids under 4 characters are fully starred, and an
    // empty one stays empty.
    const size_t shown = std::min<size_t>(4, id.size() / 4);
    return id.substr(0, shown) + std::string(id.size() - shown, '*');
}

// Can be called before each request: it creates the listener only if no object has its name. The
// "(Clone)" form is looked for as well, so a copied listener counts as present.
void VPSDK::addListener() {
    std::string text;
    if (engine::Object::Find(ListenerName)) {
        text = "[VPSDK] addListener : VPListener is alreay loaded.";
    } else if (engine::Object::Find(std::string(ListenerName) + "(Clone)")) {
        text = "[VPSDK] addListener : VPListener(Clone) is alreay loaded.";
    } else {
        // Adding the component is what brings in VPListener::Awake, which registers the callback
        // names.
        engine::Object::Create(ListenerName)->AddComponent<VPListener>();
        text = "[VPSDK] addListener : VPListener is created.";
    }
    engine::Log::Info(text);
    PushLog(text);
}

void VPSDK::InitSDK() {
    // Empties the slots, so handlers assigned before InitSDK are lost; SampleScene sets its own
    // afterwards.
    VPListener::initListener();
    const VPSDKSettings& settings = VPSDKSettings::Settings();
    isGooglePlayBuild = settings.IsGooglePlayBuild();
    const int mode = settings.ServiceModeNumber();
    const engine::java::Object activity = engine::java::CurrentActivity();
    // The game key stays out of the log.
    CallMasked(ArgsText({Value(MaskedId(settings.GameKey())), Value(mode), Value(isGooglePlayBuild), Value(activity)}),
               "javaInitSDK", settings.GameKey(), mode, isGooglePlayBuild, activity);
}

std::string VPSDK::getServiceMode() { return CallString("javaGetServiceMode"); }

void VPSDK::setServiceMode(int mode) { Call("javaSetServiceMode", mode); }

std::optional<VPUser> VPSDK::getUser() {
    const std::string text = CallString("javaGetUser");
    // An empty answer and one that FromJson cannot read both come back as no user, and neither
    // pushes the lines below. Callers must test the result before using it.
    if (text.empty()) return std::nullopt;
    std::optional<VPUser> user = VPUser::FromJson(text);
    if (!user) return std::nullopt;
    // The uid is masked for the log only; the returned user carries it in full.
    PushLog("[getUser] user uid : " + MaskedId(user->uid));
    PushLog(std::string("[getUser] user.isAgreedPush : ") + BoolText(user->isAgreedPush));
    PushLog(std::string("[getUser] user.isAgreedNightPush : ") + BoolText(user->isAgreedNightPush));
    return user;
}

// Goes through Call, so the text reaches the plugin's log and also the engine log, as the argument
// of javaPushLog. Secrets have to be masked before they get here.
void VPSDK::PushLog(const std::string& text) { Call("javaPushLog", text); }

int VPSDK::Login(int platformType) {
    // The listener has to exist before the request, or there would be no object to receive
    // didFinishedLogin or didFailedLogin. The int returned is only the plugin's direct answer.
    addListener();
    return CallInt("javaLogin", platformType);
}

// Reports through its own success callback, didFinishedLoginForLink, so a handler on
// onFinishedLogin does not cover linking.
int VPSDK::LoginForLink(int platformType, bool checkLinked) {
    addListener();
    PushLog("[VPSDK] LoginForLink : " + std::to_string(platformType) + " checkLinked : " + BoolText(checkLinked));
    return CallInt("javaLoginForLink", platformType, checkLinked);
}

void VPSDK::ShowLoginPopup() { Call("javaShowLoginPopup"); }

void VPSDK::RestoreLogin() {
    addListener();
    Call("javaRestoreLogin");
}

void VPSDK::ShowLogoPopup(bool fixedRotation) {
    PushLog(std::string("[VPSDK] ShowLogoPopup : ") + BoolText(fixedRotation));
    Call("javaShowLogoPopup", engine::java::CurrentActivity());
}

void VPSDK::Logout() {
    // The outcome comes as didFinishedLogout or didFailedLogout.
    addListener();
    Call("javaLogout");
}

void VPSDK::SendLocalPushNotification(int interval, const std::string& message) {
    addListener();
    PushLog("[VPSDK] SendLocalPushNotification - interval : " + std::to_string(interval) + " message : " + message);
    Call("javaSendLocalPushNotification", interval, message);
}

void VPSDK::SendLocalPushNotificationEx(int interval, const std::string& message, const std::string& soundName) {
    addListener();
    PushLog("[VPSDK] SendLocalPushNotificationEx - interval : " + std::to_string(interval) + " message : " + message +
            " soundName : " + soundName);
    // The same Java method as the plain version; the third argument selects the form with a sound.
    Call("javaSendLocalPushNotification", interval, message, soundName);
}

void VPSDK::SetScreenOrientation(int orientation) {
    addListener();
    PushLog("[VPSDK] SetScreenOrientation - orientation : " + std::to_string(orientation));
}

void VPSDK::ShowLogViewer() {
    addListener();
    PushLog("[VPSDK] ShowLogViewer");
    Call("javaShowLogViewer");
}

void VPSDK::showAccountInfoPopup() {
    addListener();
    Call("javaShowAccountInfo");
}

void VPSDK::ClearAllCaches() {
    PushLog("[VPSDK] ClearAllCaches");
    Call("javaClearAllCaches");
}

// Only shows a text and expects no answer, so no listener is created. That lets the listener's own
// handlers use it freely.
void VPSDK::ShowAlertDialog(const std::string& text) { Call("javaShowAlert", text); }

void VPSDK::ShowToastMessage(const std::string& text) { Call("javaShowToastMessage", text); }

void VPSDK::ShowAlertLinkConfirm() {
    PushLog("[VPSDK] ShowAlertLinkConfirm");
    Call("javaShowAlertLinkConfirm");
}

// The answer, didFinishedGetAccountLinkStatus, passes no data to its slot; SampleScene reads the
// user again when it arrives.
void VPSDK::GetAccountLinkStatus() {
    addListener();
    Call("javaGetAccountLinkStatus");
}

void VPSDK::ShowAlertAccountInfo(const std::string& text) {
    PushLog("[VPSDK] ShowAlertAccountInfo : " + text);
    Call("javaShowAlertAccountInfo", text);
}

void VPSDK::ShowBanner(const std::string& name) {
    // The banner answers through didReceivedBannerLink and didFinishedBanner, so the listener is
    // made first.
    addListener();
    Call("javaShowBanner", name);
}

void VPSDK::ShowBannerTestPopup() {
    PushLog("[VPSDK] ShowBannerTestPopup");
    Call("javaShowBannerTestPopup");
}

void VPSDK::ShowSupportView() {
    addListener();
    PushLog("[VPSDK] ShowSupportView");
    Call("javaShowSupportView");
}

void VPSDK::ShowAgreementView(const std::string& message) {
    addListener();
    PushLog("[VPSDK] ShowAgreementView");
    Call("javaShowAgreementView", message);
}

void VPSDK::AgreePushNotification(bool agreed) {
    addListener();
    PushLog(std::string("[VPSDK] AgreePushNotification : ") + BoolText(agreed));
    Call("javaAgreePushNotification", agreed);
}

// Consent for the night is a separate plugin call; neither method changes the other's setting
// here.
void VPSDK::AgreeNightPushNotification(bool agreed) {
    addListener();
    PushLog(std::string("[VPSDK] AgreeNightPushNotification : ") + BoolText(agreed));
    Call("javaAgreeNightPushNotification", agreed);
}

// Call logs after the plugin returns, so a crash inside the call leaves no line in the engine log.
void VPSDK::ForceCrash() { Call("javaForceCrash"); }

void VPSDK::CheckAppPermission(const std::string& buildId) { Call("javaCheckAppPermission", buildId); }

void VPSDK::ShowWebView(const std::string& url, bool fullScreen) {
    addListener();
    Call("javaShowWebview", url, fullScreen);
}

void VPSDK::ShowPermissionAlert() {
    addListener();
    Call("javaShowPermissionAlert");
}

void VPSDK::ShowCouponPopup() {
    addListener();
    Call("javaShowCouponPopup");
}

void VPSDK::javaInitPush(const std::string& appId, const std::string& apiKey) {
    const engine::java::Object activity = engine::java::CurrentActivity();
    // The app id is logged in clear and the API key masked. With plain Call the whole key would be
    // written to the log.
    CallMasked(ArgsText({Value(appId), Value(MaskedId(apiKey)), Value(activity)}), "javaInitPush", appId, apiKey,
               activity);
}

// Only logs the text; it touches neither the listener nor its slots.
void VPSDK::messageByNative(const std::string& message) {
    engine::Log::Info("[messageByNative] message : " + message);
}

} // namespace Vark::Platform
