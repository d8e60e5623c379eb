/*
 * Puts a pitch back to its starting values and writes it as text.
 */
#include "match/live/PitchInfo.h"

#include "engine/core/Format.h"
#include "match/game/MatchUtility.h"

namespace Match {

namespace {

std::string PointF3(engine::Vector2 point) { return engine::Format("({0:f3}, {1:f3})", point.x, point.y); }

} // namespace

// A newly constructed object does not have the strike-zone centre yet; it gets it here. pitchPos
// must be set before indicatorPos, which copies it, and the centre's z is dropped because aim
// points are flat.
void PitchInfo::Reset() {
    const engine::Vector3 center = MatchUtility::strikeZoneCenter();
    pitchTID = 0;
    pitchPos = engine::Vector2(center.x, center.y);
    indicatorPos = pitchPos;
    indicatorStartPos = engine::Vector2();
    ballSpeedRatio = 0.0f;
    ballReachTime = 0.0f;
    ballMovement = 0.0f;
    pitchRelease = PitchRelease::Max;
    carelessPitch = CarelessPitchType::Max;
}

std::string PitchInfo::ToString() const {
    return engine::Format("{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}", pitchTID, PointF3(pitchPos), PointF3(indicatorPos),
                          pitchRelease, carelessPitch, ballSpeedRatio, ballReachTime, ballMovement);
}

} // namespace Match
