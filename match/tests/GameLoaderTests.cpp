// The kept progress of a match: resuming a match from it, and rebuilding the final result.
#include "match/game/GameState.h"
#include "match/game/Instance.h"
#include "match/loading/DataManager.h"
#include "match/loading/GameLoader.h"
#include "match/records/GameResult.h"
#include "match/tests/RecordedGameFixture.h"
#include "model/TeamRecord.h"
#include "model/UserPlayPattern.h"

#include <array>
#include <map>
#include <sstream>

namespace {

using Match::GameLoader;
using Match::GameRecorder;
using Match::InningType;
using Match::xTeamLoadInfo;
using PlayerPtr = std::shared_ptr<Match::Player>;
using BType = BatterRecord::Type;
using PType = PitcherRecord::Type;

// Plays a match from scripts of plate appearances (K GO S1 S2 HR BB) the way the match states
// call the recorder, keeping what the match server would keep, and stops at a given point.
class KeptGameTest : public match_test::RecordedGameTest {
protected:
    // BuildResumed leaves the global manager pointing at a member of this fixture, and the data
    // managers are locals of the test bodies. Both globals are therefore cleared before the base
    // teardown.
    void TearDown() override {
        Match::Instance::gameMgr = nullptr;
        Match::Instance::dataMgr = nullptr;
        RecordedGameTest::TearDown();
    }

    // Plays one plate appearance for the side at bat. Batter and pitcher are fetched once at the
    // start, because the last step moves the batting order on and curBatter would then give the
    // next man.
    void Play(const std::string& token) {
        Match::Team* attack = gm.attackTeam();
        Match::Team* defense = gm.defenseTeam();
        const PlayerPtr batter = attack->curBatter();
        const PlayerPtr pitcher = defense->pitcher();
        GameRecorder::OnEnterAtBat(batter, pitcher);
        // Keyed by the batter's card and overwritten at each appearance, so for a man on base it
        // holds the pitcher he reached against, even if that pitcher has since been replaced.
        reachedAgainst[batter->cardTID()] = pitcher->cardTID();
        // A flat four pitches for each appearance makes the count predictable: the reliever who
        // faces six batters in the top of the third of kMidGame adds 24.
        pitcher->pitchCount += 4;
        int rbi = 0;
        if (token == "K") {
            GameRecorder::OnStrikeOut(batter);
            GameRecorder::OnSituation(Match::GameSituationType::SO, batter, 0);
            info().IncOutCount();
        } else if (token == "GO") {
            GameRecorder::OnHitOut(batter);
            GameRecorder::OnSituation(Match::GameSituationType::GO, batter, 0);
            info().IncOutCount();
        } else if (token == "BB") {
            GameRecorder::OnBaseOnBalls(batter);
            // A walk brings in a run only with all three bases taken. The man on third has to
            // score before the bases are rewritten below, or he would be lost.
            if (bases[0] && bases[1] && bases[2]) {
                Score(bases[2]);
                rbi = 1;
            }
            // Only forced runners move. With men on first and third the batter takes first, the
            // man on first goes to second and the man on third stays. With a man on second alone,
            // he stays there. The new list is built in full from the old bases before it is
            // assigned.
            bases = {batter, bases[0] ? bases[0] : bases[1], bases[0] && bases[1] ? bases[1] : bases[2]};
            GameRecorder::OnSituation(Match::GameSituationType::BB, batter, rbi);
        } else {
            // A token that is none of K, GO, BB, S1 or S2 ends up here as four bases, so a script
            // has to stick to the known tokens.
            const int n = token == "S1" ? 1 : (token == "S2" ? 2 : 4);
            if (n == 1) GameRecorder::OnSingleHit(batter);
            if (n == 2) GameRecorder::OnDoubleHit(batter);
            if (n == 4) GameRecorder::OnHomeRun(batter);
            // The runners advance before the situation is logged, because the log entry carries
            // the runs batted in that Advance returns.
            rbi = Advance(batter, n);
            GameRecorder::OnSituation(n == 4 ? Match::GameSituationType::HR : Match::GameSituationType::HIT, batter, rbi);
        }
        if (rbi > 0) GameRecorder::OnRunsBattedIn(batter, rbi);
        // The turn is closed and the score change reported while this batter is still the current
        // one; the batting order moves on last.
        info().ProcessTurnEnd();
        gm.gameRecorder->ChangeScore();
        attack->IncBattingOrder();
    }
    // Brings in the pitcher at index 5 and notes the change as the server would, numbered from 1
    // within the side's own list. The outgoing pitcher is read before ChangePlayer, since
    // pitcher() answers with the new one afterwards.
    void ChangePitcher(Match::Team* defense, std::vector<Match::xChangeData>& changes) {
        const PlayerPtr out = defense->pitcher();
        const PlayerPtr in = defense->pitchers[5];
        // A failed assertion leaves this helper only, not the test that called it; a test that
        // must stop has to ask HasFatalFailure, as the resume test does.
        ASSERT_TRUE(defense->ChangePlayer(info().inning(), out->cardTID(), in->cardTID()));
        Match::xChangeData change;
        change.seqNO = static_cast<int>(changes.size()) + 1;
        change.inning = static_cast<uint8_t>(info().inning());
        change.outCardTID = out->cardTID();
        change.inCardTID = in->cardTID();
        changes.push_back(change);
    }
    // Half innings in order, each a script played until three outs or its end; the last one may
    // stop early.
    void PlayHalves(const std::vector<std::string>& halves) {
        for (size_t i = 0; i < halves.size(); ++i) {
            std::istringstream in(halves[i]);
            for (std::string token; in >> token;) {
                // P is no plate appearance: it changes the defending side's pitcher and files the
                // change under that side. In the top of an inning that is the home side.
                if (token == "P") {
                    ChangePitcher(gm.defenseTeam(), gm.defenseTeam() == gm.awayTeam.get() ? awayChanges : homeChanges);
                    continue;
                }
                Play(token);
            }
            // The last script is left as it stands, so outs, runners and count survive for
            // Progress to read. Each earlier one must have made exactly three outs, and its
            // runners are cleared before the sides change.
            if (i + 1 < halves.size()) {
                ASSERT_EQ(info().outCount, 3) << halves[i];
                bases = {};
                info().ChangeInning();
            }
        }
    }

