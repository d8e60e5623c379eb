#include "mechanism/running/move/RunnerAIMove_Curve.h"

#include "tables/RunnerMotionConstTBL.h"

#include <algorithm>

namespace Vark::Mechanism {

RunnerAIMove_Curve::RunnerAIMove_Curve(engine::Ref<engine::Object> _target, PositionSetter _setposition)
    : RunnerAIMove(std::move(_target), std::move(_setposition)) {
    Reset();
}

void RunnerAIMove_Curve::SetPath(std::shared_ptr<const RunPathData> path, bool, float _startTime) {
    startTime = _startTime;
    currPath = std::move(path);
    setupDone = true;
    moveEnd = false;
}

engine::Vector3 RunnerAIMove_Curve::GetStartPos() const { return currPath ? currPath->startPos : engine::Vector3(); }

engine::Vector3 RunnerAIMove_Curve::GetEndPos() const { return currPath ? currPath->endPos : engine::Vector3(); }

float RunnerAIMove_Curve::GetReachTime() const { return currPath ? currPath->reachTime : 0.0f; }

float RunnerAIMove_Curve::GetRemainTime(float fTime) const { return currPath ? currPath->reachTime - fTime : 0.0f; }

void RunnerAIMove_Curve::Reset() {
    RunnerAIMove::Reset();
    if (forecastPath) forecastPath.reset();
}

// The headless engine draws no development overlay.
void RunnerAIMove_Curve::DrawDebugLabels() {}
void RunnerAIMove_Curve::DrawDebugShapes() {}

void RunnerAIMove_Curve::UpdatePosition(float t) {
    const RunPathData& path = *currPath;
    const float L = path.linearMoveTime;
    const float R = path.reachTime;
    const engine::Vector3 P0 = path.startPos;
    const engine::Vector3 Ps = path.startCurvePos;
    if (t < L) {
        LookAt(Ps);
        WritePosition(P0 + (Ps - P0) * (t / L));
        return;
    }
    const int N = static_cast<int>(RunnerMotionConstTBL::GetData(RunnerMotionConstType::defaultBazierSectionCount));
    const float curveTime = R - L;
    const float s = curveTime > 0.0f ? (t - L) / curveTime * (path.totalDist - (P0 - Ps).Magnitude()) : 0.0f;
    float u = 1.0f;
    if (N >= 1) {
        float sum = 0.0f;
        const int count = std::min(N, static_cast<int>(path.curveSectionList.size()));
        for (int i = 0; i < count; ++i) {
            const float len = path.curveSectionList[static_cast<size_t>(i)];
            if (s <= sum + len) {
                const float within = len > 0.0f ? (s - sum) / len : 0.0f;
                u = static_cast<float>(i) / static_cast<float>(N) + within / static_cast<float>(N);
                break;
            }
            sum += len;
        }
    }
    const float v = 1.0f - u;
    const engine::Vector3 point = Ps * (v * v) + path.bazierCurvePos * (2.0f * u * v) + path.endPos * (u * u);
    LookAt(point);
    WritePosition(point);
}

} // namespace Vark::Mechanism
