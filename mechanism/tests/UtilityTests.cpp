/*
 * Checks the static helpers of Utility against exact points, value ranges and small state tables.
 * Most tests walk a local array of cases and pass the case's name along, so a failure tells which
 * row broke. The helpers read shared state, so the tests first arrange it through Info(),
 * Instance, the tables, the loaded scene or the random seed. Tests that tear down Instance or load
 * tables put that state back themselves. UtilityTest registers the scenes that the fence test
 * later loads by name.
 */
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/ObjectData.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DLoseBallCatchManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/DefenseFormationTBL.h"
#include "testing/HubFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

using Vark::Mechanism::Instance;
using Vark::Mechanism::Actor;

using engine::Vector3;
using Vark::Mechanism::Utility;
using Vark::Mechanism::runDirection;
using Role = E_PLAYER_POSITION;

// The tolerance applies to each axis by itself, not to the distance between the points. EXPECT
// rather than ASSERT lets all three axes and the remaining rows report after a failure.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// One NaN or infinite axis is enough to reject the vector.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The shipped stadiums and their scenes.
const struct {
    // The formation test selects a stadium by this number and the fence test by the scene name, so
    // both must belong to the same stadium.
    int tid;
    const char* scene;
} kStadiums[] = {{1001, "stadium_ASH"}, {1002, "stadium_BAY"}, {1003, "stadium_BRK"}};

class UtilityTest : public mechanism_test::HubFixture {
protected:
    // Registers each stadium under its bare name with a path below Scenes/, for example
    // stadium_ASH as Scenes/stadium_ASH. LoadNow is given the bare name, so a stadium missing here
    // could not be loaded by the fence test.
    void RegisterScenes() override {
        engine::Scenes::Register("Main", [] {});
        for (const auto& stadium : kStadiums)
            engine::ObjectData::RegisterScene(stadium.scene, std::string("Scenes/") + stadium.scene);
    }
};

TEST_F(UtilityTest, TheFixedPointsAroundTheBases) {
    using Point = Vector3 (*)(int);
    // Home is asked for both as base 0 and as base 4. The two agree in every row except backup,
    // where 0 gives the origin and 4 gives a point 7 behind the plate.
    const struct {
        const char* name;
        Point point;
        Vector3 expected[7];  // bases -1, 0, 1, 2, 3, 4, 5
    } cases[] = {
        {"base", &Utility::GetBasePos,
         {{}, {}, {19.1f, 0, 19.4f}, {0, 0, 38.5f}, {-19.1f, 0, 19.4f}, {}, {}}},
        {"run", &Utility::GetBaseRunPos,
         {{}, {}, {19.58f, 0, 19.36f}, {0, 0, 38.5f}, {-19.1f, 0, 19.4f}, {}, {}}},
        {"near", &Utility::GetBaseNearPos,
         {{}, {0, 0, 1.5f}, {18, 0, 20}, {0, 0, 37}, {-18, 0, 20}, {0, 0, 1.5f}, {}}},
        {"clear", &Utility::GetBaseClearPos,
         {{}, {0, 0, 2}, {16, 0, 20}, {0, 0, 36}, {-16, 0, 20}, {0, 0, 2}, {}}},
        {"backup", &Utility::GetBaseBackupPos,
         {{}, {}, {22, 0, 12}, {0, 0, 38.5f}, {-19.1f, 0, 19.4f}, {0, 0, -7}, {}}},
    };
    // The index is shifted by one so that base -1 reads expected[0] and base 5 reads expected[6].
    // Those two numbers lie outside the bases and must give the origin in all five functions.
    for (const auto& c : cases)
        for (int base = -1; base <= 5; ++base)
            ExpectNear(c.point(base), c.expected[base + 1], std::string(c.name) + " " + std::to_string(base));
    ExpectNear(Utility::MoundPos, Vector3(0, 0, 18.8f), "mound");
    // The cover point depends on the z of the argument: 25 gives (12.5, 14.5) and 10 gives (17.5,
    // 24.5) on the ground. The two samples do not settle what happens between those depths.
    ExpectNear(Utility::GetPitcher1BCoverPos(Vector3(0, 0, 25)), Vector3(12.5f, 0, 14.5f), "cover deep");
    ExpectNear(Utility::GetPitcher1BCoverPos(Vector3(0, 0, 10)), Vector3(17.5f, 0, 24.5f), "cover short");
}

