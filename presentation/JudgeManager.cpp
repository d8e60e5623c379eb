#include "presentation/JudgeManager.h"

#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "match/loading/RescLoader.h"

void JudgeManager::Initialize(bool simulator) {
    for (size_t i = 0; i < judges.size(); ++i)
        judges[i] = std::make_unique<Match::Judge>(
            static_cast<E_PLAYER_POSITION>(static_cast<int>(E_PLAYER_POSITION::ePP_JUDGE_H) + static_cast<int>(i)));
    if (!simulator) Match::RescLoader::ADD(Match::RescType::Judge, [this] { return isLoaded = true; });
}

void JudgeManager::Reset(bool) {
    for (auto& judge : judges)
        if (judge) judge->Reset();
}

Match::Judge* JudgeManager::GetJudge(E_PLAYER_POSITION role) {
    int slot = static_cast<int>(role) - static_cast<int>(E_PLAYER_POSITION::ePP_JUDGE_H);
    if (slot < 0 || slot >= static_cast<int>(judges.size())) return nullptr;
    return judges[static_cast<size_t>(slot)].get();
}

void JudgeManager::JudgeRunnerOut(bool bOut, Match::BaseType base) {
    if (gameMgr && gameMgr->gameInfo && gameMgr->gameInfo->turnResult == Match::TurnResult::StrikeOut) return;
    E_PLAYER_POSITION role = E_PLAYER_POSITION::ePP_JUDGE_H;
    switch (base) {
    case Match::BaseType::Base_1: role = E_PLAYER_POSITION::ePP_JUDGE_1B; break;
    case Match::BaseType::Base_2: role = E_PLAYER_POSITION::ePP_JUDGE_2B; break;
    case Match::BaseType::Base_3: role = E_PLAYER_POSITION::ePP_JUDGE_3B; break;
    default: break;
    }
    if (Match::Judge* judge = GetJudge(role)) {
        judge->hasSignal = true;
        judge->outSignal = bOut;
    }
}
