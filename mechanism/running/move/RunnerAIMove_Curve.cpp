/*
 * Walks a figure along one prepared section: a straight line to startCurvePos, then a quadratic
 * Bezier to the section's end. The section brings its lengths and times with it, so UpdatePosition
 * turns elapsed time into a distance and that distance into a curve parameter. The getters and
 * drawing methods cope with having no section, while UpdatePosition relies on CanMove to keep Tick
 * from calling it without one.
 */
#include "mechanism/running/move/RunnerAIMove_Curve.h"

#include "engine/core/Format.h"
#include "engine/core/Screen.h"
#include "engine/ui/Debug.h"
#include "engine/ui/Gui.h"
#include "tables/RunnerMotionConstTBL.h"

#include <algorithm>
#include <string>

namespace Vark::Mechanism {

namespace {

int BazierSectionCount() {
    return static_cast<int>(RunnerMotionConstTBL::GetData(RunnerMotionConstType::defaultBazierSectionCount));
}

// The three weights add up to 1, so u = 0 gives startCurvePos and u = 1 gives endPos. The control
// point only pulls the curve: at u = 0.5 the weights are 0.25, 0.5 and 0.25.
engine::Vector3 Bazier(const RunPathData& path, float u) {
    const float v = 1.0f - u;
    return path.startCurvePos * (v * v) + path.bazierCurvePos * (2.0f * u * v) + path.endPos * (u * u);
}

// The straight run-up, then the curve in as many segments as the curved law walks.
void DrawSection(const RunPathData& path, engine::Color straight, engine::Color curve) {
    engine::Debug::DrawLine(path.startPos, path.startCurvePos, straight);
    // At least one segment is drawn, so a count of zero in the table still shows a line from the
    // curve's start to its end and doesn't divide by zero.
    const int n = std::max(BazierSectionCount(), 1);
    engine::Vector3 from = path.startCurvePos;
    for (int i = 1; i <= n; ++i) {
        const engine::Vector3 to = Bazier(path, static_cast<float>(i) / static_cast<float>(n));
        engine::Debug::DrawLine(from, to, curve);
        from = to;
    }
}

// The forecast's colour by the standard base of the section being run.
engine::Color ForecastColor(int stdBase) {
    switch (stdBase) {
    case 1: return engine::Color::blue;
    case 2: return engine::Color::red;
    case 3: return engine::Color::cyan;
    default: return engine::Color::black;
    }
}

} // namespace

RunnerAIMove_Curve::RunnerAIMove_Curve(engine::Ref<engine::Object> _target, PositionSetter _setposition)
    : RunnerAIMove(std::move(_target), std::move(_setposition)) {
    Reset();
}

void RunnerAIMove_Curve::SetPath(std::shared_ptr<const RunPathData> path, bool, float _startTime) {
    startTime = _startTime;
    // The mover holds this one section object. When a run path rebuilds its list it puts new
    // objects there, so rebuilt lengths and times take effect here through another SetPath.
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
    // This lets go of the mover's share of the list and leaves the list's contents alone. currPath
    // also stays, so the getters go on answering for the last section.
    if (forecastPath) forecastPath.reset();
}

void RunnerAIMove_Curve::DrawDebugLabels() {
    if (!currPath) return;
    const RunPathData& path = *currPath;
    const std::string lines[] = {
        engine::Format("totalDist\t\t: {0}", path.totalDist),
        engine::Format("direction\t\t: {0} - {1}", path.sectionStartBase, path.sectionStartBase + 1),
        engine::Format("reachTime\t\t: {0}", path.reachTime),
        engine::Format("linear_moveTime\t: {0}", path.linearMoveTime),
    };
    constexpr float kWidth = 300;
    constexpr float kHeight = 25;
    const float x = static_cast<float>(engine::Screen::Width()) - kWidth;
    // The block is anchored to the bottom right corner: four lines of 25 on a screen 1080 high
    // start at y = 980.
    float y = static_cast<float>(engine::Screen::Height()) - kHeight * static_cast<float>(std::size(lines));
    for (const std::string& line : lines) {
        engine::Gui::Label(engine::Rect(x, y, kWidth, kHeight), line);
        y += kHeight;
    }
}

void RunnerAIMove_Curve::DrawDebugShapes() {
    if (!currPath) return;
    if (forecastPath) {
        const engine::Color color = ForecastColor(currPath->stdBase);
        for (const std::shared_ptr<RunPathData>& section : *forecastPath)
            if (section) DrawSection(*section, color, color);
    }
    DrawSection(*currPath, engine::Color::white, engine::Color::yellow);
}

void RunnerAIMove_Curve::UpdatePosition(float t) {
    const RunPathData& path = *currPath;
    const float L = path.linearMoveTime;
    const float R = path.reachTime;
    const engine::Vector3 P0 = path.startPos;
    const engine::Vector3 Ps = path.startCurvePos;
    // Without a run-up L is 0, and since Tick passes only positive times this branch is skipped
    // and t / L isn't evaluated.
    if (t < L) {
        LookAt(Ps);
        WritePosition(P0 + (Ps - P0) * (t / L));
        return;
    }
    const int N = static_cast<int>(RunnerMotionConstTBL::GetData(RunnerMotionConstType::defaultBazierSectionCount));
    const float curveTime = R - L;
    // The share of the curve's time that has passed, times the curve's length without the run-up.
    // With L = 1, R = 3 and a curve 16 long, t = 2 gives s = 8.
    const float s = curveTime > 0.0f ? (t - L) / curveTime * (path.totalDist - (P0 - Ps).Magnitude()) : 0.0f;
    // This default puts the figure on endPos when s lies past the summed segments, as rounding can
    // cause, or when there are no segments.
    float u = 1.0f;
    if (N >= 1) {
        float sum = 0.0f;
        // The smaller count keeps the index inside the list should the table's count and the
        // section's list differ.
        const int count = std::min(N, static_cast<int>(path.curveSectionList.size()));
        for (int i = 0; i < count; ++i) {
            const float len = path.curveSectionList[static_cast<size_t>(i)];
            if (s <= sum + len) {
                const float within = len > 0.0f ? (s - sum) / len : 0.0f;
                // Each segment covers an equal 1 / N of u but its own length, which keeps the
                // speed even along the polyline. With N = 4 and lengths 5, 5, 3, 3, s = 8 falls in
                // the second: (8 - 5) / 5 = 0.6, so u = 0.25 + 0.15 = 0.4.
                u = static_cast<float>(i) / static_cast<float>(N) + within / static_cast<float>(N);
                break;
            }
            sum += len;
        }
    }
    const float v = 1.0f - u;
    const engine::Vector3 point = Ps * (v * v) + path.bazierCurvePos * (2.0f * u * v) + path.endPos * (u * u);
    // Facing comes before moving: once the figure stands on the point, there is no direction left
    // to turn to.
    LookAt(point);
    WritePosition(point);
}

} // namespace Vark::Mechanism
