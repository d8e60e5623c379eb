/*
 * Drives the login conversation as a chain in which each answer triggers the next step. Each
 * OnSend_ method notes the id of the answer it expects in awaiting_, but only when the send
 * succeeded, and the receive handlers take that id out again before they read the body. A good
 * join answer leads to the game server connection. A good account login opens the gate for the
 * initial loads, while codes 1 to 3 send an account creation first. The loads are then counted
 * once per kind until the scene reports that they are complete.
 */
#include "scenes/protocol/LoginSceneProtocol.h"

#include "app/AppConfig.h"
#include "app/GameGlobal.h"
#include "app/GameSetting.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "net/GlobalProtocol.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/VPSDK.h"
#include "scenes/LoginScene.h"
#include "scenes/LoginSceneUI.h"
#include "ui/ProtocolUI.h"

namespace {

using Net::PROTOCOL_TYPE;
using Net::PROTOCOL_TYPE_LX;

// Turns either enum into the plain id under which awaiting_ stores an expected answer. Game-server
// and login-server ids share that one set.
constexpr uint16_t Id(PROTOCOL_TYPE id) { return static_cast<uint16_t>(id); }
constexpr uint16_t Id(PROTOCOL_TYPE_LX id) { return static_cast<uint16_t>(id); }

} // namespace

// Without a login scene nothing is registered, so the previous handlers stay in place. The
// progress fields are not reset here: a load kind counted once stays counted for the life of this
// object.
bool LoginSceneProtocol::Initialize(engine::Ref<IScene> owner) {
    scene = SceneOf<LoginScene>(owner, "[PROTOCOL] Login scene object failed!");
    if (!scene) return false;
    NetworkManager& net = NetworkManager::Inst();
    net.RegistRecvCallback(Bind(&LoginSceneProtocol::OnRecvMessage, "LoginSceneProtocol"));
    net.RegistRecvCallbackLx(Bind(&LoginSceneProtocol::OnRecvMessageLx, "LoginSceneProtocol"));
    return true;
}

void LoginSceneProtocol::Destroy() {
    scene = {};
    // The pointer form is tested because Destroy may run when there is no manager left to register
    // with.
    if (NetworkManager* net = NetworkManager::Instance()) net->RegistRecvCallback(GlobalProtocol::OnRecvMessage);
}

// Gives an empty reference once Destroy has cleared the scene, so callers must test the result.
engine::Ref<LoginSceneUI> LoginSceneProtocol::sceneUI() const {
    return scene ? scene->sceneUI : engine::Ref<LoginSceneUI>();
}

NetworkManager* LoginSceneProtocol::netMgr() const { return NetworkManager::Instance(); }

void LoginSceneProtocol::Refused(uint16_t id, SERVER_TYPE server, const std::string& why) {
    engine::Log::Warning(engine::Format("[ Login ] {0} refused: {1}", Net::ProtocolName(server, id), why));
}

// The erase is both the test and the consumption: it returns 1 for the first answer and 0 for a
// repeat, which is then refused until another request is sent.
bool LoginSceneProtocol::Awaited(uint16_t answer, SERVER_TYPE server) {
    if (awaiting_.erase(answer) > 0) return true;
    Refused(answer, server, "no request of the login waits for it");
    return false;
}

void LoginSceneProtocol::OnRecvMessage(uint16_t id, Net::PacketRead& reader) {
    const std::string line = engine::Format("[ Login ] RECV Packet >> {0} !!", Net::ProtocolName(SERVER_TYPE::GSERVER, id));
    engine::Log::Info(line);
    Vark::Platform::VPSDK::PushLog(line);
    switch (static_cast<PROTOCOL_TYPE>(id)) {
    case PROTOCOL_TYPE::A_ACCOUNT_LOGIN: {
        // The check comes before the read, so an unrequested answer never reaches the reader.
        if (!Awaited(id, SERVER_TYPE::GSERVER)) return;
        const Net::Result result = Net::GProtocol::OnRecv_A_ACCOUNT_LOGIN(reader);
        // A body that does not read leaves the step waiting (the stall box ends it).
        if (!result.isClientOK()) return;
        const uint16_t code = result.server();
        // Code 0 means the account exists and its loads may come. Code 2, for example, falls in
        // the 1 to 3 range and sends the creation request, with the screen still waiting. Code 4
        // stops the waiting and opens a box labelled "A_ACCOUNT_LOGIN(4)".
        if (code == 0) {
            loadsOpen_ = true;
            if (scene) scene->Awaiting(SERVER_TYPE::GSERVER);
        } else if (code >= 1 && code <= 3) {
            Vark::Platform::VPSDK::PushLog("[OnRecv_A_ACCOUNT_LOGIN] loginRes.isNewAccount is true.");
            OnSend_R_ACCOUNT_CREATE();
        } else {
            if (scene) scene->StopWaiting();
            ProtocolUI::BoxText(result.GetMessage(), "A_ACCOUNT_LOGIN(" + std::to_string(code) + ")", kLoginFailedTitle);
        }
        return;
    }
    case PROTOCOL_TYPE::A_ACCOUNT_CREATE: {
        if (!Awaited(id, SERVER_TYPE::GSERVER)) return;
        const Net::Result result = Net::GProtocol::OnRecv_A_ACCOUNT_CREATE(reader);
        if (!result.isClientOK()) return;
        // A refused creation ends the waiting but opens no box from here, and the load gate stays
        // shut.
        if (!result.isServerOK()) {
            if (scene) scene->StopWaiting();
            return;
        }
        UserInfo::Inst().isAccountCreate = true;
        // The gate opens here as well, because after codes 1 to 3 the login answer did not open
        // it.
        loadsOpen_ = true;
        if (scene) {
            scene->Awaiting(SERVER_TYPE::GSERVER);
            // A new account completes the login at once, whereas an existing one completes it in
            // OnLoad after the counted loads.
            scene->LoginCompelte();
        }
        return;
    }
    case PROTOCOL_TYPE::E_LOAD_GAMEINFO:
    case PROTOCOL_TYPE::E_LOAD_ITEMINFO:
    case PROTOCOL_TYPE::E_LOAD_TEAMINFO:
        OnLoad(id, reader);
        return;
    case PROTOCOL_TYPE::E_GAME_EVENTITEM_INFO: {
        std::shared_ptr<Net::RewardPackageList> package;
        Net::GProtocol::OnRecv_E_GAME_EVENTITEM_INFO(reader, package);
        return;
    }
    default:
        GlobalProtocol::OnRecvMessage(id, reader);
        return;
    }
}

