/*
 * Keeps a waiting notice with a running timer on screen while the opponent's pause lasts: OnEnter
 * starts the timer and shows the notice, OnExit stops the one and hides the other.
 */
#include "gameplay/netplay/GameWaitUI.h"

#include "match/game/Instance.h"
#include "tables/IngameCommonTBL.h"
#include "ui/UIUtil.h"

namespace Vark::Orv3::GamePlay {

float GameWaitUI::waitSeconds() { return IngameCommonTBL::GetData(IngameCommonData::VsUser_SubstituteTime); }

void GameWaitUI::Init() {
    UICanvasGroup::Init();
    if (frameUI) frameUI->Init();
    Hide();
}

void GameWaitUI::OnEnter(Match::GameStateType state) {
    if (state != Match::GameStateType::Pause || !Match::Instance::MatchInfo::isValid() ||
        !Match::Instance::MatchInfo::isOtherPause())
        return;
    if (uiTimer) uiTimer->Active(waitSeconds(), {});
    UIUtil::SetText(text_WaitDesc, 8000210);
    Show();
}

void GameWaitUI::OnExit(Match::GameStateType state) {
    if (state != Match::GameStateType::Pause) return;
    // A timer that was not started or has already run out is left alone.
    if (uiTimer && uiTimer->IsStart() && !uiTimer->isExpire()) uiTimer->Inactive();
    Hide();
}

} // namespace Vark::Orv3::GamePlay
