// The UI utilities: screen ratios against the 1280 x 720 layout, swing timing classes, speed
// texts, the pitch-direction arrows, and the conversions without a game camera.
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "match/game/GameManager.h"
#include "match/game/GameUtil.h"
#include "match/tests/MatchTestTables.h"
#include "presentation/GameCamera.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

namespace {

using Match::GameUtil;
using Match::SwingTiming;

// This fixture adds no match and no camera to the table fixture, so the tests built on it see how
// GameUtil answers when no game is running.
class GameUtilTest : public testing_support::TableFixture {
protected:
    // Runs one engine frame after the resolution request, then checks the width. A failed
    // ASSERT_EQ leaves only this helper, so the calling test would carry on with the wrong screen
    // size.
    void SetScreen(int width, int height) {
        engine::Screen::SetResolution(width, height, true);
        engine::Engine::Frame();
        ASSERT_EQ(engine::Screen::Width(), width);
    }
};

TEST_F(GameUtilTest, ResolutionRatiosFollowTheReferenceLayout) {
    struct Case {
        int width, height;
        float min, max, toWorld;
    };
    // The ratios are width / 1280 and height / 720, and min and max pick the smaller and the
    // larger. For 2400 x 1080 these are 1.875 and 1.5, so min is 1.5 and max 1.875. The world
    // ratio is the inverse of min, 1 / 1.5 = 0.6666667, and does not follow the width: 1440 x 720
    // still gives 1.
    const Case cases[] = {
        {1280, 720, 1.0f, 1.0f, 1.0f},
        {2560, 1440, 2.0f, 2.0f, 0.5f},
        {1440, 720, 1.0f, 1.125f, 1.0f},
        {2400, 1080, 1.5f, 1.875f, 0.6666667f},
    };
    for (const Case& c : cases) {
        SetScreen(c.width, c.height);
        EXPECT_FLOAT_EQ(GameUtil::resolutionMin(), c.min) << c.width;
        EXPECT_FLOAT_EQ(GameUtil::resolutionMax(), c.max) << c.width;
        EXPECT_FLOAT_EQ(GameUtil::resolutionToWorld(), c.toWorld) << c.width;
        // This ratio stays 1 at all four sizes, so it carries no screen scaling.
        EXPECT_FLOAT_EQ(GameUtil::resolutionToNGUI(), 1.0f);
    }
}

TEST(GameUtilTimingTest, TimingClassesAndTheirBounds) {
    struct Case {
        float timing;
        SwingTiming expected;
    };
    // Each bound belongs to the class above it: 0.049 is still VeryFast and 0.05 is already Fast.
    // Values beyond 0..1 are not rejected but fall into the outer classes, as -1 and 2 show.
    const Case cases[] = {
        {-1.0f, SwingTiming::VeryFast}, {0.0f, SwingTiming::VeryFast}, {0.049f, SwingTiming::VeryFast},
        {0.05f, SwingTiming::Fast},     {0.399f, SwingTiming::Fast},   {0.4f, SwingTiming::Normal},
        {0.599f, SwingTiming::Normal},  {0.6f, SwingTiming::Slow},     {0.949f, SwingTiming::Slow},
        {0.95f, SwingTiming::VerySlow}, {2.0f, SwingTiming::VerySlow},
    };
    for (const Case& c : cases) EXPECT_EQ(GameUtil::ConvertTiming(c.timing), c.expected) << c.timing;
}

TEST(GameUtilSpeedTest, KilometresBecomeMilesRounded) {
    // The input is kilometres and the result miles, whatever order the function's name has. The 1
    // km case tells rounding from truncation: 0.62 miles must read 1, not 0.
    struct Case {
        float km;
        int miles;
    };
    // A fastball of 150 km/h reads 93; 160 km/h (the fastest pitches) 99.
    for (const Case& c : {Case{0, 0}, Case{150, 93}, Case{160, 99}, Case{100, 62}, Case{1, 1}})
        EXPECT_EQ(GameUtil::ConvertMileToKM(c.km), c.miles) << c.km;
}

TEST_F(GameUtilTest, PitchArrowsCountTheThresholdsTheAverageReached) {
    // The 5 in this row comes back as the turn value, and the numbers after it act as thresholds.
    // An average of 40 reaches the first, 59 still counts 1, and 70 counts 2. The count stays at 2
    // for 80 and 95.
    PutTable("PlayerDefinePitch", "900001,0,test,1,2,Throw_Fast,5,40,60,80,0,0,0,0,0,0,0,0\n");
    // The table is a shared instance, so it is dropped and initialized again to take in the row
    // put just above.
    PlayerDefinePitchTBL::Inst().Destroy();
    ASSERT_TRUE(PlayerDefinePitchTBL::Inst().Initialize());
    struct Case {
        int average;
        uint8_t count;
    };
    for (const Case& c : {Case{0, 0}, Case{30, 0}, Case{40, 1}, Case{59, 1}, Case{70, 2}, Case{80, 2}, Case{95, 2}}) {
        PlayerPitchStat pitch;
        pitch.pitchTID = 900001;
        // Only the first three stats enter the average. Were the zeros included, 40, 40, 40, 0, 0,
        // 0 would average 20 and give no arrow, while the case expects one.
        pitch.stats = {c.average, c.average, c.average, 0, 0, 0};
        // Both outputs start at 9, which no case expects, so an output left unwritten fails the
        // test.
        uint8_t turn = 9, count = 9;
        GameUtil::GetPitchDirIndicatorsData(&pitch, turn, count);
        EXPECT_EQ(turn, 5) << c.average;
        EXPECT_EQ(count, c.count) << c.average;
    }
    // A null pitch and a pitch ID that is not in the table both write 0 to the two outputs; the
    // old values are not kept. The cast selects the pointer overload, as the function can also be
    // called with a number.
    uint8_t turn = 9, count = 9;
    GameUtil::GetPitchDirIndicatorsData(static_cast<const PlayerPitchStat*>(nullptr), turn, count);
    EXPECT_EQ(turn, 0);
    EXPECT_EQ(count, 0);
    PlayerPitchStat unknown;
    unknown.pitchTID = 123;
    turn = count = 9;
    GameUtil::GetPitchDirIndicatorsData(&unknown, turn, count);
    EXPECT_EQ(turn, 0);
    EXPECT_EQ(count, 0);
    // The shared table is emptied again so that the test row does not stay behind for later tests.
    PlayerDefinePitchTBL::Inst().Destroy();
}

TEST_F(GameUtilTest, WithoutMatchTheConversionsGiveZeroAndNoMarker) {
    EXPECT_EQ(GameUtil::GameWorldToScreen(engine::Vector3(1, 2, 3)), engine::Vector2(0, 0));
    EXPECT_EQ(GameUtil::ScreenToGameWorld(engine::Vector3(1, 2, 3)), engine::Vector3());
    // The marker starts away from zero to show that a failed picking also resets its output.
    engine::Vector3 marker(1, 1, 1);
    EXPECT_FALSE(GameUtil::GetBallPickingPosition(engine::Vector2(0, 0), engine::Vector2(1, 1), true, 0, marker));
    EXPECT_EQ(marker, engine::Vector3());
    uint8_t turn = 9, count = 9;
    GameUtil::GetPitchDirIndicatorsData(100001, turn, count);
    EXPECT_EQ(turn, 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(GameUtil::CalcPitchSpeedForUI(40), 0);
}

// A match camera 10 m behind the plate at 1 m height, looking toward the field.
class GameUtilCameraTest : public match_test::MatchTablesTest {
protected:
    // The camera object must be in the scene under this name before GameCamera::Initialize runs,
    // because that call is given no camera.
    void SetUp() override {
        MatchTablesTest::SetUp();
        auto object = engine::Object::Create(Match::GameCamera::kCameraObjectName);
        object->AddComponent<engine::Camera>();
        object->transform()->SetPosition(engine::Vector3(0, 1, -10));
        Match::GameCamera::Inst().Initialize();
    }
    // Takes things down in the reverse order of SetUp: the game camera first, then the tables of
    // the base fixture.
    void TearDown() override {
        Match::GameCamera::Inst().Destroy();
        MatchTablesTest::TearDown();
    }
    void SetScreen(int width, int height) {
        engine::Screen::SetResolution(width, height, true);
        engine::Engine::Frame();
    }

    // As a member, the manager is built before SetUp and outlives TearDown, so a match manager
    // exists throughout each test although no test here uses it by name.
    Match::GameManager gm;
};

TEST_F(GameUtilCameraTest, ScreenPointsComeBackToTheFieldAtThePlateDepth) {
    // The points share z = 0, the depth of the plate. A screen point alone fixes only a ray, so
    // the round trip can succeed only for points at the depth the conversion assumes.
    for (engine::Vector3 point : {engine::Vector3(0, 1, 0), engine::Vector3(0.3f, 0.5f, 0), engine::Vector3(-2, 3, 0)}) {
        engine::Vector2 screen = GameUtil::GameWorldToScreen(point);
        // The depth of 123 is deliberately far off: the result must still lie at z = 0, which
        // shows that the incoming z is ignored.
        engine::Vector3 back = GameUtil::ScreenToGameWorld(engine::Vector3(screen.x, screen.y, 123));
        EXPECT_NEAR(back.x, point.x, 1e-3f);
        EXPECT_NEAR(back.y, point.y, 1e-3f);
        EXPECT_NEAR(back.z, point.z, 1e-3f);
    }
    // The camera's own height is the screen's middle.
    engine::Vector2 middle = GameUtil::GameWorldToScreen(engine::Vector3(0, 1, 0));
    EXPECT_NEAR(middle.x, engine::Screen::Width() / 2.0f, 0.5f);
    EXPECT_NEAR(middle.y, engine::Screen::Height() / 2.0f, 0.5f);
}

TEST_F(GameUtilCameraTest, StrikeZoneOnScreenIsSizedInReferencePixelsOnEveryScreen) {
    Match::MatchUtility::CalcStrikeZone();
    SetScreen(1280, 720);
    // The rectangle mixes two units: its width and height are in reference pixels, while x and y
    // are the zone's centre in real screen pixels.
    engine::Rect reference = GameUtil::GetStrikeZoneSize();
    // 0.6 x 0.9 m at 10 m under a 60 degree view fill about 7 % and 10 % of the screen height.
    EXPECT_GT(reference.width, 0);
    EXPECT_GT(reference.height, reference.width);
    engine::Vector2 centre = GameUtil::GameWorldToScreen(Match::MatchUtility::strikeZoneCenter());
    EXPECT_FLOAT_EQ(reference.x, centre.x);
    EXPECT_FLOAT_EQ(reference.y, centre.y);
    // Both sides double, so the size in reference pixels must not change, while the centre moves
    // with the screen: x goes from 640 to 1280.
    SetScreen(2560, 1440);
    engine::Rect doubled = GameUtil::GetStrikeZoneSize();
    EXPECT_NEAR(doubled.width, reference.width, 0.01f);
    EXPECT_NEAR(doubled.height, reference.height, 0.01f);
    EXPECT_NEAR(doubled.x, reference.x * 2, 0.01f);
}

TEST_F(GameUtilCameraTest, StrikeTestUsesTheRecomputedZone) {
    // The x cases lie 0.01 on either side of the 0.3 border, so a small shift of the zone already
    // breaks them. The y cases test both ends: 0.4 is below 0.5, and 1.5 is above 1.4.
    struct Case {
        engine::Vector3 pos;
        bool strike;
    };
    // Zone: x -0.3..0.3, y 0.5..1.4.
    for (const Case& c : {Case{{0, 1, 0}, true}, Case{{0.29f, 0.51f, 0}, true}, Case{{0.31f, 1, 0}, false},
                          Case{{0, 0.4f, 0}, false}, Case{{0, 1.5f, 0}, false}})
        EXPECT_EQ(GameUtil::IsStrike(c.pos), c.strike) << c.pos.x << "," << c.pos.y;
}

} // namespace
