#pragma once
// A side made of a club's shipped lineup: one new card per lineup row, with its batting and
// pitching places, card uids from 1000 (away) or 2000 (home).
#include "match/FieldType.h"
#include "match/TeamInfo.h"
#include "model/PlayerFactory.h"
#include "tables/TeamCreateLineupTBL.h"

#include <memory>

namespace testing_support {

inline std::shared_ptr<Match::TeamInfo> ClubTeamInfo(int club, FieldType side, int userCode, bool mine) {
    auto info = std::make_shared<Match::TeamInfo>();
    int uid = side == FieldType::Away ? 1000 : 2000;
    if (const auto* lineup = TeamCreateLineupTBL::GetData(club)) {
        for (const auto& source : *lineup) {
            std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(uid++, source->cardTID());
            card->batterIndex = source->batterIndex;
            card->batterPosition = source->batterPosition;
            card->pitcherIndex = source->pitcherIndex;
            card->pitcherPosition = source->pitcherPosition;
            info->players.push_back(card);
        }
    }
    info->fieldType = side;
    info->userCode = userCode;
    info->myTeam = mine;
    info->teamTID = club;
    return info;
}

} // namespace testing_support
