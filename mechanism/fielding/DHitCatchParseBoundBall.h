#pragma once
// Vark::Mechanism::DHitCatchParseBoundBall: one catchable stretch of a batted ball's path, a time
// window of one arc in which the ball is low enough to be fielded; end points at ground level.
#include "engine/core/Vector3.h"
#include "mechanism/fielding/BOUNDBALL_LINE_TYPE.h"

namespace Vark::Mechanism {

class DHitCatchParseBoundBall {
public:
    DHitCatchParseBoundBall() = default;
    DHitCatchParseBoundBall(float start, float end, engine::Vector3 startPos, engine::Vector3 endPos, int boundIdx,
                            BOUNDBALL_LINE_TYPE lineType)
        : Start(start), End(end), vStart(startPos.x, 0.0f, startPos.z), vEnd(endPos.x, 0.0f, endPos.z),
          BoundIdx(boundIdx), LineType(lineType) {}

    float Start = 0.0f;
    float End = 0.0f;
    engine::Vector3 vStart;
    engine::Vector3 vEnd;
    // Arc index; 0 is the flight before the first bounce.
    int BoundIdx = 0;
    BOUNDBALL_LINE_TYPE LineType = BOUNDBALL_LINE_TYPE::BOUNDBALL_LINE_TYPE_NONE;
};

} // namespace Vark::Mechanism
