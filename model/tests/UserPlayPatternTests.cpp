/*
 * Checks the counters behind a user's play pattern: how often balls go left, centre or right, and
 * how many of the balls at each of nine pitch courses count, kept apart by role and handedness.
 * Entries are written through the set and add calls and read back as ratios, for one handedness or
 * both together. Copies matter too: CopyTo hands over the same storage, while Clone and plain
 * copying duplicate it.
 */
#include "model/UserPlayPattern.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace {

using Direction = UserPlayPattern::DirectionHitBall;
using Zone = UserPlayPattern::LocationHotCold;

TEST(UserPlayPattern, DirectionSharesOfTheThreeCounts) {
    struct Case {
        std::array<int, 3> counts;
        float left, center, right;
    };
    // Each share is its count over the sum, so {2, 1, 1} gives 2/4 for left; with no balls at all
    // the shares are 0 instead of a division by zero.
    const std::vector<Case> cases = {
        {{2, 1, 1}, 0.5f, 0.25f, 0.25f},
        {{0, 0, 0}, 0.0f, 0.0f, 0.0f},
        {{0, 3, 1}, 0.0f, 0.75f, 0.25f},
    };
    for (const Case& c : cases) {
        Direction d;
        d.direction = c.counts;
        EXPECT_FLOAT_EQ(d.Left(), c.left);
        EXPECT_FLOAT_EQ(d.Center(), c.center);
        EXPECT_FLOAT_EQ(d.Right(), c.right);
    }
    Direction d;
    d.direction = {4, 5, 6};
    d.Reset();
    EXPECT_EQ(d.direction, (std::array<int, 3>{0, 0, 0}));
}

TEST(UserPlayPattern, CourseRatiosGiveMinusOneWithoutBalls) {
    UserPlayPattern upp;
    const std::vector<int> total = {4, 0, 3, 1, 0, 0, 0, 0, 2};
    const std::vector<int> count = {1, 0, 0, 1, 0, 0, 0, 0, 1};
    upp.SetHotColdCount(true, false, total, count);
    std::vector<float> ratio;
    EXPECT_TRUE(upp.GetHotColdRatio(true, false, ratio));
    // -1 marks a course with no balls, which keeps it apart from 0 of 3 at course 2. Reading the
    // same course through the zone's index gives 0 instead, as do indexes outside the nine.
    EXPECT_EQ(ratio, (std::vector<float>{0.25f, -1.0f, 0.0f, 1.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0.5f}));
    const Zone& zone = upp.GetHotColdData(true, false);
    EXPECT_FLOAT_EQ(zone[0], 0.25f);
    EXPECT_FLOAT_EQ(zone[1], 0.0f);
    EXPECT_FLOAT_EQ(zone[9], 0.0f);
    EXPECT_FLOAT_EQ(zone[-1], 0.0f);
}

TEST(UserPlayPattern, CombinedRatioAddsBothHandednesses) {
    UserPlayPattern upp;
    // Each call adds one ball to the total, and its number to the count: 2 + 0 over two balls is
    // 1.0.
    upp.AddHotColdCount(false, true, PitchCourse::Center, 2, false);
    upp.AddHotColdCount(false, true, PitchCourse::Center, 0, false);
    upp.AddHotColdCount(true, true, PitchCourse::Center, 1, false); // the other role
    std::vector<float> left;
    upp.GetHotColdRatio(false, true, left);
    EXPECT_FLOAT_EQ(left[4], 1.0f);
    // Left 1 of 2, right 0 of 2.
    upp = UserPlayPattern();
    upp.SetHotColdCount(false, true, std::vector<int>{0, 0, 0, 0, 2}, std::vector<int>{0, 0, 0, 0, 1});
    upp.SetHotColdCount(false, false, std::vector<int>{0, 0, 0, 0, 2, 0, 0, 0, 3}, std::vector<int>(9, 0));
    std::vector<float> ratio(12, 7.0f);
    // Course 4 has 1 + 0 out of 2 + 2 balls, hence 0.25; course 8 has balls from one hand only and
    // still gives a ratio.
    EXPECT_TRUE(upp.GetHotColdRatio(false, ratio));
    EXPECT_FLOAT_EQ(ratio[4], 0.25f);
    EXPECT_FLOAT_EQ(ratio[8], 0.0f);
    EXPECT_FLOAT_EQ(ratio[0], -1.0f);
    EXPECT_FLOAT_EQ(ratio[9], 7.0f); // past the nine courses, left alone
    // Combining creates the entries it lacks.
    UserPlayPattern empty;
    std::vector<float> none;
    empty.GetHotColdRatio(true, none);
    EXPECT_EQ(none, std::vector<float>(9, -1.0f));
    EXPECT_EQ(empty.GetHotColdData().size(), 2u);
}

