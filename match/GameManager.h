#pragma once
// Match::GameManager: the owner of every part of one match: the live state, the rules, the two
// sides, the records and the situation logs. It answers which side bats, which play options are
// on and whether the match is a network match.
#include "match/GameAct.h"
#include "match/GameInfo.h"
#include "match/GameRecorder.h"
#include "match/GameSituation.h"
#include "match/PlayModuleType.h"
#include "match/Team.h"
#include "model/UserPlayPattern.h"
#include "net/GameKeeper.h"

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
    // Module type NetPlay or NetView.
    bool isNetworkGame() const {
        return curModuleType == PlayModuleType::NetPlay || curModuleType == PlayModuleType::NetView;
    }
    bool isLocalGame() const { return !isNetworkGame(); }

    std::unique_ptr<GameInfo> gameInfo;
    std::unique_ptr<GameAct> gameAct;
    std::unique_ptr<Team> awayTeam;
    std::unique_ptr<Team> homeTeam;
    std::unique_ptr<GameRecorder> gameRecorder;
    // The game log everybody reads, and the entries of a network match not yet sent.
    std::shared_ptr<GameSituation> gameSituation;
    std::shared_ptr<GameSituation> sendSituation;
    std::unique_ptr<GameKeeper> gameKeeper;
    std::shared_ptr<UserPlayPattern> userPlayPattern;
    // The current play module's type; Max when none.
    PlayModuleType curModuleType = PlayModuleType::Max;
};

} // namespace Match
