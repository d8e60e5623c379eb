// Run orders between the two clients of a network match: the controlling client's records are
// played into a second client through an in-memory link, and its runners must end their runs
// when the sender's did; a received record is checked before it touches a runner; the catch-up
// factor and the forced arrival of a received order.
#include "mechanism/Utility.h"
#include "mechanism/fielding/CalculateUtility.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OChangeToBaseInfo.h"
#include "mechanism/running/RunnerAIMotion.h"
#include "mechanism/running/move/RunnerAIMove.h"
#include "testing/RunnerFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace running_test {
namespace {

using namespace Vark::Mechanism;
using engine::Vector3;
using B = MBaseType;
using S = runnerState;
using D = runDirection;
using Role = E_PLAYER_POSITION;

constexpr float kStep = 0.02f;

bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-3f; }

class RunSyncTest : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        BeginPlay(MControlType::Player);
    }
    void TearDown() override {
        Instance::CALLBACK_MANAGER->SetSender(nullptr);
        RunnerFixture::TearDown();
    }
    // The shared play state of a hit on the ground, this client controlling the offence or not.
    void BeginPlay(MControlType control) {
        Info().SetOffenseControlType(control);
        Info().SetHit(true);
        Info().SetHitResult(Match::HitResult::GroundBall);
        Info().SetOutCount(0);
        Instance::CALLBACK_MANAGER->SetSender(&link);
    }
    // A fresh hub: this client, or the other one.
    void FreshClient(MControlType control) {
        Instance::CALLBACK_MANAGER->SetSender(nullptr);
        Instance::Destroy();
        Instance::Initialize();
        BeginPlay(control);
    }
    // The other client, whose offence is played by the peer; it gets what was sent so far.
    void BecomeReceiver() {
        FreshClient(MControlType::Server);
        sent = link.sent;
        link.sent.clear();
        next = 0;
    }
    // Steps (handing over, before each step, the records whose time plus latency has come) until
    // the runner stands on the base; the clock then, -1 when he never gets there.
    float PlayUntilOn(RunnerAI* runner, B base, float latency = 0.0f, const std::function<void()>& each = {}) {
        while (Offense().curTime < 12.0f) {
            while (next < sent.size() && sent[next].eventTime + latency <= Offense().curTime + 1e-4f)
                Offense().ApplyChangeToBase(sent[next++]);
            if (each) each();
            Step();
            if (On(runner, base)) return Offense().curTime;
        }
        return -1.0f;
    }

    // The in-memory link: what the controlling client sends, in order.
    ChangeToBaseRecords link;
    std::vector<OChangeToBaseInfo> sent;
    size_t next = 0;
};

