/*
 * Receives the platform SDK's messages by name and passes them on to the static slots. Awake
 * registers every did... method under its own name; when such a message arrives, the method logs
 * it and invokes the matching slot with the text, or with nothing where the slot takes no
 * argument. The slots belong to the class and not to the component, so handlers can be set before
 * a listener object exists and stay set after it is gone. initListener is what empties them.
 */
#include "net/VPListener.h"

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "net/VPSDK.h"

namespace Vark::Platform {
namespace {

// The code as an integer for the log line; a text that is not one is logged and reads 0.
int CodeNumber(const char* callback, const std::string& code) {
    // The number serves the log line only; the slots are given the original text. "-3" is logged
    // as -3, while "abc" gives a warning and then 0.
    int32_t number = 0;
    if (engine::TryParseInt32(code, number)) return number;
    engine::Log::Warning(std::string("[VPListener] ") + callback + " code '" + code + "' is not a number");
    return 0;
}

void Line(const std::string& text) { engine::Log::Info("[VPListener] " + text); }

} // namespace

// Run by VPSDK::InitSDK. The slots are static, so without this the handlers of an earlier start
// would still be called, possibly on objects that no longer exist.
void VPListener::initListener() {
    engine::Log::Info("[VPListener] initListener");
    // A slot added to the class needs its line here too, or its handlers survive a new
    // initialisation.
    onFinishedShowLogo.Clear();
    onFinishedLogin.Clear();
    onFinishedLoginForLink.Clear();
    onFailedLogin.Clear();
    onFinishedLogout.Clear();
    onFailedLogout.Clear();
    onNotConnectedNetwork.Clear();
    onAgreedTerms.Clear();
    onAgreedTermsAndNightPush.Clear();
    onReceivedResponseCode.Clear();
    onAllowedPermissions.Clear();
    onReceivePushUrl.Clear();
    onFinishedGetAccountLinkStatus.Clear();
    onTerminateApp.Clear();
    onReceivedBannerLink.Clear();
    onFinishedBanner.Clear();
    onFinishedAgreedPush.Clear();
}

void VPListener::Awake() {
    using Method = void (VPListener::*)(const std::string&);
    // The strings are the keys under which messages are found, so they must stay as the SDK sends
    // them even if a C++ method is renamed. A new callback needs a row here; declaring the method
    // alone does not make it reachable by name.
    const std::pair<const char*, Method> methods[] = {
        {"didFinishedShowLogo", &VPListener::didFinishedShowLogo},
        {"didFinishedLogin", &VPListener::didFinishedLogin},
        {"didFinishedLoginForLink", &VPListener::didFinishedLoginForLink},
        {"didFailedLogin", &VPListener::didFailedLogin},
        {"didFinishedLogout", &VPListener::didFinishedLogout},
        {"didFailedLogout", &VPListener::didFailedLogout},
        {"didNotConnectedNetwork", &VPListener::didNotConnectedNetwork},
        {"didAgreedTerms", &VPListener::didAgreedTerms},
        {"didAgreedTermsAndNightPush", &VPListener::didAgreedTermsAndNightPush},
        {"didReceivedResponseCode", &VPListener::didReceivedResponseCode},
        {"didAllowedPermissions", &VPListener::didAllowedPermissions},
        {"didReceivePushUrl", &VPListener::didReceivePushUrl},
        {"didFinishedGetAccountLinkStatus", &VPListener::didFinishedGetAccountLinkStatus},
        {"didTerminateApp", &VPListener::didTerminateApp},
        {"didReceivedBannerLink", &VPListener::didReceivedBannerLink},
        {"didFinishedBanner", &VPListener::didFinishedBanner},
        {"didFinishedAgreedPush", &VPListener::didFinishedAgreedPush},
    };
    // The table is local to Awake, so the closure takes its own copy of the method pointer. It
    // also holds `this` and must not be called once the component is destroyed.
    for (const auto& [name, method] : methods)
        Handle(name, [this, method = method](const std::string& text) { (this->*method)(text); });
}

void VPListener::didFinishedShowLogo(const std::string&) {
    Line("didFinishedShowLogo");
    // The one callback that can stop before its slot: without an object named "LogoScene" the
    // handlers are not told that the logo has finished.
    if (!engine::Object::Find("LogoScene")) {
        engine::Log::Warning("LogoScene object is not found. Put in LogoScene object in your scene.");
        return;
    }
    onFinishedShowLogo.Invoke();
}

// The message text is dropped. A handler that needs the account asks VPSDK::getUser, as
// SampleScene does.
void VPListener::didFinishedLogin(const std::string&) {
    Line("didFinishedLogin");
    onFinishedLogin.Invoke();
}

void VPListener::didFinishedLoginForLink(const std::string&) {
    Line("didFinishedLoginForLink");
    onFinishedLoginForLink.Invoke();
}

void VPListener::didFailedLogin(const std::string& code) {
    // Logged before the handlers run, so the line is there even if one of them throws.
    Line("didFailedLogin : " + std::to_string(CodeNumber("didFailedLogin", code)));
    onFailedLogin.Invoke(code);
}

void VPListener::didFinishedLogout(const std::string&) {
    Line("didFinishedLogout");
    onFinishedLogout.Invoke();
}

void VPListener::didFailedLogout(const std::string&) {
    Line("didFailedLogout");
    onFailedLogout.Invoke();
}

void VPListener::didNotConnectedNetwork(const std::string&) {
    Line("didNotConnectedNetwork");
    onNotConnectedNetwork.Invoke();
}

void VPListener::didAgreedTerms(const std::string&) {
    // Unlike the callbacks that use Line, the two terms callbacks log through the plugin. PushLog
    // also leaves a line in the engine log, so the text shows up in both.
    VPSDK::PushLog("[VPListener] didAgreedTerms");
    onAgreedTerms.Invoke();
}

void VPListener::didAgreedTermsAndNightPush(const std::string&) {
    VPSDK::PushLog("[VPListener] didAgreedTermsAndNightPush");
    onAgreedTermsAndNightPush.Invoke();
}

void VPListener::didReceivedResponseCode(const std::string& code) {
    Line("didReceivedResponseCode : " + std::to_string(CodeNumber("didReceivedResponseCode", code)));
    onReceivedResponseCode.Invoke(code);
}

// The answer is forwarded as text and not turned into a bool; the handler has to interpret it.
void VPListener::didAllowedPermissions(const std::string& isAllowedAll) {
    Line("didAllowedPermissions - isAllowedAll : " + isAllowedAll);
    onAllowedPermissions.Invoke(isAllowedAll);
}

void VPListener::didReceivePushUrl(const std::string& url) {
    Line("didReceivePushUrl : " + url);
    onReceivePushUrl.Invoke(url);
}

void VPListener::didFinishedGetAccountLinkStatus(const std::string&) {
    Line("didFinishedGetAccountLinkStatus");
    onFinishedGetAccountLinkStatus.Invoke();
}

// Nothing is shut down here. With an empty slot the message has no effect beyond its log line.
void VPListener::didTerminateApp(const std::string&) {
    Line("didTerminateApp");
    onTerminateApp.Invoke();
}

void VPListener::didReceivedBannerLink(const std::string& url) {
    Line("didReceivedBannerLink : " + url);
    onReceivedBannerLink.Invoke(url);
}

// The banner's name goes along so that one handler can tell several banners apart.
void VPListener::didFinishedBanner(const std::string& name) {
    Line("didFinishedBanner - name : " + name);
    onFinishedBanner.Invoke(name);
}

void VPListener::didFinishedAgreedPush(const std::string&) {
    Line("didFinishedAgreedPush");
    onFinishedAgreedPush.Invoke();
}

} // namespace Vark::Platform
