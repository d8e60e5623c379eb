// Whole defensive plays after the catch on a stadium, with runners of the base-running side: the
// ball stepped on the fixed clock, the defence deciding throws, tags, runs to a base and
// ball-round throws. Each play is checked by the judgements the defence sends and by who holds
// the ball, in order.
#include "engine/core/Random.h"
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
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "testing/FieldingFixture.h"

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
using Role = E_PLAYER_POSITION;
using Base = MBaseType;
using RunDir = runDirection;
using Result = Match::HitResult;
using Behav = FIELD_FORMATION_BEHAVIOUR;
using Ev = FIELD_FORMATION_EVENT;
using Report = std::tuple<AI_REPORT, Role, Base>;
// A fielder's formation behaviour changed, in the formation event current at the step.
using Move = std::tuple<Ev, Role, Behav>;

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
    std::vector<Base> throws;
    std::vector<DThrowRoundingInfo> roundings;
    std::vector<BASE_TAG_TYPE> tags;
    std::vector<Base> runs;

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

class DefensePlayTest : public FieldingFixture {
protected:
    void SetUp() override {
        FieldingFixture::SetUp();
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
            if (Actor* actor = Fielder(static_cast<Role>(role))->GetActor())
                actor->actorAttrib->SetIsDefenseRefresh(false);
        rec.onReport = [](AI_REPORT report, Role, Base base) { Judge(report, base); };
    }
    // The match's judgement of a catch on a bag: the forced runner heading there is out.
    static void Judge(AI_REPORT report, Base base) {
        if (report != AI_REPORT::eAR_DEFENDER_BASE_CATCH) return;
        RunnerAI* runner = AIFunc::GetBaseAheadRunner(base, false);
        if (!runner || runner->isOut() || runner->isBaseReach()) return;
        if (!runner->isForce() && runner->playerRole() != Role::ePP_BATTER) return;
        runner->SetOut(true);
        Info().SetOutCount(Info().outCount + 1);
        Offense().currOutCount = Info().outCount;
    }
    void TearDown() override {
        Instance::CALLBACK_MANAGER->SetAction(nullptr);
        Instance::CALLBACK_MANAGER->SetSender(nullptr);
        for (ITable* table : PlayTables()) table->Destroy();
        FieldingFixture::TearDown();
    }

    // The runner on his way to base, as the offence records him.
    static void Heading(RunnerAI* runner, Base base, bool forced) {
        runner->SetTargetBase(base, forced);
        runner->SetRunDirection(static_cast<RunDir>(static_cast<int>(base)));
        runner->SetBaseReach(false);
        runner->SetForce(forced);
        Offense().SetAheadBaseRunner(runner->playerRole(), base, false, true);
    }
    // A grounder straight at the fielder.
    void GrounderAt(Role role, float speed = 24.0f) {
        const Vector3 foot = Fielder(role)->GetFootStepPos();
        Contact(Result::GroundBall, speed, -6, std::atan2(foot.x, foot.z) * 57.29578f);
    }
    static DFieldFormationManager& Formation() { return *Defense().FIELD_FORMATION_MANAGER(); }
    static Role Owner(Base base, bool second = false) {
        const DPlayer* p = Formation().GetBaseOwner(base, second);
        return p ? p->DefenseRole() : Role::ePP_NONE;
    }
    static Behav KindOf(Role role) {
        const DFieldFormationBehaviour* b = Formation().GetFormationBehaviour(Fielder(role));
        return b ? b->actionType : Behav::None;
    }
    // The owners of first, second, third, home and the relay, in that order.
    static std::vector<Role> Owners() {
        std::vector<Role> owners;
        for (Base base : {Base::Base1, Base::Base2, Base::Base3, Base::BaseH, Base::Relay})
            owners.push_back(Owner(base));
        return owners;
    }
    // Notes every fielder whose formation behaviour changed since the last look.
    void NoteMoves() {
        for (int role = 1; role <= 9; ++role) {
            const Role p = static_cast<Role>(role);
            const Behav kind = KindOf(p);
            if (kind == kinds[role]) continue;
            kinds[role] = kind;
            moves.emplace_back(Formation().GetCurEvent(), p, kind);
        }
    }
    // Whether the fielder took up the behaviour at some point of the play.
    bool Moved(Role role, Behav kind) const {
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
        for (Role h : holders) text += " " + engine::EnumName(h);
        text += "; throws:";
        for (Base b : rec.throws) text += " " + engine::EnumName(b);
        text += "; reports:";
        for (const Report& r : rec.reports)
            text += " " + engine::EnumName(std::get<0>(r)) + "/" + engine::EnumName(std::get<1>(r)) + "/" +
                    engine::EnumName(std::get<2>(r));
        text += "; roundings: " + std::to_string(rec.roundings.size());
        text += "; owners:";
        for (Role o : Owners()) text += " " + engine::EnumName(o);
        text += "; formation:";
        for (const Move& m : moves)
            text += " " + engine::EnumName(std::get<0>(m)) + "/" + engine::EnumName(std::get<1>(m)) + "/" +
                    engine::EnumName(std::get<2>(m));
        return text;
    }
    bool Reported(AI_REPORT report, Role role, Base base) const {
        for (const Report& r : rec.reports)
            if (r == Report(report, role, base)) return true;
        return false;
    }

