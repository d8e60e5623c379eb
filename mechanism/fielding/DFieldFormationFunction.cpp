#include "mechanism/fielding/DFieldFormationFunction.h"

#include "mechanism/DPlayer.h"

namespace Vark::Mechanism {

using engine::Vector3;

namespace {
Vector3 Ground(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }
} // namespace

float DFieldFormationFunction::Calc_SafeZoneSpeed(Vector3 start, Vector3 end, const DPlayer* p) {
    const float d = Vector3::Distance(start, end);
    return p ? d / p->Safe_Speed_By_Dist(d) : 0.0f;
}

float DFieldFormationFunction::Calc_DynamicZoneSpeed(Vector3 start, Vector3 end, const DPlayer* p) {
    const float d = Vector3::Distance(start, end);
    return p ? d / p->Dynamic_Speed_By_Dist(d) : 0.0f;
}

float DFieldFormationFunction::Calc_SpeedBaseCover(Vector3 start, Vector3 end) {
    return Vector3::Distance(Ground(start), Ground(end)) / DDefine::Base_Cover_Speed_Best;
}

float DFieldFormationFunction::Calc_WalkBaseCover(Vector3 start, Vector3 end) {
    return Vector3::Distance(start, end) / DDefine::Base_Cover_Speed_Walk;
}

float DFieldFormationFunction::Calc_Walk(Vector3 start, Vector3 end) {
    return Vector3::Distance(start, end) / DDefine::WalkSpeed;
}

Vector3 DFieldFormationFunction::CalcRelayPos(const DPlayer* relayPlayer, float, float, Vector3) {
    return relayPlayer ? relayPlayer->GetFootStepPos() : Vector3();
}
Vector3 DFieldFormationFunction::CalcOutfielderHustlePos(const DPlayer*, const BallPhysics*, const DHitCatchManager*) {
    return Vector3();
}
bool DFieldFormationFunction::CalcInfielderHustle(const DPlayer*, Vector3&, Vector3&, float&, bool&) { return false; }
bool DFieldFormationFunction::CalcPitcherLinedriveHustle(const DPlayer*, Vector3&, float&) { return false; }
bool DFieldFormationFunction::IsEndMotionPlay(const DPlayer*) { return true; }

} // namespace Vark::Mechanism
