/*
 * Checks the geometry and the chance rolls behind a fielder's moves: the side of the body a target
 * falls on, the run type and turn that follow from it, the height of the ground under a point, the
 * mishap rolls and the timing of a backup run. The direction tests turn signed angles into targets
 * with At and pass them through ExpectSectors, which tries both hands. Tests that need a player
 * build one on the fixture's single Actor. Many angles lie a tenth of a degree from a sector edge,
 * so an edge that moves fails the row beside it.
 */
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "mechanism/Actor.h"
#include "mechanism/fielding/CalculateUtility.h"
#include "mechanism/fielding/DPlayerFunc.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using engine::Vector3;
using Vark::Mechanism::Actor;
using Vark::Mechanism::CalculateUtility;
using Vark::Mechanism::DPlayer;
using Vark::Mechanism::DPlayerFunc;
using Dir = Vark::Mechanism::DEFENSE_DIRECTION;

// The direction at the signed angle a from a fielder facing +z.
Vector3 At(float a) { return CalculateUtility::RotateVectorToAngle(Vector3(0, 0, 1), a); }

// The facing given to the classifiers. At rotates this same vector, so an angle in a table is
// measured directly from where the fielder faces.
const Vector3 kForward(0, 0, 1);

using Classifier = std::function<Dir(bool left, Vector3 target)>;

// One target angle in degrees, with the answer expected for each hand. The right-handed answer
// comes first, although the classifiers take a flag that is true for left.
struct SectorCase {
    float angle;
    Dir right;
    Dir left;
};

// Runs each row twice, once per hand, so a table also proves that the sides swap for a
// left-hander. The name and angle in the message identify the row, as all tables share these two
// checks.
void ExpectSectors(const char* name, const Classifier& classify, std::initializer_list<SectorCase> cases) {
    for (const SectorCase& c : cases) {
        EXPECT_EQ(classify(false, At(c.angle)), c.right) << name << " right-handed at " << c.angle;
        EXPECT_EQ(classify(true, At(c.angle)), c.left) << name << " left-handed at " << c.angle;
    }
}

// In the plain, wide and narrow forms a left-hander only swaps forehand and backhand. The wide
// forehand form mirrors the angle first, which matters because its front runs from -45 to 30: at
// 30.1 a right-hander gets ForeHand, while a left-hander is judged at -30.1 and still gets Front.
TEST(DPlayerFuncTest, FourSectorClassifiersAgainstTheFacing) {
    float a = 0;
    // Edges at 45 and 135 degrees make four equal sectors of 90 degrees.
    ExpectSectors("CalcDirection", [&](bool l, Vector3 t) { return DPlayerFunc::CalcDirection(kForward, l, t, a); },
                  {{0, Dir::Front, Dir::Front},
                   {44.9f, Dir::Front, Dir::Front},
                   {45.1f, Dir::ForeHand, Dir::BackHand},
                   {-90, Dir::BackHand, Dir::ForeHand},
                   {134.9f, Dir::ForeHand, Dir::BackHand},
                   {135.1f, Dir::Back, Dir::Back},
                   {-135.1f, Dir::Back, Dir::Back},
                   {180, Dir::Back, Dir::Back}});
    // Front ends at 30 degrees and back begins at 150, which leaves 120 degrees for each side.
    ExpectSectors("WideSide", [&](bool l, Vector3 t) { return DPlayerFunc::CalcDirection_WideSide(kForward, l, t, a); },
                  {{29.9f, Dir::Front, Dir::Front},
                   {30.1f, Dir::ForeHand, Dir::BackHand},
                   {-149.9f, Dir::BackHand, Dir::ForeHand},
                   {150.1f, Dir::Back, Dir::Back}});
    // The opposite balance: front reaches 60 degrees and back begins at 120, so each side keeps
    // only 60.
    ExpectSectors("Narrow_Side",
                  [&](bool l, Vector3 t) { return DPlayerFunc::CalcDirection_Narrow_Side(kForward, l, t, a); },
                  {{59.9f, Dir::Front, Dir::Front},
                   {-60.1f, Dir::BackHand, Dir::ForeHand},
                   {119.9f, Dir::ForeHand, Dir::BackHand},
                   {120.1f, Dir::Back, Dir::Back}});
    // The wide forehand form mirrors the angle for a left-hander, its uneven front included.
    ExpectSectors("WideForeHand",
                  [&](bool l, Vector3 t) { return DPlayerFunc::CalcDirection_WideForeHand(kForward, l, t); },
                  {{29.9f, Dir::Front, Dir::Front},
                   {30.1f, Dir::ForeHand, Dir::Front},
                   {-44.9f, Dir::Front, Dir::ForeHand},
                   {-45.1f, Dir::BackHand, Dir::ForeHand},
                   {149.9f, Dir::ForeHand, Dir::Back},
                   {-134.9f, Dir::BackHand, Dir::ForeHand}});
    // Front is just 15 degrees to either side and there is no sector behind: even 179 degrees is
    // still a side.
    ExpectSectors("Tag", [&](bool l, Vector3 t) { return DPlayerFunc::CalcDirection_Tag(kForward, l, t, a); },
                  {{14.9f, Dir::Front, Dir::Front},
                   {15.1f, Dir::ForeHand, Dir::BackHand},
                   {-15.1f, Dir::BackHand, Dir::ForeHand},
                   {179, Dir::ForeHand, Dir::BackHand}});
}

