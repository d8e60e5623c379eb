#include "net/NetworkActionDelegate.h"

#include "app/AppScene.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"

void NetworkActionDelegate::GoToMenuScene() { AppScene::Instance()->Load(SceneType::MainMenuScene, false); }

void NetworkActionDelegate::GoToLoginScene(bool force) { AppScene::Instance()->Load(SceneType::LoginScene, force); }

void NetworkActionDelegate::OnBreakGamePlay() { AppScene::Instance()->Load(SceneType::MainMenuScene, false); }

void NetworkActionDelegate::OnReconnectMode(std::function<void()> reconnect) {
    if (reconnect) reconnect();
}

void NetworkActionDelegate::OnPacketDisorder() { engine::Log::Error("=== OnPacketDisorder ==="); }

// Raised into the pump, which catches it: the handling of that message ends there.
void NetworkActionDelegate::OnException(const std::string& message) { throw engine::Exception(message); }
