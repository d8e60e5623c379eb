#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/java/Java.h"
#include "engine/java/NativeMessage.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/JavaFake.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

const char* const kSdk = "com.example.sdk.JavaPlugin";

// The SDK's listener object: notes each callback with the frame it arrived in.
class Listener : public Cloneable<Listener> {
public:
    std::vector<std::string> received;
    std::vector<int> frames;
    void Awake() override {
        for (const char* name : {"OnLogin", "OnUser"})
            Handle(name, [this, name](const std::string& text) {
                received.push_back(std::string(name) + ":" + text);
                frames.push_back(Time::FrameCount());
            });
    }
};

class JavaBridgeTest : public EngineFixture {
protected:
    Ref<Listener> listener;
    void SetUp() override {
        EngineFixture::SetUp();
        listener = Object::Create("SdkListener")->AddComponent<Listener>();
    }
};

TEST_F(JavaBridgeTest, UnansweredCallsAreRecordedAndGiveDefaults) {
    java::Class sdk(kSdk);
    Engine::Frame();
    sdk.CallStatic("javaInit", "app", 7, int64_t(9), 0.5f, true, nullptr);
    EXPECT_EQ(sdk.CallStaticString("javaGetUser"), "");
    EXPECT_EQ(sdk.CallStaticInt("javaGetCount"), 0);
    EXPECT_FALSE(sdk.CallStaticBool("javaIsReady"));
    EXPECT_FALSE(sdk.GetStaticObject("instance"));

    const auto& calls = JavaFake::Calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].className, kSdk);
    EXPECT_EQ(calls[0].method, "javaInit");
    EXPECT_EQ(calls[0].frame, 1);
    EXPECT_EQ(calls[0].ArgsText(), "\"app\", 7, 9L, 0.5f, true, null");
    EXPECT_EQ(calls[4].kind, java::CallKind::StaticField);
}

TEST_F(JavaBridgeTest, CurrentActivityIsAnObjectPassedAlong) {
    java::Object activity = java::CurrentActivity();
    ASSERT_TRUE(activity);
    java::Class(kSdk).CallStatic("javaSetLogServiceMode", activity, 1);
    EXPECT_EQ(JavaFake::CallsTo(java::PlayerClassName, "currentActivity").size(), 1u);
    EXPECT_EQ(JavaFake::CallsTo(kSdk, "javaSetLogServiceMode")[0].args[0].AsObject(), activity);

    java::Object view = java::Object::New("com.example.sdk.Banner", activity);
    view.Call("show", 3);
    auto shows = JavaFake::CallsTo("com.example.sdk.Banner", "show");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].objectId, view.Id());
}

TEST_F(JavaBridgeTest, FakeScriptsResultsAndCallbacks) {
    JavaFake fake;
    fake.OnStatic(kSdk, "javaGetUser", [](const JavaFake::Args&) { return R"({"id":42})"; });
    fake.OnStatic(kSdk, "javaGetCount", [](const JavaFake::Args& args) { return args[0].Int() * 2; });
    fake.OnStatic(kSdk, "javaLogin", [](const JavaFake::Args& args) {
        JavaFake::SendNativeMessage("SdkListener", "OnLogin", args[0].Text(), 3);
    });
    java::Class sdk(kSdk);
    EXPECT_EQ(sdk.CallStaticString("javaGetUser"), R"({"id":42})");
    EXPECT_EQ(sdk.CallStaticInt("javaGetCount", 21), 42);

    Engine::Frame();
    sdk.CallStatic("javaLogin", "guest");
    Engine::RunFrames(3);
    EXPECT_EQ(listener->received, std::vector<std::string>{"OnLogin:guest"});
    EXPECT_EQ(listener->frames, std::vector<int>{4});
    EXPECT_EQ(JavaFake::CallCount(kSdk, "javaLogin"), 1);
}

TEST_F(JavaBridgeTest, NativeMessagesArriveInTheNextFrameFromAnyThread) {
    Engine::Frame();
    NativeMessage("SdkListener", "OnUser", "main");
    std::thread worker([] { NativeMessage("SdkListener", "OnUser", "worker"); });
    worker.join();
    EXPECT_TRUE(listener->received.empty());
    Engine::Frame();
    EXPECT_EQ(listener->received, (std::vector<std::string>{"OnUser:main", "OnUser:worker"}));
    EXPECT_EQ(listener->frames, (std::vector<int>{2, 2}));
}

TEST_F(JavaBridgeTest, MessageForAMissingObjectIsDroppedWithAWarning) {
    listener->gameObject()->SetActive(false);
    NativeMessage("SdkListener", "OnUser", "lost");
    Engine::Frame();
    listener->gameObject()->SetActive(true);
    Engine::Frame();
    EXPECT_TRUE(listener->received.empty());
    EXPECT_TRUE(LogContains("native message OnUser dropped: no active object 'SdkListener'"));
}

} // namespace
} // namespace engine
