// The commentary: rules by situation and priority, one clip drawn per group among those whose
// condition holds, the queue played one clip at a time, and every condition test.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "presentation/CommentaryFunc.h"
#include "presentation/CommentaryManager.h"
#include "tables/CommentatorListTBL.h"
#include "tables/CommentatorTBL.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Match::CommentaryFunc;
using Match::CommentaryManager;
using Match::HitResult;
using Match::PitchRelease;
using Match::TurnResult;
using S = CommentarySituation;
using F = CommentatorFuncType;

// Rules: Strike 20 (groups 1, 2), Ball 20 (1), Homerun 90 (3), Pitching 10 (4, a group whose rows
// never hold), Bunt 30 (9, no such group), a second Strike rule 99 that is never used.
const char* const kRules =
    "Strike,s,20,1,2,\n"
    "Ball,b,20,1,\n"
    "Homerun,h,90,3,\n"
    "Pitching,p,10,4,\n"
    "Bunt,u,30,9,\n"
    "Strike,again,99,3,\n";
// Conditions: "Yes" holds, "No" does not (see Manager()).
const char* const kClips =
    "1,one_a,Strike,Random,0\n"
    "2,two_a,Strike,Random,0\n"
    "3,hr_a,Homerun,Random,0\n"
    "4,never_a,Pitching,OutCount,5\n"
    "4,never_b,Pitching,StealFail,0\n";

