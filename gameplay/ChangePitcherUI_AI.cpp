/*
 * Offers the pitcher change at ChangeInningEnd when the user's side defends, and declining it
 * hides the panel and requests BatterAdmission.
 */
#include "gameplay/ChangePitcherUI_AI.h"

#include "gameplay/PanelUtil.h"

namespace Vark::Orv3::GamePlay::BasicMode {

void ChangePitcherUI_AI::OnEnter(Match::GameStateType type) {
    if (type == Match::GameStateType::ChangeInningEnd && IsUserDefending()) isShown = true;
}

void ChangePitcherUI_AI::OnNoThanks() {
    isShown = false;
    RequestState(Match::GameStateType::BatterAdmission);
}

} // namespace Vark::Orv3::GamePlay::BasicMode
