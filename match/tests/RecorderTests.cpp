// The recorders' per-event rules and the pitchers of record in the cases the scripted games do not
// reach: charged runs, errors, streak reports, pinch runners and the lead walks of the recorder.
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineFixture.h"
#include "match/live/GameSituation.h"
#include "match/tests/RecordedGameFixture.h"

#include "match/team/Player.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace {

using Match::GameRecorder;
using Match::InningType;
using BType = BatterRecord::Type;
using PType = PitcherRecord::Type;
using SType = StreakRecord::Type;
using PlayerPtr = std::shared_ptr<Match::Player>;

// Puts events straight into the recorder of a started match, without playing pitches. The helpers
// keep the recorder and the scoreboard in step, which the tests on leads and pitchers of record
// depend on.
class RecorderTest : public match_test::RecordedGameTest {
protected:
    void SetUp() override {
        RecordedGameTest::SetUp();
        // Comes after the base SetUp because the teams are built from its tables. Tests that loop
        // over cases call StartGame again to get new teams, a new score and a new recorder.
        StartGame();
    }
    Match::Team& away() { return *gm.awayTeam; }
    Match::Team& home() { return *gm.homeTeam; }
    GameRecorder& rec() { return *gm.gameRecorder; }
    // Counts from 1, so the first reliever is index 5 of the staff. The index is not checked; n
    // must stay within the list.
    PlayerPtr Reliever(Match::Team& team, int n) { return team.pitchers[static_cast<size_t>(4 + n)]; }
    void Relieve(Match::Team& team, int n) {
        // The change goes by card ids, and afterwards pitcher() is the reliever. A failed ASSERT
        // leaves only this helper, not the test that called it.
        ASSERT_TRUE(team.ChangePlayer(gm.gameInfo->inning(), team.pitcher()->cardTID(), Reliever(team, n)->cardTID()));
    }
    void GiveOuts(const PlayerPtr& pitcher, int outs) {
        for (int i = 0; i < outs; ++i) GameRecorder::OnRunnerOut(pitcher);
    }
    // Runs for the batting side of the half, charged to the fielding side's current pitcher.
    void Runs(Match::Team& batting, Match::Team& fielding, int runs) {
        // The half must already be the batting side's, because AddScore is not told a side here.
        // Entering the at-bat first ties the runner to the fielding pitcher, so that the run is
        // charged to him. The same batter can score each time, as only the charge and the score
        // matter.
        for (int i = 0; i < runs; ++i) {
            const PlayerPtr runner = batting.batters[0];
            GameRecorder::OnEnterAtBat(runner, fielding.pitcher());
            GameRecorder::OnRunsSocred(runner);
            gm.gameInfo->AddScore(1, InningType::Max);
        }
        // Called once after all the runs, so the recorder judges the final margin: three runs are
        // seen as one change from 0 to 3, not as leads of 1, 2 and 3.
        rec().ChangeScore();
    }
};

// Recorders added after the side's own (one at a time, past the side's block) leave every earlier
// recorder where it was, still the player's and in order, and come after them.
TEST_F(RecorderTest, RecordersAddedLaterLeaveTheEarlierOnesInPlace) {
    Match::TeamRecorder& side = *rec().awayTeam;
    std::vector<std::pair<const Match::Player*, const Match::PlayerRecorder*>> before;
    for (const auto& player : away().batters)
        if (player) before.emplace_back(player.get(), player->recorder);
    ASSERT_GE(before.size(), 3u);
    // A copy of the list, since the additions below extend the original.
    const std::vector<Match::PlayerRecorder*> listed = side.playerRecorders;
    ASSERT_FALSE(listed.empty());

    std::vector<PlayerPtr> extra;
    for (int i = 0; i < 3; ++i) {
        extra.push_back(std::make_shared<Match::Player>(before[static_cast<size_t>(i)].first->playerBase, false));
        Match::PlayerRecorder* added = side.NewPlayerRecorder(*extra.back(), true);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added, side.playerRecorders.back());
        EXPECT_EQ(added->cardTID, extra.back()->cardTID());
    }
    ASSERT_EQ(side.playerRecorders.size(), listed.size() + 3);
    // Compares addresses, not contents: players hold raw pointers to their recorders, which would
    // dangle if adding one moved the others.
    for (size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(side.playerRecorders[i], listed[i]) << i;
    for (const auto& [player, recorder] : before) {
        EXPECT_EQ(player->recorder, recorder);
        EXPECT_EQ(recorder->cardTID, player->cardTID());
    }
}