TEST_F(UtilityTest, AWideThrowToSecondLandsEitherSideAndEveryCallDraws) {
    // Second base is left out because it is the one base with two possible results. Home gives the
    // same point as 0 and as 4, and the numbers 6 and -2 fall back to the origin.
    const struct {
        int base;
        Vector3 expected;
    } fixed[] = {{0, {2, 0, -3}}, {1, {23, 0, 20}}, {3, {-23, 0, 20}}, {4, {2, 0, -3}}, {6, {}}, {-2, {}}};
    for (const auto& c : fixed) ExpectNear(Utility::GetBaseThrowWidePos(c.base), c.expected, std::to_string(c.base));

    int left = 0;
    // With 2000 fair draws the standard error of the share is about 0.011, so the allowed 0.05 is
    // more than four of them. A fair side choice passes with nearly any seed, while a 60 to 40
    // split would fail.
    for (int i = 0; i < 2000; ++i) {
        const Vector3 pos = Utility::GetBaseThrowWidePos(2);
        EXPECT_EQ(pos.z, 42.0f);
        // Exact comparison works here because 2.5 and 42 are represented exactly in a float.
        EXPECT_TRUE(pos.x == -2.5f || pos.x == 2.5f);
        left += pos.x < 0.0f ? 1 : 0;
    }
    EXPECT_NEAR(left / 2000.0, 0.5, 0.05);

    // Proves that a call for first base uses up exactly one random number although its result is
    // fixed. After the same seed, the value following that call must equal the value following one
    // discarded draw. Skipping the draw for fixed bases would shift every later random result.
    engine::Random::InitState(9);
    (void)Utility::GetBaseThrowWidePos(1);
    const float drawn = engine::Random::Value();
    engine::Random::InitState(9);
    (void)engine::Random::Value();
    EXPECT_EQ(engine::Random::Value(), drawn);
}

TEST_F(UtilityTest, EachTeamPlaysFromItsDugout) {
    const struct {
        bool home1B;
        bool home;
        Vector3 expected;
    } cases[] = {{true, true, {22, 0.3f, -3}},
                 {true, false, {-22, 0.3f, -3}},
                 {false, true, {-22, 0.3f, -3}},
                 {false, false, {22, 0.3f, -3}}};
    for (const auto& c : cases) {
        // The team is on the first-base side, at positive x, exactly when the two flags are equal.
        // With home1B false and home false, the visitors sit at x = 22.
        Info().SetHomeDugOut1B(c.home1B);
        EXPECT_EQ(Utility::Is1BDugOut(c.home), c.expected.x > 0);
        ExpectNear(Utility::GetDugOutPos(c.home), c.expected, std::to_string(c.home1B) + std::to_string(c.home));
    }
}

TEST_F(UtilityTest, DefaultPlacesOfTheRolesOffTheFormation) {
    // None of these places needs the formation tables, which this test does not load. The left
    // flag mirrors the batter across the plate, x = 0.75 for true and -0.75 for false. The three
    // runners stand on the points GetBasePos gives, and the values that name no actor give the
    // origin.
    const struct {
        Role role;
        bool left;
        Vector3 expected;
    } cases[] = {{Role::ePP_BATTER, true, {0.75f, 0, 0}},      {Role::ePP_BATTER, false, {-0.75f, 0, 0}},
                 {Role::ePP_RUNNER_1B, false, {19.1f, 0, 19.4f}}, {Role::ePP_RUNNER_2B, false, {0, 0, 38.5f}},
                 {Role::ePP_RUNNER_3B, false, {-19.1f, 0, 19.4f}}, {Role::ePP_JUDGE_H, false, {0, 0, -2.6f}},
                 {Role::ePP_JUDGE_1B, false, {23.5f, 0, 20.5f}}, {Role::ePP_JUDGE_2B, false, {6, 0, 42}},
                 {Role::ePP_JUDGE_3B, false, {-23.5f, 0, 20.5f}}, {Role::ePP_COACH_1B, false, {20, 0, 15}},
                 {Role::ePP_COACH_3B, false, {-20, 0, 15}},       {Role::ePP_NONE, false, {}},
                 {Role::ePP_RUNNER_TOTAL, false, {}},            {Role::TOTAL, false, {}}};
    for (const auto& c : cases)
        ExpectNear(Utility::GetDefaultPosition(c.role, c.left), c.expected, engine::EnumName(c.role));
}