    // One side's kept progress as the match server keeps it.
    xTeamLoadInfo Kept(const Match::Team& team, const Match::GameKeeper::TeamData& data,
                       const std::vector<Match::xChangeData>& changes) {
        xTeamLoadInfo kept;
        const bool away = team.fieldType() == FieldType::Away;
        kept.userID = team.userCode;
        kept.teamTID = team.teamInfo->teamTID;
        // Lists each inning up to the limit, played or not, so the loader also receives rows with
        // 0 runs and has to cope with them.
        for (int inning = 1; inning <= info().inningLimit(); ++inning) {
            const int score = info().gameScore->GetInningScore(inning, away);
            kept.inningScore.push_back({static_cast<uint16_t>(inning), static_cast<uint16_t>(score)});
        }
        const Match::BaseRecord& line = *(away ? info().gameScore->awayRecord() : info().gameScore->homeRecord());
        kept.hitCount = line.hits;
        kept.ballCount = line.balls;
        kept.errorCount = line.errors;
        // The count of the pitcher now on the mound, not of the whole side. After a change, the
        // starter's pitches are not in it.
        kept.pitchCount = team.pitcher()->pitchCount;
        kept.batterIndex = team.curBattingOrder;
        const Match::TeamRecorder& recorder = away ? *gm.gameRecorder->awayTeam : *gm.gameRecorder->homeTeam;
        kept.holdCondition = recorder.holdCondition;
        // The record rows come from what the keeper has gathered for this side, not from the
        // recorders, so comparing the restored recorders with the played ones also tests the
        // keeper.
        for (const auto& e : data.batters)
            kept.batterRecords.push_back({e.cardUID, e.cardTID, static_cast<int>(e.type), e.value});
        for (const auto& e : data.pitchers)
            kept.pitcherRecords.push_back({e.cardUID, e.cardTID, static_cast<int>(e.type), e.value});
        // A streak travels as one packed number and is unpacked here into the value the loader
        // takes.
        for (const auto& e : data.streaks)
            kept.streakRecords.emplace_back(e.cardTID, static_cast<int>(e.type),
                                            StreakRecord::Value::FromPacked(static_cast<uint32_t>(e.value)));
        kept.changeDatas = changes;
        // The cards with the slots they started the match in.
        for (const auto& card : team.teamInfo->players) {
            Match::xPlayerData player;
            player.uniqueID = card->cardUID;
            player.cardTID = card->cardTID();
            player.batter_idx = card->batterIndex;
            player.batter_pos = card->batterPosition;
            player.pitcher_idx = card->pitcherIndex;
            player.pitcher_pos = card->pitcherPosition;
            kept.players.push_back(player);
        }
        return kept;
    }
    // Base 0 is first and 2 is third. An empty base gives a default runner. The lookup with at()
    // would throw for an unknown card, but whoever is on base came there through Play, which
    // enters him in the map.
    Match::xRunnerData RunnerOn(int base) const {
        Match::xRunnerData runner;
        if (!bases[static_cast<size_t>(base)]) return runner;
        runner.cardTID = bases[static_cast<size_t>(base)]->cardTID();
        runner.pitcherTID = reachedAgainst.at(runner.cardTID);
        return runner;
    }
    // The progress of the match so far; the team slots are the ones the cards started with.
    std::shared_ptr<GameLoader> Progress() {
        // Reads the played match as it stands at the call, so it belongs after PlayHalves. Nothing
        // sets isContinue or the network mode here; a test that needs them sets them on the
        // returned loader.
        auto loader = std::make_shared<GameLoader>();
        loader->playInning = info().inning();
        loader->playInningType = info().inningType();
        loader->outCount = info().outCount;
        loader->ballCount = info().ballCount;
        loader->strikeCount = info().strikeCount;
        loader->awayTeamInfo = Kept(*gm.awayTeam, gm.gameKeeper->awayData, awayChanges);
        loader->homeTeamInfo = Kept(*gm.homeTeam, gm.gameKeeper->homeData, homeChanges);
        loader->runner_01base = RunnerOn(0);
        loader->runner_02base = RunnerOn(1);
        loader->runner_03base = RunnerOn(2);
        loader->winPitcherID = gm.gameRecorder->winPitcherUID();
        loader->losePitcherID = gm.gameRecorder->losePitcherUID();
        loader->savePitcherID = gm.gameRecorder->savePitcherUID();
        // A clone gives the loader a log object of its own, apart from the one the played match
        // goes on holding.
        loader->gameSituation = gm.gameSituation->Clone();
        return loader;
    }

