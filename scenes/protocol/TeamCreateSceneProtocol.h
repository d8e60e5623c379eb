#pragma once
// TeamCreateSceneProtocol: the team creation scene's receive dispatcher. A created club loads
// the main menu; its Destroy leaves no game-server handler (messages are dropped until the next
// scene registers).
#include "net/IProtocol.h"
#include "scenes/TeamCreateScene.h"

class TeamCreateSceneProtocol : public IProtocol {
public:
    bool Initialize(engine::Ref<IScene> scene) override;
    void Destroy() override;
    void OnRecvMessage(uint16_t id, Net::PacketRead& reader) override;

    void OnSend_R_TEAMGROUP_CREATE(uint8_t teamGroupID, uint8_t nationTID);

    engine::Ref<TeamCreateScene> scene;
};
