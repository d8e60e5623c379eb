// The figures manager in a headless match built by the game manager: the players put on the
// field are bound to mechanics actors of their roles, with their attribute tables, and are served
// by field position.
#include "figure/PlayerManager.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "mechanism/Actor.h"
#include "mechanism/behaviours/AnimatorEvent.h"
#include "mechanism/hub/Instance.h"
#include "model/PlayerBase.h"
#include "testing/PlayModuleFixture.h"

#include <gtest/gtest.h>

namespace {

using flow_test::GameStateType;
using flow_test::PlayModuleType;
using Role = E_PLAYER_POSITION;

// The match itself (gm, data, state(), Start, Step) comes from the base fixture; this class only
// adds the way to a known point, where both sides are on the field and a batter is up.
class PlayerFigureMatch : public flow_test::PlayModuleMatch {
protected:
    // Starts a watched match and steps it to the first pitch's wait for the batter.
    void StartToFirstPitch() {
        Start(PlayModuleType::SingleView);
        // The bound of 120 * 50 = 6000 steps makes a match that never gets there fail the
        // assertion below instead of hanging the run.
        for (int i = 0; i < 120 * 50 && state() != GameStateType::Ready2Hit; ++i) {
            Step();
            // The comparison state is left by hand, so the loop does not depend on anything else
            // ending it.
            if (state() == GameStateType::PlayerCompare) gm->SetGameState(GameStateType::Ready2Hit, false);
        }
        // A fatal assertion returns without a value, so this helper has to stay void.
        ASSERT_EQ(state(), GameStateType::Ready2Hit);
    }
};

TEST_F(PlayerFigureMatch, FieldedPlayersAreBoundToActorsOfTheirRolesWithTheirAttributes) {
    StartToFirstPitch();
    Match::Team* defense = gm->defenseTeam();
    Match::Team* attack = gm->attackTeam();
    ASSERT_TRUE(defense && attack);
    struct Case {
        Role role;
        Match::Player* expected;
    };
    std::vector<Case> cases = {{Role::ePP_BATTER, attack->curBatter().get()}};
    // The same number is cast to both enums, so the cases hold only while Role and PlayerPosition
    // number the nine field positions alike.
    for (int value = 1; value <= 9; ++value)
        cases.push_back({static_cast<Role>(value), defense->GetDefender(static_cast<PlayerPosition>(value)).get()});

    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.role));
        ASSERT_NE(c.expected, nullptr);
        Match::Player* player = gm->playerMgr->GetPlayer(c.role);
        // Identity is compared, not content: the manager must hand out the team's own player
        // object, not a copy of it.
        EXPECT_EQ(player, c.expected);
        ASSERT_TRUE(player->actor);
        EXPECT_EQ(player->actor->playerRole, c.role);
        EXPECT_EQ(player->actor->cardTID, player->cardTID());
        EXPECT_EQ(player->actor->isHomeTeam, player->isHomeTeam);
        ASSERT_TRUE(player->playerAttribute);
        // Both sides are addresses, so the player's table has to read the very attribute object
        // his actor holds; an equal copy would fail.
        EXPECT_EQ(player->playerAttribute->actorAttrib(), player->actor->actorAttrib.get());
    }
    // The fielders hold the defender slots; the batter is the runner at the plate.
    Vark::Mechanism::Actor* pitcher = Vark::Mechanism::Instance::GetActor(Role::ePP_P);
    ASSERT_NE(pitcher, nullptr);
    EXPECT_EQ(pitcher, defense->pitcher()->actor.get());
    EXPECT_NE(pitcher->dPlayer, nullptr);
    EXPECT_NE(attack->curBatter()->actor->aiRunner, nullptr);
}

TEST_F(PlayerFigureMatch, PositionsWithoutAFieldedPlayerAnswerNone) {
    StartToFirstPitch();
    // ePP_NONE and TOTAL are asked for as well, so the lookup has to cope with values that stand
    // for no position.
    for (Role role : {Role::ePP_NONE, Role::ePP_RUNNER_2B, Role::ePP_JUDGE_H, Role::ePP_COACH_1B, Role::ePP_RUNNER_TOTAL,
                      Role::TOTAL})
        EXPECT_EQ(gm->playerMgr->GetPlayer(role), nullptr) << engine::EnumName(role);
}

TEST_F(PlayerFigureMatch, ASimulatedMatchBindsNoActors) {
    gm = std::make_unique<Match::GameManager>();
    // The assignment above destroys any earlier manager, and gm owns the new one; the global
    // pointer must follow before Initialize runs, or it would still point at the old object.
    Match::Instance::gameMgr = gm.get();
    ASSERT_TRUE(gm->Initialize(data.get(), true));
    // The create calls are made directly, so the empty results below come from the calls
    // themselves and not from their never being reached.
    gm->playerMgr->CreatePitcher();
    gm->playerMgr->CreateDefender();
    gm->playerMgr->CreateBatter();
    EXPECT_EQ(Vark::Mechanism::Instance::GetActor(Role::ePP_P), nullptr);
    EXPECT_FALSE(gm->defenseTeam()->pitcher()->actor);
    EXPECT_TRUE(gm->playerMgr->listHomePlayer.empty());
    EXPECT_TRUE(gm->playerMgr->listAwayPlayer.empty());
}