    // A freshly built match of the same two sides.
    void BuildResumed() {
        // Limits of nine innings and twelve with extra innings. The teams are in place before the
        // recorder is initialized.
        Match::SetInfo setInfo;
        setInfo.endInning = 9;
        setInfo.extendedInning = 12;
        resumed.gameInfo->Reset(setInfo);
        resumed.awayTeam = SideOf(match_test::kClubA, FieldType::Away, 11, true);
        resumed.homeTeam = SideOf(match_test::kClubB, FieldType::Home, 22, false);
        resumed.gameRecorder = std::make_unique<Match::GameRecorder>(&resumed);
        ASSERT_TRUE(resumed.gameRecorder->Initialize());
        // From here on, code that goes through the global instance works on the resumed match.
        // Scripts for the played match therefore have to be finished before this call.
        Match::Instance::gameMgr = &resumed;
    }
    // Uses EXPECT because an ASSERT can't be used in a function that returns a value. The team is
    // tied to the resumed manager, not to the played one.
    std::unique_ptr<Match::Team> SideOf(int club, FieldType side, int userCode, bool mine) {
        auto teamInfo = testing_support::ClubTeamInfo(club, side, {.userCode = userCode, .mine = mine});
        auto team = std::make_unique<Match::Team>(&resumed);
        EXPECT_TRUE(team->Initialize(teamInfo));
        return team;
    }

