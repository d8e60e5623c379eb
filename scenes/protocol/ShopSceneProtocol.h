#pragma once
// ShopSceneProtocol: the shop scene's receive dispatcher: the goods list (the purchase answer
// goes to the global handler). Its Destroy leaves no game-server handler.
#include "net/IProtocol.h"
#include "model/ShopTypes.h"
#include "scenes/shop/ShopScene.h"

class ShopSceneProtocol : public IProtocol {
public:
    bool Initialize(engine::Ref<IScene> scene) override;
    void Destroy() override;
    void OnRecvMessage(uint16_t id, Net::PacketRead& reader) override;
    void OnRecv_A_SHOP_LIST(Net::PacketRead& reader);

    void OnSend_R_SHOP_LIST();
    void OnSend_R_SHOP_BUY(ShopBuyType buyType, int32_t shopUID, int32_t slotIdx);

    engine::Ref<ShopScene> scene;
};
