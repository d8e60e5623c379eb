// The result page from a finished match: the line-score rows by how the match ended, the totals
// against the scoreboard, the result text by user id, the cards of record, and results the page
// cannot show whole.
#include "gameplay/pages/GameResultUI.h"
#include "model/Utility.h"
#include "testing/MatchPagesFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace pages_test;
using Vark::Orv3::GamePlay::GameResultUI;
using Row = std::vector<int>;

class GameResultPageTest : public MatchPagesTest {
protected:
    // Each row as inning, away, home.
    static std::vector<Row> Rows(const GameResultUI& page) {
        // Plain vectors of int compare whole and are printed by gtest when a row differs, which
        // the page's own score type need not support.
        std::vector<Row> rows;
        for (const auto& score : page.lstScore) rows.push_back({score.inning, score.scoreAway, score.scoreHome});
        return rows;
    }
};

TEST_F(GameResultPageTest, TheLineScoreListsTheInningsAsTheMatchEnded) {
    // A -1 marks a cell with nothing played. With eight home innings the 9th row is {9, 0, -1}; a
    // match called after 7 is padded to nine rows, and the two spare ones carry -1 for the inning
    // number too.
    const struct {
        const char* name;
        std::vector<int> away, home;
        std::vector<Row> rows;
    } cases[] = {
        {"decided in the bottom of the 9th", {0, 1, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 1, 0, 0, 0, 0, 2},
         {{1, 0, 0}, {2, 1, 0}, {3, 0, 0}, {4, 0, 1}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0}, {9, 1, 2}}},
        {"ended after the top of the 9th", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0},
         {{1, 0, 1}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0}, {9, 0, -1}}},
        {"called after 7", {2, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0},
         {{1, 2, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}, {-1, -1, -1}, {-1, -1, -1}}},
    };
    for (const auto& c : cases) {
        engine::Ref<GameResultUI> page = Page<GameResultUI>("GameResultUI");
        // The temporary result dies at the end of this statement, so the rows compared next must
        // be the page's own and not read through the result.
        page->Apply(Result(c.away, c.home).get());
        EXPECT_EQ(Rows(*page), c.rows) << c.name;
    }
    // Twelve innings list twelve rows.
    std::vector<int> twelve(12, 0);
    // The single run sits in the last inning, which makes the last row {12, 1, 0} distinct from
    // the eleven scoreless ones.
    twelve[11] = 1;
    engine::Ref<GameResultUI> page = Page<GameResultUI>("GameResultUI");
    page->Apply(Result(twelve, std::vector<int>(12, 0)).get());
    // Must stop the test on failure, because back() on an empty vector is undefined.
    ASSERT_EQ(page->lstScore.size(), 12u);
    EXPECT_EQ(Rows(*page).back(), (Row{12, 1, 0}));
    EXPECT_EQ(page->scoreListView->Count(), 12);
}

TEST_F(GameResultPageTest, AFinishedMatchShowsTheScoreboardsTotalsAndItsWinner) {
    // Several seeds give different matches; everything expected is derived from each match's own
    // scoreboard.
    for (uint64_t seed : {3u, 11u, 29u}) {
        std::shared_ptr<Match::GameResult> result = FinishedResult(seed);
        engine::Ref<GameResultUI> page = Page<GameResultUI>("GameResultUI");
        page->Apply(result.get());
        const Match::BaseRecord& away = *result->gameScore->awayRecord();
        const Match::BaseRecord& home = *result->gameScore->homeRecord();
        // The pairs stand in the order of the page's recordUIs: runs, hits, errors, balls.
        // Changing the order on one side alone breaks the index match.
        const int expected[4][2] = {{away.runs, home.runs}, {away.hits, home.hits}, {away.errors, home.errors},
                                    {away.balls, home.balls}};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(page->scoreBoard.recordUIs[i].text_Away->text, std::to_string(expected[i][0])) << seed << " " << i;
            EXPECT_EQ(page->scoreBoard.recordUIs[i].text_Home->text, std::to_string(expected[i][1])) << seed << " " << i;
        }
        int rowRuns = 0;
        // Unplayed cells hold -1 and are left out of the sum: a row set of 2, six zeros and two
        // spare rows must add up to 2, not 0.
        for (const auto& row : page->lstScore) rowRuns += row.scoreAway > 0 ? row.scoreAway : 0;
        EXPECT_EQ(rowRuns, away.runs) << seed;
        // Reads an away win as the user's win, which holds because the user has the away side
        // here, as the two team marks below confirm.
        const int text = away.runs == home.runs ? 1100037 : away.runs > home.runs ? 1100035 : 1100036;
        EXPECT_EQ(page->txt_GameResult->text, Manage::Utility::GetString(text)) << seed;
        EXPECT_EQ(page->teamAway.txt_Score->text, std::to_string(away.runs));
        EXPECT_TRUE(page->myTeamAway->ActiveSelf());
        EXPECT_FALSE(page->myTeamHome->ActiveSelf());
    }
}

