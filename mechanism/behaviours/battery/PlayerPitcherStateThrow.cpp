/*
 * Turns the pitcher's throw states into animation events and applies their root motion. Entry
 * sorts the state by its full path hash into throw motion, throw end or neither, then records its
 * short hash in the actor's IKStateMachineHash. The move step acts only while that hash still
 * names its own state, so a later state that records its own hash takes over the pose.
 */
#include "mechanism/behaviours/battery/PlayerPitcherStateThrow.h"

#include "engine/core/Transform.h"
#include "mechanism/Actor.h"
#include "mechanism/ActorAnimation.h"
#include "mechanism/behaviours/AnimatorEvent.h"

#include <algorithm>

namespace Vark::Mechanism {

namespace {

constexpr const char* kRewind = "PRewind";

void Fire(AnimatorEvent::Type type) { ActorAnimation::AnimEvent()->OnEvent(type); }

} // namespace

PlayerPitcherStateThrow::PlayerPitcherStateThrow() {
    SetHashPath("DEFENDER.PITCHER.P_THROW");
    // The results are compared with fullPathHash, so each clip name has to be hashed with its
    // machine path, not alone.
    auto hash = [this](const char* path) { return engine::Animator::StringToHash(GetHashPath(path)); };
    m_nMotionThrow = {hash("P_throw_1"), hash("P_throw_2"), hash("P_homerun_derby_throw"),
                      hash("P_L_homerun_derby_throw")};
    m_nMotionThrowEnd = hash("P_throw_end");
    m_nMotionThrowEndHR = hash("P_homerun_derby_throw_end");
    m_nMotionThrowEndHR_L = hash("P_L_homerun_derby_throw_end");
}

bool PlayerPitcherStateThrow::IsThrowMotion(int fullPathHash) const {
    return std::find(m_nMotionThrow.begin(), m_nMotionThrow.end(), fullPathHash) != m_nMotionThrow.end();
}

bool PlayerPitcherStateThrow::IsThrowEnd(int fullPathHash) const {
    return fullPathHash == m_nMotionThrowEnd || fullPathHash == m_nMotionThrowEndHR ||
           fullPathHash == m_nMotionThrowEndHR_L;
}

void PlayerPitcherStateThrow::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                           int) {
    if (!_actor) return;
    // Cleared on each entry so that the hold set by a rewind does not carry over into the next
    // state.
    m_bAdjustPosition = false;
    if (IsThrowMotion(stateInfo.fullPathHash)) Fire(AnimatorEvent::Type::ThrowStart);
    if (IsThrowEnd(stateInfo.fullPathHash)) {
        // In a rewind the throw end plays without releasing the ball again, and OnStateMove leaves
        // the figure where it is.
        if (animator.GetBool(kRewind)) {
            m_bAdjustPosition = true;
        } else {
            Fire(AnimatorEvent::Type::Throw);
            Fire(AnimatorEvent::Type::CatcherCatchReady);
        }
    }
    if (_actor->IKStateMachineHash != stateInfo.shortNameHash) _actor->IKStateMachineHash = stateInfo.shortNameHash;
}

void PlayerPitcherStateThrow::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& stateInfo, int) {
    if (!_actor) return;
    if (IsThrowMotion(stateInfo.fullPathHash)) Fire(AnimatorEvent::Type::ThrowEnd);
}

void PlayerPitcherStateThrow::OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                          int layerIndex) {
    if (!_actor) return;
    // During a transition, or once another state has recorded its hash, this state's root motion
    // is dropped.
    if (animator.IsInTransition(layerIndex) || _actor->IKStateMachineHash != stateInfo.shortNameHash) return;
    ActorObject* figure = model();
    if (!figure) {
        MoveOwnObject(animator);
        return;
    }
    if (m_bAdjustPosition || !figure->sceneObject) return;
    figure->sceneObject->transform()->SetPositionAndRotation(animator.rootPosition(), animator.rootRotation());
    DPlayer* fielder = dPlayer();
    // Read after the pose is written, so the height passed on belongs to this step.
    if (fielder && fielder->GetMoundCheckException()) fielder->SetMoundCheckHeightModify(figure->GetPosition().y);
}

} // namespace Vark::Mechanism
