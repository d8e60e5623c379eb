/*
 * Checks the static SDK calls that go out to the Java plugin and the listener that takes the
 * plugin's messages back, with a fake in place of Java. Outgoing calls are read from JavaFake's
 * record; answers come in as the return value of a faked method or as a NativeMessage sent to the
 * listener by name, followed by an engine frame. The callback slots and the loaded settings are
 * static and shared, so the fixture resets them before and after each test. Tests that look for a
 * fresh log line clear the log first.
 */
#include "net/VPSDK.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/java/LocalSdk.h"
#include "engine/testing/JavaFake.h"
#include "engine/testing/TempFolder.h"
#include "net/FieldLogoScene.h"
#include "net/SampleScene.h"
#include "net/VPConstants.h"
#include "net/VPListener.h"
#include "net/VPSDKSettings.h"
#include "net/VPUser.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::JavaFake;
using Vark::Platform::VPListener;
using Vark::Platform::VPSDK;

const char* const kPlugin = VPSDK::PluginClass;

class VPSDKTest : public testing_support::EngineFixture {
protected:
    // Both scenes are empty; the listener test needs a second one to move to and back from.
    void RegisterScenes() override {
        engine::Scenes::Register("Main", [] {});
        engine::Scenes::Register("Other", [] {});
    }
    void SetUp() override {
        EngineFixture::SetUp();
        VPSDKSettings::Forget();
        VPListener::initListener();
    }
    void TearDown() override {
        // The slots may still hold lambdas that refer to locals of the finished test body, so they
        // are emptied before the engine goes down.
        VPListener::initListener();
        VPSDKSettings::Forget();
        EngineFixture::TearDown();
    }
    static std::vector<std::string> Methods() {
        std::vector<std::string> methods;
        for (const auto& call : JavaFake::Calls())
            if (call.className == kPlugin) methods.push_back(call.method);
        return methods;
    }
    // Counts by component type, so an object that merely carries the listener's name is not
    // included.
    static int ListenerCount() {
        return static_cast<int>(engine::Object::FindAllOfType<VPListener>().size());
    }
};

