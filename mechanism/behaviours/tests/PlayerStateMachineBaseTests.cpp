// The behaviour base: state paths and their hashes, binding to the actor when its state machine
// is reset, and following the root with and without a figure.
#include "mechanism/behaviours/batter/PlayerBatterStateBB.h"
#include "mechanism/behaviours/tests/BehaviourFixture.h"

#include <gtest/gtest.h>

namespace behaviour_test {
namespace {

using namespace Vark::Mechanism;

// A behaviour of a machine, with the base's helpers open to the test.
class Probe : public PlayerStateMachineBase {
public:
    explicit Probe(const std::string& path) { SetHashPath(path); }
    using PlayerStateMachineBase::FollowRoot;
};

class PlayerStateMachineBaseTest : public BehaviourFixture {};

TEST_F(PlayerStateMachineBaseTest, StatesAreHashedUnderTheMachinePathAndRecordedOnceWhenAsked) {
    Probe probe("ATTACKER.EVENT.BB");
    EXPECT_EQ(probe.StateMachineHash(), Hash("ATTACKER.EVENT.BB"));
    EXPECT_EQ(probe.GetHashPath("right"), "ATTACKER.EVENT.BB.right");
    EXPECT_TRUE(probe.IsEqualHash("ATTACKER.EVENT.BB"));
    EXPECT_FALSE(probe.IsEqualHash("ATTACKER.EVENT"));
    const int right = probe.AddHash("right", true);
    EXPECT_EQ(right, Hash("ATTACKER.EVENT.BB.right"));
    EXPECT_EQ(probe.FindHash(right), "right");
    // Not recorded without the flag; a second record keeps the first.
    const int left = probe.AddHash("left", false);
    EXPECT_EQ(probe.FindHash(left), "");
    EXPECT_EQ(probe.AddHash("right", true), right);
    EXPECT_EQ(probe.FindHash(right), "right");
    EXPECT_EQ(probe.FindHash(12345), "");
    // Without a path of its own the state path stands after a dot.
    EXPECT_EQ(Probe("").GetHashPath("x"), ".x");
}

TEST_F(PlayerStateMachineBaseTest, BehavioursAreUnboundUntilTheActorsStateMachineIsReset) {
    Figure batter = MakeFigure(E_PLAYER_POSITION::ePP_BATTER, 10, kOffense);
    const auto behaviours = batter.animator->GetBehaviours<PlayerStateMachineBase>();
    ASSERT_FALSE(behaviours.empty());
    for (PlayerStateMachineBase* b : behaviours) {
        EXPECT_EQ(b->actor(), batter.actor);
        EXPECT_TRUE(b->model());
        EXPECT_TRUE(b->aiRunner());
        EXPECT_FALSE(b->dPlayer());
    }
    // A figure reused for another role is bound again.
    Figure runner = MakeFigure(E_PLAYER_POSITION::ePP_RUNNER_2B, 12, kOffense);
    runner.actor->actorAnim->animator = batter.animator;
    runner.actor->actorAnim->ResetStateMachine();
    for (PlayerStateMachineBase* b : behaviours) EXPECT_EQ(b->actor(), runner.actor);
    for (PlayerStateMachineBase* b : behaviours) b->Initialize(nullptr);
    for (PlayerStateMachineBase* b : behaviours) EXPECT_FALSE(b->model());
}

TEST_F(PlayerStateMachineBaseTest, FollowingTheRootMovesTheFigureOrElseTheAnimatorsOwnObject) {
    Figure batter = MakeFigure(E_PLAYER_POSITION::ePP_BATTER, 10, kOffense);
    batter.transform()->SetPosition(engine::Vector3(1, 0, 1));
    engine::Engine::Frame();
    Probe probe("ATTACKER.EVENT.BB");
    // Unbound: the animator's own object; a figure keeps at least 0.0001 of height.
    probe.FollowRoot(*batter.animator, false);
    EXPECT_LT(engine::Vector3::Distance(batter.transform()->position(), batter.animator->rootPosition()), 1e-5f);
    probe.Initialize(batter.actor);
    batter.transform()->SetPosition(engine::Vector3(1, -1, 1));
    engine::Engine::Frame();
    probe.FollowRoot(*batter.animator, true);
    EXPECT_GE(batter.transform()->position().y, 0.0001f);
}

} // namespace
} // namespace behaviour_test
