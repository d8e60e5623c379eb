// What the turn end records from the runners of a play, and the runs the score step counts:
// home runs once with the runs of the play, stolen bases and caught stealing, fielder's choice,
// sacrifices, and no runs batted in on wild pitches, steals of home or double plays.
#include "figure/PlayerManager.h"
#include "match/live/GameSituation.h"
#include "match/live/GameSituationInfo.h"
#include "match/modules/SinglePlayModule.h"
#include "match/records/GameRecorder.h"
#include "mechanism/running/RunnerAI.h"
#include "testing/PlayModuleFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using flow_test::GameStateType;
using flow_test::PlayModuleType;
using Match::GameSituationType;
using Vark::Mechanism::MBaseType;
using Vark::Mechanism::RunnerAI;

// One mechanics runner of the play: where he started and ended, out, forced, scored.
struct PlayRun {
    // Left false by a bare PlayRun{}, which is how a row marks an empty base; Play skips such a
    // slot, so the other fields matter only when this is true.
    bool present = false;
    MBaseType start = MBaseType::None;
    MBaseType end = MBaseType::None;
    // There is no scored field: Play works it out from out and end.
    bool out = false;
    bool force = false;
};

// Marks the slot as present, so even At(None, None) puts a runner into the play, unlike PlayRun{}.
// The steal rows use that for a batter still at the plate.
PlayRun At(MBaseType start, MBaseType end, bool out = false, bool force = false) {
    return PlayRun{true, start, end, out, force};
}

// Each row runs a match of its own: Play builds it and places the runners, the test then sets hit
// result, contact, outs or steals through info(), triggers the recording, and finally drops the
// match and calls ResetRunners. Setting info() before Play would write to a match that is about to
// be replaced or is already gone.
class TurnEndRecording : public flow_test::PlayModuleMatch {
protected:
    // The user's side bats in the top of the first; runners 0 to 2 are on first to third, slot 3
    // is the batter-runner. Runners take the batting slots after the batter's.
    void Play(const std::array<PlayRun, 4>& runs) {
        // Start has to come first, as everything below reaches through gm to the teams and the
        // player manager of the new match.
        Start(PlayModuleType::SinglePlay);
        Step();
        Match::Team& attack = *gm->attackTeam();
        // Slots are registered in ascending order, so the runners on base go in before the
        // batter-runner in slot 3.
        for (int i = 0; i < 4; ++i) {
            const PlayRun& run = runs[static_cast<size_t>(i)];
            if (!run.present) continue;
            // Slot 3 becomes role 10, while slots 0, 1 and 2 become roles 11, 12 and 13.
            const auto role = static_cast<E_PLAYER_POSITION>(i == 3 ? 10 : 11 + i);
            RunnerAI& runner = *runners[static_cast<size_t>(i)];
            // The role is set before SetRunner, which is handed the runner alone and no role
            // argument.
            runner.SetPlayerRoleOnly(role);
            runner.SetStartBase(run.start);
            runner.SetCurrentBase(run.end);
            runner.SetTargetBaseOnly(run.end);
            runner.SetOutFlag(run.out);
            // A runner counts as scored only if he ended at home and was not put out. Base3 to
            // BaseH gives true, but the same run with out set gives false.
            runner.SetScore(!run.out && run.end == MBaseType::BaseH);
            // The figures manager binds the player first; the stand-in then takes the slot.
            const auto player = i < 3 ? attack.FindBatterByIndex(i + 1) : attack.curBatter();
            // Slots 0 to 2 stand for batters 1 to 3 of the attacking side, so slot 0 is
            // FindBatterByIndex(1); a test that wants a runner's log must look up the same index.
            // Slot 3 is the current batter and gets no CreateRunner call.
            if (i < 3) gm->playerMgr->CreateRunner(role, player->cardTID());
            runner.SetActor(player->actor.get());
            // Only the raw address is handed over and the fixture keeps ownership, so the objects
            // in runners have to stay alive as long as the match may use them.
            Vark::Mechanism::Instance::SetRunner(&runner);
            // Registration recomputes the forced runners; the play's own flag comes after.
            runner.SetForce(run.force);
        }
        // Kept so that the assertions read the man who batted in this play, even if the recording
        // were to change the team's current batter.
        batter = attack.curBatter();
    }
    // The situations logged for a card, in order.
    std::vector<std::pair<GameSituationType, int>> Logged(int cardTID) const {
        std::vector<std::pair<GameSituationType, int>> out;
        // Only entries of the top half are fetched, which is where the attacking side of these
        // plays bats; a situation logged under the bottom half would be absent from the result.
        for (const auto& entry : gm->gameSituation->GetListByCardTID(cardTID, Match::InningType::Top))
            out.emplace_back(entry->situation, entry->extraValue);
        // Comparing the result with an expected list checks order, extra values and length
        // together, so a surplus entry fails as surely as a missing one.
        return out;
    }
    void SetContact(bool contact) {
        // A fresh HitInfo replaces the whole record, so apart from the contact flag its fields
        // hold their defaults.
        Match::HitInfo hit;
        hit.active = contact;
        info().SetHitInfo(hit);
    }
    // Reads through batter, so it may be called only after Play has set it.
    int BatterCount(BatterRecord::Type type) const { return batter->batterRec()->GetRecord(type); }

