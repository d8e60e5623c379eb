/*
 * Stores the facts of the current play that the event handlers read. Hit and wild pitch values are
 * written as given, while access by steal type goes through StealIndex: an invalid type is ignored
 * on writing and reads as false or zero. Flags and delays share that index and are cleared
 * together.
 */
#include "mechanism/hub/InfoContainer.h"

namespace Vark::Mechanism {

void InfoContainer::SetHitBallCatchType(HITBALL_CATCH_TYPE type, HITBALL_CATCH_TYPE firstDecision) {
    hitBallCatchType = type;
    // A first decision of None falls back to type, so the field ends as None only when type is
    // None too.
    hitBallCatchType_FirstDecision = firstDecision == HITBALL_CATCH_TYPE::None ? type : firstDecision;
}

void InfoContainer::SetHitInfo(engine::Vector3 pos, float lh, float lr, float force) {
    hitPos = pos;
    LHValue = lh;
    LRValue = lr;
    hitForce = force;
}

void InfoContainer::SetWildPitchInfo(engine::Vector3 pos, float lh, float lr, float power) {
    wildPitchStartPos = pos;
    wildPitchLHDegeree = lh;
    wildPitchLRDegeree = lr;
    wildPitchPower = power;
}

int InfoContainer::StealIndex(StealType type) {
    const int index = static_cast<int>(type);
    // Max itself is out of range and gives -1, which callers must test before indexing.
    return index >= 0 && index < static_cast<int>(StealType::Max) ? index : -1;
}

void InfoContainer::SetIsSteal(StealType type, bool flag) {
    const int index = StealIndex(type);
    if (index >= 0) isSteal[static_cast<size_t>(index)] = flag;
}

bool InfoContainer::GetIsSteal(StealType type) const {
    const int index = StealIndex(type);
    return index >= 0 && isSteal[static_cast<size_t>(index)];
}

bool InfoContainer::GetIsSteal(E_PLAYER_POSITION runner) const {
    // Roles 11, 12 and 13 become steal types 0, 1 and 2. Role 10 gives -1 and role 14 gives 3, and
    // both are answered with false.
    const int index = static_cast<int>(runner) - 11;
    if (index < 0 || index > 2) return false;
    return GetIsSteal(static_cast<StealType>(index));
}

void InfoContainer::SetStealDelayTime(StealType type, float time) {
    const int index = StealIndex(type);
    if (index >= 0) StealDelayTime[static_cast<size_t>(index)] = time;
}

float InfoContainer::GetStealDelayTime(StealType type) const {
    const int index = StealIndex(type);
    return index >= 0 ? StealDelayTime[static_cast<size_t>(index)] : 0.0f;
}

void InfoContainer::ResetStealInfo() {
    isSteal.fill(false);
    StealDelayTime.fill(0.0f);
}

bool InfoContainer::IsStealState() const { return isSteal[0] || isSteal[1] || isSteal[2]; }

bool InfoContainer::IsBigHomeRun() const {
    // The comparison is strict: a home run of exactly BigHomeRunDistance does not count.
    return hitResult == HitResult::Homerun && impactDistance > BigHomeRunDistance;
}

} // namespace Vark::Mechanism
