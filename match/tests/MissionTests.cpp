// In-match missions: the result rule of every kind of term, the mission states and the list, and
// the counting of the user's side's plays in a recorded match.
#include "engine/core/Prefs.h"
#include "match/game/Instance.h"
#include "match/loading/DataManager.h"
#include "match/missions/GameMission.h"
#include "match/missions/InGameMission.h"
#include "match/modules/GameModule.h"
#include "match/tests/RecordedGameFixture.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/running/RunnerAI.h"
#include "tables/MissionGamePlayTBL.h"

#include <array>
#include <memory>

namespace {

using Match::GameRecorder;
using Match::InGameMission;
using Match::Mission;
using Type = InGameMission::TermType;
using eState = Mission::eState;

// Replaces the manager's GameModule with a fresh one and puts the created play module straight
// into curModule. The ASSERT returns only from this helper, so after a mismatch the caller still
// runs on.
void SetModule(Match::GameManager& gm, Match::PlayModuleType type) {
    gm.gameModule = std::make_unique<Match::GameModule>(&gm);
    gm.gameModule->curModule = Match::GameModule::Create(type);
    ASSERT_EQ(gm.curModuleType(), type);
}

// One judgement to check: the progress count against the target or limit maxCount, with the match
// still running or just over.
struct RuleCase {
    Type type;
    int maxCount;
    int count;
    bool isMatchEnd;
    eState expected;
};

// The rows sit on both sides of each boundary. A goal of 3 remains open at 2 and clears at 3,
// while a limit of 2 still runs at 2 and breaks at 3. A limit of 0 clears at the end with 0 and
// breaks with 1. A goal not reached by the end stays eRemain, not eBreak.
const RuleCase kRules[] = {
    // Counted goals clear as soon as the target is reached.
    {Type::GAMEPLAY_ATTACK_HIT, 3, 2, false, eState::eRemain},
    {Type::GAMEPLAY_ATTACK_HIT, 3, 3, false, eState::eClear},
    {Type::GAMEPLAY_ATTACK_HIT, 3, 4, true, eState::eClear},
    {Type::GAMEPLAY_DEFENSE_STRIKEOUT, 5, 0, true, eState::eRemain},
    {Type::GAMEPLAY_DEFENSE_CRISIS_FULLBASE, 1, 1, false, eState::eClear},
    // Decided at the end: reached but still running until the match ends.
    {Type::GAMEPLAY_DEFENSE_QUALITYSTART, 1, 0, true, eState::eRemain},
    {Type::GAMEPLAY_DEFENSE_QUALITYSTART, 1, 1, false, eState::eDoing},
    {Type::GAMEPLAY_DEFENSE_PITCH_COMPLETE, 1, 1, true, eState::eClear},
    {Type::GAMEPLAY_DEFENSE_PITCH_SHUTOUT, 1, 2, true, eState::eClear},
    {Type::GAMEPLAY_DEFENSE_WIN, 1, 1, false, eState::eDoing},
    {Type::GAMEPLAY_DEFENSE_HOLD, 1, 0, false, eState::eRemain},
    {Type::GAMEPLAY_DEFENSE_SAVE, 1, 1, true, eState::eClear},
    // Limits: broken once passed, cleared only at the end.
    {Type::GAMEPLAY_DEFENSE_GAMEFINISH_BASEONBALLS, 2, 2, false, eState::eDoing},
    {Type::GAMEPLAY_DEFENSE_GAMEFINISH_BASEONBALLS, 2, 3, false, eState::eBreak},
    {Type::GAMEPLAY_DEFENSE_GAMEFINISH_BASEONBALLS, 2, 1, true, eState::eClear},
    {Type::GAMEPLAY_DEFENSE_GAMEFINISH_NOPOINT, 0, 0, true, eState::eClear},
    {Type::GAMEPLAY_DEFENSE_GAMEFINISH_NOPOINT, 0, 1, true, eState::eBreak},
    {Type::GAMEPLAY_DEFENSE_GAMEFINISH_POINT, 3, 4, true, eState::eBreak},
};

TEST(MissionTermsTest, ResultRuleByKind) {
    for (const RuleCase& c : kRules) {
        InGameMission::Terms terms(c.type, c.maxCount, c.count);
        // EXPECT lets the remaining rows run after a failure, and the message names the row, which
        // the table itself does not number.
        EXPECT_EQ(terms.ResultState(c.isMatchEnd), c.expected)
            << engine::EnumName(c.type) << " " << c.count << "/" << c.maxCount << " end " << c.isMatchEnd;
        // Without a running match the check is the rule.
        EXPECT_EQ(terms.Checking(c.isMatchEnd), c.expected) << engine::EnumName(c.type);
    }
}

TEST(MissionTermsTest, TextsAndTypeNone) {
    InGameMission::Terms terms(Type::GAMEPLAY_ATTACK_RBI_2, 4, 1);
    // The type name and the "count / target" text are also what the mission's state-change log
    // line is built from.
    EXPECT_EQ(terms.typeInfo(), "GAMEPLAY_ATTACK_RBI_2");
    EXPECT_EQ(terms.valueInfo(), "1 / 4");
    // The extra value starts at -1, meaning no marker; the full-base crisis terms later set it to
    // 1.
    EXPECT_EQ(terms.exValue(), -1);
    terms.AddCount(2);
    // AddCount builds on the present count, 1 + 2 = 3, while SetCount replaces it whatever it was.
    EXPECT_EQ(terms.count(), 3);
    terms.SetCount(7);
    EXPECT_EQ(terms.count(), 7);
    terms.ClearCount();
    EXPECT_EQ(terms.count(), 0);
    EXPECT_FALSE(terms.EnablePlayType());
    EXPECT_EQ(terms.GetGameResult(), nullptr);

    // A type of None with -1 for both numbers is what a mission without a table row carries. It
    // breaks at the first check, without waiting for the match end.
    InGameMission::Terms none(Type::None, -1, -1);
    EXPECT_EQ(none.Checking(false), eState::eBreak);
}

// Supplies four table rows the tests refer to by id: 1 is three hits, 2 a counted batting goal of
// one, 3 at most two walks, and 4 a quality start.
class MissionTableTest : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // id, sub-mode, inning, group, difficulty, text, type, count, percent, reward
        PutTable("MissionGamePlay", "1,0,1,1,1,0,8001,3,0,0\n"
                                    "2,0,1,1,2,0,8030,1,0,0\n"
                                    "3,0,1,2,1,0,9064,2,0,0\n"
                                    "4,0,1,2,2,0,9060,1,0,0\n");
        // The rows must be in place before this call loads them; a failure here keeps the test
        // body from running.
        ASSERT_TRUE(MissionGamePlayTBL::Inst().Initialize());
    }
    void TearDown() override {
        MissionGamePlayTBL::Inst().Destroy();
        // A test may have pointed the global manager at a local object that is gone by now, so the
        // pointer is cleared before the next test can follow it.
        Match::Instance::gameMgr = nullptr;
        TableFixture::TearDown();
    }
    // Gives the mission's own terms, not a copy, so a test can set progress by hand and let the
    // next check judge it.
    static InGameMission::Terms& TermsOf(const std::shared_ptr<InGameMission>& m) { return *m->GetTerms(); }
};