TEST_F(UtilityTest, EveryShippedStadiumPlacesItsFieldersWhereFieldersStand) {
    // ASSERT ends the test if a table does not load, since the place checks below would then only
    // report follow-on failures.
    ASSERT_TRUE(DefenseFormationTBL::Inst().Initialize());
    ASSERT_TRUE(AIDefenseConstTBL::Inst().Initialize());
    for (const auto& stadium : kStadiums) {
        Info().SetStadiumTID(stadium.tid);
        const std::string name = stadium.scene;
        // Home plate is the origin and the field extends along positive z, so the pitcher is near
        // z = 18.4 and the catcher has a negative z.
        const Vector3 pitcher = Utility::GetDefaultPosition(Role::ePP_P, false);
        EXPECT_EQ(pitcher.y, 0.23f) << name;
        EXPECT_NEAR(pitcher.z, 18.4f, 0.5f) << name;
        EXPECT_LT(Utility::GetDefaultPosition(Role::ePP_C, false).z, 0.0f) << name;
        for (Role role : {Role::ePP_1B, Role::ePP_2B, Role::ePP_3B, Role::ePP_SS}) {
            // The length of the position is the distance from home plate. Bounds instead of exact
            // points leave room for each stadium to have its own rows, yet still catch an
            // infielder placed in the outfield or at the origin.
            const float distance = Utility::GetDefaultPosition(role, false).Magnitude();
            EXPECT_GT(distance, 20.0f) << name << " " << engine::EnumName(role);
            EXPECT_LT(distance, 45.0f) << name << " " << engine::EnumName(role);
        }
        for (Role role : {Role::ePP_LF, Role::ePP_CF, Role::ePP_RF}) {
            const float distance = Utility::GetDefaultPosition(role, false).Magnitude();
            EXPECT_GT(distance, 75.0f) << name << " " << engine::EnumName(role);
            EXPECT_LT(distance, 100.0f) << name << " " << engine::EnumName(role);
        }
    }
    // A stadium without formation rows has no default place.
    Info().SetStadiumTID(4242);
    // A missing row gives the origin, but the pitcher still gets the height of 0.23, so that
    // height does not come from the row.
    ExpectNear(Utility::GetDefaultPosition(Role::ePP_SS, false), Vector3(), "no row");
    ExpectNear(Utility::GetDefaultPosition(Role::ePP_P, false), Vector3(0, 0.23f, 0), "no row pitcher");
    // The tables are singletons that outlive the test, so they are emptied here to keep later
    // tests from finding them loaded.
    DefenseFormationTBL::Inst().Destroy();
    AIDefenseConstTBL::Inst().Destroy();
}

TEST_F(UtilityTest, TheFootOnTheBallLineStaysFiniteForLinesAlongTheAxes) {
    // The result is the foot of the perpendicular on the ground plane, with all heights dropped.
    // In the first row the line rises at 45 degrees from (-10, 0), and the foot from (10, 0) falls
    // halfway along it, at (0, 10). In the last row start and end differ only in height, which
    // leaves no direction, so the start point is returned.
    const struct {
        Vector3 player, start, end, expected;
    } cases[] = {
        {{10, 0, 0}, {-10, 0, 0}, {10, 0, 20}, {0, 0, 10}},
        {{3, 4, 10}, {0, 1, 0}, {0, 2, 50}, {0, 0, 10}},    // no x extent
        {{7, 0, 12}, {-20, 0, 30}, {20, 0, 30}, {7, 0, 30}}, // no z extent
        {{7, 0, 12}, {4, 0, 5}, {4, 3, 5}, {4, 0, 5}},       // no extent on the ground
    };
    for (const auto& c : cases) {
        const Vector3 foot = Utility::GetLineCrossPoint(c.player, c.start, c.end);
        EXPECT_TRUE(Finite(foot));
        ExpectNear(foot, c.expected, "foot");
    }
}

