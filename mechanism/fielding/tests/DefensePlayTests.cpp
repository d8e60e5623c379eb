// Whole defensive plays after the catch on a stadium, with runners of the base-running side: the
// ball stepped on the fixed clock, the defence deciding throws, tags, runs to a base and
// ball-round throws. Each play is checked by the judgements the defence sends and by who holds
// the ball, in order.
#include "engine/core/Random.h"
#include "mechanism/CallBackManager.h"
#include "mechanism/EventManager.h"
#include "mechanism/Option.h"
#include "mechanism/behaviours/StateBehaviourTypes.h"
#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/fielding/DInvokeManager.h"
#include "mechanism/fielding/DLoseBallCatchManager.h"
#include "mechanism/fielding/DRunToBaseManager.h"
#include "mechanism/fielding/DTagManager.h"
#include "mechanism/fielding/DThrowCatchManager.h"
#include "mechanism/fielding/DThrowManager.h"
#include "mechanism/fielding/DTimeExpectManager.h"
#include "mechanism/fielding/DUserControllManager.h"
#include "mechanism/fielding/tests/PlayFixture.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <limits>
#include <tuple>
#include <vector>

namespace fielding_test {
namespace {

using namespace Vark::Mechanism;
using P = E_PLAYER_POSITION;
using B = MBaseType;
using D = runDirection;
using R = Match::HitResult;
using K = FIELD_FORMATION_BEHAVIOUR;
using Ev = FIELD_FORMATION_EVENT;
using Report = std::tuple<AI_REPORT, P, B>;
// A fielder's formation behaviour changed, in the formation event current at the step.
using Move = std::tuple<Ev, P, K>;

// The judgements and play-sync sends the defence makes.
class Recorder : public CallBackManager::Action, public CallBackManager::Sender {
public:
    void OnJudgeReport(AI_REPORT report, E_PLAYER_POSITION position, MBaseType base) override {
        reports.emplace_back(report, position, base);
        if (onReport) onReport(report, position, base);
    }
    std::function<void(AI_REPORT, E_PLAYER_POSITION, MBaseType)> onReport;
    void OnSend_N_MATCH_DEFENDER_THROW(DThrowInfo& info, DThrowCatchInfo&) override {
        throws.push_back(info.TargetBase);
    }
    void OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(DThrowRoundingInfo info) override { roundings.push_back(info); }
    void OnSend_N_MATCH_TAG(DTagInfo&, BASE_TAG_TYPE type) override {
        tags.push_back(type);
        Guard();
    }
    void OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(DRunToBaseInfo& info) override {
        runs.push_back(info.Base);
        Guard();
    }
    // Set when the defence made more tags and runs at one instant of its clock than a play can: it
    // reschedules itself without end, and the pending calls are dropped to end the step.
    bool looped = false;
    std::vector<Report> reports;
    std::vector<B> throws;
    std::vector<DThrowRoundingInfo> roundings;
    std::vector<BASE_TAG_TYPE> tags;
    std::vector<B> runs;

private:
    void Guard() {
        const float now = Instance::DEFENSE_MANAGER->CurTime;
        if (now != at) {
            at = now;
            sent = 0;
        }
        if (++sent <= 20) return;
        looped = true;
        DInvokeManager::Reset();
    }
    float at = -1.0f;
    int sent = 0;
};

class DefensePlayTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        for (ITable* table : PlayTables()) ASSERT_TRUE(table->Initialize());
        RegisterStateBehaviourTypes();
        engine::Random::InitState(11);
        Field(kStadiums[0]);
        Instance::CALLBACK_MANAGER->SetAction(&rec);
        Instance::CALLBACK_MANAGER->SetSender(&rec);
        // Plays without random misplays unless a test asks for one.
        NoMisplays();
        // The fielders keep the values set here: no refresh from their cards.
        for (int role = 1; role <= 9; ++role)
            if (Actor* actor = Fielder(static_cast<P>(role))->GetActor()) actor->actorAttrib->SetIsDefenseRefresh(false);
        rec.onReport = [](AI_REPORT report, P, B base) { Judge(report, base); };
    }
    // The match's judgement of a catch on a bag: the forced runner heading there is out.
    static void Judge(AI_REPORT report, B base) {
        if (report != AI_REPORT::eAR_DEFENDER_BASE_CATCH) return;
        RunnerAI* runner = AIFunc::GetBaseAheadRunner(base, false);
        if (!runner || runner->isOut || runner->isBaseReach) return;
        if (!runner->isForce && runner->playerRole != P::ePP_BATTER) return;
        runner->SetOut(true);
        Info().SetOutCount(Info().outCount + 1);
        Offense().currOutCount = Info().outCount;
    }
    void TearDown() override {
        Instance::CALLBACK_MANAGER->SetAction(nullptr);
        Instance::CALLBACK_MANAGER->SetSender(nullptr);
        for (ITable* table : PlayTables()) table->Destroy();
        PlayFixture::TearDown();
    }

