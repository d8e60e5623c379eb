#pragma once
// Match::PlayerChangeData: a player of a substitution run with a private copy of his lineup
// entry, so that a proposed swap can be shown without touching the real entries.
#include "match/team/LineupData.h"
#include "tables/PlayerPosition.h"

#include <memory>

namespace Match {

class Player;

class PlayerChangeData {
public:
    explicit PlayerChangeData(std::shared_ptr<Player> player = nullptr);

    void Set(std::shared_ptr<Player> p);
    void Clear();

    bool isValid() const { return static_cast<bool>(player); }
    int cardTID() const;
    PlayerPosition position() const;
    int slotIndex() const;

    // The incoming player (inData) takes the outgoing player's batting slot and position, or his
    // pitching position; inData then describes the outgoing player on the bench.
    static bool PlayerChange(PlayerChangeData* inData, PlayerChangeData* outData);
    static bool PositionChange(PlayerChangeData* inData, PlayerChangeData* outData);
    static bool IsChanged(const PlayerChangeData& data, const LineupData& entry);

    std::shared_ptr<Player> player;
    std::unique_ptr<LineupData> lineupData;
};

} // namespace Match