TEST_F(GameResultPageTest, TheResultTextFollowsTheWinnersUserId) {
    // The away side wins both the first and the last case, yet the texts differ: what decides is
    // whether the winner's id is kUser, not which side won. A draw is settled before any id
    // matters.
    const struct {
        std::vector<int> away, home;
        int awayUser, homeUser;
        int text;
    } cases[] = {
        {{1}, {0}, kUser, kOther, 1100035},  // the user's side won
        {{0}, {1}, kUser, kOther, 1100036},  // lost
        {{1}, {1}, kUser, kOther, 1100037},  // draw, whoever plays
        {{1}, {1}, 7, 8, 1100037},
        {{2}, {0}, 7, 8, 1100036},           // watched: another user won
    };
    for (const auto& c : cases) {
        engine::Ref<GameResultUI> page = Page<GameResultUI>("GameResultUI");
        page->Apply(Result(c.away, c.home, c.awayUser, c.homeUser).get());
        EXPECT_EQ(page->txt_GameResult->text, Manage::Utility::GetString(c.text)) << c.awayUser << " " << c.text;
        // The marks follow the same ids, so neither side is marked when both belong to others.
        EXPECT_EQ(page->myTeamAway->ActiveSelf(), c.awayUser == kUser);
        EXPECT_EQ(page->myTeamHome->ActiveSelf(), c.homeUser == kUser);
    }
}

TEST_F(GameResultPageTest, APitcherOfRecordWithIdZeroHidesHisCard) {
    std::shared_ptr<Match::GameResult> result = FinishedResult(5);
    // Forced to zero whatever the match produced, so the hidden card does not depend on the seed.
    result->savePitcherTID = 0;
    engine::Ref<GameResultUI> page = Page<GameResultUI>("GameResultUI");
    page->Apply(result.get());
    EXPECT_FALSE(page->savePitcher->isActive());
    // The other cards are judged by their own ids: clearing one pitcher must not hide them, and a
    // match may well leave one of them without a player.
    EXPECT_EQ(page->winPitcher->isActive(), result->winPitcherTID != 0);
    EXPECT_EQ(page->mvpPlayer->isActive(), result->mvpPlayerTID != 0);
}

TEST_F(GameResultPageTest, AResultThePageCannotShowWholeIsLoggedAndBounded) {
    engine::Log::Clear();
    engine::Ref<GameResultUI> page = Page<GameResultUI>("GameResultUI");
    std::shared_ptr<Match::GameResult> noRecords = Result({1}, {0});
    noRecords->awayTeamRecord.reset();
    page->Apply(noRecords.get());
    page->Apply(nullptr);
    EXPECT_TRUE(page->lstScore.empty());
    // One message for the result lacking its away record and one for the null result; both take
    // the same way out and leave no rows.
    EXPECT_EQ(LogCount("[GameResultUI] the result has no team records"), 2);

    std::shared_ptr<Match::GameResult> noBoard = Result({1}, {0});
    noBoard->gameScore.reset();
    page->Apply(noBoard.get());
    // The team records alone are not enough: without the scoreboard no row is listed either.
    EXPECT_TRUE(page->lstScore.empty());
    EXPECT_EQ(LogCount("[GameResultUI] the result has no scoreboard"), 1);

    // The finish inning is overwritten although nine away and eight home scores are present. 255
    // is cut to twelve rows, while 0 and -3 still give the nine rows a short match is padded to.
    const struct {
        int finish;
        size_t rows;
    } bounds[] = {{0, 9}, {255, 12}, {-3, 9}};
    for (const auto& c : bounds) {
        engine::Ref<GameResultUI> bounded = Page<GameResultUI>("GameResultUI");
        std::shared_ptr<Match::GameResult> result = Result({1, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0});
        result->finishInning = c.finish;
        bounded->Apply(result.get());
        EXPECT_EQ(bounded->lstScore.size(), c.rows) << c.finish;
    }
    // One message for each of the three bounds; only the part of the text without the varying
    // inning is matched.
    EXPECT_EQ(LogCount("is outside 1 to 12"), 3);

    // A negative final score leaves that side's score text as it was.
    std::shared_ptr<Match::GameResult> negative = Result({1}, {0});
    negative->gameScore->awayRecord()->SetRuns(-2);
    engine::Ref<GameResultUI> fresh = Page<GameResultUI>("GameResultUI");
    // A marker the page would overwrite if it wrote any score, so that text left alone can be told
    // from text set to something empty.
    fresh->teamAway.txt_Score->text = "before";
    fresh->Apply(negative.get());
    EXPECT_EQ(fresh->teamAway.txt_Score->text, "before");
}

} // namespace
