/*
 * Stateless helpers turn ball launch values into angles, times, layer masks and slice numbers; the
 * only state kept is the layer mask table, filled on first use. The slice functions read their
 * tuning from SliceBattedBallTBL, find where a launch value sits in its band with Weight, and turn
 * that into a ratio with Blend. Weight does not limit its result, so the clamp in Blend is what
 * holds a ratio flat beyond the end of a band. Each slice step also writes its inputs and result
 * to the "[BALL]" log.
 */
#include "ball/BallPhysicsUtil.h"

#include "app/Log.h"
#include "engine/core/Enum.h"
#include "engine/physics/Layers.h"
#include "tables/SliceBattedBallTBL.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

float Slice(SliceBattedBallData key) { return SliceBattedBallTBL::GetData(key); }

// The weight of v between a and b; 0 when the band is empty.
float Weight(float v, float a, float b) { return b != a ? (v - a) / (b - a) : 0.0f; }

// One side of a slice band: the ratio of v between the band's base and its end (with the end
// below the base the weight runs from the end up to the base), logged with the side's lines.
float SideRatio(float v, float base, float baseRatio, float end, float endRatio, bool endBelow, std::string_view sideLine,
                std::string_view ratioLine) {
    // With the end at 10 (ratio 0.5) and the base at 20 (ratio 1), v = 15 weighs 0.5 and gives
    // 0.75; v = 5 weighs -0.5 and is held at 0.5. The direction also decides an empty band: weight
    // 0 then yields the end ratio when endBelow is set, the base ratio otherwise.
    const float w = endBelow ? Weight(v, end, base) : Weight(v, base, end);
    const float r = endBelow ? BallPhysicsUtil::Blend(endRatio, baseRatio, w) : BallPhysicsUtil::Blend(baseRatio, endRatio, w);
    Vark::Log::Output("[BALL]", sideLine);
    // The argument order matches the {0} to {6} placeholders in the callers' texts. The weight is
    // logged before clamping, so it can lie outside 0..1 while the ratio does not.
    Vark::Log::Output("[BALL]", ratioLine, r, v, w, base, baseRatio, end, endRatio);
    return r;
}

// A speed segment of the slice timing: the rate of v between the segment's ends, logged.
float SegmentRate(float v, float low, float lowRatio, float high, float highRatio, std::string_view segmentLine,
                  std::string_view rateLine) {
    Vark::Log::Output("[BALL]", segmentLine, v);
    // Both callers have already checked low <= v < high, so the band is not empty and the weight
    // stays within 0..1.
    const float w = Weight(v, low, high);
    const float r = BallPhysicsUtil::Blend(lowRatio, highRatio, w);
    Vark::Log::Output("[BALL]", rateLine, r, v, w, low, lowRatio, high, highRatio);
    return r;
}

float Yaw(engine::Quaternion q) {
    // fmod keeps the sign of its input, so a yaw of -90 stays -90 here and becomes 270 on the next
    // line.
    float yaw = std::fmod(q.EulerAngles().y, 360.0f);
    return yaw < 0 ? yaw + 360.0f : yaw;
}

} // namespace

namespace {

// The lookup goes by the enumerator's own name, so renaming an ObjectLayer member changes which
// engine layer it finds.
int LayerBitOf(ObjectLayer a) {
    return static_cast<int>(engine::LayerMask::Bit(engine::Layers::NameToLayer(engine::EnumName(a))));
}

} // namespace

int BallPhysicsUtil::MakeLayer(ObjectLayer a) {
    // The engine's layer names are fixed: each member's mask is looked up once.
    constexpr int kMembers = static_cast<int>(ObjectLayer::Floor_Mound) + 1;
    // Filled once, on the first call, and not refreshed: the engine must know its layer names by
    // then. The table runs up to Floor_Mound, which sizes it.
    static const std::array<int, kMembers> masks = [] {
        std::array<int, kMembers> m{};
        for (int i = 0; i < kMembers; ++i) m[static_cast<size_t>(i)] = LayerBitOf(static_cast<ObjectLayer>(i));
        return m;
    }();
    const int i = static_cast<int>(a);
    // A value outside the table is still resolved, by a name lookup on each call, instead of
    // indexing past the array.
    return i >= 0 && i < kMembers ? masks[static_cast<size_t>(i)] : LayerBitOf(a);
}

int BallPhysicsUtil::MakeLayer(ObjectLayer a, ObjectLayer b) { return MakeLayer(a) | MakeLayer(b); }

int BallPhysicsUtil::MakeLayer(ObjectLayer a, ObjectLayer b, ObjectLayer c) {
    return MakeLayer(a) | MakeLayer(b) | MakeLayer(c);
}

float BallPhysicsUtil::XZNormalAngle(engine::Vector3 p1, engine::Vector3 p2) {
    // x goes first so that the angle is measured from +z: from (0,0,0) to (10,0,10) gives 45. The
    // range is -180..180, and points with the same x and z give 0.
    return std::atan2(p2.x - p1.x, p2.z - p1.z) * cfRad2Angle;
}

