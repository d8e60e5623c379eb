// The computer manager's relief and pinch-hit rules, the automatic formation, change lists and
// the runners kept in step with the line-up.
#include "figure/PlayerManager.h"
#include "match/acts/GameAct.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/modules/GameModule.h"
#include "match/records/GameRecorder.h"
#include "match/team/Team.h"
#include "match/tests/MatchTestTables.h"
#include "mechanism/Actor.h"
#include "mechanism/hub/Instance.h"
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "net/GameKeeper.h"
#include "net/MatchProtocol.h"
#include "tables/AIBatterChangeConstTBL.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/AIPlayerChangeConstTBL.h"
#include "tables/AISituationTBL.h"
#include "tables/AutoDefenseFormationTBL.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using match_test::kClubA;
using match_test::kClubB;
using Match::GameAct;
using PlayerPtr = std::shared_ptr<Match::Player>;
using Role = E_PLAYER_POSITION;

// A play module that only names its type.
class TypedModule : public Match::Module {
public:
    explicit TypedModule(Match::PlayModuleType type) : type(type) {}
    Match::PlayModuleType GetModuleType() override { return type; }
    // It stays fixed for the module's life, so a test that wants another kind of match installs a
    // new module through SetModule.
    Match::PlayModuleType type;
};

// Columns of a pitcher-change rule.
enum PitcherColumn {
    // The values run from 0 without gaps because PitcherRule counts through them to write a row: a
    // name's value is its place in the table line, so a column inserted here shifts each one after
    // it.
    kMode = 0,
    kPosition,
    kInning,
    kOuts,
    kStrikes,
    kBalls,
    kRunners,
    kLead,
    kGap,
    kHits,
    kHomerun,
    // The cases feed this column through inningWalks, which Apply stores in the inning's record as
    // PitcherRecord::Type::Balls.
    kBSD,
    kStamina,
    // Apply stores both run counts as PitcherRecord::Type::ER, but in different records: this
    // column is tested with the inning's shared record, kRuns with the pitcher's own match record.
    kInningRuns,
    kRuns,
    kOutsRecord,
    // The count of condition columns, 16, and therefore the loop bound in PitcherRule; it has to
    // stay last.
    kPitcherColumns
};

// A rule with every condition "any" except those set, and its six candidates by place.
std::string PitcherRule(const std::map<int, int>& set, const std::string& candidates = "1,2,3,4,5,6") {
    // PitcherRule({{kHits, 4}}, "2,1,1,1,1,1") gives nine times -1 for columns 0 to 8, then 4,
    // then six times -1 for columns 10 to 15, then the six candidates.
    std::string line;
    for (int column = 0; column < kPitcherColumns; ++column) {
        auto it = set.find(column);
        // Each value brings its own trailing comma, so the candidates can be appended without a
        // separator.
        line += std::to_string(it == set.end() ? -1 : it->second) + ",";
    }
    // The newline closes the row, so several rules can be joined with + and stand in the table in
    // that order, which is the order the tests expect them to be tried in.
    return line + candidates + "\n";
}

// Club A (the user's, away, designated hitter) bats in the top half against club B (the
// computer's, home). Club A's order: 0 DH, 1 FB, 2 RF, 3 TB, 4 CF, 5 C, 6 LF, 7 SB, 8 SS; its
// bench (slots 9-13) has main positions C, RF, DH, SS, LF. Starters have entered the match; the
// bench and the bullpen have not.
class ComputerChangeTest : public testing_support::TableFixture, protected match_test::MatchTestData {
public:
    // The order matters: table texts are put first, LoadRuleTables reads them, and NewGame then
    // builds teams and match on top of the loaded tables.
    void SetUp() override {
        TableFixture::SetUp();
        SetUpMatchTables();
        // Situation 1 is any situation, 2 a runner on first only, 3 the batting side ahead.
        PutTable("AISituation", "1,0,-1,-1,-1,-1,-1,-99,99\n2,0,1,-1,-1,-1,-1,-99,99\n3,0,-1,-1,-1,-1,1,-99,99\n");
        // The rule tables start empty, so a test sees no relief, pinch-hit or formation rule but
        // those it sets through SetRules.
        PutTable("AIPlayerChangeConst", "");
        PutTable("AIBatterChangeConst", "");
        PutTable("AutoDefenseFormation", "");
        // Default_Formation_ID (51) is 7.
        PutTable("AIDefenseConst", DefenseConstants(7));
        LoadRuleTables();
        NewGame();
    }
    // Replaces the whole game module. The type given here is what makes the match local
    // (SinglePlay) or network (NetPlay), and since NewGame installs SinglePlay, a test that wants
    // a network match must call this after NewGame.
    void SetModule(Match::PlayModuleType type) {
        gm.gameModule = std::make_unique<Match::GameModule>(&gm);
        gm.gameModule->curModule = std::make_unique<TypedModule>(type);
    }
    // A fresh match in the top of the fifth with nobody on.
    void NewGame() {
        // The mechanism instance is static and holds the runners of the case before, so it is torn
        // down and built again for each match.
        Vark::Mechanism::Instance::Destroy();
        Vark::Mechanism::Instance::Initialize();
        // Cleared only after the instance above is destroyed, because SetRunner was given plain
        // pointers into these actors.
        runnerActors.clear();
        Match::Instance::gameMgr = &gm;
        gm.gameAct = std::make_unique<Match::GameAct>(&gm);
        gm.gameInfo = std::make_unique<Match::GameInfo>();
        Match::SetInfo setInfo;
        setInfo.endInning = 9;
        setInfo.extendedInning = 12;
        gm.gameInfo->Reset(setInfo);
        gm.gameInfo->mainClient = true;
        // Set after Reset, which prepares the game info for a new match. The fifth is the starting
        // inning for tests that do not choose another.
        gm.gameInfo->SetInning(5);
        SetModule(Match::PlayModuleType::SinglePlay);
        gm.awayTeam = MakeTeam(kClubA, FieldType::Away, true);
        gm.homeTeam = MakeTeam(kClubB, FieldType::Home, false);
        // Only the home side is run by the computer at first, so in the top half the computer
        // fields and the user's side bats.
        gm.homeTeam->controlType = Match::ControlType::AI;
        gm.playerMgr = std::make_unique<PlayerManager>(&gm);
        // This record is static and not part of the game manager, so without the reset the hits
        // and runs of one case would count in the next.
        Match::GameRecorder::InningPitcherRecord().Reset();
        // Needs the away team made above. Slot 6 is the left fielder, whom several tests take as
        // the current batter.
        Bat(6);
    }
    void TearDown() override {
        // The inning record, the game manager pointer and the tables are static and outlive the
        // fixture, so they are put back here before the next test; the pointer would otherwise
        // refer to a destroyed gm.
        Match::GameRecorder::InningPitcherRecord().Reset();
        Match::Instance::gameMgr = nullptr;
        for (ITable* table : RuleTables()) table->Destroy();
        // The shared match tables and the base fixture go last, the reverse of the order in SetUp.
        TearDownMatchTables();
        TableFixture::TearDown();
    }

