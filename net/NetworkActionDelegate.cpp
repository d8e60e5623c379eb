#include "net/NetworkActionDelegate.h"

#include "app/AppScene.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"

// Before the login and the first club there is no menu to go back to: the lost-link box's restart
// starts the login again, and a main menu started now would send its requests to no server.
void NetworkActionDelegate::GoToMenuScene() {
    const SceneType current = AppScene::sceneType();
    if (current == SceneType::None || current == SceneType::LogoScene || current == SceneType::LoginScene ||
        current == SceneType::TeamCreateScene) {
        engine::Log::Info("[Network] link lost before the login completed: the main menu is not loaded");
        return;
    }
    AppScene::Instance()->Load(SceneType::MainMenuScene, false);
}

void NetworkActionDelegate::GoToLoginScene(bool force) { AppScene::Instance()->Load(SceneType::LoginScene, force); }

void NetworkActionDelegate::OnBreakGamePlay() { AppScene::Instance()->Load(SceneType::MainMenuScene, false); }

void NetworkActionDelegate::OnReconnectMode(std::function<void()> reconnect) {
    if (reconnect) reconnect();
}

void NetworkActionDelegate::OnPacketDisorder() { engine::Log::Error("=== OnPacketDisorder ==="); }

// Raised into the pump, which catches it: the handling of that message ends there.
void NetworkActionDelegate::OnException(const std::string& message) { throw engine::Exception(message); }