    // Batter's card to the card of the pitcher he last faced; RunnerOn reads it.
    std::map<int, int> reachedAgainst;
    // The pitching changes of each side in the order they were made, which also gives their
    // sequence numbers.
    std::vector<Match::xChangeData> awayChanges;
    std::vector<Match::xChangeData> homeChanges;
    // The match the progress is loaded into. It shares no team or recorder with the played match,
    // so equal values must have come through the loader.
    Match::GameManager resumed;
};

// Pairs the recorders by position, so both sides must hold the same cards in the same order; the
// size and card checks stop the comparison as soon as that fails.
void ExpectSameRecorders(const Match::TeamRecorder& played, const Match::TeamRecorder& restored) {
    ASSERT_EQ(played.playerRecorders.size(), restored.playerRecorders.size());
    for (size_t i = 0; i < played.playerRecorders.size(); ++i) {
        const Match::PlayerRecorder& a = *played.playerRecorders[i];
        const Match::PlayerRecorder& b = *restored.playerRecorders[i];
        SCOPED_TRACE(a.cardTID);
        ASSERT_EQ(a.cardTID, b.cardTID);
        EXPECT_EQ(a.batterRecord.record, b.batterRecord.record);
        EXPECT_EQ(a.pitcherRecord.record, b.pitcherRecord.record);
        EXPECT_EQ(a.batterRecord.order, b.batterRecord.order);
        EXPECT_EQ(a.pitcherRecord.order, b.pitcherRecord.order);
        // Either both cards have a streak record or neither has; this has to hold before the one
        // below is followed.
        ASSERT_EQ(a.streakRecord != nullptr, b.streakRecord != nullptr);
        if (a.streakRecord) {
            EXPECT_TRUE(a.streakRecord->record == b.streakRecord->record);
        }
    }
    EXPECT_EQ(played.record->hits, restored.record->hits);
    EXPECT_EQ(played.record->balls, restored.record->balls);
    EXPECT_EQ(played.record->errors, restored.record->errors);
    EXPECT_EQ(played.holdCondition, restored.holdCondition);
}

// Five half innings and the sixth stopped at one out with runners on first and second; the home
// side changed pitchers in the third.
const std::vector<std::string> kMidGame = {
    "S1 HR K GO K",       // top 1: 2 runs
    "BB S2 GO K K",       // bottom 1: 1 run
    "K K GO",             // top 2
    "S1 K S1 S1 K GO",    // bottom 2: 1 run
    "P BB S1 S2 K K GO",  // top 3: reliever, 2 runs
    "S1 BB K",            // bottom 3, one out, runners on first and second
};

// Loads the kept progress into a new match and compares the two piece by piece. The scripts leave
// the away side ahead 4 to 2, and each side has sent up fourteen batters, so both orders have gone
// past the ninth man and begun again.
TEST_F(KeptGameTest, ResumeGivesTheLiveStateTheMatchHadWhenItWasKept) {
    StartGame();
    PlayHalves(kMidGame);
    // An assertion that fails inside PlayHalves returns from that helper alone, so the test stops
    // here itself.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(info().inning(), 3);
    ASSERT_EQ(info().inningType(), InningType::Bottom);
    ASSERT_EQ(info().outCount, 1);
    ASSERT_TRUE(bases[0] && bases[1] && !bases[2]);

    std::shared_ptr<GameLoader> loader = Progress();
    BuildResumed();
    // BuildResumed makes no game state, so this test adds one before loading, to read the
    // requested next state from it.
    resumed.gameState = std::make_unique<Match::GameState>(&resumed);
    ASSERT_TRUE(loader->ApplyMatchGame(&resumed, true));
    // The next state is the stadium intro although the match stands in the middle of an inning;
    // going straight on to a batter takes isContinue, as the state table further down shows.
    EXPECT_EQ(resumed.GetNextGameState(), Match::GameStateType::StadiumIntro);
    // The replayed log and records count as sent.
    EXPECT_TRUE(resumed.gameKeeper->awayData.batters.empty());
    EXPECT_EQ(resumed.gameKeeper->sentSituationCount, gm.gameSituation->count());

    const Match::GameInfo& live = *resumed.gameInfo;
    EXPECT_EQ(live.inning(), 3);
    EXPECT_EQ(live.inningType(), InningType::Bottom);
    EXPECT_EQ(live.outCount, 1);
    EXPECT_EQ(live.ballCount, info().ballCount);
    EXPECT_EQ(live.strikeCount, info().strikeCount);
    EXPECT_EQ(live.awayScore(), info().awayScore());
    EXPECT_EQ(live.homeScore(), info().homeScore());
    // Runs on to the twelfth inning, so innings not yet played must agree as well as the three
    // with scripts.
    for (int inning = 1; inning <= 12; ++inning) {
        for (InningType half : {InningType::Top, InningType::Bottom}) {
            EXPECT_EQ(live.gameScore->GetInningScore(inning, half), info().gameScore->GetInningScore(inning, half))
                << inning << " " << engine::EnumName(half);
        }
    }
    // Only innings with runs are written.
    EXPECT_EQ(live.gameScore->awayInningScore().scores.size(), 2u);

    // Players: the reliever pitches with the pitch count kept, the order goes on.
    ASSERT_EQ(resumed.homeTeam->pitcher()->cardTID(), gm.homeTeam->pitcher()->cardTID());
    EXPECT_EQ(resumed.homeTeam->pitcher()->pitchCount, gm.homeTeam->pitcher()->pitchCount);
    // Stamina used is rebuilt from the pitch count at one for each pitch.
    EXPECT_EQ(resumed.homeTeam->pitcher()->useStaminaTotal, static_cast<float>(gm.homeTeam->pitcher()->pitchCount));
    EXPECT_EQ(resumed.awayTeam->curBattingOrder, gm.awayTeam->curBattingOrder);
    EXPECT_EQ(resumed.homeTeam->curBattingOrder, gm.homeTeam->curBattingOrder);

    // Records and pitchers of record.
    ExpectSameRecorders(*gm.gameRecorder->awayTeam, *resumed.gameRecorder->awayTeam);
    ExpectSameRecorders(*gm.gameRecorder->homeTeam, *resumed.gameRecorder->homeTeam);
    EXPECT_EQ(resumed.gameRecorder->winPitcherUID(), gm.gameRecorder->winPitcherUID());
    EXPECT_EQ(resumed.gameRecorder->losePitcherUID(), gm.gameRecorder->losePitcherUID());
    // The side in the lead has to come back too, not only the score: here it is the away side.
    EXPECT_EQ(resumed.gameRecorder->leadTeam, gm.gameRecorder->leadTeam);

    // The runners are charged to the pitcher they reached against.
    const auto runner = resumed.homeTeam->FindBatter(bases[1]->cardTID());
    // The two matches have separate player objects, so the runner is found by his card. He singled
    // at the start of the third and was moved to second by the walk.
    ASSERT_TRUE(runner && runner->recorder && runner->recorder->opponentPitcher);
    EXPECT_EQ(runner->recorder->opponentPitcher->cardTID, loader->runner_02base.pitcherTID);

    // The situation log replayed.
    ASSERT_EQ(resumed.gameSituation->count(), gm.gameSituation->count());
    for (int i = 0; i < gm.gameSituation->count(); ++i) {
        EXPECT_EQ(resumed.gameSituation->Item(i)->sequence, gm.gameSituation->Item(i)->sequence);
        EXPECT_EQ(resumed.gameSituation->Item(i)->cardTID, gm.gameSituation->Item(i)->cardTID);
    }
    EXPECT_TRUE(LogContains("[LOADER] Match(0) game loading success!"));
}

// In network mode the change of pitcher is still applied, so the reliever stands on the mound, but
// inning, outs, score, log and hit records stay those of a new match.
TEST_F(KeptGameTest, NetworkModeAppliesOnlyThePlayers) {
    StartGame();
    PlayHalves(kMidGame);
    std::shared_ptr<GameLoader> loader = Progress();
    loader->isNetMode = true;
    // With the pitch count and batting index zeroed in the kept data, the reliever is expected
    // with 0 pitches.
    loader->homeTeamInfo.pitchCount = 0;
    loader->homeTeamInfo.batterIndex = 0;
    BuildResumed();
    ASSERT_TRUE(loader->ApplyMatchGame(&resumed, true));
    EXPECT_EQ(resumed.homeTeam->pitcher()->cardTID(), gm.homeTeam->pitcher()->cardTID());
    EXPECT_EQ(resumed.homeTeam->pitcher()->pitchCount, 0);
    EXPECT_EQ(resumed.gameInfo->inning(), 1);
    EXPECT_EQ(resumed.gameInfo->inningType(), InningType::Top);
    EXPECT_EQ(resumed.gameInfo->outCount, 0);
    EXPECT_EQ(resumed.gameInfo->awayScore(), 0);
    EXPECT_EQ(resumed.gameSituation->count(), 0);
    for (const auto& rec : resumed.gameRecorder->awayTeam->playerRecorders)
        EXPECT_EQ(rec->batterRecord.HIT(), 0) << rec->cardTID;
}

// Bad rows are passed over one at a time with a log line, while the load itself succeeds and the
// good row beside them still counts.
TEST_F(KeptGameTest, OutOfRangeRecordsFromTheServerAreRefused) {
    StartGame();
    BuildResumed();
    GameLoader loader;
    const auto batter = resumed.awayTeam->FindBatterByIndex(0);
    const auto pitcher = resumed.homeTeam->pitcher();
    struct Bad {
        int type;
        bool batter;
    };
    // Covers values below zero as well as 18 and a very large one. Batter rows go to the away side
    // and pitcher rows to the home side, each with a card that does belong there, so that only the
    // type can be the reason for refusal.
    for (Bad bad : {Bad{18, true}, Bad{-1, true}, Bad{1000000, true}, Bad{18, false}, Bad{-5, false}}) {
        auto& list = bad.batter ? loader.awayTeamInfo.batterRecords : loader.homeTeamInfo.pitcherRecords;
        const int card = bad.batter ? batter->cardTID() : pitcher->cardTID();
        list.push_back({0, card, bad.type, 7});
    }
    // The one valid row: two doubles. Each refused batter row carries the value 7, so a single one
    // slipping through would show in the sum below.
    loader.awayTeamInfo.batterRecords.push_back({0, batter->cardTID(), static_cast<int>(BType::Hit2), 2});
    // The streak row has a known card but a type, 10, that the streak record refuses.
    loader.awayTeamInfo.streakRecords.emplace_back(batter->cardTID(), 10, 3);
    loader.awayTeamInfo.batterRecords.push_back({0, 987654, static_cast<int>(BType::Hit1), 1}); // not on the side
    ASSERT_TRUE(loader.ApplyMatchGame(&resumed, true));
    EXPECT_TRUE(LogContains("[RECORD] batter record type(18) of card("));
    EXPECT_TRUE(LogContains("[RECORD] batter record type(-1) of card("));
    EXPECT_TRUE(LogContains("[RECORD] pitcher record type(-5) of card("));
    EXPECT_TRUE(LogContains("[RECORD] streak record type(10) of card("));
    EXPECT_EQ(batter->recorder->batterRecord.GetRecord(BType::Hit2), 2);
    // Adding up the whole record catches a value stored under a wrong type, which a look at Hit2
    // alone would miss. The Game counter is added to the expected sum because entering the match
    // sets it, not the server's rows.
    int total = 0;
    for (int v : batter->recorder->batterRecord.record) total += v;
    EXPECT_EQ(total, 2 + batter->recorder->batterRecord.GetRecord(BType::Game));

    // The result rebuild refuses them the same way.
    Match::DataManager dataMgr(Match::GameMode::BasicMatch);
    dataMgr.Initialize();
    // The result is rebuilt from the kept players and not from a team, so the batter has to be
    // listed here with his place in the order.
    loader.awayTeamInfo.players = {};
    Match::xPlayerData player;
    player.cardTID = batter->cardTID();
    player.batter_idx = 0;
    loader.awayTeamInfo.players.push_back(player);
    ASSERT_TRUE(loader.ApplyMatchResult(&dataMgr));
    const auto record = dataMgr.gameResult->awayTeamRecord->FindBatterRecord(0, batter->cardTID());
    ASSERT_TRUE(record);
    // The rebuilt record starts empty and has no Game counter from entering a match, so the sum is
    // exactly the two doubles.
    int sum = 0;
    for (int v : record->record) sum += v;
    EXPECT_EQ(sum, 2);
    EXPECT_TRUE(LogContains("[RECORD] batter.(987654) find is failed!"));
}

// Without a designated hitter the pitcher bats ninth without a batting place of his own: the
// result keeps his plate appearances in the ninth place after its batter, not dropped.
TEST_F(KeptGameTest, APitcherWhoBattedWithoutABattingPlaceKeepsHisRecordsInTheResult) {
    // Card 501 holds the ninth place, index 8 counted from 0. Card 502 is the starting pitcher
    // with batting index -1, yet has batter rows, and that combination has to find a place.
    GameLoader loader;
    Match::xPlayerData ninth;
    ninth.cardTID = 501;
    ninth.batter_idx = 8;
    Match::xPlayerData pitcher;
    pitcher.cardTID = 502;
    pitcher.batter_idx = -1;
    pitcher.pitcher_idx = 0;
    loader.awayTeamInfo.players = {ninth, pitcher};
    loader.awayTeamInfo.batterRecords = {{0, 501, static_cast<int>(BType::Bat), 1},
                                         {0, 502, static_cast<int>(BType::Bat), 3},
                                         {0, 502, static_cast<int>(BType::StrikeOut), 2}};
    Match::DataManager dataMgr(Match::GameMode::BasicMatch);
    dataMgr.Initialize();
    // The last check asks that a message is absent, so older lines have to go before the load.
    engine::Log::Clear();
    ASSERT_TRUE(loader.ApplyMatchResult(&dataMgr));
    const auto record = dataMgr.gameResult->awayTeamRecord->FindBatterRecord(0, 502);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetRecord(BType::Bat), 3);
    EXPECT_EQ(record->GetRecord(BType::StrikeOut), 2);
    // He shares place 8 with card 501, who has order 1 there, so the pitcher comes second.
    EXPECT_EQ(record->lineup, 8);
    EXPECT_EQ(record->order, 2);
    EXPECT_EQ(record->position, static_cast<uint8_t>(PlayerPosition::P));
    EXPECT_FALSE(LogContains("find is failed"));
}