    // The double play the defence picks on a bases-loaded comeback grounder (DoublePlayTest).
    void Check(int outs, Base expected);

    // The defence's time expectation, a base's owner and the fielder holding the ball
    // (TimeExpectTest).
    DTimeExpectManager& Expect() { return *Defense().TIME_EXPECT_MANAGER(); }
    void Own(Base base, Role role) { Defense().FIELD_FORMATION_MANAGER()->SetBaseOwner(base, Fielder(role)); }
    DPlayer* Holder(Role role, Vector3 at) {
        DPlayer* p = Fielder(role);
        p->SetPosition_Force(at);
        p->SetState(DEFENSE_STATE_TYPE::HaveBall);
        p->SetCatchDelayEndTime(0.0f);
        Defense().SetBallHavePlayer(role);
        return p;
    }

    Recorder rec;
    std::vector<Role> holders;
    Role lastHolder = Role::ePP_NONE;
    std::vector<Move> moves;
    Behav kinds[10] = {};
};

// 6-3: the shortstop fields the grounder and throws the batter-runner out at first.
TEST_F(DefensePlayTest, AGrounderToShortIsThrownToFirst) {
    Bases({}, 0);
    GrounderAt(Role::ePP_SS);
    ASSERT_EQ(Catch().CatchPlayerRole(), Role::ePP_SS);
    // At contact the first baseman covers first with the catcher backing him up; with nobody on
    // second or third the pitcher takes home, the catcher in second line; the shortstop is the
    // relay man on a ball to the left side.
    EXPECT_EQ(Owners(), (std::vector<Role>{Role::ePP_1B, Role::ePP_2B, Role::ePP_3B, Role::ePP_P, Role::ePP_SS}))
        << Story();
    EXPECT_EQ(Owner(Base::BaseH, true), Role::ePP_C);
    EXPECT_EQ(KindOf(Role::ePP_1B), Behav::Cover_To_Base);
    EXPECT_EQ(KindOf(Role::ePP_C), Behav::Base_BackUp_1B);
    // With an owner at every base the defence has a time for a play at each of them.
    for (Base base : {Base::Base1, Base::Base2, Base::Base3, Base::BaseH})
        EXPECT_LT(Defense().TIME_EXPECT_MANAGER()->GetExpectTimeFromNow(base, true), std::numeric_limits<float>::max())
            << engine::EnumName(base);
    ASSERT_TRUE(PlayUntil([&] { return Reported(AI_REPORT::eAR_DEFENDER_BASE_CATCH, Role::ePP_1B, Base::Base1); }, 8))
        << Story();
    EXPECT_EQ(rec.throws, std::vector<Base>{Base::Base1});
    EXPECT_EQ(holders, (std::vector<Role>{Role::ePP_SS, Role::ePP_NONE, Role::ePP_1B}));
    // The first baseman caught it standing on the bag.
    EXPECT_LT(Vector3::Distance(Fielder(Role::ePP_1B)->GetFootStepPos(), Utility::GetBasePos(Base::Base1)), 1.5f);
    // He was already closing on the bag when the throw was decided: he readies for it there. A
    // second after the release the catcher stands at his backup point.
    EXPECT_TRUE(Moved(Role::ePP_1B, Behav::Approching_Base)) << Story();
    EXPECT_TRUE(Moved(Role::ePP_1B, Behav::Base_Ready_Throw)) << Story();
    EXPECT_TRUE(PlayUntil([&] { return Moved(Role::ePP_C, Behav::Base_BackUp_1B_Ready); }, 2)) << Story();
}