float BallPhysicsUtil::GetAngleYZ(engine::Vector3 a, engine::Vector3 b) {
    const float la = std::sqrt(a.y * a.y + a.z * a.z);
    const float lb = std::sqrt(b.y * b.y + b.z * b.z);
    const float cosine = (a.y * b.y + a.z * b.z) / (la * lb);
    // Rounding can push the cosine of near-parallel vectors just past 1, where acos would return
    // NaN.
    float angle = std::acos(std::fmax(-1.0f, std::fmin(1.0f, cosine))) * cfRad2Angle;
    // A zero-length (y, z) part makes the cosine 0/0. fmin and fmax drop a NaN, so the cosine
    // itself has to be tested.
    if (std::isnan(cosine) || std::isnan(angle)) return 0.0f;
    // Turning from +z toward +y is positive. Exactly opposite vectors have a zero cross product
    // and give -180.
    return a.z * b.y - a.y * b.z > 0 ? angle : -angle;
}

float BallPhysicsUtil::CalcDgreeDiff(engine::Quaternion qStart, engine::Quaternion qEnd) {
    // The difference is not wrapped: yaws of 350 and 10 give 340.
    return std::fabs(Yaw(qStart) - Yaw(qEnd));
}

float BallPhysicsUtil::CalcImpactTime(float fVel, float fDegree, float fStartY, float fTargetY) {
    const float vy = fVel * std::sin(fDegree * cfRadian);
    const float g = cfGravity;
    // vy t - g t^2 / 2 = target - start
    const float disc = vy * vy - 2.0f * g * (fTargetY - fStartY);
    // A negative value means the target height lies above the top of the flight; NaN input ends
    // here too.
    if (disc < 0 || std::isnan(disc)) return std::numeric_limits<float>::max();
    // The larger root is the way down. At 20 m/s and 30 degrees vy is 10, so falling from height 1
    // to 0 takes (10 + sqrt(119.62)) / 9.81, about 2.13 s.
    return (vy + std::sqrt(disc)) / g;
}

float BallPhysicsUtil::Blend(float a, float b, float w) {
    if (w < 0) w = 0;
    if (w > 1) w = 1;
    return a + (b - a) * w;
}

float BallPhysicsUtil::CalculateHitBallSliceTimeRate(float v) {
    using Cell = SliceBattedBallData;
    const float r1 = Slice(Cell::BATTING_ANGLE_POINT1_RATIO), r2 = Slice(Cell::BATTING_ANGLE_POINT2_RATIO),
                r3 = Slice(Cell::BATTING_ANGLE_POINT3_RATIO);
    // A speed outside all three bands keeps this 0. The bands exclude their upper end, so a speed
    // shared by two adjoining bands counts only in the upper one; if table bands overlap, the
    // later band wins.
    float result = 0.0f;
    const float min1 = Slice(Cell::BATTING_ANGLE_POINT1_MIN_SPEED), max1 = Slice(Cell::BATTING_ANGLE_POINT1_MAX_SPEED);
    if (min1 <= v && v < max1) {
        result = SegmentRate(v, min1, r1, max1, r2, "1구간 타구 속도가 {0}이기 때문에 변곡점 1에 속한다.",
                             "타구 속도에 의한 변곡점 값은 {0}이다. (속도{1} (속도 비율은 {2}), 최저 속도 : {3} ({4}) 최대 "
                             "속도 : {5} ({6})");
    }
    const float min2 = Slice(Cell::BATTING_ANGLE_POINT2_MIN_SPEED), max2 = Slice(Cell::BATTING_ANGLE_POINT2_MAX_SPEED);
    if (min2 <= v && v < max2) {
        // The middle band is flat at r2, the value the first band rises or falls to and the third
        // starts from, so adjoining bands join without a jump.
        result = r2;
        Vark::Log::Output("[BALL]", "타구 속도가 {0}이기 때문에 변곡점 2구간에 속한다. 기준 변곡점값은 {1} 이다.", v, r2);
    }
    const float min3 = Slice(Cell::BATTING_ANGLE_POINT3_MIN_SPEED), max3 = Slice(Cell::BATTING_ANGLE_POINT3_MAX_SPEED);
    if (min3 <= v && v < max3) {
        result = SegmentRate(v, min3, r2, max3, r3, "타구 속도가 {0}이기 때문에 변곡점 3에 속한다.",
                             "3구간 타구 속도에 의한 변곡점 값은 {0}이다. (속도{1} (속도 비율은 {2}), 최저 속도 : {3} ({4}) "
                             "최대 속도 : {5} ({6})");
    }
    return result;
}