    // The runner on his way to base, as the offence records him.
    static void Heading(RunnerAI* runner, B base, bool forced) {
        runner->SetTargetBase(base, forced);
        runner->SetRunDirection(static_cast<D>(static_cast<int>(base)));
        runner->SetBaseReach(false);
        runner->SetForce(forced);
        Offense().SetAheadBaseRunner(runner->playerRole, base, false, true);
    }
    // A grounder straight at the fielder.
    void GrounderAt(P role, float speed = 24.0f) {
        const Vector3 foot = Fielder(role)->GetFootStepPos();
        Contact(R::GroundBall, speed, -6, std::atan2(foot.x, foot.z) * 57.29578f);
    }
    static DFieldFormationManager& Formation() { return *Defense().FIELD_FORMATION_MANAGER(); }
    static P Owner(B base, bool second = false) {
        const DPlayer* p = Formation().GetBaseOwner(base, second);
        return p ? p->DefenseRole() : P::ePP_NONE;
    }
    static K KindOf(P role) {
        const DFieldFormationBehaviour* b = Formation().GetFormationBehaviour(Fielder(role));
        return b ? b->actionType : K::None;
    }
    // The owners of first, second, third, home and the relay, in that order.
    static std::vector<P> Owners() {
        std::vector<P> owners;
        for (B base : {B::Base1, B::Base2, B::Base3, B::BaseH, B::Relay}) owners.push_back(Owner(base));
        return owners;
    }
    // Notes every fielder whose formation behaviour changed since the last look.
    void NoteMoves() {
        for (int role = 1; role <= 9; ++role) {
            const P p = static_cast<P>(role);
            const K kind = KindOf(p);
            if (kind == kinds[role]) continue;
            kinds[role] = kind;
            moves.emplace_back(Formation().GetCurEvent(), p, kind);
        }
    }
    // Whether the fielder took up the behaviour at some point of the play.
    bool Moved(P role, K kind) const {
        for (const Move& m : moves)
            if (std::get<1>(m) == role && std::get<2>(m) == kind) return true;
        return false;
    }
    // Steps the match, noting every change of the ball holder and of the formation behaviours;
    // stops when done holds.
    template <class F>
    bool PlayUntil(F done, float seconds) {
        NoteMoves();
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            if (done()) return true;
            Step();
            Offense().OUpdate(true);
            if (Defense().BallHavePlayer != lastHolder) {
                lastHolder = Defense().BallHavePlayer;
                holders.push_back(lastHolder);
            }
            NoteMoves();
        }
        return done();
    }
    // What happened, for a failure message.
    std::string Story() const {
        std::string text = "holders:";
        for (P h : holders) text += " " + engine::EnumName(h);
        text += "; throws:";
        for (B b : rec.throws) text += " " + engine::EnumName(b);
        text += "; reports:";
        for (const Report& r : rec.reports)
            text += " " + engine::EnumName(std::get<0>(r)) + "/" + engine::EnumName(std::get<1>(r)) + "/" +
                    engine::EnumName(std::get<2>(r));
        text += "; roundings: " + std::to_string(rec.roundings.size());
        text += "; owners:";
        for (P o : Owners()) text += " " + engine::EnumName(o);
        text += "; formation:";
        for (const Move& m : moves)
            text += " " + engine::EnumName(std::get<0>(m)) + "/" + engine::EnumName(std::get<1>(m)) + "/" +
                    engine::EnumName(std::get<2>(m));
        return text;
    }
    bool Reported(AI_REPORT report, P role, B base) const {
        for (const Report& r : rec.reports)
            if (r == Report(report, role, base)) return true;
        return false;
    }

    Recorder rec;
    std::vector<P> holders;
    P lastHolder = P::ePP_NONE;
    std::vector<Move> moves;
    K kinds[10] = {};
};