    // The one list behind both loading and teardown: a rule table added here is reloaded by
    // LoadRuleTables and destroyed in TearDown without further changes.
    static std::vector<ITable*> RuleTables() {
        return {&AISituationTBL::Inst(), &AIPlayerChangeConstTBL::Inst(), &AIBatterChangeConstTBL::Inst(),
                &AutoDefenseFormationTBL::Inst(), &AIDefenseConstTBL::Inst()};
    }
    static void LoadRuleTables() {
        for (ITable* table : RuleTables()) {
            // Destroying first drops the rows of the earlier load, so that rules from an earlier
            // case cannot decide in a later one.
            table->Destroy();
            // ASSERT_TRUE needs a function returning void, and a failure leaves only this
            // function: the test that called it carries on, with the failure recorded.
            ASSERT_TRUE(table->Initialize()) << table->ToString();
        }
    }
    // Builds the single row of the constants table, one value for each AIDefenseConstantsType, all
    // 0 but place 51. With 7 the row is fifty-one zeros, then 7, then zeros up to Max.
    static std::string DefenseConstants(int defaultFormation) {
        std::string line;
        for (int i = 0; i < static_cast<int>(AIDefenseConstantsType::Max); ++i)
            line += (i ? "," : "") + std::to_string(i == 51 ? defaultFormation : 0);
        return line + "\n";
    }
    // Reloads all five tables and not just the named one. Texts put earlier for other tables are
    // read again, so a test can call this once for each table and have both sets of rules in
    // force.
    void SetRules(const std::string& file, const std::string& text) {
        PutTable(file, text);
        LoadRuleTables();
    }

    // Builds a team from the club's test tables and completes it with what the change rules need:
    // a recorder for each player saying whether he may still enter. The unique ids start at club *
    // 1000, which keeps the two clubs' ranges apart.
    std::unique_ptr<Match::Team> MakeTeam(int club, FieldType side, bool mine) {
        auto info = testing_support::ClubTeamInfo(club, side, {.mine = mine, .firstUID = club * 1000, .teamTID = 0});
        auto team = std::make_unique<Match::Team>(&gm);
        EXPECT_TRUE(team->Initialize(info));
        for (auto* array : {&team->batters, &team->pitchers}) {
            for (const auto& player : *array) {
                // Empty places are skipped, and so is a player who already has a recorder, so
                // nobody's is replaced halfway.
                if (!player || player->recorder) continue;
                // The player holds only a plain pointer; the fixture's vector owns the recorder.
                // The vector is not cleared by NewGame, so recorders of earlier matches stay alive
                // until the fixture ends.
                recorders.push_back(std::make_unique<Match::PlayerRecorder>());
                player->recorder = recorders.back().get();
                // Someone already in the match cannot come in again. A batterIdx from 0 to 8 or
                // being the fielder at P gives false; the bench and the bullpen get true.
                player->recorder->isChangable = !(player->batterIdx() >= 0 && player->batterIdx() <= 8) &&
                                                team->GetDefender(PlayerPosition::P) != player;
            }
        }
        return team;
    }
    // The away batter in that slot comes up.
    void Bat(int slot) { away().SetBattingOrder(slot); }

    // A runner of the batting side with that card in the role.
    void PutRunner(Role role, int cardTID) {
        // Card and role are set before the runner is registered, so whoever looks him up by role
        // finds a complete runner.
        auto actor = MatchTestData::Actor(role);
        actor->cardTID = cardTID;
        actor->aiRunner = std::make_unique<Vark::Mechanism::RunnerAI>();
        actor->aiRunner->Initialize(actor.get());
        actor->aiRunner->SetPlayerRoleOnly(role);
        // The instance is handed a plain pointer, so the actor must be kept alive elsewhere, which
        // the next line does.
        Vark::Mechanism::Instance::SetRunner(actor->aiRunner.get());
        runnerActors.push_back(actor);
    }
    // Gives 0 when the role has no runner or the runner has no actor, the same 0 that stands for
    // an empty base in the card arguments of ChangePlayer and SynchRunner.
    int RunnerCard(Role role) const {
        Vark::Mechanism::RunnerAI* runner = Vark::Mechanism::Instance::GetRunner(role);
        return runner && runner->GetActor() ? runner->GetActor()->cardTID : 0;
    }

    Match::Team& away() { return *gm.awayTeam; }
    Match::Team& home() { return *gm.homeTeam; }
    // Reads whoever holds the slot now. After a change the same slot gives the newcomer's card, so
    // tests that need the old card read it beforehand.
    int AwayCard(int slot) { return away().FindBatterByIndex(slot)->cardTID(); }
    // Turns "nobody chosen" into -1, which lets the case tables state a refusal and a choice in
    // one column.
    static int Slot(const PlayerPtr& player) { return player ? player->slotIndex() : -1; }

    Match::GameManager gm;
    // Owns the recorders that players of both teams point to.
    std::vector<std::unique_ptr<Match::PlayerRecorder>> recorders;
    // Keeps the actors behind the registered runners alive until the next NewGame.
    std::vector<std::shared_ptr<Vark::Mechanism::Actor>> runnerActors;
};

// ---- relief pitchers ----

// The home starter in the fifth: entered in the first, ten batters faced, nothing allowed.
struct Pitching {
    // These values describe a situation in which a rule with no conditions applies, so each case
    // need only change the fields it is about.
    int inning = 5, outs = 0, strikes = 0, balls = 0;
    bool on1 = false, on2 = false, on3 = false;
    int awayRuns = 0, homeRuns = 0;
    int enterInning = 1, faced = 10;
    int inningHits = 0, inningHomeRuns = 0, inningWalks = 0, inningRuns = 0;
    // Twelve outs are the four full innings, first to fourth, that a starter has behind him at the
    // start of the fifth.
    int runs = 0, outsRecorded = 12;
    float usedStamina = 0;
    int moundSlot = -1; // -1: the starter
    bool network = false;
    // Places in the pitchers array, not candidate numbers: the rules' candidate 1 is slot 5 and
    // candidate 6 is slot 10.
    std::vector<int> usedSlots;
};