// Each manager reads its rules and clips from the two table singletons, so SetUp fills them and
// TearDown empties them around every test. The callbacks that Manager() hands out keep a pointer
// to the fixture and write played and playing, so one fixture stands for one audio slot: two
// managers playing clips in the same test would share both members.
class CommentaryTest : public testing_support::TableFixture {
protected:
    // The base fixture comes up before the tables are put in. A test that needs other rows calls
    // Use again, which replaces these defaults.
    void SetUp() override {
        TableFixture::SetUp();
        Use(kRules, kClips);
    }
    // Both tables are singletons and outlive the fixture object, so rows left here would reach the
    // next test. They go before the base fixture does, the reverse of SetUp.
    void TearDown() override {
        CommentatorTBL::Inst().Destroy();
        CommentatorListTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    // Both tables are destroyed before the new text is loaded, so a test can call this again after
    // SetUp and work on its own rows. The fatal asserts leave only this function: a test body that
    // calls it runs on after a failed load.
    static void Use(const std::string& rules, const std::string& clips) {
        CommentatorTBL::Inst().Destroy();
        CommentatorListTBL::Inst().Destroy();
        PutTable("Commentator", rules);
        PutTable("CommentatorList", clips);
        ASSERT_TRUE(CommentatorTBL::Inst().Initialize());
        ASSERT_TRUE(CommentatorListTBL::Inst().Initialize());
    }

    // A manager over a fake one-slot player: a clip plays until End().
    CommentaryManager Manager() {
        // No match runs: the conditions read their defaults (0 outs), so OutCount 5 fails.
        return CommentaryManager(
            [this](const std::string& path) {
                // The path is recorded when a clip starts, not when it ends, so a clip that is cut
                // off later still stands in the history.
                played.push_back(path);
                // The flag goes up inside the call, so the manager finds the slot busy the next
                // time it asks.
                playing = true;
            },
            [this] { return playing; });
    }
    // This lowers the flag and tells the manager nothing. The manager finds out by asking, so the
    // tests follow it with Update() to move the queue on.
    void End() { playing = false; }

    // The paths handed over since the test began, in order and never cleared, so an expected list
    // holds the full history and not just the latest clip.
    std::vector<std::string> played;
    bool playing = false;
};

// Strike starts one_a and leaves two_a waiting at priority 20. Pitching, at 10, is below that and
// changes nothing, while Ball, at 20, is equal and starts its clip at once. The limit for a new
// request is therefore "not lower", not "higher".
TEST_F(CommentaryTest, PrioritiesDecideWhetherARequestCutsOffTheSequencePlaying) {
    struct Step {
        const char* what;
        std::function<void(CommentaryManager&)> act;
        std::vector<std::string> played;
        int priority;
    };
    // The steps build on each other: each expected list repeats the ones before it and adds at
    // most one clip. A step moved or inserted changes what all the later ones must expect.
    const std::vector<Step> steps = {
        {"a rule with two groups queues both", [](CommentaryManager& m) { m.PlayCommentary(S::Strike); },
         {"one_a"}, 20},
        {"a lower priority is ignored", [](CommentaryManager& m) { m.PlayCommentary(S::Pitching); }, {"one_a"}, 20},
        {"the next clip starts on the frame after the first ended",
         [this](CommentaryManager& m) { End(), m.Update(); }, {"one_a", "two_a"}, 20},
        {"an equal priority cuts in, even with clips queued",
         [](CommentaryManager& m) { m.PlayCommentary(S::Ball); }, {"one_a", "two_a", "one_a"}, 20},
        {"a higher one too", [](CommentaryManager& m) { m.PlayCommentary(S::Homerun); },
         {"one_a", "two_a", "one_a", "hr_a"}, 90},
        {"a lower one is ignored while the last clip is about to end",
         [](CommentaryManager& m) { m.PlayCommentary(S::Strike); }, {"one_a", "two_a", "one_a", "hr_a"}, 90},
        {"nothing happens while a clip plays", [](CommentaryManager& m) { m.Update(); },
         {"one_a", "two_a", "one_a", "hr_a"}, 90},
        {"after the last clip the priority falls back to 0 on the next frame",
         [this](CommentaryManager& m) { End(), m.Update(); }, {"one_a", "two_a", "one_a", "hr_a"}, 0},
        {"then any request is accepted", [](CommentaryManager& m) { m.PlayCommentary(S::Ball); },
         {"one_a", "two_a", "one_a", "hr_a", "one_a"}, 20},
    };
    // One manager lives through all the steps, since its queue and its priority are the state
    // under test.
    CommentaryManager mgr = Manager();
    for (const Step& step : steps) {
        step.act(mgr);
        // The left side is the fixture's history and the right side the step's expectation. A
        // mismatch doesn't stop the loop and is carried into the later steps, so the first message
        // is the one to read.
        EXPECT_EQ(played, step.played) << step.what;
        EXPECT_EQ(mgr.curSoundPriority, step.priority) << step.what;
    }
}

// A request must find a clip before it may touch the sequence. Bunt is the telling case: its
// priority of 30 beats the 20 that is playing, but its group 9 has no rows, so one_a has to play
// on and the priority has to stay at 20.
TEST_F(CommentaryTest, RequestsThatFindNoClipChangeNothing) {
    CommentaryManager mgr = Manager();
    mgr.PlayCommentary(S::Ball);
    ASSERT_EQ(played.size(), 1u);
    // Clearing here means that only the requests below can supply the messages looked for, not the
    // table loading or the Ball request.
    engine::Log::Clear();
    struct Case {
        S situation;
        // Null means that no message is looked for, not that the log must stay silent.
        const char* line;
    };
    const Case cases[] = {
        {S::Pitching, nullptr},  // lower priority anyway
        {S::Bunt, "[TBL] CommentatorListTBL(4) : groupTID(9) is not exists!"},
        {S::Closing, "[TBL] CommentatorTBL(6) : type(Closing) is not exists!"},
    };
    for (const Case& c : cases) {
        mgr.PlayCommentary(c.situation);
        if (c.line) {
            EXPECT_TRUE(LogContains(c.line)) << c.line;
        }
    }
    // Checked once after all three requests: a request that started a clip would lengthen the
    // list, and one that only took its priority over would show in the next line.
    EXPECT_EQ(played, (std::vector<std::string>{"one_a"}));
    EXPECT_EQ(mgr.curSoundPriority, 20);
    // With the sequence over, the group whose conditions all fail still plays nothing and leaves
    // the priority at 0.
    End();
    // The first Update finds the slot free and ends the sequence, the second runs on an idle
    // manager. At priority 0 the Pitching request is no longer turned down for its 10, so this
    // time the failing conditions alone keep it silent.
    mgr.Update();
    mgr.Update();
    mgr.PlayCommentary(S::Pitching);
    EXPECT_EQ(mgr.curSoundPriority, 0);
    EXPECT_EQ(played.size(), 1u);
}

// Were the second Strike rule picked, the priority would be 99 and hr_a, the clip of its group 3,
// would play. Both values are checked because either could go wrong without the other.
TEST_F(CommentaryTest, OnlyTheFirstRuleOfASituationIsUsed) {
    CommentaryManager mgr = Manager();
    mgr.PlayCommentary(S::Strike);
    EXPECT_EQ(mgr.curSoundPriority, 20);
    EXPECT_EQ(played, (std::vector<std::string>{"one_a"}));
}

TEST_F(CommentaryTest, AGroupWithoutAMatchingClipIsSkippedAndTheOthersPlayInRuleOrder) {
    // Group 4 stands first and none of its rows hold, so it must neither block the rule nor leave
    // a gap in the queue. The other two are listed as 2, 1, which tells the order of the rule
    // apart from ascending group numbers.
    Use("Strike,s,20,4,2,1,\n", kClips);
    CommentaryManager mgr = Manager();
    mgr.PlayCommentary(S::Strike);
    End();
    mgr.Update();
    EXPECT_EQ(played, (std::vector<std::string>{"two_a", "one_a"}));
}

// Three of the four rows in group 7 can hold, so 3000 draws should give each about 1000. The test
// also covers where the numbers come from: the draws must not use up the match's random sequence,
// which would change play according to what is said.
TEST_F(CommentaryTest, ClipsAreDrawnUniformlyAmongThoseWhoseConditionHolds) {
    Use("Strike,s,20,7,\n", "7,a,Strike,Random,0\n7,no,Strike,StealFail,0\n7,b,Strike,Random,0\n7,c,Strike,Random,0\n");
    CommentaryManager mgr = Manager();
    // A copy of the shared generator's state, compared after the draws. Any draw the commentary
    // took from that generator would show up as a difference.
    const engine::RandomState matchDraws = engine::Random::State();
    std::map<std::string, int> counts;
    bool repeated = false;
    std::string last;
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        const std::string clip = mgr.GetCommentary(7);
        // Notes whether a clip ever came twice in a row. Draws are independent, so with three
        // candidates a repeat is expected about every third time; a rule against repeats would
        // leave this false.
        repeated = repeated || clip == last;
        last = clip;
        ++counts[clip];
    }
    EXPECT_EQ(counts.count("no"), 0u);
    // A fatal check, because the loop below visits just the clips that were drawn: a clip that
    // never came up would otherwise go unnoticed there.
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [clip, n] : counts) {
        // The count must lie strictly between 850 and 1150. The standard deviation for 3000 draws
        // at one in three is about 26, so the margin is more than five of them.
        EXPECT_GT(n, draws / 3 - 150) << clip;
        EXPECT_LT(n, draws / 3 + 150) << clip;
    }
    EXPECT_TRUE(repeated);
    // The lines leave the match's draws alone, and a new manager draws the same clips.
    EXPECT_EQ(engine::Random::State(), matchDraws);
    // A second manager has to start its draws from the same point as the first, or its totals
    // would differ. The totals are compared, not the order of the clips.
    CommentaryManager fresh = Manager();
    std::map<std::string, int> again;
    for (int i = 0; i < draws; ++i) ++again[fresh.GetCommentary(7)];
    EXPECT_EQ(again, counts);
}

