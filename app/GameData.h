#pragma once
// GameData: the match mode chosen by the mode scenes and the network layer, with the match
// set-up that goes with it.
#include "app/GameMode.h"

#include <memory>

namespace Match {
class DataManager;
}

class GameData {
public:
    GameData() = delete;

    // Stores the three modes and picks the set-up of the new mode: the basic-mode or the
    // ranking-battle match manager's; none for Editor; any other mode keeps the current one.
    static void OnMatchMode(Match::GameMode mode, Match::GameSubMode subMode, Match::E_GAME_MODE gameMode);

    static void Reset() {
        matchMode = Match::GameMode::NetworkMatch;
        matchSubMode = Match::GameSubMode::Basic_AI;
        e_GAME_MODE = Match::E_GAME_MODE::E_BASIC_VERSUS;
        matchDataMgr.reset();
    }

    static inline Match::GameMode matchMode = Match::GameMode::NetworkMatch;
    static inline Match::GameSubMode matchSubMode = Match::GameSubMode::Basic_AI;
    static inline Match::E_GAME_MODE e_GAME_MODE = Match::E_GAME_MODE::E_BASIC_VERSUS;
    static inline std::shared_ptr<Match::DataManager> matchDataMgr;
};
