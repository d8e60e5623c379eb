// Whole matches run by the statistical simulator, checked against the box-score rules: the runs
// of the scoreboard, the recorders and the situation log agree, every run and run batted in is
// counted once, the outs and pitchers of record add up, and no runner goes missing.
#include "match/live/GameSituation.h"
#include "match/records/PlayerRecorder.h"
#include "match/records/TeamRecorder.h"
#include "testing/RecordSums.h"
#include "testing/SimulatedGameFixture.h"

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
    // The away side is the user's: everything is logged.
    const Match::GameSituation& log = *gm->gameSituation;
    match_test::ExpectBoxScoreAddsUp(board, rec, log, info().outCount, {GameSituationType::SF});
    auto both = [&](BType type) { return Sum(*rec.awayTeam, type) + Sum(*rec.homeTeam, type); };
    int rbi = 0;
    for (const auto& entry : log.lstInfo)
        if (entry->situation != GameSituationType::SB) rbi += entry->extraValue;
    EXPECT_EQ(rbi, both(BType::RBI));
    // Every batter who reached base was there to be moved on.
    EXPECT_FALSE(LogContains("주자가 없다???"));
}

const MatchCase kMatches[] = {{1, 2, 11}, {3, 17, 12}, {20, 27, 13}, {27, 20, 14}, {8, 30, 15}, {12, 5, 16},
                              {4, 9, 17},  {29, 1, 18}, {15, 22, 19}, {6, 24, 20}};
INSTANTIATE_TEST_SUITE_P(Simulator, SimulatedGames, testing::ValuesIn(kMatches),
                         [](const testing::TestParamInfo<MatchCase>& info) {
                             return "Club" + std::to_string(info.param.away) + "AtClub" +
                                    std::to_string(info.param.home);
                         });

} // namespace
