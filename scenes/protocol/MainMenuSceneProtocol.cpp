/*
 * Reads the answer to opening a golden-ball box and passes every other game-server message to the
 * global handler. A good answer opens the effect box with the rewards, then refreshes the top bar
 * and the menu.
 */
#include "scenes/protocol/MainMenuSceneProtocol.h"

#include "net/GProtocol.h"
#include "net/GlobalProtocol.h"
#include "net/NetworkManager.h"
#include "net/NetworkRecords.h"
#include "net/PROTOCOL_TYPE.h"
#include "scenes/MainMenu/GoldenBallOpenEffectBoxUI.h"
#include "scenes/MainTopUI.h"
#include "ui/ProtocolUI.h"

bool MainMenuSceneProtocol::Initialize(engine::Ref<IScene> owner) {
    scene = SceneOf<MainMenuScene>(owner, "[PROTOCOL] MainMenuScene object failed!");
    if (!scene) return false;
    NetworkManager::Inst().RegistRecvCallback(Bind(&MainMenuSceneProtocol::OnRecvMessage, "MainMenuSceneProtocol"));
    return true;
}

void MainMenuSceneProtocol::OnRecvMessage(uint16_t id, Net::PacketRead& reader) {
    LogRecv("MainMenu", id);
    if (id != static_cast<uint16_t>(Net::PROTOCOL_TYPE::A_ITEM_GOLDENBALLBOX_OPEN)) {
        GlobalProtocol::OnRecvMessage(id, reader);
        return;
    }
    std::shared_ptr<Net::RewardPackageList> rewards;
    int32_t tierExp = 0;
    const Net::Result result = Net::GProtocol::OnRecv_A_ITEM_GOLDENBALLBOX_OPEN(reader, rewards, tierExp);
    // An unreadable body ends here, so neither a box nor a refresh appears for it.
    if (!result.isClientOK()) return;
    // Code 3 has a toast of its own; any other failure, such as 5, opens box 1200007 with that
    // code.
    switch (result.server()) {
    case 0:
        GoldenBallOpenEffectBoxUI::Open(rewards, tierExp);
        MainTopUI::Refresh();
        ProtocolUI::Refresh(RefreshKey::Main_GBBoxOpen);
        break;
    case 3: ProtocolUI::Toast(9999008); break;
    default: ProtocolUI::Box(1200007, result.server()); break;
    }
}
