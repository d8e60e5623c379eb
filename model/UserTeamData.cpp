/*
 * Stores a user's basic-mode rank, points and total wins together.
 */
#include "model/UserTeamData.h"

namespace User {

void BasicModeData::SetBasicModeData(int rank, int point, int winTotal) {
    ranking = rank;
    rankPoint = point;
    winTotalCount = winTotal;
}

} // namespace User
