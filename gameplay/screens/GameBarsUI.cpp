/*
 * Decides when the two bars framing the match are visible and what the caption line says, driven
 * by the match state passed to the enter and exit hooks. The top bar recomputes its visibility
 * from a fixed state table on entry. The bottom bar is shown by entering a captioned state and
 * hidden by leaving a listed one, so it keeps its last text in between.
 */
#include "gameplay/screens/GameBarsUI.h"

#include "gameplay/screens/ScreenUtil.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/team/Team.h"
#include "ui/UIUtil.h"

using Match::GameStateType;

bool GameTopUI::ShownIn(GameStateType state, bool myPause) {
    switch (state) {
    case GameStateType::StartWait:
    case GameStateType::Wait:
    case GameStateType::StadiumIntro:
    case GameStateType::TeamIntro:
    case GameStateType::PitcherAdmission:
    case GameStateType::BatterAdmission:
    case GameStateType::ChangeInning:
    case GameStateType::ChangeInningEnd:
    case GameStateType::GameEnd:
    case GameStateType::GameExit: return true;
    case GameStateType::Pause: return !myPause;
    default: return false;
    }
}

void GameTopUI::SetActive(GameStateType state) {
    Match::GameInfo* info = Vark::Orv3::GamePlay::screens::LiveInfo();
    // Without live info the pause does not count as the user's own, so the bar is shown.
    SetActive(ShownIn(state, info && info->isMyPause));
}

namespace Vark::Orv3::GamePlay {

void GameBottomUI::OnEnter(GameStateType state) {
    switch (state) {
    case GameStateType::None:
    case GameStateType::StartWait:
    case GameStateType::Wait: SetMainText(910013); break;
    case GameStateType::StadiumIntro: SetMainText(910016); break;
    case GameStateType::TeamIntro: SetMainText(910015); break;
    case GameStateType::PitcherAdmission: SetMainText(910021); break;
    case GameStateType::BatterAdmission: {
        Match::Team* batting = Match::Instance::attackTeam();
        // The order is stored from zero: a stored 3 is captioned as 4. Without a batting side the
        // caption falls back to 1.
        const int order = batting ? batting->curBattingOrder + 1 : 1;
        SetMainText(Manage::Utility::GetStringFormat(8000006, order));
        break;
    }
    case GameStateType::Pause: SetMainText(910202); break;
    // Returns before Show, so a state without a caption leaves both text and visibility alone.
    default: return;
    }
    Show();
}

void GameBottomUI::OnExit(GameStateType state) {
    switch (state) {
    case GameStateType::StartWait:
    case GameStateType::StadiumIntro:
    case GameStateType::TeamIntro:
    case GameStateType::PitcherAdmission:
    case GameStateType::BatterAdmission:
    case GameStateType::ChangeInning:
    case GameStateType::ChangeInningEnd:
    case GameStateType::Pause: Hide(); break;
    default: break;
    }
}

void GameBottomUI::SetMainText(int stringTID) { UIUtil::SetText(text_Commentary, stringTID); }

void GameBottomUI::SetMainText(const std::string& text) { UIUtil::SetText(text_Commentary, text); }

} // namespace Vark::Orv3::GamePlay
