/*
 * Asks for the goods list and shows the shop's main page once the list has been read, and sends
 * purchase requests. Messages other than the list answer go to the global handler.
 */
#include "scenes/protocol/ShopSceneProtocol.h"

#include "net/GProtocol.h"
#include "net/GlobalProtocol.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "scenes/shop/ShopSceneUI.h"
#include "ui/ProtocolUI.h"

bool ShopSceneProtocol::Initialize(engine::Ref<IScene> owner) {
    scene = SceneOf<ShopScene>(owner, "[PROTOCOL] Shop scene object failed!");
    if (!scene) return false;
    NetworkManager::Inst().RegistRecvCallback(Bind(&ShopSceneProtocol::OnRecvMessage, "ShopSceneProtocol"));
    return true;
}

void ShopSceneProtocol::Destroy() {
    scene = {};
    // An empty callback replaces the bound one, so this object is no longer called after the scene
    // ends.
    NetworkManager::Inst().RegistRecvCallback({});
}

void ShopSceneProtocol::OnRecvMessage(uint16_t id, Net::PacketRead& reader) {
    LogRecv("Shop", id);
    if (id == static_cast<uint16_t>(Net::PROTOCOL_TYPE::A_SHOP_LIST)) OnRecv_A_SHOP_LIST(reader);
    else GlobalProtocol::OnRecvMessage(id, reader);
}

void ShopSceneProtocol::OnRecv_A_SHOP_LIST(Net::PacketRead& reader) {
    const Net::Result result = Net::GProtocol::OnRecv_A_SHOP_LIST(reader);
    if (!result.isClientOK()) return;
    // A refusal shows the server's own message with a label such as "A_SHOP_LIST(2)", and the main
    // page is not activated.
    if (result.server() != 0) {
        ProtocolUI::BoxText(result.GetMessage(), "A_SHOP_LIST(" + std::to_string(result.server()) + ")", 2300046,
                                result.server());
        return;
    }
    // The list can arrive after the scene or its UI is gone, so both are tested.
    if (scene && scene->sceneUI) scene->sceneUI->Active_MainUI();
}

void ShopSceneProtocol::OnSend_R_SHOP_LIST() { Net::GProtocol::OnSend_R_SHOP_LIST(); }

void ShopSceneProtocol::OnSend_R_SHOP_BUY(ShopBuyType buyType, int32_t shopUID, int32_t slotIdx) {
    // The slot travels as a byte.
    if (slotIdx < 0 || slotIdx > 255) {
        engine::Log::Error(engine::Format("[ Shop ] R_SHOP_BUY slot {0} outside 0-255: not sent", slotIdx));
        return;
    }
    Net::GProtocol::OnSend_R_SHOP_BUY(buyType, shopUID, static_cast<uint8_t>(slotIdx));
}