TEST_F(UtilityTest, ExtendingAMoveOnTheGround) {
    // The extension is measured on the ground: (3, 4) is 5 from the start, and 5 more along the
    // same direction gives (6, 8).
    ExpectNear(Utility::ExtendVector({0, 5, 0}, {3, 1, 4}, 5.0f), Vector3(6, 0, 8), "along");
    // Start and end share one ground point, so there is no direction to extend along and the end
    // comes back unextended at height 0.
    ExpectNear(Utility::ExtendVector({3, 9, 4}, {3, 1, 4}, 5.0f), Vector3(3, 0, 4), "in place");
    EXPECT_FLOAT_EQ(Utility::CalcDistance_ReachTime({0, 0, 0}, {0, 0, 30}, 6.0f), 5.0f);
    EXPECT_FLOAT_EQ(Utility::Ratio(10, 20, 15), 0.5f);
    // The raw value would be 15 / 10 = 1.5 and is clamped to 1.
    EXPECT_FLOAT_EQ(Utility::Ratio(10, 20, 25), 1.0f);
    // An empty range gives 0 instead of dividing zero by zero.
    EXPECT_FLOAT_EQ(Utility::Ratio(10, 10, 10), 0.0f);
}

TEST_F(UtilityTest, RolePredicates) {
    // Runs through every value of the enum. The batter, 10, belongs to none of the six groups, and
    // neither do 0, 20 and 21, so code that means all attackers must test for the batter
    // separately.
    for (int value = 0; value <= 21; ++value) {
        const auto role = static_cast<Role>(value);
        EXPECT_EQ(Utility::IsInFielder(role), value >= 1 && value <= 6) << value;
        EXPECT_EQ(Utility::IsOutFielder(role), value >= 7 && value <= 9) << value;
        EXPECT_EQ(Utility::IsDefenser(role), value >= 1 && value <= 9) << value;
        EXPECT_EQ(Utility::IsRunner(role), value >= 11 && value <= 13) << value;
        EXPECT_EQ(Utility::IsJudge(role), value >= 14 && value <= 17) << value;
        EXPECT_EQ(Utility::IsCoach(role), value == 18 || value == 19) << value;
    }
}

TEST_F(UtilityTest, PercentRollsOverSeeds) {
    // Equal bounds make the rows for 0, 100 and -5 exact, so a single wrong roll fails them. For
    // 25 the standard error over 4000 rolls is about 0.007, which makes 0.22 to 0.28 a wide band.
    const struct {
        float value;
        double low, high;
    } cases[] = {{0.0f, 0.0, 0.0}, {100.0f, 1.0, 1.0}, {25.0f, 0.22, 0.28}, {-5.0f, 0.0, 0.0}};
    for (const auto& c : cases) {
        // Seeding again for each row keeps its result independent of the rows before it.
        engine::Random::InitState(3);
        int hits = 0;
        for (int i = 0; i < 4000; ++i) hits += Utility::CheckRandomPer100(c.value) ? 1 : 0;
        EXPECT_GE(hits / 4000.0, c.low) << c.value;
        EXPECT_LE(hits / 4000.0, c.high) << c.value;
    }
}

TEST_F(UtilityTest, AWallBetweenCentreFieldAndThePointIsNoFloor) {
    engine::Ref<engine::Object> wall = engine::Object::Create("Wall");
    wall->layer = engine::Layers::VisCollision;
    wall->transform()->SetLocalPosition(Vector3(0, 2, 100));
    // The box is centred at z = 100 and 1 thick, so its near face lies at z = 99.5. It spans x
    // from -30 to 30 and y from 0 to 4, which puts its foot on the ground.
    wall->AddComponent<engine::BoxCollider>()->SetSize(Vector3(60, 4, 1));

    Vector3 collision;
    // With nothing in the way the collision point comes back as the origin, so callers must look
    // at the result before using it.
    EXPECT_TRUE(Utility::IsFloor(Vector3(10, 0, 40), collision));
    ExpectNear(collision, Vector3(), "open");
    // The point lies behind the wall, and the reported collision is on the near face, 100 - 0.5 =
    // 99.5.
    EXPECT_FALSE(Utility::IsFloor(Vector3(0, 0, 120), collision));
    ExpectNear(collision, Vector3(0, 0, 99.5f), "wall", 1e-3f);
    // A point inside the wall is no floor either.
    EXPECT_FALSE(Utility::IsFloor(Vector3(0, 2, 65), Vector3(20, 0, 100), collision));
    // True marks a move that comes too close to the wall. The target at 99.2 is still 0.3 short of
    // the face, so the check keeps a margin.
    EXPECT_TRUE(Utility::Move_PlayerPos_Check_Outside(Vector3(0, 0, 97), Vector3(0, 0, 99.2f)));
    EXPECT_FALSE(Utility::Move_PlayerPos_Check_Outside(Vector3(0, 0, 40), Vector3(0, 0, 50)));
}