TEST_F(CommentaryTest, ARowWhoseFuncHasNoConditionNeverMatches) {
    CommentaryManager mgr = Manager();
    CommentatorListData row;
    row.FileName = "x";
    row.type = S::Strike;
    // Max and the two cast values have no condition behind them, one below the range and one above
    // it. Each must simply fail to match, so an odd row can't play.
    for (F func : {F::Random, F::Max, static_cast<F>(-1), static_cast<F>(77)}) {
        row.Func_ = func;
        EXPECT_EQ(mgr.CommentatorConditionCheck(row), func == F::Random) << static_cast<int>(func);
    }
    // A null function takes the condition away. Ball's group 1 has one row and that row uses
    // Random, so the request below finds no clip.
    mgr.SetConditionFunc(F::Random, nullptr);
    row.Func_ = F::Random;
    EXPECT_FALSE(mgr.CommentatorConditionCheck(row));
    mgr.PlayCommentary(S::Ball);
    EXPECT_TRUE(played.empty());
    // A replaced condition gets the row's own situation and parameter.
    std::vector<std::pair<S, int>> asked;
    // The replacement writes to asked through a reference, so mgr must not check a Random row once
    // asked is gone. Exactly one entry is expected: one check of a row asks its condition once.
    mgr.SetConditionFunc(F::Random, [&](S type, int param) {
        asked.emplace_back(type, param);
        return true;
    });
    mgr.SetConditionFunc(F::Max, [](S, int) { return true; });  // not a condition: ignored
    row.Param = 4;
    EXPECT_TRUE(mgr.CommentatorConditionCheck(row));
    EXPECT_EQ(asked, (std::vector<std::pair<S, int>>{{S::Strike, 4}}));
    // Max still fails although a function returning true was offered for it above.
    row.Func_ = F::Max;
    EXPECT_FALSE(mgr.CommentatorConditionCheck(row));
}

