/*
 * Joins two messages that may arrive in either order into one result step per match. Each receive
 * method hands the packet to the protocol reader and, if that succeeds, raises its flag; whichever
 * flag comes second triggers onResult. Creating a set-up or calling ClearResultGate arms the gate
 * again.
 */
#include "scenes/RankingBattleMatchManager.h"

#include "common/ScreenCalls.h"
#include "net/GProtocol.h"

#include "engine/core/Log.h"
#include "match/loading/SetInfo.h"

std::shared_ptr<Match::DataManager> RankingBattleMatchManager::Create_MatchDataManager(Match::GameMode mode,
                                                                                    Match::GameSubMode subMode) {
    RankingBattleMatchManager& self = Inst();
    self.matchDataMgr = std::make_shared<Match::DataManager>(mode, subMode);
    self.matchDataMgr->Initialize();
    // A SetContinue(true) made before this call is lost, so it has to follow the creation.
    self.isContinue = false;
    self.ClearResultGate();
    ScreenCalls::Record("RankingBattleMatchManager.Create_MatchDataManager");
    return self.matchDataMgr;
}

int32_t RankingBattleMatchManager::matchID() const {
    return matchDataMgr && matchDataMgr->setInfo ? matchDataMgr->setInfo->gameNo : 0;
}

void RankingBattleMatchManager::OnGameResult() {
    isResultIn = true;
    RunResultWhenBothIn();
}

void RankingBattleMatchManager::OnGameReward() {
    isRewardIn = true;
    RunResultWhenBothIn();
}

void RankingBattleMatchManager::ClearResultGate() {
    isResultIn = false;
    isRewardIn = false;
    isResultRun = false;
}

void RankingBattleMatchManager::RunResultWhenBothIn() {
    if (!isResultIn || !isRewardIn || isResultRun) return;
    // Set before the callback so that a repeated message, or one handled inside the callback,
    // cannot run the step twice. It is also set when no callback is installed.
    isResultRun = true;
    if (onResult) onResult();
}

void RankingBattleMatchManager::OnRecv_E_NETWORKMATCH_MATCH_ENTER(Net::PacketRead& pr) const {
    Net::GProtocol::OnRecv_E_NETWORKMATCH_MATCH_ENTER(pr, isContinue);
}

void RankingBattleMatchManager::OnRecv_E_MATCH_GAME_RESULT(Net::PacketRead& pr) {
    if (!matchDataMgr) {
        engine::Log::Error("[RankingBattle] game result without a match set-up");
        return;
    }
    if (Net::GProtocol::OnRecv_E_MATCH_GAME_RESULT(pr, *matchDataMgr)) OnGameResult();
}

void RankingBattleMatchManager::OnRecv_E_EVENT_VERSUS_REWARD(Net::PacketRead& pr) {
    // The reader comes first in the condition, so the packet is read even when no set-up is kept.
    if (Net::GProtocol::OnRecv_E_EVENT_VERSUS_REWARD(pr) && matchDataMgr) OnGameReward();
}
