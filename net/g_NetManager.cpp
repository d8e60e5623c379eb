#include "net/g_NetManager.h"

#include "app/AppCrash.h"
#include "app/ExceptionParser.h"
#include "app/GameGlobal.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "net/PacketChecker.h"
#include "net/PacketRead.h"
#include "model/Utility.h"
#include "ui/MessageBoxUI.h"

#include "engine/core/DateTime.h"
#include "engine/core/Clock.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace {

constexpr int kLostLinkTextID = 9999909;
constexpr float kResumeWait = 5.0f;

std::string KindName(SERVER_TYPE kind) { return std::string(engine::EnumName(kind)); }

void OpenRestartBox(SERVER_TYPE kind) {
    const std::string text = engine::Format(Manage::Utility::GetString(kLostLinkTextID), KindName(kind));
    MessageBoxUI::Open(MsgType::Ok, dgMsgInvoke([](MsgID result) { AppCrash::RestartGame(result); }), text);
}

} // namespace

void g_NetManager::Initialize(std::shared_ptr<INetworkAction> action) {
    _networkAction = std::move(action);
    PacketChecker::UnlockAll();
    const engine::Ref<g_NetManager> self(this);
    PacketChecker::Active(gameObject(), 30.0f, [self] {
        if (self) self->OnPacketDisorder();
    });
}

void g_NetManager::OnPacketDisorder() {
    if (_networkAction) _networkAction->OnPacketDisorder();
}

void g_NetManager::SendMessage(std::function<void()> callback, float delay) {
    onEvent = std::move(callback);
    delayDue_.push_back(engine::Time::GameTime() + std::max(delay, 0.0f));
}

void g_NetManager::DelayMessage() {
    std::function<void()> callback = std::move(onEvent);
    onEvent = nullptr;
    if (callback) callback();
}

void g_NetManager::Update() {
    if (delayDue_.empty()) return;
    const double now = engine::Time::GameTime();
    std::sort(delayDue_.begin(), delayDue_.end());
    while (!delayDue_.empty() && engine::TimeControl::Reached(now, delayDue_.front())) {
        delayDue_.erase(delayDue_.begin());
        DelayMessage();
    }
}

void g_NetManager::FixedUpdate() { Step(engine::Time::RealtimeSinceStartup()); }

void g_NetManager::Step(float now) {
    UpdateResumeConnectCheck(now);
    std::optional<NetworkAction> action = NetworkManager::Inst().frameUpdate(now);
    if (action) Handle(*action);
}

void g_NetManager::Handle(NetworkAction& action) {
    switch (action.eAction) {
    case NETWORK_ACTION::eNET_ONDISCONNECT: OnDisconnectResult(action.ServerType); break;
    case NETWORK_ACTION::eNET_RECV_TCP: {
        Net::PacketRead reader(&action);
        const uint16_t id = action.packetType;
        if (id == static_cast<uint16_t>(PROTOCOL_SYSTEM::NET_USER_RECONNECT_RESULT) ||
            id == static_cast<uint16_t>(PROTOCOL_SYSTEM::NET_RESUME_CHECK_CONNECTION_RESULT) || id == A_USER_CONNECT)
            OnRecvMessageSystem(id, action.ServerType, reader);
        else
            OnRecvMessage(id, action.ServerType, reader);
        break;
    }
    case NETWORK_ACTION::eNET_ONCONNECT: OnConnectResult(action.bResult, action.ServerType); break;
    default: break;
    }
}

void g_NetManager::OnConnectResult(bool result, SERVER_TYPE kind) {
    NetworkManager& net = NetworkManager::Inst();
    if (result && kind == SERVER_TYPE::BSERVER) {
        Net::PacketWriter w = net.PacketEx(R_USER_CONNECT, PACKET_ENCRYPT_TYPE::pET_NONE);
        w.Serialize(static_cast<uint8_t>(0));
        w.Serialize(static_cast<int32_t>(0));
        w.SendPacketBx();
        return;
    }
    if (result && kind != SERVER_TYPE::BSERVER && net.IsReconnect(kind)) {
        SendReconnect(kind);
        return;
    }
    if (!_callback_connect) return;
    NetworkResult connect;
    connect.bResult = result;
    connect.ServerType = kind;
    _callback_connect(connect);
}

void g_NetManager::SendReconnect(SERVER_TYPE kind) {
    NetworkManager& net = NetworkManager::Inst();
    const NetworkManager::ReconnectTicket* ticket = net.FindTicket(kind);
    if (!ticket) return;
    Net::PacketWriter w = net.PacketEx(PROTOCOL_SYSTEM::NET_USER_RECONNECT, PACKET_ENCRYPT_TYPE::pET_AES);
    w.Serialize(ticket->GameToken);
    w.Serialize(ticket->TokenKey);
    w.Serialize(engine::Clock::Now().ToOADate());
    net.AppendNetworkSendQ(w._pType(), w._pEnc(), w.Body(), true, kind);
}

void g_NetManager::OnDisconnectResult(SERVER_TYPE kind) {
    engine::Log::Warning("###network disconnected!!! " + KindName(kind));
    PacketChecker::UnlockAll();
    if (kind == SERVER_TYPE::LSERVER) Net::Packet::UnlockAllLX();
    if (kind == SERVER_TYPE::BSERVER) return;
    if (_networkAction) _networkAction->GoToMenuScene();
    engine::Log::Info("RestartGame - Server : " + KindName(kind));
    OpenRestartBox(kind);
}

