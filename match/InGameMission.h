#pragma once
// Match::InGameMission: an in-match mission defined by a row of the game-play mission table, with
// its progress count.
#include "tables/MissionGamePlayTBL.h"

namespace Match {

class InGameMission {
public:
    class Terms {
    public:
        int type = -1;
        int maxCount = -1;
        int count = -1;
        int exValue = -1;
    };

    // The row of uID; without one the terms are -1.
    InGameMission(int uID, int value);

    bool isVaild() const { return data != nullptr; }
    int difficulty() const { return data ? data->difficulty : 0; }
    // Negative when the left mission has the lower difficulty.
    static int CompareByDifficulty(const InGameMission& left, const InGameMission& right);

    int uID = 0;
    const MissionGamePlayData* data = nullptr;
    Terms terms;
};

} // namespace Match
