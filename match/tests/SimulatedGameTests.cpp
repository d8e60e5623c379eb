// Whole matches run by the statistical simulator, checked against the box-score rules: the runs
// of the scoreboard, the recorders and the situation log agree, every run and run batted in is
// counted once, and the outs and pitchers of record add up.
#include "match/GameSituation.h"
#include "match/PlayerRecorder.h"
#include "match/TeamRecorder.h"
#include "match/tests/RecordSums.h"
#include "match/tests/SimulatedGameFixture.h"

#include <initializer_list>

namespace {

using match_test::CountIn;
using match_test::Sum;

using BType = BatterRecord::Type;
using PType = PitcherRecord::Type;
using Match::GameSituationType;

struct MatchCase {
    int away;
    int home;
    uint64_t seed;
};

class SimulatedGames : public match_test::SimulatedGameTest, public testing::WithParamInterface<MatchCase> {};

TEST_P(SimulatedGames, BoxScoreHoldsAfterTheLastOut) {
    const MatchCase& c = GetParam();
    StartGame(c.away, c.home, c.seed);
    ASSERT_FALSE(HasFatalFailure());
    // Every turn's runs go to the scoreboard once.
    int turnRuns = 0;
    SimulationTurnResult result = SimulationTurnResult::_NONE;
    for (int turn = 0; turn < 2000 && result != SimulationTurnResult::_GAME_END; ++turn) {
        const int before = info().awayScore() + info().homeScore();
        simulator->GameUpdate(result);
        const int runs = Vark::Orv3::Simulator::GetScore(simulator->simulationResult);
        turnRuns += runs;
        EXPECT_EQ(info().awayScore() + info().homeScore(), before + runs) << turn;
        EXPECT_EQ(result == SimulationTurnResult::_SCORE, runs > 0 && !simulator->isSteal) << turn;
    }
    ASSERT_EQ(result, SimulationTurnResult::_GAME_END);
    ASSERT_TRUE(info().IsGameEnd());
    simulator->GameFinish();

    const Match::GameScoreboard& board = *info().gameScore;
    EXPECT_EQ(board.awayScore() + board.homeScore(), turnRuns);
    const Match::GameRecorder& rec = *gm->gameRecorder;
    struct Side {
        const Match::TeamRecorder& team;
        const Match::ScoreInfo& innings;
        const Match::BaseRecord& line;
    };
    const Side sides[] = {{*rec.awayTeam, board.awayInningScore(), *board.awayRecord()},
                          {*rec.homeTeam, board.homeInningScore(), *board.homeRecord()}};
    for (const Side& side : sides) {
        SCOPED_TRACE(side.team.teamTID);
        EXPECT_EQ(side.line.runs, side.innings.GetTotalScore());
        EXPECT_EQ(side.line.runs, Sum(side.team, BType::Runs));
        EXPECT_LE(Sum(side.team, BType::RBI), side.line.runs);
        EXPECT_EQ(side.line.hits, Sum(side.team, BType::Hit1) + Sum(side.team, BType::Hit2) +
                                      Sum(side.team, BType::Hit3) + Sum(side.team, BType::Homerun));
        EXPECT_EQ(side.line.balls, Sum(side.team, BType::Balls) + Sum(side.team, BType::BallD));
        for (const auto& r : side.team.playerRecorders) {
            const BatterRecord& b = r->batterRecord;
            EXPECT_EQ(b.GetRecord(BType::Bat), b.AB() + b.GetRecord(BType::Balls) + b.GetRecord(BType::BallD) +
                                                   b.GetRecord(BType::SacrificeHit))
                << r->cardTID;
            EXPECT_GE(b.GetRecord(BType::StealTry), b.GetRecord(BType::StealSuccess)) << r->cardTID;
        }
    }
    // Three outs per complete half inning in the field, and those of the last half.
    const int before = 3 * (board.inning() - 1);
    const bool endedInTop = board.inningType() == Match::InningType::Top;
    EXPECT_EQ(Sum(*rec.homeTeam, PType::Outs), before + (endedInTop ? info().outCount : 3));
    EXPECT_EQ(Sum(*rec.awayTeam, PType::Outs), before + (endedInTop ? 0 : info().outCount));

    const bool drawn = board.awayScore() == board.homeScore();
    EXPECT_EQ(Sum(*rec.awayTeam, PType::Win) + Sum(*rec.homeTeam, PType::Win), drawn ? 0 : 1);
    EXPECT_EQ(Sum(*rec.awayTeam, PType::Lose) + Sum(*rec.homeTeam, PType::Lose), drawn ? 0 : 1);

    // The log counts what the recorders count (the away side is the user's: everything is logged).
    const Match::GameSituation& log = *gm->gameSituation;
    auto both = [&](BType type) { return Sum(*rec.awayTeam, type) + Sum(*rec.homeTeam, type); };
    EXPECT_EQ(CountIn(log, {GameSituationType::HIT}), both(BType::Hit1));
    EXPECT_EQ(CountIn(log, {GameSituationType::HIT_2B}), both(BType::Hit2));
    EXPECT_EQ(CountIn(log, {GameSituationType::HIT_3B}), both(BType::Hit3));
    EXPECT_EQ(CountIn(log, {GameSituationType::HR}), both(BType::Homerun));
    EXPECT_EQ(CountIn(log, {GameSituationType::BB}), both(BType::Balls));
    EXPECT_EQ(CountIn(log, {GameSituationType::HBP}), both(BType::BallD));
    EXPECT_EQ(CountIn(log, {GameSituationType::SO}), both(BType::StrikeOut));
    EXPECT_EQ(CountIn(log, {GameSituationType::SF}), both(BType::SacrificeHit));
    EXPECT_EQ(CountIn(log, {GameSituationType::SB}), both(BType::StealSuccess));
    EXPECT_EQ(CountIn(log, {GameSituationType::SB, GameSituationType::CS}), both(BType::StealTry));
    int rbi = 0;
    for (const auto& entry : log.lstInfo)
        if (entry->situation != GameSituationType::SB) rbi += entry->extraValue;
    EXPECT_EQ(rbi, both(BType::RBI));
}

const MatchCase kMatches[] = {{1, 2, 11}, {3, 17, 12}, {20, 27, 13}, {27, 20, 14}, {8, 30, 15}, {12, 5, 16},
                              {4, 9, 17},  {29, 1, 18}, {15, 22, 19}, {6, 24, 20}};
INSTANTIATE_TEST_SUITE_P(Simulator, SimulatedGames, testing::ValuesIn(kMatches),
                         [](const testing::TestParamInfo<MatchCase>& info) {
                             return "Club" + std::to_string(info.param.away) + "AtClub" +
                                    std::to_string(info.param.home);
                         });

} // namespace