// Two kinds of broken output. With no callbacks the clips wait in the queue and nothing is called;
// with a callback that throws, the exception must not escape into the game loop and the queue must
// still drain.
TEST_F(CommentaryTest, WithoutCallbacksOrWithAFailingOneTheQueueStaysSafe) {
    CommentaryManager silent(nullptr, nullptr);
    silent.PlayCommentary(S::Strike);
    EXPECT_EQ(silent.playList.size(), 2u);  // nothing hands a clip on
    silent.Update();
    EXPECT_EQ(silent.playList.size(), 2u);

    int calls = 0;
    CommentaryManager failing(
        [&](const std::string&) {
            // Counted before the throw, so a failed attempt is included.
            ++calls;
            throw std::runtime_error("no device");
        },
        [] { return false; });
    // The sequence has three chances to play and two clips. Two calls in the end mean that each
    // clip was tried once and dropped, not tried again, and the priority returns to 0 as after a
    // normal ending.
    failing.PlayCommentary(S::Strike);
    failing.Update();
    failing.Update();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(failing.playList.empty());
    EXPECT_EQ(failing.curSoundPriority, 0);
}

// ---- the conditions

struct ConditionCase {
    F func;
    // Null leaves the default MatchState, which is a case of its own for several conditions.
    std::function<void(CommentaryFunc::MatchState&)> set;
    S type;
    std::vector<int> holds;  // the params 0..19 that hold; every other one fails
};

// Tries 21 params, -1 to 19, against one state, so a row checks where the condition fails as well
// as where it holds. For OutCount with 2 outs and holds {2}, param 2 must pass and the other 20
// must not. The row index goes into the message, since all the cases fail on the same source line.
void ExpectHolds(const ConditionCase& c, int row) {
    // A fresh state for each case, so a setter names only the fields it needs and nothing carries
    // over from the row before.
    CommentaryFunc::MatchState state;
    if (c.set) c.set(state);
    for (int param = -1; param <= 19; ++param) {
        const bool wanted = std::find(c.holds.begin(), c.holds.end(), param) != c.holds.end();
        EXPECT_EQ(CommentaryFunc::Check(c.func, state, c.type, param), wanted)
            << engine::EnumName(c.func) << " row " << row << " param " << param;
    }
}

using State = CommentaryFunc::MatchState;

