/*
 * Rates a queued change as -1 or 1 from the left operand alone; a missing incoming player counts
 * as neither batter nor pitcher.
 */
#include "match/changes/ChangeInfo.h"

#include "match/team/Player.h"

namespace Match {

int ChangeInfo::SortOffense(const ChangeInfo& left, const ChangeInfo&) {
    return left.inPlayer && left.inPlayer->actorPosition() == E_PLAYER_POSITION::ePP_BATTER ? -1 : 1;
}

int ChangeInfo::SortDefense(const ChangeInfo& left, const ChangeInfo&) {
    bool pitcher = left.inPlayer && left.inPlayer->actorPosition() == E_PLAYER_POSITION::ePP_P;
    return pitcher || left.changeType == ChangeType::PlayerChange ? -1 : 1;
}

} // namespace Match
