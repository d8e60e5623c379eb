/*
 * Tests the static hub that owns the managers and the actors. Actors are created through it, found
 * again by role through runner and defender slots, and moved or hidden by role. Because this state
 * is static, the fixture's set-up and tear-down separate one test from the next, and a test that
 * destroys the hub has to bring it back. Some tests fill the field with MakeField; others create
 * single actors to check identity and starting places.
 */
#include "engine/core/Transform.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "testing/HubFixture.h"

#include <gtest/gtest.h>

namespace {

using Vark::Mechanism::Instance;
using Vark::Mechanism::Actor;

using Vark::Mechanism::DPlayer;
using Vark::Mechanism::runDirection;
using Role = E_PLAYER_POSITION;

using HubInstanceTest = mechanism_test::HubFixture;

// After Destroy the static handles must be empty and lookups must return null instead of old
// objects.
TEST_F(HubInstanceTest, TheHubHandsOutItsManagersWhileLiveAndNothingAfterDestroy) {
    EXPECT_TRUE(Instance::DEFENSE_MANAGER);
    EXPECT_TRUE(Instance::OFFENSE_MANAGER);
    EXPECT_TRUE(Instance::EVENT_MANAGER);
    EXPECT_TRUE(Instance::INFO_CONTAINER);
    EXPECT_TRUE(Instance::BALL_MANAGER);
    EXPECT_TRUE(Instance::CALLBACK_MANAGER);
    EXPECT_TRUE(Instance::OPTION);
    EXPECT_EQ(Instance::CALLBACK_MANAGER->GetAction(), nullptr);
    EXPECT_EQ(Instance::CALLBACK_MANAGER->GetSender(), nullptr);
    MakeField();
    // Nine fielders, the batter and three runners make 13.
    EXPECT_EQ(Instance::ActorCount(), 13u);

    Instance::Destroy();
    EXPECT_FALSE(Instance::DEFENSE_MANAGER);
    EXPECT_FALSE(Instance::OFFENSE_MANAGER);
    EXPECT_FALSE(Instance::EVENT_MANAGER);
    EXPECT_FALSE(Instance::INFO_CONTAINER);
    EXPECT_FALSE(Instance::BALL_MANAGER);
    EXPECT_FALSE(Instance::CALLBACK_MANAGER);
    EXPECT_FALSE(Instance::OPTION);
    EXPECT_EQ(Instance::ActorCount(), 0u);
    EXPECT_EQ(Instance::GetActor(Role::ePP_P), nullptr);
    EXPECT_EQ(Instance::GetRunner(Role::ePP_BATTER), nullptr);
    // Creating an actor on a destroyed hub must yield nothing, and must not bring the hub back by
    // itself.
    EXPECT_FALSE(Instance::CreateActor(true, 1, {}, Role::ePP_P, false, PlayerPitcherHand::R_Over, nullptr, 0, 0, 0));
    // Restores a live hub, so that the fixture's tear-down meets the state it normally finds.
    Instance::Initialize();
}

// An actor's identity is his team plus the player number in the second argument. Home 5 and away 5
// are two actors, while a second call for home 5 returns the first object with its details
// updated.
TEST_F(HubInstanceTest, ActorsAreKeptByTeamAndPlayerAndReusedOnARoleChange) {
    // TOTAL is no real role. The call must fail before it stores anything, hence the count of 0.
    EXPECT_FALSE(Instance::CreateActor(true, 5, {}, Role::TOTAL, false, PlayerPitcherHand::R_Over, nullptr, 0, 0, 0));
    EXPECT_EQ(Instance::ActorCount(), 0u);

    auto first = Instance::CreateActor(true, 5, {}, Role::ePP_SS, false, PlayerPitcherHand::R_Over, nullptr, 1, 2, 3);
    // Role, hand and the three trailing ids all differ from the first call, so the checks below
    // can tell updated values from old ones. The unique id of 5 is a separate value that merely
    // equals the player number.
    auto again = Instance::CreateActor(true, 5, {}, Role::ePP_2B, true, PlayerPitcherHand::L_Side, nullptr, 4, 5, 6);
    auto away = Instance::CreateActor(false, 5, {}, Role::ePP_SS, false, PlayerPitcherHand::R_Over, nullptr, 0, 0, 0);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, away);
    EXPECT_EQ(Instance::ActorCount(), 2u);
    EXPECT_EQ(again->playerRole, Role::ePP_2B);
    EXPECT_TRUE(again->isLeftHand);
    EXPECT_EQ(again->uniformTID, 4);
    EXPECT_EQ(again->playerUniqueTID, 5);
    EXPECT_EQ(again->cardTID, 6);
    EXPECT_TRUE(again->isHomeTeam);
    EXPECT_FALSE(away->isHomeTeam);
}

TEST_F(HubInstanceTest, AFigureStartsAtItsTeamsDugout) {
    // Must be set before the actors are created, because the starting place is chosen at creation.
    // With the home dugout on the first base side, home starts at x 22 and away at x -22.
    Info().SetHomeDugOut1B(true);
    auto home = Instance::CreateActor(true, 1, engine::Object::Create("Home"), Role::ePP_P, false,
                                      PlayerPitcherHand::R_Over, nullptr, 0, 0, 0);
    auto away = Instance::CreateActor(false, 1, engine::Object::Create("Away"), Role::ePP_BATTER, false,
                                      PlayerPitcherHand::R_Over, nullptr, 0, 0, 0);
    ASSERT_TRUE(home->model);
    ASSERT_TRUE(away->model);
    EXPECT_EQ(home->model->GetPosition(), engine::Vector3(22.0f, 0.3f, -3.0f));
    EXPECT_EQ(away->model->GetPosition(), engine::Vector3(-22.0f, 0.3f, -3.0f));
    EXPECT_TRUE(home->actorAnim);
}

