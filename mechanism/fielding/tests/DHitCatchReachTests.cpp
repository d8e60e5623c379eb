#include "mechanism/fielding/DHitCatchFunc.h"
#include "testing/FieldingFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fielding_test {
namespace {

using Vark::Mechanism::DHitCatchFunc;
using Vark::Mechanism::DHitCatchInfo;
using Role = E_PLAYER_POSITION;

class CatchReachTest : public FieldingFixture {
protected:
    void SetUp() override {
        FieldingFixture::SetUp();
        Field(kStadiums[0]);
    }
    // Moves the fielder's figure.
    static void Stand(Role role, Vector3 pos) { Fielder(role)->GetActor()->model->SetPosition(pos, true); }
    // Every fielder far from the point but the one named.
    static void ClearAround(Vector3 point, float dist) {
        for (int role = 1; role <= 9; ++role) {
            const Vector3 foot = Fielder(static_cast<Role>(role))->GetFootStepPos();
            const Vector3 away = foot - point;
            if (away.Magnitude() < dist)
                Stand(static_cast<Role>(role), point + away.Normalized() * dist + Vector3(0.01f, 0, 0));
        }
    }
    // The launch speed at which a ball hit at lh degrees straight away stays up for the seconds.
    float SpeedForHang(float lh, float seconds) {
        float lo = 5, hi = 60;
        for (int i = 0; i < 40; ++i) {
            const float mid = (lo + hi) / 2;
            Hit(mid, lh, 0);
            (Ball().GetImpactTime(0) < seconds ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
    }
};

TEST_F(CatchReachTest, ALineDriveLineMeetsTheFielderOnlyWithinItsStretch) {
    struct Case {
        const char* name;
        Vector3 A, B, P;
        float range;
        bool expected;
        Vector3 point;
    };
    const Case cases[] = {
        {"passes 2 m by", Vector3(0, 0, 0), Vector3(0, 0, 40), Vector3(2, 0, 30), 2.5f, true, Vector3(0, 0, 30)},
        {"passes 3 m by", Vector3(0, 0, 0), Vector3(0, 0, 40), Vector3(3, 0, 30), 2.5f, false, Vector3(0, 0, 30)},
        {"the fielder beyond the end", Vector3(0, 0, 0), Vector3(0, 0, 20), Vector3(1, 0, 30), 2.5f, false,
         Vector3()},
        {"the stretch starts beyond him", Vector3(0, 0, 35), Vector3(0, 0, 60), Vector3(1, 0, 30), 2.5f, false,
         Vector3()},
    };
    for (const Case& c : cases) {
        Vector3 point(9, 9, 9);
        EXPECT_EQ(DHitCatchFunc::CheckLineDriveRange(c.A, c.B, c.P, c.range, point), c.expected) << c.name;
        EXPECT_LT(Vector3::Distance(point, c.point), 1e-3f) << c.name;
    }
}

TEST_F(CatchReachTest, AnOutfielderRunsDownARoutineFly) {
    // Four seconds of hang time, the centre fielder 25 m from where the ball comes down.
    const float speed = SpeedForHang(45, 4.0f);
    Hit(speed, 45, 0);
    const Vector3 landing = Ball().GetImpactPosition(0);
    Stand(Role::ePP_CF, landing + Vector3(25, 0, 0));
    ClearAround(landing, 30);
    Stand(Role::ePP_CF, landing + Vector3(25, 0, 0));
    Catch().OnHit(Ball());
    ASSERT_TRUE(Catch().SetupDone);
    EXPECT_EQ(Catch().CatchPlayerRole(), Role::ePP_CF);
    EXPECT_TRUE(Catch().GetCatchInfo()->IsFly);
    EXPECT_LE(Catch().Time(), 4.0f);
}

TEST_F(CatchReachTest, ABallFortyMetresFromEveryFielderFallsIn) {
    const float speed = SpeedForHang(30, 3.0f);
    Hit(speed, 30, -25);
    const Vector3 landing = Ball().GetImpactPosition(0);
    ClearAround(landing, 40);
    Catch().OnHit(Ball());
    ASSERT_TRUE(Catch().SetupDone);
    EXPECT_FALSE(Catch().GetCatchInfo()->IsFly);
    EXPECT_GT(Catch().Time(), Ball().GetImpactTime(0));
}

TEST_F(CatchReachTest, AnInfielderReachesAGroundBallByItsSpeed) {
    // A grounder into the hole between third and short, about 8 m from each: a slow one is
    // fielded in the infield, a hard one gets through to the outfield.
    struct Case {
        float speed;
        bool infield;
    };
    for (const Case& c : {Case{18, true}, Case{24, true}, Case{45, false}, Case{55, false}}) {
        Hit(c.speed, -8, -27);
        Catch().OnHit(Ball());
        ASSERT_TRUE(Catch().SetupDone) << c.speed;
        const Role role = Catch().CatchPlayerRole();
        EXPECT_EQ(Vark::Mechanism::Utility::IsInFielder(role), c.infield)
            << c.speed << " m/s, " << engine::EnumName(role);
        EXPECT_FALSE(Catch().GetCatchInfo()->IsFly) << c.speed;
    }
}

} // namespace
} // namespace fielding_test