// Param 0 isn't the same thing everywhere. PreInningScored accepts it whatever the runs, next to a
// more exact code, while GameResult uses it as one plain result: 0 for a win, 1 for a loss, 2 for
// a tie.
TEST(CommentaryFuncTest, MatchAndScoreConditions) {
    // PreInningScored adds one code by the runs: 0 runs give 1, 2 runs give 2 and -1 gives 3.
    // OverTime ignores its param: in the top of inning 10 all 21 values hold, and in the bottom of
    // the 10th or in the 11th none do. StealFail holds for nothing, even with a stealer out.
    const std::vector<ConditionCase> cases = {
        {F::Random, nullptr, S::Ball, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, -1}},
        {F::MatchType, [](State& s) { s.stadiumTID = 12; }, S::Openning, {0, 12}},
        {F::MatchType, [](State& s) { s.stadiumTID = 1; }, S::Openning, {0}},  // 1 never matches
        {F::PreInningScored, nullptr, S::InningChange, {0, 1}},
        {F::PreInningScored, [](State& s) { s.halfInningRuns = 2; }, S::InningChange, {0, 2}},
        {F::PreInningScored, [](State& s) { s.halfInningRuns = -1; }, S::InningChange, {0, 3}},
        {F::OverTime, [](State& s) { s.inning = 10; }, S::InningChange, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {F::OverTime, [](State& s) { s.inning = 10, s.topHalf = false; }, S::InningChange, {}},
        {F::OverTime, [](State& s) { s.inning = 11; }, S::InningChange, {}},
        {F::GameResult, [](State& s) { s.myScore = 3, s.otherScore = 1; }, S::Closing, {0}},
        {F::GameResult, [](State& s) { s.myScore = 1, s.otherScore = 3; }, S::Closing, {1}},
        {F::GameResult, [](State& s) { s.myScore = 2, s.otherScore = 2; }, S::Closing, {2}},
        {F::OutCount, [](State& s) { s.outs = 2; }, S::StrikeOut, {2}},
        {F::BatterAdmission, [](State& s) { s.batterCardTID = 17; }, S::BatterAdmission, {0, 17}},
        {F::HomerunBefore, [](State& s) { s.hitResult = HitResult::Homerun; }, S::Homerun, {0}},
        {F::HomerunBefore, [](State& s) { s.hitResult = HitResult::Ball; }, S::Homerun, {}},
        {F::DefenderCatch, nullptr, S::BallCatchByDefender, {}},
        {F::HustlePlay, nullptr, S::Hustle, {0}},
        {F::DefenderThrow, nullptr, S::DefenderThrow, {0}},
        {F::StealFail, [](State& s) { s.steal2B = true, s.stealerOut = true; }, S::StealFail, {}},
    };
    for (size_t i = 0; i < cases.size(); ++i) ExpectHolds(cases[i], static_cast<int>(i));
}