void g_NetManager::OnRecvMessage(uint16_t id, SERVER_TYPE kind, Net::PacketRead& reader) {
    const NetworkCallBack::OnRecvMessage* handler = &_callback_recv;
    if (kind == SERVER_TYPE::LSERVER) handler = &_callback_recv_Lx;
    if (kind == SERVER_TYPE::ASERVER) handler = &_callback_recv_Ax;
    Net::Packet::OnAnswer(id, kind);
    if (!*handler) return;
    const NetworkCallBack::OnRecvMessage callback = *handler;  // a handler may replace itself
    try {
        callback(id, reader);
    } catch (const std::exception& failure) {
        ReportFailure(failure);
    }
}

void g_NetManager::ReportFailure(const std::exception& failure) {
    const std::string text = ExceptionParser(failure).ToString();
    engine::Log::Error(text);
    GameGlobal::LogFile(text);
    if (!_networkAction) return;
    try {
        _networkAction->OnException(text);
    } catch (const std::exception&) {
        // the action's own failure ends the handling of this event here, inside the step
    }
}

void g_NetManager::OnRecvMessageSystem(uint16_t id, SERVER_TYPE kind, Net::PacketRead& reader) {
    NetworkManager& net = NetworkManager::Inst();
    try {
        if (id == A_USER_CONNECT) {
            net.Disconnect(ConnectingServerType);
            const uint8_t result = reader.ReadByte();
            if (result != 0) {
                engine::Log::Error(engine::Format("###network G Server Not Exists!!! {0}", result));
                return;
            }
            const uint32_t address = reader.ReadUInt32();
            const uint16_t port = reader.ReadUInt16();
            ConnectingServerType = SERVER_TYPE::GSERVER;
            net.UpdateServerInfo(SERVER_TYPE::GSERVER, address, port);
        } else if (id == static_cast<uint16_t>(PROTOCOL_SYSTEM::NET_RESUME_CHECK_CONNECTION_RESULT)) {
            bOnResumeConnectionStatus = false;
            engine::Log::Warning("ResumeConnectionStatus = False");
            net.OnResumeConnectionStateSuccess(kind);
        } else if (id == static_cast<uint16_t>(PROTOCOL_SYSTEM::NET_USER_RECONNECT_RESULT)) {
            const uint8_t failed = reader.ReadByte();
            if (failed != 0) {
                net.Disconnect(kind);
                engine::Log::Error("###network Reconnect Fail!");
                if (_networkAction) _networkAction->GoToLoginScene(false);
                return;
            }
            const int32_t gameToken = reader.ReadInt32();
            const int32_t tokenKey = reader.ReadInt32();
            net.UpdateTicket(kind, gameToken, tokenKey);
            net.Reconnect(kind, false);
            engine::Log::Warning("##Newwork Reconnect Success Final!");
            if (_networkAction) _networkAction->OnBreakGamePlay();
        }
    } catch (const std::exception& failure) {
        ReportFailure(failure);
    }
}

void g_NetManager::UpdateReconnectMode(SERVER_TYPE kind) {
    NetworkManager::Inst().Reconnect(kind, true);
    if (_networkAction)
        _networkAction->OnReconnectMode([self = engine::Ref<g_NetManager>(this)] {
            if (self) self->Reconnect();
        });
    else
        Reconnect();
    OpenRestartBox(kind);
}

void g_NetManager::Reconnect() {
    NetworkManager& net = NetworkManager::Inst();
    for (SERVER_TYPE kind : {SERVER_TYPE::GSERVER, SERVER_TYPE::ASERVER, SERVER_TYPE::LSERVER})
        if (net.IsReconnect(kind)) net.ConnectToServerEx({}, kind);
}

void g_NetManager::OnResumeConnectionState(float now) {
    if (bOnResumeConnectionStatus) return;
    bOnResumeConnectionStatus = true;
    NetworkManager& net = NetworkManager::Inst();
    net.OnResumeConnectionState(SERVER_TYPE::GSERVER, now);
    net.OnResumeConnectionState(SERVER_TYPE::ASERVER, now);
}

void g_NetManager::UpdateResumeConnectCheck(float now) {
    if (!bOnResumeConnectionStatus) return;
    NetworkManager& net = NetworkManager::Inst();
    bool expired = false;
    for (SERVER_TYPE kind : {SERVER_TYPE::GSERVER, SERVER_TYPE::ASERVER})
        expired = expired || (net.GetResumeConnectionState(kind) && now - net.GetResumeConnectionStateTime(kind) > kResumeWait);
    if (!expired) return;
    engine::Log::Error("#Network : Resume Check Error!!");
    net.OnResumeConnectionStateSuccess(SERVER_TYPE::GSERVER);
    net.OnResumeConnectionStateSuccess(SERVER_TYPE::ASERVER);
    bOnResumeConnectionStatus = false;
    for (SERVER_TYPE kind : {SERVER_TYPE::GSERVER, SERVER_TYPE::ASERVER, SERVER_TYPE::LSERVER}) net.Disconnect(kind);
    if (_networkAction) _networkAction->GoToLoginScene(true);
}

void g_NetManager::OnApplicationPause(bool paused) {
    engine::Log::Info(engine::Format("OnApplicationPause arg : {0}", paused ? "True" : "False"));
    if (paused) return;
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    engine::Screen::SetAutorotate(engine::ScreenOrientation::LandscapeLeft, true);
    engine::Screen::SetAutorotate(engine::ScreenOrientation::LandscapeRight, true);
    engine::Screen::SetAutorotate(engine::ScreenOrientation::Portrait, false);
    engine::Screen::SetAutorotate(engine::ScreenOrientation::PortraitUpsideDown, false);
    engine::Screen::SetOrientation(engine::ScreenOrientation::AutoRotation);
    if (NetworkManager::Instance()) OnResumeConnectionState(engine::Time::RealtimeSinceStartup());
}

void g_NetManager::OnApplicationQuit() {
    NetworkManager::Inst().Release();
    engine::Log::Info("#Network::~OnApplicationQuit");
}