// 6-4-3 with a runner forced at second: the shortstop feeds the second baseman at the bag, who
// relays to first.
TEST_F(DefensePlayTest, AGrounderToShortWithARunnerOnFirstIsTurnedTwo) {
    // A batter-runner of about 4.6 s to first.
    Runner(Role::ePP_BATTER, 6.0f);
    Runner(Role::ePP_RUNNER_1B);
    Pitch();
    GrounderAt(Role::ePP_SS, 30.0f);
    ASSERT_EQ(Catch().CatchPlayerRole(), Role::ePP_SS);
    // At contact the forced bases are covered: the second baseman at second, the first baseman
    // at first with the catcher backing him up; the pitcher takes home.
    EXPECT_EQ(Owners(), (std::vector<Role>{Role::ePP_1B, Role::ePP_2B, Role::ePP_3B, Role::ePP_P, Role::ePP_SS}))
        << Story();
    EXPECT_EQ(KindOf(Role::ePP_2B), Behav::Cover_To_Base);
    EXPECT_EQ(KindOf(Role::ePP_1B), Behav::Cover_To_Base);
    EXPECT_EQ(KindOf(Role::ePP_C), Behav::Base_BackUp_1B);
    ASSERT_TRUE(PlayUntil([&] { return Reported(AI_REPORT::eAR_DEFENDER_BASE_CATCH, Role::ePP_1B, Base::Base1); }, 10))
        << Story();
    EXPECT_TRUE(Reported(AI_REPORT::eAR_DEFENDER_BASE_CATCH, Role::ePP_2B, Base::Base2));
    EXPECT_EQ(rec.throws, (std::vector<Base>{Base::Base2, Base::Base1}));
    EXPECT_EQ(holders, (std::vector<Role>{Role::ePP_SS, Role::ePP_NONE, Role::ePP_2B, Role::ePP_NONE, Role::ePP_1B}));
    EXPECT_TRUE(Moved(Role::ePP_2B, Behav::Cover_To_Base_Full_Speed)) << Story();
    EXPECT_TRUE(PlayUntil([&] { return Moved(Role::ePP_C, Behav::Base_BackUp_1B_Ready); }, 2)) << Story();
}

// A fly out: the catch is reported, then the ball goes around to an infielder.
TEST_F(DefensePlayTest, AFlyOutIsReportedAndTheBallComesIn) {
    Bases({}, 0);
    Contact(Result::FlyOut, 36, 40, 5);
    const Role catcher = Catch().CatchPlayerRole();
    ASSERT_TRUE(Utility::IsOutFielder(catcher));
    // A ball to the right side: the second baseman is the relay man and the shortstop takes
    // second; the others keep their bases. Only the first baseman covers his bag, for the
    // batter-runner.
    EXPECT_EQ(Owners(), (std::vector<Role>{Role::ePP_1B, Role::ePP_SS, Role::ePP_3B, Role::ePP_C, Role::ePP_2B}))
        << Story();
    EXPECT_EQ(KindOf(Role::ePP_1B), Behav::Cover_To_Base);
    for (Role role : {Role::ePP_SS, Role::ePP_3B})
        EXPECT_EQ(KindOf(role), Behav::Look_Hit_Ball) << engine::EnumName(role);
    ASSERT_TRUE(PlayUntil([&] { return holders.size() >= 3; }, 12)) << Story();
    // Once the ball is read as an outfield fly the relay man goes out and the basemen who watched
    // it jog near their bases; with nobody on second or third the pitcher does not back up home.
    EXPECT_TRUE(Moved(Role::ePP_2B, Behav::Move_To_Relay)) << Story();
    for (Role role : {Role::ePP_SS, Role::ePP_3B})
        EXPECT_TRUE(Moved(role, Behav::Jog_Near_Base)) << engine::EnumName(role);
    EXPECT_FALSE(Moved(Role::ePP_P, Behav::Base_BackUp_HB));
    EXPECT_EQ(std::get<0>(rec.reports.front()), AI_REPORT::eAR_FLY_CATCH);
    EXPECT_EQ(holders[0], catcher);
    EXPECT_EQ(holders[1], Role::ePP_NONE);
    EXPECT_TRUE(holders[2] == Role::ePP_SS || holders[2] == Role::ePP_2B) << engine::EnumName(holders[2]);
    ASSERT_FALSE(rec.roundings.empty());
    EXPECT_EQ(rec.roundings[0].throwPlayer, catcher);
}

