#pragma once
// MainMenuSceneProtocol: the main menu's receive dispatcher: the golden-ball box opening. Its
// Destroy does nothing: the handler stays until the next scene's protocol registers its own.
#include "net/IProtocol.h"
#include "scenes/MainMenuScene.h"

class MainMenuSceneProtocol : public IProtocol {
public:
    bool Initialize(engine::Ref<IScene> scene) override;
    void Destroy() override {}
    void OnRecvMessage(uint16_t id, Net::PacketRead& reader) override;

    engine::Ref<MainMenuScene> scene;
};
