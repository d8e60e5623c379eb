/*
 * Interpolates between two stored points in proportion to elapsed time, from the ends and duration
 * given to SetPath.
 */
#include "mechanism/running/move/RunnerAIMove_Linear.h"

namespace Vark::Mechanism {

RunnerAIMove_Linear::RunnerAIMove_Linear(engine::Ref<engine::Object> _target, PositionSetter _setposition)
    : RunnerAIMove(std::move(_target), std::move(_setposition)) {
    Reset();
}

void RunnerAIMove_Linear::SetPath(float _startTime, engine::Vector3 _start, engine::Vector3 _end, float _reachTime,
                                  bool, bool isLookat) {
    moveEnd = false;
    startPos = _start;
    endPos = _end;
    startTime = _startTime;
    reachTime = _reachTime;
    if (isLookat) LookAt(_end);
    setupDone = true;
}

void RunnerAIMove_Linear::UpdatePosition(float t) {
    // With a reach time of 4, t = 1 gives a quarter of the way; the fallback keeps a zero time out
    // of the division.
    const float rate = reachTime > 0.0f ? t / reachTime : 1.0f;
    WritePosition(startPos + (endPos - startPos) * rate);
}

} // namespace Vark::Mechanism
