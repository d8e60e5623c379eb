#pragma once
// g_NetManager: the persistent pump object "[Network]". Each fixed step it lets the network
// object read, send and beat, takes at most one event and hands it on: a connect result to the
// connect callback, a message to the receive handler of its server kind (4, 9 and 1002 to its
// own system handling), a lost link to the disconnect handling (main menu, a box naming the
// server kind, restart at the login scene). A failure inside a handler is caught here.
#include "net/INetworkAction.h"
#include "net/NetworkCallBack.h"
#include "net/SERVER_TYPE.h"

#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Net {
class PacketRead;
}
class NetworkAction;

class g_NetManager : public engine::Cloneable<g_NetManager> {
public:
    // Keeps the network action, clears the game and match locks and installs the 30-s watchdog.
    void Initialize(std::shared_ptr<INetworkAction> action);

    void Callback_connect(NetworkCallBack::OnConnectResult callback) { _callback_connect = std::move(callback); }
    void Callback_recv(NetworkCallBack::OnRecvMessage callback) { _callback_recv = std::move(callback); }
    void Callback_recv_Ax(NetworkCallBack::OnRecvMessage callback) { _callback_recv_Ax = std::move(callback); }
    void Callback_recv_Lx(NetworkCallBack::OnRecvMessage callback) { _callback_recv_Lx = std::move(callback); }

    void OnPacketDisorder();
    // One callback slot: run once, `delay` seconds of game time after the first waiting call.
    void SendMessage(std::function<void()> callback, float delay);
    void DelayMessage();

    // The pump step with the real time since start.
    void Step(float now);
    void Handle(NetworkAction& action);
    void OnConnectResult(bool result, SERVER_TYPE kind);
    void OnDisconnectResult(SERVER_TYPE kind);
    void OnRecvMessage(uint16_t id, SERVER_TYPE kind, Net::PacketRead& reader);
    void OnRecvMessageSystem(uint16_t id, SERVER_TYPE kind, Net::PacketRead& reader);

    // Recovery paths nothing in the game starts: reconnect mode, the locator link, the resume
    // check after the background.
    void UpdateReconnectMode(SERVER_TYPE kind);
    void Reconnect();
    void OnResumeConnectionState(float now);
    void UpdateResumeConnectCheck(float now);

    void FixedUpdate() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    std::shared_ptr<INetworkAction> _networkAction;
    SERVER_TYPE ConnectingServerType = SERVER_TYPE::BSERVER;
    bool bOnResumeConnectionStatus = false;

private:
    NetworkCallBack::OnConnectResult _callback_connect;
    NetworkCallBack::OnRecvMessage _callback_recv;
    NetworkCallBack::OnRecvMessage _callback_recv_Ax;
    NetworkCallBack::OnRecvMessage _callback_recv_Lx;
    std::function<void()> onEvent;
    std::vector<double> delayDue_;  // game times at which the slot runs

    void ReportFailure(const std::exception& failure);
    void SendReconnect(SERVER_TYPE kind);
};