TEST_F(VPSDKTest, TheUserRecordFollowsTheKeysOfTheSdksObject) {
    JavaFake fake;
    std::string answer;
    // The lambda reads the answer by reference, so one registration serves all the cases: each
    // loop below only assigns a new text.
    fake.OnStatic(kPlugin, "javaGetUser", [&answer](const JavaFake::Args&) { return answer; });

    struct Case {
        const char* text;
        std::function<void(const VPUser&)> check;
    };
    // The flags do not share one rule. isLinked is true even for the text "false" and false for an
    // empty one. The agreement flags are true for "1" or "true" and false for "0" or when missing,
    // and a bare number 1 leaves isAgreedPush false.
    const std::vector<Case> cases = {
        {"{}", [](const VPUser& u) {
             EXPECT_EQ(u.uid, "");
             EXPECT_FALSE(u.isLinked);
             EXPECT_FALSE(u.isAgreedPush);
         }},
        {R"({"id":"u1","provider":"1","email":"","isLinked":"false","isAgreedPush":"0","isAgreedNightPush":"true"})",
         [](const VPUser& u) {
             EXPECT_EQ(u.uid, "u1");
             EXPECT_EQ(u.provider, "1");
             EXPECT_EQ(u.email, "");
             EXPECT_TRUE(u.isLinked);
             EXPECT_FALSE(u.isAgreedPush);
             EXPECT_TRUE(u.isAgreedNightPush);
         }},
        {R"({"isLinked":"","isAgreedPush":1,"isAgreedNightPush":"1"})", [](const VPUser& u) {
             EXPECT_FALSE(u.isLinked);
             EXPECT_FALSE(u.isAgreedPush);
             EXPECT_TRUE(u.isAgreedNightPush);
         }},
        {R"({"id":12,"accessTokenPlatform":"acc","refreshTokenPlatform":"ref","gameToken":"gam","pushToken":"pus",
            "googlePlusID":"gp","googlePlusEmail":"g@x","appleID":"ap","blockEndDate":"2025-01-02","unknown":"x"})",
         [](const VPUser& u) {
             // An id given as a JSON number is kept as text, and a key the record does not know
             // does no harm.
             EXPECT_EQ(u.uid, "12");
             EXPECT_EQ(u.accessToken, "acc");
             EXPECT_EQ(u.refreshToken, "ref");
             EXPECT_EQ(u.gameToken, "gam");
             EXPECT_EQ(u.pushToken, "pus");
             EXPECT_EQ(u.googlePlusID, "gp");
             EXPECT_EQ(u.googlePlusEmail, "g@x");
             EXPECT_EQ(u.appleID, "ap");
             EXPECT_EQ(u.blockEndDate, "2025-01-02");
         }},
    };
    for (const Case& c : cases) {
        answer = c.text;
        std::optional<VPUser> user = VPSDK::getUser();
        // Asserted, not just expected, because the lines below read through the optional.
        ASSERT_TRUE(user) << c.text;
        // The record gives back the text it was read from unchanged, unknown keys and line breaks
        // included.
        EXPECT_EQ(user->toString(), c.text);
        c.check(*user);
    }
    for (const char* refused : {"", "[1,2]", "\"text\"", "{not json", "null"}) {
        answer = refused;
        engine::Log::Clear();
        EXPECT_FALSE(VPSDK::getUser()) << refused;
        // An empty answer yields no user and no log line; the other refused texts, valid JSON or
        // not, must leave the line. The second argument is therefore false only for "".
        EXPECT_EQ(LogContains("[VPUser] the user record is not a JSON object"), *refused != '\0') << refused;
    }
    // Neither a token nor the record's text reached a line.
    for (const std::string& line : engine::Log::Lines(true))
        for (const char* secret : {"acc\"", "ref\"", "gam\"", "pus\"", "accessTokenPlatform", "not json"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(VPSDKTest, TheUserLinesPushTheFlagsAndAMaskedId) {
    JavaFake fake;
    fake.OnStatic(kPlugin, "javaGetUser",
                  [](const JavaFake::Args&) { return R"({"id":"12345678abcd","isAgreedPush":"1"})"; });
    // The returned user is not needed here; the test looks at the lines pushed to Java on the way.
    VPSDK::getUser();
    std::vector<std::string> pushed;
    for (const auto& call : JavaFake::CallsTo(kPlugin, "javaPushLog")) pushed.push_back(call.args[0].Text());
    // The id has 12 characters: the first three stay and the other nine become stars, so the
    // length is still visible. The night flag is missing from the answer and shows as False.
    EXPECT_EQ(pushed, (std::vector<std::string>{"[getUser] user uid : 123*********",
                                                "[getUser] user.isAgreedPush : True",
                                                "[getUser] user.isAgreedNightPush : False"}));
    // An id of three characters is starred completely, so a short id is not shown in full by the
    // part that is normally kept.
    EXPECT_EQ(VPSDK::MaskedId("abc"), "***");
    EXPECT_EQ(VPSDK::MaskedId(""), "");
}

TEST_F(VPSDKTest, OperationsCallThePluginWithTheirArgumentsAndPushedLines) {
    struct Case {
        std::function<void()> call;
        const char* method;  // "" for none
        const char* args;
        const char* pushed;  // "" for none
    };
    // Not every operation does both things: SetScreenOrientation only pushes a line, while
    // ShowWebView only calls its method. ShowLogoPopup hands the plugin the activity, and its flag
    // appears only in the pushed line.
    const std::vector<Case> cases = {
        {[] { VPSDK::LoginForLink(0, true); }, "javaLoginForLink", "0, true", "[VPSDK] LoginForLink : 0 checkLinked : True"},
        {[] { VPSDK::ShowLogoPopup(false); }, "javaShowLogoPopup", "org.orv3.engine.PlayerActivity#1", "[VPSDK] ShowLogoPopup : False"},
        {[] { VPSDK::SendLocalPushNotificationEx(30, "hi", "bell"); }, "javaSendLocalPushNotification", "30, \"hi\", \"bell\"",
         "[VPSDK] SendLocalPushNotificationEx - interval : 30 message : hi soundName : bell"},
        {[] { VPSDK::SetScreenOrientation(3); }, "", "", "[VPSDK] SetScreenOrientation - orientation : 3"},
        {[] { VPSDK::ShowWebView("https://x.org", false); }, "javaShowWebview", "\"https://x.org\", false", ""},
        {[] { VPSDK::AgreeNightPushNotification(true); }, "javaAgreeNightPushNotification", "true",
         "[VPSDK] AgreeNightPushNotification : True"},
        {[] { VPSDK::showAccountInfoPopup(); }, "javaShowAccountInfo", "", ""},
        {[] { VPSDK::ShowAlertDialog("a"); }, "javaShowAlert", "\"a\"", ""},
    };
    for (const Case& c : cases) {
        // Drops the calls of the case before, which would otherwise be read as this one's.
        engine::java::Stub::Reset();
        c.call();
        std::string method, args, pushed;
        for (const auto& call : JavaFake::Calls()) {
            // Pushed lines go to the plugin too, so they are sorted out first; otherwise
            // javaPushLog would be taken for the operation's method.
            if (call.method == "javaPushLog") {
                const std::string text = call.args[0].Text();
                // The listener's line differs between the first call and later ones, so it is left
                // out of the comparison.
                if (text.rfind("[VPSDK] addListener", 0) != 0) pushed = text;
            } else if (call.className == kPlugin) {
                method = call.method;
                args = call.ArgsText();
            }
        }
        // The three texts start empty, so an operation that made no call matches the "" in its
        // case.
        EXPECT_EQ(method, c.method) << c.pushed;
        EXPECT_EQ(args, c.args) << c.method;
        EXPECT_EQ(pushed, c.pushed) << c.method;
    }
    // The log was not cleared in the loop, so lines of earlier cases are still there. They show
    // two ways of calling: one for methods without a result and one that returns an int.
    EXPECT_TRUE(LogContains("[javaCallStatic] : com.vpsdk.JavaPlugin method : javaShowAlert args : \"a\""));
    EXPECT_TRUE(LogContains("[javaCallStaticRetInt] : com.vpsdk.JavaPlugin method : javaLoginForLink args : 0, true"));
}

TEST_F(VPSDKTest, OneListenerPerSceneMadeAgainAfterASceneChange) {
    // Each operation makes sure of the listener first: the first call creates it and the second
    // finds it, which gives one of each line.
    VPSDK::Logout();
    VPSDK::ShowBanner("end");
    EXPECT_EQ(ListenerCount(), 1);
    EXPECT_TRUE(LogContains("[VPSDK] addListener : VPListener is created."));
    EXPECT_TRUE(LogContains("[VPSDK] addListener : VPListener is alreay loaded."));

    engine::Scenes::LoadNow("Other");
    // The listener goes with its scene, so the next operation has to create a new one.
    EXPECT_EQ(ListenerCount(), 0);
    // Without this the "created" line from the first scene would satisfy the check below.
    engine::Log::Clear();
    VPSDK::RestoreLogin();
    EXPECT_EQ(ListenerCount(), 1);
    EXPECT_TRUE(LogContains("[VPSDK] addListener : VPListener is created."));

    // A copy made from a template answers too.
    engine::Scenes::LoadNow("Main");
    // This object has the name but no listener component. The lookup goes by name and accepts it,
    // so nothing is created and the count by type stays 0.
    engine::Object::Create("VPListener(Clone)");
    engine::Log::Clear();
    VPSDK::GetAccountLinkStatus();
    EXPECT_EQ(ListenerCount(), 0);
    EXPECT_TRUE(LogContains("[VPSDK] addListener : VPListener(Clone) is alreay loaded."));
}

TEST_F(VPSDKTest, InitialisationEmptiesTheSlotsAndPassesTheSettings) {
    struct Case {
        const char* settings;  // nullptr: no settings resource
        int mode;
        bool storeBuild;
    };
    // REAL gives mode 1 and Beta 0; a missing mode or another word gives -1. The build flag is
    // true unless the settings say false. JSON that is not an object counts as no settings and
    // leaves a log line.
    const std::vector<Case> cases = {
        {nullptr, -1, true},
        {R"({"gameKey":"k-1234567890","serviceMode":"REAL","isGooglePlayBuild":false})", 1, false},
        {R"({"serviceMode":"Beta"})", 0, true},
        {R"({"serviceMode":"live"})", -1, true},
        {R"({"serviceMode":"alpha"})", -1, true},
        {"[\"not settings\"]", -1, true},
    };
    for (const Case& c : cases) {
        // The first case runs before any settings resource exists.
        if (c.settings) engine::AddText(VPSDKSettings::ResourceName, c.settings);
        // Settings stay loaded once read, so they are dropped after the new text is in place;
        // otherwise the case would run on the previous ones.
        VPSDKSettings::Forget();
        int called = 0;
        // Filled only so that the check after InitSDK can see the slot emptied.
        VPListener::onFinishedLogin = [&called] { ++called; };
        engine::java::Stub::Reset();
        VPSDK::InitSDK();
        EXPECT_FALSE(VPListener::onFinishedLogin);
        const auto calls = JavaFake::CallsTo(kPlugin, "javaInitSDK");
        // Stops the test before an index into an empty list.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].args[0].Text(), VPSDKSettings::Settings().GameKey());
        EXPECT_EQ(calls[0].args[1].Int(), c.mode) << (c.settings ? c.settings : "none");
        EXPECT_EQ(calls[0].args[2].Bool(), c.storeBuild);
        EXPECT_TRUE(calls[0].args[3].AsObject());
        // The flag is passed to Java and also kept on VPSDK itself, and the two must agree.
        EXPECT_EQ(VPSDK::isGooglePlayBuild, c.storeBuild);
    }
    EXPECT_TRUE(LogContains("[VPSDK] VPSDK_Settings could not be read"));
    EXPECT_TRUE(LogContains("[VPListener] initListener"));
    // The game key goes to the plugin as an argument, but no log line may show it.
    for (const std::string& line : engine::Log::Lines(true)) EXPECT_EQ(line.find("k-1234567890"), std::string::npos);
}

TEST_F(VPSDKTest, WithoutSettingsEveryTextIsEmptyAndBothFlagsTrue) {
    const VPSDKSettings& settings = VPSDKSettings::Settings();
    for (const std::string* text : {&settings.GameKey(), &settings.ServiceMode(), &settings.GoogleGameID(),
                                    &settings.GoogleClientID(), &settings.GoogleURLTypes(), &settings.FacebookID(),
                                    &settings.FacebookDisplayName()})
        EXPECT_EQ(*text, "");
    // A missing resource leaves these two on, so turning one off takes an explicit false.
    EXPECT_TRUE(settings.IsGooglePlayBuild());
    EXPECT_TRUE(settings.LandscapeMode());
    EXPECT_EQ(engine::EnumName(VPConstants::EResponseCode::EResponseCodeResponseAlreadyLinked),
              "EResponseCodeResponseAlreadyLinked");
}

TEST_F(VPSDKTest, CallbacksLogThenCallTheirSlots) {
    // Messages are addressed by object name, so the listener has to exist before the first one is
    // sent.
    VPSDK::addListener();
    std::vector<std::string> heard;
    VPListener::onFailedLogin = [&heard](const std::string& code) { heard.push_back("failed " + code); };
    VPListener::onReceivedResponseCode = [&heard](const std::string& code) { heard.push_back("code " + code); };
    VPListener::onFinishedBanner = [&heard](const std::string& name) { heard.push_back("banner " + name); };
    VPListener::onFinishedLogin = [&heard] { heard.push_back("login"); };
    // Adds a second handler behind the first, where a plain assignment would replace it; the login
    // case expects both, in this order.
    VPListener::onFinishedLogin += [&heard] { heard.push_back("login again"); };
    VPListener::onFinishedShowLogo = [&heard] { heard.push_back("logo"); };

    struct Case {
        const char* method;
        const char* text;
        const char* line;
        std::vector<std::string> heard;
    };
    // For a code that is not a number the log shows 0 and a second line quotes the text, while the
    // handler still gets the raw text. Messages whose slot is empty are only logged. The logo
    // message finds no LogoScene object here, so its handler stays silent although it is set.
    const std::vector<Case> cases = {
        {"didFailedLogin", "-3", "[VPListener] didFailedLogin : -3", {"failed -3"}},
        {"didFailedLogin", "abc", "[VPListener] didFailedLogin : 0", {"failed abc"}},
        {"didFailedLogin", "abc", "[VPListener] didFailedLogin code 'abc' is not a number", {"failed abc"}},
        {"didReceivedResponseCode", "", "[VPListener] didReceivedResponseCode : 0", {"code "}},
        {"didReceivedResponseCode", "201", "[VPListener] didReceivedResponseCode : 201", {"code 201"}},
        {"didFinishedBanner", "end", "[VPListener] didFinishedBanner - name : end", {"banner end"}},
        {"didFinishedLogin", "", "[VPListener] didFinishedLogin", {"login", "login again"}},
        {"didFinishedLogout", "", "[VPListener] didFinishedLogout", {}},
        {"didAllowedPermissions", "true", "[VPListener] didAllowedPermissions - isAllowedAll : true", {}},
        {"didFinishedShowLogo", "", "LogoScene object is not found. Put in LogoScene object in your scene.", {}},
    };
    for (const Case& c : cases) {
        heard.clear();
        engine::Log::Clear();
        engine::NativeMessage(VPSDK::ListenerName, c.method, c.text);
        engine::Engine::Frame();
        EXPECT_TRUE(LogContains(c.line)) << c.method << " " << c.text;
        EXPECT_EQ(heard, c.heard) << c.method << " " << c.text;
    }

    // With an object of that name in the scene, the same message now reaches its handler.
    engine::Object::Create("LogoScene");
    heard.clear();
    engine::NativeMessage(VPSDK::ListenerName, "didFinishedShowLogo", "");
    engine::Engine::Frame();
    EXPECT_EQ(heard, std::vector<std::string>{"logo"});

    // Forgets the lines pushed so far, so exactly one must come from the message below: a
    // callback's line goes to Java as well as to the log.
    engine::java::Stub::Reset();
    engine::NativeMessage(VPSDK::ListenerName, "didAgreedTerms", "");
    engine::Engine::Frame();
    ASSERT_EQ(JavaFake::CallsTo(kPlugin, "javaPushLog").size(), 1u);
    EXPECT_EQ(JavaFake::CallsTo(kPlugin, "javaPushLog")[0].args[0].Text(), "[VPListener] didAgreedTerms");
}

TEST_F(VPSDKTest, TheSampleAndLogoScenesDriveTheBridge) {
    JavaFake fake;
    fake.OnStatic(kPlugin, "javaGetUser",
                  [](const JavaFake::Args&) { return R"({"id":"7","provider":"3","platformUID":"fb7"})"; });
    // Set before the sample starts, to show below that the start throws earlier handlers away.
    VPListener::onAgreedTerms = [] { engine::Log::Info("kept"); };
    engine::Object::Create("Sample")->AddComponent<SampleScene>();
    engine::Object::Create("Logo")->AddComponent<FieldLogoScene>();
    // The components were only added above; this frame runs their start, which fills the slots the
    // messages below rely on.
    engine::Engine::Frame();
    EXPECT_TRUE(LogContains("SampleScene [Start]"));
    EXPECT_EQ(JavaFake::CallCount(kPlugin, "javaShowLogoPopup"), 1);

    VPSDK::addListener();
    for (const char* method : {"didFinishedLogin", "didFailedLogin", "didReceivePushUrl", "didAgreedTerms"})
        engine::NativeMessage(VPSDK::ListenerName, method, method == std::string("didFailedLogin") ? "-3" : "u");
    engine::Engine::Frame();
    std::vector<std::string> alerts;
    for (const auto& call : JavaFake::Calls())
        if (call.method == "javaShowAlert" || call.method == "javaShowToastMessage") alerts.push_back(call.args[0].Text());
    // The success text is put together from the faked user record: provider 3, id 7 and
    // platformUID fb7. Alerts and toasts share one list in call order, which follows the order of
    // the messages; the agreed terms add no entry and show only in the log.
    EXPECT_EQ(alerts, (std::vector<std::string>{"로그인 성공 - type : 3 IDP ID : 7 UserKey : fb7",
                                                "로그인 실패 - code : -3", "didReceivePushUrl : u"}));
    EXPECT_TRUE(LogContains("receivePushUrl : 0"));
    // The sample's start emptied the slots before filling them: only its own handler is left.
    EXPECT_FALSE(LogContains("kept"));
    EXPECT_TRUE(LogContains("agreedTerms"));
}

} // namespace
