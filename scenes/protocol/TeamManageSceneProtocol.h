/*
 * Declares both directions of the team management scene's traffic with the game server. An
 * incoming message enters through OnRecvMessage as an id and a reader, and the handlers take a
 * reader by reference too, so a handler continues from the position the reader has reached. The
 * senders take plain ids, line-up indexes and positions, or a pointer to a list owned by the
 * caller.
 */
#pragma once
// TeamManageSceneProtocol: the team management scene's receive dispatcher: swaps, batting order,
// level-up, rank-up, lock, automatic lineup, release and the season records. Its Destroy gives
// the game-server handler back to the global handler.
#include "net/IProtocol.h"
#include "scenes/TeamManage/TeamManageScene.h"

#include <memory>
#include <string>
#include <vector>

// Forward declarations are enough here, because the header uses these types by reference or inside
// shared_ptr; code that touches their members needs the full headers.
class ItemUnits;
class PlayerBase;

class TeamManageSceneProtocol : public IProtocol {
public:
    bool Initialize(engine::Ref<IScene> scene) override;
    void Destroy() override;
    void OnRecvMessage(uint16_t id, Net::PacketRead& reader) override;

    void OnRecv_A_TEAMCARD_LINEUP_SWAP(Net::PacketRead& reader);
    void OnRecv_A_TEAMCARD_LINEUP_BATTER_ORDER(Net::PacketRead& reader);
    void OnRecv_A_TEAMCARD_LINEUP_POSITION_SWAP(Net::PacketRead& reader);
    void OnRecv_A_TEAMCARD_ENCHANT(Net::PacketRead& reader);
    void OnRecv_A_TEAMCARD_RANKUP(Net::PacketRead& reader);
    void OnRecv_A_TEAMCARD_LOCK(Net::PacketRead& reader);
    void OnRecv_A_TEAMCARD_LINEUP_OPTIMIZE(Net::PacketRead& reader);
    void OnRecv_A_TEAMCARD_TRADE(Net::PacketRead& reader);

    // "{count} {name}" of each item, joined by ", ".
    static std::string TradeText(const ItemUnits& items);

    // The destination triple comes first and the source triple second. Both have the same types,
    // so exchanging them still compiles.
    void OnSend_R_TEAMCARD_LINEUP_SWAP(int32_t destPlayerUID, uint8_t destLineUpIndex, uint8_t destLineUpPosition,
                                       int32_t srcPlayerUID, uint8_t srcLineUpIndex, uint8_t srcLineUpPosition);
    void OnSend_R_TEAMCARD_LINEUP_BATTER_ORDER(const std::vector<std::shared_ptr<PlayerBase>>* lineupList);
    void OnSend_R_TEAMCARD_LINEUP_POSITION_SWAP(int32_t playerUID, uint8_t destPosition, int32_t srcPlayerUID,
                                                uint8_t srcPosition);
    void OnSend_R_TEAMCARD_ENCHANT(int32_t playerUID);
    void OnSend_R_TEAMCARD_RANKUP(int32_t playerUID);
    void OnSend_R_TEAMCARD_LOCK(int32_t playerUID, bool isLock);
    void OnSend_R_TEAMCARD_LINEUP_OPTIMIZE(uint8_t lineupType);
    void OnSend_R_TEAMCARD_TRADE(const std::vector<int32_t>* uids);
    void OnSend_R_TEAMCARD_TOTAL_PLAY_RECORD();

    engine::Ref<TeamManageScene> scene;
};