TEST(DPlayerFuncTest, EightSectorClassifiersAgainstTheFacing) {
    float a = 0;
    // Eight sectors of 45 degrees, each centred on a multiple of 45, so the edges fall at 22.5,
    // 67.5, 112.5 and 157.5.
    ExpectSectors("CalcDirection2", [&](bool l, Vector3 t) { return DPlayerFunc::CalcDirection2(kForward, l, t, a); },
                  {{22.4f, Dir::Front, Dir::Front},
                   {22.6f, Dir::Front_ForeHand, Dir::Front_BackHand},
                   {90, Dir::ForeHand, Dir::BackHand},
                   {135, Dir::Back_ForeHand, Dir::Back_BackHand},
                   {-45, Dir::Front_BackHand, Dir::Front_ForeHand},
                   {-90, Dir::BackHand, Dir::ForeHand},
                   {-135, Dir::Back_BackHand, Dir::Back_ForeHand},
                   {157.6f, Dir::Back, Dir::Back}});
    // The diagonal sectors take over the space behind: 179 degrees is Back_ForeHand, not Back.
    // Exactly 180 lands on the negative side and so becomes Back_BackHand for a right-hander.
    ExpectSectors("ThrowCatchWide",
                  [&](bool l, Vector3 t) { return DPlayerFunc::CalcDirection_ThrowCatchWide(kForward, l, t, a); },
                  {{0, Dir::Front, Dir::Front},
                   {67.4f, Dir::Front_ForeHand, Dir::Front_BackHand},
                   {112.6f, Dir::Back_ForeHand, Dir::Back_BackHand},
                   {179, Dir::Back_ForeHand, Dir::Back_BackHand},
                   {-112.4f, Dir::BackHand, Dir::ForeHand},
                   {-112.6f, Dir::Back_BackHand, Dir::Back_ForeHand},
                   {180, Dir::Back_BackHand, Dir::Back_ForeHand}});
    // Reads the angle left by the last row above, so the row for 180 must stay last. Straight
    // behind is reported as -180, which explains the side chosen for it.
    EXPECT_NEAR(a, -180.0f, 1e-3f);
}

// These overloads take a line from one point to another in place of a facing. The line here runs
// along the same +z axis as kForward, yet the sides come out swapped: 90 degrees is BackHand for a
// right-hander, where the facing form gives ForeHand.
TEST(DPlayerFuncTest, LineFormsMirrorTheSides) {
    const Vector3 from(0, 0, 0);
    const Vector3 to(0, 0, 10);
    ExpectSectors("line CalcDirection",
                  [&](bool l, Vector3 t) { return DPlayerFunc::CalcDirection(from, to, l, t); },
                  {{0, Dir::Front, Dir::Front},
                   {90, Dir::BackHand, Dir::ForeHand},
                   {-90, Dir::ForeHand, Dir::BackHand},
                   {170, Dir::Back, Dir::Back}});
    // The diagonals swap in the same way, while the sector straight behind is the same for both
    // hands.
    ExpectSectors("line CalcDirection2",
                  [&](bool l, Vector3 t) { return DPlayerFunc::CalcDirection2(from, to, l, t); },
                  {{45, Dir::Front_BackHand, Dir::Front_ForeHand},
                   {-135, Dir::Back_ForeHand, Dir::Back_BackHand},
                   {170, Dir::Back, Dir::Back}});
    // The line form of the wide throw catch bends at 90 degrees, not 67.5.
    ExpectSectors("line ThrowCatchWide",
                  [&](bool l, Vector3 t) { return DPlayerFunc::CalcDirection_ThrowCatchWide(from, to, l, t); },
                  {{80, Dir::Front_BackHand, Dir::Front_ForeHand},
                   {100, Dir::BackHand, Dir::ForeHand},
                   {-80, Dir::Front_ForeHand, Dir::Front_BackHand},
                   {-100, Dir::ForeHand, Dir::BackHand},
                   {-150, Dir::Back_ForeHand, Dir::Back_BackHand}});
}

