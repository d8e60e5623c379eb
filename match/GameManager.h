#pragma once
// Match::GameManager: the owner of every part of one match: the live state, the rules and the
// two sides. It answers which side bats and which play options are on.
#include "match/GameAct.h"
#include "match/GameInfo.h"
#include "match/Team.h"

#include <memory>

namespace Match {

class GameManager {
public:
    GameManager();
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // The home side in the bottom half, else the away side; none before the sides exist.
    Team* attackTeam() const;
    Team* defenseTeam() const;

    bool isWithDH() const { return gameInfo && gameInfo->isWithDH; }
    bool isAllStar() const { return gameInfo && gameInfo->isAllStar; }
    // The play options of the settings.
    bool isCatcherLead() const;
    bool isAutoDefense() const;
    bool isAutoRunning() const;

    std::unique_ptr<GameInfo> gameInfo;
    std::unique_ptr<GameAct> gameAct;
    std::unique_ptr<Team> awayTeam;
    std::unique_ptr<Team> homeTeam;
};

} // namespace Match
