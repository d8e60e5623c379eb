/*
 * Ties a mission to its table row and orders missions by difficulty.
 */
#include "match/InGameMission.h"

namespace Match {

InGameMission::InGameMission(int id, int value) : uID(id), data(MissionGamePlayTBL::GetData(id)) {
    if (!data) return;
    terms.type = data->type;
    terms.maxCount = data->count;
    terms.count = value;
}

int InGameMission::CompareByDifficulty(const InGameMission& left, const InGameMission& right) {
    int a = left.difficulty();
    int b = right.difficulty();
    // Comparing instead of subtracting avoids overflow with extreme difficulties.
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace Match
