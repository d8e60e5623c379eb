/*
 * Moves a figure in a straight line along an acceleration ramp. SetPath stores the ramp data, then
 * picks the runner or the batter law, which fixes the direction, the end point and the total time;
 * each tick then calls the chosen law through UpdateAccelMove.
 */
#include "mechanism/running/move/RunnerAIMove_Accel.h"

#include "mechanism/running/AIFunc.h"

namespace Vark::Mechanism {

RunnerAIMove_Accel::RunnerAIMove_Accel(engine::Ref<engine::Object> _target, PositionSetter _setposition)
    : RunnerAIMove(std::move(_target), std::move(_setposition)) {
    Reset();
}

void RunnerAIMove_Accel::SetPath(float _startTime, engine::Vector3 _start, engine::Vector3 _end,
                                 AccelRunData _accelRunData, bool _nextIsCurve, bool isBatter) {
    startTime = _startTime;
    moveEnd = false;
    startPos = _start;
    accelData = _accelRunData;
    nextIsCurve = _nextIsCurve;
    batterSetup = false;
    needMoreAccel = false;
    totalReachTime = accelData.GetReachTime();
    // The ramp's full time has to be read first, because the force is set from it and both setups
    // start from totalReachTime.
    accelData.SetAccelForce(totalReachTime, false);
    if (isBatter)
        SetupBatter();
    else
        SetupRunner(_end);
    // Both setups choose endPos themselves, so facing it earlier would turn the figure toward the
    // previous move's end.
    LookAt(endPos);
    setupDone = true;
}

void RunnerAIMove_Accel::SetupRunner(engine::Vector3 end) {
    // Capturing this is sound because the base class deletes copying, so the stored law can't end
    // up in another mover.
    UpdateAccelMove = [this](float t) { UpdateRunner(t); };
    accelDirection = AIFunc::CalcAccelDirection(startPos, end, nextIsCurve);
    const float d = engine::Vector3::Distance(startPos, end);
    // With an acceleration distance of 10, an end 4 away is reached partway up the ramp, while for
    // an end 25 away this move stops at 10.
    if (d < accelData.AccelDistance) {
        endPos = end;
        path1ReachTime = totalReachTime;
        totalReachTime = accelData.GetTimeByDistance(d);
    } else {
        path1ReachTime = totalReachTime;
        endPos = startPos + accelDirection * accelData.AccelDistance;
    }
}

// The leg ends exactly at the compare point: beyond the acceleration distance the rest is run at
// full speed, short of it the leg ends while still accelerating.
void RunnerAIMove_Accel::SetupBatter() {
    const engine::Vector3 compare = AIFunc::GetBatterComparePos();
    accelDirection = (compare - startPos).Normalized();
    const float dist = engine::Vector3::Distance(startPos, compare);
    UpdateAccelMove = [this](float t) { UpdateBatter(t); };
    endPos = compare;
    needMoreAccel = accelData.AccelDistance < dist;
    path1ReachTime = totalReachTime;
    if (needMoreAccel) {
        // For a compare point 16 away, a ramp of 10 and a last speed of 8, the remaining 6 add
        // 0.75 seconds. The test keeps a zero speed out of the division.
        if (accelData.lastSpeed > 0.0f) totalReachTime += (dist - accelData.AccelDistance) / accelData.lastSpeed;
    } else {
        totalReachTime = accelData.GetTimeByDistance(dist);
    }
}

void RunnerAIMove_Accel::UpdateRunner(float t) {
    WritePosition(startPos + accelDirection * accelData.GetDistanceAtTime(t, path1ReachTime));
}

void RunnerAIMove_Accel::UpdateBatter(float t) {
    if (t < path1ReachTime) {
        WritePosition(startPos + accelDirection * accelData.GetDistanceAtTime(t, path1ReachTime));
        return;
    }
    batterSetup = true;
    const float rest = t - path1ReachTime;
    // At the switch rest is 0 and the figure stands at the full ramp distance; in the example of
    // 10 plus 6 at speed 8, a rest of 0.75 gives 16, the compare point.
    WritePosition(startPos + accelDirection * (accelData.AccelDistance + accelData.lastSpeed * rest));
}

} // namespace Vark::Mechanism
