#include "gameplay/InningChange_AI.h"

#include "gameplay/PanelUtil.h"

namespace Vark::Orv3::GamePlay {

void InningChange_AI::OnEnter(Match::GameStateType type) {
    Match::GameInfo* info = PanelGameInfo();
    if (type != Match::GameStateType::ChangeInning || !info || info->inningType() != Match::InningType::Top) return;
    isShown = true;
    OnConfirm();
}

void InningChange_AI::OnConfirm() {
    if (Match::GameInfo* info = PanelGameInfo()) info->isSimulator = true;
    RequestState(Match::GameStateType::ChangeInningEnd);
}

} // namespace Vark::Orv3::GamePlay
