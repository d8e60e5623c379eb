#include "engine/core/Random.h"
#include "figure/PlayerManager.h"
#include "match/acts/ActState.h"
#include "match/acts/GameAct.h"
#include "match/game/GameState.h"
#include "match/team/Player.h"
#include "match/tests/RulesTestMatch.h"
#include "mechanism/Actor.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/RunnerAI.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/DefaultRunnerConstTBL.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using Match::BaseType;
using Match::HitResult;
using Match::TurnResult;
using Vark::Mechanism::AI_REPORT;
using MInstance = Vark::Mechanism::Instance;
using Role = E_PLAYER_POSITION;

// The rules match with runners and fielders registered in the play mechanics.
class PitchEvents : public rules_test::RulesMatch {
protected:
    // The base fixture goes first because the game state and the figures manager are both built on
    // its match. A batter-runner is registered for every test, so later calls may fetch the
    // batter's runner without a null check.
    void SetUp() override {
        RulesMatch::SetUp();
        gm->gameState = std::make_unique<Match::GameState>(gm.get());
        gm->playerMgr = std::make_unique<PlayerManager>(gm.get());
        Runner(Role::ePP_BATTER);
    }
    void TearDown() override {
        actors.clear();
        RulesMatch::TearDown();
    }
    Vark::Mechanism::RunnerAI& Runner(Role role) {
        auto actor = std::make_shared<Vark::Mechanism::Actor>();
        actor->SetPlayerPosition(role);
        actor->aiRunner = std::make_unique<Vark::Mechanism::RunnerAI>();
        actor->aiRunner->Initialize(actor.get());
        actor->aiRunner->SetPlayerRoleOnly(role);
        const int base = role == Role::ePP_BATTER ? 0 : static_cast<int>(role) - 10;
        actor->aiRunner->SetStartBase(static_cast<MBaseType>(base));
        actor->aiRunner->SetCurrentBase(static_cast<MBaseType>(base));
        actor->aiRunner->SetTargetBaseOnly(static_cast<MBaseType>(base + 1));
        actor->aiRunner->SetRunDirection(static_cast<Vark::Mechanism::runDirection>(base + 1));
        // The runner on base n is the batter n places up the order; the figures manager binds
        // him first, then the stand-in takes the slot with his card.
        if (role != Role::ePP_BATTER) {
            // With the order at 0, the runner on first is slot (0 + 9 - 1) % 9 = 8 and the one on
            // third is slot 6; the added 9 keeps the sum from going negative near the top of the
            // order.
            const int slot = (gm->attackTeam()->curBattingOrder + 9 - base) % 9;
            const int card = gm->attackTeam()->FindBatterByIndex(slot)->cardTID();
            gm->playerMgr->CreateRunner(role, card);
            actor->cardTID = card;
        }
        // The mechanics receive a plain pointer that owns nothing, so the actor must also go into
        // the actors list or the runner would be gone when this method returns.
        MInstance::SetRunner(actor->aiRunner.get());
        actors.push_back(actor);
        return *actor->aiRunner;
    }
    // Registers a fielder in the mechanics, whose slots are numbered one below the role's own
    // value. As with runners, only a plain pointer is handed over and the actors list keeps the
    // fielder alive.
    void Fielder(Role role) {
        auto actor = std::make_shared<Vark::Mechanism::Actor>();
        actor->SetPlayerPosition(role);
        actor->SetDefenseAI();
        MInstance::SetDPlayer(static_cast<int>(role) - 1, actor->dPlayer.Get());
        actors.push_back(actor);
    }
    Match::GameAct::Steal& steal() { return *act().steal; }
    Match::GameAct::Hold& hold() { return *act().hold; }
    Match::GameStateType state() { return gm->GetGameState(); }

    std::vector<std::shared_ptr<Vark::Mechanism::Actor>> actors;
};

// ---- steals ----

