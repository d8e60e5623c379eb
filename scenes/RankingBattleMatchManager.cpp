#include "scenes/RankingBattleMatchManager.h"

std::shared_ptr<Match::DataManager> RankingBattleMatchManager::Create_MatchDataManager(Match::GameMode mode,
                                                                                    Match::GameSubMode subMode) {
    RankingBattleMatchManager& self = Inst();
    self.matchDataMgr = std::make_shared<Match::DataManager>(mode, subMode);
    self.isContinue = false;
    self.isResultIn = false;
    self.isRewardIn = false;
    self.isResultRun = false;
    ++self.createCalls;
    return self.matchDataMgr;
}

void RankingBattleMatchManager::OnGameResult() {
    isResultIn = true;
    RunResultWhenBothIn();
}

void RankingBattleMatchManager::OnGameReward() {
    isRewardIn = true;
    RunResultWhenBothIn();
}

void RankingBattleMatchManager::RunResultWhenBothIn() {
    if (!isResultIn || !isRewardIn || isResultRun) return;
    isResultRun = true;
    if (onResult) onResult();
}
