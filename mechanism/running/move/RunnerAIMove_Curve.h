#pragma once
// Vark::Mechanism::RunnerAIMove_Curve: a run along one section of a curved base path: a straight
// run-up, then a quadratic Bezier run at constant speed along its polyline.
#include "mechanism/running/move/RunnerAIMove.h"
#include "tables/RunPathTBL.h"

#include <memory>
#include <vector>

namespace Vark::Mechanism {

class RunnerAIMove_Curve : public RunnerAIMove {
public:
    using PathList = std::vector<std::shared_ptr<RunPathData>>;

    RunnerAIMove_Curve(engine::Ref<engine::Object> _target, PositionSetter _setposition);

    // Shares the run path's own list: its rebuilt sections are seen here.
    void SetForecastPath(std::shared_ptr<PathList> list) { forecastPath = std::move(list); }
    // isForcePlay has no effect.
    void SetPath(std::shared_ptr<const RunPathData> path, bool isForcePlay, float _startTime);

    engine::Vector3 GetStartPos() const override;
    engine::Vector3 GetEndPos() const override;
    float GetReachTime() const override;
    float GetRemainTime(float fTime) const override;
    // Also empties the forecast.
    void Reset() override;
    void DrawDebugLabels() override;
    void DrawDebugShapes() override;

    std::shared_ptr<PathList> forecastPath;
    std::shared_ptr<const RunPathData> currPath;

protected:
    bool CanMove() const override { return static_cast<bool>(currPath); }
    void UpdatePosition(float t) override;
};

} // namespace Vark::Mechanism