// The controlling client's runner runs; the other client's runner starts only when the order
// reaches it, late by the latency, and still stands on the base in the step the sender's did.
TEST_F(RunSyncTest, ReceivingRunnerEndsHisRunAtTheSendersEndTime) {
    struct Case {
        const char* name;
        Role role;
        float latency;
        // The sender's orders, at a clock time each.
        std::vector<std::pair<float, B>> orders;
        B last;
    } cases[] = {
        {"batter to first, a little late", Role::ePP_BATTER, 0.1f, {{0.1f, B::Base1}}, B::Base1},
        {"batter to first, late enough for the capped catch-up", Role::ePP_BATTER, 1.6f, {{0.1f, B::Base1}}, B::Base1},
        {"runner from first sent on to third while running", Role::ePP_RUNNER_1B, 0.3f,
         {{0.1f, B::Base2}, {1.0f, B::Base3}}, B::Base3},
        {"runner from first to third, the orders late", Role::ePP_RUNNER_1B, 1.2f,
         {{0.1f, B::Base2}, {1.0f, B::Base3}}, B::Base3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshClient(MControlType::Player);
        link.sent.clear();
        RunnerAI* runner = MakeRunner(c.role);
        Offense().StartTimer();
        size_t order = 0;
        const float senderEnd = PlayUntilOn(runner, c.last, 0.0f, [&] {
            if (order < c.orders.size() && Offense().curTime + 1e-4f >= c.orders[order].first)
                Offense().SetBaseRun(runner, c.orders[order++].second, runner_reach::none, false);
        });
        ASSERT_GT(senderEnd, 0.0f);
        ASSERT_FALSE(link.sent.empty());
        const float lastEnd = link.sent.back().endTime;
        EXPECT_NEAR(senderEnd, lastEnd, 2.0f * kStep + 1e-3f) << "the record's end time is the sender's arrival";

        BecomeReceiver();
        RunnerAI* copy = MakeRunner(c.role);
        Offense().StartTimer();
        const float receiverEnd = PlayUntilOn(copy, c.last, c.latency);
        EXPECT_EQ(next, sent.size()) << "every record handed over";
        EXPECT_NEAR(receiverEnd, senderEnd, kStep + 1e-3f);
        EXPECT_LT(engine::Vector3::Distance(Pos(copy), Utility::GetBasePos(c.last)), 7.5f * 1.5f * kStep + 0.02f)
            << "on the base, not jumped back";
        EXPECT_TRUE(copy->isSync()) << "the catch-up is over";
        Offense().ClearRunner(true);
    }
}

// A record that arrives only after the sender's runner has finished (also at exactly his end
// time, where the catch-up ratio has no divisor) lets the runner finish at once.
TEST_F(RunSyncTest, OrderArrivingAtOrAfterTheSendersEndFinishesTheMoveAtOnce) {
    for (float lateness : {0.0f, 0.5f}) {
        SCOPED_TRACE(lateness);
        BecomeReceiver();
        RunnerAI* runner = MakeRunner(Role::ePP_RUNNER_2B);
        Offense().curTime = 4.0f;
        const float endTime = Offense().curTime - lateness;
        Offense().SetBaseRun_Network(Role::ePP_RUNNER_2B, D::RunTo3B, Pos(runner), B::Base3, endTime - 2.0f, endTime,
                                     false);
        ASSERT_EQ(runner->currState(), S::run);
        EXPECT_TRUE(std::isfinite(runner->syncSpeed()));
        EXPECT_EQ(runner->syncSpeed(), 1.0f);
        int steps = 0;
        while (!On(runner, B::Base3) && steps < 10) {
            Step();
            ++steps;
        }
        EXPECT_LE(steps, 3) << "the accelerating leg, the straight leg, the arrival";
        Offense().ClearRunner(true);
    }
}

TEST_F(RunSyncTest, CatchUpFactorFollowsTheRatioOfTheRemainingTimes) {
    struct Case {
        float ratio;
        float factor;
        bool clockJumps;
    } cases[] = {{1.2f, 1.2f, false}, {0.8f, 1.0f, false}, {2.0f, 1.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        BecomeReceiver();
        RunnerAI* runner = MakeRunner(Role::ePP_RUNNER_1B);
        Offense().curTime = 1.0f;
        const float now = Offense().curTime;
        // The same order twice at one clock time starts the same run: the first, with an end time
        // far away, tells how long his own run takes.
        const float eventTime = now - 0.2f;
        Offense().SetBaseRun_Network(Role::ePP_RUNNER_1B, D::RunTo2B, Pos(runner), B::Base2, eventTime, now + 100.0f,
                                     false);
        const float local = runner->GetStateEndTime(now) - now;
        ASSERT_GT(local, 3.0f);
        const float endTime = now + local / c.ratio;
        Offense().SetBaseRun_Network(Role::ePP_RUNNER_1B, D::RunTo2B, Pos(runner), B::Base2, eventTime, endTime, false);
        const float E = runner->GetStateEndTime(now);
        const float ratio = (E - now) / (endTime - now);
        EXPECT_NEAR(runner->syncSpeed(), std::min(std::max(ratio, 1.0f), 1.5f), 1e-4f);
        EXPECT_NEAR(runner->syncSpeed(), c.factor, 0.05f);
        EXPECT_FALSE(runner->isSync());
        EXPECT_EQ(runner->syncTime(), endTime);
        const float elapsed = runner->StateElapsed(now);
        if (c.clockJumps) {
            EXPECT_NEAR(elapsed, (endTime - eventTime) - 1.5f * (endTime - now), 1e-4f)
                << "at the sender's end time his elapsed time is the sender's duration";
        } else {
            EXPECT_NEAR(elapsed, 0.0f, 1e-5f);
        }
        Offense().ClearRunner(true);
    }
}

// Raising the factor mid-state keeps the elapsed time where it was: the figure does not jump.
TEST_F(RunSyncTest, ChangingTheFactorKeepsTheElapsedTime) {
    BecomeReceiver();
    RunnerAI* runner = MakeRunner(Role::ePP_RUNNER_1B);
    runner->SetAdvanceRun(true);
    runner->SetTargetBase(B::Base2, true);
    runner->SetRunnerState(S::run, 0.0f, true);
    Step(30);
    ASSERT_EQ(runner->currState(), S::run);
    const float before = runner->StateElapsed(Offense().curTime);
    runner->SetMultiSync(1.4f, Offense().curTime + 1.0f);
    EXPECT_NEAR(runner->StateElapsed(Offense().curTime), before, 1e-4f);
    runner->SetMultiSync(0.5f, Offense().curTime + 1.0f);
    EXPECT_EQ(runner->syncSpeed(), 1.0f) << "never slower than his own pace";
    EXPECT_NEAR(runner->StateElapsed(Offense().curTime), before, 1e-4f);
}

TEST_F(RunSyncTest, RecordsFromThePeerAreCheckedBeforeTheyTouchARunner) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    auto record = [](int role, int state, int target) {
        return OChangeToBaseInfo(static_cast<Role>(role), Vector3(10.0f, 0.0f, 10.0f), static_cast<D>(state),
                                 static_cast<uint8_t>(target), 0, 0.5f, 2.0f);
    };
    struct Case {
        const char* name;
        OChangeToBaseInfo info;
    } cases[] = {
        {"runner index beyond the slots", record(14, 2, 2)},
        {"no runner role", record(9, 2, 2)},
        {"run direction standing on a base", record(11, 9, 2)},
        {"run direction out of the table", record(11, 200, 2)},
        {"target base zero", record(11, 2, 0)},
        {"target base past home", record(11, 2, 5)},
        {"a curve flag on no base", record(11, 2, 100)},
        {"a curve flag on a base past home", record(11, 2, 105)},
        {"a run-through value off by one", record(11, 2, 49)},
        {"a state change to steal", record(11, 13, 3)},
        {"a state change to run", record(11, 13, 7)},
        {"a state change past the table", record(11, 13, 99)},
        {"position not a number", OChangeToBaseInfo(Role::ePP_RUNNER_1B, Vector3(nan, 0, 0), D::RunTo2B, 2, 0, 0.5f, 2.0f)},
        {"event time not a number", OChangeToBaseInfo(Role::ePP_RUNNER_1B, Vector3(), D::RunTo2B, 2, 0, nan, 2.0f)},
        {"end time infinite", OChangeToBaseInfo(Role::ePP_RUNNER_1B, Vector3(), D::RunTo2B, 2, 0, 0.5f, inf)},
    };
    BecomeReceiver();
    RunnerAI* runner = MakeRunner(Role::ePP_RUNNER_1B);
    Offense().curTime = 1.0f;
    const Vector3 where = Pos(runner);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Offense().ApplyChangeToBase(c.info));
        EXPECT_TRUE(LogContains("Change to base record dropped"));
        EXPECT_EQ(runner->currState(), S::wait);
        EXPECT_EQ(runner->targetBase(), B::Base1);
        EXPECT_EQ(runner->reserveBase(), B::Base1);
        EXPECT_EQ(Pos(runner), where);
        EXPECT_EQ(runner->syncSpeed(), 1.0f);
    }
    EXPECT_TRUE(Offense().ApplyChangeToBase(record(13, 4, 4))) << "a good record for a role nobody has is dropped quietly";
}

