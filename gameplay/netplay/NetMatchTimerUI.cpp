/*
 * Drives the countdown from the match state: entering a state decides whether it shows, and each
 * update redraws the number and hides it once the pitch starts. Refresh never shows it again; that
 * is left to SetActive.
 */
#include "gameplay/netplay/NetMatchTimerUI.h"

#include "engine/core/Format.h"
#include "match/game/Instance.h"
#include "ui/UIUtil.h"

#include <algorithm>
#include <cmath>

std::string NetMatchTimerUI::SpriteName(float secondsLeft) {
    // A left time beyond any limit still names a sprite the atlas can hold.
    const float whole = std::floor(std::clamp(secondsLeft, 0.0f, 99.0f));
    // Flooring 4.99 gives 4 and so sprite 5; -2 is clamped to 0 and gives 1, 1e9 gives 100.
    return engine::Format("IN_C_NO_{0}", static_cast<int>(whole) + 1);
}

void NetMatchTimerUI::SetActive(Match::GameStateType state) {
    const bool shown = state == Match::GameStateType::Ready2Hit && Match::Instance::isNetworkGame() &&
                       Match::Instance::gameMgr->isManualGame();
    UIBase::SetActive(shown);
}

void NetMatchTimerUI::Refresh() {
    if (!Match::Instance::MatchInfo::isValid()) return;
    if (Match::Instance::MatchInfo::gameState() == Match::GameStateType::Ready2Hit)
        UIUtil::SetImage(img_count, atlas, SpriteName(Match::Instance::MatchInfo::pitchAndStealTime()), false);
    if (UIBase::isActive() && Match::Instance::MatchInfo::isPitchStart()) UIBase::SetActive(false);
}

void NetMatchTimerUI::OnEnter(Match::GameStateType state) {
    SetActive(state);
    if (UIBase::isActive()) Refresh();
}