// One kept player and the orders expected for him. An expected order of 0 means he has not entered
// the match in that role; 1 means he started in it.
struct OrderCase {
    int batterIdx;
    int pitcherIdx;
    // Gives the card a pitching row. That row, not the slot, makes a rotation pitcher the starter:
    // slot 1 without one expects 0, slot 0 with one expects 1.
    bool pitched;
    int battingOrder;
    int pitchingOrder;
};

// Slots as the codec carries them: -1 none, 0-8 the order, 9-14 the bench, pitchers 0-4 the
// rotation and 5-10 the bullpen.
const OrderCase kOrders[] = {
    {0, -1, false, 1, 0},  {8, -1, false, 1, 0}, {9, -1, false, 0, 0}, {14, -1, false, 0, 0},
    {-1, 1, false, 0, 0},  {-1, 0, true, 0, 1},  {-1, 5, false, 0, 0}, {-1, 10, false, 0, 0},
};

// Orders are written into the side's own player list. The first pass has only the starting slots,
// the second adds changes made during the match.
TEST(GameLoaderOrderTest, BattingAndPitchingOrdersFromTheSlots) {
    GameLoader loader;
    xTeamLoadInfo side;
    // Cards run from 101 in the table's order, so 102 bats in slot 8, 106 is the starter, and 107
    // and 108 are the bullpen men.
    int card = 100;
    for (const OrderCase& c : kOrders) {
        Match::xPlayerData player;
        player.cardTID = ++card;
        player.batter_idx = c.batterIdx;
        player.pitcher_idx = c.pitcherIdx;
        side.players.push_back(player);
        if (c.pitched) side.pitcherRecords.push_back({0, card, static_cast<int>(PType::Outs), 3});
    }
    ASSERT_TRUE(loader.SetPlayerOrder(side));
    for (size_t i = 0; i < std::size(kOrders); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(side.players[i].batter_order, kOrders[i].battingOrder);
        EXPECT_EQ(side.players[i].pitcher_order, kOrders[i].pitchingOrder);
    }

    // A pinch hitter for slot 8 and two relievers after the starter.
    side.changeDatas = {{1, 5, 110, 102}, {2, 6, 107, 106}, {3, 8, 108, 107}};
    // The pinch hitter comes from bench slot 11 and replaces card 102, according to the first
    // change.
    Match::xPlayerData hitter;
    hitter.cardTID = 110;
    hitter.batter_idx = 11;
    side.players.push_back(hitter);
    // Runs on the same list again, so the pass has to work on players that already carry orders
    // from the first one.
    ASSERT_TRUE(loader.SetPlayerOrder(side));
    EXPECT_EQ(side.players[8].batter_order, 2);
    // A substitute takes over the slot of the man he replaces: 11 becomes 8 for the hitter, and 5
    // becomes 0 for the reliever who follows the starter.
    EXPECT_EQ(side.players[8].batter_idx, 8);
    EXPECT_EQ(side.players[6].pitcher_order, 2);
    EXPECT_EQ(side.players[6].pitcher_idx, 0);
    // Changes chain. Card 108 replaces 107, who himself came in for 106, so he is third on the
    // mound.
    EXPECT_EQ(side.players[7].pitcher_order, 3);
    EXPECT_EQ(GameLoader::GetPitcher(3, side.players)->cardTID, 108);
    EXPECT_EQ(GameLoader::GetBatter(8, 2, side.players)->cardTID, 110);
    // Slot 8 has had two men, so asking for a third gives null, as does an unknown card below.
    EXPECT_EQ(GameLoader::GetBatter(8, 3, side.players), nullptr);
    EXPECT_EQ(GameLoader::GetPlayer(999, side.players), nullptr);

    // A side without players can't be ordered, and the call says so by returning false.
    xTeamLoadInfo empty;
    EXPECT_FALSE(loader.SetPlayerOrder(empty));
}

