// The peer's swing replayed in a running match: the fielders take the hit as the batting client's
// did at its contact, so the outfielders of a foul without a catch plan run toward where the
// batted ball comes down, not toward home plate; the pitch itself is left to fly on.
#include "ball/BallManager.h"
#include "ball/BallPhysics.h"
#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DefenseManager.h"
#include "net/MatchProtocol.h"
#include "net/PacketWriter.h"
#include "testing/PlayModuleFixture.h"

#include <gtest/gtest.h>

namespace {

using flow_test::GameStateType;
using flow_test::PlayModuleType;
using Vark::Mechanism::FIELD_FORMATION_BEHAVIOUR;

// E_MATCH_SWING of a contact at the plate with its angles and force, without a catch plan.
std::vector<uint8_t> SwingBody(float lh, float lr, float force, Match::HitResult result, bool foul) {
    Net::PacketWriter pw;
    for (float v : {0.0f, 1.0f, 0.3f, lh, lr, force, 0.0f, 0.0f}) pw.Serialize(v);
    pw.Serialize(static_cast<uint8_t>(foul ? batter_swing::foul : batter_swing::hit_normal));
    pw.Serialize(static_cast<uint8_t>(0));
    pw.Serialize(false);
    pw.Serialize(0.0f);
    pw.Serialize(0.0f);
    pw.Serialize(static_cast<uint8_t>(result));
    pw.Serialize(foul);
    pw.Serialize(static_cast<uint8_t>(0));
    return pw.TakeBody();
}

class SwingReplay : public flow_test::PlayModuleMatch {};

TEST_F(SwingReplay, AFoulsOutfieldersRunTowardItsLandingPoint) {
    Start(PlayModuleType::SinglePlay);
    Step();
    Enter(GameStateType::Ready2Hit);
    Match::MatchProtocol protocol(gm.get());
    // A high foul into the stands behind third base.
    constexpr float lh = 35.0f, lr = -60.0f, force = 330.0f;
    Net::PacketRead reader(SwingBody(lh, lr, force, Match::HitResult::Foul, true));
    ASSERT_TRUE(protocol.OnRecvMessageAx(10046, reader));

    // Where that ball comes down, from the same launch.
    BallManager& ball = *gm->ballMgr;
    EXPECT_FALSE(ball.ballPhysics->IsActive()) << "the pitch flies on";
    ball.MakeHitBall(engine::Vector3(0.0f, 1.0f, 0.3f), lh, lr, force, false, 0.0f, 0.0f);
    const engine::Vector3 landing = ball.ballPhysics->GetImpactPosition(0);
    ball.ResetPhysics();
    ASSERT_GT(engine::Vector3(landing.x, 0.0f, landing.z).Magnitude(), 20.0f);

    Vark::Mechanism::DefenseManager* defense = Vark::Mechanism::Instance::DEFENSE_MANAGER.get();
    ASSERT_NE(defense, nullptr);
    for (auto role : {E_PLAYER_POSITION::ePP_LF, E_PLAYER_POSITION::ePP_CF, E_PLAYER_POSITION::ePP_RF}) {
        SCOPED_TRACE(engine::EnumName(role));
        const Vark::Mechanism::DPlayer* fielder = defense->GetDPlayer(role);
        ASSERT_NE(fielder, nullptr);
        const auto* behaviour = defense->FIELD_FORMATION_MANAGER()->GetFormationBehaviour(fielder);
        ASSERT_NE(behaviour, nullptr);
        EXPECT_EQ(behaviour->actionType, FIELD_FORMATION_BEHAVIOUR::Dash_To_Ball);
        EXPECT_NEAR(behaviour->endPos.x, landing.x, 0.01f);
        EXPECT_NEAR(behaviour->endPos.z, landing.z, 0.01f);
    }
}

} // namespace

// A replayed miss is no hit for the fielders: the batting client's take none on a miss, so no
// fielder gets a move from it (on a pitch in flight they would chase the pitch).
TEST_F(SwingReplay, AMissGivesTheFieldersNoMove) {
    Start(PlayModuleType::SinglePlay);
    Step();
    Enter(GameStateType::Ready2Hit);
    Vark::Mechanism::DefenseManager* defense = Vark::Mechanism::Instance::DEFENSE_MANAGER.get();
    ASSERT_NE(defense, nullptr);
    auto* formation = defense->FIELD_FORMATION_MANAGER();
    ASSERT_NE(formation, nullptr);
    auto moved = [&] {
        std::vector<int> roles;
        for (int slot = 0; slot < 9; ++slot)
            if (const auto* behaviour = formation->GetFormationBehaviour(defense->GetDPlayer(slot));
                behaviour && behaviour->actionType != FIELD_FORMATION_BEHAVIOUR::None)
                roles.push_back(slot);
        return roles;
    };
    const std::vector<int> before = moved();

    Match::MatchProtocol protocol(gm.get());
    Net::PacketWriter pw;
    for (float v : {0.0f, 1.0f, 0.3f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}) pw.Serialize(v);
    pw.Serialize(static_cast<uint8_t>(batter_swing::miss));
    pw.Serialize(static_cast<uint8_t>(0));
    pw.Serialize(false);
    pw.Serialize(0.0f);
    pw.Serialize(0.0f);
    pw.Serialize(static_cast<uint8_t>(Match::HitResult::Strike));
    pw.Serialize(false);
    pw.Serialize(static_cast<uint8_t>(0));
    Net::PacketRead reader(pw.TakeBody());
    ASSERT_TRUE(protocol.OnRecvMessageAx(10046, reader));
    EXPECT_EQ(moved(), before) << "fielders with a move after the miss";
}
