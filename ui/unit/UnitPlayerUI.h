#pragma once
// Unit::UnitPlayerUI: a card's player block: name, year, level and rank frame, overall, photo,
// positions, batting and back numbers, description, rank stars and special-edition backs. Apply
// writes every group the template fills; each Set* writes one group alone.
#include "ui/UIBase.h"
#include "ui/unit/UnitS.h"

#include <memory>
#include <string>
#include <vector>

class PlayerBase;
class PlayerName;

namespace Unit {

class UnitPlayerUI : public engine::Cloneable<UnitPlayerUI, UIBase> {
public:
    static constexpr int kMainPositionNameID = 2000003;
    static constexpr int kOutOfLineupID = 2100030;

    void Apply(const PlayerBase& player);
    // Nothing for a missing card.
    void Apply(const PlayerBase* player);
    // A fresh card of that id; nothing for an id without a player row.
    void Apply(int cardTID);

    void SetPlayerName(const std::string& name, bool isMainPosition, PlayerPosition mainPosition);
    // The whole year, or the last two digits and an apostrophe; below 0 shows nothing.
    void SetPlayerYear(int year, bool isFull);
    void SetPlayerLevel(int level);
    // The rank row of the rank (of rank 0 for a range of 0): level and rank frames, backdrop colour.
    void SetPlayerRankBG(int rank, int rankRange);
    void SetPlayerOverall(int overall);
    void SetPlayerPhoto(const PlayerBase* pb, bool isSmall);
    void SetPlayerPhoto(int cardTID, bool isSmall);
    void SetPlayerMainPosition(PlayerPosition position, bool isEnglish);
    void SetPlayerLineupPosition(PlayerPosition position, int slotIndex, bool isPitcher, bool isEnglish);
    // -1 shows a blank.
    void SetPlayerLineupBattingNo(int battingNO);
    void SetPlayerSE(int kindTID, int titleTID);
    void Set_PlayerFullName(const PlayerName& nameData, StringPlayerType type);
    void Set_PlayerBackNo(int backNo);
    void SetActivePlayerName(bool isActive);
    // Range 0 (or below) hides every star; else star 0 full, star i shown while i <= range / 2,
    // the last one half filled for an even range.
    void SetPlayerRankStars(int rankRange);

    UnitS::Name playerName;
    UnitS::Player playerData;
    UnitS::Lineup lineupData;
    std::vector<UnitS::RankGrade> rankData;
    UnitS::PlayerName playerNameWithType;
};

} // namespace Unit
