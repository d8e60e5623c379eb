/*
 * Sends the request to create a club and loads the main menu when the answer is good. Other
 * messages go to the global handler.
 */
#include "scenes/protocol/TeamCreateSceneProtocol.h"

#include "net/GProtocol.h"
#include "net/GlobalProtocol.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "ui/ProtocolUI.h"

bool TeamCreateSceneProtocol::Initialize(engine::Ref<IScene> owner) {
    scene = SceneOf<TeamCreateScene>(owner, "[PROTOCOL] TeamCreate scene object failed!");
    if (!scene) return false;
    NetworkManager::Inst().RegistRecvCallback(Bind(&TeamCreateSceneProtocol::OnRecvMessage, "TeamCreateSceneProtocol"));
    return true;
}

void TeamCreateSceneProtocol::Destroy() {
    scene = {};
    // Messages arriving between this scene and the next have no handler here to act on them.
    NetworkManager::Inst().RegistRecvCallback({});
}

void TeamCreateSceneProtocol::OnRecvMessage(uint16_t id, Net::PacketRead& reader) {
    LogRecv("TeamCreate", id);
    if (id != static_cast<uint16_t>(Net::PROTOCOL_TYPE::A_TEAMGROUP_CREATE)) {
        GlobalProtocol::OnRecvMessage(id, reader);
        return;
    }
    // The scene changes only if both the read and the server's code are good; on failure the
    // player stays on this screen, and this handler shows nothing.
    if (Net::GProtocol::OnRecv_A_TEAMGROUP_CREATE(reader).isOK()) ProtocolUI::Load(SceneType::MainMenuScene, true);
}

void TeamCreateSceneProtocol::OnSend_R_TEAMGROUP_CREATE(uint8_t teamGroupID, uint8_t nationTID) {
    Net::GProtocol::OnSend_R_TEAMGROUP_CREATE(teamGroupID, nationTID);
}