TEST_F(MissionTableTest, MissionFollowsItsTermsAndStaysDone) {
    // The first argument is the table id, the second the progress to start from: here 0 of 3.
    auto hits = std::make_shared<InGameMission>(1, 0);
    ASSERT_TRUE(hits->isVaild());
    EXPECT_TRUE(hits->isDoing());
    EXPECT_TRUE(hits->IsCounting());
    EXPECT_EQ(TermsOf(hits).type, Type::GAMEPLAY_ATTACK_HIT);
    EXPECT_EQ(TermsOf(hits).maxCount, 3);

    // Three hits by the fifth inning: cleared at that turn end, then never changed.
    TermsOf(hits).SetCount(2);
    // No match is passed, so the count set by hand is judged as it stands. At 2 of 3 the terms
    // answer eRemain, which leaves the mission doing.
    hits->Checking(nullptr, false);
    EXPECT_TRUE(hits->isDoing());
    TermsOf(hits).SetCount(3);
    hits->Checking(nullptr, false);
    EXPECT_TRUE(hits->isClear());
    EXPECT_TRUE(LogContains("Mission(1) : GAMEPLAY_ATTACK_HIT 3 / 3 - eDoing -> eClear"));
    TermsOf(hits).SetCount(0);
    // The count is back at 0 and the match is over, yet neither this check nor the break below
    // moves a cleared mission; OnDoing does reopen it.
    hits->Checking(nullptr, true);
    hits->OnBreaking();
    EXPECT_TRUE(hits->isClear());
    hits->OnDoing();
    EXPECT_TRUE(hits->isDoing());

    // At most two walks: still running at three innings' end, broken at the third walk.
    auto walks = std::make_shared<InGameMission>(3, 2);
    // Two walks against a limit of two is not yet a breach, since only a count above the limit
    // breaks it; the third walk makes 3 > 2.
    walks->Checking(nullptr, false);
    EXPECT_TRUE(walks->isDoing());
    TermsOf(walks).AddCount(1);
    walks->Checking(nullptr, false);
    EXPECT_EQ(walks->state, eState::eBreak);
    auto fewWalks = std::make_shared<InGameMission>(3, 1);
    fewWalks->Checking(nullptr, true);
    EXPECT_TRUE(fewWalks->isClear());

    // A restored mission past its target starts cleared; a quality start waits for the end.
    EXPECT_TRUE(std::make_shared<InGameMission>(2, 1)->isClear());
    // Construction already judges the restored count as in a running match: 1 of 1 clears a
    // counted goal at once, but leaves one decided at the end doing.
    EXPECT_TRUE(std::make_shared<InGameMission>(4, 1)->isDoing());
}

