// The statistical simulator's outcome handlers with their rolls forced through the tuning table:
// where each runner is sent, what the turn scores, the situation it logs and what it records;
// the displayed count and pitches of a plate appearance; the turn cycle of steals and innings.
#include "match/live/GameSituation.h"
#include "match/records/PlayerRecorder.h"
#include "match/records/TeamRecorder.h"
#include "mechanism/Actor.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "model/PlayerBase.h"
#include "tables/AISimulationDataTBL.h"
#include "tables/AddRunnerConstTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/DefaultDefenderTBL.h"
#include "tables/PlayerReportPitcherTBL.h"
#include "tables/TableManager.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamListTBL.h"
#include "tables/TeamResourceTBL.h"
#include "testing/SimulatedGameFixture.h"

#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using T = AISimulationDataType;
using R = SimulationResult;
using B = MBaseType;
using Match::GameSituationType;
using BType = BatterRecord::Type;
using PlayerPtr = std::shared_ptr<Match::Player>;

// Runners on first, second and third.
struct Bases {
    // The order is that of the braces in the case tables: {true, false, true} means runners on
    // first and third with second open.
    bool first, second, third;
};

class SimulatorTest : public match_test::SimulatedGameTest {
protected:
    // The zeroed chances go in before the match starts, so nothing in the start can read the
    // shipped ones. A fatal failure in the base SetUp returns only from that call, hence the check
    // before going on.
    void SetUp() override {
        SimulatedGameTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        Tune({});
        StartGame(1, 2, 7);
    }

    // Every pair at 0 but those given (both ends the same); the gap range -20..20.
    static void Tune(const std::map<T, float>& pairs) {
        // The text starts with the gap range at indices 0 and 1, so the loop begins at 2 and steps
        // over one minimum and maximum pair at a time. Tune({{T::APM_OUT_PER_MIN, 100}}) writes
        // 100,100 for that pair and 0,0 for the others. With both ends equal the chance no longer
        // depends on the players' stats: 100 forces a roll and 0 rules it out. A key that is not
        // the first of its pair is never looked up.
        std::string line = "-20,20";
        for (int i = 2; i < static_cast<int>(T::_MAX); i += 2) {
            auto it = pairs.find(static_cast<T>(i));
            const float value = it == pairs.end() ? 0.0f : it->second;
            line += engine::Format(",{0},{0}", value);
        }
        PutTable("AutoPlayManager", line);
        // The table is emptied and read again at once, so a test can call Tune in the middle of a
        // match and the next turn rolls with the new chances.
        AISimulationDataTBL::Inst().Destroy();
        ASSERT_TRUE(AISimulationDataTBL::Inst().Initialize());
    }

    // Batting-order players 4 to 6 of the batting side stand on first to third.
    void PutRunners(Bases bases) {
        using Vark::Mechanism::Instance;
        // Some tests call this helper several times in one match, so the mechanics' runners of the
        // call before are cleared before new ones are placed.
        Instance::EVENT_MANAGER->OnEvent_Offense(Vark::Mechanism::OFFENSE_EVENT_TYPE::ClearRunner, -1);
        const bool on[] = {bases.first, bases.second, bases.third};
        // Pointers to the simulator's own three slots let one loop fill them; index 0 is first
        // base and index 2 is third.
        PlayerPtr* fields[] = {&simulator->runner1B, &simulator->runner2B, &simulator->runner3B};
        for (int i = 0; i < 3; ++i) {
            *fields[i] = nullptr;
            // The slot has been emptied by this point, so a base left open in this call does not
            // keep the runner of an earlier one.
            if (!on[i]) continue;
            // With bases {true, false, true} the player at index 4 goes to first and the one at
            // index 6 to third; index 5 is not used.
            PlayerPtr player = gm->attackTeam()->FindBatterByIndex(4 + i);
            ASSERT_TRUE(player && player->playerBase);
            // The cast relies on the roles of the runners on first, second and third having the
            // consecutive values 11, 12 and 13.
            auto actor = Instance::CreateActor(player->isHomeTeam, player->uniqueId(), {},
                                               static_cast<E_PLAYER_POSITION>(11 + i), false,
                                               player->playerBase->pitcherHand(), nullptr, player->uniformTID,
                                               player->uniqueId(), player->cardTID());
            ASSERT_NE(actor, nullptr);
            // The player is bound to the actor first, then SetupAI gives the actor its runner
            // side. The bases below can be written only after that, as they go through aiRunner.
            player->Initialize(false, actor, false);
            Instance::SetupAI(actor.get());
            ASSERT_NE(actor->aiRunner, nullptr);
            // The start base is the base he stands on, and the target is blanked. A target other
            // than None after a handler has run is therefore one the handler set.
            actor->aiRunner->SetStartBase(static_cast<B>(1 + i));
            actor->aiRunner->SetTargetBaseOnly(B::None);
            *fields[i] = player;
        }
        // The batter is set up last and his target blanked as well, so that nothing left by his
        // set-up is taken for a result.
        simulator->InitBatter();
        PlayerPtr batter = simulator->batter();
        ASSERT_TRUE(batter && batter->actor && batter->actor->aiRunner);
        batter->actor->aiRunner->SetTargetBaseOnly(B::None);
        // Targets reads this list, so a runner put out in an earlier play of the same test must
        // not remain in it.
        simulator->outRunnerList.clear();
    }

    // Where the batter and the runners were sent: None for nobody, Max for a runner put out.
    std::vector<B> Targets() const {
        // The order is batter, first, second, third, the same as in the expected vectors of the
        // case tables.
        std::vector<B> out;
        for (const PlayerPtr& player : {simulator->batter(), simulator->runner1B, simulator->runner2B,
                                        simulator->runner3B}) {
            // An open base gives None, as does a runner who was not sent anywhere. The case's own
            // bases tell the two apart.
            if (!player) {
                out.push_back(B::None);
                continue;
            }
            bool isOut = false;
            // Runners are matched by pointer, so the very player object in the slot must be the
            // one on the out list.
            for (const PlayerPtr& o : simulator->outRunnerList) isOut |= o == player;
            // A batter who is out is on the list too but still shows his own target. A double play
            // with a runner on first therefore reads {N, X, N, N}: N for the batter, X for the
            // runner from first.
            out.push_back(isOut && player != simulator->batter() ? B::Max
                                                                 : player->actor->aiRunner->targetBase());
        }
        return out;
    }

    // The shipped common constants with another lower stat limit.
    static void SetStatMin(float statMin) {
        std::ifstream file(std::string(ORV3_SOURCE_DIR) + "/TBL/DefaultCommon");
        std::string text, line;
        // Rows count from 0, so the second line of the shipped file is replaced by statMin and the
        // others are copied as they are.
        for (int row = 0; std::getline(file, line); ++row) text += (row == 1 ? engine::Format("{0}", statMin) : line) + "\n";
        PutTable("DefaultCommon", text);
        DefaultCommonTBL::Inst().Destroy();
        ASSERT_TRUE(DefaultCommonTBL::Inst().Initialize());
    }

    // A match without sides: batter and pitcher read the minimum stat.
    void BareMatch() {
        // The simulator holds a raw pointer to the match manager, so it is destroyed before the
        // manager is replaced.
        simulator.reset();
        gm = std::make_unique<Match::GameManager>();
        simulator = std::make_unique<Vark::Orv3::Simulator>(gm.get());
    }
    // A missing player or recorder gives -1 instead of 0, so a check that a counter is 0 cannot
    // pass on somebody who is not there.
    static int Get(const PlayerPtr& player, BType type) {
        return player && player->recorder ? player->recorder->batterRecord.GetRecord(type) : -1;
    }
};

// In the tables below N covers both an open base and a runner who stays where he is.
constexpr B N = B::None;
constexpr B X = B::Max; // put out

// ---- walks, hit batsmen, home runs and triples ----

struct ForcedCase {
    // The name becomes part of the test's name, so it must be unique in its table and made of
    // letters, digits or underscores.
    const char* name;
    bool hitByPitch;
    Bases bases;
    R result;
    std::vector<B> targets; // batter, first, second, third
};
// googletest finds this overload by argument lookup and prints the case's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const ForcedCase& c, std::ostream* os) { *os << c.name; }

class WalkCases : public SimulatorTest, public testing::WithParamInterface<ForcedCase> {};

// A runner is forced only when all the bases behind him are taken. With first and third occupied
// the batter takes first and pushes the runner there to second, but the runner on third stays
// since second was open. That gives {Base1, Base2, N, N} and no run. A hit batsman follows the
// same rule and differs only in the result value.
TEST_P(WalkCases, OnlyForcedRunnersMove) {
    const ForcedCase& c = GetParam();
    PutRunners(c.bases);
    if (c.hitByPitch)
        simulator->OnHitByPitchRunnerAdvance();
    else
        simulator->OnBaseOnBallsRunnerAdvance();
    EXPECT_EQ(simulator->simulationResult, c.result);
    EXPECT_EQ(Targets(), c.targets);
}

// Only the loaded bases push a run in, so the results with a point appear only in the two rows
// with three runners. SecondAndThird shows the opposite end: first is open and nobody but the
// batter moves.
const ForcedCase kWalks[] = {
    {"Empty", false, {false, false, false}, R::_BALLS, {B::Base1, N, N, N}},
    {"First", false, {true, false, false}, R::_BALLS, {B::Base1, B::Base2, N, N}},
    {"FirstAndThird", false, {true, false, true}, R::_BALLS, {B::Base1, B::Base2, N, N}},
    {"SecondAndThird", false, {false, true, true}, R::_BALLS, {B::Base1, N, N, N}},
    {"FirstAndSecond", false, {true, true, false}, R::_BALLS, {B::Base1, B::Base2, B::Base3, N}},
    {"Loaded", false, {true, true, true}, R::_BALLS_1POINT, {B::Base1, B::Base2, B::Base3, B::BaseH}},
    {"HitByPitchFirst", true, {true, false, false}, R::_BALLS_HBP, {B::Base1, B::Base2, N, N}},
    {"HitByPitchLoaded", true, {true, true, true}, R::_BALLS_HBP_1POINT, {B::Base1, B::Base2, B::Base3, B::BaseH}},
};
INSTANTIATE_TEST_SUITE_P(Simulator, WalkCases, testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string(info.param.name); });

