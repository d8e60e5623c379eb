/*
 * Hands the configured dugout type and time to the fielder on each entry to the state; without a
 * fielder nothing is set.
 */
#include "mechanism/behaviours/fielder/PlayerDefenderSetGoDugOutType.h"

#include "mechanism/fielding/DPlayer.h"

namespace Vark::Mechanism {

void PlayerDefenderSetGoDugOutType::ReadFields(const nlohmann::json& fields) {
    ReadField(fields, "Type", Type);
    ReadField(fields, "Time", Time);
}

void PlayerDefenderSetGoDugOutType::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (DPlayer* fielder = dPlayer()) fielder->SetupGoDugoutType(Type, Time);
}

} // namespace Vark::Mechanism