TEST_F(PlayerFigureMatch, TheBattersHandFollowsHisStanceAndASwitchHitterFacesThePitchersArm) {
    StartToFirstPitch();
    Match::Player* batter = gm->attackTeam()->curBatter().get();
    Match::Player* pitcher = gm->defenseTeam()->pitcher().get();
    ASSERT_TRUE(batter && pitcher && batter->playerBase->playerData && pitcher->playerBase->playerData);
    struct Case {
        PlayerHand batting;
        PlayerPitcherHand pitching;
        bool left;
    };
    // Only the batting half of the hand counts: RTLH bats left although he throws right. The
    // two-way hitters take the side opposite the pitcher's arm, so RTBH is left against R_Side but
    // right against L_Over.
    const Case cases[] = {{PlayerHand::RTRH, PlayerPitcherHand::L_Over, false}, {PlayerHand::LTLH, PlayerPitcherHand::R_Over, true},
                          {PlayerHand::RTLH, PlayerPitcherHand::L_Side, true},  {PlayerHand::RTBH, PlayerPitcherHand::R_Side, true},
                          {PlayerHand::LTBH, PlayerPitcherHand::L_Under, false}, {PlayerHand::RTBH, PlayerPitcherHand::L_Over, false}};
    for (const Case& c : cases) {
        batter->playerBase->playerData->hithand = c.batting;
        pitcher->playerBase->playerData->throwhand = c.pitching;
        // The hand is worked out when the batter is created, so both rows have to be changed
        // first. The pitcher is not created again; his changed row alone turns the result.
        gm->playerMgr->CreateBatter();
        ASSERT_TRUE(batter->actor);
        EXPECT_EQ(batter->actor->isLeftHand, c.left) << engine::EnumName(c.batting) << " " << engine::EnumName(c.pitching);
        EXPECT_EQ(batter->isLeftHand, c.left);
    }
}

TEST_F(PlayerFigureMatch, TheRunnerIsTheBatterWhoseCardHisActorCarries) {
    StartToFirstPitch();
    Match::Team* attack = gm->attackTeam();
    // The batter before the current one, wrapping round the nine: order 4 gives 12 % 9 = 3 and
    // order 0 gives 8. Adding 8 instead of subtracting 1 keeps the remainder from going negative.
    const int card = attack->FindBatterByIndex((attack->curBattingOrder + 8) % 9)->cardTID();
    // First base is empty beforehand, so the runner found below can only come from CreateRunner.
    EXPECT_EQ(gm->playerMgr->GetPlayer(Role::ePP_RUNNER_1B), nullptr);
    gm->playerMgr->CreateRunner(Role::ePP_RUNNER_1B, card);
    Match::Player* runner = gm->playerMgr->GetPlayer(Role::ePP_RUNNER_1B);
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->cardTID(), card);
    EXPECT_EQ(runner->actor->playerRole, Role::ePP_RUNNER_1B);
    // A card that does not bat for the side, or a role that is not a runner's, makes nobody.
    gm->playerMgr->CreateRunner(Role::ePP_RUNNER_2B, -5);
    gm->playerMgr->CreateRunner(Role::ePP_BATTER, card);
    EXPECT_EQ(gm->playerMgr->GetPlayer(Role::ePP_RUNNER_2B), nullptr);
    // The second refused call used this runner's own card, so his actor must still have its old
    // role.
    EXPECT_EQ(runner->actor->playerRole, Role::ePP_RUNNER_1B);
}

TEST_F(PlayerFigureMatch, LoadingAMatchBindsTheAnimationEventsAndASimulatedOneDoesNot) {
    using Type = Vark::Mechanism::AnimatorEvent::Type;
    Vark::Mechanism::AnimatorEvent& events = *Vark::Mechanism::ActorAnimation::AnimEvent();
    // The event table is shared and outlives a single manager, so bindings left by an earlier
    // match are cleared before the empty lists are checked.
    events.Remove();
    gm = std::make_unique<Match::GameManager>();
    Match::Instance::gameMgr = gm.get();
    ASSERT_TRUE(gm->Initialize(data.get(), true));
    for (int t = 0; t < 11; ++t) EXPECT_TRUE(events.Actions(static_cast<Type>(t)).empty()) << t;
    gm->Destroy();
    // The data went into the simulated match, so the watched one starts from a fresh set, made
    // after the old manager has shut down.
    NewData();
    Start(PlayModuleType::SingleView);
    // Each type gets exactly one action except StealBase, which stays unbound.
    for (int t = 0; t < 11; ++t)
        EXPECT_EQ(events.Actions(static_cast<Type>(t)).size(), t == static_cast<int>(Type::StealBase) ? 0u : 1u) << t;
    // A second load binds them anew, not twice.
    gm->playerMgr->Load();
    EXPECT_EQ(events.Actions(Type::Hit).size(), 1u);
}

} // namespace