    // Made anew for every play.
    void ResetRunners() {
        // Assigning a new object destroys the old runner, so nothing a play left in it reaches the
        // next row. The tests call this after gm is destroyed and reset, which lets the runners
        // outlive the match that used them.
        for (auto& runner : runners) runner = std::make_unique<RunnerAI>();
    }
    // These serve the first row of a test, since googletest constructs a new fixture for each
    // TEST_F; later rows get theirs from ResetRunners.
    std::array<std::unique_ptr<RunnerAI>, 4> runners{std::make_unique<RunnerAI>(), std::make_unique<RunnerAI>(),
                                                     std::make_unique<RunnerAI>(), std::make_unique<RunnerAI>()};
    std::shared_ptr<Match::Player> batter;
};

using Logs = std::vector<std::pair<GameSituationType, int>>;

// Either sign is enough for a home run: the batter-runner reaching home on a GroundBall result, or
// a Homerun result while he is still at second. When both hold, as in the first two rows, it must
// still be counted once.
TEST_F(TurnEndRecording, HomeRunIsRecordedOnceWithTheRunsOfThePlay) {
    struct Row {
        const char* name;
        std::array<PlayRun, 4> runs;
        Match::HitResult result;
        // The number of runners who have reached home when the recording runs. In
        // TwoRunsOverTheFence the man from first and the batter make 2; in the last row the man
        // from second is home but the batter is only at second, which makes 1.
        int runsOfPlay;
    };
    const Row rows[] = {
        {"SoloOverTheFence", {PlayRun{}, PlayRun{}, PlayRun{}, At(MBaseType::None, MBaseType::BaseH)}, Match::HitResult::Homerun, 1},
        {"TwoRunsOverTheFence",
         {At(MBaseType::Base1, MBaseType::BaseH), PlayRun{}, PlayRun{}, At(MBaseType::None, MBaseType::BaseH)},
         Match::HitResult::Homerun, 2},
        {"InsideThePark", {PlayRun{}, PlayRun{}, PlayRun{}, At(MBaseType::None, MBaseType::BaseH)}, Match::HitResult::GroundBall,
         1},
        {"OverTheFenceBeforeTheBatterReachesHome",
         {PlayRun{}, At(MBaseType::Base2, MBaseType::BaseH), PlayRun{}, At(MBaseType::None, MBaseType::Base2)},
         Match::HitResult::Homerun, 1},
    };
    for (const Row& row : rows) {
        Play(row.runs);
        info().SetHitResult(row.result);
        // The recording is called directly, without stepping the match to its turn end, so what
        // Play and info() have set is what it finds.
        module()->OnRecording();
        EXPECT_EQ(BatterCount(BatterRecord::Type::Homerun), 1) << row.name;
        // Entries of other types are skipped, so this test pins only the number of HR entries and
        // their value, not the rest of the batter's log.
        int homeRuns = 0;
        for (const auto& [type, value] : Logged(batter->cardTID())) {
            if (type != GameSituationType::HR) continue;
            ++homeRuns;
            EXPECT_EQ(value, row.runsOfPlay) << row.name;
        }
        EXPECT_EQ(homeRuns, 1) << row.name;
        gm->Destroy();
        gm.reset();
        ResetRunners();
    }
}

