/*
 * Switches the bat between hands around a clear-the-box state, with two animator flags telling a
 * leaving state whether another clear motion has begun.
 */
#include "mechanism/behaviours/batter/PlayerBatterState_BatOtherHand.h"

#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/Instance.h"

namespace Vark::Mechanism {

namespace {

constexpr const char* kSafe = "ClearBatterBoxSafe";
constexpr const char* kWait = "ClearBatterBoxWait";

} // namespace

void PlayerBatterState_BatOtherHand::ReadFields(const nlohmann::json& fields) {
    ReadField(fields, "bSafeMotion", bSafeMotion);
    ReadField(fields, "bWaitMotion", bWaitMotion);
}

void PlayerBatterState_BatOtherHand::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // Both flags are cleared before the state's own is raised, so at most one is up. If both
    // fields are set, safe wins.
    animator.SetBool(kSafe, false);
    animator.SetBool(kWait, false);
    if (CallBackManager* callbacks = Instance::CALLBACK_MANAGER.get()) callbacks->Bat_To_OtherHand();
    if (bSafeMotion)
        animator.SetBool(kSafe, true);
    else if (bWaitMotion)
        animator.SetBool(kWait, true);
}

void PlayerBatterState_BatOtherHand::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // Another clear motion that took over keeps the bat in the other hand.
    bool takenOver = false;
    // Looks for the other motion's flag. If a wait state is entered before the safe one exits,
    // Wait is true and the bat stays put. A state with neither field set yields to either flag.
    if (bSafeMotion)
        takenOver = animator.GetBool(kWait);
    else if (bWaitMotion)
        takenOver = animator.GetBool(kSafe);
    else
        takenOver = animator.GetBool(kSafe) || animator.GetBool(kWait);
    if (takenOver) return;
    if (CallBackManager* callbacks = Instance::CALLBACK_MANAGER.get()) callbacks->Bat_To_MainHand();
}

} // namespace Vark::Mechanism
