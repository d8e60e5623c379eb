// The scoreboard's inning lists and lines, and the situation log's numbering and queries.
#include "match/live/GameScoreboard.h"
#include "match/live/GameSituation.h"

#include <gtest/gtest.h>

namespace {

using Match::InningType;

TEST(Scoreboard, InningScoresAndLines) {
    Match::GameScoreboard board;
    board.Reset(1, 9, 12);
    board.SetInning(4);
    // The first argument is the runs, added to the current inning: two calls give inning 4 its 4
    // runs.
    board.AddScore(2, InningType::Bottom);
    board.AddScore(2, InningType::Bottom);
    board.SetInningScore(2, InningType::Bottom, 1);
    // The list holds entries for the written innings only, here 4 and 2, not for the gaps between
    // them. Reading the total gives 4 + 1 = 5.
    EXPECT_EQ(board.homeInningScore().scores.size(), 2u);
    EXPECT_EQ(board.GetInningScore(4, InningType::Bottom), 4);
    EXPECT_EQ(board.homeScore(), 5);
    // Outside the limit or for half Max nothing is written or read.
    board.SetInningScore(13, InningType::Top, 2);
    board.SetInningScore(3, InningType::Max, 2);
    EXPECT_EQ(board.awayScore(), 0);
    EXPECT_EQ(board.GetInningScore(13, InningType::Top), 0);
    EXPECT_EQ(board.GetInningScore(4, InningType::Max), 0);
    // An inning above the limit of 12 and the half Max are both ignored, so the board keeps inning
    // 4 and Top.
    board.SetInning(13);
    board.SetInningType(InningType::Max);
    EXPECT_EQ(board.inning(), 4);
    EXPECT_EQ(board.inningType(), InningType::Top);
    // A line's reset keeps its runs.
    board.homeRecord()->AddHits(3);
    board.homeRecord()->Reset();
    EXPECT_EQ(board.homeRecord()->hits, 0);
    EXPECT_EQ(board.homeRecord()->runs, 5);
}

TEST(Scoreboard, CloneIsIndependent) {
    Match::GameScoreboard board;
    board.Reset(1, 9, 12);
    board.AddScore(1, InningType::Top);
    // From the top the change goes to the bottom of the same inning; the clone below has to carry
    // that half over.
    board.ChangeInning();
    auto copy = board.Clone();
    copy->AddScore(3, InningType::Top);
    copy->awayRecord()->AddHits(1);
    EXPECT_EQ(board.awayScore(), 1);
    EXPECT_EQ(board.awayRecord()->hits, 0);
    // The clone starts from the original's 1 run and adds 3, while the original stays at 1.
    EXPECT_EQ(copy->awayScore(), 4);
    EXPECT_EQ(copy->inningType(), InningType::Bottom);
}

// Builds a log entry. A sequence of 0 leaves the numbering to the log; the positive numbers used
// below are kept as given.
std::shared_ptr<Match::GameSituationInfo> Entry(int sequence, int cardTID, InningType half, int inning = 1) {
    auto info = std::make_shared<Match::GameSituationInfo>();
    info->sequence = sequence;
    info->cardTID = cardTID;
    info->inningType = half;
    info->inning = inning;
    return info;
}

TEST(SituationLog, NumberingFollowsTheHighestSequence) {
    Match::GameSituation log;
    // Three entries with sequence 0 are numbered 1, 2 and 3, and index holds the last number
    // given.
    for (int i = 0; i < 3; ++i) log.Happend(Entry(0, 10 + i, InningType::Top));
    EXPECT_EQ(log.index, 3);
    // An explicit 7 lifts index from 3 to 7, so the next entry without a number becomes 8, not 5.
    log.Happend(Entry(7, 20, InningType::Top));
    EXPECT_EQ(log.index, 7);
    log.Happend(Entry(0, 21, InningType::Top));
    EXPECT_EQ(log.Item(4)->sequence, 8);
    // A number below the highest is kept and leaves index at 8, even though 2 is already taken:
    // sequences are not unique.
    log.Happend(Entry(2, 22, InningType::Bottom));
    EXPECT_EQ(log.index, 8);
    EXPECT_EQ(log.Item(5)->sequence, 2);
    log.Happend(nullptr);
    // The null entry is not appended, and positions outside 0 to 5 read as null.
    EXPECT_EQ(log.count(), 6);
    EXPECT_EQ(log.Item(-1), nullptr);
    EXPECT_EQ(log.Item(log.count()), nullptr);
    log.Sort();
    // The order is now 1, 2, 2, 3, 7, 8, so position 1 holds a 2 and position 5 the 8.
    EXPECT_EQ(log.Item(1)->sequence, 2);
    EXPECT_EQ(log.Item(5)->sequence, 8);
}

TEST(SituationLog, Queries) {
    Match::GameSituation log;
    // The sequences are appended out of order, 5, 2, 3, to tell the order of appending from the
    // order of numbers.
    log.Happend(Entry(5, 30, InningType::Top, 3));
    log.Happend(Entry(2, 30, InningType::Top, 3));
    log.Happend(Entry(3, 31, InningType::Bottom, 3));
    // The most recently appended, not the highest sequence.
    EXPECT_EQ(log.FindFromDesc(30, InningType::Top)->sequence, 2);
    EXPECT_EQ(log.FindFromDesc(30, InningType::Bottom), nullptr);
    const auto list = log.GetListByInning(3, InningType::Top);
    ASSERT_EQ(list.size(), 2u);
    // The returned list is sorted by sequence, 2 before 5, but the log itself keeps its order, as
    // the next line checks.
    EXPECT_EQ(list[0]->sequence, 2);
    EXPECT_EQ(log.Item(0)->sequence, 5);
    EXPECT_TRUE(log.GetListByInning(3, InningType::Max).empty());
    EXPECT_TRUE(log.GetListByInning(4, InningType::Bottom).empty());
    auto copy = log.Clone();
    // Changing an entry of the copy must not reach the original, so the clone has to copy the
    // entries and not just their pointers.
    copy->Item(0)->cardTID = 99;
    EXPECT_EQ(log.Item(0)->cardTID, 30);
    EXPECT_EQ(copy->index, log.index);
    // The text starts with sequence, inning, half and card; the fields that Entry leaves unset
    // print as Max or 0.
    EXPECT_EQ(log.Item(0)->ToString(), "5 : 3, Top, 30, Max, Max, 0, 0, 0");
}

} // namespace