// Gives the tests a fielder with a chosen role, place and hand, built on an Actor that lives as
// long as the test.
class DPlayerFuncFieldTest : public testing_support::EngineFixture {
protected:
    // Role and hand are set before SetDefenseAI, and dPlayer is used only after it. Each call
    // reworks the same Actor, so a reference from an earlier call must not be treated as a second
    // fielder.
    DPlayer& Fielder(E_PLAYER_POSITION role, Vector3 at, bool left = false) {
        actor.SetPlayerPosition(role);
        actor.isLeftHand = left;
        actor.SetDefenseAI();
        actor.dPlayer->SetScenePosition(at);
        return *actor.dPlayer;
    }
    Actor actor;
};

// The base type and the role choose the family, and the direction chooses the member. From base 30
// a pitcher gets 131 to 134 for the two sides, front and back. A shortstop keeps 33 at 100 degrees
// and changes to 31 or 32 by 120. A catcher gets 33 even at 170, and outfielders keep the type
// passed in. A left-hander swaps the two sides, so -160 gives the shortstop 31 instead of 32.
TEST_F(DPlayerFuncFieldTest, DirectionalRunTypesByRoleAndDirection) {
    const struct {
        E_PLAYER_POSITION role;
        int type;
        float angle;
        bool left;
        int expected;
    } cases[] = {
        {E_PLAYER_POSITION::ePP_C, 30, 170, false, 33},   {E_PLAYER_POSITION::ePP_C, 30, -120, true, 33},
        {E_PLAYER_POSITION::ePP_P, 30, 0, false, 133},    {E_PLAYER_POSITION::ePP_P, 30, 170, false, 134},
        {E_PLAYER_POSITION::ePP_P, 30, 90, false, 131},   {E_PLAYER_POSITION::ePP_P, 30, -90, false, 132},
        {E_PLAYER_POSITION::ePP_P, 30, 90, true, 132},    {E_PLAYER_POSITION::ePP_SS, 30, 100, false, 33},
        {E_PLAYER_POSITION::ePP_SS, 30, 120, false, 31},  {E_PLAYER_POSITION::ePP_SS, 30, 160, false, 31},
        {E_PLAYER_POSITION::ePP_SS, 30, -160, false, 32}, {E_PLAYER_POSITION::ePP_SS, 30, -160, true, 31},
        {E_PLAYER_POSITION::ePP_SS, 30, 180, false, 32},  {E_PLAYER_POSITION::ePP_2B, 200, 0, false, 203},
        {E_PLAYER_POSITION::ePP_2B, 200, 180, false, 204}, {E_PLAYER_POSITION::ePP_2B, 200, 60, false, 201},
        {E_PLAYER_POSITION::ePP_2B, 200, -60, true, 201}, {E_PLAYER_POSITION::ePP_LF, 20, 90, false, 20},
        {E_PLAYER_POSITION::ePP_LF, 40, 180, false, 40},
    };
    for (const auto& c : cases) {
        const Vector3 at(5, 0, 30);
        const DPlayer& fielder = Fielder(c.role, at, c.left);
        // The target is set 10 m from the fielder's own position, not from the origin, so that the
        // angle in the row is the angle he sees.
        EXPECT_EQ(DPlayerFunc::GetDirectionalRunType(&fielder, c.type, at + At(c.angle) * 10.0f, kForward), c.expected)
            << engine::EnumName(c.role) << " " << c.type << " at " << c.angle << (c.left ? " left" : "");
    }
    // Without a fielder there is no role to go by, and the base type comes back unchanged.
    EXPECT_EQ(DPlayerFunc::GetDirectionalRunType(nullptr, 30, Vector3(), kForward), 30);
}

