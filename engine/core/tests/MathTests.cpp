/*
 * Pins down the results of the engine's scalar, vector, quaternion, matrix, rect, bounds and
 * colour code, edge cases included. Most tests build a table whose results or inputs sit beside
 * the wanted values, then loop over it with a label that names the failing row. Vectors are
 * compared through Near and rotations through SameRotation, while ExactlyEqual is used where a
 * result must carry no rounding at all. The tests share no changing state and can run in any
 * order. Together they fix the conventions other code relies on: a left-handed frame, angles in
 * degrees, and roll applied before pitch before yaw.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Exception.h"
#include "engine/core/Math.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

::testing::AssertionResult Near(Vector3 got, Vector3 want, float tolerance = 1e-5f) {
    // A comparison with NaN is false, so a NaN component counts as not near.
    if (std::fabs(got.x - want.x) <= tolerance && std::fabs(got.y - want.y) <= tolerance &&
        std::fabs(got.z - want.z) <= tolerance)
        return ::testing::AssertionSuccess();
    char buf[160];
    std::snprintf(buf, sizeof buf, "got (%.7g, %.7g, %.7g), want (%.7g, %.7g, %.7g)", got.x, got.y, got.z, want.x,
                  want.y, want.z);
    return ::testing::AssertionFailure() << buf;
}

// The same rotation: both turn the forward and up axes alike.
::testing::AssertionResult SameRotation(Quaternion got, Quaternion want) {
    // Components are not compared, because q and -q are the same rotation. Two axes are enough: a
    // rotation keeps handedness, so they settle where the third goes.
    auto forward = Near(got * Vector3::forward, want * Vector3::forward);
    auto up = Near(got * Vector3::up, want * Vector3::up);
    if (forward && up) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got.ToString() << ", want " << want.ToString() << "; "
                                         << forward.message() << up.message();
}

// ---- Scalars and rounding ----

TEST(MathScalars, TableOfResults) {
    // The calls run while the table is built; the loop only compares. DeltaAngle's range leaves
    // out -180 and includes 180, so both half turns give 180. PingPong(5, 2) has a period of 4,
    // which leaves 1, on the rising side. SmoothStep at a quarter is 3 * 0.0625 - 2 * 0.015625 =
    // 0.15625 of the way, so 1.5625 of 10.
    struct Case {
        const char* what;
        float got;
        float want;
    };
    const Case cases[] = {
        {"Clamp above", Math::Clamp(5.0f, 0, 1), 1.0f},
        {"Clamp int", static_cast<float>(Math::Clamp(-5, 0, 10)), 0.0f},
        {"Lerp t > 1", Math::Lerp(2, 4, 1.5f), 4.0f},
        {"Lerp t < 0", Math::Lerp(2, 4, -1.0f), 2.0f},
        {"LerpUnclamped", Math::LerpUnclamped(2, 4, 1.5f), 5.0f},
        {"InverseLerp", Math::InverseLerp(10, 20, 15), 0.5f},
        {"InverseLerp clamps", Math::InverseLerp(10, 20, 25), 1.0f},
        {"InverseLerp a == b", Math::InverseLerp(3, 3, 5), 0.0f},
        {"MoveTowards step", Math::MoveTowards(0, 10, 3), 3.0f},
        {"MoveTowards reaches", Math::MoveTowards(9, 10, 3), 10.0f},
        {"MoveTowards down", Math::MoveTowards(10, 0, 4), 6.0f},
        {"Repeat negative", Math::Repeat(-1, 360), 359.0f},
        {"Repeat over", Math::Repeat(725, 360), 5.0f},
        {"PingPong rising", Math::PingPong(1.5f, 2), 1.5f},
        {"PingPong falling", Math::PingPong(3, 2), 1.0f},
        {"PingPong second lap", Math::PingPong(5, 2), 1.0f},
        {"DeltaAngle across 0", Math::DeltaAngle(10, 350), -20.0f},
        {"DeltaAngle across 360", Math::DeltaAngle(350, 10), 20.0f},
        {"DeltaAngle half turn", Math::DeltaAngle(0, 180), 180.0f},
        {"DeltaAngle minus half turn", Math::DeltaAngle(0, -180), 180.0f},
        {"DeltaAngle beyond a turn", Math::DeltaAngle(0, 540), 180.0f},
        {"SmoothStep middle", Math::SmoothStep(0, 10, 0.5f), 5.0f},
        {"SmoothStep quarter", Math::SmoothStep(0, 10, 0.25f), 1.5625f},
        {"SmoothStep clamps", Math::SmoothStep(0, 10, 2), 10.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-4f) << c.what;
}

TEST(MathScalars, ApproximatelyAndConstants) {
    struct Case {
        float a, b;
        bool want;
    };
    // The tolerance grows with the values: 0.5 apart passes at a million, while 0.001 apart fails
    // at 100. Near zero almost nothing is left of it, so 1e-30 already differs from 0.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false},  {0.0f, Math::Epsilon, true},
        {0.0f, 1e-30f, false},      {1e6f, 1e6f + 0.5f, true}, {100.0f, 100.001f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Math::Approximately(c.a, c.b), c.want) << c.a << " vs " << c.b;

    EXPECT_GT(Math::Epsilon, 0.0f);
    // Only the smallest positive float halves to zero, so with the line above this pins Epsilon to
    // that value.
    EXPECT_EQ(Math::Epsilon / 2.0f, 0.0f);
    EXPECT_FLOAT_EQ(Math::PI, 3.14159265f);
    EXPECT_FLOAT_EQ(90.0f * Math::Deg2Rad, Math::PI / 2.0f);
    EXPECT_FLOAT_EQ(Math::PI * Math::Rad2Deg, 180.0f);
}

// Bit for bit what the library's fmin and fmax give, NaN and signed zeros among them.
TEST(MathScalars, MinNumAndMaxNumAreTheLibrarysFminAndFmax) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float values[] = {0.0f, -0.0f, 1.0f, -1.0f, 2.5f, inf, -inf, nan, Math::Epsilon, -1e30f};
    // Compares the bits because == holds 0.0 and -0.0 equal, which would hide a wrong sign of
    // zero.
    const auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
    for (float a : values)
        for (float b : values) {
            const float mn = Math::MinNum(a, b), mx = Math::MaxNum(a, b);
            const float libMin = std::fmin(a, b), libMax = std::fmax(a, b);
            // The library gives NaN only when both inputs are NaN; with one, it returns the other
            // number. NaN is tested by kind, as its bits may differ.
            if (std::isnan(libMin)) EXPECT_TRUE(std::isnan(mn)) << a << " " << b;
            else EXPECT_EQ(bits(mn), bits(libMin)) << a << " " << b;
            if (std::isnan(libMax)) EXPECT_TRUE(std::isnan(mx)) << a << " " << b;
            else EXPECT_EQ(bits(mx), bits(libMax)) << a << " " << b;
        }
}

TEST(MathRounding, HalfEvenAndHalfAwayToIntegral) {
    struct Case {
        double x, halfEven, halfAway;
    };
    // The two modes part only on ties whose lower neighbour is even: 2.5 gives 2 or 3, but 3.5
    // gives 4 in both. 8388609 is 2^23 + 1, where floats are 1 apart: adding 0.5 in float would
    // tie and land on 8388610, so a value that is already whole must come back untouched.
    const Case cases[] = {
        {2.5, 2, 3},   {3.5, 4, 4},     {-2.5, -2, -3},     {-3.5, -4, -4},
        {0.5, 0, 1},   {-0.5, 0, -1},   {2.6, 3, 3},        {-2.6, -3, -3},
        {1.4999999, 1, 1},
        // The largest float below one half: adding 0.5 and flooring would give 1.
        {0.49999997, 0, 0},
        {8388609, 8388609, 8388609},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // Each row runs through the float and the double overloads, both to a whole number of the
        // same type and to int.
        auto f = static_cast<float>(c.x);
        EXPECT_EQ(Math::RoundHalfEven(f), static_cast<float>(c.halfEven));
        EXPECT_EQ(Math::RoundHalfAway(f), static_cast<float>(c.halfAway));
        EXPECT_EQ(Math::RoundHalfEven(c.x), c.halfEven);
        EXPECT_EQ(Math::RoundHalfAway(c.x), c.halfAway);
        EXPECT_EQ(Math::RoundHalfEvenToInt(f), static_cast<int>(c.halfEven));
        EXPECT_EQ(Math::RoundHalfAwayToInt(f), static_cast<int>(c.halfAway));
        EXPECT_EQ(Math::RoundHalfEvenToInt(c.x), static_cast<int>(c.halfEven));
        EXPECT_EQ(Math::RoundHalfAwayToInt(c.x), static_cast<int>(c.halfAway));
    }
}

TEST(MathRounding, ToDecimalPlaces) {
    struct Case {
        double x;
        int decimals;
        double halfEven, halfAway;
    };
    // These ties are exact in binary, so the mode alone decides: 0.125 scales to 12.5, giving 12
    // or 13, and 0.0625 to 62.5, giving 62 or 63. For 0.375 the scaled 37.5 goes to 38 either way.
    const Case cases[] = {
        {0.125, 2, 0.12, 0.13},   {0.375, 2, 0.38, 0.38},     {-0.125, 2, -0.12, -0.13},
        {2.5, 0, 2, 3},           {0.0625, 3, 0.062, 0.063},  {0.6666667, 3, 0.667, 0.667},
        {1234.5678, 1, 1234.6, 1234.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << " to " << c.decimals);
        auto f = static_cast<float>(c.x);
        EXPECT_FLOAT_EQ(Math::RoundHalfEven(f, c.decimals), static_cast<float>(c.halfEven));
        EXPECT_FLOAT_EQ(Math::RoundHalfAway(f, c.decimals), static_cast<float>(c.halfAway));
        EXPECT_DOUBLE_EQ(Math::RoundHalfEven(c.x, c.decimals), c.halfEven);
        EXPECT_DOUBLE_EQ(Math::RoundHalfAway(c.x, c.decimals), c.halfAway);
    }
    // The scaled value decides: 2.675 * 100 is exactly 267.5 in double, while the float 2.675f
    // (2.67499995...) scales to 267.4999952.
    EXPECT_DOUBLE_EQ(Math::RoundHalfEven(2.675, 2), 2.68);
    EXPECT_FLOAT_EQ(Math::RoundHalfAway(2.675f, 2), 2.67f);
    // NaN passes through, and a value far too large to have decimals comes back unchanged even at
    // 15 places.
    EXPECT_TRUE(std::isnan(Math::RoundHalfEven(kNaN, 2)));
    EXPECT_EQ(Math::RoundHalfAway(1e30, 15), 1e30);
    // Places run from 0 to 15; one below and one above both throw.
    EXPECT_THROW(Math::RoundHalfEven(1.0f, -1), ArgumentOutOfRangeException);
    EXPECT_THROW(Math::RoundHalfAway(1.0, 16), ArgumentOutOfRangeException);
}

// INT_MIN is both a real result and the answer for input that does not fit, so a caller cannot
// tell the two apart from the value alone.
TEST(MathRounding, ConversionsToIntGiveMinForNaNAndOutOfRange) {
    struct Case {
        float x;
        int floor, ceil, trunc;
    };
    const Case cases[] = {
        {2.9f, 2, 3, 2},
        {-2.1f, -3, -2, -2},
        {-0.5f, -1, 0, 0},
        {2147483520.0f, 2147483520, 2147483520, 2147483520}, // the largest float below 2^31
        {-2147483648.0f, INT_MIN, INT_MIN, INT_MIN},          // in range
        {2147483648.0f, INT_MIN, INT_MIN, INT_MIN},
        {-3e9f, INT_MIN, INT_MIN, INT_MIN},
        {kNaN, INT_MIN, INT_MIN, INT_MIN},
        {kInf, INT_MIN, INT_MIN, INT_MIN},
        {-kInf, INT_MIN, INT_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Math::FloorToInt(c.x), c.floor);
        EXPECT_EQ(Math::CeilToInt(c.x), c.ceil);
        EXPECT_EQ(Math::TruncToInt(c.x), c.trunc);
    }
    EXPECT_EQ(Math::RoundHalfEvenToInt(kNaN), INT_MIN);
    EXPECT_EQ(Math::RoundHalfAwayToInt(3e9f), INT_MIN);
    // The fraction goes before the range is judged: 2147483647.9 becomes INT_MAX and -2147483648.9
    // becomes INT_MIN, both in range. 2147483648.0 is still too large after truncation.
    EXPECT_EQ(Math::TruncToInt(2147483647.9), INT_MAX);
    EXPECT_EQ(Math::TruncToInt(-2147483648.9), INT_MIN);
    EXPECT_EQ(Math::TruncToInt(2147483648.0), INT_MIN);
}

TEST(MathCheckedDiv, DividesWrapsAndThrowsAtTheCallersSite) {
    struct Case {
        int32_t a, b, want;
    };
    // Quotients truncate toward zero, so -7 / 2 is -3. INT_MIN / -1 does not fit and is undefined
    // for the plain operator; here it wraps back to INT_MIN.
    const Case cases[] = {{7, 2, 3}, {-7, 2, -3}, {7, -1, -7}, {INT_MIN, -1, INT_MIN}};
    for (const Case& c : cases) EXPECT_EQ(Math::CheckedDiv(c.a, c.b), c.want) << c.a << " / " << c.b;
    EXPECT_EQ(Math::CheckedDiv(INT64_MIN, int64_t{-1}), INT64_MIN);

    try {
        Math::CheckedDiv(1, 0);
        FAIL() << "no exception";
    } catch (const DivideByZeroException& e) {
        // GoogleTest puts a test's code in a method called TestBody, so finding that name shows
        // that the site recorded is the caller's and not the inside of CheckedDiv.
        EXPECT_NE(e.Site().find("TestBody"), std::string::npos) << e.Site();
    }
    EXPECT_THROW(Math::CheckedDiv(int64_t{1}, int64_t{0}), DivideByZeroException);
}

// ---- Text of the math types ----

TEST(MathText, ComponentsInFixedDecimalsHalfAwayFromZero) {
    struct Case {
        std::string got;
        const char* want;
    };
    // Numbers are cut to seven significant digits before the decimals are laid out, so 123456789
    // prints as 123456800.00 and 1234566.5 as 1234567.00. Vectors and quaternions show two
    // decimals, Color three, and Color32 plain integers.
    const Case cases[] = {
        {Vector3(1, 2.5f, -3).ToString(), "(1.00, 2.50, -3.00)"},
        // Ties round away; a negative that shows as zero drops its sign.
        {Vector3(-0.001f, 0.125f, -0.125f).ToString(), "(0.00, 0.13, -0.13)"},
        {Vector3(-0.0f, 0.005f, -0.004999f).ToString(), "(0.00, 0.01, 0.00)"},
        // Seven significant digits first: 1.005f is 1.00499999..., 9.995f carries.
        {Vector3(1.005f, 9.995f, 123456789.0f).ToString(), "(1.01, 10.00, 123456800.00)"},
        {Vector3(kNaN, kInf, -kInf).ToString(), "(NaN, Infinity, -Infinity)"},
        {Vector2(1234566.5f, -1234.5f).ToString(), "(1234567.00, -1234.50)"},
        {Vector4(1, 2, 3, 4).ToString(), "(1.00, 2.00, 3.00, 4.00)"},
        {Quaternion::identity.ToString(), "(0.00, 0.00, 0.00, 1.00)"},
        {Color(1, 0.5f, 0.0004f, 0.0005f).ToString(), "RGBA(1.000, 0.500, 0.000, 0.001)"},
        {Color32(255, 128, 0, 7).ToString(), "RGBA(255, 128, 0, 7)"},
        {Math::FormatFixed(-2.5f, 0), "-3"},
        {Math::FormatFixed(0.5f, 0), "1"},
        {Math::FormatFixed(1e-30f, 2), "0.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// ---- Vectors ----

TEST(MathVector, NormalizedNeverNaN) {
    struct Case {
        Vector3 v, want;
    };
    // The cut lies at a length of about 1e-5: 1.1e-5 still gives a unit vector, 0.9e-5 gives zero.
    // Callers therefore get zero for a vanishing direction and must expect a result that is not of
    // unit length.
    const Case cases[] = {
        {Vector3(3, 4, 0), Vector3(0.6f, 0.8f, 0)},
        {Vector3(0, 0, -2), Vector3::back},
        {Vector3(1.1e-5f, 0, 0), Vector3::right},
        {Vector3(0.9e-5f, 0, 0), Vector3::zero},
        {Vector3::zero, Vector3::zero},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(c.v.Normalized(), c.want)) << c.v.ToString();
    // The two- and four-component vectors also give exactly zero below the cut.
    EXPECT_TRUE(Vector2::ExactlyEqual(Vector2(1e-6f, 0).Normalized(), Vector2::zero));
    EXPECT_TRUE(Vector4::ExactlyEqual(Vector4(0, 1e-6f, 0, 0).Normalized(), Vector4::zero));
}

// A difference of 1e-6 passes ==, one of 1e-3 does not. ExactlyEqual sees even the small one, so
// code that must notice any change needs it instead of ==.
TEST(MathVector, EqualityIsApproximateExactlyEqualIsNot) {
    Vector3 a(1, 2, 3);
    EXPECT_TRUE(a == Vector3(1, 2, 3.000001f));
    EXPECT_FALSE(Vector3::ExactlyEqual(a, Vector3(1, 2, 3.000001f)));
    EXPECT_TRUE(a != Vector3(1, 2, 3.001f));
    EXPECT_TRUE(Vector2(1, 2) == Vector2(1.000001f, 2));
    EXPECT_TRUE(Vector4(1, 2, 3, 4) != Vector4(1, 2, 3, 4.001f));
}

TEST(MathVector, CrossFollowsTheLeftHandedFrame) {
    EXPECT_TRUE(Vector3::ExactlyEqual(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right));
    EXPECT_TRUE(Vector3::ExactlyEqual(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward));
    // Swapping the operands flips the result: up by forward is right, forward by up is left.
    EXPECT_TRUE(Vector3::ExactlyEqual(Vector3::Cross(Vector3::forward, Vector3::up), Vector3::left));
}

TEST(MathVector, AnglesAndSignedAngles) {
    struct Case {
        Vector3 from, to;
        float angle, signedAboutUp;
    };
    // Lengths do not matter, and a zero vector gives 0 rather than NaN. For opposite vectors the
    // cross product vanishes and offers no sign; the expected result is then +180.
    const Case cases[] = {
        {Vector3::forward, Vector3::right, 90, 90},  // a positive yaw turns +z toward +x
        {Vector3::forward, Vector3::left, 90, -90},
        {Vector3::forward, Vector3(1, 0, 1), 45, 45},
        {Vector3::forward, Vector3::back, 180, 180},
        {Vector3(0, 0, 5), Vector3(0, 0, 2), 0, 0},
        {Vector3::zero, Vector3::right, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.ToString() + " -> " + c.to.ToString());
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::up), c.signedAboutUp, 1e-3f);
    }
    // In two dimensions the positive sense runs from +x to +y.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::Angle(Vector2(1, 0), Vector2(-1, -1)), 135.0f, 1e-3f);
}

TEST(MathVector, ProjectionsAndSteps) {
    Vector3 v(1, 2, 3);
    // The second argument need not be of unit length: along (0, 5, 0) the part of (1, 2, 3) is (0,
    // 2, 0), and what remains in the plane is (1, 0, 3).
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3(0, 5, 0)), Vector3(0, 2, 0)));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3(0, 5, 0)), Vector3(1, 0, 3)));
    // A zero direction has nothing to project on, so Project gives zero and ProjectOnPlane hands
    // the vector back; the two results still add up to v.
    EXPECT_TRUE(Vector3::ExactlyEqual(Vector3::Project(v, Vector3::zero), Vector3::zero));
    EXPECT_TRUE(Vector3::ExactlyEqual(Vector3::ProjectOnPlane(v, Vector3::zero), v));

    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, Vector3(0, 0, 10), 4), Vector3(0, 0, 4)));
    // With 1 left to go and a step of 4 the result is the target itself, exactly, so callers may
    // test for arrival without a tolerance.
    EXPECT_TRUE(Vector3::ExactlyEqual(Vector3::MoveTowards(Vector3(0, 0, 9), Vector3(0, 0, 10), 4), Vector3(0, 0, 10)));
    // The distance is 5, so a step of 2.5 goes half the way.
    EXPECT_TRUE(Near(Vector2::MoveTowards(Vector2::zero, Vector2(3, 4), 2.5f), Vector2(1.5f, 2)));

    Vector3 a(1, 1, 1), b(3, 5, 1);
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 0.5f), Vector3(2, 3, 1)));
    // Lerp stops at b for t = 2, while LerpUnclamped goes on: 1 + 2 * 2 = 5 and 1 + 4 * 2 = 9.
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 2), b));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, 2), Vector3(5, 9, 1)));
    EXPECT_FLOAT_EQ(Vector3::Distance(a, b), std::sqrt(20.0f));
    EXPECT_TRUE(Near(Vector3::Scale(a * 2, b), Vector3(6, 10, 2)));
}

TEST(MathVector, SmoothDampApproachesWithoutOvershootWithinMaxSpeed) {
    const Vector3 target(10, 0, 0);
    const float dt = 1.0f / 60.0f, maxSpeed = 30.0f;
    Vector3 position, velocity;
    for (int frame = 0; frame < 240; ++frame) {
        // The velocity is carried from call to call, so the same variable must be passed each
        // frame; a fresh one would restart the easing.
        Vector3 next = Vector3::SmoothDamp(position, target, velocity, 0.3f, maxSpeed, dt);
        ASSERT_LE(next.x, target.x) << "overshoot at frame " << frame;
        ASSERT_GE(next.x, position.x) << "moved back at frame " << frame;
        // At 30 units a second one frame may cover 0.5; the factor 1.001 leaves room for rounding.
        ASSERT_LE(next.x - position.x, maxSpeed * dt * 1.001f) << "too fast at frame " << frame;
        position = next;
    }
    EXPECT_NEAR(position.x, target.x, 1e-3f);
    EXPECT_NEAR(velocity.x, 0.0f, 1e-2f);

    // A zero delta stays put and keeps the velocity finite.
    Vector3 v(1, 0, 0);
    EXPECT_TRUE(Near(Vector3::SmoothDamp(Vector3::zero, target, v, 0.3f, kInf, 0.0f), Vector3::zero));
    // A speed taken as distance over delta would divide by zero here, and a NaN would spoil every
    // later call that reuses the velocity.
    EXPECT_TRUE(std::isfinite(v.x));
}

// These conversions are implicit. Vector3 to Vector4 sets w to 0, so the result acts as a
// direction and not a point when a matrix multiplies it.
TEST(MathVector, ConversionsDropOrZeroTheExtraComponent) {
    Vector3 v3 = Vector2(1, 2);
    EXPECT_TRUE(Vector3::ExactlyEqual(v3, Vector3(1, 2, 0)));
    Vector2 v2 = Vector3(1, 2, 3);
    EXPECT_TRUE(Vector2::ExactlyEqual(v2, Vector2(1, 2)));
    Vector4 v4 = Vector3(1, 2, 3);
    EXPECT_TRUE(Vector4::ExactlyEqual(v4, Vector4(1, 2, 3, 0)));
}

// ---- Quaternions ----

TEST(MathQuaternion, RotationConventions) {
    const float s15 = std::sin(15.0f * Math::Deg2Rad), c15 = std::cos(15.0f * Math::Deg2Rad);
    const float s10 = std::sin(10.0f * Math::Deg2Rad), c10 = std::cos(10.0f * Math::Deg2Rad);
    struct Case {
        const char* what;
        Vector3 euler, input, want;
    };
    // The last three rows fix the order, since another order would give other axes. With yaw and
    // roll of 90, +x rolls to +y, which yaw leaves alone; yaw first would send +x to -z, which
    // roll leaves alone.
    const Case cases[] = {
        {"yaw 15 turns forward toward first base", {0, 15, 0}, Vector3::forward, {s15, 0, c15}},
        {"yaw 90 faces +x", {0, 90, 0}, Vector3::forward, Vector3::right},
        {"yaw turns +x toward -z", {0, 90, 0}, Vector3::right, Vector3::back},
        {"pitch 10 puts the nose down", {10, 0, 0}, Vector3::forward, {0, -s10, c10}},
        {"pitch turns +y toward +z", {90, 0, 0}, Vector3::up, Vector3::forward},
        {"roll turns +x toward +y", {0, 0, 90}, Vector3::right, Vector3::up},
        {"roll first, then yaw", {0, 90, 90}, Vector3::right, Vector3::up},
        {"roll first, then pitch", {90, 0, 90}, Vector3::right, Vector3::forward},
        {"pitch before yaw", {90, 90, 0}, Vector3::up, Vector3::right},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.want)) << c.what;
}

TEST(MathQuaternion, EulerIsYawTimesPitchTimesRoll) {
    const Vector3 triples[] = {{10, 20, 30}, {-45, 120, 75}, {80, -170, 200}};
    for (Vector3 e : triples) {
        // The rightmost factor acts first, so the product rolls, then pitches, then yaws.
        Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up) * Quaternion::AngleAxis(e.x, Vector3::right) *
                              Quaternion::AngleAxis(e.z, Vector3::forward);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed)) << e.ToString();
    }
}

TEST(MathQuaternion, EulerAnglesRoundTrip) {
    // Pitch within (-90, 90) keeps the angles themselves, wrapped into [0, 360).
    const Vector3 angles[] = {{10, 20, 30},  {350, 200, 5},  {45, 0, 0},   {0, 359.5f, 0},
                              {300, 45, 270}, {89, 180, 180}, {271, 1, 359}, {0, 0, 0}};
    for (Vector3 e : angles) {
        Vector3 got = Quaternion::Euler(e).EulerAngles();
        SCOPED_TRACE(e.ToString() + " -> " + got.ToString());
        // DeltaAngle compares across the wrap, so 359.999 and 0 count as close where a plain
        // difference would be nearly 360.
        EXPECT_NEAR(Math::DeltaAngle(got.x, e.x), 0.0f, 2e-3f);
        EXPECT_NEAR(Math::DeltaAngle(got.y, e.y), 0.0f, 2e-3f);
        EXPECT_NEAR(Math::DeltaAngle(got.z, e.z), 0.0f, 2e-3f);
    }
    // Any rotation, gimbal lock included, comes back as the same rotation with angles in range.
    const float pitches[] = {-180, -150, -120, -90, -89.97f, -60, -30, 0,    30,
                             60,   89.95f, 89.999f, 90,    90.02f, 120, 150, 180};
    // 17 pitches, 10 yaws and 9 rolls make 1530 rotations. The pitches crowd around 90 and -90,
    // where yaw and roll turn about the same axis and only their combination can be recovered.
    for (float x : pitches)
        for (float y = -170; y <= 190; y += 40)
            for (float z = -175; z <= 185; z += 45) {
                Quaternion q = Quaternion::Euler(x, y, z);
                Vector3 got = q.EulerAngles();
                SCOPED_TRACE(Vector3(x, y, z).ToString() + " -> " + got.ToString());
                for (float a : {got.x, got.y, got.z}) {
                    EXPECT_GE(a, 0.0f);
                    // 360 itself is out of range. A tiny negative angle such as -1e-6 plus 360
                    // rounds to 360 in float, so wrapping by addition alone would fail this check.
                    EXPECT_LT(a, 360.0f);
                }
                // Rotations are compared, not angles: beyond a pitch of 90 the same rotation comes
                // back as a different triple.
                EXPECT_TRUE(SameRotation(Quaternion::Euler(got), q));
            }
}

TEST(MathQuaternion, LookRotation) {
    struct Case {
        Vector3 forward, up, wantEuler;
    };
    // Forward may have any length. With +x as up the roll is -90, the turn that carries +y to +x.
    const Case cases[] = {
        {Vector3::forward, Vector3::up, {0, 0, 0}},
        {Vector3::right, Vector3::up, {0, 90, 0}},
        {Vector3(3, 0, 3), Vector3::up, {0, 45, 0}}, // yaw = atan2(dx, dz)
        {Vector3(-1, 0, -1), Vector3::up, {0, -135, 0}},
        {Vector3::back, Vector3::up, {0, 180, 0}},
        {Vector3(0, -1, 1), Vector3::up, {45, 0, 0}}, // looking down is positive pitch
        {Vector3::forward, Vector3::right, {0, 0, -90}},
        {Vector3::forward, Vector3(0, 1, 1), {0, 0, 0}}, // up need not be perpendicular
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forward.ToString() + " up " + c.up.ToString());
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(SameRotation(q, Quaternion::Euler(c.wantEuler)));
        // Checked apart from the angles, so a row with a wrong wantEuler can be told from a
        // rotation that misses its forward.
        EXPECT_TRUE(Near(q * Vector3::forward, c.forward.Normalized()));
    }
    // No direction to look in gives exactly the identity.
    EXPECT_TRUE(Quaternion::ExactlyEqual(Quaternion::LookRotation(Vector3::zero), Quaternion::identity));
    // Forward along up: still a rotation onto forward, no NaN.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3(0, 2, 0)) * Vector3::forward, Vector3::up));
}

TEST(MathQuaternion, FromToRotationMapsFromOntoTo) {
    struct Case {
        Vector3 from, to;
    };
    // Opposite vectors are the hard rows: their cross product is zero and yields no axis, so some
    // other perpendicular must serve. Lengths are ignored, as the row from forward * 3 to back *
    // 0.5 shows.
    const Case cases[] = {
        {Vector3::forward, Vector3::right}, {Vector3::up, Vector3(1, 1, 0)}, {Vector3::forward * 3, Vector3::back * 0.5f},
        {Vector3::right, Vector3::left},    {Vector3::up, Vector3::down},   {Vector3(1, 2, 3), Vector3(1, 2, 3)},
        {Vector3(1, -2, 0.5f), Vector3(-4, 0.1f, 2)},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized())) << c.from.ToString() << " -> " << c.to.ToString();
        // A quaternion must stay of unit length, or products built from it would drift from being
        // rotations.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_TRUE(Quaternion::ExactlyEqual(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity));
}

TEST(MathQuaternion, EqualityAngleAndInverse) {
    Quaternion q = Quaternion::Euler(30, 60, 10);
    Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    // All four signs flipped is the same rotation, so == accepts it, while ExactlyEqual compares
    // the components as they are.
    EXPECT_TRUE(q == negated);
    EXPECT_FALSE(Quaternion::ExactlyEqual(q, negated));
    // The tolerance of == is still fine enough to tell half a degree.
    EXPECT_TRUE(Quaternion::identity != Quaternion::Euler(0, 0.5f, 0));

    struct Case {
        Quaternion a, b;
        float angle;
    };
    // Angle takes the shorter way round: a yaw of 270 is 90 from the identity, and a quaternion is
    // 0 from its negation.
    const Case cases[] = {
        {Quaternion::identity, Quaternion::Euler(0, 90, 0), 90},
        {Quaternion::identity, Quaternion::Euler(0, 270, 0), 90},
        {Quaternion::Euler(10, 0, 0), Quaternion::Euler(-10, 0, 0), 20},
        {q, negated, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.angle, 1e-2f);

    EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::identity);
    Vector3 v(1, -2, 3);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    Quaternion p = Quaternion::Euler(-20, 5, 80);
    EXPECT_TRUE(Near((q * p) * v, q * (p * v))); // a * b applies b first
    // A zero axis gives the identity, and an axis of length 4 turns no further than a unit one.
    EXPECT_TRUE(Quaternion::ExactlyEqual(Quaternion::AngleAxis(30, Vector3::zero), Quaternion::identity));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3(0, 4, 0)), Quaternion::Euler(0, 90, 0)));
}

TEST(MathQuaternion, InterpolationTakesTheShorterArcAndClamps) {
    Quaternion a = Quaternion::identity, b = Quaternion::Euler(0, 90, 0);
    // The same target with its signs flipped. Blended as it stands it would lead the long way
    // round, 270 degrees backwards, with its midpoint at -135 instead of 45.
    Quaternion bNegated(-b.x, -b.y, -b.z, -b.w);
    Quaternion half = Quaternion::Euler(0, 45, 0);
    for (auto interpolate : {&Quaternion::Slerp, &Quaternion::Lerp}) {
        EXPECT_TRUE(SameRotation(interpolate(a, b, 0.5f), half));
        EXPECT_TRUE(SameRotation(interpolate(a, bNegated, 0.5f), half));
        EXPECT_TRUE(SameRotation(interpolate(a, b, 2.0f), b));
        EXPECT_TRUE(SameRotation(interpolate(a, b, -1.0f), a));
    }
    // Only Slerp is asked for a third of the way: it turns at an even rate, while blending
    // components meets it at the midpoint by symmetry but need not elsewhere.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1.0f / 3.0f), Quaternion::Euler(0, 30, 0)));

    // The last argument is the largest turn in degrees: 30 covers a third of the arc, 120 exceeds
    // it and stops at b, and 0 stays at a.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 120), b));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 0), a));
}

// ---- Matrices ----

TEST(MathMatrix, TrsTransformsPointsAndVectors) {
    // The scale has three different factors, one of them negative, so a swapped axis, a lost
    // mirror or a wrong order of scale and rotation changes the result.
    const Vector3 t(1, 2, 3), s(2, 0.5f, -1), p(0.5f, -4, 2);
    const Quaternion r = Quaternion::Euler(20, 40, 60);
    Matrix4x4 m = Matrix4x4::TRS(t, r, s);

    EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), t + r * Vector3::Scale(s, p)));
    EXPECT_TRUE(Near(m.MultiplyPoint(p), t + r * Vector3::Scale(s, p)));
    // Vectors are scaled and rotated but not translated. The next line gets the same from the
    // plain product, because Vector4(p) has w = 0.
    EXPECT_TRUE(Near(m.MultiplyVector(p), r * Vector3::Scale(s, p)));
    EXPECT_TRUE(Near(m * Vector4(p), r * Vector3::Scale(s, p)));

    Matrix4x4 inverse = m.Inverse();
    // Going out and back through two matrices adds up rounding, hence the wider tolerance.
    EXPECT_TRUE(Near(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-4f));

    Matrix4x4 n = Matrix4x4::TRS(Vector3(-5, 0, 1), Quaternion::Euler(0, 90, 0), Vector3::one);
    // The right-hand matrix acts first, as with quaternions.
    EXPECT_TRUE(Near((m * n).MultiplyPoint3x4(p), m.MultiplyPoint3x4(n.MultiplyPoint3x4(p)), 1e-4f));
}

TEST(MathMatrix, InverseOfAGeneralMatrixAndOfASingularOne) {
    Matrix4x4 m(Vector4(2, 0, 1, 1), Vector4(1, 3, 0, 0), Vector4(0, 1, 4, 2), Vector4(1, 0, 0, 5));
    Matrix4x4 product = m * m.Inverse();
    const float got[] = {product.m00, product.m01, product.m02, product.m03, product.m10, product.m11,
                         product.m12, product.m13, product.m20, product.m21, product.m22, product.m23,
                         product.m30, product.m31, product.m32, product.m33};
    // The entries are listed row by row, so the diagonal sits at 0, 5, 10 and 15, the multiples of
    // 5.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(got[i], i % 5 == 0 ? 1.0f : 0.0f, 1e-5f) << "entry " << i;

    // The second vector is twice the first, so the determinant is 0 and no inverse exists. The
    // result is the zero matrix; callers get no exception and have to look for it.
    Matrix4x4 singular(Vector4(1, 2, 3, 4), Vector4(2, 4, 6, 8), Vector4(0, 1, 0, 0), Vector4(0, 0, 0, 1));
    Matrix4x4 zero = singular.Inverse();
    EXPECT_TRUE(Near(zero.MultiplyPoint3x4(Vector3(1, 2, 3)), Vector3::zero));
    // MultiplyPoint3x4 does not use the bottom row, so this entry is checked by itself.
    EXPECT_EQ(zero.m33, 0.0f);
}

TEST(MathMatrix, MultiplyPointDividesByW) {
    Matrix4x4 m;
    m.m32 = 1.0f; // w = z
    m.m33 = 0.0f;
    // Here w is z, which is 2, so (2, 4, 2) is halved. MultiplyPoint3x4 skips that division and is
    // only right for matrices whose bottom row is 0, 0, 0, 1.
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3(2, 4, 2)), Vector3(1, 2, 1)));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3(2, 4, 2)), Vector3(2, 4, 2)));
}

// ---- Rects, bounds, colours ----

TEST(MathRect, EdgesCentreAndHalfOpenContains) {
    // The arguments are the corner and the size: x runs from 10 to 10 + 30, y from 20 to 20 + 40.
    Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.XMin(), 10.0f);
    EXPECT_EQ(r.XMax(), 40.0f);
    EXPECT_EQ(r.YMin(), 20.0f);
    EXPECT_EQ(r.YMax(), 60.0f);
    EXPECT_TRUE(Vector2::ExactlyEqual(r.Center(), Vector2(25, 40)));
    struct Case {
        Vector2 p;
        bool inside;
    };
    // The minimum edges belong to the rect and the maximum edges do not, so of two rects side by
    // side only one contains a point on the shared edge.
    const Case cases[] = {{{25, 40}, true},  {{10, 20}, true},  {{40, 40}, false}, {{25, 60}, false},
                          {{9.9f, 40}, false}, {{39.9f, 59.9f}, true}};
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.ToString();
    // A Vector3 is tested by x and y; its z plays no part.
    EXPECT_TRUE(r.Contains(Vector3(25, 40, -100)));
}

TEST(MathBounds, CornersContainsAndEncapsulate) {
    // The arguments are the centre and the full size, not half of it: 1, 2, 3 minus 1, 2, 3 puts
    // the lower corner at the origin.
    Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));
    EXPECT_TRUE(Vector3::ExactlyEqual(b.Min(), Vector3(0, 0, 0)));
    EXPECT_TRUE(Vector3::ExactlyEqual(b.Max(), Vector3(2, 4, 6)));
    EXPECT_TRUE(Vector3::ExactlyEqual(b.Size(), Vector3(2, 4, 6)));
    EXPECT_TRUE(b.Contains(Vector3(2, 4, 6))); // faces are inside
    EXPECT_FALSE(b.Contains(Vector3(2, 4, 6.01f)));

    // Each axis grows only as far as needed: x down to -2 and z up to 10, while y = 1 already lies
    // inside.
    b.Encapsulate(Vector3(-2, 1, 10));
    EXPECT_TRUE(Vector3::ExactlyEqual(b.Min(), Vector3(-2, 0, 0)));
    EXPECT_TRUE(Vector3::ExactlyEqual(b.Max(), Vector3(2, 4, 10)));
    // This box spans (-1, 9, -1) to (1, 11, 1), so only the lower z and the upper y move.
    b.Encapsulate(Bounds(Vector3(0, 10, 0), Vector3(2, 2, 2)));
    EXPECT_TRUE(Vector3::ExactlyEqual(b.Min(), Vector3(-2, 0, -1)));
    EXPECT_TRUE(Vector3::ExactlyEqual(b.Max(), Vector3(2, 11, 10)));
}

TEST(MathColor, Color32ConversionRoundsHalfToEvenAfterClamping) {
    struct Case {
        float c;
        uint8_t byte;
    };
    // Values are scaled by 255 and ties go to the even byte: 0.5 gives 127.5 and so 128, while
    // 126.5 gives 126. Input outside 0 to 1 is clamped, and NaN becomes 0.
    const Case cases[] = {
        {126.5f / 255.0f, 126}, // the tie goes to even, not up
        {0.5f, 128},            // 127.5
        {0.5f / 255.0f, 0},
        {1.5f / 255.0f, 2},
        {254.5f / 255.0f, 254},
        {-0.2f, 0},
        {1.7f, 255},
        {kNaN, 0},
    };
    for (const Case& c : cases) {
        Color32 got = Color(c.c, 0, 0, 1);
        EXPECT_EQ(got.r, c.byte) << c.c;
    }
    // Each byte must survive the way to float and back, or colours would shift a little with every
    // conversion.
    for (int v = 0; v < 256; ++v) {
        auto byte = static_cast<uint8_t>(v);
        Color back = Color32(byte, 0, byte, 255);
        EXPECT_FLOAT_EQ(back.r, v / 255.0f);
        EXPECT_EQ(Color32(back), Color32(byte, 0, byte, 255)) << v;
    }
}

TEST(MathColor, ArithmeticAndApproximateEquality) {
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 0.5f) == Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 3) == Color::white);
    // Scaling a colour scales its alpha too, so half of opaque red is also half transparent.
    EXPECT_TRUE(Color::red * 0.5f == Color(0.5f, 0, 0, 0.5f));
    EXPECT_TRUE(Color::white * Color(0.2f, 0.4f, 0.6f, 0.8f) == Color(0.2f, 0.4f, 0.6f, 0.8f));
    EXPECT_TRUE(Color(0.1f, 0.2f, 0.3f) == Color(0.1f, 0.2f, 0.3f + 1e-6f));
    // Alpha takes part in the comparison: a difference of 0.01 there alone makes the colours
    // unequal.
    EXPECT_TRUE(Color::red != Color(1, 0, 0, 0.99f));
}

} // namespace
} // namespace engine
