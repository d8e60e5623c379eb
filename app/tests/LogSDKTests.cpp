#include "app/LogSDK.h"
#include "engine/core/AppNotices.h"
#include "engine/java/JavaStub.h"
#include "net/VPSDK.h"
#include "testing/EngineFixture.h"

#include <string>
#include <vector>

namespace {

using Vark::Platform::Log::LogSDK;

class LogSDKTest : public testing_support::EngineFixture {
protected:
    // "class.method(args)" of every Java call from index `from` on.
    static std::vector<std::string> CallsFrom(size_t from) {
        std::vector<std::string> out;
        const auto& calls = engine::java::Stub::Calls();
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].kind == engine::java::CallKind::Static)
                out.push_back(calls[i].method + "(" + calls[i].ArgsText() + ")");
        return out;
    }
};

TEST_F(LogSDKTest, OnlyTheFirstContainerCarriesTheBridge) {
    auto first = engine::Object::Create("First");
    auto second = engine::Object::Create("Second");
    LogSDK::AddLogSDKComponent(first);
    LogSDK::AddLogSDKComponent(second);
    EXPECT_TRUE(first->GetComponent<LogSDK>());
    EXPECT_FALSE(second->GetComponent<LogSDK>());
    EXPECT_EQ(LogSDK::log()->gameObject(), first);

    // Once the carrier is gone the next container takes over.
    engine::Object::DestroyImmediate(first);
    LogSDK::AddLogSDKComponent(second);
    EXPECT_TRUE(second->GetComponent<LogSDK>());
}

TEST_F(LogSDKTest, FocusAndPauseNoticesReachThePlugins) {
    LogSDK::AddLogSDKComponent(engine::Object::Create("UI"));
    engine::Engine::Frame();

    size_t mark = engine::java::Stub::Calls().size();
    engine::AppNotices::Focus(false);
    engine::Engine::Frame();
    EXPECT_EQ(CallsFrom(mark), (std::vector<std::string>{R"(javaPushLog("[OnApplicationFocus] hasFocus : False"))"}));

    mark = engine::java::Stub::Calls().size();
    engine::AppNotices::Focus(true);
    engine::Engine::Frame();
    EXPECT_EQ(CallsFrom(mark), (std::vector<std::string>{R"(javaLogForActive("orv3"))",
                                                          R"(javaCheckAppPermission("orv3"))",
                                                          R"(javaPushLog("[OnApplicationFocus] hasFocus : True"))"}));

    mark = engine::java::Stub::Calls().size();
    engine::AppNotices::Pause(true);
    engine::AppNotices::Pause(false);
    engine::Engine::Frame();
    EXPECT_EQ(CallsFrom(mark), (std::vector<std::string>{R"(javaLogForPlaytime("orv3"))",
                                                          R"(javaPushLog("[OnApplicationPause] pauseStatus : True"))",
                                                          R"(javaPushLog("[OnApplicationPause] pauseStatus : False"))"}));
    EXPECT_TRUE(LogContains("[javaCallStatic] : com.varkgames.log.JavaPlugin method : javaLogForPlaytime args : \"orv3\""));
}

TEST_F(LogSDKTest, ServiceModePassesTheActivity) {
    const size_t mark = engine::java::Stub::Calls().size();
    LogSDK::InitSDK(3);
    const auto& calls = engine::java::Stub::Calls();
    ASSERT_GT(calls.size(), mark);
    const auto& call = calls.back();
    EXPECT_EQ(call.className, "com.varkgames.log.JavaPlugin");
    EXPECT_EQ(call.method, "javaSetLogServiceMode");
    ASSERT_EQ(call.args.size(), 2u);
    EXPECT_FALSE(call.args[0].AsObject().IsNull());
    EXPECT_EQ(call.args[1].Int(), 3);
}

} // namespace
