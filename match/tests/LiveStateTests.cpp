// The live state's count rules, its mirroring into the shared play state, the scoreboard's
// game-end rule, the called-game rule and the tie-break's start.
#include "match/live/GameInfo.h"
#include "mechanism/hub/Instance.h"

#include <gtest/gtest.h>

namespace {

using Match::BallCountRule;
using Match::GameInfo;
using Match::HitResult;
using Match::InningType;

// Holds one live state, with the mechanism hub set up around each test because the live state
// copies its counts into the hub's shared container.
class LiveStateTest : public testing::Test {
protected:
    void SetUp() override { Vark::Mechanism::Instance::Initialize(); }
    void TearDown() override { Vark::Mechanism::Instance::Destroy(); }

    // The reference is valid only between SetUp and TearDown, while the hub exists.
    static Vark::Mechanism::InfoContainer& Shared() { return *Vark::Mechanism::Instance::INFO_CONTAINER; }

    // By default a game lasts nine innings and may be extended to the twelfth. The end-of-game
    // cases further down rely on these two numbers.
    void Start(BallCountRule rule = BallCountRule::Normal, int endInning = 9, int limit = 12) {
        Match::SetInfo setInfo;
        setInfo.gameRule = rule;
        setInfo.startInning = 1;
        setInfo.endInning = endInning;
        setInfo.extendedInning = limit;
        info.Reset(setInfo);
    }
    // Moves to the given half inning with the given runs and outs.
    void At(int inning, InningType half, int away, int home, int outs) {
        // All runs are booked in the first inning whatever inning is being played, since the end
        // rule is tested on the totals. The outs are written to the plain field and so do not
        // reach the shared state.
        info.SetInning(inning);
        info.SetInningType(half);
        info.gameScore->SetInningScore(1, InningType::Top, away);
        info.gameScore->SetInningScore(1, InningType::Bottom, home);
        info.outCount = outs;
    }

    GameInfo info;
};

// A pitch result as the pitch rules apply it to the count.
void Pitch(GameInfo& info, HitResult result) {
    switch (result) {
    case HitResult::Ball: info.IncBallCount(); break;
    case HitResult::Strike: info.IncStrikeCount(); break;
    case HitResult::Foul:
        // The limit for fouls sits in this helper: IncStrikeCount itself would turn a foul at two
        // strikes into a third strike.
        if (info.strikeCount < 2) info.IncStrikeCount();
        break;
    default: break;
    }
}

TEST_F(LiveStateTest, CountRules) {
    Start();
    // A foul with two strikes adds no strike.
    Pitch(info, HitResult::Foul);
    Pitch(info, HitResult::Foul);
    Pitch(info, HitResult::Foul);
    EXPECT_EQ(info.strikeCount, 2);
    EXPECT_EQ(Shared().strikeCount, 2);
    // Ball four.
    for (int i = 0; i < 5; ++i) Pitch(info, HitResult::Ball);
    EXPECT_EQ(info.ballCount, 4);
    EXPECT_EQ(Shared().ballCount, 4);
    // The strikeout, then the caps hold and still mirror.
    Pitch(info, HitResult::Strike);
    // A further strike after the third changes nothing: the count is capped at 3, as balls are at
    // 4 and outs at 3.
    info.IncStrikeCount();
    EXPECT_EQ(info.strikeCount, 3);
    for (int i = 0; i < 4; ++i) info.IncOutCount();
    EXPECT_EQ(info.outCount, 3);
    // The shared value is spoiled on purpose. The live count is already at its cap, so only a call
    // that mirrors even without a change can bring the shared one back to 3.
    Shared().SetOutCount(99);
    info.IncOutCount();
    EXPECT_EQ(Shared().outCount, 3);
    // Five steps down are more than any count holds, so this also checks that the counts stop at
    // zero.
    for (int i = 0; i < 5; ++i) {
        info.DecOutCount();
        info.DecBallCount();
        info.DecStrikeCount();
    }
    EXPECT_EQ(info.outCount + info.ballCount + info.strikeCount, 0);
    EXPECT_EQ(Shared().outCount + Shared().ballCount + Shared().strikeCount, 0);
    // The plain fields store without mirroring.
    info.ballCount = 2;
    EXPECT_EQ(Shared().ballCount, 0);
}

TEST_F(LiveStateTest, FullCountHoldsThreeBallsAndTwoStrikes) {
    Start(BallCountRule::FullCount);
    EXPECT_EQ(info.ballCount, 3);
    EXPECT_EQ(info.strikeCount, 2);
    EXPECT_EQ(Shared().ballCount, 3);
    // Under this rule the setters act as a floor: asking for 0 balls gives 3 and for 1 strike
    // gives 2. Counting up still works, so ball four can be reached.
    info.SetBallCount(0);
    info.SetStrikeCount(1);
    EXPECT_EQ(info.ballCount, 3);
    EXPECT_EQ(info.strikeCount, 2);
    info.IncBallCount();
    EXPECT_EQ(info.ballCount, 4);
    // The end of a plate appearance goes back to the full count.
    info.SetHitResult(HitResult::Balls);
    // The result has to be set before the turn ends, because ProcessTurnEnd uses it to decide
    // whether the plate appearance is over.
    info.ProcessTurnEnd();
    EXPECT_EQ(info.ballCount, 3);
    EXPECT_EQ(info.strikeCount, 2);
}

TEST_F(LiveStateTest, TurnEndClearsTheCountOnlyWhenThePlateAppearanceEnded) {
    struct Case {
        HitResult result;
        bool cleared;
        bool nextBatter;
    };
    const Case cases[] = {{HitResult::Strike, false, false}, {HitResult::Ball, false, false},
                          {HitResult::Foul, false, false},   {HitResult::HitByPitch, true, true},
                          {HitResult::StrikeOut, true, true}, {HitResult::Homerun, true, true}};
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.result));
        // The count is set anew in each pass, since a case that clears it would otherwise leave
        // zeros and make the next check meaningless.
        info.SetBallCount(2);
        info.SetStrikeCount(1);
        info.SetHitResult(c.result);
        info.ProcessTurnEnd();
        EXPECT_EQ(info.ballCount == 0 && info.strikeCount == 0, c.cleared);
        EXPECT_EQ(info.IsNextBatter(), c.nextBatter);
    }
}

