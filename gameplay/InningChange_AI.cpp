#include "gameplay/InningChange_AI.h"

#include "gameplay/PanelUtil.h"

namespace Vark::Orv3::GamePlay::BasicMode {

void InningChange_AI::OnEnter(Match::GameStateType type) {
    // Before each half the user's side fields, the simulator takes over.
    if (type != Match::GameStateType::ChangeInning || !PanelGameInfo() || IsUserDefending()) return;
    isShown = true;
    OnConfirm();
}

void InningChange_AI::OnConfirm() {
    if (Match::GameInfo* info = PanelGameInfo()) info->isSimulator = true;
    RequestState(Match::GameStateType::ChangeInningEnd);
}

} // namespace Vark::Orv3::GamePlay::BasicMode
