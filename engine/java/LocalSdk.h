#pragma once
// A local platform SDK plug-in for the Linux build: it answers the static calls of
// "com.vpsdk.JavaPlugin" as the phone's plug-in would, and reports by native messages to the
// scene object "VPListener" some frames later. One account is signed in per device; the
// device's accounts, agreements and local push notices live in a file of the persistent data
// folder, written atomically. A file that does not read is logged and left as it is: the
// device has no user until a new sign-in writes a fresh file.
#include "engine/java/JavaStub.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::java {

class LocalSdk : public StubFake {
public:
    static constexpr const char* PluginClass = "com.vpsdk.JavaPlugin";
    static constexpr const char* ListenerName = "VPListener";
    static constexpr const char* FileName = "local_sdk_account.json";
    // Frames between a call and its callback.
    static constexpr int AnswerFrames = 3;

    // Platform kinds ("EPlatformType") and the provider texts of the user record.
    static constexpr int Facebook = 0;
    static constexpr int GooglePlus = 1;
    static constexpr int Guest = 1000;
    // Response codes ("EResponseCode").
    static constexpr int CodeOK = 0;
    static constexpr int CodeFail = -1;
    static constexpr int CodeLoginCanceled = -3;
    static constexpr int CodeAlreadyLinked = 201;

    // Installs itself as the bridge's answer while it lives; the answer it replaced comes back
    // after it.
    LocalSdk();
    ~LocalSdk() override;
    LocalSdk(const LocalSdk&) = delete;
    LocalSdk& operator=(const LocalSdk&) = delete;

    std::optional<Value> AnswerStatic(const std::string& className, const std::string& member,
                                      const std::vector<Value>& args) override;

    // The device's user closes the next sign-in window: that login answers "didFailedLogin"
    // with -3.
    void CancelNextLogin() { cancelNext_ = true; }

    // What the plug-in showed: views, alerts, toasts, banners, the logo.
    struct Shown {
        std::string method;
        std::string text;
    };
    const std::vector<Shown>& ShownViews() const { return shown_; }

    struct PushNotice {
        int64_t dueUtcTicks = 0;
        std::string message;
        std::string soundName;
    };
    std::vector<PushNotice> PushNotices();
    // The device shows every stored notice whose due time has come, oldest due first: it is
    // recorded as shown ("LocalPushNotification"), leaves the file, and reaches "VPListener" as
    // "didReceivePushUrl" (a local notice carries no url: the text is empty) in the next frame.
    // Gives how many were shown; the program calls it once a frame.
    int DeliverDueNotices();

    // The file under the current persistent data folder.
    static std::string FilePath();

private:
    struct State;
    std::unique_ptr<State> state_;
    StubFake* previous_ = nullptr;
    bool cancelNext_ = false;
    std::vector<Shown> shown_;

    State& Loaded();
    void Save(State& state);
    // The answer of a sign-in window that cannot open or that the user closes, else none.
    std::optional<int> Refusal(bool possible);
    int Login(State& state, int kind);
    int LoginForLink(State& state, int kind, bool checkLinked);
    void Show(const std::string& method, const std::string& text);
};

} // namespace engine::java