// The steps build on each other: the first walk needs a batter who has not yet been given a
// pitcher, and the error case needs one who has.
TEST_F(RecorderTest, PlateAppearanceRulesAndReports) {
    const PlayerPtr batter = away().batters[0];
    const PlayerPtr pitcher = home().pitcher();
    // A walk with no opposing pitcher set leaves every pitcher untouched.
    GameRecorder::OnBaseOnBalls(batter);
    EXPECT_EQ(batter->recorder->GetRecord(BType::Balls), 1);
    EXPECT_EQ(gm.gameInfo->gameScore->awayRecord()->balls, 1);
    EXPECT_EQ(pitcher->recorder->GetRecord(PType::OpponentBat), 0);
    // An error with count 2: 2 on the fielder, 1 on the side's line.
    GameRecorder::OnError(home().GetDefender(PlayerPosition::SS), 2);
    EXPECT_EQ(home().GetDefender(PlayerPosition::SS)->recorder->GetRecord(BType::BError), 2);
    EXPECT_EQ(gm.gameInfo->gameScore->homeRecord()->errors, 1);
    // Reached on an error, then a pinch runner scores: no earned run charged.
    GameRecorder::OnEnterAtBat(batter, pitcher);
    // Has to follow the at-bat, which names the pitcher, and come before the change of player,
    // which hands the state on to the runner.
    GameRecorder::OnBaseByError(batter);
    const PlayerPtr runner = away().batters[10];
    GameRecorder::OnChangePlayer(runner, batter, true, 1);
    // The error mark moves to the pinch runner with the base. Without it his run would count as
    // earned; with it he gets the run and the pitcher's ER stays 0.
    EXPECT_TRUE(runner->recorder->isBaseOfError);
    EXPECT_EQ(runner->recorder->batterRecord.lineup, batter->recorder->batterRecord.lineup);
    EXPECT_EQ(runner->recorder->batterRecord.order, 2);
    GameRecorder::OnRunsSocred(runner);
    EXPECT_EQ(runner->recorder->GetRecord(BType::Runs), 1);
    EXPECT_EQ(pitcher->recorder->GetRecord(PType::ER), 0);
    // Hits and runs count into the stint tally also without a player.
    GameRecorder::InningPitcherRecord().Reset();
    GameRecorder::OnHomeRun(nullptr);
    GameRecorder::OnHitByPitchedBall(nullptr);
    GameRecorder::OnRunsSocred(nullptr);
    const PitcherRecord& tally = GameRecorder::InningPitcherRecord();
    // The home run gives both the hit and the homer but no run; the single ER below comes from the
    // separate run event.
    EXPECT_EQ(tally.GetRecord(PType::PHit), 1);
    EXPECT_EQ(tally.GetRecord(PType::PHomerun), 1);
    EXPECT_EQ(tally.GetRecord(PType::BallD), 1);
    EXPECT_EQ(tally.GetRecord(PType::ER), 1);
}

TEST_F(RecorderTest, StreaksOnlyForTheUsersSideAndBreaksOfNothingAreNotReported) {
    const PlayerPtr mine = away().batters[1];
    const PlayerPtr theirs = home().batters[1];
    ASSERT_TRUE(mine->recorder->streakRecord);
    EXPECT_FALSE(theirs->recorder->streakRecord);
    // No streak is running yet, so this out has nothing to break and must not add a report.
    GameRecorder::OnStrikeOut(mine);
    EXPECT_TRUE(gm.gameKeeper->awayData.streaks.empty());
    GameRecorder::OnSingleHit(mine);
    ASSERT_EQ(gm.gameKeeper->awayData.streaks.size(), 1u);
    // The report carries the value packed in one number, which is unpacked before the comparison.
    EXPECT_EQ(StreakRecord::Value::FromPacked(static_cast<uint32_t>(gm.gameKeeper->awayData.streaks[0].value)),
              StreakRecord::Value(1, 1));
    GameRecorder::OnHitOut(mine);
    // The out sets the first number back to 0, while the second keeps the 1 reached by the hit.
    EXPECT_EQ(mine->recorder->GetRecord(SType::Bat_Hit), StreakRecord::Value(0, 1));
    EXPECT_TRUE(gm.gameKeeper->homeData.streaks.empty());
}