TEST_F(MissionTableTest, MissionWithoutRowIsInvalidAndBroken) {
    // The restored progress of 5 is dropped: without a row the terms become None with -1 and -1,
    // and the mission is broken from construction, before any check.
    InGameMission missing(77, 5);
    EXPECT_FALSE(missing.isVaild());
    EXPECT_FALSE(missing.IsCounting());
    EXPECT_EQ(missing.GetTerms()->type, Type::None);
    EXPECT_EQ(missing.GetTerms()->maxCount, -1);
    EXPECT_EQ(missing.terms->count(), -1);
    EXPECT_EQ(missing.state, eState::eBreak);
    EXPECT_TRUE(LogContains("id(77) is not exists!"));
}

TEST_F(MissionTableTest, ListQueriesAndWatchedMatch) {
    Match::GameMission list;
    EXPECT_FALSE(list.isUseMission());
    // An empty list counts as all clear, so this answer alone does not show that any mission was
    // completed; isUseMission tells the two cases apart.
    EXPECT_TRUE(list.IsAllClear());
    for (int id : {1, 2, 3, 77}) list.Add(std::make_shared<InGameMission>(id, 0));
    list.Add(nullptr);
    // The null was ignored, but mission 77, which has no table row, is held and counted like the
    // others.
    EXPECT_EQ(list.missionCount(), 4);
    EXPECT_EQ(list.Find(3)->uID, 3);
    EXPECT_EQ(list.Find(5), nullptr);

    // The flag selects the side: false gives the batting missions, true the fielding ones, both in
    // the order they were added.
    auto attack = list.GetInGameMissions(false);
    auto defence = list.GetInGameMissions(true);
    ASSERT_EQ(attack.size(), 2u);
    EXPECT_EQ(attack[0]->uID, 1);
    EXPECT_EQ(attack[1]->uID, 2);
    ASSERT_EQ(defence.size(), 1u); // the mission without a row is in neither
    EXPECT_EQ(defence[0]->uID, 3);

    // The filtered lists share their missions with the main list, so this brings mission 2 to its
    // target of 1, and any effective update would now clear it.
    attack[1]->GetTerms()->SetCount(1);
    // A watched match changes no mission.
    Match::GameManager gm;
    SetModule(gm, Match::PlayModuleType::SingleView);
    Match::Instance::gameMgr = &gm;
    list.Update(&gm, false);
    EXPECT_TRUE(list.Find(2)->isDoing());
    SetModule(gm, Match::PlayModuleType::SinglePlay);
    // The same call with the same counts now clears mission 2; only the play module has changed.
    list.Update(&gm, false);
    EXPECT_TRUE(list.Find(2)->isClear());
    EXPECT_EQ(list.ClearCount(), 1);
    ASSERT_EQ(list.GetClearMissions().size(), 1u);
    EXPECT_FALSE(list.IsAllClear());

    // Break moves running missions to eBreak and passes over cleared ones, whereas Doing below
    // sets even a cleared mission running again.
    list.Break();
    EXPECT_EQ(list.Find(1)->state, eState::eBreak);
    EXPECT_TRUE(list.Find(2)->isClear());
    list.Doing();
    EXPECT_TRUE(list.Find(2)->isDoing());
    list.Continue();
    EXPECT_TRUE(list.isContinue);

    // Remove reports whether it found the mission; an id of -1 empties the whole list.
    EXPECT_FALSE(list.Remove(9));
    EXPECT_TRUE(list.Remove(2));
    EXPECT_EQ(list.Find(2), nullptr);
    EXPECT_TRUE(list.Remove(-1));
    EXPECT_FALSE(list.isUseMission());
}

