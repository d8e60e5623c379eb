#pragma once
// Match::SetInfo: the rules and setting of one match, copied into the live state when it starts.
#include "engine/core/Enum.h"
#include "tables/GameLevel.h"

namespace Match {

// FullCount holds every count at three balls and two strikes.
ENGINE_ENUM(BallCountRule, (Normal, 0), (FullCount, 1))
// Which halves the user plays.
ENGINE_ENUM(PlayStyle, (All, 0), (Attack, 1), (Defense, 2))

class SetInfo {
public:
    void Reset();

    int gameNo = 0;
    int seasonNo = 0;
    GameLevel gameLevel = GameLevel::Normal;
    BallCountRule gameRule = BallCountRule::Normal;
    PlayStyle playStyle = PlayStyle::All;
    int stadiumTID = 0;
    int weatherTID = 1;
    int timeTID = 1;
    float temperature = 0.0f;
    bool isWithDH = true;
    int startInning = 1;
    int endInning = 0;
    int extendedInning = 0;
    bool isTieBreak = false;
    int tieBreakStartInning = 0;
    int tieBreak2BRunner = 0;
    bool isCalledGame = false;
    int calledGameScoreGap = 0;
    int calledGameInning = 0;
};

} // namespace Match
