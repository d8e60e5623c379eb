/*
 * Switches the shared match state to a new mode and shares ownership of the set-up held by that
 * mode's match manager.
 */
#include "app/GameData.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "scenes/BasicModeMatchManager.h"
#include "scenes/RankingBattleMatchManager.h"

void GameData::OnMatchMode(Match::GameMode mode, Match::GameSubMode subMode, Match::E_GAME_MODE gameMode) {
    // Logged before the assignments, while matchMode still holds the old mode.
    engine::Log::Info(
        engine::Format("[GAME MODE] Match.GameMode change! ({0} > {1}-{2}) {3}", matchMode, mode, subMode, gameMode));
    matchMode = mode;
    matchSubMode = subMode;
    e_GAME_MODE = gameMode;
    switch (mode) {
    case Match::GameMode::BasicMatch:
        // Copies the pointer as it stands now; a manager that later replaces its own set-up is not
        // followed.
        matchDataMgr = Vark::Orv3::GamePlay::BasicMode::BasicModeMatchManager::Inst().matchDataMgr;
        break;
    case Match::GameMode::RankingBattleMatch:
        matchDataMgr = RankingBattleMatchManager::Inst().matchDataMgr;
        break;
    case Match::GameMode::Editor:
        matchDataMgr.reset();
        break;
    default:
        break;
    }
    if (!matchDataMgr) engine::Log::Error(engine::Format("[GAME MODE] Match.DataManager({0}) is null pointer.", mode));
}
