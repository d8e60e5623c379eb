/*
 * Presents both line-ups before the match. OnEnter fills the away and home sides through
 * Team::Apply, which sets the banner, the batters and the starting pitcher, and shows the screen
 * only if both sides are complete. Each player line looks after its own visibility.
 */
#include "gameplay/intro/TeamIntroUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "match/game/Instance.h"
#include "match/team/Team.h"
#include "match/team/TeamInfo.h"
#include "model/PlayerBase.h"
#include "ui/UIUtil.h"

namespace Vark::Orv3::GamePlay {

void TeamIntro_Player_Item_UI::Awake() {
    if (!playerUI) playerUI = GetComponent<Unit::UnitPlayerUI>();
}

void TeamIntro_Player_Item_UI::Set_PlayerBase(const std::shared_ptr<PlayerBase>& playerBase, bool isPitcher) {
    // Repeats the lookup of Awake, so a line filled before Awake has run still finds its widget.
    if (!playerUI) playerUI = GetComponent<Unit::UnitPlayerUI>();
    if (!playerUI) {
        SetActive(false);
        return;
    }
    playerUI->Apply(playerBase.get());
    if (isPitcher) {
        if (!text_Pitcher) {
            SetActive(false);
            return;
        }
        UIUtil::SetText(text_Pitcher, "P");
    }
    SetActive(true);
}

void TeamIntro_Player_Item_UI::SetActive(bool value) {
    // Skips the call when the object is already in the wanted state.
    if (gameObject()->ActiveSelf() != value) gameObject()->SetActive(value);
}

bool TeamIntroUI::Team::Apply(const Match::TeamInfo* teamInfo) {
    if (!teamInfo || !uiTeam) return false;
    // The results are held in locals because a chained && would skip the later steps: with a hole
    // among the batters, the pitcher is still set.
    const bool banner = uiTeam->Set_Team(teamInfo);
    const bool batters = Set_Batters(*teamInfo);
    const bool pitcher = Set_Pitcher(teamInfo->startPitcher());
    return banner && batters && pitcher;
}

bool TeamIntroUI::Team::Set_Batters(const Match::TeamInfo& teamInfo) {
    for (int index = 0; index < kBatters; ++index) {
        std::shared_ptr<PlayerBase> card = teamInfo.GetLineupBatter(index);
        if (!card) {
            engine::Log::Error(engine::Format("========== PlayerBase(BatterIdx : {0}) is null. ==========", index));
            return false;
        }
        if (index >= static_cast<int>(lstBatterItemUIs.size())) {
            engine::Log::Error(engine::Format("========== IndexOutOfRangeException : BatterIdx : {0} ==========", index));
            return false;
        }
        // An empty entry in the list is passed over without failing the side, while a list that is
        // too short fails it above.
        if (const auto& item = lstBatterItemUIs[static_cast<size_t>(index)]) item->Set_PlayerBase(card, false);
    }
    return true;
}

bool TeamIntroUI::Team::Set_Pitcher(const std::shared_ptr<PlayerBase>& pitcher) {
    if (!pitcher || !pitcher_ItemUI) return false;
    pitcher_ItemUI->Set_PlayerBase(pitcher, true);
    return true;
}

void TeamIntroUI::Init() {
    UICanvasGroup::Init();
    Hide();
}

void TeamIntroUI::OnEnter(Match::GameStateType state) {
    if (state != Match::GameStateType::TeamIntro) return;
    Match::Team* away = Match::Instance::awayTeam();
    Match::Team* home = Match::Instance::homeTeam();
    // Both sides are filled before either result is looked at, so a faulty away side does not keep
    // the home side from being set.
    const bool awayShown = team_Away.Apply(away ? away->teamInfo.get() : nullptr);
    const bool homeShown = team_Home.Apply(home ? home->teamInfo.get() : nullptr);
    if (awayShown && homeShown)
        Show();
    else
        Hide();
}

void TeamIntroUI::OnExit(Match::GameStateType state) {
    if (state == Match::GameStateType::TeamIntro) Hide();
}

} // namespace Vark::Orv3::GamePlay
