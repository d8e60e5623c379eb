/*
 * Drives one animator integer through a state: a cast value on entry and, if a change time is
 * configured, 0 later on. Entry converts the time from seconds to a share of the clip, and updates
 * wait for that share to pass. Without an actor neither the integer nor the object's motion is
 * touched.
 */
#include "mechanism/behaviours/runner/PlayerRunnerCastSetup.h"

#include "engine/core/Transform.h"
#include "mechanism/AniParamFunc.h"

namespace Vark::Mechanism {

namespace {

constexpr const char* kCastType = "nCastType";

} // namespace

void PlayerRunnerCastSetup::ReadFields(const nlohmann::json& fields) {
    ReadField(fields, "runCastType", runCastType);
    ReadField(fields, "castChangeTime", castChangeTime);
    ReadField(fields, "needMove", needMove);
}

void PlayerRunnerCastSetup::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int) {
    if (!_actor) return;
    // True means no reset is pending. It stays so when castChangeTime or the clip length is not
    // positive, and the value written below then remains.
    setChanged = true;
    if (castChangeTime > 0 && stateInfo.length > 0) {
        // A change time of 0.5 s in a 2 s clip gives 0.25, which can be compared with
        // normalizedTime.
        changeNorTime = castChangeTime / stateInfo.length;
        setChanged = false;
    }
    int value = static_cast<int>(runCastType);
    // A mirrored half-way cast is written as Lead; other cast types ignore bMirror.
    if (runCastType == RunCastType::HalfWay)
        value = static_cast<int>(animator.GetBool("bMirror") ? RunCastType::Lead : RunCastType::HalfWay);
    AniParamFunc::SetInt(_actor, kCastType, value);
}

void PlayerRunnerCastSetup::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int) {
    if (!_actor) return;
    if (!setChanged && stateInfo.normalizedTime > changeNorTime) {
        AniParamFunc::SetInt(_actor, kCastType, 0);
        // Marks the reset as done, so later updates do not overwrite nCastType again.
        setChanged = true;
    }
    if (!needMove) return;
    if (engine::Ref<engine::Transform> own = animator.transform())
        own->SetPosition(own->position() + animator.deltaPosition());
}

} // namespace Vark::Mechanism