float BallPhysicsUtil::CalculateHitBallSliceValue(float LH, float LR, float v, bool bLeftBatter) {
    using Cell = SliceBattedBallData;
    // 1. Vertical ratio.
    const float lhBase = Slice(Cell::BATTING_LH_ANGLE_BASE), lhBaseRatio = Slice(Cell::BATTING_LH_ANGLE_BASE_RATIO);
    // A launch exactly at the base takes the lower branch, where its weight is 1 and the base
    // ratio results. The speed ratio below works the same way.
    const float r1 =
        LH > lhBase
            ? SideRatio(
                  LH, lhBase, lhBaseRatio, Slice(Cell::BATTING_LH_ANGLE_MAX), Slice(Cell::BATTING_LH_ANGLE_MAX_RATIO),
                  false, "슬라이스 계산 1 / 상하 각도가 기준각보다 크다.",
                  "상하 각에 의한 비율값은 {0}이다. (각도{1} (각도 비율은 {2}), 기준각 : {3} ({4}) 최대각 : {5} ({6})")
            : SideRatio(
                  LH, lhBase, lhBaseRatio, Slice(Cell::BATTING_LH_ANGLE_MIN), Slice(Cell::BATTING_LH_ANGLE_MIN_RATIO),
                  true, "슬라이스 계산 1 / 상하 각도가 기준각보다 작다.",
                  "상하 각에 의한 비율값은 {0}이다. (각도{1} (각도 비율은 {2}), 기준각 : {3} ({4}) 최소각 : {5} ({6})");
    // 2. Speed ratio.
    const float sBase = Slice(Cell::BATTING_SPEED_BASE), sBaseRatio = Slice(Cell::BATTING_SPEED_BASE_RATIO);
    const float r2 =
        v > sBase
            ? SideRatio(v, sBase, sBaseRatio, Slice(Cell::BATTING_SPEED_MAX), Slice(Cell::BATTING_SPEED_MAX_RATIO),
                        false, "슬라이스 계산 2 / 타구 속도가 기준 속도보다 빠르다.",
                        "타구 속도에 의한 비율값은 {0}이다. (속도{1} (속도 비율은 {2}), 기준 속도 : {3} ({4}) 최대 "
                        "속도 : {5} ({6})")
            : SideRatio(v, sBase, sBaseRatio, Slice(Cell::BATTING_SPEED_MIN), Slice(Cell::BATTING_SPEED_MIN_RATIO),
                        true, "슬라이스 계산 2 / 타구 속도가 기준 속도보다 느리다.",
                        "타구 속도에 의한 비율값은 {0}이다. (속도{1} (속도 비율은 {2}), 기준 속도 : {3} ({4}) 최소 "
                        "속도 : {5} ({6})");
    // 3. Direction ratio: pulled or pushed, mirrored for a left-handed batter.
    const float s = bLeftBatter ? -1.0f : 1.0f;
    const float base = Slice(Cell::BATTING_LR_ANGLE_BASE), baseRatio = Slice(Cell::BATTING_LR_ANGLE_BASE_RATIO);
    const bool pulled = bLeftBatter ? LR > base : LR < base;
    // endBelow stays false even where the end lies below the base, since both differences in the
    // weight then turn negative: base 0, end -45 and LR -30 give 0.67. LR equal to the base counts
    // as pushed and yields the base ratio.
    const float r3 =
        pulled
            ? SideRatio(LR, base, baseRatio, s * Slice(Cell::BATTING_PULL_ANGLE), Slice(Cell::BATTING_PULL_ANGLE_RATIO),
                        false,
                        bLeftBatter ? "슬라이스 계산 3 / 좌타 당겨치기 각도다."
                                    : "슬라이스 계산 3 / 우타 당겨치기 각도다.",
                        "당겨치기 각도 의한 비율값은 {0}이다. (타구 각도{1} (각도 비율은 {2}), 기준 각도 : {3} ({4}) "
                        "최대 각도 : {5} ({6})")
            : SideRatio(LR, base, baseRatio, s * Slice(Cell::BATTING_PUSH_ANGLE), Slice(Cell::BATTING_PUSH_ANGLE_RATIO),
                        false,
                        bLeftBatter ? "슬라이스 계산 3 / 좌타 밀어치기 각도다."
                                    : "슬라이스 계산 3 / 우타 밀어치기 각도다.",
                        "밀어치기 각도 의한 비율값은 {0}이다. (타구 각도{1} (각도 비율은 {2}), 기준 각도 : {3} ({4}) "
                        "최대 각도 : {5} ({6})");
    // 4. The result.
    const float baseAngle = Slice(Cell::SLICE_BALL_BASE_ANGLE);
    // The ratios multiply, so a single ratio of 0 removes the slice. A base angle of 10 with
    // ratios 0.75, 1.2 and 0.5 gives 4.5 degrees.
    const float result = baseAngle * r1 * r2 * r3;
    Vark::Log::Output("[BALL]",
                      "최종 타구 슬라스 각도값은 {0}이다. 기준 각도 : {1} * 상하각에 의한 비율 : {2} * 타구 속도에 의한 "
                      "비율 : {3}*  좌우각에 의한 비율 : {4}",
                      result, baseAngle, r1, r2, r3);
    return result;
}