// A runner who is not forced is tagged: the runner from second heads for third, where the third
// baseman has the ball.
TEST_F(DefensePlayTest, AnUnforcedRunnerIsTagged) {
    RunnerAI* runner = Runner(Role::ePP_RUNNER_2B);
    Heading(runner, Base::Base3, false);
    Info().SetOutCount(0);
    DPlayer* third = Fielder(Role::ePP_3B);
    third->SetPosition_Force(Utility::GetBasePos(Base::Base3) + Vector3(-0.5f, 0, 0.5f));
    third->SetState(DEFENSE_STATE_TYPE::HaveBall);
    Defense().FIELD_FORMATION_MANAGER()->SetBaseOwner(Base::Base3, third);
    Defense().SetBallHavePlayer(Role::ePP_3B);
    Defense().SetPlay(true);
    // The match judges the runner out at the tag.
    rec.onReport = [runner](AI_REPORT report, Role, Base) {
        if (report == AI_REPORT::eAR_DEFENDER_BASE_TAG) runner->SetOut(true);
    };
    Defense().BaseDefense(Base::None, Base::None);
    DTagManager& tag = *Defense().TAG_MANAGER();
    ASSERT_TRUE(tag.SetupDone);
    EXPECT_EQ(tag.TargetRunner(), runner);
    EXPECT_EQ(tag.Base(), Base::Base3);
    ASSERT_TRUE(PlayUntil([&] { return tag.PlayDone; }, 8)) << Story();
    EXPECT_TRUE(Reported(AI_REPORT::eAR_DEFENDER_BASE_TAG, Role::ePP_RUNNER_2B, Base::Base3));
    EXPECT_EQ(rec.tags, (std::vector<BASE_TAG_TYPE>{BASE_TAG_TYPE::Base_Tag_Cast, BASE_TAG_TYPE::Base_Tag_Action}));
    // A forced runner is never tagged.
    runner->SetForce(true);
    DBaseDefenseTimeInfo entry;
    entry.Type = DEFENSE_STATE_TYPE::Tag;
    entry.Player = third;
    entry.Base = Base::Base3;
    EXPECT_FALSE(tag.Setup(&entry, 0.0f));
}


// The ball got away from the fielder the plans were made for: with no fielder holding it there is
// no run to a base to make, however old the plans.
TEST_F(DefensePlayTest, WithoutTheBallNoPlanIsPlayed) {
    RunnerAI* runner = Runner(Role::ePP_RUNNER_2B);
    Heading(runner, Base::Base3, false);
    Info().SetOutCount(0);
    DPlayer* third = Fielder(Role::ePP_3B);
    third->SetPosition_Force(Utility::GetBasePos(Base::Base3) + Vector3(-2.0f, 0, 2.0f));
    third->SetState(DEFENSE_STATE_TYPE::HaveBall);
    Defense().FIELD_FORMATION_MANAGER()->SetBaseOwner(Base::Base3, third);
    Defense().SetBallHavePlayer(Role::ePP_3B);
    Defense().SetPlay(true);
    Defense().TIME_EXPECT_MANAGER()->ExpectTime_Simple(third);
    const DBaseDefenseTimeInfo& plan = *Defense().TIME_EXPECT_MANAGER()->GetExpectDefense(Base::Base3);
    ASSERT_EQ(plan.Type, DEFENSE_STATE_TYPE::RunToBase);
    Defense().SetBallHavePlayer(Role::ePP_NONE);
    const float end = plan.StartTime + plan.ReachTime;
    ASSERT_TRUE(PlayUntil([&] { return Defense().CurTime > end + 0.1f; }, 3)) << Story();
    ASSERT_FALSE(runner->isBaseReach()) << "the runner is still on his way";
    Defense().BaseDefense(Base::None, Base::None);
    PlayUntil([&] { return rec.looped; }, 0.5f);
    EXPECT_FALSE(rec.looped) << "the defence repeats its play without the clock moving";
    EXPECT_TRUE(rec.runs.empty()) << Story();
}

