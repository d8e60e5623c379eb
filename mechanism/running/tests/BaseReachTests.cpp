// Base reach and scoring: runs held while the batter-runner is unjudged, runs that never count,
// the runner queries; and the run and reach states: whether an arrival counts, the overrun check
// near a base, the run-through, the way back of a runner who must return, and the push-back.
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/live/GameScoreboard.h"
#include "mechanism/Utility.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OChangeToBaseInfo.h"
#include "mechanism/running/RunnerAIMotion.h"
#include "mechanism/running/move/RunnerAIMove.h"
#include "mechanism/types/AI_REPORT.h"
#include "testing/RunnerFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace running_test {
namespace {

using namespace Vark::Mechanism;
using engine::Vector3;
using B = MBaseType;
using S = runnerState;
using D = runDirection;
using Role = E_PLAYER_POSITION;
using R = Match::HitResult;

// The reaches reported to the match engine, with the reporting runner's direction then.
class Reports : public CallBackManager::Action {
public:
    struct Entry {
        Role role;
        D direction;
    };
    void OnJudgeReport(AI_REPORT report, Role role, MBaseType) override {
        // Other kinds of report are dropped, so the counts in the tests are counts of base reaches
        // alone.
        if (report != AI_REPORT::eAR_ATTACKER_BASE_REACH) return;
        // The direction is read during the report because it changes afterwards: a run home is
        // reported as RunToH, and the runner then stands on OnBaseH. An empty slot is recorded as
        // None.
        const RunnerAI* runner = Instance::OFFENSE_MANAGER->GetRunner(role);
        entries.push_back({role, runner ? runner->runState() : D::None});
    }
    int Count(Role role) const {
        int n = 0;
        for (const Entry& e : entries) n += e.role == role ? 1 : 0;
        return n;
    }
    std::vector<Entry> entries;
};

class BaseReachTest : public RunnerFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, since the lines after it use the callback manager and the
        // play state.
        RunnerFixture::SetUp();
        Instance::CALLBACK_MANAGER->SetAction(&reports);
        Instance::CALLBACK_MANAGER->SetSender(&records);
        // The default play is a ground ball in play; tests about other plays set their own result
        // over it.
        Info().SetHit(true);
        Info().SetHitResult(R::GroundBall);
    }
    void TearDown() override {
        // The manager holds plain pointers to members of this fixture, so they are taken back
        // before those members are destroyed. The global game pointer is likewise cleared before
        // the game it points to.
        Instance::CALLBACK_MANAGER->SetAction(nullptr);
        Instance::CALLBACK_MANAGER->SetSender(nullptr);
        Match::Instance::gameMgr = nullptr;
        game.reset();
        RunnerFixture::TearDown();
    }
    // Steps until the test holds; false when it never does within the limit.
    static bool StepUntil(const std::function<bool()>& test, float limit = 10.0f) {
        // The limit is in play time, not in steps. The condition is asked after each step, so a
        // state that already holds is first noticed one step later.
        const float end = Offense().curTime + limit;
        while (Offense().curTime < end) {
            Step();
            if (test()) return true;
        }
        return false;
    }
    // A game whose scoreboard shows these runs.
    void Score(int away, int home) {
        // The game is created on the first call and reused afterwards, so tests that never set a
        // score run without one.
        if (!game) {
            game = std::make_unique<Match::GameManager>();
            game->gameInfo->gameScore = std::make_shared<Match::GameScoreboard>();
            game->gameInfo->gameScore->Reset(1, 9, 12);
            Match::Instance::gameMgr = game.get();
        }
        Match::GameScoreboard& board = *game->gameInfo->gameScore;
        // The board takes additions, so the difference to the wanted score is passed. Going from 5
        // to 3 runs adds -2, which lets a table of cases go up and down on one board.
        board.AddScore(away - board.awayScore(), Match::InningType::Top);
        board.AddScore(home - board.homeScore(), Match::InningType::Bottom);
    }
    // The runner standing on a base, running on to the next one at his speed.
    RunnerAI* Running(Role role, B target, float speed = 7.5f) {
        // The order is given to a freshly made runner, so callers set flags such as forced or out
        // after this returns.
        RunnerAI* runner = MakeRunner(role, speed);
        Offense().SetBaseRun(runner, target, runner_reach::none, false);
        return runner;
    }

    Reports reports;
    ChangeToBaseRecords records;
    std::unique_ptr<Match::GameManager> game;
};