TEST_F(UtilityTest, EveryShippedStadiumHasOpenFieldInsideItsFence) {
    for (const auto& stadium : kStadiums) {
        // Single mode replaces the stadium loaded before, so only one fence can be hit at a time.
        engine::Scenes::LoadNow(stadium.scene, engine::LoadSceneMode::Single);
        const std::string name = stadium.scene;
        Vector3 collision;
        for (Vector3 point : {Vector3(0, 0, 1), Vector3(19.1f, 0, 19.4f), Vector3(-30, 0, 70), Vector3(0, 0, 95)})
            EXPECT_TRUE(Utility::IsFloor(point, collision)) << name << " " << point.z;
        // A point at z = 160 is beyond the fence in each stadium. The collision must then be the
        // fence itself, between 110 and 130 straight out from home, and lie on the ground.
        EXPECT_FALSE(Utility::IsFloor(Vector3(0, 0, 160), collision)) << name;
        EXPECT_GT(collision.z, 110.0f) << name;
        EXPECT_LT(collision.z, 130.0f) << name;
        EXPECT_EQ(collision.y, 0.0f) << name;
    }
}

TEST_F(UtilityTest, TheTurnMayEndOnceRunnersAndTheDecidingDefenceAreDone) {
    // The field has to exist first, because the rows below fetch the batter and the runners from
    // Instance.
    MakeField();
    Vark::Mechanism::DefenseManager& defense = *Instance::DEFENSE_MANAGER;
    // A record of the computing client's play received and not played yet.
    const auto receive = [&](Vark::Mechanism::FIELD_FORMATION_BEHAVIOUR kind) {
        Vark::Mechanism::EventFormationBehav record;
        record.defenseRole = static_cast<uint8_t>(Role::ePP_1B);
        record.actionType = static_cast<uint8_t>(kind);
        // No update runs in this test, so the record stays waiting for its start.
        record.startTime = 1.0f;
        record.endTime = 3.0f;
        defense.FIELD_FORMATION_MANAGER()->RecieveFormationBehaviour(record);
    };
    // Each row arranges the state, then passes force to IsEnableTurnEnd. Force matters when the
    // other client plays the defence: its pending catch holds up the turn only if force is set.
    const struct {
        const char* name;
        std::function<void()> arrange;
        bool force;
        bool expected;
    } cases[] = {
        {"all quiet", [] {}, false, true},
        {"three outs", [&] { Info().SetOutCount(3); Instance::GetRunner(Role::ePP_BATTER)->SetRunDirection(Vark::Mechanism::runDirection::RunTo1B); }, false,
         true},
        {"a hit batter", [&] { Info().SetHitByPitch(true); Instance::GetRunner(Role::ePP_BATTER)->SetRunDirection(Vark::Mechanism::runDirection::RunTo1B); },
         false, true},
        {"a runner under way", [] { Instance::GetRunner(Role::ePP_RUNNER_1B)->SetRunDirection(Vark::Mechanism::runDirection::RunTo2B); }, false, false},
        {"a runner out does not hold it up",
         [] {
             // The same run as in the row before, which gave false; the out flag alone turns the
             // answer to true.
             Instance::GetRunner(Role::ePP_RUNNER_1B)->SetRunDirection(Vark::Mechanism::runDirection::RunTo2B);
             Instance::GetRunner(Role::ePP_RUNNER_1B)->SetOutFlag(true);
         },
         false, true},
        {"the other client's catch", [&] { defense.HIT_CATCH_MANAGER()->SetupDone = true; }, false, true},
        {"the other client's catch, checked", [&] { defense.HIT_CATCH_MANAGER()->SetupDone = true; }, true, false},
        {"our catch still to play",
         [&] {
             // A defence played on this side holds up the turn even without force, unlike the same
             // catch under control type None.
             Info().SetDefenseControlType(Vark::Mechanism::MControlType::AI);
             defense.HIT_CATCH_MANAGER()->SetupDone = true;
         },
         false, false},
        {"our catch played out",
         [&] {
             Info().SetDefenseControlType(Vark::Mechanism::MControlType::Player);
             defense.HIT_CATCH_MANAGER()->SetupDone = true;
             // Once the catch has been played, a set-up catch no longer holds up the turn.
             defense.HIT_CATCH_MANAGER()->PlayDone = true;
         },
         false, true},
        {"a foul", [&] { Info().SetHitResult(Match::HitResult::Foul); defense.HIT_CATCH_MANAGER()->SetupDone = true; },
         true, true},
        // The computing client's loose ball is on its way from the miss; here its catch is set
        // up only when the received record starts.
        {"the other client's loose ball still to start, checked",
         [&] { receive(Vark::Mechanism::FIELD_FORMATION_BEHAVIOUR::LoseBall_CatchAct); }, true, false},
        {"the other client's loose ball still to start",
         [&] { receive(Vark::Mechanism::FIELD_FORMATION_BEHAVIOUR::LoseBall_CatchAct); }, false, true},
        {"another of the other client's moves still to start, checked",
         [&] { receive(Vark::Mechanism::FIELD_FORMATION_BEHAVIOUR::Idle_Stand); }, true, true},
    };
    // Returns everything the rows touch to a quiet state. Without it the three outs of the second
    // row would let the later runner under way pass as finished, and a waiting loose-ball record
    // would hold up the last row.
    for (const auto& c : cases) {
        Info().SetOutCount(0);
        Info().SetHitByPitch(false);
        Info().SetHitResult(Match::HitResult::None);
        Info().SetDefenseControlType(Vark::Mechanism::MControlType::None);
        defense.HIT_CATCH_MANAGER()->Reset();
        defense.FIELD_FORMATION_MANAGER()->Reset(false, true);
        // Roles 10 to 13 are the batter and the three runners.
        for (int role = 10; role <= 13; ++role) {
            Instance::GetRunner(static_cast<Role>(role))->SetRunDirection(Vark::Mechanism::runDirection::None);
            Instance::GetRunner(static_cast<Role>(role))->SetOutFlag(false);
        }
        c.arrange();
        EXPECT_EQ(Utility::IsEnableTurnEnd(c.force), c.expected) << c.name;
    }
}