TEST_F(TurnEndRecording, BatterRecordsFollowThePlay) {
    struct Row {
        const char* name;
        std::array<PlayRun, 4> runs;
        Match::HitResult result;
        bool buntReady;
        // The batter's complete log in the order written. The second number is the extra value, 1
        // where a run came in on the double or the sacrifice fly.
        Logs batterLog;
    };
    // Several rows differ in a single respect. In FieldersChoice and DoublePlay the man from first
    // is forced out at second, and the batter's own forced out turns GO into GDP. SacrificeBunt
    // and ThrownOutStretchingASingle give the batter the same fields, out at first without force;
    // the bunt flag and the runner moving from first to second make the former SAC, not HIT
    // followed by OOB.
    const Row rows[] = {
        {"Single", {PlayRun{}, PlayRun{}, PlayRun{}, At(MBaseType::None, MBaseType::Base1)}, Match::HitResult::GroundBall, false,
         {{GameSituationType::HIT, 0}}},
        {"DoubleDrivingInTheRunnerFromSecond",
         {PlayRun{}, At(MBaseType::Base2, MBaseType::BaseH), PlayRun{}, At(MBaseType::None, MBaseType::Base2)},
         Match::HitResult::GroundBall, false, {{GameSituationType::HIT_2B, 1}}},
        {"FieldersChoice",
         {At(MBaseType::Base1, MBaseType::Base2, true, true), PlayRun{}, PlayRun{}, At(MBaseType::None, MBaseType::Base1)},
         Match::HitResult::GroundBall, false, {{GameSituationType::GO, 0}}},
        {"DoublePlay",
         {At(MBaseType::Base1, MBaseType::Base2, true, true), PlayRun{}, PlayRun{},
          At(MBaseType::None, MBaseType::Base1, true, true)},
         Match::HitResult::GroundBall, false, {{GameSituationType::GDP, 0}}},
        {"SacrificeFly",
         {PlayRun{}, PlayRun{}, At(MBaseType::Base3, MBaseType::BaseH), At(MBaseType::None, MBaseType::None, true)},
         Match::HitResult::FlyOut, false, {{GameSituationType::SF, 1}}},
        {"SacrificeBunt",
         {At(MBaseType::Base1, MBaseType::Base2), PlayRun{}, PlayRun{}, At(MBaseType::None, MBaseType::Base1, true)},
         Match::HitResult::GroundBall, true, {{GameSituationType::SAC, 0}}},
        {"StrikeOut", {PlayRun{}, PlayRun{}, PlayRun{}, At(MBaseType::None, MBaseType::None, true)}, Match::HitResult::StrikeOut,
         false, {{GameSituationType::SO, 0}}},
        {"TwoStrikeFoulBuntOut", {PlayRun{}, PlayRun{}, PlayRun{}, At(MBaseType::None, MBaseType::None, true)},
         Match::HitResult::BuntOut, true, {{GameSituationType::SO, 0}}},
        {"WalkWithTheBasesEmpty", {PlayRun{}, PlayRun{}, PlayRun{}, At(MBaseType::None, MBaseType::Base1)},
         Match::HitResult::Balls, false, {{GameSituationType::HIT, 0}, {GameSituationType::BB, 0}}},
        {"WalkOffWildPitchOnBallThree",
         {PlayRun{}, PlayRun{}, At(MBaseType::Base3, MBaseType::BaseH), At(MBaseType::None, MBaseType::Base1)},
         Match::HitResult::Ball, false, {}},
        {"ThrownOutStretchingASingle", {PlayRun{}, PlayRun{}, PlayRun{}, At(MBaseType::None, MBaseType::Base1, true)},
         Match::HitResult::GroundBall, false, {{GameSituationType::HIT, 0}, {GameSituationType::OOB, 0}}},
    };
    for (const Row& row : rows) {
        Play(row.runs);
        info().SetHitResult(row.result);
        // Contact is off for ball four, the strikeout and the plain ball. BuntOut keeps it on,
        // because the foul bunt did touch the bat, yet the row still expects SO.
        SetContact(row.result != Match::HitResult::Balls && row.result != Match::HitResult::StrikeOut &&
                   row.result != Match::HitResult::Ball);
        info().SetBuntReady(row.buntReady);
        module()->OnRecording();
        EXPECT_EQ(Logged(batter->cardTID()), row.batterLog) << row.name;
        gm->Destroy();
        gm.reset();
        ResetRunners();
    }
}