TEST_F(PitchEvents, NoRunnerNoStealWishAndNoDelay) {
    // Only the batter is registered here, so every base asked about is empty: the wish must be
    // false and the delay exactly zero, with no tolerance.
    for (Role role : {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B}) {
        EXPECT_FALSE(steal().IsEnableStealAI(role));
        EXPECT_EQ(steal().CalcStealDelayTime(role), 0.0f);
    }
}

// The first two checks hold every delay within 30 percent of the table's base value, with a hair
// of room for float rounding. The last two make sure the scatter is really used: a constant delay
// would pass the bounds but fail here. With a base of 1.0, all draws lie in 0.7 to 1.3, and at
// least one must fall below 0.8 and one above 1.2.
TEST_F(PitchEvents, StealDelayScattersAroundTheBaseDelay) {
    Runner(Role::ePP_RUNNER_1B);
    const float base = DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::Steal_DelayTime);
    float low = 1e9f, high = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const float d = steal().CalcStealDelayTime(Role::ePP_RUNNER_1B);
        low = std::min(low, d);
        high = std::max(high, d);
    }
    EXPECT_GE(low, base * 0.7f - 1e-5f);
    EXPECT_LE(high, base * 1.3f + 1e-5f);
    EXPECT_LT(low, base * 0.8f);
    EXPECT_GT(high, base * 1.2f);
}

// A runner who would clearly lose the race (standing far off) almost never goes; with two outs
// and a full count the chance class and the score drop out and the runner goes with the pitch.
TEST_F(PitchEvents, StealWishByRaceAndSituation) {
    Fielder(Role::ePP_P);
    Fielder(Role::ePP_C);
    Runner(Role::ePP_RUNNER_1B);
    // Gives the share of 2000 asks in which the runner wants to go. The runner and fielders stay
    // the same between calls, so only outs and count can change the result. A share under 0.01
    // means fewer than 20 wishes, and one over 0.5 means more than 1000.
    auto share = [&](int outs, int balls, int strikes) {
        info().SetOutCount(outs);
        info().SetBallCount(balls);
        info().SetStrikeCount(strikes);
        int wishes = 0;
        for (int i = 0; i < 2000; ++i) wishes += steal().IsEnableStealAI(Role::ePP_RUNNER_1B) ? 1 : 0;
        return wishes / 2000.0f;
    };
    EXPECT_LT(share(0, 0, 0), 0.01f);
    EXPECT_GT(share(2, 3, 2), 0.5f);
    // One out short of the full-count rule: the race decides again.
    EXPECT_LT(share(1, 3, 2), 0.01f);
}

// The runner on second is given a delay of 0.4 but no steal, and the mechanics must show 0 for
// him: a delay is passed on only with an order. Indexes 0, 1 and 2 stand for the runners starting
// from first, second and third. The reset has to clear both sides, the mechanics' orders and the
// act's own flags.
TEST_F(PitchEvents, StealOrdersReachThePlayMechanics) {
    steal().isSteal1Bto2B = true;
    steal().delayTime1Bto2B = 0.2f;
    steal().isSteal2Bto3B = false;
    steal().delayTime2Bto3B = 0.4f;
    steal().isSteal3BtoHB = true;
    steal().delayTime3BtoHB = 0.3f;
    steal().OnStealRunner();
    const auto& shared = *MInstance::INFO_CONTAINER;
    EXPECT_TRUE(shared.GetIsSteal(0));
    EXPECT_FLOAT_EQ(shared.GetStealDelayTime(0), 0.2f);
    EXPECT_FALSE(shared.GetIsSteal(1));
    EXPECT_EQ(shared.GetStealDelayTime(1), 0.0f);
    EXPECT_TRUE(shared.GetIsSteal(2));
    steal().OnResetRunner();
    EXPECT_FALSE(shared.IsStealState());
    EXPECT_FALSE(steal().isSteal1Bto2B);
}