TEST_F(UtilityTest, NoWalkOffBeforeTheNinthBottomAndNoDefenceMeansNoExpectedTime) {
    // Each check fails one condition only: the bottom half but the eighth inning, then the ninth
    // inning but the top half.
    Info().SetInning(8);
    Info().SetInningType(Match::InningType::Bottom);
    EXPECT_FALSE(Utility::IsWorkOff(true));
    Info().SetInning(9);
    Info().SetInningType(Match::InningType::Top);
    EXPECT_FALSE(Utility::IsWorkOff(true));
    // From here on there is no defence and no actor, and each helper must answer with its fallback
    // value.
    Instance::Destroy();
    // The largest float stands for a defence that never arrives, so any real time compares as
    // earlier.
    EXPECT_EQ(Utility::GetDefenseExpectTimeFromNow(MBaseType::Base2, false), std::numeric_limits<float>::max());
    EXPECT_EQ(Utility::GetPlayerAnimationPlayTime(Role::ePP_P, "P_throw_1"), -1.0f);
    // Both outputs start with other values, which proves that the call writes zeros instead of
    // leaving them untouched.
    Vector3 target(1, 2, 3);
    float follow = 5.0f;
    Utility::CalcHitBallCam(target, follow);
    ExpectNear(target, Vector3(), "cam");
    EXPECT_EQ(follow, 0.0f);
    // Sets Instance up again so the test does not end with it destroyed.
    Instance::Initialize();
}