// Both refusals come before the read, so an early or repeated load cannot overwrite the model.
// With the gate open, a first item load is read and counted; a second one stops at loaded_.
void LoginSceneProtocol::OnLoad(uint16_t id, Net::PacketRead& reader) {
    if (!loadsOpen_) return Refused(id, SERVER_TYPE::GSERVER, "the account has not logged in");
    if (loaded_.count(id)) return Refused(id, SERVER_TYPE::GSERVER, "that load is already counted");
    Net::Result result;
    switch (static_cast<PROTOCOL_TYPE>(id)) {
    case PROTOCOL_TYPE::E_LOAD_GAMEINFO: result = Net::GProtocol::OnRecv_E_LOAD_GAMEINFO(reader); break;
    case PROTOCOL_TYPE::E_LOAD_ITEMINFO: result = Net::GProtocol::OnRecv_E_LOAD_ITEMINFO(reader); break;
    // The default can only be the team load, since OnRecvMessage routes just three ids here.
    default: result = Net::GProtocol::OnRecv_E_LOAD_TEAMINFO(reader); break;
    }
    if (!scene) return;
    scene->Awaiting(SERVER_TYPE::GSERVER);
    if (!result.isOK()) return;
    // The kind is marked only after a good read, so a failed load can be sent again and still
    // count. Marking it earlier would refuse the retry and leave the count short.
    loaded_.insert(id);
    scene->IncreaseLoadCount();
    if (scene->isLoadComplete()) scene->LoginCompelte();
}

void LoginSceneProtocol::OnRecvMessageLx(uint16_t id, Net::PacketRead& reader) {
    if (id != Id(PROTOCOL_TYPE_LX::A_LOGIN_USER_JOIN)) {
        GlobalProtocol::OnRecvMessageLx(id, reader);
        return;
    }
    if (!Awaited(id, SERVER_TYPE::LSERVER)) return;
    std::string host;
    uint16_t port = 0;
    const Net::Result result = Net::GProtocol::OnRecv_A_LOGIN_USER_JOIN(reader, host, port);
    // The host and port are used only when both the read and the server's code are good; otherwise
    // port may still be 0.
    if (result.isOK()) {
        if (scene) scene->TryGameServerConnect(host, port);
        return;
    }
    if (!result.isClientOK()) return;
    if (scene) scene->StopWaiting();
    const uint16_t code = result.server();
    // The range test guards the array index: code 2 shows kJoinRefusedTexts[1], which is 9999011.
    // Any other code stops the waiting without a toast.
    if (code >= 1 && code <= 3) ProtocolUI::Toast(kJoinRefusedTexts[code - 1]);
}

uint8_t LoginSceneProtocol::MarketType() {
    switch (engine::Application::Platform()) {
    case engine::RuntimePlatform::IOS: return 1;
    case engine::RuntimePlatform::Android: return 2;
    default: return 9;
    }
}

void LoginSceneProtocol::OnSend_R_LOGIN_USER_JOIN(int32_t version) {
    const Net::Result sent = Net::GProtocol::OnSend_R_LOGIN_USER_JOIN(
        GameGlobal::GetDeviceID(), "", AppConfig::appConfigData().gameVersion, MarketType(), "",
        engine::Device::DeviceName(), Manage::Utility::GetClientIP(), static_cast<uint8_t>(GameSetting::Language),
        GameSetting::GetSetting_Bool(SettingType::PushGame) ? 1 : 0,
        GameSetting::GetSetting_Bool(SettingType::PushNight) ? 1 : 0, engine::Clock::Now().ToOADate(), version);
    // A send that failed leaves no entry, so a join answer arriving without a request is still
    // refused.
    if (sent.isOK()) awaiting_.insert(Id(PROTOCOL_TYPE_LX::A_LOGIN_USER_JOIN));
}

void LoginSceneProtocol::OnSend_R_ACCOUNT_LOGIN(int32_t gameIndex, uint8_t isNewAccount, uint8_t isWhiteListAccount,
                                                const std::string& deviceID) {
    if (Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(gameIndex, isNewAccount, isWhiteListAccount, deviceID).isOK())
        awaiting_.insert(Id(PROTOCOL_TYPE::A_ACCOUNT_LOGIN));
}

// Called from the login answer for codes 1 to 3, which makes the creation answer the next one
// expected.
void LoginSceneProtocol::OnSend_R_ACCOUNT_CREATE() {
    if (Net::GProtocol::OnSend_R_ACCOUNT_CREATE().isOK()) awaiting_.insert(Id(PROTOCOL_TYPE::A_ACCOUNT_CREATE));
}