// A steal stands only if the base ahead is empty or its runner goes too, and the check has to work
// back from third. When third stays, the runner on second loses his steal, which leaves second
// occupied, so the runner on first loses his as well.
TEST_F(PitchEvents, NetworkCheckDropsStealsIntoAnOccupiedBase) {
    struct Case {
        const char* name;
        std::vector<Role> runners;
        // The s flags are the steals asked for from first, second and third; the e flags are those
        // left after the check.
        bool s1, s2, s3;
        bool e1, e2, e3;
    };
    const Case cases[] = {
        {"first steals, second stays", {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B}, true, false, false, false, false, false},
        {"double steal", {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B}, true, true, false, true, true, false},
        {"third stays: both dropped",
         {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B}, true, true, false, false, false, false},
        {"triple steal", {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B}, true, true, true, true, true, true},
        {"first and third, first steals", {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_3B}, true, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runners registered by the previous case would still be standing on their bases. After
        // the triple steal, a leftover runner on second who is not going would wrongly stop the
        // steal from first in the last case.
        for (Role role : {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B}) MInstance::DestroyRunner(role);
        for (Role role : c.runners) Runner(role);
        steal().isSteal1Bto2B = c.s1;
        steal().isSteal2Bto3B = c.s2;
        steal().isSteal3BtoHB = c.s3;
        steal().OnVerifyStealState();
        EXPECT_EQ(steal().isSteal1Bto2B, c.e1);
        EXPECT_EQ(steal().isSteal2Bto3B, c.e2);
        EXPECT_EQ(steal().isSteal3BtoHB, c.e3);
    }
}

// The isEnable flags are the wishes and the isSteal flags the orders made from them; second has no
// wish, so it must get no order.
TEST_F(PitchEvents, ComputerStealOrdersFollowTheWishesUnlessDisabled) {
    steal().isEnable1Bto2B = true;
    steal().isEnable3BtoHB = true;
    steal().CheckStealBaseByAI();
    EXPECT_TRUE(steal().isSteal1Bto2B);
    EXPECT_FALSE(steal().isSteal2Bto3B);
    EXPECT_TRUE(steal().isSteal3BtoHB);
    steal().OnResetRunner();
    // The wish is set again after the reset, so that only the option can be what holds the order
    // back.
    steal().isEnable1Bto2B = true;
    MInstance::OPTION->SetFlag(Vark::Mechanism::Option::Flag::Disable_AI_Steal);
    steal().CheckStealBaseByAI();
    EXPECT_FALSE(steal().isSteal1Bto2B);
}

// ---- pick-offs ----

TEST_F(PitchEvents, ComputerPickOffTargets) {
    // A target of Max means no throw at all. The rows amount to this: the computer throws to first
    // or second only when the base ahead of that runner is empty, never to third, and not with two
    // outs and a full count. With first and second occupied, the runner on first is blocked, so
    // the throw goes to second.
    struct Case {
        const char* name;
        std::vector<Role> runners;
        bool twoOutsFullCount;
        BaseType target;
    };
    const Case cases[] = {
        {"bases empty", {}, false, BaseType::Max},
        {"first", {Role::ePP_RUNNER_1B}, false, BaseType::Base_1},
        {"first and third: first only", {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_3B}, false, BaseType::Base_1},
        {"second", {Role::ePP_RUNNER_2B}, false, BaseType::Base_2},
        {"first and second", {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B}, false, BaseType::Base_2},
        {"second and third", {Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B}, false, BaseType::Max},
        {"third never", {Role::ePP_RUNNER_3B}, false, BaseType::Max},
        {"two outs, full count", {Role::ePP_RUNNER_1B}, true, BaseType::Max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Role role : {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B}) MInstance::DestroyRunner(role);
        for (Role role : c.runners) Runner(role);
        info().outCount = c.twoOutsFullCount ? 2 : 0;
        info().ballCount = c.twoOutsFullCount ? 3 : 0;
        info().strikeCount = c.twoOutsFullCount ? 2 : 0;
        // Counts the base chosen in each of the 1000 draws; a base that was never chosen reads as
        // 0.
        std::map<BaseType, int> seen;
        for (int i = 0; i < 1000; ++i) {
            hold().CheckHoldBaseByAI();
            ++seen[hold().holdBase];
        }
        if (c.target == BaseType::Max) {
            EXPECT_EQ(seen[BaseType::Max], 1000);
        } else {
            // A throw over on a few percent of pitches, as real pitchers do.
            EXPECT_GT(seen[c.target], 5);
            EXPECT_LT(seen[c.target], 250);
            // The target and the no-throw result together make up all 1000 draws, so no other base
            // was ever picked.
            EXPECT_EQ(seen[c.target] + seen[BaseType::Max], 1000);
        }
    }
}

// The chosen base is copied into the match info whatever it is, even None or Max; whether a throw
// follows is decided separately, and only first, second and third give one.
TEST_F(PitchEvents, PickOffStartsOnlyForFirstToThird) {
    struct Case {
        BaseType base;
        bool throws;
    };
    const Case cases[] = {{BaseType::None, false},  {BaseType::Base_1, true}, {BaseType::Base_2, true},
                          {BaseType::Base_3, true}, {BaseType::Base_H, false}, {BaseType::Max, false}};
    for (const Case& c : cases) {
        hold().holdBase = c.base;
        hold().OnHoldBase();
        EXPECT_EQ(info().holdBase, c.base);
        EXPECT_EQ(hold().OnActive(), c.throws) << engine::EnumName(c.base);
    }
}

// ---- animation events ----

TEST_F(PitchEvents, ReleaseMovesTheThrowStartIntoTheThrowOnly) {
    struct Case {
        Match::GameStateType from, to;
    };
    // The last two rows end where they began: a release event arriving outside the throw's start
    // must leave the state alone.
    const Case cases[] = {{Match::GameStateType::ThrowStart, Match::GameStateType::Throw},
                          {Match::GameStateType::Ready2Hit, Match::GameStateType::Ready2Hit},
                          {Match::GameStateType::Hold, Match::GameStateType::Hold}};
    for (const Case& c : cases) {
        // The state is written directly, so each case starts in it without running the transitions
        // that normally lead there.
        gm->gameState->state = c.from;
        Match::ActState::OnPitching();
        EXPECT_EQ(state(), c.to) << engine::EnumName(c.from);
    }
}

// The contact is marked active, so only the hit-by-pitch flag can hold the ball back. The second
// half turns that around, with the flag off and an empty contact, so each cause is shown to be
// enough by itself.
TEST_F(PitchEvents, HitEventAfterAHitByPitchLaunchesNothing) {
    gm->gameState->state = Match::GameStateType::Throw;
    Match::HitInfo hit;
    hit.active = true;
    info().SetHitInfo(hit);
    info().SetHitByPitch(true);
    Match::ActState::OnHitBall();
    EXPECT_EQ(state(), Match::GameStateType::Throw);
    // No contact at all: nothing either.
    info().SetHitByPitch(false);
    info().SetHitInfo(Match::HitInfo());
    Match::ActState::OnHitBall();
    EXPECT_EQ(state(), Match::GameStateType::Throw);
}

// ---- the end of a pitch ----

TEST_F(PitchEvents, EndOfAPitchByResult) {
    struct Case {
        const char* name;
        HitResult result;
        int balls, strikes;
        bool ibb;
        int ballsAfter, strikesAfter, outsAfter;
        TurnResult turn;
    };
    // Only a plain ball or strike moves the count, as from 2-1 to 3-1. A third strike leaves the
    // strikes at 2 and adds an out, and a walk leaves the balls where they were, so the count is
    // not cleared at this step. Both walks carry the same hit result; the intentional flag alone
    // tells their turn results apart.
    const Case cases[] = {
        {"strike", HitResult::Strike, 1, 1, false, 1, 2, 0, TurnResult::Strike},
        {"ball", HitResult::Ball, 2, 1, false, 3, 1, 0, TurnResult::Ball},
        {"third strike", HitResult::StrikeOut, 1, 2, false, 1, 2, 1, TurnResult::StrikeOut},
        {"hit by pitch", HitResult::HitByPitch, 0, 0, false, 0, 0, 0, TurnResult::HitByPitch},
        {"walk", HitResult::Balls, 3, 0, false, 3, 0, 0, TurnResult::BaseOnBalls},
        {"intentional walk", HitResult::Balls, 4, 0, true, 4, 0, 0, TurnResult::IntentionalWalk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info().SetOutCount(0);
        info().SetBallCount(c.balls);
        info().SetStrikeCount(c.strikes);
        info().isIBB = c.ibb;
        info().SetHitResult(c.result);
        // All cases share one batter-runner, so an out left on him by an earlier case is cleared
        // before the next pitch ends.
        MInstance::GetRunner(Role::ePP_BATTER)->SetOutFlag(false);
        // Set anew for each case, so the last check can tell a steal that was kept from one that
        // was cleared. An ordinary walk keeps it.
        steal().isSteal1Bto2B = true;
        Match::ActState::OnThrowEnd();
        EXPECT_EQ(info().ballCount, c.ballsAfter);
        EXPECT_EQ(info().strikeCount, c.strikesAfter);
        EXPECT_EQ(info().outCount, c.outsAfter);
        EXPECT_EQ(info().turnResult, c.turn);
        // A hit batter or an intentional walk clears the steals.
        EXPECT_EQ(steal().isSteal1Bto2B, !(c.result == HitResult::HitByPitch || c.ibb));
    }
}

TEST_F(PitchEvents, FieldingErrorValuesLieInTheirRanges) {
    using A = AIDefenseConstantsType;
    // The smaller and larger of the two table values are sorted out below, so the check holds
    // whichever way round the table gives them.
    const float d1 = AIDefenseConstTBL::GetData(A::ERR_BOUNCE_DIGREE_MIN), d2 = AIDefenseConstTBL::GetData(A::ERR_BOUNCE_DIGREE_MAX);
    for (int i = 0; i < 500; ++i) {
        Match::ActState::SetErrorChance();
        EXPECT_GE(info().errorTunnelChance, 0.0f);
        EXPECT_LE(info().errorTunnelChance, 100.0f);
        EXPECT_GE(info().errorFumbleChance, 0.0f);
        EXPECT_LE(info().errorFumbleChance, 100.0f);
        EXPECT_GE(info().errorLRDegeree, std::min(d1, d2));
        EXPECT_LE(info().errorLRDegeree, std::max(d1, d2));
        EXPECT_GE(info().errorLHDegeree, 5);
        EXPECT_LE(info().errorLHDegeree, 29);
        // The table's speed limits lose any fraction before the comparison, so a limit of 12.7
        // would count as 12.
        EXPECT_GE(info().errorPower, static_cast<int>(AIDefenseConstTBL::GetData(A::ERR_BOUNCE_SPEED_MIN)));
        EXPECT_LE(info().errorPower, static_cast<int>(AIDefenseConstTBL::GetData(A::ERR_BOUNCE_SPEED_MAX)));
    }
}

// ---- reports ----

TEST_F(PitchEvents, OutAndSafeRulings) {
    // The safe ruling comes first because the out marks the runner for good in this test: the
    // count stays at 0, then goes to 1, and the ruling on the empty third base must not make it 2.
    Vark::Mechanism::RunnerAI& runner = Runner(Role::ePP_RUNNER_1B);
    Match::ActState::OnJudgeRunnerOut(Role::ePP_RUNNER_1B, false, false);
    EXPECT_EQ(info().turnResult, TurnResult::Safe);
    EXPECT_EQ(info().outCount, 0);
    EXPECT_FALSE(runner.isOut());
    Match::ActState::OnJudgeRunnerOut(Role::ePP_RUNNER_1B, true, false);
    EXPECT_EQ(info().turnResult, TurnResult::Out);
    EXPECT_EQ(info().outCount, 1);
    EXPECT_TRUE(runner.isOut());
    // A role without a runner changes nothing.
    Match::ActState::OnJudgeRunnerOut(Role::ePP_RUNNER_3B, true, false);
    EXPECT_EQ(info().outCount, 1);
}

TEST_F(PitchEvents, FieldingReportsThatAreIgnored) {
    // This setup is shared with the caught foul at the end, which does count as an out. That shows
    // the reports get through, so the unchanged counts in the cases come from each case's own
    // situation.
    gm->homeTeam->controlType = Match::ControlType::AI;
    info().SetMainClient(true);
    Match::Player* hitter = batter().get();
    struct Case {
        const char* name;
        int outs;
        bool foul;
        HitResult result;
        // Rows that name no state are played in None; only the last row needs another.
        Match::GameStateType state = Match::GameStateType::None;
    };
    const Case cases[] = {{"after the third out", 3, false, HitResult::GroundBall},
                          {"foul not caught", 0, true, HitResult::Foul},
                          {"home run", 0, false, HitResult::Homerun},
                          {"ground-rule double", 0, false, HitResult::GroundDouble},
                          // The turn was recorded as it ended: a catch coming later changes nothing.
                          {"at the turn's end", 0, false, HitResult::FlyOut, Match::GameStateType::TurnEnd}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info().SetOutCount(c.outs);
        info().SetFoul(c.foul);
        info().SetHitResult(c.result);
        gm->gameState->state = c.state;
        Match::ActState::OnJudgeReport(AI_REPORT::eAR_FLY_CATCH, hitter, 0);
        EXPECT_EQ(info().outCount, c.outs);
    }
    // The last case left the match at the turn's end, where a catch changes nothing, so the state
    // must go back before the catch that should count.
    gm->gameState->state = Match::GameStateType::None;
    // A foul fly caught is an out.
    info().SetOutCount(0);
    info().SetFoul(true);
    info().SetHitResult(HitResult::FlyOut);
    Match::ActState::OnJudgeReport(AI_REPORT::eAR_FLY_CATCH, hitter, 0);
    EXPECT_EQ(info().outCount, 1);
}

TEST_F(PitchEvents, TagAndForceReportsWithoutARunnerToPutOut) {
    gm->homeTeam->controlType = Match::ControlType::AI;
    info().SetMainClient(true);
    info().SetHitResult(HitResult::GroundBall);
    Vark::Mechanism::RunnerAI& runner = Runner(Role::ePP_RUNNER_1B);
    // The runner is already out, so tagging him must not add a second out.
    runner.SetOutFlag(true);
    // The reported player borrows the batter's player data but is set up with an actor in the role
    // of the runner on first, so the reports concern that runner.
    auto first = std::make_shared<Match::Player>(batter()->playerBase, true);
    first->Initialize(false, Actor(Role::ePP_RUNNER_1B), true);
    Match::ActState::OnJudgeReport(AI_REPORT::eAR_DEFENDER_BASE_TAG, first.get(), 2);
    EXPECT_EQ(info().outCount, 0);
    // Nobody forced to third.
    Match::ActState::OnJudgeReport(AI_REPORT::eAR_DEFENDER_BASE_REACH, first.get(), 3);
    EXPECT_EQ(info().outCount, 0);
    // The batter-runner forced to first, not there yet: out.
    Vark::Mechanism::RunnerAI& batterRunner = *MInstance::GetRunner(Role::ePP_BATTER);
    batterRunner.SetForce(true);
    batterRunner.SetBaseReach(false);
    Match::ActState::OnJudgeReport(AI_REPORT::eAR_DEFENDER_BASE_CATCH, first.get(), 1);
    // The count is still 0 before this report, so the single out belongs to the force at first
    // alone.
    EXPECT_EQ(info().outCount, 1);
    EXPECT_TRUE(batterRunner.isOut());
}

TEST_F(PitchEvents, WalkOffGoesStraightToTheScore) {
    gm->homeTeam->controlType = Match::ControlType::AI;
    gm->awayTeam->controlType = Match::ControlType::AI;
    info().SetMainClient(true);
    info().SetHitResult(HitResult::GroundBall);
    // In the bottom of the ninth the home side bats, which is why the reported runner is the home
    // team's current batter.
    info().SetInning(9);
    info().SetInningType(Match::InningType::Bottom);
    Vark::Mechanism::RunnerAI& third = Runner(Role::ePP_RUNNER_3B);
    Match::Player* runnerPlayer = gm->homeTeam->curBatter().get();
    // Stops the test here if there is no batter, since the next line uses the pointer.
    ASSERT_NE(runnerPlayer, nullptr);
    runnerPlayer->Initialize(false, Actor(Role::ePP_BATTER), true);
    // Tied, nobody has scored yet: the play goes on.
    Match::ActState::OnJudgeReport(AI_REPORT::eAR_ATTACKER_BASE_REACH, runnerPlayer, 1);
    EXPECT_EQ(state(), Match::GameStateType::None);
    // The same report is sent before and after this line, so the run from third is the only thing
    // that can turn it into a walk-off.
    third.SetScore(true);
    Match::ActState::OnJudgeReport(AI_REPORT::eAR_ATTACKER_BASE_REACH, runnerPlayer, 1);
    EXPECT_EQ(state(), Match::GameStateType::Score);
    EXPECT_EQ(MInstance::GetRunner(Role::ePP_BATTER)->currentBase(), MBaseType::Base1);
}

TEST_F(PitchEvents, TieBreakRunnersComeFromTheTwoBattersBeforeTheLeadoff) {
    struct Case {
        int order, second, first;
    };
    // The runner on second is two places before the order and the one on first is one place
    // before, wrapping around nine: order 1 gives slots 8 and 0, and order 5 gives 3 and 4.
    const Case cases[] = {{0, 7, 8}, {1, 8, 0}, {5, 3, 4}};
    for (const Case& c : cases) {
        gm->awayTeam->SetBattingOrder(c.order);
        Match::ActState::SetTieBreakingRunner();
        EXPECT_EQ(gm->playerMgr->GetPlayer(Role::ePP_RUNNER_2B), gm->awayTeam->FindBatterByIndex(c.second).get()) << c.order;
        EXPECT_EQ(gm->playerMgr->GetPlayer(Role::ePP_RUNNER_1B), gm->awayTeam->FindBatterByIndex(c.first).get()) << c.order;
    }
    // In the tenth the order starts at index 2: the runners are slots 0 and 1.
    info().SetInning(10);
    Match::ActState::SetTieBreakingRunner();
    // The loop left the order at 5, so the call itself must have moved it to 2 before choosing the
    // runners.
    EXPECT_EQ(gm->awayTeam->curBattingOrder, 2);
    EXPECT_EQ(gm->playerMgr->GetPlayer(Role::ePP_RUNNER_2B), gm->awayTeam->FindBatterByIndex(0).get());
    EXPECT_EQ(gm->playerMgr->GetPlayer(Role::ePP_RUNNER_1B), gm->awayTeam->FindBatterByIndex(1).get());
}

TEST_F(PitchEvents, SituationTestMatchesTheRowsWildcards) {
    // Row 1: a runner on second, any count and score type, score unit -2 to 2.
    info().SetOutCount(1);
    info().SetBallCount(2);
    info().SetStrikeCount(1);
    // The same call comes back true once a runner stands on second, so the empty base is the only
    // reason for this false.
    EXPECT_FALSE(Match::ActState::IsEqualSituation(1, 0, 0));
    Runner(Role::ePP_RUNNER_2B);
    EXPECT_TRUE(Match::ActState::IsEqualSituation(1, 0, 0));
    EXPECT_TRUE(Match::ActState::IsEqualSituation(1, 2, -2));
    EXPECT_FALSE(Match::ActState::IsEqualSituation(1, 0, 3));
    // A row number that is not in the table gives no match instead of failing.
    EXPECT_FALSE(Match::ActState::IsEqualSituation(999999, 0, 0));
    // Row 5: bases empty and behind.
    MInstance::DestroyRunner(Role::ePP_RUNNER_2B);
    // The runner from the first half had to be removed, as this row wants empty bases. The two
    // calls differ only in the score type: 2 fits the row and 1 does not.
    EXPECT_TRUE(Match::ActState::IsEqualSituation(5, 2, -3));
    EXPECT_FALSE(Match::ActState::IsEqualSituation(5, 1, -3));
}

} // namespace