TEST_F(MissionTableTest, StoreKeepsEachValidMissionUnderItsIndex) {
    Match::DataManager manager(Match::GameMode::BasicMatch);
    manager.Initialize();
    // The preferences are a store outside the manager, so old entries under flag 0 are cleared
    // before anything is written.
    manager.ClearDBInGameMission(0);
    manager.AddInGameMission(std::make_shared<InGameMission>(1, 2));
    manager.AddInGameMission(std::make_shared<InGameMission>(3, 1));
    manager.SaveDBInGameMission(0);
    struct Key {
        const char* key;
        int value;
    };
    // Keys are built from the flag, the field and the position in the list, not the mission id:
    // the second mission, id 3, lies under index 1. The value field holds the progress, 2 and 1
    // here.
    for (const Key& k : {Key{"InGameMission_Flag_0_tID_0", 1}, Key{"InGameMission_Flag_0_value_0", 2},
                         Key{"InGameMission_Flag_0_flag_0", 0}, Key{"InGameMission_Flag_0_index_0", 0},
                         Key{"InGameMission_Flag_0_tID_1", 3}, Key{"InGameMission_Flag_0_value_1", 1},
                         Key{"InGameMission_Flag_0_index_1", 1}}) {
        EXPECT_EQ(engine::Prefs::GetInt(k.key), k.value) << k.key;
    }
    // Progress laid over the stored set and loaded back as running missions.
    dynamic_cast<InGameMission&>(*manager.gameMission->missions[0]).GetTerms()->SetCount(3);
    // Writes the new progress over the saved one: the first mission was stored with 2 and must
    // come back with 3.
    manager.OverLayDBInGameMission(0);
    ASSERT_TRUE(manager.LoadDBInGameMission(0));
    // Still two missions, so loading replaces the manager's list and does not append to it.
    ASSERT_EQ(manager.gameMission->missionCount(), 2);
    EXPECT_EQ(manager.gameMission->missions[0]->terms->count(), 3);
    EXPECT_TRUE(manager.gameMission->missions[0]->isClear()); // restored at its target
    EXPECT_TRUE(manager.gameMission->missions[1]->isDoing());
    // Leaves no stored missions behind for a later test to load.
    manager.ClearDBInGameMission(0);
}

