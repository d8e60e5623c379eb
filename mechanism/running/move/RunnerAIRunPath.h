#pragma once
// Vark::Mechanism::RunnerAIRunPath: one runner's own base-path sections, built from RunPathTBL:
// a straight run-up and a quadratic Bezier curve each, shaped by his curve and run-up blends and
// timed at his run speed.
#include "engine/core/OrderedMap.h"
#include "engine/core/Vector3.h"
#include "tables/RunPathTBL.h"

#include <memory>
#include <vector>

namespace Vark::Mechanism {

class RunnerAIRunPath {
public:
    using PathList = std::vector<std::shared_ptr<RunPathData>>;

    // Stores the blends and the speed; builds the sections only the first time.
    void Initialize(float curve, float line, float speed);
    // A new section built from the row's table fields; forceScale other than -1 replaces both
    // blends for this build.
    std::shared_ptr<RunPathData> Build_Path(const RunPathData& pathData, float forceScale) const;
    // The first section of the list whose section start base matches; none when missing.
    std::shared_ptr<RunPathData> GetPath(runPathType type, int stdBase, int sectionStartBase) const;
    // The list itself; none when missing.
    std::shared_ptr<PathList> GetPathList(runPathType type, int stdBase) const;
    void SetRunSpeed(float speed);
    // Rebuilds every section in place.
    void Refresh();
    // Moves the start of the matching section of every path type, then rebuilds.
    void SetStartPos(engine::Vector3 newPos, int stdBase, int startBase);
    // Starts the matching section at newPos, shortened by the distance already run, then rebuilds.
    void ApplyAccelDist(engine::Vector3 newPos, float distance, int stdBase, int startBase, bool isCurve);
    // The curve's control point (isCurve) or the end of the run-up.
    engine::Vector3 GetScalingPosition(const RunPathData& data, bool isCurve) const;
    static engine::Vector3 CalcBetweenTwoPointPosition(engine::Vector3 startPos, engine::Vector3 endPos, float angle,
                                                       float dist);
    // Heading from vSrc to vDst in degrees: 0 along +z, 90 along +x.
    static float GetAngle(engine::Vector3 vSrc, engine::Vector3 vDst);

    float runSpeed = 0.0f;
    float curveBlend = 0.0f;
    float linearBlend = 0.0f;
    // Path type -> standard base -> sections in table order; empty until built.
    std::unique_ptr<engine::OrderedMap<runPathType, engine::OrderedMap<int, std::shared_ptr<PathList>>>> pathHash;

private:
    static engine::Vector3 ScalingPosition(const RunPathData& data, bool isCurve, float blend);
    // The first section of the list of stdBase whose start base matches, per path type.
    template <class F>
    bool ForEachStartSection(int stdBase, int startBase, F&& f);
};

} // namespace Vark::Mechanism