// After the out at first the ball goes around the infield: the first baseman to the second
// baseman, then on to the pitcher.
TEST_F(DefensePlayTest, TheBallGoesAroundAfterTheOut) {
    Bases({}, 0);
    GrounderAt(Role::ePP_SS);
    ASSERT_TRUE(PlayUntil([&] { return rec.roundings.size() >= 2; }, 14)) << Story();
    EXPECT_EQ(rec.roundings[0].throwPlayer, Role::ePP_1B);
    EXPECT_EQ(rec.roundings[0].targetPlayer, Role::ePP_2B);
    EXPECT_EQ(rec.roundings[1].throwPlayer, Role::ePP_2B);
    EXPECT_EQ(rec.roundings[1].targetPlayer, Role::ePP_P);
    EXPECT_EQ(std::vector<Role>(holders.begin(), holders.begin() + 5),
              (std::vector<Role>{Role::ePP_SS, Role::ePP_NONE, Role::ePP_1B, Role::ePP_NONE, Role::ePP_2B}));
    // The ball-round throws are presentation: no further base catch is reported.
    int baseCatches = 0;
    for (const Report& r : rec.reports) baseCatches += std::get<0>(r) == AI_REPORT::eAR_DEFENDER_BASE_CATCH;
    EXPECT_EQ(baseCatches, 1);
}

// A wide throw by an infielder becomes a one-bound throw that the receiver misses; the ball is
// picked up and nobody reports a catch at the base.
TEST_F(DefensePlayTest, AMissedThrowIsPickedUp) {
    Instance::OPTION->AddFlag(Option::Flag::Disable_ThrowError, false);
    Fielder(Role::ePP_SS)->SetThrow_Wide_Probability(100.0f);
    // The first baseman waits on the bag, so the throw is made at once and stays wide.
    Fielder(Role::ePP_1B)->SetPosition_Force(Utility::GetBasePos(Base::Base1));
    Bases({}, 0);
    GrounderAt(Role::ePP_SS);
    auto& lose = *Defense().LOSE_BALL_CATCH_MANAGER();
    ASSERT_TRUE(PlayUntil([&] { return lose.SetupDone && lose.PlayDone; }, 12)) << Story();
    EXPECT_FALSE(Reported(AI_REPORT::eAR_DEFENDER_BASE_CATCH, Role::ePP_1B, Base::Base1));
    ASSERT_GE(holders.size(), 3u);
    EXPECT_EQ(holders[0], Role::ePP_SS);
    EXPECT_EQ(holders[1], Role::ePP_NONE);
    const Role picker = holders[2];
    EXPECT_TRUE(picker == Role::ePP_1B || picker == Role::ePP_C || picker == Role::ePP_RF) << engine::EnumName(picker);
    EXPECT_EQ(lose.CatchPlayer(), Fielder(picker));
}

// A juggle: the ball pops out of the shortstop's glove, he picks it up again and throws to first.
TEST_F(DefensePlayTest, AJuggledBallIsPickedUpAndThrown) {
    Instance::OPTION->AddFlag(Option::Flag::Disable_Juggle, false);
    Fielder(Role::ePP_SS)->SetThrow_Juggle_Probability(100.0f);
    // A slow batter-runner, still short of first when the ball is picked up again.
    Runner(Role::ePP_BATTER, 3.0f);
    Pitch();
    GrounderAt(Role::ePP_SS);
    auto& lose = *Defense().LOSE_BALL_CATCH_MANAGER();
    ASSERT_TRUE(PlayUntil([&] { return lose.OnJuggle; }, 6)) << Story();
    EXPECT_EQ(Fielder(Role::ePP_SS)->GetState(), DEFENSE_STATE_TYPE::Juggle);
    EXPECT_FALSE(Defense().IsPlayDone(false, Base::None));
    ASSERT_TRUE(PlayUntil([&] { return Reported(AI_REPORT::eAR_DEFENDER_BASE_CATCH, Role::ePP_1B, Base::Base1); }, 12))
        << Story();
    EXPECT_TRUE(Fielder(Role::ePP_SS)->IsJuggled());
    EXPECT_EQ(lose.CatchPlayer(), Fielder(Role::ePP_SS));
    EXPECT_EQ(rec.throws, (std::vector<Base>{Base::Juggle, Base::Base1}));
    EXPECT_EQ(holders.front(), Role::ePP_SS);
    EXPECT_EQ(holders.back(), Role::ePP_1B);
}

// With the bases loaded and everybody forced, the pitcher fields a comeback grounder near the
// plate: with none out the faster double play (home then first) is chosen; with one out second
// then first whenever it is possible.
using DoublePlayTest = DefensePlayTest;

TEST_F(DoublePlayTest, WithNoneOutTheFasterOneHomeThenFirst) { Check(0, Base::BaseH); }
TEST_F(DoublePlayTest, WithOneOutSecondThenFirst) { Check(1, Base::Base2); }

