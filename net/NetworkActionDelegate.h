#pragma once
// NetworkActionDelegate: the application's network actions. A failure inside a receive handler
// goes to the crash handler (error line, "GameLog.txt", the crash box) instead of leaving the step.
#include "net/INetworkAction.h"

class NetworkActionDelegate : public INetworkAction {
public:
    void GoToMenuScene() override;
    void GoToLoginScene(bool force) override;
    void OnBreakGamePlay() override;
    void OnReconnectMode(std::function<void()> reconnect) override;
    void OnPacketDisorder() override;
    void OnException(const std::string& message) override;
};