// 6-3: the shortstop fields the grounder and throws the batter-runner out at first.
TEST_F(DefensePlayTest, AGrounderToShortIsThrownToFirst) {
    Bases({}, 0);
    GrounderAt(P::ePP_SS);
    ASSERT_EQ(Catch().CatchPlayerRole(), P::ePP_SS);
    // At contact the first baseman covers first with the catcher backing him up; with nobody on
    // second or third the pitcher takes home, the catcher in second line; the shortstop is the
    // relay man on a ball to the left side.
    EXPECT_EQ(Owners(), (std::vector<P>{P::ePP_1B, P::ePP_2B, P::ePP_3B, P::ePP_P, P::ePP_SS})) << Story();
    EXPECT_EQ(Owner(B::BaseH, true), P::ePP_C);
    EXPECT_EQ(KindOf(P::ePP_1B), K::Cover_To_Base);
    EXPECT_EQ(KindOf(P::ePP_C), K::Base_BackUp_1B);
    // With an owner at every base the defence has a time for a play at each of them.
    for (B base : {B::Base1, B::Base2, B::Base3, B::BaseH})
        EXPECT_LT(Defense().TIME_EXPECT_MANAGER()->GetExpectTimeFromNow(base, true), std::numeric_limits<float>::max())
            << engine::EnumName(base);
    ASSERT_TRUE(PlayUntil([&] { return Reported(AI_REPORT::eAR_DEFENDER_BASE_CATCH, P::ePP_1B, B::Base1); }, 8)) << Story();
    EXPECT_EQ(rec.throws, std::vector<B>{B::Base1});
    EXPECT_EQ(holders, (std::vector<P>{P::ePP_SS, P::ePP_NONE, P::ePP_1B}));
    // The first baseman caught it standing on the bag.
    EXPECT_LT(Vector3::Distance(Fielder(P::ePP_1B)->GetFootStepPos(), Utility::GetBasePos(B::Base1)), 1.5f);
    // He was already closing on the bag when the throw was decided: he readies for it there. A
    // second after the release the catcher stands at his backup point.
    EXPECT_TRUE(Moved(P::ePP_1B, K::Approching_Base)) << Story();
    EXPECT_TRUE(Moved(P::ePP_1B, K::Base_Ready_Throw)) << Story();
    EXPECT_TRUE(PlayUntil([&] { return Moved(P::ePP_C, K::Base_BackUp_1B_Ready); }, 2)) << Story();
}

// 6-4-3 with a runner forced at second: the shortstop feeds the second baseman at the bag, who
// relays to first.
TEST_F(DefensePlayTest, AGrounderToShortWithARunnerOnFirstIsTurnedTwo) {
    // A batter-runner of about 4.6 s to first.
    Runner(P::ePP_BATTER, 6.0f);
    Runner(P::ePP_RUNNER_1B);
    Pitch();
    GrounderAt(P::ePP_SS, 30.0f);
    ASSERT_EQ(Catch().CatchPlayerRole(), P::ePP_SS);
    // At contact the forced bases are covered: the second baseman at second, the first baseman
    // at first with the catcher backing him up; the pitcher takes home.
    EXPECT_EQ(Owners(), (std::vector<P>{P::ePP_1B, P::ePP_2B, P::ePP_3B, P::ePP_P, P::ePP_SS})) << Story();
    EXPECT_EQ(KindOf(P::ePP_2B), K::Cover_To_Base);
    EXPECT_EQ(KindOf(P::ePP_1B), K::Cover_To_Base);
    EXPECT_EQ(KindOf(P::ePP_C), K::Base_BackUp_1B);
    ASSERT_TRUE(PlayUntil([&] { return Reported(AI_REPORT::eAR_DEFENDER_BASE_CATCH, P::ePP_1B, B::Base1); }, 10)) << Story();
    EXPECT_TRUE(Reported(AI_REPORT::eAR_DEFENDER_BASE_CATCH, P::ePP_2B, B::Base2));
    EXPECT_EQ(rec.throws, (std::vector<B>{B::Base2, B::Base1}));
    EXPECT_EQ(holders, (std::vector<P>{P::ePP_SS, P::ePP_NONE, P::ePP_2B, P::ePP_NONE, P::ePP_1B}));
    EXPECT_TRUE(Moved(P::ePP_2B, K::Cover_To_Base_Full_Speed)) << Story();
    EXPECT_TRUE(PlayUntil([&] { return Moved(P::ePP_C, K::Base_BackUp_1B_Ready); }, 2)) << Story();
}

// A fly out: the catch is reported, then the ball goes around to an infielder.
TEST_F(DefensePlayTest, AFlyOutIsReportedAndTheBallComesIn) {
    Bases({}, 0);
    Contact(R::FlyOut, 36, 40, 5);
    const P catcher = Catch().CatchPlayerRole();
    ASSERT_TRUE(Utility::IsOutFielder(catcher));
    // A ball to the right side: the second baseman is the relay man and the shortstop takes
    // second; the others keep their bases. Only the first baseman covers his bag, for the
    // batter-runner.
    EXPECT_EQ(Owners(), (std::vector<P>{P::ePP_1B, P::ePP_SS, P::ePP_3B, P::ePP_C, P::ePP_2B})) << Story();
    EXPECT_EQ(KindOf(P::ePP_1B), K::Cover_To_Base);
    for (P role : {P::ePP_SS, P::ePP_3B}) EXPECT_EQ(KindOf(role), K::Look_Hit_Ball) << engine::EnumName(role);
    ASSERT_TRUE(PlayUntil([&] { return holders.size() >= 3; }, 12)) << Story();
    // Once the ball is read as an outfield fly the relay man goes out and the basemen who watched
    // it jog near their bases; with nobody on second or third the pitcher does not back up home.
    EXPECT_TRUE(Moved(P::ePP_2B, K::Move_To_Relay)) << Story();
    for (P role : {P::ePP_SS, P::ePP_3B}) EXPECT_TRUE(Moved(role, K::Jog_Near_Base)) << engine::EnumName(role);
    EXPECT_FALSE(Moved(P::ePP_P, K::Base_BackUp_HB));
    EXPECT_EQ(std::get<0>(rec.reports.front()), AI_REPORT::eAR_FLY_CATCH);
    EXPECT_EQ(holders[0], catcher);
    EXPECT_EQ(holders[1], P::ePP_NONE);
    EXPECT_TRUE(holders[2] == P::ePP_SS || holders[2] == P::ePP_2B) << engine::EnumName(holders[2]);
    ASSERT_FALSE(rec.roundings.empty());
    EXPECT_EQ(rec.roundings[0].throwPlayer, catcher);
}