TEST_F(UtilityTest, ClipLengthsByExactOrPartialName) {
    MakeField();
    Actor* pitcher = Instance::GetActor(Role::ePP_P);
    pitcher->actorAnim = std::make_unique<Vark::Mechanism::ActorAnimation>();
    // An animation without an override controller has no clips to search and gives -1, the same
    // answer as an unknown name.
    EXPECT_EQ(Utility::GetPlayerAnimationPlayTime(Role::ePP_P, "P_throw"), -1.0f);

    auto source = engine::Resources::Register(
        "Test/Animator/Pitcher", engine::AnimatorController::FromJson(std::string(R"({"name": "Pitcher",
          "clips": [{"name": "P_wait_1", "length": 2}, {"name": "P_throw_1", "length": 1.5}],
          "layers": [{"name": "DEFENDER", "machine": {"states": [
            {"name": "wait", "clip": "P_wait_1"}, {"name": "throw", "clip": "P_throw_1"}]}}]})"),
                                                                      "Test/Animator/Pitcher"));
    ASSERT_TRUE(source);
    pitcher->actorAnim->animOverrideCtrl = std::make_unique<engine::AnimatorOverrideController>(
        engine::Ref<engine::RuntimeAnimatorController>(source.Get()));
    // The first two names match a clip exactly. The next two are only parts of one: throw finds
    // P_throw_1 and P_wait finds P_wait_1. P_hold is part of neither and gives -1.
    const struct {
        const char* clip;
        float length;
    } cases[] = {{"P_throw_1", 1.5f}, {"P_wait_1", 2.0f}, {"throw", 1.5f}, {"P_wait", 2.0f}, {"P_hold", -1.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Utility::GetPlayerAnimationPlayTime(Role::ePP_P, c.clip), c.length) << c.clip;
    EXPECT_EQ(Utility::GetPlayerAnimationPlayTime(Role::ePP_C, "P_throw_1"), -1.0f);

    engine::AnimationClip special("P11000004_throw_1", 2.5f);
    EXPECT_TRUE(Utility::ReplaceAnimationClip(pitcher->actorAnim.get(), {}, "P_throw_1",
                                              engine::Ref<engine::AnimationClip>(&special)));
    // The replaced clip is still looked up by its original name but now reports the new length, so
    // callers need not know the special clip's name.
    EXPECT_FLOAT_EQ(Utility::GetPlayerAnimationPlayTime(Role::ePP_P, "P_throw_1"), 2.5f);
    Vark::Mechanism::ActorAnimation bare;
    // Without an override controller there is nothing to replace, and the result says so.
    EXPECT_FALSE(Utility::ReplaceAnimationClip(&bare, {}, "P_throw_1", {}));
}

TEST_F(UtilityTest, TheHitCameraFollowsTheDecidedCatch) {
    // The ball is created before Instance is rebuilt, so it is already in the scene when the
    // managers initialize.
    engine::Object::Create("BaseBall");
    Instance::Destroy();
    Instance::Initialize();
    // Taken only after Initialize, since Destroy ends the managers that existed before.
    Vark::Mechanism::DHitCatchManager& catcher = *Instance::DEFENSE_MANAGER->HIT_CATCH_MANAGER();
    catcher.SetupDone = true;
    catcher.Info = std::make_unique<Vark::Mechanism::DHitCatchInfo>();
    catcher.Info->Position = Vector3(20, 1.5f, 60);
    catcher.Info->Time = 2.0f;
    catcher.MoveEndTime = 3.0f;
    Vector3 target;
    float follow = 0;
    Utility::CalcHitBallCam(target, follow);
    // The height of the catch, 1.5, is dropped and the camera target lies on the ground.
    ExpectNear(target, Vector3(20, 0, 60), "catch");
    // The follow time of 2.5 lies halfway between the catch at 2 and the end of the move at 3.
    EXPECT_FLOAT_EQ(follow, 2.5f);

    // A home run is followed to its landing, here the empty path's origin.
    Info().SetHitResult(Match::HitResult::Homerun);
    // The catch is still set up from above, so this also shows that a home run takes precedence
    // over it.
    Utility::CalcHitBallCam(target, follow);
    ExpectNear(target, Vector3(), "home run");
    EXPECT_FLOAT_EQ(follow, 0.0f);

    // The wild-pitch camera looks 2 m up at the pick-up point.
    Vark::Mechanism::DLoseBallCatchManager& loose = *Instance::DEFENSE_MANAGER->LOSE_BALL_CATCH_MANAGER();
    loose.SetupDone = true;
    loose.Info.Position = Vector3(-3, 0, -8);
    loose.Info.Time = 1.2f;
    // The target is the pick-up point with its height raised from 0 to 2, and the follow time is
    // the pick-up time unchanged.
    Utility::CalcWildPitchCam(target, follow);
    ExpectNear(target, Vector3(-3, 2, -8), "wild pitch");
    EXPECT_FLOAT_EQ(follow, 1.2f);
}

} // namespace
