/*
 * Keeps a runner's own base path sections, grouped by path type and standard base, and reshapes
 * them when his speed or a section's start changes. Initialize fills them through Build_Path,
 * which places the control points by angle and distance, measures the curve as a polyline and
 * derives the times. Later edits change a section's input fields and then call Refresh, which
 * rebuilds each section from its own fields and not from the table, so an edited start outlasts a
 * later speed change. Before Initialize there are no sections: lookups return null and Refresh
 * does nothing.
 */
#include "mechanism/running/move/RunnerAIRunPath.h"

#include "engine/core/Math.h"
#include "tables/RunnerMotionConstTBL.h"

#include <cmath>

namespace Vark::Mechanism {

namespace {

// The same weighting as the curve mover uses, so the lengths measured here belong to the curve
// that is walked.
engine::Vector3 Bezier(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float u) {
    const float v = 1.0f - u;
    return p0 * (v * v) + p1 * (2.0f * u * v) + p2 * (u * u);
}

// A limit moved toward zero by the distance: down when above 0, up otherwise.
float Shorten(float value, float distance) { return value > 0.0f ? value - distance : value + distance; }

// The table row a section was built from; none when the table lacks it.
const RunPathData* TableRow(runPathType type, int stdBase, int sectionStartBase) {
    const auto* bases = RunPathTBL::GetHashData().Find(type);
    const auto* rows = bases ? bases->Find(stdBase) : nullptr;
    if (!rows) return nullptr;
    for (const RunPathData& row : *rows)
        if (row.sectionStartBase == sectionStartBase) return &row;
    return nullptr;
}

} // namespace

void RunnerAIRunPath::Initialize(float curve, float line, float speed) {
    curveBlend = curve;
    linearBlend = line;
    runSpeed = speed;
    // A repeated call still stores the new blends and speed, but existing sections take them up at
    // the next Refresh.
    if (pathHash) return;
    pathHash = std::make_unique<engine::OrderedMap<runPathType, engine::OrderedMap<int, std::shared_ptr<PathList>>>>();
    for (const auto& [type, bases] : RunPathTBL::GetHashData()) {
        auto& lists = (*pathHash)[type];
        for (const auto& [stdBase, rows] : bases) {
            auto list = std::make_shared<PathList>();
            for (const RunPathData& row : rows) list->push_back(Build_Path(row, -1.0f));
            lists[stdBase] = std::move(list);
        }
    }
}

std::shared_ptr<RunPathData> RunnerAIRunPath::Build_Path(const RunPathData& pathData, float forceScale) const {
    // Exactly -1 means no override, so a forceScale of 0 is a real value and selects the minimum
    // angle and distance.
    const float curve = forceScale != -1.0f ? forceScale : curveBlend;
    const float line = forceScale != -1.0f ? forceScale : linearBlend;

    auto section = std::make_shared<RunPathData>();
    RunPathData& s = *section;
    // Only the input fields are carried over. The derived ones start empty in the new object, so a
    // rebuild doesn't append to the old segment list or add to the old distance.
    s.type = pathData.type;
    s.stdBase = pathData.stdBase;
    s.sectionStartBase = pathData.sectionStartBase;
    s.startPos = pathData.startPos;
    s.endPos = pathData.endPos;
    s.curveAngleMin = pathData.curveAngleMin;
    s.curveDistMin = pathData.curveDistMin;
    s.linearAngleMin = pathData.linearAngleMin;
    s.linearDistMin = pathData.linearDistMin;
    s.curveAngleMax = pathData.curveAngleMax;
    s.curveDistMax = pathData.curveDistMax;
    s.linearAngleMax = pathData.linearAngleMax;
    s.linearDistMax = pathData.linearDistMax;

    s.bazierCurvePos = ScalingPosition(s, true, curve);
    // Both limits at zero mean a section without a run-up, and its curve then begins right at
    // startPos.
    if (s.linearDistMin != 0.0f || s.linearDistMax != 0.0f) {
        s.startCurvePos = ScalingPosition(s, false, line);
        s.totalDist = (s.startPos - s.startCurvePos).Magnitude();
        s.linearMoveTime = runSpeed > 0.0f ? s.totalDist / runSpeed : 0.0f;
    } else {
        s.startCurvePos = s.startPos;
        s.totalDist = 0.0f;
        s.linearMoveTime = 0.0f;
    }
    // The segment lengths are stored in order because the mover searches them to turn a distance
    // into a curve parameter.
    const int N = static_cast<int>(RunnerMotionConstTBL::GetData(RunnerMotionConstType::defaultBazierSectionCount));
    engine::Vector3 previous = s.startCurvePos;
    for (int k = 1; k <= N; ++k) {
        const engine::Vector3 point =
            Bezier(s.startCurvePos, s.bazierCurvePos, s.endPos, static_cast<float>(k) / static_cast<float>(N));
        const float length = (previous - point).Magnitude();
        s.curveSectionList.push_back(length);
        s.totalDist += length;
        previous = point;
    }
    // With a run-up of 6, segments adding up to 18 and a speed of 8, the run-up takes 0.75 seconds
    // and the whole section 3. A speed of zero gives zero times, on which a mover ends at its
    // first positive tick.
    s.reachTime = runSpeed > 0.0f ? s.totalDist / runSpeed : 0.0f;
    return section;
}

std::shared_ptr<RunPathData> RunnerAIRunPath::GetPath(runPathType type, int stdBase, int sectionStartBase) const {
    const std::shared_ptr<PathList> list = GetPathList(type, stdBase);
    if (!list) return nullptr;
    for (const std::shared_ptr<RunPathData>& section : *list)
        if (section && section->sectionStartBase == sectionStartBase) return section;
    return nullptr;
}

std::shared_ptr<RunnerAIRunPath::PathList> RunnerAIRunPath::GetPathList(runPathType type, int stdBase) const {
    if (!pathHash) return nullptr;
    const auto* lists = pathHash->Find(type);
    const auto* list = lists ? lists->Find(stdBase) : nullptr;
    return list ? *list : nullptr;
}

void RunnerAIRunPath::SetRunSpeed(float speed) {
    runSpeed = speed;
    Refresh();
}

void RunnerAIRunPath::Refresh() {
    if (!pathHash) return;
    // Each entry is swapped for a new object inside the same list. Holders of the list see the new
    // sections, while a section pointer taken earlier keeps its old lengths and times.
    for (auto& [type, lists] : *pathHash)
        for (auto& [stdBase, list] : lists)
            for (std::shared_ptr<RunPathData>& section : *list) section = Build_Path(*section, -1.0f);
}

template <class F>
bool RunnerAIRunPath::ForEachStartSection(int stdBase, int startBase, F&& f) {
    if (!pathHash) return false;
    bool changed = false;
    for (auto& [type, lists] : *pathHash) {
        auto* list = lists.Find(stdBase);
        if (!list || !*list) continue;
        for (std::shared_ptr<RunPathData>& section : **list) {
            if (section->sectionStartBase != startBase) continue;
            // The callback edits the section in place, which leaves its derived points and times
            // stale; the result tells the caller that a Refresh is due.
            f(*section);
            changed = true;
            break;
        }
    }
    return changed;
}

void RunnerAIRunPath::SetStartPos(engine::Vector3 newPos, int stdBase, int startBase) {
    if (ForEachStartSection(stdBase, startBase, [&](RunPathData& section) { section.startPos = newPos; })) Refresh();
}

// The shortening starts again from the table's limits, so repeated accelerating starts from the
// same base do not shorten the curve more each time.
void RunnerAIRunPath::ApplyAccelDist(engine::Vector3 newPos, float distance, int stdBase, int startBase,
                                     bool isCurve) {
    const bool changed = ForEachStartSection(stdBase, startBase, [&](RunPathData& section) {
        const RunPathData* row = TableRow(section.type, section.stdBase, section.sectionStartBase);
        // Without a table row the section's own current limits are the starting point.
        const RunPathData& limits = row ? *row : section;
        if (isCurve) {
            // Shortening works toward zero from either side: with a distance of 3, a limit of 10
            // becomes 7 and a limit of -10 becomes -7.
            section.curveDistMax = Shorten(limits.curveDistMax, distance);
            section.curveDistMin = Shorten(limits.curveDistMin, distance);
            // Zeroing both limits makes Build_Path drop the run-up, so the curve starts at newPos.
            section.linearDistMax = 0.0f;
            section.linearDistMin = 0.0f;
        } else {
            section.linearDistMax = Shorten(limits.linearDistMax, distance);
            section.linearDistMin = Shorten(limits.linearDistMin, distance);
        }
        section.startPos = newPos;
    });
    if (changed) Refresh();
}

engine::Vector3 RunnerAIRunPath::GetScalingPosition(const RunPathData& data, bool isCurve) const {
    return ScalingPosition(data, isCurve, isCurve ? curveBlend : linearBlend);
}

engine::Vector3 RunnerAIRunPath::ScalingPosition(const RunPathData& data, bool isCurve, float blend) {
    const float angleMin = isCurve ? data.curveAngleMin : data.linearAngleMin;
    const float angleMax = isCurve ? data.curveAngleMax : data.linearAngleMax;
    const float distMin = isCurve ? data.curveDistMin : data.linearDistMin;
    const float distMax = isCurve ? data.curveDistMax : data.linearDistMax;
    // Blend 0 gives the minimum and 1 the maximum: angles from 10 to 30 with a blend of 0.25 give
    // 15. Angle and distance share the one blend.
    return CalcBetweenTwoPointPosition(data.startPos, data.endPos, angleMin + (angleMax - angleMin) * blend,
                                       distMin + (distMax - distMin) * blend);
}

engine::Vector3 RunnerAIRunPath::CalcBetweenTwoPointPosition(engine::Vector3 startPos, engine::Vector3 endPos,
                                                             float angle, float dist) {
    // The angle is taken off the heading from start to end. From the origin toward (0, 0, 10) the
    // heading is 0, so an angle of 90 and a distance of 5 give (-5, 0, 0). The height of the
    // result is 0 whatever the start's height.
    const float h = (GetAngle(startPos, endPos) - angle) * engine::Math::Deg2Rad;
    return engine::Vector3(startPos.x + std::sin(h) * dist, 0.0f, startPos.z + std::cos(h) * dist);
}

float RunnerAIRunPath::GetAngle(engine::Vector3 vSrc, engine::Vector3 vDst) {
    // Passing x first measures the angle from the z axis, matching the sine for x and cosine for z
    // used to place points.
    return std::atan2(vDst.x - vSrc.x, vDst.z - vSrc.z) * engine::Math::Rad2Deg;
}

} // namespace Vark::Mechanism
