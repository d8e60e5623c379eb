#pragma once
// LoginScene: the scene object of the login scene and the network steps of the login road. Its
// start-up: the development log off, the settings, the configuration and the application texts,
// the screen kept awake, the platform SDK, the network object reset (every request lock freed,
// the login server's too), the panel, the receive dispatcher, the login sequence (patch steps,
// then the rebuild of the application data), the touch sensitivity, the client stores and the
// terms view a second later. Then: the login server at the server configuration's selected
// address, the game server it names, the account login or creation and the three initial loads;
// a touch opens team creation on the first run (or for a club the club table lacks), else the main menu.
//
// A connect that fails, or a step the servers leave unanswered for kStallSeconds, opens the box
// of a lost link naming the server; its answer restarts at the login scene. The touch prompt and
// the touch itself wait for the three loads, also after an account creation.
#include "app/IScene.h"
#include "common/StateManager.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "net/NetworkAction.h"
#include "net/SERVER_TYPE.h"
#include "scenes/LoginSequence.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class LoginSceneUI;
class LoginSceneProtocol;

class LoginScene : public engine::Cloneable<LoginScene>, public IScene {
public:
    static constexpr int kTouchSens = 30;
    // The touch sensitivity a stored value may have (the settings' slider range).
    static constexpr int kTouchSensMin = 10;
    static constexpr int kTouchSensMax = 100;
    static constexpr double kAgreementDelay = 1.0;
    // Seconds of game time a step of the road may wait for its server (the request watchdog's).
    static constexpr double kStallSeconds = 30.0;
    static constexpr int kLostLinkText = 9999909;
    static constexpr int kGuestQuestion = 999059;
    static constexpr int kLoginFailedText = 9999898;

    // Platform types of the platform SDK's login.
    static constexpr int EPlatformTypeFacebook = 0;
    static constexpr int EPlatformTypeNone = -1;
    static constexpr int EPlatformTypeGooglePlus = 1;
    static constexpr int EPlatformTypeGuest = 1000;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool Initialize();

    // Handled in every case: once the login is complete it asks for the exit banner.
    bool OnBack() override;
    bool OnMove(int, int) override { return true; }

    void TryLoginServerConnect();
    // The development dump of the F1 key's release: "n = 2^k" for n from 1 to 32, k the whole
    // base-2 logarithm of n.
    static void LogPowersOfTwo();
    void OnConnectResult_Lx(const NetworkResult& result);
    void TryGameServerConnect(const std::string& serverIP, uint16_t serverPort);
    void OnConnectResult(const NetworkResult& result);
    void LoginCompelte();

    void OnLoginWithFacebook() { OnLogin(EPlatformTypeFacebook); }
    void OnLoginWithNaver() { OnLogin(EPlatformTypeNone); }
    void OnLoginWithGoogle() { OnLogin(EPlatformTypeGooglePlus); }
    void OnGuestLogin() { OnLogin(EPlatformTypeGuest); }
    void GameStart();
    void OnLogin(int platformType);

    // Not on the login road.
    void TryServerConnect();
    void LoginFailed();
    void IncreaseLoadCount() { ++loadCount; }

    // The road goes on: the step now waits for that server (the stall clock starts again) ...
    void Awaiting(SERVER_TYPE server);
    // ... or it was stopped by a server's answer (a refusal shown to the user) or completed.
    void StopWaiting();

    bool isLoadComplete() const { return loadCount >= loadCompleteCount; }
    std::optional<SERVER_TYPE> waitingServer() const { return waiting_; }

    // The scene data: the scene object with its panel.
    static engine::Ref<LoginScene> BuildScene();

    engine::Ref<LoginSceneUI> sceneUI;
    std::shared_ptr<LoginSceneProtocol> sceneProtocol;
    std::shared_ptr<TStateManager<LoginSequence>> sequenceMgr;
    int loadCompleteCount = 3;
    int loadCount = 0;
    bool isLoginComplete = false;

private:
    // Connects to that server; the result reaches the handler while the scene lives.
    void Connect(SERVER_TYPE server, void (LoginScene::*onResult)(const NetworkResult&));
    void InitNetwork();
    void InitSceneUI();
    void InitSceneProtocol();
    void InitSequence();
    // A stored touch sensitivity in range is kept; none or one outside gets 30.
    void InitTouchSens();
    static engine::Routine InitAgreement();
    // The lost-link box naming the server; its answer restarts at the login scene.
    void LinkFailed(SERVER_TYPE server, const std::string& why);

    std::optional<SERVER_TYPE> waiting_;
    double waitingSince_ = 0;
    bool leaving_ = false;
};
