#pragma once
// LoginSceneProtocol: the login scene's receive dispatcher for the game and login servers. It
// runs the join, the account login and creation and the three initial loads, hands every other
// id to the global handlers, and writes the login scene's requests.
//
// Only the answers the road waits for are read: an answer to no request of the scene, a second
// one, or a load of a kind already counted is refused with a line naming it, and leaves the
// screen and the model as they were.
#include "net/IProtocol.h"
#include "net/PacketRead.h"

#include <cstdint>
#include <set>
#include <string>

class LoginScene;
class LoginSceneUI;
class NetworkManager;

class LoginSceneProtocol : public IProtocol {
public:
    bool Initialize(engine::Ref<IScene> scene) override;
    // The global handler takes the game server's messages; the login server's handler stays.
    void Destroy() override;
    void OnRecvMessage(uint16_t id, Net::PacketRead& reader) override;
    void OnRecvMessageLx(uint16_t id, Net::PacketRead& reader);

    void OnSend_R_LOGIN_USER_JOIN(int32_t version);
    void OnSend_R_ACCOUNT_LOGIN(int32_t gameIndex, uint8_t isNewAccount, uint8_t isWhiteListAccount,
                                const std::string& deviceID);
    void OnSend_R_ACCOUNT_CREATE();

    engine::Ref<LoginSceneUI> sceneUI() const;
    NetworkManager* netMgr() const;

    // The market of the join: 1 iOS, 2 Android, 9 any other platform.
    static uint8_t MarketType();

    // The toasts of the join's refusals (codes 1, 2, 3) and the account login's box title.
    static constexpr int kJoinRefusedTexts[] = {9999010, 9999011, 9999012};
    static constexpr int kLoginFailedTitle = 1100003;

    engine::Ref<LoginScene> scene;

private:
    // True (and no longer awaited) when the scene sent the request this answer belongs to; else
    // the refusal line.
    bool Awaited(uint16_t answer, SERVER_TYPE server);
    void OnLoad(uint16_t id, Net::PacketRead& reader);
    static void Refused(uint16_t id, SERVER_TYPE server, const std::string& why);

    std::set<uint16_t> awaiting_;
    std::set<uint16_t> loaded_;
    bool loadsOpen_ = false;
};