TEST_F(LiveStateTest, ScoreGoesToTheBattingSideAndTheInningChangeMirrors) {
    Start();
    // The first change goes from the top to the bottom of the same inning; the second one, below,
    // moves on to the top of inning 2.
    info.ChangeInning();
    EXPECT_EQ(info.inningType(), InningType::Bottom);
    EXPECT_EQ(Shared().inningType, InningType::Bottom);
    // InningType::Max names no half, so the score goes to the side at bat. In the bottom half that
    // is the home team.
    info.AddScore(1, InningType::Max);
    EXPECT_EQ(info.homeScore(), 1);
    EXPECT_EQ(info.awayScore(), 0);
    // One out is added first so that the zero after the change shows the outs being cleared.
    info.IncOutCount();
    info.ChangeInning();
    EXPECT_EQ(info.inning(), 2);
    EXPECT_EQ(Shared().inning, 2);
    EXPECT_EQ(info.outCount, 0);
}

TEST_F(LiveStateTest, ResetResultClearsThePitchAndTheSharedValues) {
    Start();
    // The base given is the one being stolen: Base_3 sets the steal from second to third. Base_1
    // in the next call is no steal target, so it sets nothing and leaves the delay of 0.4 as it
    // was.
    info.SetStealBase(Match::BaseType::Base_3, true, 0.4f);
    info.SetStealBase(Match::BaseType::Base_1, true, 0.9f);
    EXPECT_TRUE(info.steal2Bto3B());
    EXPECT_FLOAT_EQ(info.stealDelayTime2Bto3B(), 0.4f);
    EXPECT_FALSE(info.steal1Bto2B());
    Match::HitInfo hit;
    hit.active = true;
    hit.LHValue = 30.0f;
    info.SetHitInfo(hit);
    info.SetFoul(true);
    info.SetHitResult(HitResult::GroundBall);
    EXPECT_TRUE(Shared().isHit);
    // The reset has to reach both copies. None or Max stands for no value in the live state, and
    // the mirrored hit value returns to 0.
    info.ResetResult();
    EXPECT_FALSE(info.isHit());
    EXPECT_FALSE(info.isFoul());
    EXPECT_EQ(info.hitResult(), HitResult::None);
    EXPECT_EQ(info.turnResult, Match::TurnResult::Max);
    EXPECT_EQ(info.holdBase, Match::BaseType::Max);
    EXPECT_EQ(Shared().LHValue, 0.0f);
}

TEST(LiveStateIsHit, SwingTypesThatCountAsContact) {
    // For a miss the second argument decides. For none it does not help: true still gives no
    // contact. The two bunts differ as well, with a foul counting as contact and an out not.
    EXPECT_TRUE(GameInfo::IsHit(batter_swing::miss, true));
    EXPECT_FALSE(GameInfo::IsHit(batter_swing::miss, false));
    EXPECT_FALSE(GameInfo::IsHit(batter_swing::none, true));
    EXPECT_FALSE(GameInfo::IsHit(batter_swing::bunt_out, false));
    EXPECT_TRUE(GameInfo::IsHit(batter_swing::bunt_foul, false));
    EXPECT_TRUE(GameInfo::IsHit(batter_swing::hit_homerun_2, false));
}

