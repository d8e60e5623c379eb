#pragma once
// A side made of a club's shipped lineup: one new card per lineup row, with its batting and
// pitching places.
#include "match/game/FieldType.h"
#include "match/team/TeamInfo.h"
#include "model/PlayerFactory.h"
#include "tables/TeamCreateLineupTBL.h"

#include <memory>
#include <optional>
#include <vector>

namespace testing_support {

using PlayerList = std::vector<std::shared_ptr<PlayerBase>>;

// Fresh cards of the club's lineup, with its slots and positions and card uids from firstUID on.
inline PlayerList ClubCards(int club, int firstUID) {
    PlayerList cards;
    const PlayerList* lineup = TeamCreateLineupTBL::GetData(club);
    if (!lineup) return cards;
    for (const auto& source : *lineup) {
        std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(firstUID++, source->cardTID());
        card->batterIndex = source->batterIndex;
        card->batterPosition = source->batterPosition;
        card->pitcherIndex = source->pitcherIndex;
        card->pitcherPosition = source->pitcherPosition;
        cards.push_back(card);
    }
    return cards;
}

// Who plays the side and how its cards and team are numbered.
struct ClubSide {
    int userCode = 0;
    bool mine = false;
    // 0: card uids from 1000 for the away side, from 2000 for the home side.
    int firstUID = 0;
    // Unset: the club's number.
    std::optional<int> teamTID = std::nullopt;
};

inline std::shared_ptr<Match::TeamInfo> ClubTeamInfo(int club, FieldType side, const ClubSide& how = {}) {
    auto info = std::make_shared<Match::TeamInfo>();
    info->players = ClubCards(club, how.firstUID != 0 ? how.firstUID : side == FieldType::Away ? 1000 : 2000);
    info->fieldType = side;
    info->userCode = how.userCode;
    info->myTeam = how.mine;
    info->teamTID = how.teamTID.value_or(club);
    return info;
}

} // namespace testing_support
