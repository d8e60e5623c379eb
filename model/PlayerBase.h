#pragma once
// PlayerBase: one player card. This is the least of the card that the tables use: its card row,
// unique id, rank and level, and its lineup slot fields; the stat layers, overall, condition
// and skills come with the rest of the game model.
#include "tables/PlayerTBL.h"

#include <cstdint>
#include <optional>

class PlayerBase {
public:
    // The card row's kind and title ids; 0 without a row.
    int cardKindTID() const { return playerData ? playerData->cardKindTID : 0; }
    int cardTitleTID() const { return playerData ? playerData->cardTitleTID : 0; }
    // The card row's main position is P, SP, RP or CP; false without a row.
    bool isPitcher() const;

    // Into the pitcher slot fields for a pitcher card, the batter slot fields otherwise.
    void SetIndex(int index);
    void SetPosition(int position);

    int64_t cardUID = 0;
    int cardTID = 0;
    std::optional<PlayerData> playerData;
    uint8_t playerRank = 1;
    uint8_t playerLevel = 1;
    int pitcherPosition = static_cast<int>(PlayerPosition::Max);
    int batterPosition = static_cast<int>(PlayerPosition::Max);
    int pitcherIndex = -1;
    int batterIndex = -1;
};
