/*
 * Prepares a steal when the state machine is entered: places the figure by its base, raises the
 * steal event and picks a start ceremony at random. A figure is required for all of this, but a
 * runner AI only for the placement.
 */
#include "mechanism/behaviours/runner/PlayerRunnerStateSteal.h"

#include "engine/core/Random.h"
#include "mechanism/Actor.h"
#include "mechanism/ActorAnimation.h"
#include "mechanism/behaviours/AnimatorEvent.h"
#include "mechanism/AniParamFunc.h"
#include "mechanism/Utility.h"

namespace Vark::Mechanism {

PlayerRunnerStateSteal::PlayerRunnerStateSteal() {
    SetHashPath("ATTACKER.EVENT.R_STEAL");
    // Slot 0 holds the hash of STEAL_1, and so on. GetHashPath builds on the path set just above,
    // so that call must come first.
    for (size_t i = 0; i < stealCeremony.size(); ++i)
        stealCeremony[i] = engine::Animator::StringToHash(GetHashPath("STEAL_" + std::to_string(i + 1)));
}

void PlayerRunnerStateSteal::OnStateMachineEnter(engine::Animator&, int) {
    ActorObject* figure = model();
    if (!figure) return;
    const int r = engine::Random::Range(0, 100);
    if (RunnerAI* runner = aiRunner()) {
        // A runner on third is turned toward first base and one on second toward home plate. In
        // other run states the figure is neither turned nor moved, but the event and the ceremony
        // below still follow.
        if (runner->runState() == runDirection::OnBase3B) {
            figure->LookAt(Utility::GetBasePos(MBaseType::Base1));
            figure->SetPosition(Utility::GetBasePos(MBaseType::Base3), false);
        } else if (runner->runState() == runDirection::OnBase2B) {
            figure->LookAt(Utility::GetBasePos(MBaseType::BaseH));
            figure->SetPosition(Utility::GetBasePos(MBaseType::Base2), false);
        }
    }
    ActorAnimation::AnimEvent()->OnEvent(AnimatorEvent::Type::StealBase);
    // Splits the draw into near-equal thirds: 33 gives 2, 34 to 66 give 3, and 67 or more gives 1.
    AniParamFunc::SetInt(_actor, "nEventDetailType", r < 34 ? 2 : r < 67 ? 3 : 1);
}

} // namespace Vark::Mechanism