// Rebuilds the result from the kept numbers alone and checks it against the recorders of the match
// that was played. The match is stopped in the third, so the finishing inning must come from the
// progress and not from the inning limit.
TEST_F(KeptGameTest, ResultIsRebuiltFromTheFinalNumbers) {
    StartGame();
    PlayHalves(kMidGame);
    std::shared_ptr<GameLoader> loader = Progress();
    loader->mvpPlayerID = gm.awayTeam->FindBatterByIndex(1)->cardTID();
    // A number picked to be recognized: the save pitcher is expected back exactly as the loader
    // carries it.
    loader->savePitcherID = 4242;
    // The server sends no streaks for the computer's side.
    loader->homeTeamInfo.streakRecords.clear();

    Match::DataManager dataMgr(Match::GameMode::BasicMatch);
    dataMgr.Initialize();
    // The inning limits are set before the result is applied, because they decide which innings
    // the scoreboard accepts.
    dataMgr.setInfo->endInning = 9;
    dataMgr.setInfo->extendedInning = 12;
    ASSERT_TRUE(loader->ApplyMatchResult(&dataMgr));
    const Match::GameResult& result = *dataMgr.gameResult;

    EXPECT_EQ(result.finishInning, 3);
    EXPECT_EQ(result.finishInningType, InningType::Bottom);
    ASSERT_TRUE(result.gameScore);
    EXPECT_EQ(result.gameScore->inning(), 3);
    EXPECT_EQ(result.gameScore->inningType(), InningType::Bottom);
    EXPECT_EQ(result.awayScore(), info().awayScore());
    EXPECT_EQ(result.homeScore(), info().homeScore());
    for (int inning = 1; inning <= 3; ++inning) {
        EXPECT_EQ(result.gameScore->GetInningScore(inning, true), info().gameScore->GetInningScore(inning, true));
        EXPECT_EQ(result.gameScore->GetInningScore(inning, false), info().gameScore->GetInningScore(inning, false));
    }
    EXPECT_EQ(result.gameScore->awayRecord()->hits, info().gameScore->awayRecord()->hits);
    EXPECT_EQ(result.gameScore->homeRecord()->balls, info().gameScore->homeRecord()->balls);
    EXPECT_EQ(result.mvpPlayerTID, loader->mvpPlayerID);
    EXPECT_EQ(result.winPitcherTID, gm.gameRecorder->winPitcherUID());
    EXPECT_EQ(result.losePitcherTID, gm.gameRecorder->losePitcherUID());
    EXPECT_EQ(result.savePitcherTID, 4242);
    // The result takes over the loader's own log object; an equal copy would fail here.
    EXPECT_EQ(result.gameSituation, loader->gameSituation);

    // Records per side: the user's with streaks, the computer's without.
    ASSERT_TRUE(result.awayTeamRecord && result.homeTeamRecord);
    EXPECT_TRUE(result.awayTeamRecord->streakRecords.has_value());
    // Without streak rows the optional stays unset, which differs from a set but empty list.
    EXPECT_FALSE(result.homeTeamRecord->streakRecords.has_value());
    EXPECT_EQ(result.awayTeamRecord->userID, 11);
    for (const auto& [team, record] : {std::pair{gm.gameRecorder->awayTeam.get(), result.awayTeamRecord},
                                       std::pair{gm.gameRecorder->homeTeam.get(), result.homeTeamRecord}}) {
        // No batter was replaced in the scripts, so there is one record for each of the nine
        // places, and each has order 1 below.
        EXPECT_EQ(record->batterRecords.size(), 9u);
        for (const auto& played : team->playerRecorders) {
            SCOPED_TRACE(played->cardTID);
            // Cards that took no part as batters are skipped here, since a result record is not
            // expected for them; the same card is tested again for pitching below.
            if (played->batterRecord.isGamePlay()) {
                const auto rebuilt = record->FindBatterRecord(0, played->cardTID);
                ASSERT_TRUE(rebuilt);
                // Entering a match is not a kept counter.
                for (int type = 1; type < 15; ++type)
                    EXPECT_EQ(rebuilt->Item(type), played->batterRecord.Item(type)) << engine::EnumName(BType(type));
                EXPECT_EQ(rebuilt->lineup, played->batterRecord.lineup);
                EXPECT_EQ(rebuilt->order, 1);
            }
            if (played->pitcherRecord.isGamePlay()) {
                const auto rebuilt = record->FindPitcherRecord(0, played->cardTID);
                ASSERT_TRUE(rebuilt);
                for (int type = 1; type < 18; ++type)
                    EXPECT_EQ(rebuilt->Item(type), played->pitcherRecord.Item(type)) << engine::EnumName(PType(type));
                // The starter pitches first as SP, the reliever second as RP.
                EXPECT_EQ(rebuilt->order, played->pitcherRecord.order);
                // The position follows from the order: 1 is the starter, and whoever comes later
                // is a reliever.
                EXPECT_EQ(rebuilt->position, static_cast<uint8_t>(rebuilt->order == 1 ? PlayerPosition::SP
                                                                                         : PlayerPosition::RP));
            }
        }
        // The side's line comes from the team batter and pitcher records.
        const BatterRecord sum = record->GetTeamBatterRecord();
        const Match::BaseRecord& line = *(record == result.awayTeamRecord ? result.gameScore->awayRecord()
                                                                           : result.gameScore->homeRecord());
        EXPECT_EQ(line.hits, sum.HIT());
        EXPECT_EQ(line.balls, sum.BSD());
    }
    // The one P in the scripts falls in the top of the third, when the home side is in the field,
    // so home used two pitchers and away one.
    EXPECT_EQ(result.homeTeamRecord->pitcherRecords.size(), 2u);
    EXPECT_EQ(result.awayTeamRecord->pitcherRecords.size(), 1u);
}