// A caught fly is a fly out wherever the batter is running (his force flag went as he rounded
// first); the runner who ran on it with two out is not out on the bases for it.
TEST_F(TurnEndRecording, CaughtFlyIsAFlyOutWhereverTheBatterRan) {
    struct Row {
        const char* name;
        std::array<PlayRun, 4> runs;
        // The out count after the play, with the catch included: two out before the pitch plus the
        // caught fly gives 3 in the last row.
        int outs;
        Logs batterLog;
        Logs firstLog;
    };
    const Row rows[] = {
        {"BeforeFirst", {PlayRun{}, PlayRun{}, PlayRun{}, At(MBaseType::None, MBaseType::None, true, true)}, 1,
         {{GameSituationType::AO, 0}}, {}},
        {"PastFirst", {PlayRun{}, PlayRun{}, PlayRun{}, At(MBaseType::None, MBaseType::Base1, true)}, 1,
         {{GameSituationType::AO, 0}}, {}},
        {"AtSecondWithTwoOutAndTheRunnerOffFirst",
         {At(MBaseType::Base1, MBaseType::Base2), PlayRun{}, PlayRun{}, At(MBaseType::None, MBaseType::Base2, true)}, 3,
         {{GameSituationType::AO, 0}}, {}},
    };
    for (const Row& row : rows) {
        Play(row.runs);
        // The result is FlyOut in all rows, so only the batter's base, his force flag and the out
        // count vary; none of them may change the AO entry.
        info().SetHitResult(Match::HitResult::FlyOut);
        info().SetOutCount(row.outs);
        SetContact(true);
        module()->OnRecording();
        EXPECT_EQ(Logged(batter->cardTID()), row.batterLog) << row.name;
        // The out counts as one plate appearance and no hit, even where the batter had already
        // reached first or second before the catch.
        EXPECT_EQ(BatterCount(BatterRecord::Type::Bat), 1) << row.name;
        EXPECT_EQ(batter->batterRec()->HIT(), 0) << row.name;
        if (row.runs[0].present) {
            // Index 1 is the batter Play bound to slot 0. His expected log is empty: he moved from
            // first to second, but the inning ended on the catch.
            const auto first = gm->attackTeam()->FindBatterByIndex(1);
            EXPECT_EQ(Logged(first->cardTID()), row.firstLog) << row.name;
        }
        gm->Destroy();
        gm.reset();
        ResetRunners();
    }
}

// The stealing runner's record; a runner forced on by ball four is awarded his base whatever his
// steal (which cleared his force flag) did. The runner on second steals third.
TEST_F(TurnEndRecording, StealsAreRecordedForTheRunnerWhoTried) {
    struct Row {
        const char* name;
        PlayRun first;
        PlayRun second;
        Match::HitResult result;
        // Outs after the play. It decides the case of a runner who neither advanced nor was put
        // out: with 1 out his try is logged as CS, with 3 the inning ended first and nothing is
        // logged. A runner who was put out gets CS even at 3.
        int outs;
        Logs firstLog;
        Logs secondLog;
    };
    const Match::HitResult strike = Match::HitResult::Strike;
    const Match::HitResult walk = Match::HitResult::Balls;
    const Row rows[] = {
        {"Stolen", At(MBaseType::Base1, MBaseType::Base2), PlayRun{}, strike, 0, {{GameSituationType::SB, 0}}, {}},
        // Out without contact where he started: caught stealing, not an out on the bases.
        {"CaughtStealing", At(MBaseType::Base1, MBaseType::Base1, true), PlayRun{}, strike, 1,
         {{GameSituationType::CS, 0}}, {}},
        {"CaughtStealingAtTheThirdOut", At(MBaseType::Base1, MBaseType::Base1, true), PlayRun{}, strike, 3,
         {{GameSituationType::CS, 0}}, {}},
        {"StayedPutWithFewerThanThreeOuts", At(MBaseType::Base1, MBaseType::Base1), PlayRun{}, strike, 1,
         {{GameSituationType::CS, 0}}, {}},
        {"StayedPutAtTheThirdOut", At(MBaseType::Base1, MBaseType::Base1), PlayRun{}, strike, 3, {}, {}},
        {"BallFourBeforeHeReachesSecond", At(MBaseType::Base1, MBaseType::Base1), PlayRun{}, walk, 2, {}, {}},
        {"BallFourAndHeReachesSecond", At(MBaseType::Base1, MBaseType::Base2), PlayRun{}, walk, 2, {}, {}},
        {"BallFourWithTheRunnerAheadForcedToo", At(MBaseType::Base1, MBaseType::Base1),
         At(MBaseType::Base2, MBaseType::Base2), walk, 1, {}, {}},
        // With first base open the runner on second is not forced: his steal counts.
        {"BallFourWithFirstOpen", PlayRun{}, At(MBaseType::Base2, MBaseType::Base3), walk, 0, {},
         {{GameSituationType::SB, 0}}},
        {"BallFourWithFirstOpenAndHeIsThrownOut", PlayRun{}, At(MBaseType::Base2, MBaseType::Base2, true), walk, 1,
         {}, {{GameSituationType::CS, 0}}},
    };
    for (const Row& row : rows) {
        // The batter-runner is present but stays at None, so rows with ball four are recorded
        // before he has moved to first.
        Play({row.first, row.second, PlayRun{}, At(MBaseType::None, MBaseType::None)});
        info().SetHitResult(row.result);
        info().SetOutCount(row.outs);
        // A steal is flagged by the base being run for, not the one left: the man on first is
        // entered under Base_2 and the man on second under Base_3. With both present, both flags
        // are set.
        if (row.first.present) info().SetStealBase(Match::BaseType::Base_2, true, 0.0f);
        if (row.second.present) info().SetStealBase(Match::BaseType::Base_3, true, 0.0f);
        module()->OnRecording();
        if (row.first.present) {
            // The card is read from the runner's role, which Play filled through CreateRunner, and
            // is taken after the recording but before the match is destroyed.
            const int card = gm->playerMgr->GetPlayer(E_PLAYER_POSITION::ePP_RUNNER_1B)->cardTID();
            EXPECT_EQ(Logged(card), row.firstLog) << row.name;
        }
        if (row.second.present) {
            const int card = gm->playerMgr->GetPlayer(E_PLAYER_POSITION::ePP_RUNNER_2B)->cardTID();
            EXPECT_EQ(Logged(card), row.secondLog) << row.name;
        }
        gm->Destroy();
        gm.reset();
        ResetRunners();
    }
}

