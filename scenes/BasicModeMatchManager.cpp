/*
 * Builds a match set-up and answers its game number, through one object shared by the singleton
 * and the caller.
 */
#include "scenes/BasicModeMatchManager.h"

#include "match/loading/SetInfo.h"

namespace Vark::Orv3::GamePlay::BasicMode {

std::shared_ptr<Match::DataManager> BasicModeMatchManager::Create_MatchDataManager(Match::GameMode mode,
                                                                                Match::GameSubMode subMode) {
    auto made = std::make_shared<Match::DataManager>(mode, subMode);
    made->Initialize();
    // Kept only once Initialize has returned; until then matchID() still answers from the previous
    // set-up.
    Inst().matchDataMgr = made;
    return made;
}

int32_t BasicModeMatchManager::matchID() const {
    return matchDataMgr && matchDataMgr->setInfo ? matchDataMgr->setInfo->gameNo : 0;
}

} // namespace Vark::Orv3::GamePlay::BasicMode