TEST_F(RunSyncTest, ReceivedRecordKinds) {
    const float fade = RunnerMotionConstTBL::GetData(RunnerMotionConstType::AIOverrunCheckFadeTime);
    struct Case {
        const char* name;
        D state;
        int target;
        std::function<void(RunnerAI*)> arrange;
        std::function<void(RunnerAI*)> check;
    } cases[] = {
        {"a straight run order", D::RunTo2B, 2, {},
         [](RunnerAI* r) {
             EXPECT_EQ(r->currState(), S::run);
             EXPECT_EQ(r->targetBase(), B::Base2);
             EXPECT_FALSE(r->isCurveMoveByNetwork());
             EXPECT_EQ(Offense().GetRunnerAheadToBase(B::Base2), Role::ePP_RUNNER_1B);
         }},
        {"a target byte above 100 is a curved run", D::RunTo2B, 102, {},
         [](RunnerAI* r) {
             EXPECT_EQ(r->targetBase(), B::Base2);
             EXPECT_TRUE(r->isCurveMoveByNetwork());
         }},
        {"50 is a run-through: no reach motion, the fade distance", D::RunTo2B, 50,
         [](RunnerAI* r) { r->motion()->reachmotionDist = 1.5f; },
         [fade](RunnerAI* r) {
             EXPECT_EQ(r->currState(), S::wait);
             EXPECT_EQ(r->motion()->reachmotionDist, fade);
             EXPECT_EQ(Int(r, "nEndType"), 0);
         }},
        {"a return order while leading: placed where the sender's runner was, running", D::Return1B, 1,
         [](RunnerAI* r) { r->SetRunnerState(S::lead, 0.0f, true); },
         [](RunnerAI* r) {
             EXPECT_EQ(r->currState(), S::run);
             EXPECT_TRUE(Near(Pos(r), Vector3(17.0f, 0.0f, 21.0f)));
             EXPECT_EQ(Offense().GetRunnerAheadToBase(B::Base1), Role::ePP_RUNNER_1B);
         }},
        {"a return order while halfway", D::Return1B, 1,
         [](RunnerAI* r) { r->SetRunnerState(S::halfway, 0.0f, true); },
         [](RunnerAI* r) { EXPECT_EQ(r->currState(), S::halfway_return); }},
        {"a return order while running: he turns", D::Return1B, 1,
         [](RunnerAI* r) {
             r->SetAdvanceRun(true);
             r->SetTargetBase(B::Base2, true);
             r->SetRunDirection(D::RunTo2B);
             r->SetRunnerState(S::run, 0.0f, true);
         },
         [](RunnerAI* r) {
             EXPECT_EQ(r->currState(), S::turn);
             EXPECT_EQ(r->targetBase(), B::Base1);
             EXPECT_TRUE(Near(Pos(r), Vector3(17.0f, 0.0f, 21.0f)));
         }},
        {"a state change to hold", D::TOTAL, static_cast<int>(S::hold),
         [](RunnerAI* r) { r->SetRunnerState(S::lead, 0.0f, true); },
         [](RunnerAI* r) { EXPECT_EQ(r->currState(), S::hold); }},
        {"a state change to tag up", D::TOTAL, static_cast<int>(S::tagup), {},
         [](RunnerAI* r) { EXPECT_EQ(r->currState(), S::tagup); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BecomeReceiver();
        RunnerAI* runner = MakeRunner(Role::ePP_RUNNER_1B);
        Offense().curTime = 1.0f;
        if (c.arrange) c.arrange(runner);
        EXPECT_TRUE(Offense().ApplyChangeToBase(OChangeToBaseInfo(Role::ePP_RUNNER_1B, Vector3(17.0f, 0.0f, 21.0f), c.state,
                                                                  static_cast<uint8_t>(c.target), 0, 0.9f, 3.0f)));
        c.check(runner);
        const float start = runner->runnerMove() && runner->runnerMove()->setupDone ? runner->runnerMove()->startTime
                                                                                 : runner->stateTime();
        EXPECT_NEAR(runner->progressTime(), 0.9f - start, 1e-5f) << "the rewind record taken at the event time";
        EXPECT_TRUE(link.sent.empty()) << "nothing goes back";
        Offense().ClearRunner(true);
    }
}

// An order for a base beyond the one he is still running to: he reaches that base at once where
// the sender's runner was, is registered there, and runs on.
TEST_F(RunSyncTest, OrderPastHisPresentTargetMakesHimArriveThereFirst) {
    BecomeReceiver();
    RunnerAI* runner = MakeRunner(Role::ePP_RUNNER_1B);
    runner->SetAdvanceRun(true);
    runner->SetTargetBase(B::Base2, true);
    runner->SetRunnerState(S::run, 0.0f, true);
    Step(50);
    ASSERT_EQ(runner->currState(), S::run);
    const Vector3 second = Utility::GetBasePos(B::Base2);
    const float now = Offense().curTime;
    Offense().SetBaseRun_Network(Role::ePP_RUNNER_1B, D::RunTo3B, second, B::Base3, now - 0.1f, now + 3.5f, false);
    EXPECT_EQ(runner->currState(), S::run);
    EXPECT_EQ(runner->currentBase(), B::Base2) << "the forced arrival";
    EXPECT_EQ(runner->targetBase(), B::Base3);
    EXPECT_EQ(runner->runState(), D::RunTo3B);
    EXPECT_FALSE(runner->isBaseReach()) << "running again";
    EXPECT_EQ(Offense().GetRunnerAheadToBase(B::Base3), Role::ePP_RUNNER_1B);
    EXPECT_LT(Vector3::Distance(Pos(runner), second), 0.05f) << "from where the sender's runner was";
}

// A pick-off throw holds the runner of its base and sends the others back. The other client gets
// only the runners' states, later by the latency; it records the same runner as heading for each
// base as the sender (both cover the base on the same side of the bag), and its held runner is
// back on his base in the step the sender's was.
TEST_F(RunSyncTest, APickOffsHeldRunnerHeadsBackToHisBaseOnBothClients) {
    struct Case {
        const char* name;
        B hold;
        std::vector<Role> runners;
        float latency;
    } cases[] = {
        {"first, alone", B::Base1, {Role::ePP_RUNNER_1B}, 0.05f},
        {"first, second taken", B::Base1, {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B}, 0.0f},
        {"second, first taken", B::Base2, {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B}, 0.05f},
        {"second, first and third taken", B::Base2, {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B},
         0.1f},
    };
    // The runners lead off as the pitcher holds the ball; the held one is the runner of the base.
    const auto pickOff = [this](const Case& c) {
        Info().SetHit(false);
        Info().SetHitResult(Match::HitResult::None);
        Info().HoldBase = c.hold;
        std::vector<RunnerAI*> made;
        for (Role role : c.runners) made.push_back(MakeRunner(role));
        AIFunc::OnHold_RunnerSet();
        Offense().StartTimer();
        return made[static_cast<size_t>(c.hold) - 1];
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshClient(MControlType::Player);
        link.sent.clear();
        RunnerAI* held = pickOff(c);
        AIFunc::OnHold(c.hold);
        const auto heading = Offense().aheadBaseRunner;
        ASSERT_EQ(heading[static_cast<size_t>(c.hold)], held->playerRole());
        const float senderBack = PlayUntilOn(held, c.hold);
        ASSERT_GT(senderBack, 0.0f);

        BecomeReceiver();
        RunnerAI* copy = pickOff(c);
        bool checked = false;
        const float back = PlayUntilOn(copy, c.hold, c.latency, [&] {
            if (checked || next != sent.size()) return;
            checked = true;
            for (size_t base = 0; base < heading.size(); ++base)
                EXPECT_EQ(Offense().aheadBaseRunner[base], heading[base]) << "base " << base;
        });
        EXPECT_EQ(next, sent.size());
        EXPECT_NEAR(back, senderBack, kStep + 1e-3f);
    }
}

// The side of the bag a fielder covers is chosen from where the runner coming in is. On the two
// clients of a network match the held runner's straight run back is the same step by step, but
// his figure strides and slides to its own animation, a frame apart: the side follows his point
// on the run, however far his figure stands off it.
TEST_F(RunSyncTest, TheCoverSideOfTheBagIgnoresTheRunnersStride) {
    const struct {
        const char* name;
        Vector3 off; // the figure off his point on the run
    } cases[] = {
        {"a stride ahead", {0.1f, 0.0f, 0.1f}},
        {"a stride behind", {-0.1f, 0.0f, -0.1f}},
        {"a slide across", {0.15f, 0.0f, -0.15f}},
    };
    const Vector3 pitcher(0.0f, 0.0f, 18.44f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshClient(MControlType::Player);
        Info().SetHit(false);
        Info().SetHitResult(Match::HitResult::None);
        Info().HoldBase = B::Base2;
        RunnerAI* held = MakeRunner(Role::ePP_RUNNER_2B);
        AIFunc::OnHold_RunnerSet();
        Offense().StartTimer();
        AIFunc::OnHold(B::Base2);
        ASSERT_EQ(held->currState(), S::hold);
        int steps = 0;
        for (; held->currState() == S::hold && steps < 200; ++steps) {
            Step();
            if (held->currState() != S::hold) break;
            const Vector3 onRun = Pos(held);
            bool onRunSide = true;
            const Vector3 fromRun = CalculateUtility::CalcFeetAdjustBaseCoverPos(B::Base2, pitcher, false, onRunSide);
            held->model()->SetPosition(onRun + c.off, false);
            bool figureSide = true;
            const Vector3 fromFigure = CalculateUtility::CalcFeetAdjustBaseCoverPos(B::Base2, pitcher, false, figureSide);
            EXPECT_EQ(figureSide, onRunSide) << "at " << Offense().curTime << " s, runner at " << onRun.x << ","
                                             << onRun.z;
            EXPECT_TRUE(Near(fromFigure, fromRun));
            held->model()->SetPosition(onRun, false);
        }
        EXPECT_GT(steps, 5) << "a run back of some steps";
    }
}

} // namespace
} // namespace running_test
