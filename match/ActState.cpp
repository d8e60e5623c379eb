/*
 * Gives the ActState hooks empty bodies, so a call to one does nothing and leaves its arguments
 * unread. The two functions that return a value give fixed neutral answers, whatever the match is
 * doing.
 */
#include "match/ActState.h"

namespace Match {

// Callers must test the result before dereferencing it, since this body yields null.
GameManager* ActState::gameMgr() { return nullptr; }
void ActState::OnPitchingStart() {}
void ActState::OnPitching() {}
void ActState::OnPitchingEnd() {}
void ActState::OnCatcherCatch() {}
void ActState::OnCatcherReturn() {}
void ActState::OnCatcherReturn1B() {}
void ActState::OnCatcherReturn3B() {}
void ActState::OnHitBall() {}
void ActState::OnRunToFirstBase() {}
void ActState::SetErrorChance() {}
void ActState::OnHitRewindStart() {}
void ActState::OnThrowEnd() {}
void ActState::PlayCheer() {}
void ActState::OnDirectionSO() {}
void ActState::OnDirectionSteal() {}
void ActState::OnDirectionWildPitch() {}
void ActState::AddPlayPattern() {}
void ActState::SetTieBreakingRunner() {}
void ActState::OnBallReport(ObjectReportType) {}
void ActState::OnJudgeReport(AI_REPORT, E_PLAYER_POSITION, int) {}
void ActState::OnJudgeReport(AI_REPORT, const std::shared_ptr<Player>&, int) {}
void ActState::OnJudgeRunnerOut(E_PLAYER_POSITION, bool, bool) {}
// False even for three equal arguments, such as (1, 1, 1).
bool ActState::IsEqualSituation(int, int, int) { return false; }

} // namespace Match
