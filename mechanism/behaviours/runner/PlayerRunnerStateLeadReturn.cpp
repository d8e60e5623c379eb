/*
 * Carries a runner from his lead back toward his base inside a time window of the clip and lets
 * root motion move him outside it. Entry turns the configured seconds into shares of the clip. The
 * first update inside the window fixes the start and target, later ones interpolate between them,
 * and exit clears the setup so that the next return measures afresh.
 */
#include "mechanism/behaviours/runner/PlayerRunnerStateLeadReturn.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "mechanism/Actor.h"
#include "mechanism/Utility.h"

namespace Vark::Mechanism {

namespace {

// The base of a runner's role: roles 11 to 13 stand on bases 1 to 3.
engine::Vector3 RoleBase(const Actor& actor) { return Utility::GetBasePos(static_cast<int>(actor.playerRole) - 10); }

} // namespace

void PlayerRunnerStateLeadReturn::ReadFields(const nlohmann::json& fields) {
    ReadField(fields, "moveTime", moveTime);
    ReadField(fields, "moveEndTime", moveEndTime);
    ReadField(fields, "distAdjust", distAdjust);
    ReadField(fields, "moveEndTime_MinimumDist", moveEndTime_MinimumDist);
}

void PlayerRunnerStateLeadReturn::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& stateInfo, int) {
    if (!_actor || stateInfo.length <= 0) return;
    // In a 2 s clip, moveTime 0.5 and moveEndTime 1.5 give a window from 0.25 to 0.75.
    targetNormalizedTime = moveTime / stateInfo.length;
    // Without a positive moveEndTime the stored end is kept; it starts at 1, the end of the clip.
    if (moveEndTime > 0) endNormalizedTime = moveEndTime / stateInfo.length;
    targetPos = RoleBase(*_actor);
}

void PlayerRunnerStateLeadReturn::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                                int) {
    ActorObject* figure = model();
    if (!figure) return;
    const float t = stateInfo.normalizedTime;
    // Both limits are exclusive, so at exactly either one the figure still moves by root motion.
    if (!(targetNormalizedTime < t && t < endNormalizedTime)) {
        if (figure->sceneObject)
            figure->sceneObject->transform()->SetPosition(figure->GetPosition() + animator.deltaPosition());
        return;
    }
    // Done here and not on entry, because root motion before the window may already have moved the
    // figure. Repeating it each update would keep shifting the start and break the interpolation.
    if (!isSetup) {
        targetPos = RoleBase(*_actor);
        startPos = figure->GetPosition();
        const float d = engine::Vector3::Distance(startPos, targetPos);
        // True when a negative distAdjust exceeds the distance left: 0.4 from the base with -0.5
        // would put the target behind the runner. The base itself then stays the target, and the
        // window's end is taken from moveEndTime_MinimumDist.
        if (d + distAdjust < 0) {
            if (stateInfo.length > 0) endNormalizedTime = moveEndTime_MinimumDist / stateInfo.length;
        } else {
            // From 3 away, a distAdjust of -0.5 stops him 2.5 along the line, and +0.5 carries him
            // 0.5 past the base.
            targetPos = startPos + (targetPos - startPos).Normalized() * (d + distAdjust);
        }
        isSetup = true;
    }
    const float span = endNormalizedTime - targetNormalizedTime;
    // In the window from 0.25 to 0.75, time 0.5 gives a share of 0.5, half the way. A zero span
    // gives 1 instead of dividing by zero.
    const float share = span != 0.0f ? engine::Math::Clamp01((t - targetNormalizedTime) / span) : 1.0f;
    figure->SetPosition(engine::Vector3::Lerp(startPos, targetPos, share), false);
}

void PlayerRunnerStateLeadReturn::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    isSetup = false;
}

} // namespace Vark::Mechanism