// Runners and fielders live in separate slots, and one lookup by role has to serve both.
TEST_F(HubInstanceTest, RolesAreFoundThroughTheRunnerSlotsAndTheDefenderSlots) {
    MakeField();
    Actor* second = Instance::GetActor(Role::ePP_RUNNER_2B);
    ASSERT_TRUE(second);
    EXPECT_EQ(Instance::OFFENSE_MANAGER->GetRunner(Role::ePP_RUNNER_2B)->GetActor(), second);
    EXPECT_EQ(second->aiRunner->runState(), runDirection::OnBatterBox);

    // The first baseman found by his role even from another slot.
    DPlayer* firstBaseman = Instance::GetDPlayer(2);
    // First base normally sits in slot 2, one below its role number. Moving the man to slot 6
    // overwrites the left fielder, so his own role must still find him, while the role for left
    // field now finds nobody.
    Instance::SetDPlayer(2, nullptr);
    Instance::SetDPlayer(6, firstBaseman);
    EXPECT_EQ(Instance::GetActor(Role::ePP_1B), firstBaseman->GetActor());
    EXPECT_EQ(Instance::GetDPlayer(Role::ePP_1B), firstBaseman);
    EXPECT_EQ(Instance::GetActor(Role::ePP_LF), nullptr);

    // Slots run from 0 to 8. Writes to 9 and -1 are ignored, and reads there give null.
    Instance::SetDPlayer(9, firstBaseman);
    Instance::SetDPlayer(-1, firstBaseman);
    EXPECT_EQ(Instance::GetDPlayer(9), nullptr);
    EXPECT_EQ(Instance::GetDPlayer(-1), nullptr);
    EXPECT_EQ(Instance::GetActor(Role::ePP_JUDGE_H), nullptr);
    EXPECT_EQ(Instance::GetRunner(Role::ePP_P), nullptr);

    // Destroying a runner frees the slot and clears the role, but the actor himself lives on, so
    // his pointer may still be read.
    Instance::DestroyRunner(Role::ePP_RUNNER_2B);
    EXPECT_EQ(Instance::GetActor(Role::ePP_RUNNER_2B), nullptr);
    EXPECT_EQ(second->playerRole, Role::ePP_NONE);
}

// The second argument spares the runners on the bases, 11 to 13, but not the batter, role 10.
TEST_F(HubInstanceTest, HidingEveryoneCanSpareTheRunners) {
    MakeField(false);
    Instance::SetAllActorActive(false, true);
    for (int role = 1; role <= 10; ++role) EXPECT_FALSE(Instance::IsActorActive(static_cast<Role>(role))) << role;
    for (int role = 11; role <= 13; ++role) EXPECT_TRUE(Instance::IsActorActive(static_cast<Role>(role))) << role;
    Instance::SetAllActorActive(true, false);
    for (int role = 1; role <= 13; ++role) EXPECT_TRUE(Instance::IsActorActive(static_cast<Role>(role))) << role;
    Instance::SetActorActive(Role::ePP_CF, false);
    EXPECT_FALSE(Instance::IsActorActive(Role::ePP_CF));
    // A role with no actor counts as inactive.
    EXPECT_FALSE(Instance::IsActorActive(Role::ePP_COACH_1B));
}

// Covers both ways to place a figure: one turns it to a fixed direction, the other takes the
// angles.
TEST_F(HubInstanceTest, PlacementTurnsTheFigure) {
    MakeField(false);
    Instance::SetActorPosAndResetRotate(Role::ePP_CF, engine::Vector3(0.0f, 0.0f, 90.0f), true);
    const Actor* centre = Instance::GetActor(Role::ePP_CF);
    EXPECT_EQ(centre->model->GetPosition(), engine::Vector3(0.0f, 0.0001f, 90.0f));
    // Rotating the forward axis gives the direction the figure faces. A z of -1 means that the
    // centre fielder at z 90 looks back towards the origin. Note also that he was placed at height
    // 0 and ends at 0.0001.
    const engine::Vector3 forward = centre->model->sceneObject->transform()->rotation() * engine::Vector3(0, 0, 1);
    EXPECT_NEAR(forward.z, -1.0f, 1e-5f);
    Instance::SetActorPosAndRotate(Role::ePP_SS, engine::Vector3(-8.0f, 0.5f, 30.0f), engine::Vector3(0.0f, 90.0f, 0.0f));
    const Actor* shortstop = Instance::GetActor(Role::ePP_SS);
    // A turn of 90 degrees about y swings forward from +z to +x; here the given height of 0.5 is
    // kept as it is.
    const engine::Vector3 facing = shortstop->model->sceneObject->transform()->rotation() * engine::Vector3(0, 0, 1);
    EXPECT_NEAR(facing.x, 1.0f, 1e-5f);
    EXPECT_EQ(shortstop->model->GetPosition(), engine::Vector3(-8.0f, 0.5f, 30.0f));
}

} // namespace