void DefensePlayTest::Check(int outs, Base expected) {
    const struct {
        int outs;
        Base expected;
    } c{outs, expected};
    {
        RunnerAI* batter = Runner(Role::ePP_BATTER, 3.0f);
        RunnerAI* r1 = Runner(Role::ePP_RUNNER_1B, 3.0f);
        RunnerAI* r2 = Runner(Role::ePP_RUNNER_2B, 3.0f);
        RunnerAI* r3 = Runner(Role::ePP_RUNNER_3B, 3.0f);
        const std::pair<RunnerAI*, Base> legs[] = {
            {batter, Base::Base1}, {r1, Base::Base2}, {r2, Base::Base3}, {r3, Base::BaseH}};
        for (const auto& [r, base] : legs) Heading(r, base, true);
        Info().SetOutCount(c.outs);
        auto& formation = *Defense().FIELD_FORMATION_MANAGER();
        const std::pair<Base, Role> owners[] = {{Base::Base1, Role::ePP_1B},
                                                {Base::Base2, Role::ePP_SS},
                                                {Base::Base3, Role::ePP_3B},
                                                {Base::BaseH, Role::ePP_C}};
        for (const auto& [base, role] : owners) {
            formation.SetBaseOwner(base, Fielder(role));
            Fielder(role)->SetPosition_Force(Utility::GetBasePos(base) +
                                             Vector3(0, 0, base == Base::BaseH ? -0.5f : 0.0f));
        }
        DPlayer* pitcher = Fielder(Role::ePP_P);
        pitcher->SetPosition_Force(Vector3(2, 0, 8));
        pitcher->SetState(DEFENSE_STATE_TYPE::HaveBall);
        Defense().SetBallHavePlayer(Role::ePP_P);
        auto& expect = *Defense().TIME_EXPECT_MANAGER();
        expect.ExpectTime_Simple(pitcher);
        const DBaseDefenseTimeInfo* chosen = expect.SelectBestDefense_Situation(false, Base::None, false);
        ASSERT_NE(chosen, nullptr);
        EXPECT_TRUE(expect.b21Double);
        EXPECT_TRUE(expect.b41Double);
        EXPECT_LT(expect.double41Total, expect.double21Total);
        EXPECT_EQ(chosen->Base, c.expected);
        EXPECT_TRUE(expect.SetupDouble);
        EXPECT_EQ(expect.SetupDoubleThrower.Get(), chosen->Target.Get());
    }
}

using TimeExpectTest = DefensePlayTest;

// An infielder 7 m from first whose first baseman is at the base sooner than he could run there:
// a toss.
TEST_F(TimeExpectTest, AShortFeedIsATossAndAFarOneAThrow) {
    struct Case {
        const char* name;
        float fromBase;
        bool toss;
    };
    for (const Case c : {Case{"7 m", 7.0f, true}, Case{"20 m", 20.0f, false}}) {
        Own(Base::Base1, Role::ePP_1B);
        Fielder(Role::ePP_1B)->SetPosition_Force(Utility::GetBasePos(Base::Base1));
        Holder(Role::ePP_2B, Utility::GetBasePos(Base::Base1) + Vector3(-c.fromBase, 0, 0));
        Expect().ExpectTime_Simple(Fielder(Role::ePP_2B));
        const DBaseDefenseTimeInfo& plan = *Expect().GetExpectDefense(Base::Base1);
        EXPECT_EQ(plan.Type, DEFENSE_STATE_TYPE::Throw) << c.name;
        EXPECT_EQ(plan.Toss, c.toss) << c.name;
        EXPECT_EQ(plan.Target.Get(), Fielder(Role::ePP_1B)) << c.name;
        EXPECT_GT(plan.ReachTime, 0.0f) << c.name;
    }
}

// A throw that would arrive well before the base owner: he catches it on the run and the throw
// starts so that it arrives as he does.
TEST_F(TimeExpectTest, AnEarlyThrowWaitsForTheCoveringMan) {
    Own(Base::Base2, Role::ePP_2B);
    DPlayer* cover = Fielder(Role::ePP_2B);
    cover->SetPosition_Force(Utility::GetBasePos(Base::Base2) + Vector3(14.0f, 0, -4.0f));
    Holder(Role::ePP_3B, Utility::GetBasePos(Base::Base3) + Vector3(2.0f, 0, 4.0f));
    Expect().ExpectTime_Simple(Fielder(Role::ePP_3B));
    const DBaseDefenseTimeInfo& plan = *Expect().GetExpectDefense(Base::Base2);
    ASSERT_EQ(plan.Type, DEFENSE_STATE_TYPE::Throw);
    const float ownerTime = Defense().CurTime +
                            Vector3::Distance(cover->GetFootStepPos(), Utility::GetBasePos(Base::Base2)) / 5.0f + 0.1f;
    EXPECT_TRUE(plan.ThrowTargetRunCatch);
    EXPECT_NEAR(plan.GetReachTime(0.0f), ownerTime, 0.01f);
}