// The runner from third crosses home while the batter-runner is still on his way to first: his
// run waits, and the batter's judgement decides it.
TEST_F(BaseReachTest, RunsHeldWhileTheBatterRunnerIsUnjudged) {
    struct Case {
        const char* name;
        int outsBefore;
        bool batterOut;
        bool runCounts;
    } cases[] = {
        {"safe at first: the run counts once, after the batter's reach", 1, false, true},
        {"forced out at first for the third out: no run", 2, true, false},
        {"forced out at first for the first out: the run counts", 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Entries are cleared for each case because the checks below read the first and the last
        // one.
        reports.entries.clear();
        Info().SetOutCount(c.outsBefore);
        Offense().StartTimer();
        // The offence keeps an out count of its own beside the play state's, and both have to
        // start from the same number.
        Offense().currOutCount = c.outsBefore;
        // The batter-runner is given the lower speed, 5 against 8, so that the runner from third
        // is home while first base is still undecided.
        RunnerAI* batter = Running(Role::ePP_BATTER, B::Base1, 5.0f);
        RunnerAI* third = Running(Role::ePP_RUNNER_3B, B::BaseH, 8.0f);
        ASSERT_TRUE(StepUntil([&] { return On(third, B::BaseH); }));
        EXPECT_FALSE(third->isScore()) << "pending";
        // While the run is pending, the runner sits in the waiting slot of his index, 3, and
        // neither a reach nor a score is recorded for him.
        EXPECT_EQ(Offense().GetJudgewaitScoreRunner(3), Role::ePP_RUNNER_3B);
        EXPECT_EQ(reports.Count(Role::ePP_RUNNER_3B), 0);
        EXPECT_EQ(AIFunc::GetRunnerCount(RunnerCountType::score), 0);

        // The out is given to the offence first and the count raised after it: two outs before
        // become three and the run is lost, none before become one and the run stands.
        if (c.batterOut) {
            Offense().OnOut(batter, false);
            Info().SetOutCount(c.outsBefore + 1);
        } else {
            ASSERT_TRUE(StepUntil([&] { return On(batter, B::Base1); }));
        }
        EXPECT_EQ(third->isScore(), c.runCounts);
        // The waiting slot is emptied whether the run counted or not, so a later judgement can't
        // settle it again.
        EXPECT_EQ(Offense().GetJudgewaitScoreRunner(3), Role::ePP_NONE) << "settled either way";
        EXPECT_EQ(reports.Count(Role::ePP_RUNNER_3B), c.runCounts ? 1 : 0);
        if (c.runCounts) {
            const auto& last = reports.entries.back();
            EXPECT_EQ(last.role, Role::ePP_RUNNER_3B) << "reported after the batter";
            EXPECT_EQ(last.direction, D::RunToH) << "reported as running home";
            EXPECT_EQ(third->runState(), D::OnBaseH);
        }
        if (!c.batterOut) {
            // On a hit the batter's own reach comes first in the list, and the held runner's
            // follows once it has been judged.
            EXPECT_EQ(reports.entries.front().role, Role::ePP_BATTER);
        }
        // Runners and offence state are both cleared, because the next case fills the same slots
        // again.
        Offense().ClearRunner(true);
        Offense().Reset(true);
    }
}

TEST_F(BaseReachTest, RunCountsOnlyBeforeTheThirdOutAndUntilTheHomeSideHasWon) {
    // A run counts for a runner who is on home and not out, with fewer than three outs, unless the
    // home side already leads in the bottom of the ninth or later. The cases change one of these
    // at a time: a 3-3 tie in the ninth still counts, 3-4 doesn't, and the same 3-4 counts in the
    // top half or in the eighth.
    struct Case {
        const char* name;
        int outs;
        int inning;
        Match::InningType half;
        int away;
        int home;
        bool out;
        B base;
        bool counts;
    } cases[] = {
        {"a runner home with two outs", 2, 3, Match::InningType::Top, 0, 0, false, B::BaseH, true},
        {"after the third out", 3, 3, Match::InningType::Top, 0, 0, false, B::BaseH, false},
        {"an out runner", 1, 3, Match::InningType::Top, 0, 0, true, B::BaseH, false},
        {"not yet home", 1, 3, Match::InningType::Top, 0, 0, false, B::Base3, false},
        {"bottom of the ninth, tied", 1, 9, Match::InningType::Bottom, 3, 3, false, B::BaseH, true},
        {"bottom of the ninth, the home side ahead", 1, 9, Match::InningType::Bottom, 3, 4, false, B::BaseH, false},
        {"bottom of the eleventh, the home side ahead", 0, 11, Match::InningType::Bottom, 5, 6, false, B::BaseH, false},
        {"top of the ninth, the home side ahead", 1, 9, Match::InningType::Top, 3, 4, false, B::BaseH, true},
        {"bottom of the eighth, the home side ahead", 1, 8, Match::InningType::Bottom, 3, 4, false, B::BaseH, true},
    };
    // One runner serves every case, since the query reads flags, base and score and needs no
    // movement.
    RunnerAI* runner = MakeRunner(Role::ePP_RUNNER_2B);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Info().SetOutCount(c.outs);
        Info().SetInning(c.inning);
        Info().SetInningType(c.half);
        Score(c.away, c.home);
        runner->SetOutFlag(c.out);
        runner->SetCurrentBase(c.base);
        EXPECT_EQ(AIFunc::IsValidScore(runner), c.counts);
        // The overload taking a position has to find the same runner and give the same answer.
        EXPECT_EQ(AIFunc::IsValidScore(Role::ePP_RUNNER_2B), c.counts);
    }
    // An empty slot and a null runner both give false; the cast picks the pointer overload.
    EXPECT_FALSE(AIFunc::IsValidScore(Role::ePP_RUNNER_3B)) << "nobody in the slot";
    EXPECT_FALSE(AIFunc::IsValidScore(static_cast<const RunnerAI*>(nullptr)));
}

