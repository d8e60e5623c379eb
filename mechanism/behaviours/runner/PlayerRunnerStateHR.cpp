/*
 * Stands a figure on home plate with no rotation when it enters one of three home-run states. The
 * constructor records their hashes, and OnStateEnter compares the entered state's full path hash
 * with them.
 */
#include "mechanism/behaviours/runner/PlayerRunnerStateHR.h"

#include "engine/core/Transform.h"
#include "mechanism/ActorObject.h"
#include "mechanism/Utility.h"

#include <algorithm>

namespace Vark::Mechanism {

PlayerRunnerStateHR::PlayerRunnerStateHR() {
    SetHashPath("ATTACKER.EVENT.R_HR");
    runnerHome = {AddHash("HB_NEXT_BATTER", true), AddHash("HB_RUNNER_1", true), AddHash("HB_RUNNER_2", true)};
}

void PlayerRunnerStateHR::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& stateInfo, int) {
    ActorObject* figure = model();
    if (!figure || !figure->sceneObject) return;
    // Other states of this machine leave the figure where it is, so a figure elsewhere on the
    // field is not pulled to home plate.
    if (std::find(runnerHome.begin(), runnerHome.end(), stateInfo.fullPathHash) == runnerHome.end()) return;
    figure->SetPosition(Utility::GetBasePos(MBaseType::BaseH), false);
    figure->sceneObject->transform()->SetRotation(engine::Quaternion::identity);
}

} // namespace Vark::Mechanism
