/*
 * Shows the comparison on entering PlayerCompare, and while it is shown a touch requests
 * Ready2Hit; OnExit hides it.
 */
#include "gameplay/Basic_PlayerCompareUI.h"

#include "gameplay/PanelUtil.h"

namespace Vark::Orv3::GamePlay {

void Basic_PlayerCompareUI::OnEnter(Match::GameStateType type) {
    if (type == Match::GameStateType::PlayerCompare) isShown = true;
}

void Basic_PlayerCompareUI::OnTouch_Screen() {
    if (!isShown) return;
    RequestState(Match::GameStateType::Ready2Hit);
}

} // namespace Vark::Orv3::GamePlay
