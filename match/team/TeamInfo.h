#pragma once
// Match::TeamInfo: one side of a match before it starts: who owns and plays it, its cards (empty
// entries allowed), its uniforms, its starting pitcher and its owner's rank data.
#include "match/game/FieldType.h"
#include "model/UnitEnum.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PlayerBase;

namespace Match {

class TeamInfo {
public:
    using PlayerList = std::vector<std::shared_ptr<PlayerBase>>;

    static constexpr int batterCount = 15;
    static constexpr int pitcherCount = 11;

    bool isUserTeam() const { return myTeam; }
    // The home uniform unless the side is Away.
    int32_t uniformTID() const;

    // The first card with that slot index; none when absent or outside the slots.
    std::shared_ptr<PlayerBase> GetLineupPitcher(int index) const;
    std::shared_ptr<PlayerBase> GetLineupBatter(int index) const;
    std::shared_ptr<PlayerBase> startPitcher() const { return GetLineupPitcher(starter); }
    // The starting pitcher's unique card id; 0 without one.
    int startPitcherUID() const;
    // 11 (15) entries placed by pitcher (batter) index; other indices are left out.
    PlayerList GetLineupPitchers() const;
    PlayerList GetLineupBatters() const;
    // The floor of the average overall of the placed pitchers (batters); 0 without any.
    int GetLineupTotalOverall(bool bPitcher) const;
    // (pitcher average + batter average) / 2.
    int GetLineupTotalOverall() const;
    int GetTeamPower(UnitEnum::TeamPowerType type) const;
    std::shared_ptr<PlayerBase> FindPlayer(int cardTID) const;

    bool myTeam = false;
    int32_t userCode = 0;
    FieldType fieldType = FieldType::Away;
    std::string teamName;
    int32_t teamTID = 0;
    int32_t teamGroupTID = 0;
    PlayerList players;
    int32_t starter = 0;
    int32_t teamUniformTID = 0;
    int32_t awayUniformTID = 0;
    int32_t homeUniformTID = 0;
    int32_t countryCode = 0;
    int32_t profileID = 0;
    int32_t rank = 0;
    int32_t rankPoint = 0;
    uint8_t userTierGrade = 0;
    uint8_t userTierLv = 0;
};

} // namespace Match