// A centre fielder deep in the gap: the relay plan is filled first, and a throw home he cannot make
// goes through the relay man, answering from the relay time.
TEST_F(TimeExpectTest, ADeepOutfielderThrowsHomeThroughTheRelay) {
    Own(Base::Relay, Role::ePP_SS);
    Own(Base::BaseH, Role::ePP_C);
    Fielder(Role::ePP_SS)->SetPosition_Force(Vector3(-8, 0, 50));
    DPlayer* cf = Holder(Role::ePP_CF, Vector3(-30, 0, 95));
    cf->SetBase_Throw_Speed(25.0f);
    cf->SetThrow_Back_Speed_Rate(100.0f);
    cf->SetThrow_Front_Speed_Rate(100.0f);
    cf->SetThrow_BackHand_Speed_Rate(100.0f);
    cf->SetThrow_ForeHand_Speed_Rate(100.0f);
    Expect().ExpectTime_Simple(cf);
    const DBaseDefenseTimeInfo& relay = *Expect().GetExpectDefense(Base::Relay);
    const DBaseDefenseTimeInfo& home = *Expect().GetExpectDefense(Base::BaseH);
    ASSERT_EQ(relay.Type, DEFENSE_STATE_TYPE::Throw);
    ASSERT_EQ(home.Type, DEFENSE_STATE_TYPE::ThrowToRelay);
    EXPECT_EQ(home.Target.Get(), Fielder(Role::ePP_SS));
    EXPECT_GT(home.RelayExpectTime, relay.GetReachTime(0.0f));
    EXPECT_NEAR(Expect().GetExpectTimeFromNow(Base::BaseH, true), home.RelayExpectTime - Defense().CurTime, 1e-4f);
}

TEST_F(TimeExpectTest, AnOutfielderStartsLaterForFirstUnlessALooseBallIsPickedUp) {
    Own(Base::Base1, Role::ePP_1B);
    Own(Base::Base2, Role::ePP_SS);
    DPlayer* rf = Holder(Role::ePP_RF, Vector3(40, 0, 60));
    Expect().ExpectTime_Simple(rf);
    EXPECT_NEAR(Expect().GetExpectDefense(Base::Base1)->StartTime - Expect().GetExpectDefense(Base::Base2)->StartTime,
                0.25f, 0.01f);
}

// A holder already running the ball to his base: that base's plan is his run's arrival, and a
// base without any plan is never taken as reachable.
TEST_F(TimeExpectTest, AnOwnerRunningToHisBaseArrivesWhenHisRunDoes) {
    Own(Base::Base1, Role::ePP_1B);
    DPlayer* first = Holder(Role::ePP_1B, Utility::GetBasePos(Base::Base1) + Vector3(-6, 0, 4));
    auto& run = *Defense().RUN_TO_BASE_MANAGER();
    run.Setup_Detail(Role::ePP_1B, Base::Base1, 0.0f, 1.6f, first->GetFootStepPos(), Utility::GetBasePos(Base::Base1),
                     0);
    ASSERT_TRUE(run.SetupDone);
    first->SetState(DEFENSE_STATE_TYPE::RunToBase);
    Expect().ExpectTime_Simple(first);
    EXPECT_NEAR(Expect().GetExpectTimeFromNow(Base::Base1, true), 1.6f - Defense().CurTime, 1e-4f);
    EXPECT_EQ(Expect().GetExpectTimeFromNow(Base::Base3, true), std::numeric_limits<float>::max());
    // A field position without a fielder sets no run up.
    run.Setup_Detail(Role::ePP_NONE, Base::Base2, 0.0f, 1.0f, Vector3(), Vector3(), 0);
    EXPECT_FALSE(run.SetupDone);
}

