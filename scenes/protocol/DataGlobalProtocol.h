#pragma once
// DataGlobalProtocol: the receive handler of last resort. It takes the game server's pushes that
// may come in any scene (logout, broadcasts, server status, golden balls, the ranking battle's
// match reward) and the answers that any scene may trigger (game-info sync, another user's team,
// inventory extension, ranking battle info, purchases); every other id, and every match- or
// login-server message that no scene took, is logged and dropped. It keeps no state between
// messages.
#include "common/Singleton.h"
#include "net/PacketRead.h"

#include <cstdint>

class DataGlobalProtocol : public Singleton<DataGlobalProtocol> {
    friend class Singleton<DataGlobalProtocol>;

public:
    void OnRecvMessage(uint16_t id, Net::PacketRead& reader);
    void OnRecvMessageAx(uint16_t id, Net::PacketRead& reader);
    void OnRecvMessageLx(uint16_t id, Net::PacketRead& reader);

    void OnRecv_E_ACCOUNT_LOGOUT(Net::PacketRead& reader);
    void OnRecv_A_GAME_INFO_SYNC(Net::PacketRead& reader);
    void OnRecv_A_GAME_USER_TEAM_INFO(Net::PacketRead& reader);
    void OnRecv_E_SERVER_STATUS(Net::PacketRead& reader);
    void OnRecv_A_TEAMCARD_INVENTORY_EXTEND(Net::PacketRead& reader);
    void OnRecv_A_RANKING_BATTLE_INFO(Net::PacketRead& reader);
    void OnRecv_A_SHOP_BUY(Net::PacketRead& reader);
    // A notification update (the reader refreshes the badges); no id is routed here.
    void OnRecv_E_GAMENOTI_UPDATE(Net::PacketRead& reader);

    // The box text for a ranking battle info code the handler does not know.
    static constexpr int kUnexpectedCodeTextID = 999018;
    // The box of a purchase answer that could not be read; its Ok reloads the account.
    static constexpr int kPurchaseResyncTextID = 2300182;

private:
    DataGlobalProtocol() = default;
};
