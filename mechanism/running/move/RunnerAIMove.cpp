/*
 * Runs the shared part of a mover: Tick turns away calls it has no use for, ends the move once its
 * time is over, and otherwise hands the time to the derived law. The laws place the figure through
 * WritePosition, which prefers the callback to the transform.
 */
#include "mechanism/running/move/RunnerAIMove.h"

#include "engine/core/Transform.h"
#include "mechanism/Utility.h"

namespace Vark::Mechanism {

RunnerAIMove::RunnerAIMove(engine::Ref<engine::Object> _target, PositionSetter _setposition)
    : setposition(std::move(_setposition)), target(std::move(_target)) {}

void RunnerAIMove::Reset() {
    setupDone = false;
    moveEnd = false;
}

void RunnerAIMove::Tick(float progressTime) {
    if (progressTime <= 0.0f || moveEnd || !CanMove()) return;
    // The comparison is strict: with a reach time of 2, a tick at 2.0 still runs the law and one
    // at 2.01 ends the move.
    if (progressTime > GetReachTime()) {
        setupDone = false;
        moveEnd = true;
        return;
    }
    UpdatePosition(progressTime);
}

void RunnerAIMove::StopMove() {
    setupDone = false;
    moveEnd = true;
}

void RunnerAIMove::WritePosition(engine::Vector3 position) {
    if (setposition) {
        setposition(position, true);
    } else if (target) {
        target->transform()->SetPosition(position);
    }
}

void RunnerAIMove::LookAt(engine::Vector3 point) { Utility::SetLookAt(target, point); }

} // namespace Vark::Mechanism