TEST_F(RecorderTest, StarterLeavingWithFourteenOutsGetsNoWinAndNamesNoSave) {
    gm.gameInfo->SetInningType(InningType::Top);
    Runs(away(), home(), 2);
    // The away side has its 2 runs from the top half; the half is switched because its pitcher
    // works in the bottom.
    gm.gameInfo->SetInningType(InningType::Bottom);
    // 14 outs are 4 2/3 innings, one out short of the five innings a starter needs for the win.
    GiveOuts(away().pitcher(), 14);
    Relieve(away(), 1);
    EXPECT_EQ(rec().winPitcher, nullptr);
    EXPECT_EQ(rec().savePitcher, nullptr);
    // The reliever with outs gets it when he in turn is replaced with the lead.
    GiveOuts(away().pitcher(), 1);
    // Taken before the change, because pitcher() returns the new man afterwards.
    const Match::PlayerRecorder* first = away().pitcher()->recorder;
    Relieve(away(), 2);
    EXPECT_EQ(rec().winPitcher, first);
}

TEST_F(RecorderTest, StarterWithFifteenOutsWinsAndTheRelieverBecomesTheSaveCandidate) {
    struct Case {
        int lead;
        int holdCondition;
    };
    // A condition of 0 stands for no save candidate: at a lead of 4 savePitcher must be null, and
    // the side's holdCondition is not looked at.
    for (const Case c : {Case{2, 1}, Case{3, 3}, Case{4, 0}}) {
        SCOPED_TRACE(c.lead);
        // Starts from 0 to 0 for each case; otherwise the leads would add up, 2 and then 5 instead
        // of 3.
        StartGame();
        gm.gameInfo->SetInningType(InningType::Bottom);
        Runs(home(), away(), c.lead);
        gm.gameInfo->SetInningType(InningType::Top);
        // 15 outs are exactly five innings, the least that earns the starter the win.
        GiveOuts(home().pitcher(), 15);
        const Match::PlayerRecorder* starter = home().pitcher()->recorder;
        Relieve(home(), 1);
        EXPECT_EQ(rec().winPitcher, starter);
        EXPECT_EQ(rec().savePitcher, c.holdCondition ? home().pitcher()->recorder : nullptr);
        if (c.holdCondition) {
            EXPECT_EQ(rec().homeTeam->holdCondition, c.holdCondition);
        }
    }
}

TEST_F(RecorderTest, LossGoesToThePitcherWhoseChargedRunsCoverTheMargin) {
    gm.gameInfo->SetInningType(InningType::Top);
    GiveOuts(home().pitcher(), 3);
    Runs(away(), home(), 2);
    Relieve(home(), 1);
    GiveOuts(home().pitcher(), 1);
    // The reliever's run is entered by hand instead of through Runs, which would call ChangeScore
    // before the lead is cleared below.
    gm.gameInfo->AddScore(1, InningType::Max);
    GameRecorder::OnEnterAtBat(away().batters[0], home().pitcher());
    GameRecorder::OnRunsSocred(away().batters[0]);
    // Looked at afresh as a change of lead: margin 3, latest charged 1, the one before 2.
    rec().leadTeam = FieldType::Max;
    rec().ChangeScore();
    // Going back from the latest pitcher, his 1 run does not cover the margin of 3, but 1 + 2 with
    // the starter's does. The loss therefore goes to the first pitcher; orders count from 1.
    EXPECT_EQ(rec().losePitcher, rec().homeTeam->GetPitcherByOrder(1));
}

TEST_F(RecorderTest, TieClearsThePitchersOfRecordAndCreditsNobody) {
    gm.gameInfo->SetInningType(InningType::Top);
    Runs(away(), home(), 1);
    gm.gameInfo->SetInningType(InningType::Bottom);
    GiveOuts(away().pitcher(), 15);
    Relieve(away(), 1);
    // Makes sure there is a winner to clear; otherwise the null checks after the tie would prove
    // nothing.
    ASSERT_NE(rec().winPitcher, nullptr);
    // The half is still the bottom one, so this run goes to the home side and makes it 1 to 1.
    Runs(home(), away(), 1);
    EXPECT_EQ(rec().winPitcher, nullptr);
    EXPECT_EQ(rec().losePitcher, nullptr);
    EXPECT_EQ(rec().savePitcher, nullptr);
    GameRecorder::OnGameEnd();
    for (const Match::TeamRecorder* team : {rec().awayTeam.get(), rec().homeTeam.get()}) {
        for (const auto& r : team->playerRecorders) {
            EXPECT_EQ(r->GetRecord(PType::Win) + r->GetRecord(PType::Lose) + r->GetRecord(PType::Save), 0);
        }
    }
}

