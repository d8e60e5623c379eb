#include "engine/java/LocalSdk.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/Fs.h"
#include "engine/core/Object.h"
#include "engine/java/Java.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

const char* const kPlugin = java::LocalSdk::PluginClass;

// The "VPListener" object: notes each callback as "method:text".
class Recorder : public Cloneable<Recorder> {
public:
    static inline std::vector<std::string> received;
    void Awake() override {
        for (const char* name :
             {"didFinishedLogin", "didFailedLogin", "didFinishedLoginForLink", "didReceivedResponseCode",
              "didFinishedLogout", "didFailedLogout", "didFinishedBanner", "didAgreedTerms", "didFinishedAgreedPush",
              "didFinishedShowLogo", "didFinishedGetAccountLinkStatus", "didReceivePushUrl"})
            Handle(name, [name](const std::string& text) { received.push_back(std::string(name) + ":" + text); });
    }
};

class LocalSdkTest : public EngineFixture {
protected:
    TempFolder data;
    std::unique_ptr<java::LocalSdk> sdk;
    java::Class plugin{kPlugin};

    void Configure(EngineConfig& config) override { config.persistentDataPath = data.Path(); }
    void SetUp() override {
        EngineFixture::SetUp();
        sdk = std::make_unique<java::LocalSdk>();
        AddListener();
    }
    void TearDown() override {
        sdk.reset();
        EngineFixture::TearDown();
    }
    void AddListener() {
        Recorder::received.clear();
        Object::Create(java::LocalSdk::ListenerName)->AddComponent<Recorder>();
    }
    // The program ends and starts again on the same device.
    void Restart() {
        sdk.reset();
        EngineFixture::TearDown();
        EngineFixture::SetUp();
        sdk = std::make_unique<java::LocalSdk>();
        AddListener();
    }
    // Runs until the answers of the calls made are in; gives them and forgets them.
    std::vector<std::string> Answers() {
        Engine::RunFrames(java::LocalSdk::AnswerFrames);
        std::vector<std::string> answers = std::move(Recorder::received);
        Recorder::received.clear();
        return answers;
    }
    nlohmann::ordered_json User() {
        const std::string text = plugin.CallStaticString("javaGetUser");
        return text.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(text);
    }
    std::string FileText() { return Fs::ReadAllText(java::LocalSdk::FilePath()); }
};

using Answered = std::vector<std::string>;

TEST_F(LocalSdkTest, AGuestSignsInAndTheListenerHearsItSomeFramesLater) {
    EXPECT_TRUE(User().is_null());
    EXPECT_EQ(plugin.CallStaticInt("javaLogin", 1000), 0);
    Engine::RunFrames(java::LocalSdk::AnswerFrames - 1);
    EXPECT_TRUE(Recorder::received.empty());
    EXPECT_EQ(Answers(), Answered{"didFinishedLogin:"});

    const nlohmann::ordered_json user = User();
    const std::vector<std::string> keys = {
        "id", "platformUID", "provider", "gameID", "email", "name", "pictureURL", "gender", "market",
        "accessTokenPlatform", "refreshTokenPlatform", "locale", "pushToken", "gameToken", "isLinked",
        "facebookID", "googlePlusID", "googlePlayID", "facebookEmail", "googlePlusEmail", "googlePlayEmail",
        "appleID", "blockReason", "blockStartDate", "blockEndDate", "isAgreedPush", "isAgreedNightPush"};
    std::vector<std::string> given;
    for (const auto& [key, value] : user.items()) {
        given.push_back(key);
        EXPECT_TRUE(value.is_string()) << key;
    }
    EXPECT_EQ(given, keys);
    EXPECT_EQ(user["provider"], "1");
    EXPECT_EQ(user["isLinked"], "");
    EXPECT_NE(user["id"], "");
    EXPECT_NE(user["accessTokenPlatform"], "");
    EXPECT_NE(user["accessTokenPlatform"], user["refreshTokenPlatform"]);
    EXPECT_TRUE(Fs::FileExists(java::LocalSdk::FilePath()));
}