class ReliefTest : public ComputerChangeTest {
protected:
    // Turns the description into match state. It is meant for a fresh match: AddScore adds to the
    // score, and runners and used arms stay until the next NewGame.
    void Apply(const Pitching& p) {
        Match::GameInfo& info = *gm.gameInfo;
        info.SetInning(p.inning);
        info.SetOutCount(p.outs);
        info.SetStrikeCount(p.strikes);
        info.SetBallCount(p.balls);
        // The away side bats in the top half, so its runs are booked there and the home side's in
        // the bottom half.
        info.AddScore(p.awayRuns, Match::InningType::Top);
        info.AddScore(p.homeRuns, Match::InningType::Bottom);
        if (p.on1) PutRunner(Role::ePP_RUNNER_1B, AwayCard(0));
        if (p.on2) PutRunner(Role::ePP_RUNNER_2B, AwayCard(1));
        if (p.on3) PutRunner(Role::ePP_RUNNER_3B, AwayCard(2));
        // Must come before the pitcher is read below, so that the records go to the man now on the
        // mound. He keeps the isChangable that MakeTeam gave him, so he would still count as a
        // free candidate; the case with slot 5 on the mound therefore names candidate 1 last.
        if (p.moundSlot >= 0) home().defender[PlayerPosition::P] = home().pitchers[static_cast<size_t>(p.moundSlot)];
        PlayerPtr pitcher = home().pitcher();
        // Two records are filled: this one belongs to the pitcher and covers the match, while the
        // one from GameRecorder is shared and covers the current inning only.
        PitcherRecord& match = *pitcher->pitcherRec();
        match.Set_EnterInning(static_cast<uint8_t>(p.enterInning));
        match.SetRecord(PitcherRecord::Type::OpponentBat, p.faced);
        match.SetRecord(PitcherRecord::Type::ER, p.runs);
        match.SetRecord(PitcherRecord::Type::Outs, p.outsRecorded);
        PitcherRecord& inning = Match::GameRecorder::InningPitcherRecord();
        inning.SetRecord(PitcherRecord::Type::PHit, p.inningHits);
        inning.SetRecord(PitcherRecord::Type::PHomerun, p.inningHomeRuns);
        inning.SetRecord(PitcherRecord::Type::Balls, p.inningWalks);
        inning.SetRecord(PitcherRecord::Type::ER, p.inningRuns);
        pitcher->useStaminaTotal = p.usedStamina;
        SetModule(p.network ? Match::PlayModuleType::NetPlay : Match::PlayModuleType::SinglePlay);
        // Marks these arms as already used, the state in which the rules pass a candidate over.
        for (int slot : p.usedSlots) home().pitchers[static_cast<size_t>(slot)]->recorder->isChangable = false;
    }
};