TEST_F(RecorderTest, AChangeToAPitcherWhoNeverEnteredIsLoggedAndIgnored) {
    engine::Log::Clear();
    // Handed over directly while he is still waiting to come in; Relieve would have entered him in
    // the match first.
    rec().ChangePitcher(Reliever(home(), 3)->recorder);
    const auto lines = engine::Log::Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[RECORDER] pitcher player error"), lines.end());
}

TEST_F(RecorderTest, QualityStartNeedsEighteenOutsAndFewerThanFourRuns) {
    struct Case {
        int outs;
        int runs;
        int qs;
    };
    // The second case is one out short although no run scored, and the third has a full game's
    // outs but one run too many.
    for (const Case c : {Case{18, 3, 1}, Case{17, 0, 0}, Case{27, 4, 0}}) {
        // Outs and runs in one number: 18 outs with 3 runs shows as 1803.
        SCOPED_TRACE(c.outs * 100 + c.runs);
        StartGame();
        gm.gameInfo->SetInningType(InningType::Bottom);
        GiveOuts(away().pitcher(), c.outs);
        Runs(home(), away(), c.runs);
        const Match::PlayerRecorder* starter = away().pitcher()->recorder;
        GameRecorder::OnGameEnd();
        EXPECT_EQ(starter->GetRecord(PType::QS), c.qs);
        // He is his side's only pitcher, so the complete game is credited in every case, also with
        // 17 outs. The shutout below likewise looks at the runs and not at the outs.
        EXPECT_EQ(starter->GetRecord(PType::CG), 1);
        EXPECT_EQ(starter->GetRecord(PType::SHO), c.runs == 0 ? 1 : 0);
    }
}

// A lone starter's credits and development lines by his pitching line (no side: he is the only
// pitcher).
class StarterCreditsTest : public engine::EngineFixture {};

TEST_F(StarterCreditsTest, ShutoutNoHitterAndPerfectGameFollowTheLine) {
    struct Case {
        int outs, er, hits, walks, hitBatters;
        bool qs, sho, noHit, perfect;
    };
    // Only the quality start depends on the outs, so 17 outs with nothing allowed is still a
    // shutout, a no-hitter and a perfect game. A walk or a hit batter spoils just the perfect
    // game; one earned run without a hit ends the shutout and the no-hitter too.
    const Case cases[] = {
        {18, 3, 5, 2, 0, true, false, false, false}, {17, 0, 0, 0, 0, false, true, true, true},
        {27, 0, 1, 0, 0, true, true, false, false},  {27, 0, 0, 1, 0, true, true, true, false},
        {27, 0, 0, 0, 1, true, true, true, false},   {27, 1, 0, 0, 0, true, false, false, false},
        {27, 4, 9, 3, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Format("{0} outs {1} ER {2} H {3} BB {4} HBP", c.outs, c.er, c.hits, c.walks, c.hitBatters));
        Match::PlayerRecorder starter;
        starter.SetRecord(PType::Outs, c.outs, false);
        starter.SetRecord(PType::ER, c.er, false);
        starter.SetRecord(PType::PHit, c.hits, false);
        starter.SetRecord(PType::Balls, c.walks, false);
        starter.SetRecord(PType::BallD, c.hitBatters, false);
        EXPECT_EQ(starter.IsQualityStart(), c.qs);
        EXPECT_EQ(starter.IsShutoutGame(), c.sho);
        EXPECT_EQ(starter.IsNoHitNoRun(), c.noHit);
        EXPECT_EQ(starter.IsPerfectGame(), c.perfect);
        engine::Log::Clear();
        // The checks above only ask about the line; this call writes the credits into the record
        // and logs the feats.
        starter.OnStarterPoint();
        EXPECT_EQ(starter.GetRecord(PType::QS), c.qs ? 1 : 0);
        EXPECT_EQ(starter.GetRecord(PType::CG), 1);
        EXPECT_EQ(starter.GetRecord(PType::SHO), c.sho ? 1 : 0);
        // The whole log is compared, so the order counts and any further line fails. A perfect
        // game writes both lines, the no-hitter first; with neither, the log must stay empty.
        std::vector<std::string> expected;
        if (c.noHit) expected.push_back("[RECORD] NoHitNoRun!");
        if (c.perfect) expected.push_back("[RECORD] PerfectGame!");
        EXPECT_EQ(engine::Log::Lines(), expected);
    }
}

} // namespace