TEST(CommentaryFuncTest, RunnerAndBatterConditions) {
    std::vector<ConditionCase> cases;
    // Runner compares the whole bases value with the param, so 5 matches 5 alone, not 1 or 4. An
    // empty 0 matches nothing, not even param 0. The setter captures bases by value because it
    // runs after this loop has ended.
    for (int bases = 0; bases <= 7; ++bases)
        cases.push_back({F::Runner, [bases](State& s) { s.bases = bases; }, S::BatterAdmission,
                         bases == 0 ? std::vector<int>{} : std::vector<int>{bases}});
    // The ThreeBA_OrMore codes lie in blocks by at-bats, with the hits added: 3 at-bats start at
    // 0, 4 at 4, 2 at 9 and 5 at 12. So 4 hits in 4 give 4 + 4 = 8, and 5 in 5 give 12 + 5 = 17.
    // One or six at-bats have no code. Steal numbers its bases from 0, while StealSuccess numbers
    // them from 1 because its 0 holds in every case here.
    const std::vector<ConditionCase> more = {
        {F::ThreeBA_OrMore, [](State& s) { s.batterAB = 2, s.batterH = 0; }, S::BatterAdmission, {9}},
        {F::ThreeBA_OrMore, [](State& s) { s.batterAB = 2, s.batterH = 2; }, S::BatterAdmission, {11}},
        {F::ThreeBA_OrMore, [](State& s) { s.batterAB = 3, s.batterH = 0; }, S::BatterAdmission, {0}},
        {F::ThreeBA_OrMore, [](State& s) { s.batterAB = 3, s.batterH = 3; }, S::BatterAdmission, {3}},
        {F::ThreeBA_OrMore, [](State& s) { s.batterAB = 4, s.batterH = 0; }, S::BatterAdmission, {4}},
        {F::ThreeBA_OrMore, [](State& s) { s.batterAB = 4, s.batterH = 4; }, S::BatterAdmission, {8}},
        {F::ThreeBA_OrMore, [](State& s) { s.batterAB = 5, s.batterH = 0; }, S::BatterAdmission, {12}},
        {F::ThreeBA_OrMore, [](State& s) { s.batterAB = 5, s.batterH = 5; }, S::BatterAdmission, {17}},
        {F::ThreeBA_OrMore, [](State& s) { s.batterAB = 1, s.batterH = 0; }, S::BatterAdmission, {}},
        {F::ThreeBA_OrMore, [](State& s) { s.batterAB = 6, s.batterH = 1; }, S::BatterAdmission, {}},
        {F::RunnerExist, nullptr, S::DoublePlay, {0}},
        {F::RunnerExist, [](State& s) { s.outsInPlay = 2; }, S::DoublePlay, {1}},
        // A card id only ever matches on a BatterChange row.
        {F::RunnerExist, [](State& s) { s.batterCardTID = 15; }, S::BatterChange, {0, 15}},
        {F::RunnerExist, [](State& s) { s.batterCardTID = 15; }, S::BatterAdmission, {0}},
        {F::Homerun, [](State& s) { s.runnersOnBase = 0; }, S::Homerun, {0, 1}},
        {F::Homerun, [](State& s) { s.runnersOnBase = 1; }, S::Homerun, {0, 2}},
        {F::Homerun, [](State& s) { s.runnersOnBase = 3; }, S::Homerun, {0, 4}},
        {F::HoldBase, [](State& s) { s.holdBase = Match::BaseType::Base_2; }, S::Hold, {0, 2}},
        {F::HoldBase, [](State& s) { s.holdBase = Match::BaseType::Base_H; }, S::Hold, {0}},
        {F::HoldJudge, [](State& s) { s.turnResult = TurnResult::Out; }, S::HoldJudge, {1}},
        {F::HoldJudge, [](State& s) { s.turnResult = TurnResult::Safe; }, S::HoldJudge, {0}},
        {F::DefenderThrowResult, [](State& s) { s.turnResult = TurnResult::Out; }, S::DefenderThrowResult, {0, 1}},
        {F::DefenderThrowResult, [](State& s) { s.turnResult = TurnResult::Safe; }, S::DefenderThrowResult, {0, 2}},
        {F::Steal, [](State& s) { s.steal2B = true; }, S::Steal, {0}},
        {F::Steal, [](State& s) { s.steal3B = true, s.stealHome = true; }, S::Steal, {1, 2}},
        {F::StealSuccess, nullptr, S::StealSuccess, {0}},
        {F::StealSuccess, [](State& s) { s.steal2B = true; }, S::StealSuccess, {0, 1}},
        {F::StealSuccess, [](State& s) { s.steal2B = true, s.stealerOut = true; }, S::StealSuccess, {0}},
        {F::Error, [](State& s) { s.hitBall = true; }, S::Error, {0, 1}},
        {F::Error, [](State& s) { s.thrownBall = true; }, S::Error, {0, 2}},
    };
    // The eight Runner cases come first, so a message naming row 8 means the first entry of the
    // list above.
    cases.insert(cases.end(), more.begin(), more.end());
    for (size_t i = 0; i < cases.size(); ++i) ExpectHolds(cases[i], static_cast<int>(i));
}

TEST(CommentaryFuncTest, CountAndPitchConditions) {
    std::vector<ConditionCase> cases;
    // Every count: FirstBall by balls + strikes, BallCount by its code.
    for (int balls = 0; balls <= 3; ++balls)
        for (int strikes = 0; strikes <= 2; ++strikes) {
            // FirstBall has an exact code only for the first three pitches of a count. At 1-1, n
            // is 2 and params 0 and 3 hold; at 3-2, n is 5 and only 0 is left.
            const int n = balls + strikes;
            cases.push_back({F::FirstBall, [=](State& s) { s.balls = balls, s.strikes = strikes; }, S::Pitching,
                             n <= 2 ? std::vector<int>{0, n + 1} : std::vector<int>{0}});
            // Four codes for each strike, less one: 1-0 gives 0, 0-1 gives 3 and 3-2 gives 10. At
            // 0-0 the formula would give -1, a param that ExpectHolds does try, so that count
            // needs its own branch with nothing holding.
            const int code = strikes * 4 + balls - 1;
            cases.push_back({F::BallCount, [=](State& s) { s.balls = balls, s.strikes = strikes; }, S::Pitching,
                             n == 0 ? std::vector<int>{} : std::vector<int>{code}});
        }
    // The swing splits both the strike and the strikeout into two codes. A Bad release doesn't
    // replace the plain ball code but adds to it, so 0 and 7 hold together.
    const std::vector<ConditionCase> judges = {
        {F::BallJudge, [](State& s) { s.hitResult = HitResult::Ball; }, S::Ball, {0}},
        {F::BallJudge, [](State& s) { s.hitResult = HitResult::Balls; }, S::BaseOnBalls, {1}},
        {F::BallJudge, [](State& s) { s.hitResult = HitResult::HitByPitch; }, S::HitByPitch, {2}},
        {F::BallJudge, [](State& s) { s.hitResult = HitResult::Strike; }, S::Strike, {3}},
        {F::BallJudge, [](State& s) { s.hitResult = HitResult::Strike, s.swing = true; }, S::SwingStrike, {4}},
        {F::BallJudge, [](State& s) { s.hitResult = HitResult::StrikeOut, s.swing = true; }, S::SwingOut, {5}},
        {F::BallJudge, [](State& s) { s.hitResult = HitResult::StrikeOut; }, S::StrikeOut, {6}},
        {F::BallJudge, [](State& s) { s.hitResult = HitResult::Ball, s.release = PitchRelease::Bad; }, S::Ball, {0, 7}},
    };
    cases.insert(cases.end(), judges.begin(), judges.end());
    for (size_t i = 0; i < cases.size(); ++i) ExpectHolds(cases[i], static_cast<int>(i));
}

