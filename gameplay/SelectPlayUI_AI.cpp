#include "gameplay/SelectPlayUI_AI.h"

#include "gameplay/PanelUtil.h"

namespace Vark::Orv3::GamePlay::BasicMode {

void SelectPlayUI_AI::OnEnter(Match::GameStateType type) {
    // Shown before the user's batting half: the half ending is one the user's side fields.
    if (type == Match::GameStateType::ChangeInning && PanelGameInfo() && IsUserDefending()) isShown = true;
}

void SelectPlayUI_AI::OnManual() {
    if (Match::GameInfo* info = PanelGameInfo()) info->isSimulator = false;
    isShown = false;
    RequestState(Match::GameStateType::ChangeInningEnd);
}

void SelectPlayUI_AI::OnAutoPlay() {
    if (Match::GameInfo* info = PanelGameInfo()) info->isSimulator = true;
    isShown = false;
    RequestState(Match::GameStateType::ChangeInningEnd);
}

} // namespace Vark::Orv3::GamePlay::BasicMode