TEST_F(ReliefTest, TheFirstApplyingRuleWithAnAvailableCandidateChoosesTheReliever) {
    struct Case {
        const char* name;
        std::string rules;
        // Changes the default Pitching before it is applied; an empty function tests the rule in
        // the default situation.
        std::function<void(Pitching&)> set;
        int expectedSlot;
    };
    // All sixteen conditions are -1, so it applies wherever the entry condition lets a change
    // happen, and it takes the first free man of slots 5 to 10. Placed after another rule, it
    // shows that the first one was skipped.
    const std::string any = PitcherRule({});
    // Candidate n stands for slot n + 4. With slots 5 and 6 used, candidates 1 and 2 drop out and
    // candidate 3 gives slot 7. With slot 5 used, a rule naming candidate 1 six times has nobody,
    // so the next rule decides and its candidate 6 gives slot 10. Limits are tested from both
    // sides, such as 89 and 90 stamina used against a rule of 90.
    const Case cases[] = {
        {"no rule", "", [](Pitching&) {}, -1},
        {"any situation: first candidate", any, [](Pitching&) {}, 5},
        {"candidates in the rule's order", PitcherRule({}, "3,1,2,4,5,6"), [](Pitching&) {}, 7},
        {"a used candidate is passed over", any, [](Pitching& p) { p.usedSlots = {5, 6}; }, 7},
        {"no candidate left: the next rule", PitcherRule({}, "1,1,1,1,1,1") + PitcherRule({}, "6,1,1,1,1,1"),
         [](Pitching& p) { p.usedSlots = {5}; }, 10},
        {"first applying rule wins", PitcherRule({{kHits, 4}}, "2,1,1,1,1,1") + any,
         [](Pitching& p) { p.inningHits = 4; }, 6},
        {"a rule that does not apply is skipped", PitcherRule({{kHits, 4}}, "2,1,1,1,1,1") + any,
         [](Pitching& p) { p.inningHits = 3; }, 5},
        // Entry: a pitcher who came in this inning stays for three batters.
        {"entered this inning, two batters", any, [](Pitching& p) { p.enterInning = 5, p.faced = 2; }, -1},
        {"entered this inning, three batters", any, [](Pitching& p) { p.enterInning = 5, p.faced = 3; }, 5},
        {"entered an inning before", any, [](Pitching& p) { p.enterInning = 4, p.faced = 0; }, 5},
        // Mode: 1 local matches only, 2 network matches only, other values always.
        {"local-only rule, local", PitcherRule({{kMode, 1}}), [](Pitching&) {}, 5},
        {"local-only rule, network", PitcherRule({{kMode, 1}}), [](Pitching& p) { p.network = true; }, -1},
        {"network-only rule, local", PitcherRule({{kMode, 2}}), [](Pitching&) {}, -1},
        {"network-only rule, network", PitcherRule({{kMode, 2}}), [](Pitching& p) { p.network = true; }, 5},
        {"mode 3 always", PitcherRule({{kMode, 3}}), [](Pitching&) {}, 5},
        // Position: 10 starters (slots 0-4), 11 relievers (5-9), 12 the closer (10).
        {"starter rule, starter", PitcherRule({{kPosition, 10}}), [](Pitching&) {}, 5},
        {"reliever rule, starter", PitcherRule({{kPosition, 11}}), [](Pitching&) {}, -1},
        {"reliever rule, reliever", PitcherRule({{kPosition, 11}}, "2,3,4,5,6,1"),
         [](Pitching& p) { p.moundSlot = 5; }, 6},
        {"closer rule, closer", PitcherRule({{kPosition, 12}}), [](Pitching& p) { p.moundSlot = 10; }, 5},
        // Counts and inning are equal or any.
        {"inning 9 rule in the fifth", PitcherRule({{kInning, 9}}), [](Pitching&) {}, -1},
        {"inning 9 rule in the ninth", PitcherRule({{kInning, 9}}), [](Pitching& p) { p.inning = 9; }, 5},
        {"two outs rule", PitcherRule({{kOuts, 2}, {kStrikes, 1}, {kBalls, 3}}),
         [](Pitching& p) { p.outs = 2, p.strikes = 1, p.balls = 3; }, 5},
        {"two outs rule, one out", PitcherRule({{kOuts, 2}}), [](Pitching& p) { p.outs = 1; }, -1},
        // Runners: 0 empty, 1-3 one base, 4 loaded, 5 first and second, 6 first and third, 7 second
        // and third; other codes any.
        {"empty bases", PitcherRule({{kRunners, 0}}), [](Pitching&) {}, 5},
        {"empty rule, runner on third", PitcherRule({{kRunners, 0}}), [](Pitching& p) { p.on3 = true; }, -1},
        {"second only", PitcherRule({{kRunners, 2}}), [](Pitching& p) { p.on2 = true; }, 5},
        {"loaded", PitcherRule({{kRunners, 4}}), [](Pitching& p) { p.on1 = p.on2 = p.on3 = true; }, 5},
        {"loaded rule, first and second", PitcherRule({{kRunners, 4}}),
         [](Pitching& p) { p.on1 = p.on2 = true; }, -1},
        {"first and second", PitcherRule({{kRunners, 5}}), [](Pitching& p) { p.on1 = p.on2 = true; }, 5},
        {"first and third", PitcherRule({{kRunners, 6}}), [](Pitching& p) { p.on1 = p.on3 = true; }, 5},
        {"second and third", PitcherRule({{kRunners, 7}}), [](Pitching& p) { p.on2 = p.on3 = true; }, 5},
        {"code 8 is any", PitcherRule({{kRunners, 8}}), [](Pitching& p) { p.on1 = true; }, 5},
        // Lead of the fielding side: 0 tied, 1 ahead, 2 behind; the gap is absolute.
        {"tied rule, tied", PitcherRule({{kLead, 0}}), [](Pitching&) {}, 5},
        {"tied rule, ahead", PitcherRule({{kLead, 0}}), [](Pitching& p) { p.homeRuns = 1; }, -1},
        {"ahead rule, ahead", PitcherRule({{kLead, 1}}), [](Pitching& p) { p.homeRuns = 2; }, 5},
        {"ahead rule, behind", PitcherRule({{kLead, 1}}), [](Pitching& p) { p.awayRuns = 2; }, -1},
        {"behind rule, behind", PitcherRule({{kLead, 2}}), [](Pitching& p) { p.awayRuns = 1; }, 5},
        {"gap 3, behind by 3", PitcherRule({{kGap, 3}}), [](Pitching& p) { p.awayRuns = 3; }, 5},
        {"gap 3, ahead by 4", PitcherRule({{kGap, 3}}), [](Pitching& p) { p.homeRuns = 4; }, -1},
        // The inning's tally and the match record are minimums.
        {"two home runs this inning", PitcherRule({{kHomerun, 2}}), [](Pitching& p) { p.inningHomeRuns = 2; }, 5},
        {"three walks rule, two walks", PitcherRule({{kBSD, 3}}), [](Pitching& p) { p.inningWalks = 2; }, -1},
        {"three runs this inning", PitcherRule({{kInningRuns, 3}}), [](Pitching& p) { p.inningRuns = 3; }, 5},
        {"six runs in the match", PitcherRule({{kRuns, 6}}), [](Pitching& p) { p.runs = 6; }, 5},
        {"six runs rule, five runs", PitcherRule({{kRuns, 6}}), [](Pitching& p) { p.runs = 5; }, -1},
        {"21 outs recorded", PitcherRule({{kOutsRecord, 21}}), [](Pitching& p) { p.outsRecorded = 21; }, 5},
        // Stamina: at least that much used.
        {"stamina 90, 89 used", PitcherRule({{kStamina, 90}}), [](Pitching& p) { p.usedStamina = 89; }, -1},
        {"stamina 90, 90 used", PitcherRule({{kStamina, 90}}), [](Pitching& p) { p.usedStamina = 90; }, 5},
        // Rules of other slots and modes mixed in; every condition of a rule must hold.
        {"rules for another slot or mode are passed over",
         PitcherRule({{kPosition, 11}}, "2,1,1,1,1,1") + PitcherRule({{kMode, 2}}, "3,1,1,1,1,1") + any,
         [](Pitching&) {}, 5},
        {"one condition of several fails", PitcherRule({{kHits, 1}, {kRuns, 2}, {kStamina, 50}}, "4,1,1,1,1,1") + any,
         [](Pitching& p) { p.inningHits = 1, p.runs = 2, p.usedStamina = 49; }, 5},
        {"all conditions of several hold", PitcherRule({{kHits, 1}, {kRuns, 2}, {kStamina, 50}}, "4,1,1,1,1,1") + any,
         [](Pitching& p) { p.inningHits = 1, p.runs = 2, p.usedStamina = 50; }, 8},
        {"reliever in the ninth, ahead by three",
         PitcherRule({{kPosition, 11}, {kInning, 9}, {kLead, 1}, {kGap, 3}}, "2,1,1,1,1,1") + any,
         [](Pitching& p) { p.moundSlot = 7, p.inning = 9, p.homeRuns = 3; }, 6},
        {"reliever in the ninth, ahead by four",
         PitcherRule({{kPosition, 11}, {kInning, 9}, {kLead, 1}, {kGap, 3}}, "2,1,1,1,1,1") + any,
         [](Pitching& p) { p.moundSlot = 7, p.inning = 9, p.homeRuns = 4; }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRules("AIPlayerChangeConst", c.rules);
        // A new match for each case, as scores, runners and used arms of the one before would add
        // up. It follows SetRules so that the match starts with the case's rules loaded.
        NewGame();
        Pitching p;
        c.set(p);
        Apply(p);
        EXPECT_EQ(Slot(GameAct::GetPitcherChange(&gm)), c.expectedSlot);
    }
}

TEST_F(ReliefTest, RulesLoadedAgainDecideInsteadOfTheRulesBefore) {
    Pitching p;
    p.inningHits = 4;
    // Applied once for all loads: the match stays the same, so any difference in the choice comes
    // from the table alone.
    Apply(p);
    // Each load in the same match: the choice follows the rules now loaded.
    const struct {
        std::string rules;
        int expectedSlot;
    } loads[] = {
        {PitcherRule({{kHits, 4}}, "2,1,1,1,1,1"), 6},
        {PitcherRule({{kHits, 5}}, "2,1,1,1,1,1"), -1},
        {PitcherRule({{kMode, 2}}), -1},
        {PitcherRule({{kPosition, 10}}, "3,1,1,1,1,1"), 7},
        {"", -1},
        {PitcherRule({}), 5},
    };
    for (const auto& load : loads) {
        SCOPED_TRACE(load.rules);
        // No NewGame here on purpose of the check: a choice or a rule list remembered from the
        // previous load would show as a wrong slot. Four hits meet the rule of 4 and give slot 6,
        // but miss the rule of 5 and give nobody.
        SetRules("AIPlayerChangeConst", load.rules);
        EXPECT_EQ(Slot(GameAct::GetPitcherChange(&gm)), load.expectedSlot);
    }
    // Dropped rules choose nobody.
    AIPlayerChangeConstTBL::Inst().Destroy();
    EXPECT_EQ(GameAct::GetPitcherChange(&gm), nullptr);
}

TEST_F(ReliefTest, OnlyAPitcherCardIsRelievedByTheRules) {
    // A rule without conditions, so a refusal below comes from who is on the mound and not from
    // the rule.
    SetRules("AIPlayerChangeConst", PitcherRule({}));
    // A position player on the mound.
    home().defender[PlayerPosition::P] = home().FindBatterByIndex(3);
    home().pitcher()->recorder->isChangable = false;
    EXPECT_EQ(GameAct::GetPitcherChange(&gm), nullptr);
    // With nobody at P at all the answer is also nobody, and the same goes for a missing game
    // manager.
    home().defender.erase(PlayerPosition::P);
    EXPECT_EQ(GameAct::GetPitcherChange(&gm), nullptr);
    EXPECT_EQ(GameAct::GetPitcherChange(nullptr), nullptr);
}

// This choice does not go through the rule table: SetUp leaves AIPlayerChangeConst empty and the
// cases still expect a reliever.
TEST_F(ReliefTest, AllStarReliefTakesTheCloserInTheNinthElseTheFirstFreeArm) {
    struct Case {
        const char* name;
        int inning;
        std::vector<int> used;
        int expectedSlot;
    };
    // The search runs upwards from slot 1, so with slots 1 to 3 used it ends at 4. Slot 10, the
    // closer, comes first only in the ninth; once he is used, the ninth falls back to the same
    // search and gives slot 1.
    const Case cases[] = {
        {"ninth: the closer", 9, {}, 10},
        {"ninth, closer used: slot 1", 9, {10}, 1},
        {"eighth: slot 1", 8, {}, 1},
        {"slots 1-3 used", 8, {1, 2, 3}, 4},
        {"all used", 9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame();
        Pitching p;
        p.inning = c.inning;
        p.usedSlots = c.used;
        Apply(p);
        EXPECT_EQ(Slot(GameAct::GetPitcherChange_AllStar(&gm)), c.expectedSlot);
    }
    // The entry rule holds here too.
    Match::GameRecorder::InningPitcherRecord().Reset();
    home().pitcher()->pitcherRec()->Set_EnterInning(9);
    home().pitcher()->pitcherRec()->SetRecord(PitcherRecord::Type::OpponentBat, 2);
    EXPECT_EQ(GameAct::GetPitcherChange_AllStar(&gm), nullptr);
}

// ---- pinch hitters ----

// The away batter in the seventh, hitless in three plate appearances, the score tied.
struct AtBat {
    // Slot 6 is the left fielder, for whom two bench players fit: the right fielder in slot 10 and
    // the left fielder in slot 13.
    int slot = 6;
    int inning = 7;
    int bats = 3, hits = 0;
    int awayRuns = 0, homeRuns = 0;
    bool on1 = false;
    // Batter slots of the bench, 9 to 13.
    std::vector<int> usedBench;
};

class PinchHitTest : public ComputerChangeTest {
protected:
    // Like its pitching counterpart it expects a fresh match, since the runs are added to the
    // score.
    void Apply(const AtBat& a) {
        // Comes first because the plate appearances and hits below are written to the current
        // batter's record.
        Bat(a.slot);
        gm.gameInfo->SetInning(a.inning);
        gm.gameInfo->AddScore(a.awayRuns, Match::InningType::Top);
        gm.gameInfo->AddScore(a.homeRuns, Match::InningType::Bottom);
        // The runner is the man of slot 0, so a case with a runner should have another slot at
        // bat.
        if (a.on1) PutRunner(Role::ePP_RUNNER_1B, AwayCard(0));
        BatterRecord& record = *away().curBatter()->batterRec();
        record.SetRecord(BatterRecord::Type::Bat, a.bats);
        record.SetRecord(BatterRecord::Type::Hit1, a.hits);
        for (int slot : a.usedBench) away().FindBatterByIndex(slot)->recorder->isChangable = false;
    }
};

TEST_F(PinchHitTest, RulesBySituationAndHitlessAtBatsPickABenchBatterWhoFits) {
    // Columns: batter (0 for a pitcher at bat), hit condition, stat type, position matching,
    // inning, situation id.
    struct Case {
        const char* name;
        std::string rules;
        std::function<void(AtBat&)> set;
        int expectedSlot;
    };
    // Any hit count, position matching on, from the first inning, in situation 1, which is any
    // situation. Even so it needs at least one plate appearance, as the case with none shows.
    const std::string any = "1,-1,0,1,1,1\n";
    // The bench is searched from slot 9 up for a man who fits the batter's position. For the left
    // fielder the catcher in 9 is passed over and the right fielder in 10 chosen; with 10 used,
    // the designated hitter in 11 and the shortstop in 12 do not fit and 13 comes in. The inning
    // is a minimum: a rule from the seventh applies in the seventh, one from the eighth does not.
    const Case cases[] = {
        {"no rule", "", [](AtBat&) {}, -1},
        {"left fielder: the first fitting outfielder", any, [](AtBat&) {}, 10},
        {"a used bench player is passed over", any, [](AtBat& a) { a.usedBench = {10}; }, 13},
        {"catcher: the bench catcher", any, [](AtBat& a) { a.slot = 5; }, 9},
        {"designated hitter: anybody", any, [](AtBat& a) { a.slot = 0; }, 9},
        {"third baseman: nobody fits and he is not free", any, [](AtBat& a) { a.slot = 3; }, -1},
        {"no plate appearance yet", any, [](AtBat& a) { a.bats = 0; }, -1},
        {"rule for a pitcher at bat", "0,-1,0,1,1,1\n", [](AtBat&) {}, -1},
        {"rule from the eighth", "1,-1,0,1,8,1\n", [](AtBat&) {}, -1},
        {"rule from the seventh", "1,-1,0,1,7,1\n", [](AtBat&) {}, 10},
        // Hit condition: hitless and 1 exactly three, 2 exactly four, 3 five or more.
        {"hitless in three", "1,1,0,1,1,1\n", [](AtBat&) {}, 10},
        {"hitless in two", "1,1,0,1,1,1\n", [](AtBat& a) { a.bats = 2; }, -1},
        {"hitless in four, rule of three", "1,1,0,1,1,1\n", [](AtBat& a) { a.bats = 4; }, -1},
        {"one hit in three", "1,1,0,1,1,1\n", [](AtBat& a) { a.hits = 1; }, -1},
        {"hitless in four", "1,2,0,1,1,1\n", [](AtBat& a) { a.bats = 4; }, 10},
        {"hitless in six", "1,3,0,1,1,1\n", [](AtBat& a) { a.bats = 6; }, 10},
        {"hitless in four, rule of five", "1,3,0,1,1,1\n", [](AtBat& a) { a.bats = 4; }, -1},
        {"any hits", any, [](AtBat& a) { a.hits = 2; }, 10},
        // Situations: 2 a runner on first, 3 the batting side ahead.
        {"runner rule, bases empty", "1,-1,0,1,1,2\n", [](AtBat&) {}, -1},
        {"runner rule, runner on first", "1,-1,0,1,1,2\n", [](AtBat& a) { a.on1 = true; }, 10},
        {"ahead rule, tied", "1,-1,0,1,1,3\n", [](AtBat&) {}, -1},
        {"ahead rule, ahead", "1,-1,0,1,1,3\n", [](AtBat& a) { a.awayRuns = 1; }, 10},
        {"unknown situation", "1,-1,0,1,1,99\n", [](AtBat&) {}, -1},
        {"first applying rule wins", "1,-1,0,1,9,1\n1,1,0,1,1,1\n", [](AtBat&) {}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRules("AIBatterChangeConst", c.rules);
        // Clears the score, the runner and the used bench of the case before; the batter's record
        // is new because the teams are.
        NewGame();
        AtBat a;
        c.set(a);
        Apply(a);
        EXPECT_EQ(Slot(GameAct::GetBatterChange(&gm)), c.expectedSlot);
    }
}

// ---- the computer manager's turn and change lists ----

TEST_F(ComputerChangeTest, AComputerReliefInALocalMatchIsAppliedAtOnce) {
    SetRules("AIPlayerChangeConst", PitcherRule({}));
    // Both men are kept before the change, because pitcher() answers with the reliever afterwards.
    PlayerPtr starter = home().pitcher();
    PlayerPtr reliever = home().pitchers[5];

    // Nothing is set up here to send the change to, neither a keeper nor a protocol, so it has to
    // take effect within this call.
    ASSERT_TRUE(gm.gameAct->change->CheckChangeAIPlayer());
    EXPECT_EQ(home().pitcher(), reliever);
    // The home side fields in the top half, so its change lands in the defense list and the
    // offense list stays empty.
    ASSERT_EQ(gm.gameAct->change->defenseTeamChangeList.size(), 1u);
    EXPECT_EQ(gm.gameAct->change->defenseTeamChangeList[0]->inPlayer, reliever);
    EXPECT_EQ(gm.gameAct->change->defenseTeamChangeList[0]->outPlayer, starter);
    EXPECT_TRUE(gm.gameAct->change->offenseTeamChangeList.empty());
}

TEST_F(ComputerChangeTest, AComputerReliefGoesToTheServerOnlyWhereTheServerAnswers) {
    SetRules("AIPlayerChangeConst", PitcherRule({}));
    struct Case {
        const char* name;
        bool keeper;
        bool hook;
        bool network;
        bool appliedHere;
        std::vector<std::string> sent;
    };
    // A change is either applied here or sent, not both: while the server is to answer, the
    // pitcher on the mound stays the same. A keeper alone is not enough for sending; it takes the
    // report hook or a network match.
    const Case cases[] = {
        {"no keeper", false, false, false, true, {}},
        {"a keeper without a report hook", true, false, false, true, {}},
        {"a keeper that reports to the server", true, true, false, false, {"R_MATCH_INGAME_PLAYER_CHANGE"}},
        {"network match", true, false, true, false, {"N_MATCH_PAUSE", "N_MATCH_PLAYER_CHANGE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame();
        // Collects the messages sent, so the case can compare their names and order.
        Match::MatchProtocol protocol(&gm);
        Match::Instance::matchProtocol = &protocol;
        // NewGame does not touch the keeper, which is why it is made here and dropped again at the
        // end of each round.
        if (c.keeper) gm.gameKeeper = std::make_unique<Match::GameKeeper>(&gm);
        std::vector<std::string> hooked;
        if (c.hook)
            Match::GameKeeper::onSendPlayerChange = [&](FieldType side, const std::vector<Match::ChangeData>& list) {
                EXPECT_EQ(side, FieldType::Home);
                EXPECT_EQ(list.size(), 1u);
                hooked.push_back("R_MATCH_INGAME_PLAYER_CHANGE");
                return Net::Result();
            };
        // After NewGame, which would set the module back to SinglePlay.
        if (c.network) SetModule(Match::PlayModuleType::NetPlay);
        PlayerPtr starter = home().pitcher();

        // True also when the change was only sent: the result says that a change was started, not
        // that the line-up has changed.
        EXPECT_TRUE(gm.gameAct->change->CheckChangeAIPlayer());
        EXPECT_EQ(home().pitcher() != starter, c.appliedHere);
        // Hook calls and protocol messages are gathered in one list, so a report sent both ways
        // would fail the comparison.
        std::vector<std::string> sent = hooked;
        for (const auto& message : protocol.sent) sent.push_back(message.name);
        EXPECT_EQ(sent, c.sent);
        if (c.network) {
            // Counted against the side, pause on, the home side's change.
            EXPECT_EQ(protocol.sent[0].body, (std::vector<uint8_t>{1, 1, 0}));
        }
        // The hook is static and captures this round's hooked list by reference, and the protocol
        // is a local of the loop body, so both pointers are cleared before those objects go out of
        // scope.
        Match::GameKeeper::onSendPlayerChange = nullptr;
        Match::Instance::matchProtocol = nullptr;
        gm.gameKeeper.reset();
    }
}

TEST_F(ComputerChangeTest, TheUsersSideGetsNoComputerChanges) {
    SetRules("AIPlayerChangeConst", PitcherRule({}));
    // This reloads the relief table too, from the text put just before, so both rules are in
    // force.
    SetRules("AIBatterChangeConst", "1,-1,0,1,1,1\n");
    // Three plate appearances make the pinch-hit rule fit the user's batter, so the only thing
    // that can protect him is that his side is not the computer's.
    away().curBatter()->batterRec()->SetRecord(BatterRecord::Type::Bat, 3);
    // The computer fields but its rule finds nobody free; the user's batter is never replaced.
    for (const auto& pitcher : home().pitchers) pitcher->recorder->isChangable = false;
    EXPECT_FALSE(gm.gameAct->change->CheckChangeAIPlayer());
    EXPECT_EQ(away().curBatter(), away().FindBatterByIndex(6));

    // When the computer bats, its pinch hitter comes in.
    gm.awayTeam->controlType = Match::ControlType::AI;
    ASSERT_TRUE(gm.gameAct->change->CheckChangeAIPlayer());
    // The man who comes in takes over the replaced batter's position: the first who fits is the
    // right fielder of slot 10, yet he stands in the order as left fielder.
    EXPECT_EQ(away().curBatter()->batterPos(), PlayerPosition::LF);
    ASSERT_EQ(gm.gameAct->change->offenseTeamChangeList.size(), 1u);
}

TEST_F(ComputerChangeTest, ChangeListsApplyInOrderAndReplaceAPinchRunnerOnBase) {
    // Club A's first baseman (slot 1) stands on second; the bench shortstop (slot 12) runs for him
    // and the bench catcher (slot 9) bats for the catcher (slot 5).
    const int onSecond = AwayCard(1);
    const int runner = AwayCard(12);
    const int catcher = AwayCard(5);
    const int benchCatcher = AwayCard(9);
    PutRunner(Role::ePP_RUNNER_1B, AwayCard(0));
    PutRunner(Role::ePP_RUNNER_2B, onSecond);
    // In each entry the card coming in stands before the card going out.
    const std::vector<Match::ChangeData> changes = {{5, runner, onSecond}, {5, benchCatcher, catcher}};

    // The last argument gives the cards on first, second and third, with 0 for the empty base. It
    // names the man on second from before the change, and the pinch runner is still expected to
    // end up there.
    gm.gameAct->change->ChangePlayer(FieldType::Away, changes, {AwayCard(0), onSecond, 0});
    EXPECT_EQ(away().FindBatterByIndex(1)->cardTID(), runner);
    EXPECT_EQ(away().FindBatterByIndex(5)->cardTID(), benchCatcher);
    EXPECT_EQ(gm.gameAct->change->offenseTeamChangeList.size(), 2u);
    // The runner on second is replaced by the pinch runner; first is untouched.
    EXPECT_EQ(gm.playerMgr->GetPlayer(Role::ePP_RUNNER_2B), away().FindBatter(runner).get());
    EXPECT_EQ(RunnerCard(Role::ePP_RUNNER_1B), AwayCard(0));
    EXPECT_EQ(gm.playerMgr->GetPlayer(Role::ePP_RUNNER_1B), away().FindBatter(AwayCard(0)).get());
}

TEST_F(ComputerChangeTest, AChangeListForAMissingSideIsRefused) {
    const std::vector<Match::ChangeData> changes = {{5, AwayCard(12), AwayCard(1)}};
    // FieldType::Max names neither side, so the list must leave the line-up as it is.
    gm.gameAct->change->ChangePlayer(FieldType::Max, changes);
    // outCardTID was read from slot 1 before the call, so equality means that the man is still in
    // his slot.
    EXPECT_EQ(away().FindBatterByIndex(1)->cardTID(), changes[0].outCardTID);
    // Now the side is a valid one but its team does not exist; the call has to return without
    // recording a change.
    gm.homeTeam.reset();
    gm.gameAct->change->ChangePlayer(FieldType::Home, changes);
    EXPECT_TRUE(gm.gameAct->change->defenseTeamChangeList.empty());
}

TEST_F(ComputerChangeTest, RunnersAreRebuiltOnlyWhenAServerCardDiffers) {
    const int first = AwayCard(0);
    const int third = AwayCard(2);
    PutRunner(Role::ePP_RUNNER_1B, first);
    PutRunner(Role::ePP_RUNNER_3B, third);

    // The same runners: nothing changes.
    GameAct::Change::SynchRunner(first, 0, third);
    EXPECT_EQ(RunnerCard(Role::ePP_RUNNER_1B), first);
    EXPECT_EQ(RunnerCard(Role::ePP_RUNNER_3B), third);
    EXPECT_EQ(gm.playerMgr->GetPlayer(Role::ePP_RUNNER_1B), away().FindBatter(first).get());
    EXPECT_EQ(gm.playerMgr->GetPlayer(Role::ePP_RUNNER_2B), nullptr);

    // A runner on second the field does not have: all three are made anew.
    const int second = AwayCard(3);
    // First and third still match, but the card for second has no runner on the field, and that
    // one difference is enough to rebuild all three bases.
    GameAct::Change::SynchRunner(first, second, third);
    EXPECT_EQ(gm.playerMgr->GetPlayer(Role::ePP_RUNNER_1B)->cardTID(), first);
    EXPECT_EQ(gm.playerMgr->GetPlayer(Role::ePP_RUNNER_2B)->cardTID(), second);
    EXPECT_EQ(gm.playerMgr->GetPlayer(Role::ePP_RUNNER_3B)->cardTID(), third);
}

// This form of SynchRunner takes a role and a card and touches that one base, unlike the form with
// three cards.
TEST_F(ComputerChangeTest, OneRunnerIsReplacedOnlyInARunnerRoleAndWhenHisCardDiffers) {
    const int first = AwayCard(0);
    PutRunner(Role::ePP_RUNNER_1B, first);
    GameAct::Change::SynchRunner(Role::ePP_RUNNER_1B, first);
    EXPECT_EQ(gm.playerMgr->GetPlayer(Role::ePP_RUNNER_1B), away().FindBatter(first).get());
    // The batter's role is no base, so the call has to do nothing even though the card belongs to
    // the batting side.
    GameAct::Change::SynchRunner(Role::ePP_BATTER, AwayCard(4));
    // This form replaces a runner but does not create one, whereas the form with three cards does
    // put a man on an empty base.
    GameAct::Change::SynchRunner(Role::ePP_RUNNER_2B, AwayCard(4)); // nobody on second
    EXPECT_EQ(gm.playerMgr->GetPlayer(Role::ePP_RUNNER_2B), nullptr);
    GameAct::Change::SynchRunner(Role::ePP_RUNNER_1B, AwayCard(4));
    EXPECT_EQ(gm.playerMgr->GetPlayer(Role::ePP_RUNNER_1B)->cardTID(), AwayCard(4));
}

// ---- the automatic formation ----

// Columns: id, group, score min/max, inning min/max, outs, strikes, balls (min/max each), eight
// runner flags (empty, 1B, 2B, 3B, 1B2B, 1B3B, 2B3B, full), runner speeds 1B/2B/3B (min/max),
// hand type, batter speed min/max, batter power min/max, icon.
std::string FormationRule(int id, int group, const std::string& score = "-99,99", const std::string& runners =
                                                                                      "1,1,1,1,1,1,1,1",
                          const std::string& batter = "0,0,200,0,200", const std::string& speeds = "0,200,0,200,0,200") {
    // Innings 1 to 12, up to two outs, two strikes and three balls are fixed, which covers the
    // counts these tests use, so a rule can fail only by the parts passed in. Note that speeds
    // come before batter in the row although the parameters are the other way round.
    return std::to_string(id) + "," + std::to_string(group) + "," + score + ",1,12,0,2,0,2,0,3," + runners + "," +
           speeds + "," + batter + ",1\n";
}

TEST_F(ComputerChangeTest, TheAutomaticFormationFollowsTheSituationAndTheSmallestRuleId) {
    struct Case {
        const char* name;
        std::string rules;
        // Receives the fixture itself, so a case can add score, runners or the batter's hand to
        // the match that NewGame has just made.
        std::function<void(ComputerChangeTest&)> set;
        // The group column of the chosen rule, not its id: rule 10 with group 4 gives 4. No rule
        // here uses group 7, so 7 always means the default formation.
        int expectedGroup;
    };
    // For the range "2,5" two away runs give the user a difference of 2, which is inside, and two
    // home runs give -2, which is outside. Runners on first and third use a flag of their own, the
    // sixth, so a rule with only the second flag set does not apply to them.
    const Case cases[] = {
        {"no rule: the default formation", "", [](ComputerChangeTest&) {}, 7},
        {"smallest id wins, whatever the order", FormationRule(30, 3) + FormationRule(20, 2), [](ComputerChangeTest&) {},
         2},
        // The score difference is the user's side minus the other; the user bats away here.
        {"user ahead by two", FormationRule(10, 4, "2,5"),
         [](ComputerChangeTest& t) { t.gm.gameInfo->AddScore(2, Match::InningType::Top); }, 4},
        {"user behind by two", FormationRule(10, 4, "2,5"),
         [](ComputerChangeTest& t) { t.gm.gameInfo->AddScore(2, Match::InningType::Bottom); }, 7},
        {"runner on first only", FormationRule(10, 5, "-99,99", "0,1,0,0,0,0,0,0"),
         [](ComputerChangeTest& t) { t.PutRunner(Role::ePP_RUNNER_1B, t.AwayCard(0)); }, 5},
        {"first-only rule, first and third", FormationRule(10, 5, "-99,99", "0,1,0,0,0,0,0,0"),
         [](ComputerChangeTest& t) {
             t.PutRunner(Role::ePP_RUNNER_1B, t.AwayCard(0));
             t.PutRunner(Role::ePP_RUNNER_3B, t.AwayCard(1));
         },
         7},
        {"left-handed batters only, right-handed batter", FormationRule(10, 6, "-99,99", "1,1,1,1,1,1,1,1", "1,0,200,0,200"),
         [](ComputerChangeTest& t) { t.away().curBatter()->isLeftHand = false; }, 7},
        {"left-handed batters only, left-handed batter", FormationRule(10, 6, "-99,99", "1,1,1,1,1,1,1,1", "1,0,200,0,200"),
         [](ComputerChangeTest& t) { t.away().curBatter()->isLeftHand = true; }, 6},
        {"hand type 3 matches nobody", FormationRule(10, 6, "-99,99", "1,1,1,1,1,1,1,1", "3,0,200,0,200"),
         [](ComputerChangeTest&) {}, 7},
        {"a power range the batter misses", FormationRule(10, 6, "-99,99", "1,1,1,1,1,1,1,1", "0,0,200,150,200"),
         [](ComputerChangeTest&) {}, 7},
        // The runner's own card is read: a range only a standing-still runner meets is missed.
        {"a speed range the runner on first misses",
         FormationRule(10, 5, "-99,99", "0,1,0,0,0,0,0,0", "0,0,200,0,200", "0,0,0,200,0,200"),
         [](ComputerChangeTest& t) { t.PutRunner(Role::ePP_RUNNER_1B, t.AwayCard(0)); }, 7},
        {"a speed range the runner on first meets",
         FormationRule(10, 5, "-99,99", "0,1,0,0,0,0,0,0", "0,0,200,0,200", "1,200,0,200,0,200"),
         [](ComputerChangeTest& t) { t.PutRunner(Role::ePP_RUNNER_1B, t.AwayCard(0)); }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRules("AutoDefenseFormation", c.rules);
        NewGame();
        // Must follow NewGame, which replaces teams and runners and would undo what the case sets.
        c.set(*this);
        EXPECT_EQ(gm.gameAct->shift->GetAutoShiftFormationTID(), c.expectedGroup);
        // Asking for the automatic formation leaves the stored choice alone; storing it is left to
        // OnDefenseFormation.
        EXPECT_EQ(gm.gameAct->shift->shiftFormTID, 0);
    }
}

// In a network match both clients pick the formation of the client that computes the fielding
// side: the score difference is that user's lead on the other client too.
TEST_F(ComputerChangeTest, BothClientsOfANetworkMatchPickTheSameAutomaticFormation) {
    struct Case {
        // Which client this process plays: it decides which team is marked as the user's own,
        // while the expected group must not depend on it.
        const char* name;
        bool homeClient;
        Match::InningType half;
        int awayRuns, homeRuns;
        int expectedGroup;
    };
    // The rule: the fielding user ahead by two to five.
    const Case cases[] = {
        {"away client, home fields ahead", false, Match::InningType::Top, 0, 2, 4},
        {"home client, home fields ahead", true, Match::InningType::Top, 0, 2, 4},
        {"away client, away fields ahead", false, Match::InningType::Bottom, 2, 0, 4},
        {"home client, away fields ahead", true, Match::InningType::Bottom, 2, 0, 4},
        {"away client, home fields behind", false, Match::InningType::Top, 2, 0, 7},
        {"home client, home fields behind", true, Match::InningType::Top, 2, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRules("AutoDefenseFormation", FormationRule(10, 4, "2,5"));
        NewGame();
        SetModule(Match::PlayModuleType::NetPlay);
        // The teams are made again because NewGame marks the away side as the user's in every
        // case; here the mark follows the client under test.
        gm.awayTeam = MakeTeam(kClubA, FieldType::Away, !c.homeClient);
        gm.homeTeam = MakeTeam(kClubB, FieldType::Home, c.homeClient);
        // Both sides are played by people, so neither team keeps the computer control that NewGame
        // gives the home side.
        gm.awayTeam->controlType = Match::ControlType::Player;
        gm.homeTeam->controlType = Match::ControlType::Player;
        gm.gameInfo->mainClient = false;
        // The half decides who fields: home in the top, away in the bottom.
        gm.gameInfo->SetInningType(c.half);
        if (c.awayRuns) gm.gameInfo->AddScore(c.awayRuns, Match::InningType::Top);
        if (c.homeRuns) gm.gameInfo->AddScore(c.homeRuns, Match::InningType::Bottom);
        EXPECT_EQ(gm.gameAct->shift->GetAutoShiftFormationTID(), c.expectedGroup);
    }
}

TEST_F(ComputerChangeTest, TheUsersFormationStaysOnlyWhileTheUserFields) {
    // A rule without restrictions, so the automatic formation is group 4 throughout and is easy to
    // tell from the chosen 9.
    SetRules("AutoDefenseFormation", FormationRule(10, 4));
    Match::GameAct::Shift& shift = *gm.gameAct->shift;
    // The computer fields (top half): its own formation replaces any choice.
    shift.SetShiftFormationTID(9);
    shift.OnDefenseFormation();
    EXPECT_EQ(shift.shiftFormTID, 4);
    // The formation is also passed on to the mechanism's shared info, and the two have to agree.
    EXPECT_EQ(Vark::Mechanism::Instance::INFO_CONTAINER->formationID, 4);

    // The user fields: the choice stays; without one the automatic formation is used.
    gm.gameInfo->SetInningType(Match::InningType::Bottom);
    // Chosen again because the call in the top half replaced the first choice with 4.
    shift.SetShiftFormationTID(9);
    shift.OnDefenseFormation();
    EXPECT_EQ(shift.shiftFormTID, 9);
    EXPECT_EQ(Vark::Mechanism::Instance::INFO_CONTAINER->formationID, 9);
    // Drops the stored choice, so the next call finds none and falls back to the automatic
    // formation.
    shift.Reset();
    shift.OnDefenseFormation();
    EXPECT_EQ(shift.shiftFormTID, 4);
}

} // namespace
