/*
 * Passes a start time and a rounding type to the fielder on entry, provided the fielder and the
 * catch pass the filters.
 */
#include "mechanism/behaviours/fielder/PlayerDefenderRoundingStartTime.h"

#include "mechanism/fielding/DPlayer.h"

namespace Vark::Mechanism {

void PlayerDefenderRoundingStartTime::ReadFields(const nlohmann::json& fields) {
    ReadField(fields, "Time", Time);
    ReadField(fields, "ForceRoundingType", ForceRoundingType);
    ReadField(fields, "hitCatchParam", hitCatchParam);
    ReadField(fields, "isOnlyOutfielder", isOnlyOutfielder);
    ReadField(fields, "isOnlyInfielder", isOnlyInfielder);
}

void PlayerDefenderRoundingStartTime::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    DPlayer* fielder = dPlayer();
    if (!fielder) return;
    // Each flag shuts out the other group, so with both set no fielder gets through.
    if (isOnlyOutfielder && fielder->isInfielder()) return;
    if (isOnlyInfielder && !fielder->isInfielder()) return;
    // A value of 0 or below, such as the default -1, accepts every catch type.
    if (hitCatchParam > 0 && animator.GetInteger("HitCatchType") != hitCatchParam) return;
    fielder->SetupRoundingStartTime(Time, static_cast<ROUNDING_TYPE>(ForceRoundingType));
}

} // namespace Vark::Mechanism