// The home run result counts the batter as well: runners on first and third plus the batter make
// _HOMERUN_3RUNNER. The empty second base stays N among the players sent home.
TEST_F(SimulatorTest, HomeRunAndTripleClearTheBases) {
    PutRunners({true, false, true});
    simulator->OnHomeRunRunnerAdvance();
    EXPECT_EQ(simulator->simulationResult, R::_HOMERUN_3RUNNER);
    EXPECT_EQ(Targets(), (std::vector<B>{B::BaseH, B::BaseH, N, B::BaseH}));

    // The bases are laid out anew before each handler, otherwise the targets and outs of the play
    // before would show in the next check.
    PutRunners({true, true, true});
    simulator->OnHomeRunRunnerAdvance();
    EXPECT_EQ(simulator->simulationResult, R::_HOMERUN_4RUNNER);
    EXPECT_EQ(simulator->GetScore(), 4);

    // On a triple the batter stops at third, so the run is that of the runner from second alone.
    PutRunners({false, true, false});
    simulator->OnTripleHitRunnerAdvance();
    EXPECT_EQ(simulator->simulationResult, R::_HIT_3BASE_1POINT);
    EXPECT_EQ(Targets(), (std::vector<B>{B::Base3, N, B::BaseH, N}));
}

// ---- hits with extra bases tried ----

struct HitCase {
    const char* name;
    bool isDouble;
    Bases bases;
    // The chance, in percent, that a runner tries for the extra base. At 0 the success chance
    // beside it has no effect.
    float tryChance;
    float successChance;
    R result;
    std::vector<B> targets;
};
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class HitCases : public SimulatorTest, public testing::WithParamInterface<HitCase> {};

TEST_P(HitCases, RunnersTakeTheExtraBaseWhenTheyTryAndMakeIt) {
    const HitCase& c = GetParam();
    // One pair of chances serves singles and doubles alike, so a case cannot let one runner
    // succeed and another fail.
    Tune({{T::APM_HIT_PLUSBASE_TRY_PER_MIN, c.tryChance}, {T::APM_HIT_PLUSBASE_SUC_PER_MIN, c.successChance}});
    PutRunners(c.bases);
    // The numbers passed to the handlers do not sway the rolls, because both ends of each tuned
    // pair are equal.
    if (c.isDouble)
        simulator->OnDoubleHitRunnerAdvance(80, 80);
    else
        simulator->OnSingleHitRunnerAdvance(80, 80);
    EXPECT_EQ(simulator->simulationResult, c.result);
    EXPECT_EQ(Targets(), c.targets);
}