TEST_F(LocalSdkTest, EachCallAnswersAsThePlatformWould) {
    struct Case {
        const char* what;
        std::function<int(java::LocalSdk&, java::Class&)> call;
        int returned;
        Answered answers;
    };
    const std::vector<Case> cases = {
        {"a cancelled sign-in", [](java::LocalSdk& s, java::Class& p) { s.CancelNextLogin(); return p.CallStaticInt("javaLogin", 0); },
         0, {"didFailedLogin:-3"}},
        {"a kind the game does not offer", [](java::LocalSdk&, java::Class& p) { return p.CallStaticInt("javaLogin", 1001); },
         -1, {"didFailedLogin:-1"}},
        {"a link with nobody signed in", [](java::LocalSdk&, java::Class& p) { return p.CallStaticInt("javaLoginForLink", 0, true); },
         -1, {"didFailedLogin:-1"}},
        {"a log-out with nobody signed in", [](java::LocalSdk&, java::Class& p) { p.CallStatic("javaLogout"); return 0; },
         0, {"didFailedLogout:"}},
        {"a restore with nobody signed in", [](java::LocalSdk&, java::Class& p) { p.CallStatic("javaRestoreLogin"); return 0; },
         0, {"didFailedLogin:-1"}},
        {"the exit banner", [](java::LocalSdk&, java::Class& p) { p.CallStatic("javaShowBanner", "end"); return 0; },
         0, {"didFinishedBanner:end"}},
        {"the terms", [](java::LocalSdk&, java::Class& p) { p.CallStatic("javaShowAgreementView", ""); return 0; },
         0, {"didAgreedTerms:"}},
        {"the logo", [](java::LocalSdk&, java::Class& p) { p.CallStatic("javaShowLogoPopup", java::CurrentActivity()); return 0; },
         0, {"didFinishedShowLogo:"}},
        {"the link status", [](java::LocalSdk&, java::Class& p) { p.CallStatic("javaGetAccountLinkStatus"); return 0; },
         0, {"didFinishedGetAccountLinkStatus:"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.call(*sdk, plugin), c.returned) << c.what;
        EXPECT_EQ(Answers(), c.answers) << c.what;
        EXPECT_TRUE(User().is_null()) << c.what;
    }
    // The agreed terms are the device's, kept with nobody signed in.
    EXPECT_NE(FileText().find("\"termsAgreed\":true"), std::string::npos);
}

TEST_F(LocalSdkTest, AnAccountLinksAKindThatNoOtherAccountHolds) {
    plugin.CallStaticInt("javaLogin", 1000);
    Answers();
    const std::string guest = User()["id"].get<std::string>();

    EXPECT_EQ(plugin.CallStaticInt("javaLoginForLink", 0, true), 0);
    EXPECT_EQ(Answers(), Answered{"didFinishedLoginForLink:"});
    EXPECT_NE(User()["facebookID"], "");
    EXPECT_NE(User()["facebookEmail"], "");
    EXPECT_EQ(User()["isLinked"], "1");

    plugin.CallStatic("javaLogout");
    EXPECT_EQ(Answers(), Answered{"didFinishedLogout:"});
    EXPECT_TRUE(User().is_null());

    // Another account, signed in through Google+, cannot take the Facebook link when asked to check.
    plugin.CallStaticInt("javaLogin", 1);
    EXPECT_EQ(Answers(), Answered{"didFinishedLogin:"});
    EXPECT_EQ(User()["provider"], "5");
    EXPECT_NE(User()["id"], guest);
    EXPECT_EQ(plugin.CallStaticInt("javaLoginForLink", 0, true), 201);
    EXPECT_EQ(Answers(), Answered{"didReceivedResponseCode:201"});
    EXPECT_EQ(User()["facebookID"], "");

    // Unchecked, the link moves over.
    EXPECT_EQ(plugin.CallStaticInt("javaLoginForLink", 0, false), 0);
    EXPECT_EQ(Answers(), Answered{"didFinishedLoginForLink:"});
    EXPECT_NE(User()["facebookID"], "");

    // The device's guest account is still the one it was, now without the link.
    plugin.CallStaticInt("javaLogin", 1000);
    Answers();
    EXPECT_EQ(User()["id"], guest);
    EXPECT_EQ(User()["facebookID"], "");
}

TEST_F(LocalSdkTest, TheUserAgreementsAndPushNoticesOutliveARestart) {
    Clock::SetNow(DateTime(2025, 3, 1, 9, 0, 0));
    Clock::PinWall(true);
    const int64_t now = Clock::UtcNow().Ticks();
    plugin.CallStaticInt("javaLogin", 0);
    plugin.CallStatic("javaAgreePushNotification", true);
    plugin.CallStatic("javaAgreeNightPushNotification", false);
    plugin.CallStatic("javaSendLocalPushNotification", 3600, "stamina full");
    plugin.CallStatic("javaSendLocalPushNotification", 60, "match ready", "whistle");
    EXPECT_EQ(Answers(), (Answered{"didFinishedLogin:", "didFinishedAgreedPush:", "didFinishedAgreedPush:"}));
    const nlohmann::ordered_json before = User();
    EXPECT_EQ(before["isAgreedPush"], "1");
    EXPECT_EQ(before["isAgreedNightPush"], "0");

    Restart();
    EXPECT_EQ(User(), before);
    const auto notices = sdk->PushNotices();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].message, "stamina full");
    EXPECT_EQ(notices[0].dueUtcTicks, now + 3600 * TimeSpan::TicksPerSecond);
    EXPECT_EQ(notices[1].soundName, "whistle");
    EXPECT_EQ(notices[1].dueUtcTicks, now + 60 * TimeSpan::TicksPerSecond);
}