// Runs batted in at the score step: none on a wild pitch, a steal of home or with two out on the
// play; the runs are added to the batting side in every case.
TEST_F(TurnEndRecording, ScoreStepCountsRunsAndRunsBattedIn) {
    struct Row {
        const char* name;
        std::array<PlayRun, 4> runs;
        bool hit;
        bool wildPitch;
        bool stealHome;
        // Runs expected for the batting side; the trailing underscore keeps it apart from the
        // array of runners above.
        int runs_;
        int rbi;
    };
    // The second and third rows differ only in the batter's fate. Both score the man from third
    // and lose the man from first at second; with the batter out too the run brings 0 batted in,
    // with him safe it brings 1.
    const Row rows[] = {
        {"SingleDrivesInTwo",
         {PlayRun{}, At(MBaseType::Base2, MBaseType::BaseH), At(MBaseType::Base3, MBaseType::BaseH),
          At(MBaseType::None, MBaseType::Base1)},
         true, false, false, 2, 2},
        {"RunOnADoublePlay",
         {At(MBaseType::Base1, MBaseType::Base2, true, true), PlayRun{}, At(MBaseType::Base3, MBaseType::BaseH),
          At(MBaseType::None, MBaseType::Base1, true, true)},
         true, false, false, 1, 0},
        {"RunOnAForceOut",
         {At(MBaseType::Base1, MBaseType::Base2, true, true), PlayRun{}, At(MBaseType::Base3, MBaseType::BaseH),
          At(MBaseType::None, MBaseType::Base1)},
         true, false, false, 1, 1},
        {"WildPitch", {PlayRun{}, PlayRun{}, At(MBaseType::Base3, MBaseType::BaseH), At(MBaseType::None, MBaseType::None)},
         false, true, false, 1, 0},
        {"StealOfHome", {PlayRun{}, PlayRun{}, At(MBaseType::Base3, MBaseType::BaseH), At(MBaseType::None, MBaseType::None)},
         false, false, true, 1, 0},
    };
    for (const Row& row : rows) {
        Play(row.runs);
        SetContact(row.hit);
        // Rows without a hit use a plain Ball, so the run from third has to be explained by the
        // wild pitch or the steal flag set below.
        info().SetHitResult(row.hit ? Match::HitResult::GroundBall : Match::HitResult::Ball);
        if (row.wildPitch) {
            Match::WildPitchInfo wild;
            wild.active = true;
            info().SetWildPitchInfo(wild);
        }
        if (row.stealHome) info().SetStealBase(Match::BaseType::Base_H, true, 0.0f);
        // Taken before the step so that the check below measures only what this play adds.
        const int before = BatterCount(BatterRecord::Type::RBI);
        // Unlike the other tests, this one enters the Score state and does not call OnRecording
        // itself.
        Enter(GameStateType::Score);
        // The attacking side bats in the top half, so its runs show in the away score. The total
        // is compared directly because each row starts a new match.
        EXPECT_EQ(info().awayScore(), row.runs_) << row.name;
        EXPECT_EQ(BatterCount(BatterRecord::Type::RBI) - before, row.rbi) << row.name;
        gm->Destroy();
        gm.reset();
        ResetRunners();
    }
}

} // namespace