// With no changes listed, two rotation pitchers are candidates. The first row whose card is on the
// side decides: 503 is passed over, 501 becomes the starter, and 502 gets no record because he has
// no rows.
TEST(GameLoaderResultTest, WithoutAPitchingChangeTheStarterIsMadeFromHisFirstValue) {
    GameLoader loader;
    Match::xPlayerData starter;
    starter.cardTID = 501;
    starter.pitcher_idx = 2;
    Match::xPlayerData other;
    other.cardTID = 502;
    other.pitcher_idx = 3;
    loader.homeTeamInfo.players = {starter, other};
    loader.homeTeamInfo.pitcherRecords = {{0, 503, static_cast<int>(PType::Outs), 2}, // not on the side
                                          {0, 501, static_cast<int>(PType::Outs), 27},
                                          {0, 501, static_cast<int>(PType::PStrikeOut), 9}};
    // Three rows, of which one ends up on the scoreboard: the 2 runs of the fourth inning.
    loader.homeTeamInfo.inningScore = {{1, 0}, {4, 2}, {40, 3}};
    Match::DataManager dataMgr(Match::GameMode::BasicMatch);
    dataMgr.Initialize();
    dataMgr.setInfo->endInning = 9;
    dataMgr.setInfo->extendedInning = 12;
    ASSERT_TRUE(loader.ApplyMatchResult(&dataMgr));
    const auto& record = *dataMgr.gameResult->homeTeamRecord;
    ASSERT_EQ(record.pitcherRecords.size(), 1u);
    EXPECT_EQ(record.pitcherRecords[0]->cardTID, 501);
    EXPECT_EQ(record.pitcherRecords[0]->order, 1);
    EXPECT_EQ(record.pitcherRecords[0]->position, static_cast<uint8_t>(PlayerPosition::SP));
    // The second row for the same card goes into the record the first one made, so the list still
    // holds one pitcher.
    EXPECT_EQ(record.pitcherRecords[0]->GetRecord(PType::PStrikeOut), 9);
    // Inning 40 lies outside the scoreboard and is refused; 0 runs are not written.
    EXPECT_EQ(dataMgr.gameResult->homeScore(), 2);
    EXPECT_EQ(dataMgr.gameResult->gameScore->homeInningScore().scores.size(), 1u);
    // No log kept: the cleared log stays.
    EXPECT_EQ(dataMgr.gameResult->gameSituation, nullptr);
}

} // namespace