// A runner who is not forced is tagged: the runner from second heads for third, where the third
// baseman has the ball.
TEST_F(DefensePlayTest, AnUnforcedRunnerIsTagged) {
    RunnerAI* runner = Runner(P::ePP_RUNNER_2B);
    Heading(runner, B::Base3, false);
    Info().SetOutCount(0);
    DPlayer* third = Fielder(P::ePP_3B);
    third->SetPosition_Force(Utility::GetBasePos(B::Base3) + Vector3(-0.5f, 0, 0.5f));
    third->SetState(DEFENSE_STATE_TYPE::HaveBall);
    Defense().FIELD_FORMATION_MANAGER()->SetBaseOwner(B::Base3, third);
    Defense().SetBallHavePlayer(P::ePP_3B);
    Defense().SetPlay(true);
    // The match judges the runner out at the tag.
    rec.onReport = [runner](AI_REPORT report, P, B) {
        if (report == AI_REPORT::eAR_DEFENDER_BASE_TAG) runner->SetOut(true);
    };
    Defense().BaseDefense(B::None, B::None);
    DTagManager& tag = *Defense().TAG_MANAGER();
    ASSERT_TRUE(tag.SetupDone);
    EXPECT_EQ(tag.TargetRunner(), runner);
    EXPECT_EQ(tag.Base(), B::Base3);
    ASSERT_TRUE(PlayUntil([&] { return tag.PlayDone; }, 8)) << Story();
    EXPECT_TRUE(Reported(AI_REPORT::eAR_DEFENDER_BASE_TAG, P::ePP_RUNNER_2B, B::Base3));
    EXPECT_EQ(rec.tags, (std::vector<BASE_TAG_TYPE>{BASE_TAG_TYPE::Base_Tag_Cast, BASE_TAG_TYPE::Base_Tag_Action}));
    // A forced runner is never tagged.
    runner->SetForce(true);
    DBaseDefenseTimeInfo entry;
    entry.Type = DEFENSE_STATE_TYPE::Tag;
    entry.Player = third;
    entry.Base = B::Base3;
    EXPECT_FALSE(tag.Setup(&entry, 0.0f));
}


// The ball got away from the fielder the plans were made for: with no fielder holding it there is
// no run to a base to make, however old the plans.
TEST_F(DefensePlayTest, WithoutTheBallNoPlanIsPlayed) {
    RunnerAI* runner = Runner(P::ePP_RUNNER_2B);
    Heading(runner, B::Base3, false);
    Info().SetOutCount(0);
    DPlayer* third = Fielder(P::ePP_3B);
    third->SetPosition_Force(Utility::GetBasePos(B::Base3) + Vector3(-2.0f, 0, 2.0f));
    third->SetState(DEFENSE_STATE_TYPE::HaveBall);
    Defense().FIELD_FORMATION_MANAGER()->SetBaseOwner(B::Base3, third);
    Defense().SetBallHavePlayer(P::ePP_3B);
    Defense().SetPlay(true);
    Defense().TIME_EXPECT_MANAGER()->ExpectTime_Simple(third);
    const DBaseDefenseTimeInfo& plan = *Defense().TIME_EXPECT_MANAGER()->GetExpectDefense(B::Base3);
    ASSERT_EQ(plan.Type, DEFENSE_STATE_TYPE::RunToBase);
    Defense().SetBallHavePlayer(P::ePP_NONE);
    const float end = plan.StartTime + plan.ReachTime;
    ASSERT_TRUE(PlayUntil([&] { return Defense().CurTime > end + 0.1f; }, 3)) << Story();
    ASSERT_FALSE(runner->isBaseReach) << "the runner is still on his way";
    Defense().BaseDefense(B::None, B::None);
    PlayUntil([&] { return rec.looped; }, 0.5f);
    EXPECT_FALSE(rec.looped) << "the defence repeats its play without the clock moving";
    EXPECT_TRUE(rec.runs.empty()) << Story();
}