TEST_F(DefensePlayTest, BaseDefenseOnlyRecomputesWithThreeOutsOrWhileAThrowIsUnderWay) {
    Defense().FIELD_FORMATION_MANAGER()->SetBaseOwner(Base::Base1, Fielder(Role::ePP_1B));
    DPlayer* ss = Fielder(Role::ePP_SS);
    ss->SetState(DEFENSE_STATE_TYPE::HaveBall);
    Defense().SetBallHavePlayer(Role::ePP_SS);
    Runner(Role::ePP_BATTER)->SetTargetBase(Base::Base1, true);
    Defense().SetPlay(true);
    Info().SetOutCount(3);
    Defense().BaseDefense(Base::None, Base::None);
    EXPECT_FALSE(Defense().THROW_MANAGER()->SetupDone);
    EXPECT_EQ(Defense().TIME_EXPECT_MANAGER()->GetExpectDefense(Base::Base1)->Player.Get(), ss);
    Info().SetOutCount(0);
    Defense().BaseDefense(Base::None, Base::None);
    ASSERT_TRUE(Defense().THROW_MANAGER()->SetupDone);
    const size_t sent = rec.throws.size();
    Defense().BaseDefense(Base::Base1, Base::None);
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
    catching.Info.TargetBase = Base::Base2;
    EXPECT_FALSE(user.OnBaseButton(Base::Base3));
    EXPECT_FALSE(user.OnBaseButton(Base::Base1));
    EXPECT_EQ(user.ReservedBase, Base::Base1);
    EXPECT_FALSE(user.OnBaseButton(Base::Base2));
    EXPECT_EQ(user.ReservedBase, Base::Base1) << "the ball is already on its way there";
    EXPECT_TRUE(user.OnHoldButton(Base::Base3));
    EXPECT_EQ(user.ReservedBase, Base::Base1) << "holding a button reserves nothing";
    // The holder stands with the ball: played at once although the catch is formally unfinished.
    Fielder(Role::ePP_2B)->SetState(DEFENSE_STATE_TYPE::HaveBall);
    Defense().SetBallHavePlayer(Role::ePP_2B);
    EXPECT_TRUE(user.OnBaseButton(Base::Base1));
}


// A steal of second: the catcher throws to the man covering the bag, who catches it there.
TEST_F(DefensePlayTest, TheCatcherThrowsOutTheStealingRunner) {
    RunnerAI* runner = Runner(Role::ePP_RUNNER_1B, 3.0f);
    Heading(runner, Base::Base2, false);
    Offense().SetStealScene(true);
    Info().SetOutCount(0);
    Fielder(Role::ePP_C)->SetCatcher_Steal_Throw_Delay(0.0f);
    Defense().FIELD_FORMATION_MANAGER()->SetBaseOwner(Base::Base2, Fielder(Role::ePP_SS));
    Defense().OnSteal();
    EXPECT_EQ(Defense().BallHavePlayer, Role::ePP_C);
    lastHolder = Role::ePP_C;
    holders.push_back(Role::ePP_C);
    ASSERT_EQ(rec.throws, std::vector<Base>{Base::Base2});
    EXPECT_TRUE(Defense().THROW_MANAGER()->Info.CatcherStealThrow);
    const Role cover = Defense().THROW_CATCH_MANAGER()->Player()->DefenseRole();
    ASSERT_TRUE(PlayUntil([&] { return Reported(AI_REPORT::eAR_DEFENDER_BASE_CATCH, cover, Base::Base2); }, 8))
        << Story();
    EXPECT_EQ(holders, (std::vector<Role>{Role::ePP_C, Role::ePP_NONE, cover}));
}

// A wild pitch with a runner on: the catcher chases the ball and picks it up.
TEST_F(DefensePlayTest, TheCatcherPicksUpAWildPitch) {
    Runner(Role::ePP_RUNNER_1B);
    Info().wildPitchStartPos = Vector3(0.3f, 0.2f, 0.5f);
    Info().wildPitchLHDegeree = 10.0f;
    Info().wildPitchLRDegeree = 160.0f;
    Info().wildPitchPower = 40.0f;
    Defense().SetPlay(true);
    Defense().OnWildPitch();
    auto& lose = *Defense().LOSE_BALL_CATCH_MANAGER();
    ASSERT_TRUE(lose.SetupDone);
    EXPECT_EQ(lose.CatchPlayer(), Fielder(Role::ePP_C));
    EXPECT_EQ(Defense().BallHavePlayer, Role::ePP_NONE);
    ASSERT_TRUE(PlayUntil([&] { return lose.PlayDone; }, 10)) << Story();
    EXPECT_EQ(holders.front(), Role::ePP_C);
}
} // namespace
} // namespace fielding_test