// On a single the runner from third scores without a roll, while the one from second stops at
// third unless he tries and makes it. The runner from first goes to third at 100/100 when he is
// alone, but stops at second when second was occupied. SingleLoadedTwoScore adds this up: third
// and second score, first moves one base, two runs. On a double the runner from first is the one
// who risks going home; in DoubleFirstOutAtHome he is put out while the runner from second scores
// despite the success chance of 0.
const HitCase kHits[] = {
    {"SingleEmpty", false, {false, false, false}, 100, 100, R::_HIT, {B::Base1, N, N, N}},
    {"SingleThirdScores", false, {false, false, true}, 0, 0, R::_HIT_1POINT, {B::Base1, N, N, B::BaseH}},
    {"SingleSecondHoldsAtThird", false, {true, true, false}, 0, 0, R::_HIT,
     {B::Base1, B::Base2, B::Base3, N}},
    {"SingleSecondScores", false, {true, true, false}, 100, 100, R::_HIT_1POINT,
     {B::Base1, B::Base2, B::BaseH, N}},
    {"SingleSecondThrownOut", false, {false, true, false}, 100, 0, R::_HIT, {B::Base1, N, X, N}},
    {"SingleFirstToThird", false, {true, false, false}, 100, 100, R::_HIT, {B::Base1, B::Base3, N, N}},
    {"SingleFirstThrownOutAtThird", false, {true, false, false}, 100, 0, R::_HIT, {B::Base1, X, N, N}},
    {"SingleFirstToSecond", false, {true, false, false}, 0, 0, R::_HIT, {B::Base1, B::Base2, N, N}},
    {"SingleLoadedTwoScore", false, {true, true, true}, 100, 100, R::_HIT_2POINT,
     {B::Base1, B::Base2, B::BaseH, B::BaseH}},
    {"DoubleFirstToThird", true, {true, false, false}, 0, 0, R::_HIT_2BASE, {B::Base2, B::Base3, N, N}},
    {"DoubleFirstScores", true, {true, false, false}, 100, 100, R::_HIT_2BASE_1POINT,
     {B::Base2, B::BaseH, N, N}},
    {"DoubleFirstOutAtHome", true, {true, true, false}, 100, 0, R::_HIT_2BASE_1POINT,
     {B::Base2, X, B::BaseH, N}},
    {"DoubleLoadedClears", true, {true, true, true}, 100, 100, R::_HIT_2BASE_3POINT,
     {B::Base2, B::BaseH, B::BaseH, B::BaseH}},
};
INSTANTIATE_TEST_SUITE_P(Simulator, HitCases, testing::ValuesIn(kHits),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- ground outs ----

struct GroundCase {
    const char* name;
    Bases bases;
    // Outs before the play. They matter to the run from third on a double play.
    int outs;
    float doubleUp;  // APM_OUT_InD_PER: c and d
    float advance;   // try and success on infield outs: e and f
    R result;
    std::vector<B> targets;
};
void PrintTo(const GroundCase& c, std::ostream* os) { *os << c.name; }

class GroundCases : public SimulatorTest, public testing::WithParamInterface<GroundCase> {};

TEST_P(GroundCases, FollowTheGroundOutTable) {
    const GroundCase& c = GetParam();
    // The advance value feeds both the try and the success, so 100 means the runner goes and makes
    // it and 0 means he holds. No ground case has a runner thrown out on such a try.
    Tune({{T::APM_OUT_InD_PER_MIN, c.doubleUp},
          {T::APM_OUT_I_RUN_TRY_PER_MIN, c.advance},
          {T::APM_OUT_I_RUN_SUC_PER_MIN, c.advance}});
    PutRunners(c.bases);
    info().SetOutCount(c.outs);
    // The handler is called directly, so the test puts the batter out itself beforehand. He still
    // reads N in Targets, which shows X only for runners.
    simulator->SetRunnerOut(E_PLAYER_POSITION::ePP_BATTER);
    const Vark::Orv3::SimulatorStat_B batter = simulator->GetBatterStat(simulator->batter());
    simulator->On_INFIELD_B_OUT(batter, {}, simulator->GetDefenderStat());
    EXPECT_EQ(simulator->simulationResult, c.result);
    EXPECT_EQ(Targets(), c.targets);
}

// With first and third occupied and none out, a double play makes two outs and the run scores.
// With one out already it makes the third, so the runner on third holds and no run counts. Loaded
// with the double-up chance at 100, the force is at home: the runner from third is X, the others
// move up, and no run scores. In FirstAndThirdForced and LoadedEveryoneUp runners move at an
// advance chance of 0, since a runner on first sets the play going; in SecondHolds and
// SecondAndThirdHold the same 0 keeps them in place.
const GroundCase kGrounds[] = {
    {"Empty", {false, false, false}, 0, 100, 100, R::_INFIELD_B_OUT, {N, N, N, N}},
    {"FirstDoubledUp", {true, false, false}, 0, 100, 0, R::_INFIELD_B_2OUT, {N, X, N, N}},
    {"FirstForcedToSecond", {true, false, false}, 0, 0, 0, R::_INFIELD_B_OUT, {N, B::Base2, N, N}},
    {"SecondAdvances", {false, true, false}, 0, 0, 100, R::_INFIELD_B_OUT, {N, N, B::Base3, N}},
    {"SecondHolds", {false, true, false}, 0, 0, 0, R::_INFIELD_B_OUT, {N, N, N, N}},
    {"ThirdScoresWhenHeTriesAndMakesIt", {false, false, true}, 0, 100, 100, R::_INFIELD_B_OUT_3BASE_2_HOME_1POINT,
     {N, N, N, B::BaseH}},
    {"ThirdHoldsAndNobodyIsDoubledUp", {false, false, true}, 0, 100, 0, R::_INFIELD_B_OUT, {N, N, N, N}},
    {"FirstAndSecondDoubledUp", {true, true, false}, 0, 100, 0, R::_INFIELD_B_2OUT, {N, X, B::Base3, N}},
    {"FirstAndSecondForced", {true, true, false}, 0, 0, 0, R::_INFIELD_B_OUT, {N, B::Base2, B::Base3, N}},
    {"SecondAndThirdBothMove", {false, true, true}, 0, 0, 100, R::_INFIELD_B_OUT_3BASE_2_HOME_1POINT,
     {N, N, B::Base3, B::BaseH}},
    {"SecondAndThirdHold", {false, true, true}, 0, 0, 0, R::_INFIELD_B_OUT, {N, N, N, N}},
    {"FirstAndThirdNoOutRunScores", {true, false, true}, 0, 100, 0, R::_INFIELD_B_2OUT_3BASE_2_HOME_1POINT,
     {N, X, N, B::BaseH}},
    {"FirstAndThirdOneOutThirdHolds", {true, false, true}, 1, 100, 0, R::_INFIELD_B_2OUT, {N, X, N, N}},
    {"FirstAndThirdForced", {true, false, true}, 0, 0, 0, R::_INFIELD_B_OUT_3BASE_2_HOME_1POINT,
     {N, B::Base2, N, B::BaseH}},
    {"LoadedForceAtHome", {true, true, true}, 0, 100, 0, R::_INFIELD_B_2OUT, {N, B::Base2, B::Base3, X}},
    {"LoadedEveryoneUp", {true, true, true}, 1, 0, 0, R::_INFIELD_B_OUT_3BASE_2_HOME_1POINT,
     {N, B::Base2, B::Base3, B::BaseH}},
};
INSTANTIATE_TEST_SUITE_P(Simulator, GroundCases, testing::ValuesIn(kGrounds),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- fly outs ----

struct FlyCase {
    const char* name;
    Bases bases;
    // Chance that the lead runner leaves his base after the catch; when he does, safe decides
    // between the next base and an out.
    float tagUp;
    float safe;
    R result;
    std::vector<B> targets;
};
void PrintTo(const FlyCase& c, std::ostream* os) { *os << c.name; }

class FlyCases : public SimulatorTest, public testing::WithParamInterface<FlyCase> {};

TEST_P(FlyCases, OnlyTheLeadRunnerTagsUp) {
    const FlyCase& c = GetParam();
    // Both outfield pairs get the same chances, so a case need not say whether its lead runner
    // heads for third or for home.
    Tune({{T::APM_OUT_O_RUN_TRY_PER_MIN, c.tagUp},
          {T::APM_OUT_O_RUN_SUC_PER_MIN, c.safe},
          {T::APM_OUT_O_HOME_TRY_PER_MIN, c.tagUp},
          {T::APM_OUT_O_HOME_SUC_PER_MIN, c.safe}});
    PutRunners(c.bases);
    // The batter is not put out beforehand here. His entry stays N because his target was blanked
    // and the handler gives him no base.
    simulator->On_OUTFIELD_F_OUT({}, {}, simulator->GetDefenderStat());
    EXPECT_EQ(simulator->simulationResult, c.result);
    EXPECT_EQ(Targets(), c.targets);
}

// ThirdScores has the bases loaded with every chance at 100, yet only the runner from third moves.
// ThirdHoldsNobodyMoves shows that the runner from second does not go in his place when he holds.
// FirstNeverMoves keeps a lone runner on first even at 100/100, so there is no chance to tune for
// him.
const FlyCase kFlies[] = {
    {"ThirdScores", {true, true, true}, 100, 100, R::_OUTFIELD_F_OUT_3BASE_2_HOME_1POINT, {N, N, N, B::BaseH}},
    {"ThirdThrownOut", {false, false, true}, 100, 0, R::_OUTFIELD_F_OUT_3BASE_2_HOME_OUT, {N, N, N, X}},
    {"ThirdHoldsNobodyMoves", {false, true, true}, 0, 100, R::_OUTFIELD_F_OUT, {N, N, N, N}},
    {"SecondToThird", {true, true, false}, 100, 100, R::_OUTFIELD_F_OUT_2BASE_2_3BASE, {N, N, B::Base3, N}},
    {"SecondThrownOut", {false, true, false}, 100, 0, R::_OUTFIELD_F_OUT_2BASE_2_3BASE_OUT, {N, N, X, N}},
    {"FirstNeverMoves", {true, false, false}, 100, 100, R::_OUTFIELD_F_OUT, {N, N, N, N}},
};
INSTANTIATE_TEST_SUITE_P(Simulator, FlyCases, testing::ValuesIn(kFlies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulatorTest, WithTwoOutNoRunnerMovesOnAnOut) {
    // Every plate appearance is a ground out or a fly out; every runner would go.
    Tune({{T::APM_OUT_PER_MIN, 100},
          {T::APM_OUT_I_PER_MIN, 50},
          {T::APM_OUT_InD_PER_MIN, 100},
          {T::APM_OUT_I_RUN_TRY_PER_MIN, 100},
          {T::APM_OUT_I_RUN_SUC_PER_MIN, 100},
          {T::APM_OUT_O_HOME_TRY_PER_MIN, 100},
          {T::APM_OUT_O_HOME_SUC_PER_MIN, 100}});
    // The ground-out share is 50, so repeated rounds are very likely to pass through both
    // handlers. Either result is accepted in a given round.
    for (int n = 0; n < 20; ++n) {
        PutRunners({true, true, true});
        // Set again in each round so that Execute starts from two out, whatever the round before
        // did to the count.
        info().SetOutCount(2);
        simulator->Execute();
        EXPECT_TRUE(simulator->simulationResult == R::_INFIELD_B_OUT ||
                    simulator->simulationResult == R::_OUTFIELD_F_OUT);
        EXPECT_EQ(simulator->GetScore(), 0);
        EXPECT_EQ(Targets(), (std::vector<B>{N, N, N, N}));
        // The double-up chance is 100 as well, yet the batter must be the only man out: his out is
        // already the third. The size is an ASSERT because the next line reads the first element.
        ASSERT_EQ(simulator->outRunnerList.size(), 1u);
        EXPECT_EQ(simulator->outRunnerList[0], simulator->batter());
    }
}

TEST_F(SimulatorTest, RunnerRoleWithoutRunnerLogsAndIsRemoved) {
    PutRunners({false, false, false});
    // No runner stands on second, so the handler finds nobody for the role and must log the role's
    // name. LeadoffCases looks for the first part of the same message to show that a played turn
    // did not come here.
    simulator->OnRunnerAdvance(E_PLAYER_POSITION::ePP_RUNNER_2B, B::Base3);
    EXPECT_TRUE(LogContains("주자가 없다??? ePP_RUNNER_2B"));
}

// ---- steals ----

struct StealCase {
    const char* name;
    Bases bases;
    float tryChance; // every pair's try
    float thirdTry;  // the try from third
    // One success chance for a steal from any of the three bases.
    float success;
    R result;
};
void PrintTo(const StealCase& c, std::ostream* os) { *os << c.name; }

class StealCases : public SimulatorTest, public testing::WithParamInterface<StealCase> {};

// CalcStealBase hands back its decision, so the result is checked without looking at where the
// runners go. A runner can go only if the next base is open: with second and third occupied and
// the runner on third declining, second is blocked and the result is _NONE. With first and third
// occupied, second is open and the runner from first may go.
TEST_P(StealCases, TheLeadRunnerWithAnOpenBaseGoes) {
    const StealCase& c = GetParam();
    // The try from third has its own value, so a case can have that runner decline while the
    // others are certain to go.
    Tune({{T::APM_STEAL_1BR_TRY_PER_MIN, c.tryChance},
          {T::APM_STEAL_2BR_TRY_PER_MIN, c.tryChance},
          {T::APM_STEAL_3BR_TRY_PER_MIN, c.thirdTry},
          {T::APM_STEAL_1BR_SUC_PER_MIN, c.success},
          {T::APM_STEAL_2BR_SUC_PER_MIN, c.success},
          {T::APM_STEAL_3BR_SUC_PER_MIN, c.success}});
    PutRunners(c.bases);
    EXPECT_EQ(simulator->CalcStealBase(), c.result);
}

// In FirstAndSecondNoTryFromSecond the runner on first cannot go once the one on second stays,
// whatever the chances. A try followed by a success chance of 0 gives the _FAIL result of the same
// base, while a declined try gives _NONE.
const StealCase kSteals[] = {
    {"Nobody", {false, false, false}, 100, 100, 100, R::_NONE},
    {"FirstSteals", {true, false, false}, 100, 0, 100, R::_STEAL_12BASE},
    {"FirstCaught", {true, false, false}, 100, 0, 0, R::_STEAL_12BASE_FAIL},
    {"FirstDeclines", {true, false, false}, 0, 0, 100, R::_NONE},
    {"SecondStealsThird", {true, true, false}, 100, 0, 100, R::_STEAL_23BASE},
    {"FirstAndSecondNoTryFromSecond", {true, true, false}, 0, 0, 100, R::_NONE},
    {"SecondAndThirdThirdDeclines", {false, true, true}, 100, 0, 100, R::_NONE},
    {"FirstGoesWhenThirdDeclines", {true, false, true}, 100, 0, 100, R::_STEAL_12BASE},
    {"HomeStolen", {false, false, true}, 0, 100, 100, R::_STEAL_3HBASE},
    {"CaughtAtHome", {true, true, true}, 0, 100, 0, R::_STEAL_3HBASE_FAIL},
    {"LoadedThirdDeclines", {true, true, true}, 100, 0, 100, R::_NONE},
};
INSTANTIATE_TEST_SUITE_P(Simulator, StealCases, testing::ValuesIn(kSteals),
                         [](const auto& info) { return std::string(info.param.name); });

// The steps of a steal turn are called by hand in order: the roll and the move, the steal flag,
// the situation, the records, then the end of the turn. The turn ends as _STEAL_BASE even though a
// run came in, because the plate appearance is not over.
TEST_F(SimulatorTest, StolenHomeScoresAndKeepsTheBatterUp) {
    Tune({{T::APM_STEAL_3BR_TRY_PER_MIN, 100}, {T::APM_STEAL_3BR_SUC_PER_MIN, 100}});
    PutRunners({false, false, true});
    // Copies of the pointers are taken before the play, so both players can still be asked for
    // their counters when the bases have changed.
    const PlayerPtr runner = simulator->runner3B;
    const PlayerPtr batter = simulator->batter();
    ASSERT_TRUE(simulator->OnStealBase());
    simulator->isSteal = true;
    simulator->OnSituation(simulator->simulationResult);
    simulator->Recording(simulator->simulationResult);
    EXPECT_EQ(simulator->CalcAITurnEnd(false), SimulationTurnResult::_STEAL_BASE);
    // The match is in its top half, so the run belongs to the away side.
    EXPECT_EQ(info().awayScore(), 1);
    EXPECT_EQ(info().ballCount, 0);
    EXPECT_EQ(info().strikeCount, 0);
    EXPECT_EQ(Get(runner, BType::StealSuccess), 1);
    EXPECT_EQ(Get(runner, BType::Runs), 1);
    // The run goes to the runner, but the batter gets no run batted in for a stolen home.
    EXPECT_EQ(Get(batter, BType::RBI), 0);
    EXPECT_EQ(simulator->batter(), batter);
}

// ---- situations and records ----

struct RecordCase {
    const char* name;
    R result;
    Bases bases;
    GameSituationType situation;
    // Expected extraValue of the entry. In each row it equals the runs batted in, so a double play
    // that lets a run in has 0 here and 1 under runs.
    int extra;
    // The batter counter that must grow by exactly one; the out cases without a counter of their
    // own use the at-bat counter.
    BType batterCounter;
    int rbi;
    int runs;        // credited to runners and the batter together
    bool extraOOB;   // a runner-out entry follows
};
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class RecordCases : public SimulatorTest, public testing::WithParamInterface<RecordCase> {};

// The result is written straight into the simulator, so no roll is involved and no runner is sent
// anywhere. Who is credited has to follow from the result and from who stands on which base.
TEST_P(RecordCases, EachResultLogsOneSituationAndItsRecords) {
    const RecordCase& c = GetParam();
    PutRunners(c.bases);
    const PlayerPtr batter = simulator->batter();
    // The count before the call is also the index of the first new entry, which Item reads below.
    const int before = gm->gameSituation->count();
    // This counter is compared as a difference. The runs and runs batted in further down are
    // compared as totals, which works because SetUp starts a new match for each case.
    const int counterBefore = Get(batter, c.batterCounter);
    simulator->simulationResult = c.result;
    simulator->OnSituation(c.result);
    simulator->Recording(c.result);

    ASSERT_EQ(gm->gameSituation->count(), before + (c.extraOOB ? 2 : 1));
    auto entry = gm->gameSituation->Item(before);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->situation, c.situation);
    EXPECT_EQ(entry->cardTID, batter->cardTID());
    EXPECT_EQ(entry->extraValue, c.extra);
    // A runner thrown out on the play is logged as an entry of his own, right after the batter's.
    if (c.extraOOB) {
        EXPECT_EQ(gm->gameSituation->Item(before + 1)->situation, GameSituationType::OOB);
    }
    EXPECT_EQ(Get(batter, c.batterCounter), counterBefore + 1);
    EXPECT_EQ(Get(batter, BType::RBI), c.rbi);
    int runs = 0;
    // The batter is in the list because he scores himself on a home run. A grand slam adds up to
    // four: three runners and him.
    for (const PlayerPtr& p : {batter, simulator->runner1B, simulator->runner2B, simulator->runner3B})
        if (p) runs += Get(p, BType::Runs);
    EXPECT_EQ(runs, c.runs);
    EXPECT_EQ(simulator->GetScore(), c.runs);
}

// DoublePlayRunScoresWithoutRBI is the row where the two sums part: the runner from third is
// credited with a run while the batter gets no run batted in. FlyOutRunnerThrownOut is the one row
// with a second entry, and it counts an at-bat; SacrificeFly is the same kind of ball with the
// runner safe, counted as a sacrifice and one run batted in.
const RecordCase kRecords[] = {
    {"Walk", R::_BALLS, {true, false, true}, GameSituationType::BB, 0, BType::Balls, 0, 0, false},
    {"HitByPitchLoaded", R::_BALLS_HBP_1POINT, {true, true, true}, GameSituationType::HBP, 1, BType::BallD, 1, 1,
     false},
    {"StrikeOut", R::_STRIKE_OUT, {false, false, false}, GameSituationType::SO, 0, BType::StrikeOut, 0, 0, false},
    {"TwoRunSingle", R::_HIT_2POINT, {false, true, true}, GameSituationType::HIT, 2, BType::Hit1, 2, 2, false},
    {"BasesClearingDouble", R::_HIT_2BASE_3POINT, {true, true, true}, GameSituationType::HIT_2B, 3, BType::Hit2, 3,
     3, false},
    {"RunScoringTriple", R::_HIT_3BASE_1POINT, {true, false, false}, GameSituationType::HIT_3B, 1, BType::Hit3, 1,
     1, false},
    {"SacrificeFly", R::_OUTFIELD_F_OUT_3BASE_2_HOME_1POINT, {false, false, true}, GameSituationType::SF, 1,
     BType::SacrificeHit, 1, 1, false},
    {"FlyOutRunnerThrownOut", R::_OUTFIELD_F_OUT_3BASE_2_HOME_OUT, {false, false, true}, GameSituationType::AO, 0,
     BType::Bat, 0, 0, true},
    {"RunScoringGroundOut", R::_INFIELD_B_OUT_3BASE_2_HOME_1POINT, {false, false, true}, GameSituationType::GO, 1,
     BType::Bat, 1, 1, false},
    {"DoublePlayRunScoresWithoutRBI", R::_INFIELD_B_2OUT_3BASE_2_HOME_1POINT, {true, false, true},
     GameSituationType::GDP, 0, BType::Bat, 0, 1, false},
    {"GrandSlam", R::_HOMERUN_4RUNNER, {true, true, true}, GameSituationType::HR, 4, BType::Homerun, 4, 4, false},
    {"SoloHomeRun", R::_HOMERUN_1RUNNER, {false, false, false}, GameSituationType::HR, 1, BType::Homerun, 1, 1,
     false},
};
INSTANTIATE_TEST_SUITE_P(Simulator, RecordCases, testing::ValuesIn(kRecords),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- displayed count and pitches ----

struct CountCase {
    const char* name;
    float statMin; // every stat of an absent player
    GameSituationType type;
    int pitches;
    int strikes; // -1: drawn
    // As with the strikes, -1 means the value is drawn and only its range is checked.
    int balls;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class PitchCountCases : public SimulatorTest, public testing::WithParamInterface<CountCase> {};

TEST_P(PitchCountCases, PitchesAndCountFollowTheSituation) {
    const CountCase& c = GetParam();
    // The limit has to be in the table before the bare match is made. With no teams, each stat
    // falls back to it, so a limit of 80 gives contact 80 and a control plus stuff of 160.
    SetStatMin(c.statMin);
    BareMatch();
    EXPECT_EQ(simulator->CalcPitchCount(c.type), c.pitches);
    if (c.strikes >= 0) {
        EXPECT_EQ(info().strikeCount, c.strikes);
    }
    if (c.balls >= 0) {
        EXPECT_EQ(info().ballCount, c.balls);
    }
    // The count shown is the one before the deciding pitch, so it can never exceed two strikes and
    // three balls, however it was drawn.
    EXPECT_GE(info().strikeCount, 0);
    EXPECT_LE(info().strikeCount, 2);
    EXPECT_GE(info().ballCount, 0);
    EXPECT_LE(info().ballCount, 3);
}

// GO returns 3 for an estimate of four pitches because the last pitch is not included. A strikeout
// must show two strikes and a walk three balls, while steals leave the count at 0-0. The rows with
// contact 0 give the same pitches as those at 80.
const CountCase kCounts[] = {
    // Contact 80 against control plus stuff 160: four pitches.
    {"OrdinaryOut", 80, GameSituationType::GO, 3, -1, -1},
    {"StrikeOut", 80, GameSituationType::SO, 5, 2, -1},
    {"Walk", 80, GameSituationType::BB, 6, -1, 3},
    {"StolenBase", 80, GameSituationType::SB, 3, 0, 0},
    {"CaughtStealing", 80, GameSituationType::CS, 3, 0, 0},
    // A contact of 0 neither divides by zero nor charges a negative count.
    {"ZeroContact", 0, GameSituationType::HIT, 3, -1, -1},
    {"ZeroContactWalk", 0, GameSituationType::BB, 6, -1, 3},
};
INSTANTIATE_TEST_SUITE_P(Simulator, PitchCountCases, testing::ValuesIn(kCounts),
                         [](const auto& info) { return std::string(info.param.name); });

// With stats of 1 the pitcher's sum is still twice the contact, as in the rows at 80, yet the
// estimate drops from four pitches to two. The count must still be drawn without going below zero.
TEST_F(SimulatorTest, OverpoweringPitcherStillChargesNoNegativePitches) {
    SetStatMin(1);
    BareMatch();
    // Contact 1 against 2: round(0.025 + 4 - 2) = 2 pitches, one before the last.
    EXPECT_EQ(simulator->CalcPitchCount(GameSituationType::GO), 1);
    EXPECT_GE(info().ballCount, 0);
}

// ---- chance curve ----

TEST_F(SimulatorTest, ChanceCurveClampsToTheGapRangeAndNeverGoesNegative) {
    // Only the gap range and the first two pairs are written: 80 to 40 for outs and -10 to 10 for
    // strikeouts. The negative end is there to reach the floor at 0.
    PutTable("AutoPlayManager", "-20,20,80,40,-10,10");
    AISimulationDataTBL::Inst().Destroy();
    ASSERT_TRUE(AISimulationDataTBL::Inst().Initialize());
    const struct {
        T min, max;
        float gap, chance;
    } cases[] = {
        {T::APM_OUT_PER_MIN, T::APM_OUT_PER_MAX, -100, 80}, {T::APM_OUT_PER_MIN, T::APM_OUT_PER_MAX, -20, 80},
        {T::APM_OUT_PER_MIN, T::APM_OUT_PER_MAX, 0, 60},    {T::APM_OUT_PER_MIN, T::APM_OUT_PER_MAX, 10, 50},
        {T::APM_OUT_PER_MIN, T::APM_OUT_PER_MAX, 100, 40},  {T::APM_OUT_K_PER_MIN, T::APM_OUT_K_PER_MAX, -20, 0},
        {T::APM_OUT_K_PER_MIN, T::APM_OUT_K_PER_MAX, 10, 5},
    };
    // A gap of 10 lies 30 of 40 units into the range -20..20, a share of 0.75. For outs that gives
    // 80 - 0.75 * 40 = 50, for strikeouts -10 + 0.75 * 20 = 5. Gaps of -100 and 100 are held to
    // the ends and give 80 and 40. The strikeout pair at -20 would be -10 and is raised to 0.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Vark::Orv3::Simulator::LerpByStatGap(c.min, c.max, c.gap), c.chance);
}

// ---- the turn cycle ----

TEST_F(SimulatorTest, ThirdOutEndsTheHalfOnTheNextTurnOnly) {
    Tune({{T::APM_OUT_PER_MIN, 100}, {T::APM_OUT_K_PER_MIN, 100}});
    const int firstBatter = gm->attackTeam()->curBattingOrder;
    SimulationTurnResult result = SimulationTurnResult::_NONE;
    for (int n = 0; n < 3; ++n) {
        simulator->GameUpdate(result);
        EXPECT_EQ(result, SimulationTurnResult::_NEXT_BATTER);
        EXPECT_EQ(simulator->simulationResult, R::_STRIKE_OUT);
    }
    EXPECT_EQ(info().outCount, 3);
    EXPECT_EQ(info().inningType(), Match::InningType::Top);
    simulator->GameUpdate(result);
    EXPECT_EQ(result, SimulationTurnResult::_INNING_CHANGE);
    EXPECT_EQ(info().inningType(), Match::InningType::Bottom);
    EXPECT_EQ(info().outCount, 0);
    // The order wraps at nine, so a first batter at 7 leaves the side at 1 after three outs. The
    // away team is named directly because attackTeam() is the home side by now.
    EXPECT_EQ(gm->awayTeam->curBattingOrder, (firstBatter + 3) % 9);
}

TEST_F(SimulatorTest, StealAttemptKeepsTheBatterAndSkipsTheNextAtBatOpening) {
    // A walk puts a runner on first; then every turn is a caught-stealing try.
    Tune({{T::APM_BB_PER_MIN, 100}});
    SimulationTurnResult result = SimulationTurnResult::_NONE;
    simulator->GameUpdate(result);
    ASSERT_EQ(simulator->simulationResult, R::_BALLS);
    ASSERT_EQ(result, SimulationTurnResult::_NEXT_BATTER);

    // Tuning again puts the walk chance back to 0, so the steal is the only thing that can happen
    // in this turn.
    Tune({{T::APM_STEAL_1BR_TRY_PER_MIN, 100}, {T::APM_STEAL_1BR_SUC_PER_MIN, 0}});
    // Taken after the walk, so this is the second batter of the match; the man who walked is now
    // on first.
    const PlayerPtr batter = simulator->batter();
    simulator->GameUpdate(result);
    EXPECT_EQ(simulator->simulationResult, R::_STEAL_12BASE_FAIL);
    EXPECT_EQ(result, SimulationTurnResult::_STEAL_BASE);
    // The flag stays set after the turn. It tells the next one that the same batter's plate
    // appearance is still open.
    EXPECT_TRUE(simulator->isSteal);
    EXPECT_EQ(simulator->batter(), batter);
    EXPECT_EQ(info().outCount, 1);

    // The same batter's plate appearance goes on without a second opening.
    Tune({{T::APM_OUT_PER_MIN, 100}, {T::APM_OUT_K_PER_MIN, 100}});
    simulator->GameUpdate(result);
    EXPECT_EQ(simulator->simulationResult, R::_STRIKE_OUT);
    // One at-bat after two turns: the steal turn must not have charged him with any.
    EXPECT_EQ(Get(batter, BType::Bat), 1);
    EXPECT_EQ(Get(batter, BType::StrikeOut), 1);
}

// The match's first batter reaches his base as a runner, is counted, and scores on the next
// batter's home run.
struct LeadoffCase {
    const char* name;
    // Handed to Tune whole, so any chance not named here is 0.
    std::map<T, float> tune;
    R result;
    E_PLAYER_POSITION role;
    BType record;
};
void PrintTo(const LeadoffCase& c, std::ostream* os) { *os << c.name; }

class LeadoffCases : public SimulatorTest, public testing::WithParamInterface<LeadoffCase> {};

TEST_P(LeadoffCases, FirstBatterOfTheMatchStandsOnHisBaseAndScores) {
    const LeadoffCase& c = GetParam();
    // The chances are set before the second StartGame, which replaces the match that SetUp began.
    Tune(c.tune);
    // Club 20's leadoff also fields, so his actor was made as a fielder.
    StartGame(20, 27, 7);
    ASSERT_FALSE(HasFatalFailure());
    const PlayerPtr leadoff = simulator->batter();
    ASSERT_TRUE(leadoff && leadoff->actor);
    // A precondition of the case: his actor carries a role other than the batter's before the
    // first turn. The turn has to move that actor into the batter's role and then to a base.
    ASSERT_NE(leadoff->actorPosition(), E_PLAYER_POSITION::ePP_BATTER);
    SimulationTurnResult result = SimulationTurnResult::_NONE;
    simulator->GameUpdate(result);
    EXPECT_EQ(simulator->simulationResult, c.result);
    EXPECT_EQ(result, SimulationTurnResult::_NEXT_BATTER);
    // Compared by address: the hub must answer for the runner's role with his own actor, not with
    // another one of equal values.
    EXPECT_EQ(Vark::Mechanism::Instance::GetActor(c.role), leadoff->actor.get());
    EXPECT_EQ(Get(leadoff, c.record), 1);

    // With the home run as the only chance left, the next batter scores himself and the leadoff
    // man, which makes the 2 runs below.
    Tune({{T::APM_HIT_HR_PER_MIN, 100}});
    simulator->GameUpdate(result);
    EXPECT_EQ(simulator->simulationResult, R::_HOMERUN_2RUNNER);
    EXPECT_EQ(info().awayScore(), 2);
    EXPECT_EQ(Get(leadoff, BType::Runs), 1);
    EXPECT_FALSE(LogContains("주자가 없다???"));
}

// Single has nothing tuned. With the chances of walks, outs and longer hits all at 0, a plate
// appearance comes out as a single, so the other rows each need just one value.
const LeadoffCase kLeadoffs[] = {
    {"Walk", {{T::APM_BB_PER_MIN, 100}}, R::_BALLS, E_PLAYER_POSITION::ePP_RUNNER_1B, BType::Balls},
    {"HitByPitch", {{T::APM_HB_PER_MIN, 100}}, R::_BALLS_HBP, E_PLAYER_POSITION::ePP_RUNNER_1B, BType::BallD},
    {"Single", {}, R::_HIT, E_PLAYER_POSITION::ePP_RUNNER_1B, BType::Hit1},
    {"Double", {{T::APM_HIT_2B_PER_MIN, 100}}, R::_HIT_2BASE, E_PLAYER_POSITION::ePP_RUNNER_2B, BType::Hit2},
    {"Triple", {{T::APM_HIT_3B_PER_MIN, 100}}, R::_HIT_3BASE, E_PLAYER_POSITION::ePP_RUNNER_3B, BType::Hit3},
};
INSTANTIATE_TEST_SUITE_P(Simulator, LeadoffCases, testing::ValuesIn(kLeadoffs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// ---- the actors a whole match sets up again and again ----

// Inside each plate appearance (at the steal roll and at each situation) the batter and pitcher
// the simulator answers with must be the line-ups' current ones.
class CheckedSimulator : public Vark::Orv3::Simulator {
public:
    using Simulator::OnSituation;
    using Simulator::Simulator;

    // The order matters: the line-up check and the hook both run before the base class rolls, so
    // the hook sees the bases as the set-up left them and not as the play changed them.
    bool OnStealBase() override {
        ExpectCurrent();
        if (afterTurnSetUp) afterTurnSetUp();
        return Simulator::OnStealBase();
    }
    // Checked before passing on, so the batter and pitcher are compared while the entry about them
    // is still to be logged.
    void OnSituation(Match::GameSituationType type, const PlayerPtr& player, int extraValue) override {
        ExpectCurrent();
        Simulator::OnSituation(type, player, extraValue);
    }
    void ExpectCurrent() {
        // Counted so that a test can show the checks really ran; otherwise a hook that is no
        // longer called would go unnoticed.
        ++checks;
        EXPECT_EQ(batter(), gameManager->attackTeam()->curBatter());
        EXPECT_EQ(pitcher(), gameManager->defenseTeam()->pitcher());
    }

    int checks = 0;
    // Called once the turn's batter is set up, before the turn is played.
    std::function<void()> afterTurnSetUp;
};

// The hub's runner side: the slots, who is registered on each base, and each slot runner's state.
struct RunnerSide {
    struct Slot {
        const Vark::Mechanism::RunnerAI* runner = nullptr;
        const Vark::Mechanism::Actor* actor = nullptr;
        E_PLAYER_POSITION role = E_PLAYER_POSITION::ePP_NONE;
        // Who is registered on the base with this slot's number. It is kept apart from the runner,
        // as the two can disagree.
        E_PLAYER_POSITION onBase = E_PLAYER_POSITION::ePP_NONE;
        MBaseType start = MBaseType::None, current = MBaseType::None, target = MBaseType::None,
                  reserve = MBaseType::None;
        Vark::Mechanism::runDirection direction{};
        Vark::Mechanism::runnerState state{};
        bool force = false, out = false, score = false, reach = false;
        // The default comparison covers every member, with runner and actor compared by address. A
        // field added to Slot is compared without further work, but Read has to fill it.
        bool operator==(const Slot&) const = default;
    };
    std::array<Slot, 4> slots;
    bool operator==(const RunnerSide&) const = default;

    // Copies the state by value, so a side read before a second set-up can be compared with one
    // read after it. Without an offense manager it returns an empty side.
    static RunnerSide Read() {
        RunnerSide side;
        const Vark::Mechanism::OffenseManager* offense = Vark::Mechanism::Instance::OFFENSE_MANAGER;
        if (!offense) return side;
        for (int i = 0; i < 4; ++i) {
            Slot& slot = side.slots[static_cast<size_t>(i)];
            // Read before the test for an empty slot, so a base registered to somebody still shows
            // when the slot has no runner.
            slot.onBase = offense->GetOnBaseRunner(static_cast<MBaseType>(i));
            const Vark::Mechanism::RunnerAI* r = offense->GetRunner(i);
            if (!r) continue;
            // The braces follow the order of the members in Slot. The assignment replaces the
            // whole slot, so onBase has to be passed in again or it would fall back to ePP_NONE.
            slot = {r,           r->GetActor(),       r->playerRole(), slot.onBase,  r->startBase(), r->currentBase(),
                    r->targetBase(), r->reserveBase(), r->runState(),   r->currState(), r->isForce(),  r->isOut(),
                    r->isScore(),   r->isBaseReach()};
        }
        return side;
    }
};

void PrintTo(const RunnerSide&, std::ostream* os) { *os << "runner side"; }

// A shipped-table match between two clubs with changes between plate appearances: every actor
// the simulator has just set up (the batter each turn, the pitcher's values each turn, the nine
// fielders at each new half) must equal one made from nothing for the same player and role.
class SimulatorActorTest : public match_test::SimulatedGameTest {
protected:
    void SetUp() override {
        SimulatedGameTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        StartGame(3, 4, 11);
        // Started already: the checking simulator takes over with the same (empty) turn state.
        auto made = std::make_unique<CheckedSimulator>(gm.get());
        // The raw pointer is taken before ownership moves into simulator, whose type does not show
        // the added members. It is valid as long as that simulator is not replaced.
        checked = made.get();
        simulator = std::move(made);
        // The batter as the turn set him up equals him set up again the long way: into his runner
        // slot, found there by role, his runner set up and put at the box.
        checked->afterTurnSetUp = [this] {
            using Vark::Mechanism::Instance;
            const PlayerPtr batter = simulator->batter();
            // After a steal the turn goes on with the batter as he stands.
            if (stealBefore || !batter || !batter->isActorSetupBatter()) return;
            // The state left by the turn is read first, then the same batter is set up again step
            // by step and the state is read a second time. Any field the turn's own set-up left
            // different fails the comparison.
            const RunnerSide set = RunnerSide::Read();
            batter->SetupActorBatter();
            Vark::Mechanism::Actor* actor = Instance::GetActor(E_PLAYER_POSITION::ePP_BATTER);
            ASSERT_EQ(actor, batter->actor.get());
            Instance::SetupAI(actor);
            Vark::Mechanism::RunnerAI& runner = *actor->aiRunner;
            runner.ResetAtTheBox();
            EXPECT_EQ(set, RunnerSide::Read());
            // Counted so that the tests can require a minimum, since the early return above would
            // otherwise let the hook skip its work unseen.
            ++batterSetUps;
            // Counts the turn once, not once per runner: loaded bases add 1, because the loop
            // stops at the first occupied base.
            for (int base = 1; base < 4; ++base)
                if (set.slots[static_cast<size_t>(base)].runner) {
                    ++batterSetUpsWithRunners;
                    break;
                }
        };
        // A second player on each card, made before play: making one marks the card's layers
        // changed, which would send every later refresh the long way.
        for (Match::Team* team : {gm->awayTeam.get(), gm->homeTeam.get()})
            for (const Match::Team::PlayerArray* players : {&team->batters, &team->pitchers})
                for (const PlayerPtr& player : *players)
                    if (player && player->playerBase && !twins.count(player.get()))
                        twins[player.get()] = std::make_unique<Match::Player>(player->playerBase, true);
    }

    // Keyed by the address of the match's own player, so the entries suit only the match started
    // in SetUp.
    std::map<const Match::Player*, std::unique_ptr<Match::Player>> twins;
    CheckedSimulator* checked = nullptr;
    int batterSetUps = 0;
    // Written by Turn before each update and read by the hook in the middle of it.
    bool stealBefore = false;
    int batterSetUpsWithRunners = 0;

    // Kept and fresh actor of one player; the defender values only where a fielder was just set up.
    // setUp: the simulator has just set the player up (not so for the pitcher between halves).
    void ExpectFresh(const PlayerPtr& player, bool fielderSetUp, bool setUp = true) {
        ASSERT_TRUE(player && player->actor && player->playerBase);
        SCOPED_TRACE(player->cardTID());
        const Vark::Mechanism::Actor& kept = *player->actor;
        // A separate actor built with the kept one's role and the player's own ids, for comparison
        // only.
        auto fresh = Vark::Mechanism::Instance::CreateActor_Tool(
            player->uniqueId(), {}, kept.playerRole, player->isLeftHand, player->playerBase->pitcherHand(), nullptr,
            player->uniformTID, player->uniqueId(), player->cardTID());
        ASSERT_NE(fresh, nullptr);
        auto made = twins.find(player.get());
        ASSERT_NE(made, twins.end());
        Match::Player& twin = *made->second;
        *twin.lineupData = *player->lineupData;
        // The twin shares the player's card but not what he did in this match, so his line-up data
        // and used stamina are copied before Initialize works the values out.
        twin.useStaminaTotal = player->useStaminaTotal;
        // From the tables alone: the twin keeps nothing yet.
        const bool bound = twin.Initialize(player->isLeftHand, fresh, true);
        ASSERT_TRUE(bound);
        // The row pointers are compared, not their contents: player, twin and table must all refer
        // to the same row.
        EXPECT_EQ(player->playerAttribute->reportPitcher(), twin.playerAttribute->reportPitcher());
        EXPECT_EQ(player->playerAttribute->reportPitcher(), PlayerReportPitcherTBL::GetData(player->cardTID()));
        fresh->SetDefenseAI();
        fresh->SetRunnerAI();

        // Just set up: the hub's own actor of the player (asking again changes nothing in it).
        if (setUp) {
            // Asking for the same player with the same values must give back the actor he already
            // has, so the two addresses are equal.
            EXPECT_EQ(Vark::Mechanism::Instance::CreateActor(player->isHomeTeam, player->uniqueId(), {}, kept.playerRole,
                                                             kept.isLeftHand, kept.pitcherHand, nullptr, kept.uniformTID,
                                                             kept.playerUniqueTID, kept.cardTID)
                          .get(),
                      &kept);
        }
        EXPECT_EQ(kept.pitcherHand, fresh->pitcherHand);
        EXPECT_EQ(kept.isLeftHand, fresh->isLeftHand);
        EXPECT_EQ(kept.playerUniqueTID, fresh->playerUniqueTID);
        EXPECT_EQ(kept.cardTID, fresh->cardTID);
        EXPECT_EQ(kept.uniformTID, fresh->uniformTID);
        // Exact float equality is right here: both sides should come from the same calculation on
        // the same inputs, so any difference means a value was kept too long or missed.
        EXPECT_EQ(kept.actorAttrib->values(), fresh->actorAttrib->values());
        EXPECT_EQ(kept.actorAttrib->IsDefenseRefresh, fresh->actorAttrib->IsDefenseRefresh);
        // Values of the fielding side are compared only right after a half begins, as only then
        // have the fielders been set up.
        if (!fielderSetUp) return;
        ASSERT_TRUE(kept.dPlayer && fresh->dPlayer);
        const Vark::Mechanism::DPlayer& a = *kept.dPlayer;
        const Vark::Mechanism::DPlayer& b = *fresh->dPlayer;
        // The two lists are compared element by element, so both must name the same getters in the
        // same order. A new fielding value has to be added at the same place in each.
        const std::vector<float> got = {
            a.GetSafe_Zone_Start_Speed(), a.GetSafe_Zone_Speed(), a.GetTough_Zone_Start_Speed(), a.GetTough_Zone_Speed(),
            a.GetDynamic_Zone_Start_Speed(), a.GetDynamic_Zone_Speed(), a.GetFull_Speed_Reach_Dist(), a.GetTough_Zone_Chance(),
            a.GetDynamic_Zone_Chance(), a.GetLinedrive_Chance(), a.GetFence_Play_Delay(), a.GetBase_Throw_Speed_KPH(), a.GetBase_Throw_Speed(),
            a.GetThrow_Speed_Deviation(), a.GetThrow_Front_Speed_Rate(), a.GetThrow_Back_Speed_Rate(), a.GetThrow_ForeHand_Speed_Rate(),
            a.GetThrow_BackHand_Speed_Rate(), a.GetThrow_TwoStep_Motion_Probability(), a.GetThrow_CancelDelay_Probability(),
            a.GetOutfielder_Throw_OffTarget_Probability(), a.GetEasyCatch_Fumble_Probability(),
            a.GetOutfielder_Diving_Fail_Probability(), a.GetThrow_Juggle_Probability(), a.GetThrow_Wide_Probability(),
            a.GetCatcher_Block_Probability(), a.GetCatcher_Steal_Throw_Delay()};
        const std::vector<float> want = {
            b.GetSafe_Zone_Start_Speed(), b.GetSafe_Zone_Speed(), b.GetTough_Zone_Start_Speed(), b.GetTough_Zone_Speed(),
            b.GetDynamic_Zone_Start_Speed(), b.GetDynamic_Zone_Speed(), b.GetFull_Speed_Reach_Dist(), b.GetTough_Zone_Chance(),
            b.GetDynamic_Zone_Chance(), b.GetLinedrive_Chance(), b.GetFence_Play_Delay(), b.GetBase_Throw_Speed_KPH(), b.GetBase_Throw_Speed(),
            b.GetThrow_Speed_Deviation(), b.GetThrow_Front_Speed_Rate(), b.GetThrow_Back_Speed_Rate(), b.GetThrow_ForeHand_Speed_Rate(),
            b.GetThrow_BackHand_Speed_Rate(), b.GetThrow_TwoStep_Motion_Probability(), b.GetThrow_CancelDelay_Probability(),
            b.GetOutfielder_Throw_OffTarget_Probability(), b.GetEasyCatch_Fumble_Probability(),
            b.GetOutfielder_Diving_Fail_Probability(), b.GetThrow_Juggle_Probability(), b.GetThrow_Wide_Probability(),
            b.GetCatcher_Block_Probability(), b.GetCatcher_Steal_Throw_Delay()};
        EXPECT_EQ(got, want);
        // The fielding part must point back to its own actor and not to one it was set up with
        // before.
        EXPECT_EQ(a.GetActor(), &kept);
    }

    // The batter at the box as the mechanics' batter-runner; with fielders, every fielder of the
    // defence in the mechanics' slot of its role.
    void ExpectHubHoldsTheField(bool fielders) {
        using Vark::Mechanism::Instance;
        const PlayerPtr batter = simulator->batter();
        ASSERT_TRUE(batter && batter->actor && batter->actor->aiRunner);
        EXPECT_EQ(batter->actorPosition(), E_PLAYER_POSITION::ePP_BATTER);
        // Checked by address, so a runner of equal state belonging to somebody else does not pass.
        EXPECT_EQ(Instance::GetRunner(E_PLAYER_POSITION::ePP_BATTER), batter->actor->aiRunner.get());
        const Vark::Mechanism::RunnerAI& runner = *batter->actor->aiRunner;
        EXPECT_EQ(runner.startBase(), B::None);
        EXPECT_EQ(runner.currentBase(), B::None);
        EXPECT_FALSE(runner.isOut() || runner.isScore() || runner.isBaseReach());
        if (!fielders) return;
        for (const auto& [position, player] : gm->defenseTeam()->defender) {
            if (!player || !player->actor) continue;
            const auto role = player->actorPosition();
            // Roles 1 to 9 fill slots 0 to 8, so role 6 is looked up in slot 5. A player whose
            // actor has any other role is skipped.
            const int slot = static_cast<int>(role) - 1;
            if (slot < 0 || slot > 8) continue;
            EXPECT_EQ(Instance::GetDPlayer(slot), player->actor->dPlayer.Get()) << engine::EnumName(role);
        }
    }

    // One turn; the actors it set up compared with fresh ones.
    SimulationTurnResult Turn() {
        SimulationTurnResult result = SimulationTurnResult::_NONE;
        // Read before GameUpdate, which can change the flag. It tells the hook whether this turn
        // goes on with a batter set up earlier.
        stealBefore = simulator->isSteal;
        simulator->GameUpdate(result);
        // Between turns they are looked up again.
        EXPECT_EQ(simulator->batter(), gm->attackTeam()->curBatter());
        EXPECT_EQ(simulator->pitcher(), gm->defenseTeam()->pitcher());
        if (result == SimulationTurnResult::_GAME_END) return result;
        // The sides have already changed, so defenseTeam() is the side that has just taken the
        // field. Its nine fielders, the pitcher among them, have all been set up and are compared
        // in full.
        if (result == SimulationTurnResult::_INNING_CHANGE) {
            for (const auto& [position, player] : gm->defenseTeam()->defender)
                if (player && player->actor && static_cast<int>(player->actorPosition()) >= 1 &&
                    static_cast<int>(player->actorPosition()) <= 9)
                    ExpectFresh(player, true);
            ExpectFresh(simulator->batter(), false);
            ExpectHubHoldsTheField(true);
        } else if (result == SimulationTurnResult::_NEXT_BATTER || result == SimulationTurnResult::_SCORE) {
            // A new batter has come up but the fielders stayed, so only he and the pitcher's
            // values are compared. A steal ends in neither branch, as it sets nobody up.
            ExpectFresh(simulator->batter(), false);
            // A pitcher brought in during the half may have no actor yet and is then left out.
            if (PlayerPtr pitcher = simulator->pitcher(); pitcher && pitcher->actor) ExpectFresh(pitcher, false, false);
            ExpectHubHoldsTheField(false);
        }
        return result;
    }

    // Turns until two halves have started: both sides have fielded again.
    void PlayTwoHalves() {
        // Both sides have fielded once after two changes of half. The limit of 200 turns and the
        // failure check keep a match that does not move on from looping.
        for (int halves = 0, turns = 0; halves < 2 && turns < 200 && !HasFailure(); ++turns) {
            const SimulationTurnResult result = Turn();
            if (result == SimulationTurnResult::_GAME_END) return;
            if (result == SimulationTurnResult::_INNING_CHANGE) ++halves;
        }
    }
};

struct ActorChange {
    const char* name;
    // An ASSERT inside one of these lambdas returns from the lambda only; the case then goes on,
    // and PlayTwoHalves stops at once because the failure is recorded.
    std::function<void(Match::GameManager&)> change;
};

void PrintTo(const ActorChange& c, std::ostream* os) { *os << c.name; }

class ReusedActorCases : public SimulatorActorTest, public testing::WithParamInterface<ActorChange> {};

TEST_P(ReusedActorCases, EqualFreshActorsAfterTheChange) {
    // Into the match first, so that every actor has been set up before.
    for (int turn = 0; turn < 25 && !HasFailure(); ++turn) Turn();
    // Applied between two turns, when the actors have been used for a while, so anything kept from
    // before the change can show up as a difference afterwards.
    GetParam().change(*gm);
    const int before = checked->checks;
    PlayTwoHalves();
    // Guards against a case that ends without playing any turn after the change.
    EXPECT_GT(checked->checks, before);
}

const ActorChange kActorChanges[] = {
    {"nothing", [](Match::GameManager&) {}},
    {"pitcher change",
     [](Match::GameManager& gm) {
         Match::Team& defense = *gm.defenseTeam();
         const PlayerPtr out = defense.pitcher();
         PlayerPtr in;
         // Takes the first pitcher from slot 5 on who may still come in and is not pitching now.
         for (size_t slot = 5; slot < defense.pitchers.size() && !in; ++slot)
             if (const PlayerPtr& p = defense.pitchers[slot]; p && p != out && p->isChangable()) in = p;
         ASSERT_TRUE(out && in);
         ASSERT_TRUE(defense.ChangePlayer(gm.gameInfo->inning(), out->cardTID(), in->cardTID()));
     }},
    {"pinch hitter",
     [](Match::GameManager& gm) {
         Match::Team& attack = *gm.attackTeam();
         const PlayerPtr out = attack.curBatter();
         // Index 9 is the first place behind the nine of the batting order, so this player comes
         // off the bench.
         const PlayerPtr in = attack.FindBatterByIndex(9);
         ASSERT_TRUE(out && in);
         ASSERT_TRUE(attack.ChangePlayer(gm.gameInfo->inning(), out->cardTID(), in->cardTID()));
     }},
    {"defensive switch",
     [](Match::GameManager& gm) {
         Match::Team& defense = *gm.defenseTeam();
         const PlayerPtr ss = defense.GetDefender(PlayerPosition::SS);
         const PlayerPtr tb = defense.GetDefender(PlayerPosition::TB);
         ASSERT_TRUE(ss && tb);
         // Both players are already on the field, so this trades their positions instead of
         // bringing somebody in.
         ASSERT_TRUE(defense.ChangePlayer(gm.gameInfo->inning(), ss->cardTID(), tb->cardTID()));
     }},
    {"every actor's values are written over",
     [](Match::GameManager& gm) {
         for (Match::Team* team : {gm.awayTeam.get(), gm.homeTeam.get()})
             for (const Match::Team::PlayerArray* players : {&team->batters, &team->pitchers})
                 for (const PlayerPtr& player : *players) {
                     if (!player || !player->actor) continue;
                     // All but the lead distance, which no set-up writes.
                     float* values = player->actor->actorAttrib->WriteValues();
                     const auto leadAt = static_cast<size_t>(Vark::Mechanism::ActorAttributeType::R_Default_LeadDistance);
                     const float lead = values[leadAt];
                     // -1 is written over the values so that one the next set-up fails to write
                     // stays visible against the fresh actor. The lead distance is saved and put
                     // back around the fill, since it would otherwise stay at -1 and fail the
                     // comparison.
                     std::fill(values, values + static_cast<size_t>(Vark::Mechanism::ActorAttributeType::Max), -1.0f);
                     values[leadAt] = lead;
                     player->actor->actorAttrib->IsDefenseRefresh = false;
                     if (Vark::Mechanism::DPlayer* fielder = player->actor->dPlayer.Get()) {
                         // Only some of the fielding values are spoiled. They live in the fielder
                         // object and are not reached by the fill above.
                         fielder->SetBase_Throw_Speed(-1.0f);
                         fielder->SetSafe_Zone_Speed(-1.0f);
                         fielder->SetThrow_Juggle_Probability(-1.0f);
                         fielder->SetCatcher_Steal_Throw_Delay(-1.0f);
                         fielder->SetOutfielder_Diving_Fail_Probability(-1.0f);
                     }
                 }
     }},
    {"one value of the batter's and of the catcher's table written alone",
     [](Match::GameManager& gm) {
         const PlayerPtr batter = gm.attackTeam()->curBatter();
         const PlayerPtr catcher = gm.defenseTeam()->GetDefender(PlayerPosition::C);
         ASSERT_TRUE(batter && batter->actor && catcher && catcher->actor);
         // A single value is changed here while the rest stay right, so a set-up that judges the
         // table by some other value would leave this one wrong.
         batter->actor->actorAttrib->SetPositionStat(Vark::Mechanism::ActorAttributeType::B_ChaseAccelRate, -1.0f);
         catcher->actor->actorAttrib->SetAttrib(Vark::Mechanism::ActorAttributeType::Catcher_Steal_Throw_Delay, 0.0f);
         catcher->actor->actorAttrib->IsDefenseRefresh = false;
     }},
    {"conditions and layers change",
     [](Match::GameManager& gm) {
         // The condition and the added stat are written to the card, which the twin shares, so
         // both actors are worked out from the same changed card.
         gm.attackTeam()->curBatter()->playerBase->SetCondition(ConditionState::Best);
         gm.defenseTeam()->pitcher()->playerBase->SetCondition(ConditionState::Worst);
         gm.defenseTeam()->GetDefender(PlayerPosition::CF)->playerBase->AddPlayerAddStat(
             PlayerBase::StatusCategory::LevelUp, PlayerStat::B_Defense, 12);
     }},
    {"the mechanics hub made anew", [](Match::GameManager&) {
         // The line-ups keep their players while the hub starts afresh. Later turns must fill its
         // slots again, which ExpectHubHoldsTheField checks.
         Vark::Mechanism::Instance::Destroy();
         Vark::Mechanism::Instance::Initialize();
     }},
    {"the fielding rows loaded again with other values",
     [](Match::GameManager&) {
         DefaultDefenderTBL& defender = DefaultDefenderTBL::Inst();
         ASSERT_TRUE(defender.Initialize());
         // The rows are changed after loading, so values kept from the earlier rows differ from
         // those of a fresh actor. A plain reload would give equal numbers and hide that.
         defender.data[static_cast<size_t>(DefaultDefenderData::SpeedSafeZone)] += 0.5f;
         defender.data[static_cast<size_t>(DefaultDefenderData::ThrowSpeed)] += 5.0f;
         AddRunnerConstTBL& runner = AddRunnerConstTBL::Inst();
         ASSERT_TRUE(runner.Initialize());
         for (float& value : runner.data) value *= 1.25f;
     }},
};
// The names in this table contain spaces, which test names do not allow, so the index is used.
// Reordering the table therefore renames the tests.
INSTANTIATE_TEST_SUITE_P(Simulator, ReusedActorCases, testing::ValuesIn(kActorChanges),
                         [](const testing::TestParamInfo<ActorChange>& info) { return std::to_string(info.index); });

TEST_F(SimulatorActorTest, ASetUpAfterTheScoutingTableLoadedAgainFindsTheNewRow) {
    for (int turn = 0; turn < 5 && !HasFailure(); ++turn) Turn();
    const PlayerPtr pitcher = gm->defenseTeam()->pitcher();
    ASSERT_TRUE(pitcher && pitcher->actor);
    Match::PlayerAttribute& attribute = *pitcher->playerAttribute;
    // Kept as an address to compare with. After the table is destroyed below it must not be read
    // through.
    const PlayerReportPitcherData* before = attribute.reportPitcher();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before, PlayerReportPitcherTBL::GetData(pitcher->cardTID()));
    // Set up again over an unchanged table: the same row.
    attribute.Initialize(pitcher->actor->actorAttrib.get());
    EXPECT_EQ(attribute.reportPitcher(), before);

    PlayerReportPitcherTBL::Inst().Destroy();
    ASSERT_TRUE(PlayerReportPitcherTBL::Inst().Initialize());
    const PlayerReportPitcherData* after = PlayerReportPitcherTBL::GetData(pitcher->cardTID());
    ASSERT_NE(after, nullptr);
    // The new row has to lie at another address, or the last check could not tell a renewed
    // pointer from a stale one.
    ASSERT_NE(after, before);
    attribute.Initialize(pitcher->actor->actorAttrib.get());
    EXPECT_EQ(attribute.reportPitcher(), after);
}

// A pitcher brought in during a half-inning has no actor until the next one; he still pitches by
// his card's scouting row (it was none, so he threw only his first pitch).
TEST_F(SimulatorActorTest, APitcherWithoutAnActorYetPitchesByHisScoutingRow) {
    Turn();
    // One turn has been played, so the actors of the side in the field exist; a pitcher with none
    // is one who has not come in yet.
    Match::Team& defense = *gm->defenseTeam();
    const PlayerPtr starter = defense.pitcher();
    PlayerPtr reliever;
    for (const PlayerPtr& candidate : defense.pitchers)
        if (candidate && candidate != starter && !candidate->actor) {
            reliever = candidate;
            break;
        }
    ASSERT_TRUE(reliever && reliever->playerAttribute);
    // As each turn does for the pitcher: his pitch slots from the card.
    reliever->playerAttribute->RefreshAttributes();
    const PlayerReportPitcherData* row = reliever->playerAttribute->reportPitcher();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row, PlayerReportPitcherTBL::GetData(reliever->cardTID()));
    // The distinct pitches of 200 draws are collected. A single one would mean the weights were
    // not used, while 200 draws make it very unlikely to miss every other pitch of a mixed row.
    std::set<int> thrown;
    for (int pitch = 0; pitch < 200; ++pitch) thrown.insert(reliever->playerAttribute->GetRandomPitchTID());
    EXPECT_GT(thrown.size(), 1u) << "his pitches are drawn by the row's weights";
}

// The tables loaded again in mid-half-inning, once from the shipped files and once with the
// scouting and club-season files malformed (those two keep their rows while the club and emblem
// tables load anew): the match plays on, and the pitchers' scouting rows and the club-season rows'
// links are the rows the tables hold now.
TEST_F(SimulatorActorTest, AMatchPlaysOnOverAReloadAndAFailedReloadOfItsTables) {
    // Stops at the end of the match, so a large number such as 2000 simply means playing it out.
    auto turns = [this](int n) {
        for (int turn = 0; turn < n && !info().IsGameEnd(); ++turn) Turn();
    };
    auto expectCurrentRows = [this] {
        for (Match::Team* team : {gm->awayTeam.get(), gm->homeTeam.get()}) {
            const PlayerPtr pitcher = team->pitcher();
            ASSERT_TRUE(pitcher && pitcher->playerAttribute);
            const PlayerReportPitcherData* row = pitcher->playerAttribute->reportPitcher();
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row, PlayerReportPitcherTBL::GetData(pitcher->cardTID()));
            // This reads through the pointer as well, so the row's content is checked along with
            // its address.
            EXPECT_EQ(row->reportPitcherTID, pitcher->cardTID());
        }
        // The two clubs started in SetUp. Each season row's links are compared by address with the
        // rows the linked tables hold now.
        for (int club : {3, 4}) {
            const TeamListData* season = TeamListTBL::GetDataByTeamGroupTID(club);
            ASSERT_NE(season, nullptr);
            ASSERT_NE(season->teamGroupData(), nullptr);
            EXPECT_EQ(season->teamGroupData(), TeamGroupTBL::GetData(club));
            EXPECT_EQ(season->teamGroupData()->teamGroupNo, club);
            ASSERT_NE(season->teamResourceData(), nullptr);
            EXPECT_EQ(season->teamResourceData(), TeamResourceTBL::GetData(season->teamTID));
        }
    };
    // Into a half inning with one out, so the same pitcher throws on after the load.
    turns(5);
    // Plays on to a moment with exactly one out, within 40 turns; the ASSERT after it stops the
    // test if none was met.
    for (int turn = 0; turn < 40 && info().outCount != 1; ++turn) Turn();
    ASSERT_EQ(info().outCount, 1);
    ASSERT_TRUE(AppTables::Initialize());
    EXPECT_TRUE(TableManager::Inst().Failed().empty());
    turns(3);
    expectCurrentRows();

    for (int turn = 0; turn < 40 && info().outCount != 1; ++turn) Turn();
    ASSERT_EQ(info().outCount, 1);
    PutTable("PlayerReportPitcher", "x\n");
    PutTable("TeamList", "x\n");
    ASSERT_TRUE(AppTables::Initialize());
    // Two tables are reported as failed while Initialize as a whole still returns true, so a
    // caller has to ask Failed() to learn of them.
    EXPECT_EQ(TableManager::Inst().Failed().size(), 2u);
    turns(3);
    expectCurrentRows();
    // Played out to the end, so later changes of half also work on the kept and the reloaded rows
    // together.
    turns(2000);
    EXPECT_TRUE(info().IsGameEnd());
}

TEST_F(SimulatorActorTest, EveryActorOfAWholeMatchEqualsAFreshOne) {
    for (int turn = 0; turn < 2000 && !HasFailure(); ++turn)
        if (Turn() == SimulationTurnResult::_GAME_END) break;
    EXPECT_TRUE(info().IsGameEnd());
    // The minimums show that the comparisons took place. Without them a hook that returned early
    // each time would still pass.
    EXPECT_GT(checked->checks, 50);
    EXPECT_GT(batterSetUps, 50);
    EXPECT_GT(batterSetUpsWithRunners, 10);
}

// Written between turns, each of these leaves the batter or the bases other than his set-up
// leaves them; the next turn must set him up again, so that its set-up equals the long way (the
// turn hook compares them).
TEST_F(SimulatorActorTest, ABatterDisturbedBetweenTurnsIsSetUpAgain) {
    using Vark::Mechanism::Actor;
    using Vark::Mechanism::OffenseManager;
    struct Disturbance {
        const char* name;
        std::function<void(Actor&, OffenseManager&)> apply;
    };
    const Disturbance kinds[] = {
        {"his runner off the box", [](Actor& a, OffenseManager&) { a.aiRunner->SetRunDirection(Vark::Mechanism::runDirection::None); }},
        {"his runner on first", [](Actor& a, OffenseManager&) { a.aiRunner->SetCurrentBase(B::Base1); }},
        {"his runner's target", [](Actor& a, OffenseManager&) { a.aiRunner->SetTargetBaseOnly(B::Base2); }},
        {"his runner out", [](Actor& a, OffenseManager&) { a.aiRunner->SetOutFlag(true); }},
        {"his runner forced", [](Actor& a, OffenseManager&) { a.aiRunner->SetForce(true); }},
        {"the box not taken",
         [](Actor&, OffenseManager& o) { o.SetOnBaseRunner(B::None, E_PLAYER_POSITION::ePP_BATTER, false, false); }},
        {"the batter's slot emptied", [](Actor&, OffenseManager& o) { o.DestroyRunner(E_PLAYER_POSITION::ePP_BATTER); }},
        {"the runners' force flags turned",
         [](Actor&, OffenseManager& o) {
             for (int slot = 1; slot < 4; ++slot)
                 if (Vark::Mechanism::RunnerAI* r = o.GetRunner(slot)) r->SetForce(!r->isForce());
         }},
    };
    // The force-flag kind must stay last in the list, because the choice below takes it by kKinds
    // - 1 and leaves it out of the rotation.
    constexpr int kKinds = static_cast<int>(std::size(kinds));
    int disturbed = 0;
    int withRunners = 0;
    // Names the change made after the turn before, so a failure in the current turn is traced to
    // its cause.
    const char* last = "none";
    for (int turn = 0; turn < 2000 && !HasFailure(); ++turn) {
        SCOPED_TRACE(last);
        const SimulationTurnResult result = Turn();
        if (result == SimulationTurnResult::_GAME_END) break;
        // After a steal the hook compares nothing, so disturbing the batter then would not be
        // tested; a change of half is passed over as well.
        if (result != SimulationTurnResult::_NEXT_BATTER && result != SimulationTurnResult::_SCORE) continue;
        const PlayerPtr batter = simulator->batter();
        OffenseManager* offense = Vark::Mechanism::Instance::OFFENSE_MANAGER;
        if (!batter || !batter->actor || !batter->actor->aiRunner || !offense) continue;
        // The force flags only where a runner is on; every other kind at every turn in turn.
        const int kind = disturbed % kKinds;
        const bool runnersOn = offense->GetRunner(1) || offense->GetRunner(2) || offense->GetRunner(3);
        // On even turns with a runner on, the force flags are turned; otherwise the other seven
        // kinds rotate. The eight-step kind is folded into seven, so counts 7 and 8 both give the
        // first entry and count 9 gives the second.
        const Disturbance& chosen = runnersOn && turn % 2 == 0 ? kinds[kKinds - 1] : kinds[kind % (kKinds - 1)];
        chosen.apply(*batter->actor, *offense);
        last = chosen.name;
        ++disturbed;
        // Compared by address, which works because chosen refers to an element of kinds and is not
        // a copy.
        if (&chosen == &kinds[kKinds - 1]) ++withRunners;
    }
    EXPECT_TRUE(info().IsGameEnd());
    EXPECT_GT(disturbed, 50);
    EXPECT_GT(withRunners, 10);
    EXPECT_GT(batterSetUps, 50);
}

// Every player of every shipped club refreshed in turn, twice: the second round copies what each
// player kept into a new table; every refresh must still equal one worked out from the tables
// alone.
TEST_F(SimulatorActorTest, EveryClubsPlayersRefreshAsFromTheTablesAlone) {
    std::vector<std::unique_ptr<Match::Team>> teams;
    // All the teams stay alive through both rounds, so what the players kept in the first is still
    // there in the second.
    for (int club = 1; club <= 30; ++club) teams.push_back(MakeTeam(club, FieldType::Away, 11, true));
    ASSERT_FALSE(HasFailure());
    int refreshed = 0;
    for (int round = 0; round < 2 && !HasFailure(); ++round)
        for (const auto& team : teams)
            for (const Match::Team::PlayerArray* players : {&team->batters, &team->pitchers})
                for (const PlayerPtr& player : *players) {
                    if (!player || !player->playerBase) continue;
                    SCOPED_TRACE(player->cardTID());
                    // A new local table for each refresh, so no value from an earlier round can
                    // make the comparison pass.
                    Vark::Mechanism::ActorAttribute kept;
                    player->playerAttribute->Initialize(&kept);
                    player->playerAttribute->RefreshAttributes();
                    Match::Player twin(player->playerBase, true);
                    *twin.lineupData = *player->lineupData;
                    Vark::Mechanism::ActorAttribute fresh;
                    twin.playerAttribute->Initialize(&fresh);
                    twin.playerAttribute->RefreshAttributes();
                    EXPECT_EQ(kept.values(), fresh.values());
                    // The player outlives this block's table, so he is detached from it before it
                    // goes out of scope.
                    player->playerAttribute->Initialize(nullptr);
                    ++refreshed;
                }
    // Two rounds over 30 teams make 60 passes, so this asks for more than 16 players a pass on
    // average and fails if the skips above take too many.
    EXPECT_GT(refreshed, 1000);
}