// After the out at first the ball goes around the infield: the first baseman to the second
// baseman, then on to the pitcher.
TEST_F(DefensePlayTest, TheBallGoesAroundAfterTheOut) {
    Bases({}, 0);
    GrounderAt(P::ePP_SS);
    ASSERT_TRUE(PlayUntil([&] { return rec.roundings.size() >= 2; }, 14)) << Story();
    EXPECT_EQ(rec.roundings[0].throwPlayer, P::ePP_1B);
    EXPECT_EQ(rec.roundings[0].targetPlayer, P::ePP_2B);
    EXPECT_EQ(rec.roundings[1].throwPlayer, P::ePP_2B);
    EXPECT_EQ(rec.roundings[1].targetPlayer, P::ePP_P);
    EXPECT_EQ(std::vector<P>(holders.begin(), holders.begin() + 5),
              (std::vector<P>{P::ePP_SS, P::ePP_NONE, P::ePP_1B, P::ePP_NONE, P::ePP_2B}));
    // The ball-round throws are presentation: no further base catch is reported.
    int baseCatches = 0;
    for (const Report& r : rec.reports) baseCatches += std::get<0>(r) == AI_REPORT::eAR_DEFENDER_BASE_CATCH;
    EXPECT_EQ(baseCatches, 1);
}

// A wide throw by an infielder becomes a one-bound throw that the receiver misses; the ball is
// picked up and nobody reports a catch at the base.
TEST_F(DefensePlayTest, AMissedThrowIsPickedUp) {
    Instance::OPTION->AddFlag(Option::Flag::Disable_ThrowError, false);
    Fielder(P::ePP_SS)->SetThrow_Wide_Probability(100.0f);
    // The first baseman waits on the bag, so the throw is made at once and stays wide.
    Fielder(P::ePP_1B)->SetPosition_Force(Utility::GetBasePos(B::Base1));
    Bases({}, 0);
    GrounderAt(P::ePP_SS);
    auto& lose = *Defense().LOSE_BALL_CATCH_MANAGER();
    ASSERT_TRUE(PlayUntil([&] { return lose.SetupDone && lose.PlayDone; }, 12)) << Story();
    EXPECT_FALSE(Reported(AI_REPORT::eAR_DEFENDER_BASE_CATCH, P::ePP_1B, B::Base1));
    ASSERT_GE(holders.size(), 3u);
    EXPECT_EQ(holders[0], P::ePP_SS);
    EXPECT_EQ(holders[1], P::ePP_NONE);
    const P picker = holders[2];
    EXPECT_TRUE(picker == P::ePP_1B || picker == P::ePP_C || picker == P::ePP_RF) << engine::EnumName(picker);
    EXPECT_EQ(lose.CatchPlayer(), Fielder(picker));
}

// A juggle: the ball pops out of the shortstop's glove, he picks it up again and throws to first.
TEST_F(DefensePlayTest, AJuggledBallIsPickedUpAndThrown) {
    Instance::OPTION->AddFlag(Option::Flag::Disable_Juggle, false);
    Fielder(P::ePP_SS)->SetThrow_Juggle_Probability(100.0f);
    // A slow batter-runner, still short of first when the ball is picked up again.
    Runner(P::ePP_BATTER, 3.0f);
    Pitch();
    GrounderAt(P::ePP_SS);
    auto& lose = *Defense().LOSE_BALL_CATCH_MANAGER();
    ASSERT_TRUE(PlayUntil([&] { return lose.OnJuggle; }, 6)) << Story();
    EXPECT_EQ(Fielder(P::ePP_SS)->GetState(), DEFENSE_STATE_TYPE::Juggle);
    EXPECT_FALSE(Defense().IsPlayDone(false, B::None));
    ASSERT_TRUE(PlayUntil([&] { return Reported(AI_REPORT::eAR_DEFENDER_BASE_CATCH, P::ePP_1B, B::Base1); }, 12)) << Story();
    EXPECT_TRUE(Fielder(P::ePP_SS)->IsJuggled());
    EXPECT_EQ(lose.CatchPlayer(), Fielder(P::ePP_SS));
    EXPECT_EQ(rec.throws, (std::vector<B>{B::Juggle, B::Base1}));
    EXPECT_EQ(holders.front(), P::ePP_SS);
    EXPECT_EQ(holders.back(), P::ePP_1B);
}

// With the bases loaded and everybody forced, the pitcher fields a comeback grounder near the
// plate: with none out the faster double play (home then first) is chosen; with one out second
// then first whenever it is possible.
class DoublePlayTest : public DefensePlayTest {
protected:
    void Check(int outs, B expected);
};

