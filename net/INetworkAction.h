#pragma once
// INetworkAction: what the application does about a lost or refused link, a broken reconnect,
// a request-watchdog trip or a failure inside a receive handler. The pump holds one.
#include <functional>
#include <string>

class INetworkAction {
public:
    virtual ~INetworkAction() = default;
    virtual void GoToMenuScene() = 0;
    virtual void GoToLoginScene(bool force) = 0;
    virtual void OnBreakGamePlay() = 0;
    virtual void OnReconnectMode(std::function<void()> reconnect) = 0;
    virtual void OnPacketDisorder() = 0;
    virtual void OnException(const std::string& message) = 0;
};