// The run goes 10 m along +z. Types 31, 32, 134 and 204 turn the fielder's back to the target, so
// the point is the target mirrored through the start: z = 10 - 10 = 0. The side types give a point
// 10 m to the side, at x 20 or 0 depending on type and hand. Types 33 and 20 face the target
// itself.
TEST(DPlayerFuncTest, RunTypesTurnTheFielderBeforeHeRuns) {
    const Vector3 start(10, 0, 10);
    const Vector3 target(10, 0, 20);
    const struct {
        int runType;
        bool left;
        Vector3 expected;
    } cases[] = {{31, false, {10, 0, 0}},  {32, false, {10, 0, 0}}, {134, true, {10, 0, 0}},  {204, false, {10, 0, 0}},
                 {131, false, {20, 0, 10}}, {131, true, {0, 0, 10}}, {201, false, {20, 0, 10}}, {132, false, {0, 0, 10}},
                 {202, true, {20, 0, 10}},  {33, false, {10, 0, 20}}, {20, true, {10, 0, 20}}};
    for (const auto& c : cases) {
        const Vector3 point = DPlayerFunc::GetRotateTarget_ByRunType(c.runType, start, target, c.left);
        EXPECT_NEAR(point.x, c.expected.x, 1e-4f) << c.runType << c.left;
        EXPECT_NEAR(point.z, c.expected.z, 1e-4f) << c.runType << c.left;
    }
    // These types hold the head look back until 1.7 s, although 0.5 is passed in.
    for (int runType : {31, 32, 131, 132, 133, 134})
        EXPECT_FLOAT_EQ(DPlayerFunc::GetHeadLookStartTimeByRunType(runType, 0.5f), 1.7f) << runType;
    // Type 201 is among these even though it turns the fielder sideways above, so turning the body
    // does not by itself delay the head.
    for (int runType : {30, 33, 130, 135, 201, 20})
        EXPECT_FLOAT_EQ(DPlayerFunc::GetHeadLookStartTimeByRunType(runType, 0.5f), 0.5f) << runType;
    // Heights are ignored: 3 across and 4 along give 5, where a distance in space would be about
    // 8.6.
    EXPECT_FLOAT_EQ(DPlayerFunc::Distance(Vector3(0, 5, 0), Vector3(3, -2, 4)), 5.0f);
}

// Each roll is tried on 5000 seeds and its share of hits compared with a band. Chances are
// percentages: 0 must never hit, 100 must hit on each seed, and 13 may give 550 to 750 hits. The
// seeds are fixed, so a result repeats from run to run.
TEST_F(DPlayerFuncFieldTest, MishapRollsFollowTheirChancesOverSeeds) {
    using Roll = bool (*)(const DPlayer*);
    // Pairs each roll with the setter of the chance it should read. A roll that read another
    // chance would not follow the values set here.
    const struct {
        const char* name;
        Roll roll;
        void (DPlayer::*setChance)(float);
    } rolls[] = {{"fumble", &DPlayerFunc::IsFumble, &DPlayer::SetEasyCatch_Fumble_Probability},
                 {"dive", &DPlayerFunc::IsOutfielderDivingFail, &DPlayer::SetOutfielder_Diving_Fail_Probability},
                 {"juggle", &DPlayerFunc::IsJuggle, &DPlayer::SetThrow_Juggle_Probability},
                 {"wide", &DPlayerFunc::IsThrowError, &DPlayer::SetThrow_Wide_Probability},
                 {"off target", &DPlayerFunc::IsOutfielderThrow_OffTarget,
                  &DPlayer::SetOutfielder_Throw_OffTarget_Probability}};
    DPlayer& fielder = Fielder(E_PLAYER_POSITION::ePP_RF, Vector3(60, 0, 70));
    for (const auto& r : rolls) {
        for (const auto& [chance, low, high] : {std::tuple{0.0f, 0.0, 0.0}, std::tuple{100.0f, 1.0, 1.0},
                                                std::tuple{13.0f, 0.11, 0.15}, std::tuple{50.0f, 0.47, 0.53}}) {
            (fielder.*r.setChance)(chance);
            int hits = 0;
            for (uint64_t seed = 1; seed <= 5000; ++seed) {
                // Seeding before each roll makes it depend on its seed alone, not on how many
                // numbers earlier rolls have drawn.
                engine::Random::InitState(seed);
                hits += r.roll(&fielder) ? 1 : 0;
            }
            EXPECT_GE(hits / 5000.0, low) << r.name << " " << chance;
            EXPECT_LE(hits / 5000.0, high) << r.name << " " << chance;
        }
        // Without a fielder a roll reports no mishap.
        EXPECT_FALSE(r.roll(nullptr)) << r.name;
    }
    // A fresh fielder throws wide 13 times and off target 10 times in 100.
    const DPlayer fresh;
    EXPECT_EQ(fresh.GetThrow_Wide_Probability(), 13.0f);
    EXPECT_EQ(fresh.GetOutfielder_Throw_OffTarget_Probability(), 10.0f);

    // At 100 a roll would otherwise succeed, so a false result below can come only from the flags.
    fielder.SetThrow_Juggle_Probability(100.0f);
    fielder.SetJuggled(true);
    EXPECT_FALSE(DPlayerFunc::IsJuggle(&fielder));
    // Cleared before the other flag is set, so that each one is shown to prevent a juggle on its
    // own.
    fielder.SetJuggled(false);
    fielder.SetFumbled(true);
    EXPECT_FALSE(DPlayerFunc::IsJuggle(&fielder));
}