TEST_F(DoublePlayTest, WithNoneOutTheFasterOneHomeThenFirst) { Check(0, B::BaseH); }
TEST_F(DoublePlayTest, WithOneOutSecondThenFirst) { Check(1, B::Base2); }

void DoublePlayTest::Check(int outs, B expected) {
    const struct {
        int outs;
        B expected;
    } c{outs, expected};
    {
        RunnerAI* batter = Runner(P::ePP_BATTER, 3.0f);
        RunnerAI* r1 = Runner(P::ePP_RUNNER_1B, 3.0f);
        RunnerAI* r2 = Runner(P::ePP_RUNNER_2B, 3.0f);
        RunnerAI* r3 = Runner(P::ePP_RUNNER_3B, 3.0f);
        const std::pair<RunnerAI*, B> legs[] = {{batter, B::Base1}, {r1, B::Base2}, {r2, B::Base3}, {r3, B::BaseH}};
        for (const auto& [r, base] : legs) Heading(r, base, true);
        Info().SetOutCount(c.outs);
        auto& formation = *Defense().FIELD_FORMATION_MANAGER();
        const std::pair<B, P> owners[] = {
            {B::Base1, P::ePP_1B}, {B::Base2, P::ePP_SS}, {B::Base3, P::ePP_3B}, {B::BaseH, P::ePP_C}};
        for (const auto& [base, role] : owners) {
            formation.SetBaseOwner(base, Fielder(role));
            Fielder(role)->SetPosition_Force(Utility::GetBasePos(base) + Vector3(0, 0, base == B::BaseH ? -0.5f : 0.0f));
        }
        DPlayer* pitcher = Fielder(P::ePP_P);
        pitcher->SetPosition_Force(Vector3(2, 0, 8));
        pitcher->SetState(DEFENSE_STATE_TYPE::HaveBall);
        Defense().SetBallHavePlayer(P::ePP_P);
        auto& expect = *Defense().TIME_EXPECT_MANAGER();
        expect.ExpectTime_Simple(pitcher);
        const DBaseDefenseTimeInfo* chosen = expect.SelectBestDefense_Situation(false, B::None, false);
        ASSERT_NE(chosen, nullptr);
        EXPECT_TRUE(expect.b21Double);
        EXPECT_TRUE(expect.b41Double);
        EXPECT_LT(expect.double41Total, expect.double21Total);
        EXPECT_EQ(chosen->Base, c.expected);
        EXPECT_TRUE(expect.SetupDouble);
        EXPECT_EQ(expect.SetupDoubleThrower.Get(), chosen->Target.Get());
    }
}

class TimeExpectTest : public DefensePlayTest {
protected:
    DTimeExpectManager& Expect() { return *Defense().TIME_EXPECT_MANAGER(); }
    void Own(B base, P role) { Defense().FIELD_FORMATION_MANAGER()->SetBaseOwner(base, Fielder(role)); }
    DPlayer* Holder(P role, Vector3 at) {
        DPlayer* p = Fielder(role);
        p->SetPosition_Force(at);
        p->SetState(DEFENSE_STATE_TYPE::HaveBall);
        p->SetCatchDelayEndTime(0.0f);
        Defense().SetBallHavePlayer(role);
        return p;
    }
};

// An infielder 7 m from first whose first baseman is at the base sooner than he could run there:
// a toss.
TEST_F(TimeExpectTest, AShortFeedIsATossAndAFarOneAThrow) {
    struct Case {
        const char* name;
        float fromBase;
        bool toss;
    };
    for (const Case c : {Case{"7 m", 7.0f, true}, Case{"20 m", 20.0f, false}}) {
        Own(B::Base1, P::ePP_1B);
        Fielder(P::ePP_1B)->SetPosition_Force(Utility::GetBasePos(B::Base1));
        Holder(P::ePP_2B, Utility::GetBasePos(B::Base1) + Vector3(-c.fromBase, 0, 0));
        Expect().ExpectTime_Simple(Fielder(P::ePP_2B));
        const DBaseDefenseTimeInfo& plan = *Expect().GetExpectDefense(B::Base1);
        EXPECT_EQ(plan.Type, DEFENSE_STATE_TYPE::Throw) << c.name;
        EXPECT_EQ(plan.Toss, c.toss) << c.name;
        EXPECT_EQ(plan.Target.Get(), Fielder(P::ePP_1B)) << c.name;
        EXPECT_GT(plan.ReachTime, 0.0f) << c.name;
    }
}