TEST_F(LocalSdkTest, APushNoticeIsShownWhenDueAndLeavesTheFile) {
    Clock::SetNow(DateTime(2025, 3, 1, 9, 0, 0));
    Clock::PinWall(true);
    plugin.CallStaticInt("javaLogin", 1000);
    plugin.CallStatic("javaSendLocalPushNotification", 3600, "stamina full");
    plugin.CallStatic("javaSendLocalPushNotification", 60, "match ready", "whistle");
    plugin.CallStatic("javaSendLocalPushNotification", 60, "second at the same time");
    EXPECT_EQ(Answers(), (Answered{"didFinishedLogin:"}));
    EXPECT_EQ(sdk->DeliverDueNotices(), 0);

    Clock::SetNow(DateTime(2025, 3, 1, 9, 1, 0));
    EXPECT_EQ(sdk->DeliverDueNotices(), 2);
    EXPECT_EQ(sdk->DeliverDueNotices(), 0);
    EXPECT_EQ(Answers(), (Answered{"didReceivePushUrl:", "didReceivePushUrl:"}));
    std::vector<std::string> shown;
    for (const auto& view : sdk->ShownViews())
        if (view.method == "LocalPushNotification") shown.push_back(view.text);
    EXPECT_EQ(shown, (std::vector<std::string>{"match ready", "second at the same time"}));

    // Only the later notice is left, also for the next start of the program.
    Restart();
    ASSERT_EQ(sdk->PushNotices().size(), 1u);
    EXPECT_EQ(sdk->PushNotices()[0].message, "stamina full");
    Clock::SetNow(DateTime(2025, 3, 1, 11, 0, 0));
    EXPECT_EQ(sdk->DeliverDueNotices(), 1);
    EXPECT_EQ(Answers(), (Answered{"didReceivePushUrl:"}));
    EXPECT_TRUE(sdk->PushNotices().empty());
}

TEST_F(LocalSdkTest, AFileThatDoesNotReadIsNoUserAndIsKeptUntilTheNextSignIn) {
    const std::vector<std::string> files = {
        "{not json",
        "[]",
        R"({"version":1})",
        R"({"accounts":[{"uid":""}]})",
        R"({"accounts":[{"uid":"a-1"}],"signedIn":"b-2"})",
    };
    for (const std::string& text : files) {
        Fs::WriteAllText(java::LocalSdk::FilePath(), text);
        Restart();
        Log::Clear();
        EXPECT_TRUE(User().is_null()) << text;
        EXPECT_TRUE(LogContains("could not be read")) << text;
        plugin.CallStatic("javaAgreePushNotification", true);
        plugin.CallStatic("javaLogout");
        EXPECT_EQ(Answers(), (Answered{"didFinishedAgreedPush:", "didFailedLogout:"})) << text;
        EXPECT_EQ(FileText(), text);

        plugin.CallStaticInt("javaLogin", 1000);
        EXPECT_EQ(Answers(), Answered{"didFinishedLogin:"}) << text;
        const std::string uid = User()["id"].get<std::string>();
        Restart();
        EXPECT_EQ(User()["id"], uid) << text;
    }
}

TEST_F(LocalSdkTest, ViewsAreRecordedAndTheServiceModeComesFromTheSettings) {
    EXPECT_EQ(plugin.CallStaticString("javaGetServiceMode"), "");
    AddText("VPSDK_Settings", R"({"serviceMode":"beta"})");
    EXPECT_EQ(plugin.CallStaticString("javaGetServiceMode"), "beta");
    plugin.CallStatic("javaSetServiceMode", 1);
    EXPECT_EQ(plugin.CallStaticString("javaGetServiceMode"), "real");

    plugin.CallStatic("javaShowAlert", "hello");
    plugin.CallStatic("javaShowToastMessage", "saved");
    plugin.CallStatic("javaShowWebview", "https://example.org/notice", true);
    plugin.CallStatic("javaShowSupportView");
    std::vector<std::string> shown;
    for (const auto& view : sdk->ShownViews()) shown.push_back(view.method + ":" + view.text);
    EXPECT_EQ(shown, (std::vector<std::string>{"javaShowAlert:hello", "javaShowToastMessage:saved",
                                               "javaShowWebview:https://example.org/notice", "javaShowSupportView:"}));
    plugin.CallStatic("javaForceCrash");
    EXPECT_FALSE(Engine::Finished());
}

TEST_F(LocalSdkTest, NoLineOfTheLogHoldsATokenOrTheDeviceId) {
    plugin.CallStaticInt("javaLogin", 1000);
    plugin.CallStaticInt("javaLoginForLink", 1, true);
    plugin.CallStatic("javaShowBanner", "end");
    Answers();
    const nlohmann::ordered_json user = User();
    std::vector<std::string> secrets = {Device::DeviceId()};
    for (const char* key : {"accessTokenPlatform", "refreshTokenPlatform", "gameToken", "pushToken"})
        secrets.push_back(user[key].get<std::string>());
    for (const std::string& line : Log::Lines(true))
        for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

} // namespace
} // namespace engine