// Three boxes on different layers show which surfaces count. The second argument is a clearance
// added to the height that is found.
TEST_F(DPlayerFuncFieldTest, TheMoundPointSitsOnTheSurfaceBelow) {
    // Nothing below: the point keeps its own height.
    EXPECT_FLOAT_EQ(DPlayerFunc::GetMoundCheckPosition(Vector3(0, 0.5f, 18.8f), 0.2f).y, 0.7f);

    // Centred at -1 and 2 high, so its top lies at height 0.
    engine::Ref<engine::Object> ground = engine::Object::Create("Ground");
    ground->layer = engine::Layers::Floor;
    ground->transform()->SetLocalPosition(Vector3(0, -1, 0));
    ground->AddComponent<engine::BoxCollider>()->SetSize(Vector3(200, 2, 200));
    // Centred at 0 and 0.5 high, so its top stands at 0.25, above the ground box.
    engine::Ref<engine::Object> mound = engine::Object::Create("Mound");
    mound->layer = engine::Layers::Floor_Mound;
    mound->transform()->SetLocalPosition(Vector3(0, 0, 18.8f));
    mound->AddComponent<engine::BoxCollider>()->SetSize(Vector3(3, 0.5f, 3));
    // Hangs from height 4 to 6 over the point tested last. If its layer counted, that point would
    // come out near 6 and not near 0.
    engine::Ref<engine::Object> wall = engine::Object::Create("Wall");
    wall->layer = engine::Layers::VisCollision;
    wall->transform()->SetLocalPosition(Vector3(30, 5, 30));
    wall->AddComponent<engine::BoxCollider>()->SetSize(Vector3(2, 2, 2));

    const Vector3 open = DPlayerFunc::GetMoundCheckPosition(Vector3(10, 3, 40), 0.2f);
    // The point's own height of 3 is discarded: the result is the surface at 0, a lift of 0.0001
    // and the clearance of 0.2. The narrow tolerance makes the small lift part of the check.
    EXPECT_NEAR(open.y, 0.2001f, 1e-6f);
    EXPECT_EQ(open.x, 10.0f);
    EXPECT_EQ(open.z, 40.0f);
    // The point given lies inside the mound box, below its top, and is still raised to 0.25.
    EXPECT_NEAR(DPlayerFunc::GetMoundCheckPosition(Vector3(0.5f, 0, 18.5f), 0).y, 0.25f, 1e-4f);
    // Walls are not walked on.
    EXPECT_NEAR(DPlayerFunc::GetMoundCheckPosition(Vector3(30, 0, 30), 0).y, 0.0001f, 1e-6f);
}

// Covers the calls that cannot give a backup point, for want of a fielder or a ball, and the speed
// a fielder is allowed for a given time.
TEST_F(DPlayerFuncFieldTest, ABackupPointTowardTheBallInTheTimeLeft) {
    DPlayer& second = Fielder(E_PLAYER_POSITION::ePP_2B, Vector3(10, 0, 30));
    Vector3 backup;
    float start = 0;
    float end = 0;
    // The call fails but still fills in the times checked below: start and end lie 0.1 s inside
    // the 3 s given. The next call leaves both out, so they keep these values.
    EXPECT_FALSE(DPlayerFunc::CalcBackupPosition(nullptr, nullptr, 3.0f, backup, start, end));
    EXPECT_FALSE(DPlayerFunc::CalcBackupPosition(&second, nullptr, 3.0f, backup));
    EXPECT_EQ(backup, Vector3());
    EXPECT_FLOAT_EQ(start, 0.1f);
    EXPECT_FLOAT_EQ(end, 2.9f);
    // Safe speed rises with the time available, but not evenly: it gains 2 in the first second,
    // and at that rate would reach 11 after five, where 5 is expected.
    EXPECT_FLOAT_EQ(second.Safe_Speed_By_Time(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(second.Safe_Speed_By_Time(1.0f), 3.0f);
    EXPECT_FLOAT_EQ(second.Safe_Speed_By_Time(5.0f), 5.0f);
}

} // namespace