// A throw that would arrive well before the base owner: he catches it on the run and the throw
// starts so that it arrives as he does.
TEST_F(TimeExpectTest, AnEarlyThrowWaitsForTheCoveringMan) {
    Own(B::Base2, P::ePP_2B);
    DPlayer* cover = Fielder(P::ePP_2B);
    cover->SetPosition_Force(Utility::GetBasePos(B::Base2) + Vector3(14.0f, 0, -4.0f));
    Holder(P::ePP_3B, Utility::GetBasePos(B::Base3) + Vector3(2.0f, 0, 4.0f));
    Expect().ExpectTime_Simple(Fielder(P::ePP_3B));
    const DBaseDefenseTimeInfo& plan = *Expect().GetExpectDefense(B::Base2);
    ASSERT_EQ(plan.Type, DEFENSE_STATE_TYPE::Throw);
    const float ownerTime = Defense().CurTime +
                            Vector3::Distance(cover->GetFootStepPos(), Utility::GetBasePos(B::Base2)) / 5.0f + 0.1f;
    EXPECT_TRUE(plan.ThrowTargetRunCatch);
    EXPECT_NEAR(plan.GetReachTime(0.0f), ownerTime, 0.01f);
}

// A centre fielder deep in the gap: the relay plan is filled first, and a throw home he cannot make
// goes through the relay man, answering from the relay time.
TEST_F(TimeExpectTest, ADeepOutfielderThrowsHomeThroughTheRelay) {
    Own(B::Relay, P::ePP_SS);
    Own(B::BaseH, P::ePP_C);
    Fielder(P::ePP_SS)->SetPosition_Force(Vector3(-8, 0, 50));
    DPlayer* cf = Holder(P::ePP_CF, Vector3(-30, 0, 95));
    cf->SetBase_Throw_Speed(25.0f);
    cf->SetThrow_Back_Speed_Rate(100.0f);
    cf->SetThrow_Front_Speed_Rate(100.0f);
    cf->SetThrow_BackHand_Speed_Rate(100.0f);
    cf->SetThrow_ForeHand_Speed_Rate(100.0f);
    Expect().ExpectTime_Simple(cf);
    const DBaseDefenseTimeInfo& relay = *Expect().GetExpectDefense(B::Relay);
    const DBaseDefenseTimeInfo& home = *Expect().GetExpectDefense(B::BaseH);
    ASSERT_EQ(relay.Type, DEFENSE_STATE_TYPE::Throw);
    ASSERT_EQ(home.Type, DEFENSE_STATE_TYPE::ThrowToRelay);
    EXPECT_EQ(home.Target.Get(), Fielder(P::ePP_SS));
    EXPECT_GT(home.RelayExpectTime, relay.GetReachTime(0.0f));
    EXPECT_NEAR(Expect().GetExpectTimeFromNow(B::BaseH, true), home.RelayExpectTime - Defense().CurTime, 1e-4f);
}

TEST_F(TimeExpectTest, AnOutfielderStartsLaterForFirstUnlessALooseBallIsPickedUp) {
    Own(B::Base1, P::ePP_1B);
    Own(B::Base2, P::ePP_SS);
    DPlayer* rf = Holder(P::ePP_RF, Vector3(40, 0, 60));
    Expect().ExpectTime_Simple(rf);
    EXPECT_NEAR(Expect().GetExpectDefense(B::Base1)->StartTime - Expect().GetExpectDefense(B::Base2)->StartTime, 0.25f,
                0.01f);
}

// A holder already running the ball to his base: that base's plan is his run's arrival, and a
// base without any plan is never taken as reachable.
TEST_F(TimeExpectTest, AnOwnerRunningToHisBaseArrivesWhenHisRunDoes) {
    Own(B::Base1, P::ePP_1B);
    DPlayer* first = Holder(P::ePP_1B, Utility::GetBasePos(B::Base1) + Vector3(-6, 0, 4));
    auto& run = *Defense().RUN_TO_BASE_MANAGER();
    run.Setup_Detail(P::ePP_1B, B::Base1, 0.0f, 1.6f, first->GetFootStepPos(), Utility::GetBasePos(B::Base1), 0);
    ASSERT_TRUE(run.SetupDone);
    first->SetState(DEFENSE_STATE_TYPE::RunToBase);
    Expect().ExpectTime_Simple(first);
    EXPECT_NEAR(Expect().GetExpectTimeFromNow(B::Base1, true), 1.6f - Defense().CurTime, 1e-4f);
    EXPECT_EQ(Expect().GetExpectTimeFromNow(B::Base3, true), std::numeric_limits<float>::max());
    // A field position without a fielder sets no run up.
    run.Setup_Detail(P::ePP_NONE, B::Base2, 0.0f, 1.0f, Vector3(), Vector3(), 0);
    EXPECT_FALSE(run.SetupDone);
}

