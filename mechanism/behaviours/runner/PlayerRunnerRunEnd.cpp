/*
 * Plays a run-end clip whose ground travel can be scaled so that it finishes on the target base.
 * Entry works out the start time and the scale, updates apply the clip's deltas from that time on,
 * and exit may send the runner to the dugout. Rotation goes to the animator's object, while
 * movement goes to the figure if there is one and to that object otherwise.
 */
#include "mechanism/behaviours/runner/PlayerRunnerRunEnd.h"

#include "engine/core/Transform.h"
#include "mechanism/ActorObject.h"
#include "mechanism/Utility.h"
#include "mechanism/running/RunnerAI.h"

namespace Vark::Mechanism {

namespace {

// The stretch of one ground axis; an axis the clip does not travel on keeps its own motion.
float Stretch(float offset, float travel) { return travel != 0.0f ? offset / travel : 1.0f; }

} // namespace

void PlayerRunnerRunEnd::ReadFields(const nlohmann::json& fields) {
    ReadField(fields, "translateTime", translateTime);
    ReadField(fields, "motionDelta", motionDelta);
    ReadField(fields, "calibrate", calibrate);
    ReadField(fields, "isOutState", isOutState);
}

void PlayerRunnerRunEnd::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int) {
    if (!_actor) return;
    // Seconds become a share of the clip: 0.3 s of a 1.5 s clip is 0.2. A clip without length
    // gives 0, so motion starts at once.
    _transTime = stateInfo.length > 0 ? translateTime / stateInfo.length : 0.0f;
    RunnerAI* runner = aiRunner();
    engine::Ref<engine::Transform> own = animator.transform();
    if (!calibrate || !runner || !own) return;
    const engine::Vector3 offset = Utility::GetBasePos(runner->targetBase()) - own->position();
    // motionDelta is turned by the object's rotation so that it lies on the same world axes as the
    // offset to the base.
    const engine::Vector3 m = own->rotation() * motionDelta;
    // If the base is 3 away on x and the clip travels 2, x motion is multiplied by 1.5. Height
    // keeps a rate of 1, so the stretch does not exaggerate the vertical movement.
    calibrationRate = engine::Vector3(Stretch(offset.x, m.x), 1.0f, Stretch(offset.z, m.z));
}

void PlayerRunnerRunEnd::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int) {
    // Until the start time, neither position nor rotation is changed.
    if (stateInfo.normalizedTime < _transTime) return;
    engine::Ref<engine::Transform> own = animator.transform();
    if (!own) return;
    engine::Vector3 d = animator.deltaPosition();
    own->SetRotation(own->rotation() * animator.deltaRotation());
    // Each axis is scaled first, since the rates belong to world axes, and the result is then
    // turned by this frame's rotation. Swapping the two would apply the rates to an already turned
    // delta.
    if (calibrate)
        d = animator.deltaRotation() *
            engine::Vector3(d.x * calibrationRate.x, d.y * calibrationRate.y, d.z * calibrationRate.z);
    if (ActorObject* figure = model()) {
        figure->SetPosition(figure->GetPosition() + d, false);
        return;
    }
    own->SetPosition(own->position() + d);
}

void PlayerRunnerRunEnd::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    RunnerAI* runner = aiRunner();
    if (!runner) return;
    // Any one of the three conditions is enough; a runner safe at another base in an ordinary
    // state keeps his state.
    if (runner->isOut() || isOutState || runner->currentBase() == MBaseType::BaseH)
        runner->SetRunnerState(runnerState::moveDugout, 0, false);
}

} // namespace Vark::Mechanism