// The tie-break rule of the set-up is in force from its start inning on, never before.
TEST_F(LiveStateTest, TieBreakIsInForceFromItsStartInningOn) {
    struct Case {
        bool rule;
        int startInning;
        int inning;
        bool inForce;
    };
    // A start inning of 0 means the first extra inning: with nine regular innings the rule is off
    // in the 9th and on in the 10th. With the rule switched off, the start inning has no effect.
    const Case cases[] = {
        {true, 10, 1, false}, {true, 10, 9, false}, {true, 10, 10, true}, {true, 10, 12, true},
        {true, 0, 9, false},  {true, 0, 10, true},  {false, 10, 10, false}, {false, 0, 11, false},
    };
    for (const Case& c : cases) {
        Match::SetInfo setInfo;
        setInfo.startInning = 1;
        setInfo.endInning = 9;
        setInfo.extendedInning = 12;
        setInfo.isTieBreak = c.rule;
        setInfo.tieBreakStartInning = c.startInning;
        info.Reset(setInfo);
        // The inning is set after Reset, which would otherwise put the game back to its start
        // inning.
        info.SetInning(c.inning);
        EXPECT_EQ(info.isTieBreaking(), c.inForce) << c.rule << " from " << c.startInning << ", inning " << c.inning;
    }
}

// One row of a game-end table, used by both the scoreboard rule and the called-game rule.
struct EndCase {
    // Becomes part of the test's name, so it must be unique within its table and contain only
    // letters and digits.
    const char* name;
    int inning;
    InningType half;
    int away;
    int home;
    int outs;
    bool over;
};

class GameEndRule : public LiveStateTest, public testing::WithParamInterface<EndCase> {};

TEST_P(GameEndRule, ByInningScoreAndOuts) {
    const EndCase& c = GetParam();
    Start();
    At(c.inning, c.half, c.away, c.home, c.outs);
    EXPECT_EQ(info.IsGameEnd(), c.over);
}

// In the top of the ninth only a home lead after the third out ends the game, as in 1 to 2 with
// three outs. In the bottom a home lead ends it at any number of outs, while an away lead needs
// the third. A tie goes on until the twelfth, the limit set by Start.
const EndCase kEndCases[] = {
    {"EighthInningNeverEnds", 8, InningType::Bottom, 0, 5, 3, false},
    {"NoBottomNinthWhenHomeLeads", 9, InningType::Top, 1, 2, 3, true},
    {"TopNinthGoesOnBeforeTheThirdOut", 9, InningType::Top, 1, 2, 2, false},
    {"TopNinthAwayAheadGoesOn", 9, InningType::Top, 2, 1, 3, false},
    {"TopNinthTiedGoesOn", 9, InningType::Top, 2, 2, 3, false},
    {"WalkOffInTheNinthBeforeTheThirdOut", 9, InningType::Bottom, 2, 3, 1, true},
    {"BottomNinthTiedWithThreeOutsGoesToExtras", 9, InningType::Bottom, 3, 3, 3, false},
    {"BottomNinthAwayAheadEnds", 9, InningType::Bottom, 3, 2, 3, true},
    {"WalkOffInTheTenth", 10, InningType::Bottom, 3, 4, 0, true},
    {"TieAfterTheEleventhGoesOn", 11, InningType::Bottom, 3, 3, 3, false},
    {"TieAfterTheTwelfthIsADraw", 12, InningType::Bottom, 3, 3, 3, true},
    {"TieInTheTwelfthBeforeTheThirdOut", 12, InningType::Bottom, 3, 3, 2, false},
};

INSTANTIATE_TEST_SUITE_P(Scoreboard, GameEndRule, testing::ValuesIn(kEndCases),
                         [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

class CalledGameRule : public LiveStateTest, public testing::WithParamInterface<EndCase> {};

// Gap 10 from the fifth inning on.
TEST_P(CalledGameRule, EndsOnlyWhenTheGapIsExceeded) {
    const EndCase& c = GetParam();
    Start();
    // The called-game rule is switched on directly in the live state, after Start has reset it.
    info.isCalledGame = true;
    info.calledGameScoreGap = 10;
    info.calledGameInning = 5;
    At(c.inning, c.half, c.away, c.home, c.outs);
    EXPECT_EQ(info.IsGameEnd(), c.over);
}

// These cases stay before the ninth inning, so the ordinary end rule cannot end them. The lead
// must be more than 10: 11 ends the game, 10 does not. The trailing side keeps its turn at bat, so
// an away lead of 11 goes on after the top of the fifth and ends it only at the third out of the
// bottom.
const EndCase kCalledCases[] = {
    {"HomeAheadInTheBottomEndsAtOnce", 5, InningType::Bottom, 0, 11, 0, true},
    {"HomeAheadInTheTopWaitsForTheThirdOut", 5, InningType::Top, 0, 11, 2, false},
    {"HomeAheadInTheTopEndsAtTheThirdOut", 5, InningType::Top, 0, 11, 3, true},
    {"AwayAheadWaitsForTheBottomHalf", 5, InningType::Top, 11, 0, 3, false},
    {"AwayAheadEndsAtTheThirdOutOfTheBottom", 5, InningType::Bottom, 11, 0, 3, true},
    {"AwayAheadBeforeTheThirdOutGoesOn", 5, InningType::Bottom, 11, 0, 2, false},
    {"AGapOfExactlyTenGoesOn", 6, InningType::Bottom, 0, 10, 3, false},
    {"BeforeTheQualifyingInning", 4, InningType::Bottom, 0, 15, 0, false},
};

INSTANTIATE_TEST_SUITE_P(LiveState, CalledGameRule, testing::ValuesIn(kCalledCases),
                         [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

} // namespace