TEST_F(DefensePlayTest, BaseDefenseOnlyRecomputesWithThreeOutsOrWhileAThrowIsUnderWay) {
    Defense().FIELD_FORMATION_MANAGER()->SetBaseOwner(B::Base1, Fielder(P::ePP_1B));
    DPlayer* ss = Fielder(P::ePP_SS);
    ss->SetState(DEFENSE_STATE_TYPE::HaveBall);
    Defense().SetBallHavePlayer(P::ePP_SS);
    Runner(P::ePP_BATTER)->SetTargetBase(B::Base1, true);
    Defense().SetPlay(true);
    Info().SetOutCount(3);
    Defense().BaseDefense(B::None, B::None);
    EXPECT_FALSE(Defense().THROW_MANAGER()->SetupDone);
    EXPECT_EQ(Defense().TIME_EXPECT_MANAGER()->GetExpectDefense(B::Base1)->Player.Get(), ss);
    Info().SetOutCount(0);
    Defense().BaseDefense(B::None, B::None);
    ASSERT_TRUE(Defense().THROW_MANAGER()->SetupDone);
    const size_t sent = rec.throws.size();
    Defense().BaseDefense(B::Base1, B::None);
    EXPECT_EQ(rec.throws.size(), sent) << "a throw set up and not played out blocks the next";
}

// The user's base buttons: play now when the holder has the ball, keep the last press while the
// ball is on its way, drop a press for the base it is already thrown to.
TEST_F(DefensePlayTest, ABaseButtonPlaysNowOrIsReserved) {
    auto& user = *Defense().USER_CONTROL_MANAGER();
    auto& throwing = *Defense().THROW_MANAGER();
    auto& catching = *Defense().THROW_CATCH_MANAGER();
    // Ball in flight to second.
    throwing.SetupDone = true;
    throwing.PlayDone = true;
    catching.SetupDone = true;
    catching.Info.TargetBase = B::Base2;
    EXPECT_FALSE(user.OnBaseButton(B::Base3));
    EXPECT_FALSE(user.OnBaseButton(B::Base1));
    EXPECT_EQ(user.ReservedBase, B::Base1);
    EXPECT_FALSE(user.OnBaseButton(B::Base2));
    EXPECT_EQ(user.ReservedBase, B::Base1) << "the ball is already on its way there";
    // The holder stands with the ball: played at once although the catch is formally unfinished.
    Fielder(P::ePP_2B)->SetState(DEFENSE_STATE_TYPE::HaveBall);
    Defense().SetBallHavePlayer(P::ePP_2B);
    EXPECT_TRUE(user.OnBaseButton(B::Base1));
}


// A steal of second: the catcher throws to the man covering the bag, who catches it there.
TEST_F(DefensePlayTest, TheCatcherThrowsOutTheStealingRunner) {
    RunnerAI* runner = Runner(P::ePP_RUNNER_1B, 3.0f);
    Heading(runner, B::Base2, false);
    Offense().SetStealScene(true);
    Info().SetOutCount(0);
    Fielder(P::ePP_C)->SetCatcher_Steal_Throw_Delay(0.0f);
    Defense().FIELD_FORMATION_MANAGER()->SetBaseOwner(B::Base2, Fielder(P::ePP_SS));
    Defense().OnSteal();
    EXPECT_EQ(Defense().BallHavePlayer, P::ePP_C);
    lastHolder = P::ePP_C;
    holders.push_back(P::ePP_C);
    ASSERT_EQ(rec.throws, std::vector<B>{B::Base2});
    EXPECT_TRUE(Defense().THROW_MANAGER()->Info.CatcherStealThrow);
    const P cover = Defense().THROW_CATCH_MANAGER()->Player()->DefenseRole();
    ASSERT_TRUE(PlayUntil([&] { return Reported(AI_REPORT::eAR_DEFENDER_BASE_CATCH, cover, B::Base2); }, 8)) << Story();
    EXPECT_EQ(holders, (std::vector<P>{P::ePP_C, P::ePP_NONE, cover}));
}

// A wild pitch with a runner on: the catcher chases the ball and picks it up.
TEST_F(DefensePlayTest, TheCatcherPicksUpAWildPitch) {
    Runner(P::ePP_RUNNER_1B);
    Info().wildPitchStartPos = Vector3(0.3f, 0.2f, 0.5f);
    Info().wildPitchLHDegeree = 10.0f;
    Info().wildPitchLRDegeree = 160.0f;
    Info().wildPitchPower = 40.0f;
    Defense().SetPlay(true);
    Defense().OnWildPitch();
    auto& lose = *Defense().LOSE_BALL_CATCH_MANAGER();
    ASSERT_TRUE(lose.SetupDone);
    EXPECT_EQ(lose.CatchPlayer(), Fielder(P::ePP_C));
    EXPECT_EQ(Defense().BallHavePlayer, P::ePP_NONE);
    ASSERT_TRUE(PlayUntil([&] { return lose.PlayDone; }, 10)) << Story();
    EXPECT_EQ(holders.front(), P::ePP_C);
}
} // namespace
} // namespace fielding_test