// Counting in a match the user's away side plays against the computer's home side.
class MissionCountTest : public match_test::RecordedGameTest {
protected:
    // The module is set after StartGame, and as SinglePlay because a watched match changes no
    // mission. The counting operations take only a flag, so they reach the match through the
    // global manager.
    void SetUp() override {
        RecordedGameTest::SetUp();
        StartGame();
        SetModule(gm, Match::PlayModuleType::SinglePlay);
        Match::Instance::gameMgr = &gm;
    }
    void TearDown() override {
        Match::Instance::gameMgr = nullptr;
        RecordedGameTest::TearDown();
    }
    // The current batter of the batting side faces the fielding side's pitcher.
    std::shared_ptr<Match::Player> Batter() {
        // The sides follow the current half, so after a switch to the bottom this gives a home
        // batter against the user's pitcher. The batter is fetched before the order moves on, so
        // the returned player is no longer the current one.
        auto batter = gm.attackTeam()->curBatter();
        // Pairs batter and pitcher before any result is recorded. Later recorder calls name only
        // the batter, and the pitcher's strike-outs depend on this pairing.
        GameRecorder::OnEnterAtBat(batter, gm.defenseTeam()->pitcher());
        gm.attackTeam()->IncBattingOrder();
        return batter;
    }
    // Runs one operation on fresh terms starting at 0, so the result is what that single call
    // counted. The target of 99 lies far above any count here.
    int Count(Type type, void (InGameMission::Terms::*op)(bool)) {
        InGameMission::Terms terms(type, 99, 0);
        (terms.*op)(false);
        return terms.count();
    }
    void LoadBases(int outs) {
        // Clears the runners of an earlier set-up first, so that only these three are on base.
        Vark::Mechanism::Instance::Initialize();
        for (size_t i = 0; i < runners.size(); ++i) {
            runners[i].SetPlayerRoleOnly(static_cast<E_PLAYER_POSITION>(11 + static_cast<int>(i)));
            Vark::Mechanism::Instance::SetRunner(&runners[i]);
        }
        info().SetOutCount(outs);
    }
    // Kept as members because their addresses are handed to the mechanism, which still uses them
    // after LoadBases returns.
    std::array<Vark::Mechanism::RunnerAI, 3> runners;
};