// Situation entries share blocks of memory with the other entries of the match: every entry,
// across many blocks, keeps its own fields, and an entry held elsewhere stays readable after the
// log, the recorder and the other entries are gone.
TEST_F(RecorderTest, SituationEntriesKeepTheirFieldsAndOutliveTheRecorderThatMadeThem) {
    ASSERT_TRUE(gm.gameSituation);
    // Drops what the start of the game may have logged, so that index n is the entry made with
    // value n.
    gm.gameSituation->lstInfo.clear();
    const PlayerPtr batter = away().batters[2];
    constexpr int kEntries = 300;
    for (int n = 0; n < kEntries; ++n)
        GameRecorder::OnSituation(n % 2 ? Match::GameSituationType::HIT : Match::GameSituationType::SO, batter, n);
    ASSERT_EQ(gm.gameSituation->count(), kEntries);
    for (int n = 0; n < kEntries; ++n) {
        const auto& entry = *gm.gameSituation->lstInfo[static_cast<size_t>(n)];
        EXPECT_EQ(entry.extraValue, n);
        EXPECT_EQ(entry.cardTID, batter->cardTID());
        EXPECT_EQ(entry.situation, n % 2 ? Match::GameSituationType::HIT : Match::GameSituationType::SO);
    }
    // Entry 150, from the middle of the run, is held by a second shared_ptr and so survives the
    // clearing of the log.
    const std::shared_ptr<Match::GameSituationInfo> kept = gm.gameSituation->lstInfo[kEntries / 2];
    const std::shared_ptr<Match::GameSituationInfo> copy = kept->Clone();
    gm.gameSituation->lstInfo.clear();
    gm.gameRecorder.reset();
    // The static events reach the match through this pointer, so it is set to this match again now
    // that the recorder is gone.
    GameRecorder::gameMgr = &gm;
    EXPECT_EQ(kept->extraValue, kEntries / 2);
    EXPECT_EQ(kept->cardTID, batter->cardTID());
    EXPECT_EQ(copy->extraValue, kEntries / 2);
    // Without a recorder an entry is still made.
    GameRecorder::OnSituation(Match::GameSituationType::BB, batter, 7);
    ASSERT_EQ(gm.gameSituation->count(), 1);
    EXPECT_EQ(gm.gameSituation->lstInfo[0]->extraValue, 7);
}

// The side's last pitcher in one pass is the first recorder of the highest order, as the two
// look-ups give it, also with orders repeated, out of sequence or none at all.
TEST(TeamRecorderOrder, TheLastPitcherIsTheFirstRecorderOfTheHighestOrder) {
    // Covers a side with no recorders, one where nobody has an order, and ties. In {1, 3, 0, 3, 2}
    // the highest order 3 stands at index 1 and index 3, and the recorder at index 1 must be
    // returned.
    const std::vector<std::vector<int>> cases = {
        {}, {0, 0, 0}, {1}, {0, 1, 0}, {1, 2, 3}, {3, 1, 2}, {1, 2, 2, 0}, {0, 2, 1, 2}, {1, 3, 0, 3, 2},
    };
    for (const std::vector<int>& orders : cases) {
        SCOPED_TRACE(testing::PrintToString(orders));
        Match::TeamRecorder team;
        // The team's list holds raw pointers into this container. A deque keeps its elements in
        // place when it grows at the end; a vector could move them and leave the earlier pointers
        // dangling.
        std::deque<Match::PlayerRecorder> recorders;
        for (int order : orders) {
            team.playerRecorders.push_back(&recorders.emplace_back());
            team.playerRecorders.back()->pitcherRecord.SetGamePlay(static_cast<uint8_t>(order));
        }
        // Starts at -1 so that the comparison with MaxPitcherOrder shows the call writes the order
        // itself, also for an empty side.
        int order = -1;
        Match::PlayerRecorder* last = team.GetLastPitcher(order);
        EXPECT_EQ(order, team.MaxPitcherOrder());
        EXPECT_EQ(last, team.GetPitcherByOrder(team.MaxPitcherOrder()));
    }
}
