#pragma once
// Match::GameLoader: the kept progress of a match to resume, and the rebuild of a final result.
#include "match/PlayType.h"

namespace Match {

class GameManager;

class GameLoader {
public:
    // Restores the kept players and records of both sides and, unless bNetwork, the inning,
    // runners, situations and game state.
    void ApplyMatchGame(GameManager* gameMgr, bool bNetwork);

    PlayType playTypeBegin = PlayType::Play;
    PlayType playType = PlayType::Play;
};

} // namespace Match
