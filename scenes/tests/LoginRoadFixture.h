#pragma once
// The program's start from the logo to the login scene, with the local platform SDK, against
// the embedded backend at the server configuration's selected address, or against scripted
// servers where a test points the selected entry at them. Each frame steps the servers after
// the client, with a short real pause for the sockets.
#include "app/AppConfig.h"
#include "app/AppCrash.h"
#include "app/AppData.h"
#include "app/AppScene.h"
#include "app/Config.h"
#include "app/GameScenes.h"
#include "app/ServerConfig.h"
#include "common/ScreenCalls.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/java/JavaStub.h"
#include "engine/java/LocalSdk.h"
#include "model/Utility.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "scenes/LoginScene.h"
#include "scenes/LoginSceneUI.h"
#include "server/backend/EmbeddedBackend.h"
#include "testing/ClientReset.h"
#include "testing/EngineFixture.h"
#include "testing/ScriptedGameServer.h"
#include "ui/MessageBoxUI.h"
#include "ui/WaitingUI.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace login_testing {

class LoginRoadFixture : public testing_support::EngineFixture {
protected:
    void RegisterScenes() override {
        AppConfig::Reset();
        SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
        RegisterGameScenes();
    }
    void SetUp() override {
        sdk = std::make_unique<engine::java::LocalSdk>();
        EngineFixture::SetUp();
        engine::Log::CaptureWhileDisabled(true);
        ScreenCalls::Reset();
        dataDir = (std::filesystem::temp_directory_path() /
                   ("orv3-login-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                      .string();
        std::filesystem::remove_all(dataDir);
        std::string error;
        ASSERT_TRUE(backend.Start(dataDir, 7, error)) << error;
        ASSERT_TRUE(scripted.Start());
    }
    void TearDown() override {
        if (NetworkManager* net = NetworkManager::Instance()) net->Release();
        testing_support::UnlockAllRequests();
        if (AppData::isValid) AppData::Destroy();
        backend.Stop();
        ServerConfig::SetOverride(std::nullopt);
        EngineFixture::TearDown();
        sdk.reset();
        engine::Log::SetEnabled(true);
        engine::Log::CaptureWhileDisabled(false);
        SetBuiltInResourceRoot("");
        AppConfig::Reset();
        Config::Reset();
        std::filesystem::remove_all(dataDir);
    }

    // The selected server entry: the embedded backend's login server, or a port of a test's.
    void SelectBackend() { SelectPort(backend.backend()->LoginPort()); }
    static void SelectPort(int port) {
        ServerConfig::SetOverride(ServerConfig::ServerData{"local", "127.0.0.1", std::to_string(port)});
    }
    // A loopback port nobody listens on.
    static int DeadPort() {
        Server::ServerHost probe;
        probe.Start();
        const int port = probe.Port();
        probe.Stop();
        return port;
    }

    // One client frame, then the servers; the normal send queue is looked at before the frame.
    void Frame() {
        RecordSent();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        engine::Engine::Frame();
        backend.Step();
        scripted.Step();
    }
    bool RunUntil(const std::function<bool()>& done, int frames = 4000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }

    static engine::Ref<LoginScene> Scene() {
        engine::Ref<engine::Object> object = engine::Object::Find("LoginScene");
        return object ? object->GetComponent<LoginScene>() : engine::Ref<LoginScene>();
    }
    static std::string ActiveScene() { return engine::Scenes::ActiveScene().Name(); }
    // The touch prompt shows.
    static bool Prompted() {
        engine::Ref<LoginScene> scene = Scene();
        return scene && scene->isLoginComplete && scene->sceneUI && scene->sceneUI->loginCompleteUI->ActiveSelf() &&
               scene->sceneUI->txtComplete->text == LoginSceneUI::kTouchPrompt;
    }
    // The login scene has started and waits for its login server.
    static bool Connecting() {
        engine::Ref<LoginScene> scene = Scene();
        return scene && scene->sequenceMgr && scene->sequenceMgr->currentState == LoginSequence::SEQ_CONNECT_SERVER;
    }
    bool ToPrompt() { return RunUntil(Prompted); }
    // The restart a lost link's box leads to: frames until a new login scene has started.
    bool Restart() {
        const engine::Ref<LoginScene> old = Scene();
        AppCrash::RestartGame(MsgID::Ok);
        return RunUntil([&] { return !old && Scene() && Scene()->sceneProtocol; }, 400);
    }
    static bool BoxOpen() { return MessageBoxUI::main && MessageBoxUI::main->isActive(); }
    static std::string BoxText() { return BoxOpen() ? MessageBoxUI::main->txtMessage->text.value() : "<no box>"; }
    static std::string LostLinkText(const std::string& server) {
        return engine::Format(Manage::Utility::GetString(9999909), server);
    }
    static int WaitingCount() { return WaitingUI::main ? WaitingUI::main->activeCount : -1; }
    static bool NoLockHeld() {
        return Net::Packet::List(SERVER_TYPE::GSERVER).empty() && Net::Packet::List(SERVER_TYPE::LSERVER).empty() &&
               Net::Packet::List(SERVER_TYPE::ASERVER).empty();
    }
    // The back key in the next frame.
    void Back() {
        engine::InputSim::KeyDown(engine::KeyCode::Escape);
        Frame();
        engine::InputSim::KeyUp(engine::KeyCode::Escape);
        Frame();
    }

    // The platform SDK's log pushes, in order.
    static std::vector<std::string> SdkLog() {
        std::vector<std::string> out;
        for (const engine::java::CallRecord& call : engine::java::Stub::Calls())
            if (call.method == "javaPushLog" && !call.args.empty()) out.push_back(call.args[0].Text());
        return out;
    }
    // The pushes that start with one of the road's tags.
    static std::vector<std::string> RoadLog() {
        static const char* const tags[] = {"[LoginScene]", "[TryServerConnect]", "[OnConnectResult]", "[ Login ]",
                                           "[OnRecv_A_ACCOUNT_LOGIN]", "[LoginCompelte]", "[GoTo"};
        std::vector<std::string> out;
        for (const std::string& line : SdkLog())
            for (const char* tag : tags)
                if (line.rfind(tag, 0) == 0) {
                    out.push_back(line);
                    break;
                }
        return out;
    }
    // SDK views shown by that method ("javaShowBanner", "javaShowAgreementView").
    int Shown(const std::string& method) const {
        int count = 0;
        for (const auto& view : sdk->ShownViews()) count += view.method == method;
        return count;
    }
    static bool Logged(const std::string& fragment) {
        for (const std::string& line : engine::Log::Lines(true))
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }

    // The requests of the normal send queue in the order they were first seen (each once):
    // server, id and cipher.
    struct Sent {
        SERVER_TYPE server;
        uint16_t id;
        PACKET_ENCRYPT_TYPE enc;
        bool operator==(const Sent&) const = default;
    };
    void RecordSent() {
        NetworkManager* net = NetworkManager::Instance();
        if (!net) return;
        for (const NetworkSend& packet : net->SendQ()) {
            const Sent entry{packet.serverType, packet.packetType, packet.eENC};
            if (std::find(sent.begin(), sent.end(), entry) == sent.end()) sent.push_back(entry);
        }
    }

    std::unique_ptr<engine::java::LocalSdk> sdk;
    Server::EmbeddedBackend backend;
    testing_support::ScriptedGameServer scripted;
    std::string dataDir;
    std::vector<Sent> sent;
};

} // namespace login_testing