TEST(UserPlayPattern, AddingCountsOnlyAndCoursesOutsideTheGrid) {
    UserPlayPattern upp;
    upp.AddHotColdCount(true, true, PitchCourse::Max, 1, false);
    upp.AddHotColdCount(true, true, static_cast<PitchCourse>(-1), 1, false);
    EXPECT_TRUE(upp.GetHotColdData().empty());
    // With the last argument true the ball raises the total but not the count, even though 1 is
    // passed.
    upp.AddHotColdCount(true, true, PitchCourse::RightDown, 1, true);
    // zone refers to the stored entry, so the later adds and sets show through it.
    const Zone& zone = upp.GetHotColdData(true, true);
    EXPECT_EQ(zone.total[8], 1);
    EXPECT_EQ(zone.count[8], 0);
    // The list form adds to the counts, not the totals, up to the shorter length.
    upp.AddHotColdCount(true, true, std::vector<int>{1, 2});
    upp.AddHotColdCount(true, true, std::vector<int>(12, 1));
    EXPECT_EQ(zone.count[0], 2);
    EXPECT_EQ(zone.count[1], 3);
    EXPECT_EQ(zone.count[8], 1);
    EXPECT_EQ(zone.total[0], 0);
    // Totals shorter than counts: only the courses both give are written.
    upp.SetHotColdCount(true, true, std::vector<int>{5}, std::vector<int>{4, 4});
    EXPECT_EQ(zone.total[0], 5);
    EXPECT_EQ(zone.count[0], 4);
    EXPECT_EQ(zone.count[1], 3);
    EXPECT_EQ(upp.GetHotColdData().size(), 1u);
}

TEST(UserPlayPattern, CopyToSharesAndCloneCopies) {
    UserPlayPattern source;
    source.AddHotColdCount(false, false, PitchCourse::Up, 1, false);
    UserPlayPattern shared;
    source.CopyTo(shared);
    UserPlayPattern clone = source.Clone();
    UserPlayPattern copy = source;

    shared.AddHotColdCount(false, false, PitchCourse::Up, 1, false);
    shared.directionHitBall()[1].direction[2] += 1;
    source.AddHotColdCount(true, true, PitchCourse::Down, 1, true);
    EXPECT_EQ(source.GetHotColdData(false, false).total[1], 2);
    EXPECT_EQ(source.directionHitBall()[1].direction[2], 1);
    EXPECT_EQ(shared.GetHotColdData().size(), 2u);
    for (UserPlayPattern* other : {&clone, &copy}) {
        EXPECT_EQ(other->GetHotColdData().size(), 1u);
        EXPECT_EQ(other->GetHotColdData(false, false).total[1], 1);
        EXPECT_EQ(other->directionHitBall()[1].direction[2], 0);
    }

    // Reset empties the storage in place, so the pattern sharing it is emptied as well while the
    // clone keeps its entry.
    source.Reset();
    EXPECT_TRUE(shared.GetHotColdData().empty());
    EXPECT_EQ(shared.directionHitBall()[1].direction[2], 0);
    EXPECT_FALSE(clone.GetHotColdData().empty());
}

TEST(UserPlayPattern, CountsNearTheLimitFromTheServerDoNotOverflow) {
    constexpr int big = std::numeric_limits<int>::max();
    UserPlayPattern upp;
    upp.SetHotColdCount(false, true, std::vector<int>(9, big), std::vector<int>(9, big));
    upp.SetHotColdCount(false, false, std::vector<int>(9, big), std::vector<int>(9, 0));
    std::vector<float> ratio;
    // The two totals add up to twice the int maximum, so the sum must be formed in a wider type;
    // the ratio is then big / (2 * big) = 0.5.
    EXPECT_TRUE(upp.GetHotColdRatio(false, ratio));
    EXPECT_FLOAT_EQ(ratio[0], 0.5f);

    upp.AddHotColdCount(false, true, PitchCourse::Up, 1, false);
    upp.AddHotColdCount(false, true, std::vector<int>{1});
    const Zone& zone = upp.GetHotColdData(false, true);
    EXPECT_EQ(zone.total[0], big); // untouched course
    EXPECT_EQ(zone.count[2], big);

    Direction d;
    // Here too the sum passes the int maximum: big / (2 * big) is 0.5.
    d.direction = {big, big, 0};
    EXPECT_FLOAT_EQ(d.Left(), 0.5f);
    EXPECT_FLOAT_EQ(d.Center(), 0.5f);
}

} // namespace