// A runner crossing home after the home side has gone ahead in the last inning: no score flag,
// and he waits for nothing.
TEST_F(BaseReachTest, ArrivalHomeAfterTheGameIsWonIsNoRun) {
    Info().SetInning(9);
    Info().SetInningType(Match::InningType::Bottom);
    Info().SetOutCount(1);
    Score(2, 3);
    RunnerAI* batter = MakeRunner(Role::ePP_BATTER);
    // The batter is already settled on first with no judgement to wait for. The runner from third
    // therefore has nothing holding his run back, and the absent score can only come from the 3-2
    // lead.
    batter->SetBaseReach(true);
    batter->SetJudgeResultWait(false);
    batter->SetCurrentBase(B::Base1);
    RunnerAI* third = Running(Role::ePP_RUNNER_3B, B::BaseH);
    ASSERT_TRUE(StepUntil([&] { return On(third, B::BaseH); }));
    EXPECT_FALSE(third->isScore());
    EXPECT_EQ(Offense().GetJudgewaitScoreRunner(3), Role::ePP_NONE);
    EXPECT_EQ(reports.Count(Role::ePP_RUNNER_3B), 1) << "the reach itself is still reported";
}

TEST_F(BaseReachTest, BaseReachJudgementByPlayAndOuts) {
    struct Case {
        const char* name;
        R result;
        int outs;
        bool runnerForced;
        bool batterReached;
        int reportsOfRunner;
    } cases[] = {
        {"a hit: the runner's reach reported", R::GroundBall, 0, false, true, 1},
        {"a double play ground ball: nothing judged", R::GroundDouble, 0, false, true, 0},
        {"a home run: nothing judged here", R::Homerun, 0, false, true, 0},
        {"a steal on a pitch not in play", R::Ball, 0, false, true, 1},
        {"a walk: a forced runner's reach is left to the walk", R::Balls, 0, true, true, 0},
        {"a walk: a stealing runner not forced is judged", R::Balls, 0, false, true, 1},
        {"two outs and a fly not yet judged: refused", R::FlyOut, 2, false, true, 0},
        {"three outs: nothing", R::GroundBall, 3, false, true, 0},
        {"batter still running: below home reported", R::GroundBall, 0, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.entries.clear();
        Info().SetHitResult(c.result);
        Info().SetOutCount(c.outs);
        RunnerAI* batter = MakeRunner(Role::ePP_BATTER);
        // With the batter not yet on base, a runner reaching third is still reported; the waiting
        // concerns arrivals at home.
        batter->SetBaseReach(c.batterReached);
        RunnerAI* second = MakeRunner(Role::ePP_RUNNER_2B);
        second->SetCurrentBase(B::Base3);
        // The forced flag separates the two walks: the same arrival at third goes unreported for a
        // forced runner and is reported for one who was stealing.
        second->SetForce(c.runnerForced);
        // The judgement is called directly on a runner placed on third, so no stepping is needed.
        // As he isn't home, the score flag must stay down in every case.
        AIFunc::IsValidBaseReach(second);
        EXPECT_EQ(reports.Count(Role::ePP_RUNNER_2B), c.reportsOfRunner);
        EXPECT_FALSE(second->isScore());
        Offense().ClearRunner(true);
    }
}

TEST_F(BaseReachTest, RunnerQueries) {
    RunnerAI* batter = MakeRunner(Role::ePP_BATTER);
    // The queries below build on one another: each block changes the flags left by the one before,
    // so their order matters.
    batter->SetRunDirection(D::RunTo1B);
    RunnerAI* third = MakeRunner(Role::ePP_RUNNER_3B);
    EXPECT_EQ(AIFunc::GetBaseRunnerState(), BaseRunnerState::Base3B) << "the batter-runner occupies nothing";
    EXPECT_FALSE(AIFunc::IsEmptyRunner());
    EXPECT_FALSE(AIFunc::IsRunnerTurnEnd()) << "the batter still runs to first";
    EXPECT_EQ(AIFunc::GetFrontRunnerTargetBase(), B::Base1) << "only the batter heads anywhere";

    RunnerAI* first = MakeRunner(Role::ePP_RUNNER_1B);
    first->SetOut(true);
    EXPECT_EQ(AIFunc::GetBaseRunnerState(), BaseRunnerState::Base1B3B) << "an out runner still in his slot counts";
    batter->SetOut(true);
    // Now the batter and the runner from first are out and the runner from third has scored, which
    // leaves nobody alive by either of the two alive counts.
    third->SetScore(true);
    struct Case {
        RunnerCountType type;
        int count;
    } counts[] = {{RunnerCountType::normal, 2},
                  {RunnerCountType::alive, 0},
                  {RunnerCountType::alive_include_batter, 0},
                  {RunnerCountType::dead, 2},
                  {RunnerCountType::score, 1},
                  {RunnerCountType::running, 0}};
    for (const Case& c : counts) EXPECT_EQ(AIFunc::GetRunnerCount(c.type), c.count) << engine::EnumName(c.type);
    // Bringing the batter back tells the two alive counts apart, since he enters only the one that
    // includes him.
    batter->SetOut(false);
    EXPECT_EQ(AIFunc::GetRunnerCount(RunnerCountType::alive), 0) << "the batter is not a runner on base";
    EXPECT_EQ(AIFunc::GetRunnerCount(RunnerCountType::alive_include_batter), 1);
    EXPECT_TRUE(AIFunc::IsRunnerOut(Role::ePP_RUNNER_1B));
    EXPECT_TRUE(AIFunc::IsRunnerOut(Role::ePP_RUNNER_2B)) << "nobody in the slot";

    // The runner heading home is the one the defence plays against at home and the front runner.
    third->SetScore(false);
    third->SetRunDirection(D::RunToH);
    // Being on the way home isn't enough for the lookup by base; the runner is also registered as
    // the one ahead to it.
    Offense().SetAheadBaseRunner(Role::ePP_RUNNER_3B, B::BaseH, false, false);
    EXPECT_EQ(AIFunc::GetBaseAheadRunner(B::BaseH, false), third);
    EXPECT_EQ(Offense().GetRunnerAIAheadToBase(B::BaseH), third);
    EXPECT_EQ(AIFunc::GetFrontRunnerTargetBase(), B::BaseH);
    third->SetScore(true);
    // With the runner from third scored and the one from first out, the batter on his way to first
    // is the foremost runner left.
    EXPECT_EQ(AIFunc::GetFrontRunnerTargetBase(), B::Base1) << "a scored runner is not in front";
    EXPECT_EQ(AIFunc::GetBaseAheadRunner(B::BaseH, false), nullptr);
    EXPECT_EQ(AIFunc::GetBaseAheadRunner(B::BaseH, true), third) << "for a judgement the scored one";
    // Relay isn't a base that a runner can be bound for, so the lookup gives null.
    EXPECT_EQ(AIFunc::GetBaseAheadRunner(B::Relay, false), nullptr);

    // The batter's direction is still toward first, so the turn ends here because of the foul and
    // not because the running has stopped.
    Info().SetHitResult(R::Foul);
    EXPECT_TRUE(AIFunc::IsRunnerTurnEnd());
}

TEST_F(BaseReachTest, WhetherAnArrivalCounts) {
    struct Case {
        const char* name;
        R result;
        bool forced;
        bool infieldFly;
        bool out;
        bool counts;
    } cases[] = {
        {"a ball in play", R::GroundBall, true, false, false, true},
        {"hit by pitch", R::HitByPitch, false, false, false, false},
        {"a double play ground ball", R::GroundDouble, false, false, false, false},
        {"a walk, forced", R::Balls, true, false, false, false},
        {"a walk, stealing and not forced", R::Balls, false, false, false, true},
        {"an infield fly", R::FlyOut, false, true, false, false},
        {"out already", R::GroundBall, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Info().SetHitResult(c.result);
        Info().IsInfieldFly = c.infieldFly;
        RunnerAI* runner = Running(Role::ePP_RUNNER_1B, B::Base2);
        // Both flags are set after the run has begun, so the runner sets off alike in each case
        // and the difference shows at the arrival.
        runner->SetForce(c.forced);
        runner->SetOutFlag(c.out);
        // The reach state is entered whether or not the arrival counts. Waiting for the base to
        // change would run into the limit in the cases that don't count.
        ASSERT_TRUE(StepUntil([&] { return runner->currState() == S::reach; }));
        // An arrival that counts shows in three places that must agree: the runner's current base,
        // his reach flag and the offence's record of who is on second.
        EXPECT_EQ(runner->currentBase() == B::Base2, c.counts);
        EXPECT_EQ(runner->isBaseReach(), c.counts);
        EXPECT_EQ(Offense().GetOnBaseRunner(B::Base2) == Role::ePP_RUNNER_1B, c.counts);
        if (c.result == R::Balls && c.forced) {
            // A runner forced along by a walk ends with the dead-ball event in place of a judged
            // arrival.
            EXPECT_EQ(Int(runner, "nRunnerEventValue"), static_cast<int>(runner_event::ball_dead));
        }
        Offense().ClearRunner(true);
        Offense().Reset(true);
    }
}

// The check whether to run through the next base is made once per run, near the base: under a
// second from the end and within the reach distance plus a metre, or at once when forced.
TEST_F(BaseReachTest, OverrunCheckIsMadeOnceNearTheBase) {
    struct Case {
        const char* name;
        MControlType control;
        bool forced;
        bool checked;
    } cases[] = {
        {"computer-played, near the base", MControlType::AI, false, true},
        {"computer-played, forced far away", MControlType::AI, true, true},
        {"user-played: no computer check", MControlType::Player, false, false},
        {"a replay being played: no check", MControlType::Replay_Playing, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Info().SetOffenseControlType(c.control);
        RunnerAI* runner = MakeRunner(Role::ePP_RUNNER_1B);
        // The run is set up by hand here, with direction, target and state one after another, so
        // that the forced check can be requested before the first step.
        runner->SetAdvanceRun(true);
        runner->SetTargetBase(B::Base2, true);
        runner->SetRunnerState(S::run, 0.0f, true);
        if (c.forced) runner->SetOverrunCheckForce();
        // A negative value stands for a check that hasn't been made yet.
        float closedAt = -1.0f;
        float closedDistance = 0.0f;
        float reachDistance = 0.0f;
        while (runner->currState() == S::run && runner->currentBase() == B::Base1 && Offense().curTime < 10.0f) {
            // Remaining time and reach distance are read before the step, as they stood when the
            // step decided on the check; afterwards they may already have changed.
            const float remain = runner->moveRemainTime();
            reachDistance = runner->motion()->reachmotionDist;
            Step();
            // Past second base the update flag belongs to the next leg, so sampling stops at the
            // arrival.
            if (runner->currentBase() != B::Base1) break;
            // The update flag dropping is the sign that the check was made. The first drop is
            // recorded, and from then on the flag has to stay down.
            if (closedAt < 0.0f && !runner->isUpdateState()) {
                closedAt = remain;
                closedDistance = runner->CalcDistance_Runner2Base(B::Base2);
            }
            if (closedAt >= 0.0f) {
                EXPECT_FALSE(runner->isUpdateState()) << "only once";
            }
        }
        EXPECT_EQ(closedAt >= 0.0f, c.checked);
        if (c.checked && !c.forced) {
            EXPECT_LT(closedAt, 1.0f);
            // With a reach distance of 2 the runner may be up to 3 away, plus a small allowance
            // for rounding.
            EXPECT_LE(closedDistance, reachDistance + 1.0f + 1e-3f);
        }
        if (c.forced) {
            EXPECT_GT(closedAt, 1.0f) << "forced: far from the base";
        }
        // A forced request is used up by the check it causes, and in the other cases none was
        // made.
        EXPECT_FALSE(runner->OverrunCheckForce());
        Offense().ClearRunner(true);
        Offense().Reset(true);
    }
}

// With the next base not free the check stays open and every runner checks again next step.
TEST_F(BaseReachTest, OverrunCheckWaitsWhileTheNextBaseIsNotFree) {
    Info().SetOffenseControlType(MControlType::AI);
    RunnerAI* first = MakeRunner(Role::ePP_RUNNER_1B);
    RunnerAI* second = MakeRunner(Role::ePP_RUNNER_2B);
    first->SetAdvanceRun(true);
    first->SetTargetBase(B::Base2, true);
    first->SetRunnerState(S::run, 0.0f, true);
    // The runner from second heads to third and stops there.
    second->SetTargetBaseOnly(B::Base3);
    // Target and reserve are both third and he no longer advances, so he will stay there and third
    // isn't free for the runner behind.
    second->SetReserveBase(B::Base3);
    second->SetAdvanceRun(false);
    Offense().SetAheadBaseRunner(Role::ePP_RUNNER_2B, B::Base3, false, true);
    first->SetOverrunCheckForce();
    Step();
    EXPECT_TRUE(first->isUpdateState()) << "still open";
    // The request stays raised for the runner himself and is raised for the one ahead too, so both
    // check again on the next step.
    EXPECT_TRUE(first->OverrunCheckForce());
    EXPECT_TRUE(second->OverrunCheckForce());
    // The reserve still being second shows that the run wasn't extended to third.
    EXPECT_EQ(first->reserveBase(), B::Base2);
}

TEST_F(BaseReachTest, RunThroughAtTheBase) {
    // The distance is read from the table, so the test keeps to whatever value the table holds.
    const float fade = RunnerMotionConstTBL::GetData(RunnerMotionConstType::AIOverrunCheckFadeTime);
    struct Case {
        const char* name;
        // Each arrangement is applied after the runner has set off for second, so the order to go
        // on reaches him between bases.
        std::function<void(RunnerAI*)> arrange;
        bool runsOn;
        // Inside the reach distance of second he keeps running instead of playing the motion.
        bool keepsRunningInside;
    } cases[] = {
        {"ordered on while running: through second to third",
         [](RunnerAI* r) { Offense().SetBaseRun(r, B::Base3, runner_reach::none, false); }, true, true},
        {"the runner ahead goes back to third: he stops on second with the break motion",
         [this](RunnerAI* r) {
             Offense().SetBaseRun(r, B::Base3, runner_reach::none, false);
             RunnerAI* ahead = MakeRunner(Role::ePP_RUNNER_2B);
             // Not advancing while bound for third is what makes the runner ahead a returning one.
             ahead->SetAdvanceRun(false);
             Offense().SetAheadBaseRunner(Role::ePP_RUNNER_2B, B::Base3, false, true);
         },
         false, true},
        {"the runner ahead has stopped on third: he stops on second with the break motion",
         [this](RunnerAI* r) {
             Offense().SetBaseRun(r, B::Base3, runner_reach::none, false);
             RunnerAI* ahead = MakeRunner(Role::ePP_RUNNER_2B);
             // This runner does advance, but his current base, target and reserve are all third,
             // which is how a runner who has stopped there looks.
             ahead->SetAdvanceRun(true);
             ahead->SetCurrentBase(B::Base3);
             ahead->SetTargetBaseOnly(B::Base3);
             ahead->SetReserveBase(B::Base3);
             Offense().SetAheadBaseRunner(Role::ePP_RUNNER_2B, B::Base3, false, true);
         },
         false, true},
        {"three outs: on through the base without a reach motion", [](RunnerAI*) { Info().SetOutCount(3); }, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The outs are put back for each case, because an arrangement may raise them to three.
        Info().SetOutCount(0);
        records.sent.clear();
        RunnerAI* runner = Running(Role::ePP_RUNNER_1B, B::Base2);
        c.arrange(runner);
        // Both marks describe moments before the arrival and can't be read back later, so they are
        // gathered on each step.
        bool inside = false;
        bool faded = false;
        ASSERT_TRUE(StepUntil([&] {
            // The arrival is tested first, so the samples below are taken from the leg to second
            // and not from what follows it.
            if (runner->currentBase() == B::Base2) return true;
            inside = inside || runner->isOverrunMove();
            // The three-out case shows in a combination: third is the reserve, no reach motion is
            // chosen, and the reach distance equals the table's fade distance exactly.
            faded = faded || (runner->reserveBase() == B::Base3 && runner->motion()->reachmotionDist == fade &&
                              Int(runner, "nEndType") == 0);
            return false;
        }));
        EXPECT_EQ(inside, c.keepsRunningInside);
        if (Info().outCount >= 3) {
            EXPECT_TRUE(faded) << "reserve raised, no reach motion, the fade distance";
        }
        if (c.runsOn) {
            EXPECT_EQ(runner->currState(), S::run);
            EXPECT_EQ(runner->targetBase(), B::Base3);
            EXPECT_EQ(runner->runState(), D::RunTo3B);
            ASSERT_FALSE(records.sent.empty());
            EXPECT_EQ(records.sent.back().runState, D::RunTo3B);
            // A run order's target can carry an added setup value for the curve; the remainder by
            // that constant leaves the base number, here 3 for third.
            EXPECT_EQ(records.sent.back().targetBase % ODefine::RUN_PACKET_CURVE_SETUP_VALUE, 3)
                << "the run order from second";
        } else {
            EXPECT_TRUE(On(runner, B::Base2));
            EXPECT_EQ(runner->runState(), D::OnBase2B);
            // Stopped by the runner ahead, he still counts as on second, with the break motion
            // chosen in place of a run.
            EXPECT_EQ(Int(runner, "nEndType"), static_cast<int>(runner_reach::base23_break));
        }
        Offense().ClearRunner(true);
        Offense().Reset(true);
    }
}

// Whether the runner bound for the base a run-through aims at leaves it free: a runner ahead
// who goes back or stops there does not; one who goes on, or scores ahead of a runner bound home,
// does.
TEST_F(BaseReachTest, RunThroughCancelledByTheRunnerAhead) {
    // The reserve is the base past the target, and the runner ahead decides whether it is free. In
    // the fourth case the batter is bound for first with second in reserve; the runner ahead makes
    // for second with third in reserve, so second will be left and nothing is cancelled.
    struct Case {
        const char* name;
        Role role;
        B target;
        B reserve;
        // The runner ahead, bound for the reserve base: his last base, target and reserve.
        B aheadOn, aheadTarget, aheadReserve;
        bool aheadAdvancing;
        bool cancelled;
    } cases[] = {
        {"the runner ahead goes back", Role::ePP_RUNNER_1B, B::Base2, B::Base3, B::Base3, B::Base3, B::Base3, false,
         true},
        {"the runner ahead has stopped on the base", Role::ePP_BATTER, B::Base1, B::Base2, B::Base2, B::Base2, B::Base2,
         true, true},
        {"the runner ahead still runs to it, to stop there", Role::ePP_RUNNER_1B, B::Base2, B::Base3, B::Base2, B::Base3,
         B::Base3, true, true},
        {"the runner ahead runs on past it", Role::ePP_BATTER, B::Base1, B::Base2, B::Base1, B::Base2, B::Base3, true,
         false},
        {"both bound home: the runner ahead scores first", Role::ePP_RUNNER_2B, B::Base3, B::BaseH, B::Base3, B::BaseH,
         B::BaseH, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerAI* runner = MakeRunner(c.role);
        runner->SetAdvanceRun(true);
        runner->SetTargetBaseOnly(c.target);
        runner->SetReserveBase(c.reserve);
        // The runner ahead is the one in the next slot, so this relies on the batter and the three
        // runners having consecutive values.
        const Role aheadRole = static_cast<Role>(static_cast<int>(c.role) + 1);
        RunnerAI* ahead = MakeRunner(aheadRole);
        ahead->SetAdvanceRun(c.aheadAdvancing);
        ahead->SetCurrentBase(c.aheadOn);
        ahead->SetTargetBaseOnly(c.aheadTarget);
        ahead->SetReserveBase(c.aheadReserve);
        // The runner ahead is registered for the base that the trailing runner has in reserve, so
        // that the query can find him by base.
        Offense().SetAheadBaseRunner(aheadRole, c.reserve, false, true);
        // The answer depends on the stored bases and flags alone, so no step is taken.
        EXPECT_EQ(runner->IsOverrunCancel(), c.cancelled);
        Offense().ClearRunner(true);
        Offense().Reset(true);
    }
}

// A runner bound past a base whose arrival does not count (the bases a ground-rule double awards
// come with the dead ball) stops on it: his figure plays the reach motion, with no run to follow.
TEST_F(BaseReachTest, RunThroughStopsOnABaseWhoseArrivalDoesNotCount) {
    Info().SetHitResult(R::GroundDouble);
    RunnerAI* runner = Running(Role::ePP_RUNNER_2B, B::Base3);
    // The second order comes while he is running to third, so he is bound past a base on which his
    // arrival won't count.
    Offense().SetBaseRun(runner, B::BaseH, runner_reach::none, false);
    ASSERT_TRUE(StepUntil([&] { return runner->currState() == S::reach; }));
    // Target and current base differ while he stands still: the figure has got to third, but the
    // play still has him on second.
    EXPECT_EQ(runner->currentBase(), B::Base2) << "the arrival does not count";
    EXPECT_EQ(runner->targetBase(), B::Base3);
    EXPECT_FALSE(runner->isOverrunMove());
    EXPECT_TRUE(runner->motion()->onEndMotion);
    EXPECT_EQ(Int(runner, "nRunStep"), static_cast<int>(runner_runstep::end));
    // Going on for a while shows that the stop lasts and that the earlier order home doesn't start
    // him again.
    Step(50);
    EXPECT_EQ(runner->currState(), S::reach);
}

// A runner who must return and stands two bases past his start runs back toward the base after
// it, and stops there.
TEST_F(BaseReachTest, RunnerWhoMustReturnFromTwoBasesAheadRunsBackAndStops) {
    RunnerAI* runner = Running(Role::ePP_RUNNER_1B, B::Base2);
    Offense().SetBaseRun(runner, B::Base3, runner_reach::none, false);
    // A target of third means that he has already passed second, so the order to return finds him
    // on the leg to his second base.
    ASSERT_TRUE(StepUntil([&] { return runner->targetBase() == B::Base3; }));
    // The flag doesn't turn him around between bases: he still runs on to third and starts back
    // from there.
    runner->SetMustReturn(true);
    // Clearing the earlier run orders lets the single record checked below be the one for the way
    // back.
    records.sent.clear();
    ASSERT_TRUE(StepUntil([&] { return runner->currentBase() == B::Base3; }));
    EXPECT_EQ(runner->currState(), S::run);
    // The way back is set one base at a time, with second as the target and first, where he
    // started, as the reserve.
    EXPECT_EQ(runner->targetBase(), B::Base2);
    EXPECT_EQ(runner->reserveBase(), B::Base1);
    // Directions for returning are the base number plus 4, so going back to second is 6, Return2B.
    EXPECT_EQ(runner->runState(), D::Return2B);
    ASSERT_EQ(records.sent.size(), 1u);
    EXPECT_EQ(records.sent[0].runState, D::Return2B);
    ASSERT_TRUE(StepUntil([&] { return runner->currState() == S::reach; }));
    // Although first was in reserve, the return leg ends with him standing on second.
    EXPECT_TRUE(On(runner, B::Base2));
    EXPECT_EQ(runner->runState(), D::OnBase2B);
}

TEST_F(BaseReachTest, PushBackOfATrailingRunnerHeadingToTheSameBase) {
    struct Case {
        const char* name;
        Role ahead;
        B base;
        std::function<void(RunnerAI* first, RunnerAI* batter)> arrange;
        bool pushed;
        B firstTarget;
        B batterTarget;
        // How the runner from first goes back when pushed: reversing on his way, or running back
        // from the base he stands on.
        S firstBack = S::turn;
    } cases[] = {
        {"the runner from first back to second, and the batter behind him back to first", Role::ePP_RUNNER_2B,
         B::Base3, [](RunnerAI*, RunnerAI*) {}, true, B::Base2, B::Base1},
        {"a forced runner keeps on", Role::ePP_RUNNER_2B, B::Base3,
         [](RunnerAI* first, RunnerAI*) { first->SetForce(true); }, false, B::Base3, B::Base2},
        {"a runner heading elsewhere is left alone", Role::ePP_RUNNER_2B, B::Base2, [](RunnerAI*, RunnerAI*) {}, false,
         B::Base3, B::Base2},
        {"never toward first base", Role::ePP_RUNNER_1B, B::Base1,
         [](RunnerAI*, RunnerAI* batter) {
             // Here the batter goes back to first, the base the runner from first is supposed to
             // claim; a push-back there would leave him nowhere to go.
             batter->SetTargetBaseOnly(B::Base1);
             batter->SetRunDirection(D::Return1B);
         },
         false, B::Base3, B::Base1},
        {"never the batter on his way to first", Role::ePP_RUNNER_1B, B::Base2,
         [](RunnerAI*, RunnerAI* batter) { batter->SetRunDirection(D::RunTo1B); }, false, B::Base3, B::Base2},
        {"the runner from first got to third first: he gives it up and goes back to second", Role::ePP_RUNNER_2B,
         B::Base3,
         [](RunnerAI* first, RunnerAI*) {
             // His target is third already; with the current base and direction added he counts as
             // standing there, which is why he starts back by running and not by turning.
             first->SetCurrentBase(B::Base3);
             first->SetRunDirection(D::OnBase3B);
         },
         true, B::Base2, B::Base1, S::run},
    };
    // A runner who last reached one base and heads to the next.
    auto heading = [this](Role role, B last, B target, D direction) {
        RunnerAI* r = MakeRunner(role);
        r->SetAdvanceRun(true);
        r->SetCurrentBase(last);
        r->SetTargetBaseOnly(target);
        // Reserve and target are the same, so no run past the target is planned that could affect
        // the outcome.
        r->SetReserveBase(target);
        r->SetRunDirection(direction);
        r->SetForce(false);
        return r;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeRunner(Role::ePP_RUNNER_2B);
        RunnerAI* first = heading(Role::ePP_RUNNER_1B, B::Base2, B::Base3, D::RunTo3B);
        // The batter follows one base behind, so pushing the first runner back to second takes the
        // base the batter is bound for and must push him back in turn.
        RunnerAI* batter = heading(Role::ePP_BATTER, B::Base1, B::Base2, D::RunTo2B);
        // This has to come before the arrangement, since one case marks this runner as forced to
        // show that he is left alone.
        first->SetForce(false);
        c.arrange(first, batter);
        EXPECT_EQ(Offense().ForceBackRun_PrevRunner(c.ahead, c.base), c.pushed);
        // When nobody is pushed, the same two checks confirm that both targets were left as they
        // were.
        EXPECT_EQ(first->targetBase(), c.firstTarget);
        EXPECT_EQ(batter->targetBase(), c.batterTarget);
        if (c.pushed) {
            // The batter is pushed while between bases in each such case, so he always reverses
            // through the turn state; for the runner from first it depends on whether he was
            // standing on third.
            EXPECT_EQ(first->currState(), c.firstBack);
            EXPECT_EQ(batter->currState(), S::turn);
        }
        Offense().ClearRunner(true);
    }
    // Only the controlling client pushes back.
    Info().SetOffenseControlType(MControlType::Server);
    MakeRunner(Role::ePP_RUNNER_2B);
    RunnerAI* first = MakeRunner(Role::ePP_RUNNER_1B);
    first->SetCurrentBase(B::Base2);
    first->SetTargetBaseOnly(B::Base3);
    first->SetRunDirection(D::RunTo3B);
    first->SetForce(false);
    // The runner is unforced and bound for the contested base, as in the first case, so the
    // refusal comes from the control type and his target must stay third.
    EXPECT_FALSE(Offense().ForceBackRun_PrevRunner(Role::ePP_RUNNER_2B, B::Base3));
    EXPECT_EQ(first->targetBase(), B::Base3);
}

} // namespace
} // namespace running_test