// A batted ball: horizontal angle, launch angle, force, distance.
std::function<void(State&)> Ball(float LR, float LH = 20, float force = 500, float distance = 80, bool hit = true) {
    // Sets these five fields and leaves the rest at their defaults. The arguments are captured by
    // value, since the setter runs long after the call that made it.
    return [=](State& s) { s.LR = LR, s.LH = LH, s.force = force, s.distance = distance, s.hitBall = hit; };
}

// Most pairs sit on a limit and just beside it, to fix which side owns it. An outfield limit
// belongs to the zone on its right: -23.1 gives 1 but -23 already gives 4, then -9 gives 2, 9
// gives 5 and 23 gives 3. Foul limits belong to the outer side: -40 counts and -39.9 doesn't.
TEST(CommentaryFuncTest, DirectionConditionsAtTheirLimits) {
    // Infield param 0 holds up to distance 60 and fails at 60.1. The finer codes drop out sooner:
    // force 299 instead of 300 loses code 1, and distance 51 instead of 50 loses code 6. For Hit
    // two codes can hold at once, as -45 gives 8 by depth and 16 by angle. Without hitBall only 0
    // remains.
    const std::vector<ConditionCase> cases = {
        {F::FoulDirection, Ball(-100), S::Foul, {2}},
        {F::FoulDirection, Ball(-99.9f), S::Foul, {0}},
        {F::FoulDirection, Ball(-40), S::Foul, {0}},
        {F::FoulDirection, Ball(-39.9f), S::Foul, {}},
        {F::FoulDirection, Ball(40), S::Foul, {1}},
        {F::FoulDirection, Ball(100), S::Foul, {2}},
        {F::FoulCall, Ball(-50), S::Foul, {0, 2}},
        {F::FoulCall, [](State& s) { s.hitResult = HitResult::FlyOut, s.LR = 120; }, S::FoulBall, {0, 1, 4}},
        {F::FoulCall, Ball(60), S::Foul, {0, 3}},
        {F::BuntDirection, Ball(22.5f), S::Bunt, {0, 1}},
        {F::BuntDirection, Ball(50), S::Bunt, {0}},
        {F::BuntDirection, Ball(0), S::Bunt, {0, 2}},
        {F::BuntDirection, Ball(-22.5f), S::Bunt, {0, 3}},
        {F::BuntDirection, Ball(-50), S::Bunt, {0}},
        // Infield: never past 60; 1 to 4 low hard liners; 5 to 8 within 50.
        {F::InFieldHitDirection, Ball(0, 5, 300, 60.1f), S::InField, {}},
        {F::InFieldHitDirection, Ball(45, 7, 300, 55), S::InField, {0, 1}},
        {F::InFieldHitDirection, Ball(10, 7, 299, 55), S::InField, {0}},
        {F::InFieldHitDirection, Ball(10, 7, 350, 40), S::InField, {0, 2}},
        {F::InFieldHitDirection, Ball(-10, 10, 350, 40), S::InField, {0, 3}},
        {F::InFieldHitDirection, Ball(-45, 5, 300, 60), S::InField, {0, 4}},
        {F::InFieldHitDirection, Ball(0, 3, 100, 30), S::InField, {0, 5}},
        {F::InFieldHitDirection, Ball(30, 8, 400, 50), S::InField, {0, 6}},
        {F::InFieldHitDirection, Ball(30, 8, 400, 51), S::InField, {0}},
        {F::InFieldHitDirection, Ball(-30, 8, 350, 20), S::InField, {0, 7}},
        {F::InFieldHitDirection, Ball(-5, 60, 101, 10), S::InField, {0, 8}},
        {F::InFieldHitDirection, Ball(45, 7, 300, 55, false), S::InField, {0}},
        // Outfield zones, and only 6 beyond the big-hit distance.
        {F::OutFieldHitDirection, Ball(-23.1f), S::OutField, {0, 1}},
        {F::OutFieldHitDirection, Ball(-23), S::OutField, {0, 4}},
        {F::OutFieldHitDirection, Ball(-9), S::OutField, {0, 2}},
        {F::OutFieldHitDirection, Ball(9), S::OutField, {0, 5}},
        {F::OutFieldHitDirection, Ball(23), S::OutField, {0, 3}},
        {F::OutFieldHitDirection, Ball(0, 20, 500, 90.5f), S::OutField, {0, 6}},
        {F::OutFieldHitDirection, Ball(0, 20, 500, 80, false), S::OutField, {0}},
        // Hit: low short balls by angle; the rest by depth and side; the fence alone.
        {F::Hit, Ball(31, 10, 500, 70), S::Hit, {0, 1}},
        {F::Hit, Ball(30, 10, 500, 70), S::Hit, {0, 2}},
        {F::Hit, Ball(15, 5, 500, 40), S::Hit, {0, 3}},
        {F::Hit, Ball(10, 5, 500, 40), S::Hit, {0, 4}},
        {F::Hit, Ball(-10, 5, 500, 40), S::Hit, {0, 5}},
        {F::Hit, Ball(-25, 5, 500, 40), S::Hit, {0, 6}},
        {F::Hit, Ball(-30, 5, 500, 40), S::Hit, {0, 7}},
        {F::Hit, Ball(-45, 20, 500, 80), S::Hit, {0, 8, 16}},
        {F::Hit, Ball(-45, 20, 500, 90), S::Hit, {0, 9, 16}},
        {F::Hit, Ball(0, 11, 500, 60), S::Hit, {0, 10}},
        {F::Hit, Ball(0, 20, 500, 95), S::Hit, {0, 11}},
        {F::Hit, Ball(41, 20, 500, 89), S::Hit, {0, 12, 17}},
        {F::Hit, Ball(23, 20, 500, 100), S::Hit, {0, 13}},
        {F::Hit, Ball(-15, 20, 500, 100), S::Hit, {0, 14}},
        {F::Hit, Ball(15, 20, 500, 75), S::Hit, {0, 15}},
        {F::Hit, [](State& s) { Ball(0, 20, 500, 100)(s), s.fenceFirst = true; }, S::Hit, {0, 18}},
        {F::Hit, Ball(0, 20, 500, 100, false), S::Hit, {0}},
    };
    for (size_t i = 0; i < cases.size(); ++i) ExpectHolds(cases[i], static_cast<int>(i));
}

TEST(CommentaryFuncTest, EveryConditionIsRegisteredUnderItsOwnType) {
    // The loop ends at StealFail, so a condition placed after it in the enum isn't covered until
    // this bound moves.
    for (int i = 0; i <= static_cast<int>(F::StealFail); ++i)
        EXPECT_NE(CommentaryFunc::Of(static_cast<F>(i)), nullptr) << i;
    EXPECT_EQ(CommentaryFunc::Of(F::Max), nullptr);
    EXPECT_EQ(CommentaryFunc::Of(static_cast<F>(-1)), nullptr);
    // Without a match the named conditions read the defaults.
    EXPECT_TRUE(CommentaryFunc::ConditionRandom(S::Ball, 3));
    // The named form takes no state. With no match running it reads 0 outs, so param 0 holds.
    EXPECT_TRUE(CommentaryFunc::ConditionOutCount(S::Ball, 0));
    EXPECT_FALSE(CommentaryFunc::ConditionStealFail(S::StealFail, 0));
}

} // namespace