namespace {

// A point at which a match was kept and the state the loader should request from there.
struct StateCase {
    int inning;
    InningType half;
    int outs;
    // Runs scored by the home side, not home runs hit. The away side has none in these rows.
    int homeRuns;
    // True when the user goes straight on with the match; false sends him through the stadium
    // intro first.
    bool isContinue;
    Match::GameStateType expected;
};

// Rows one and two differ only in the inning: a home lead after three outs in the top ends the
// match in the ninth but only changes sides in the fifth. Rows three and four differ only in
// isContinue.
const StateCase kStates[] = {
    // Home ahead after the top of the ninth: over, even when the user continues.
    {9, InningType::Top, 3, 2, true, Match::GameStateType::GameEnd},
    {5, InningType::Top, 3, 2, true, Match::GameStateType::ChangeInning},
    {5, InningType::Bottom, 1, 0, true, Match::GameStateType::BatterAdmission},
    {5, InningType::Bottom, 1, 0, false, Match::GameStateType::StadiumIntro},
};

// A lighter fixture than the one above: no teams and no recorder are built, so the loader runs
// here on game info and the bare manager.
class LoaderStateTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Vark::Mechanism::Instance::Initialize();
    }
    // Takes things down in the reverse order of SetUp, with the mechanism instance going while the
    // engine is still up.
    void TearDown() override {
        Vark::Mechanism::Instance::Destroy();
        EngineFixture::TearDown();
    }
};

TEST_F(LoaderStateTest, StateAfterTheKeptProgress) {
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(c.inning * 10 + c.outs);
        // A new manager for each row, so neither the score nor a requested state carries over.
        Match::GameManager gm;
        Match::SetInfo setInfo;
        setInfo.endInning = 9;
        setInfo.extendedInning = 12;
        gm.gameInfo->Reset(setInfo);
        gm.gameState = std::make_unique<Match::GameState>(&gm);
        GameLoader loader;
        loader.isContinue = c.isContinue;
        loader.playInning = c.inning;
        loader.playInningType = c.half;
        loader.outCount = c.outs;
        // The runs are all booked in the first inning, since only the total decides the state.
        // With 0 the match is level.
        loader.homeTeamInfo.inningScore = {{1, static_cast<uint16_t>(c.homeRuns)}};
        ASSERT_TRUE(loader.ApplyMatchGame(&gm, true));
        EXPECT_EQ(gm.GetNextGameState(), c.expected);
    }
}

// A normal game takes the pattern kept with the progress, a quick one leaves the manager's pattern
// alone. Both take the inning.
TEST_F(LoaderStateTest, OutsideTheSimulatorThePlayPatternIsCopied) {
    for (Match::PlayType playType : {Match::PlayType::Play, Match::PlayType::Quick}) {
        Match::GameManager gm;
        Match::SetInfo setInfo;
        setInfo.endInning = 9;
        setInfo.extendedInning = 12;
        gm.gameInfo->Reset(setInfo);
        gm.userPlayPattern = std::make_shared<UserPlayPattern>();
        GameLoader loader;
        loader.playType = playType;
        loader.playInning = 2;
        loader.userPlayPattern = std::make_shared<UserPlayPattern>();
        // Marks one entry of the kept pattern. The manager's own pattern has 0 there, so 7
        // afterwards means copied and 0 means left as it was.
        loader.userPlayPattern->directionHitBall()[0].direction[0] = 7;
        // Passes false, where the other tests pass true; the pattern is checked for this case.
        ASSERT_TRUE(loader.ApplyMatchGame(&gm, false));
        EXPECT_EQ(gm.gameInfo->inning(), 2);
        // A quick match keeps its own pattern.
        EXPECT_EQ(gm.userPlayPattern->directionHitBall()[0].direction[0], playType == Match::PlayType::Quick ? 0 : 7);
    }
}

} // namespace