TEST_F(MissionCountTest, BattingRecordsOfTheUserSide) {
    // Top of the first: single, two-run home run, walk, strike-out.
    GameRecorder::OnSingleHit(Batter());
    const auto slugger = Batter();
    GameRecorder::OnHomeRun(slugger);
    // Batter 0 is the one who singled; he scores on the home run along with the slugger, giving
    // two runs and two RBIs.
    GameRecorder::OnRunsSocred(gm.awayTeam->FindBatterByIndex(0));
    GameRecorder::OnRunsSocred(slugger);
    GameRecorder::OnRunsBattedIn(slugger, 2);
    GameRecorder::OnBaseOnBalls(Batter());
    GameRecorder::OnStrikeOut(Batter());

    using T = InGameMission::Terms;
    struct Case {
        Type type;
        void (T::*op)(bool);
        int expected;
    };
    // Hits are summed over the side: the single and the home run by two players make 2, while the
    // single-base kind counts just the first.
    const Case cases[] = {
        {Type::GAMEPLAY_ATTACK_HIT, &T::Attack_BatterRecord, 2},
        {Type::GAMEPLAY_ATTACK_HIT_1, &T::Attack_BatterRecord, 1},
        {Type::GAMEPLAY_ATTACK_HIT_2, &T::Attack_BatterRecord, 0},
        {Type::GAMEPLAY_ATTACK_HOMERUN, &T::Attack_BatterRecord, 1},
        {Type::GAMEPLAY_ATTACK_BASEONBALLS, &T::Attack_BatterRecord, 1},
        {Type::GAMEPLAY_ATTACK_RBI, &T::Attack_BatterRecord, 2},
        {Type::GAMEPLAY_ATTACK_RUN, &T::Attack_BatterRecord, 2},
        {Type::GAMEPLAY_ATTACK_PALYER_CYCLINGHIT, &T::Attack_OnCyclingHit_Player, 0},
        {Type::GAMEPLAY_ATTACK_TEAM_ALL_HIT, &T::Attack_OnTeam, 0},
        {Type::GAMEPLAY_ATTACK_HOMERUN_CONTINUE, &T::Attack_OnHomerunContinue, 0},
        // Fielding operations do nothing while the user bats.
        {Type::GAMEPLAY_DEFENSE_STRIKEOUT, &T::Deffence_OnStrikeOutTotal, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Count(c.type, c.op), c.expected) << engine::EnumName(c.type);

    // The runs are entered while the top half is still current. After the switch the inning's runs
    // still count for the user, but the batter records do not.
    info().AddScore(2, Match::InningType::Max);
    info().SetInningType(Match::InningType::Bottom);
    EXPECT_EQ(Count(Type::GAMEPLAY_ATTACK_HIT, &T::Attack_BatterRecord), 0); // the computer bats
    EXPECT_EQ(Count(Type::GAMEPLAY_ATTACK_RUN_INNING, &T::Attack_OnRunInning), 2);
    // The user's pitcher strikes out two.
    GameRecorder::OnStrikeOut(Batter());
    GameRecorder::OnStrikeOut(Batter());
    // The result is 2 and not 3: the strike-out in the top half was suffered by the user's own
    // batter.
    EXPECT_EQ(Count(Type::GAMEPLAY_DEFENSE_STRIKEOUT, &T::Deffence_OnStrikeOutTotal), 2);
}

TEST_F(MissionCountTest, PlayByPlayOperations) {
    using T = InGameMission::Terms;
    // A solo home run by the user's side.
    const auto batter = Batter();
    GameRecorder::OnHomeRun(batter);
    GameRecorder::OnRunsBattedIn(batter, 1);
    // The home run kinds read the play's result: a solo home run counts for kind 1 and not for
    // kind 2.
    info().SetHitResult(Match::HitResult::Homerun);
    info().SetTurnResult(Match::TurnResult::SoloHomerun);
    EXPECT_EQ(Count(Type::GAMEPLAY_ATTACK_HOMERUN_1, &T::Attack_OnHomerun), 1);
    EXPECT_EQ(Count(Type::GAMEPLAY_ATTACK_HOMERUN_2, &T::Attack_OnHomerun), 0);
    // The batter just credited stays the current one for the RBI kinds.
    gm.awayTeam->curBattingOrder = 0;
    // Batter() had already moved the order to 1; without the reset the operation would look at the
    // next man, who has no RBI.
    EXPECT_EQ(Count(Type::GAMEPLAY_ATTACK_RBI_1, &T::Attack_OnRBI), 1);
    EXPECT_EQ(Count(Type::GAMEPLAY_ATTACK_RBI_2, &T::Attack_OnRBI), 0);

    // A fair bunt.
    info().SetSwingMotion(batter_swing::bunt_swing, strikezoneArea::none);
    // The bunt motion stays set for both checks, so the foul flag alone turns the count from 1 to
    // 0.
    info().SetFoul(false);
    EXPECT_EQ(Count(Type::GAMEPLAY_ATTACK_BUNT, &T::Attack_OnBunt), 1);
    info().SetFoul(true);
    EXPECT_EQ(Count(Type::GAMEPLAY_ATTACK_BUNT, &T::Attack_OnBunt), 0);

    // Bases loaded and a run in: both scoring-position kinds count.
    LoadBases(1);
    runners[2].SetScore(true);
    EXPECT_EQ(Count(Type::GAMEPLAY_ATTACK_RUN_FULLBASE, &T::Attack_OnRunFullBase), 1);
    EXPECT_EQ(Count(Type::GAMEPLAY_ATTACK_RUN_SCORINGPOSITION, &T::Attack_OnScroingPosition), 1);
    // The bases are still loaded, but with no runner scoring there is nothing to count.
    runners[2].SetScore(false);
    EXPECT_EQ(Count(Type::GAMEPLAY_ATTACK_RUN_FULLBASE, &T::Attack_OnRunFullBase), 0);

    // The user's side in the field: a looking strike-out at full count.
    info().SetInningType(Match::InningType::Bottom);
    info().SetHitResult(Match::HitResult::StrikeOut);
    info().SetSwing(false);
    // Three balls and two strikes make the count full; the looking kind depends on the swing flag
    // set above instead.
    info().ballCount = 3;
    info().strikeCount = 2;
    EXPECT_EQ(Count(Type::GAMEPLAY_DEFENSE_STRIKEOUT_LOOKING, &T::Deffense_OnStrikeOutState), 1);
    EXPECT_EQ(Count(Type::GAMEPLAY_DEFENSE_STRIKEOUT_SWINGANDMISS, &T::Deffense_OnStrikeOutState), 0);
    EXPECT_EQ(Count(Type::GAMEPLAY_DEFENSE_STRIKEOUT_FULLCOUNT, &T::Deffence_OnStrikeOutFullCount), 1);
    EXPECT_EQ(Count(Type::GAMEPLAY_ATTACK_HOMERUN_1, &T::Attack_OnHomerun), 0);

    // The batter-runner out on a caught infield fly, then on an infield grounder.
    Vark::Mechanism::RunnerAI batterRunner;
    batterRunner.SetPlayerRoleOnly(E_PLAYER_POSITION::ePP_BATTER);
    // The out flag is needed as well as the catch type: when it is withdrawn at the end, the same
    // grounder no longer counts.
    batterRunner.SetOutFlag(true);
    Vark::Mechanism::Instance::SetRunner(&batterRunner);
    using Catch = Vark::Mechanism::HITBALL_CATCH_TYPE;
    Vark::Mechanism::Instance::INFO_CONTAINER->SetHitBallCatchType(Catch::HardInfieldFly, Catch::HardInfieldFly);
    // One caught ball feeds both the general fly kind and the infield one, but neither the
    // outfield nor the ground ball kind.
    EXPECT_EQ(Count(Type::GAMEPLAY_DEFENSE_FLY, &T::Deffence_OnFlyOut), 1);
    EXPECT_EQ(Count(Type::GAMEPLAY_DEFENSE_FLY_INFIELD, &T::Deffence_OnFlyOut), 1);
    EXPECT_EQ(Count(Type::GAMEPLAY_DEFENSE_FLY_OUTFIELD, &T::Deffence_OnFlyOut), 0);
    EXPECT_EQ(Count(Type::GAMEPLAY_DEFENSE_GROUNDBALL, &T::Deffence_OnGroundBall), 0);
    Vark::Mechanism::Instance::INFO_CONTAINER->SetHitBallCatchType(Catch::EasyInfieldGround, Catch::EasyInfieldGround);
    EXPECT_EQ(Count(Type::GAMEPLAY_DEFENSE_FLY, &T::Deffence_OnFlyOut), 0);
    EXPECT_EQ(Count(Type::GAMEPLAY_DEFENSE_GROUNDBALL, &T::Deffence_OnGroundBall), 1);
    batterRunner.SetOutFlag(false);
    EXPECT_EQ(Count(Type::GAMEPLAY_DEFENSE_GROUNDBALL, &T::Deffence_OnGroundBall), 0);
}

TEST_F(MissionCountTest, CrisisMarkerIsNeverReset) {
    info().SetInningType(Match::InningType::Bottom); // the user's side fields
    // These terms live through the whole test, unlike those in Count(), because the marker set in
    // one call has to be there in the next.
    InGameMission::Terms any(Type::GAMEPLAY_DEFENSE_CRISIS_FULLBASE, 2, 0);
    InGameMission::Terms noOut(Type::GAMEPLAY_DEFENSE_CRISIS_FULLBASE_NOOUT, 2, 0);
    InGameMission::Terms twoOut(Type::GAMEPLAY_DEFENSE_CRISIS_FULLBASE_2OUT, 2, 0);
    auto call = [&] {
        any.Deffence_OnCrisisFullBase(false);
        noOut.Deffence_OnCrisisFullBaseNout(false);
        twoOut.Deffence_OnCrisisFullBase2Out(false);
    };
    // Loaded bases with one out mark only the general kind; the other two want no outs or two outs
    // and stay at -1. Marking is not yet counting, so the count is still 0.
    LoadBases(1);
    call();
    EXPECT_EQ(any.exValue(), 1);
    EXPECT_EQ(noOut.exValue(), -1);
    EXPECT_EQ(twoOut.exValue(), -1);
    EXPECT_EQ(any.count(), 0);

    // Out of the jam without a run.
    Vark::Mechanism::Instance::Initialize();
    // The bases are empty and the side is out with no run in: the marked terms go from 0 to 1, and
    // the unmarked ones stay at 0.
    info().SetOutCount(3);
    call();
    EXPECT_EQ(any.count(), 1);
    EXPECT_EQ(noOut.count(), 0);
    // Every later scoreless half counts again; a half with a run does not.
    call();
    // The marker is still 1, so a second call in the same situation counts again without the bases
    // having been reloaded.
    EXPECT_EQ(any.count(), 2);
    // A run in this half blocks the count even though the marker is still set, so it stays at 2.
    info().AddScore(1, Match::InningType::Max);
    call();
    EXPECT_EQ(any.count(), 2);
}

} // namespace
