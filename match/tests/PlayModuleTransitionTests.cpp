// The single-player modules through their states: the transitions of the state table, the play
// time each timed state lasts on the fixed step, and the time scale each state asks for.
#include "app/GameSetting.h"
#include "ball/BallManager.h"
#include "ball/Spline.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "match/live/PitchInfo.h"
#include "tables/BallData.h"
#include "match/modules/SinglePlayModule.h"
#include "match/modules/SingleViewModule.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "testing/PlayModuleFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using flow_test::GameStateType;
using flow_test::PlayModuleType;

class PlayModuleTransitions : public flow_test::PlayModuleMatch {};

// Both modules are run through the same opening. The away side is a player only in SinglePlay; in
// SingleView both sides are computer controlled.
TEST_F(PlayModuleTransitions, InitializationRequestsTheStadiumIntroAndSetsTheControllers) {
    struct Case {
        PlayModuleType module;
        Match::ControlType away;
        Match::ControlType home;
    };
    for (const Case& c : {Case{PlayModuleType::SinglePlay, Match::ControlType::Player, Match::ControlType::AI},
                          Case{PlayModuleType::SingleView, Match::ControlType::AI, Match::ControlType::AI}}) {
        Start(c.module);
        // Before any step the intro is only requested as the next state. The Step below makes it
        // the current one, which is why the two are checked apart.
        EXPECT_EQ(gm->GetNextGameState(), GameStateType::StadiumIntro) << engine::EnumName(c.module);
        EXPECT_EQ(gm->awayTeam->controlType, c.away) << engine::EnumName(c.module);
        EXPECT_EQ(gm->homeTeam->controlType, c.home) << engine::EnumName(c.module);
        Step();
        EXPECT_EQ(state(), GameStateType::StadiumIntro) << engine::EnumName(c.module);
        // Each case ends its own match, so the second module does not start over the first.
        // Destroy is called on the manager and so has to come before the reset.
        gm->Destroy();
        gm.reset();
    }
}

// The opening states move on by their direction times, each in the first step past the time.
TEST_F(PlayModuleTransitions, OpeningStatesFollowTheirDirectionTimes) {
    Start(PlayModuleType::SinglePlay);
    Step();
    ASSERT_EQ(state(), GameStateType::StadiumIntro);
    struct Row {
        GameStateType from;
        GameStateType to;
        IngameDirectionInfo time;
    };
    // The rows form a chain: the target of one is the source of the next. The match runs through
    // them without being placed in a state, so their order must be that of the opening itself.
    const Row rows[] = {
        {GameStateType::StadiumIntro, GameStateType::TeamIntro, IngameDirectionInfo::Direction_StadiumInfo_Time},
        {GameStateType::TeamIntro, GameStateType::PitcherAdmission, IngameDirectionInfo::Direction_TeamInfo_Time},
        {GameStateType::PitcherAdmission, GameStateType::BatterAdmission,
         IngameDirectionInfo::Direction_PitcherAdmission_Time},
        {GameStateType::BatterAdmission, GameStateType::PlayerCompare,
         IngameDirectionInfo::Direction_BatterAdmission_Time},
    };
    const float step = static_cast<float>(engine::TimeControl::FixedStep());
    for (const Row& row : rows) {
        // Stops the test when the chain is broken, since the times of the later rows would then be
        // measured in the wrong states.
        ASSERT_EQ(state(), row.from);
        // The limit comes from the direction table, so changed table data moves the expectation
        // with it. The extra second below only bounds the wait if the state never changes.
        const float playTime = IngameDirectionInfoTBL::GetPlayTime(row.time);
        const float took = StepUntilChange(playTime + 1.0f);
        EXPECT_EQ(state(), row.to) << engine::EnumName(row.from);
        // Strictly past the play time, in the first step that is.
        EXPECT_GT(took, playTime) << engine::EnumName(row.from);
        // The first step past the time is at most one step late; the other half step leaves room
        // for rounding in the summed steps. With a step of 0.02 s and a time of 3 s, the change
        // may be seen up to 3.03 s.
        EXPECT_LE(took, playTime + step * 1.5f) << engine::EnumName(row.from);
    }
    // The comparison panel waits for a touch in a single-player match.
    EXPECT_LT(StepUntilChange(30.0f), 0.0f);
    EXPECT_EQ(state(), GameStateType::PlayerCompare);
}

// A row of the transition table: the state entered with the live state prepared, and where the
// module goes on its own.
struct TransitionRow {
    // Used as the name of the generated test, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    PlayModuleType module;
    GameStateType from;
    // Runs after the match has started and before the state is entered, so the entry code already
    // sees the values it sets.
    std::function<void(flow_test::PlayModuleMatch&, Match::GameInfo&, Match::GameManager&)> prepare;
    // The first state reached after the entered one. When it equals the entered state, the row
    // expects the module to stay there for the whole limit.
    GameStateType to;
    // Longest play time to step, in seconds. 0.05 marks a move expected at once; timed states get
    // more than their own time.
    float limit;
};

// The test calls prepare without checking it, and calling an empty std::function throws, so rows
// with nothing to set up still need a real function.
void Nothing(flow_test::PlayModuleMatch&, Match::GameInfo&, Match::GameManager&) {}

// Overrides the control types that Start has set. This is all that separates the row that pitches
// at once from the one that waits for the user's press.
void BothSidesComputer(flow_test::PlayModuleMatch&, Match::GameInfo&, Match::GameManager& gm) {
    gm.awayTeam->controlType = Match::ControlType::AI;
    gm.homeTeam->controlType = Match::ControlType::AI;
}

// Each row becomes a test of its own and enters its state directly, so a row does not depend on
// the match having been played up to that point.
const TransitionRow kRows[] = {
    {"WatchedReady2HitPitchesAtOnce", PlayModuleType::SingleView, GameStateType::Ready2Hit, Nothing,
     GameStateType::ThrowWait, 0.05f},
    {"ComputerAgainstComputerPitchesOnceThePitchIsKnown", PlayModuleType::SinglePlay, GameStateType::Ready2Hit,
     BothSidesComputer, GameStateType::ThrowWait, 0.05f},
    {"UserBattingWaitsForTheBatterReadyPress", PlayModuleType::SinglePlay, GameStateType::Ready2Hit, Nothing,
     GameStateType::Ready2Hit, 20.0f},
    {"ThrowReleaseOfTheComputerGoesOnAtOnce", PlayModuleType::SinglePlay, GameStateType::ThrowRelease, Nothing,
     GameStateType::ThrowWait, 0.05f},
    {"ThrowWaitStartsTheThrowInItsFirstStep", PlayModuleType::SinglePlay, GameStateType::ThrowWait, Nothing,
     GameStateType::ThrowStart, 0.05f},
    {"IntentionalWalkSkipsTheThrow", PlayModuleType::SinglePlay, GameStateType::ThrowStart,
     [](flow_test::PlayModuleMatch&, Match::GameInfo& info, Match::GameManager&) {
         // The walk is already the result when ThrowStart is entered, so the module goes on to
         // ThrowEnd within 0.05 s with no pitch flown.
         info.SetHitResult(Match::HitResult::Balls);
     },
     GameStateType::ThrowEnd, 0.05f},
    {"PlainFoulEndsTheTurn", PlayModuleType::SinglePlay, GameStateType::Hit,
     [](flow_test::PlayModuleMatch&, Match::GameInfo& info, Match::GameManager&) {
         // The foul flag does not decide the way on by itself. This row and the next two all set
         // it, but only the result Foul ends the turn; a fly out or a bunt out still has to be
         // played and goes to Control.
         info.SetFoul(true);
         info.SetHitResult(Match::HitResult::Foul);
     },
     GameStateType::TurnEnd, 1.0f},
    {"CaughtFoulFlyGoesToPlay", PlayModuleType::SinglePlay, GameStateType::Hit,
     [](flow_test::PlayModuleMatch&, Match::GameInfo& info, Match::GameManager&) {
         info.SetFoul(true);
         info.SetHitResult(Match::HitResult::FlyOut);
     },
     GameStateType::Control, 1.0f},
    {"FoulBuntOutGoesToPlay", PlayModuleType::SinglePlay, GameStateType::Hit,
     [](flow_test::PlayModuleMatch&, Match::GameInfo& info, Match::GameManager&) {
         info.SetFoul(true);
         info.SetHitResult(Match::HitResult::BuntOut);
     },
     GameStateType::Control, 1.0f},
    {"FairBallGoesToPlay", PlayModuleType::SinglePlay, GameStateType::Hit,
     [](flow_test::PlayModuleMatch&, Match::GameInfo& info, Match::GameManager&) {
         info.SetHitResult(Match::HitResult::GroundBall);
     },
     GameStateType::Control, 1.0f},
    {"PitchEndWithoutPlayEndsTheTurn", PlayModuleType::SinglePlay, GameStateType::ThrowEnd,
     [](flow_test::PlayModuleMatch&, Match::GameInfo& info, Match::GameManager&) {
         // ThrowEnd lasts 1 s for this result, as the play time test below checks, so the 3 s
         // limit leaves it time to run out.
         info.SetHitResult(Match::HitResult::Ball);
     },
     GameStateType::TurnEnd, 3.0f},
    {"WildPitchWithFewerThanThreeOutsGoesToPlay", PlayModuleType::SinglePlay, GameStateType::ThrowWildPitch, Nothing,
     GameStateType::Control, 0.05f},
    {"HomeRunGoesToScore", PlayModuleType::SinglePlay, GameStateType::HomeRun, Nothing, GameStateType::Score,
     10.0f},
    {"ScoreGoesToTurnEnd", PlayModuleType::SinglePlay, GameStateType::Score, Nothing, GameStateType::TurnEnd,
     10.0f},
    {"SameBatterReturnsToReady2Hit", PlayModuleType::SinglePlay, GameStateType::TurnEnd,
     [](flow_test::PlayModuleMatch&, Match::GameInfo& info, Match::GameManager&) {
         // A single strike leaves the same batter at the plate. The next row differs only in its
         // result, Balls, which ends his turn and brings the next batter's admission.
         info.SetHitResult(Match::HitResult::Strike);
     },
     GameStateType::Ready2Hit, 2.0f},
    {"NextBatterComesToTheAdmission", PlayModuleType::SinglePlay, GameStateType::TurnEnd,
     [](flow_test::PlayModuleMatch&, Match::GameInfo& info, Match::GameManager&) {
         info.SetHitResult(Match::HitResult::Balls);
     },
     GameStateType::BatterAdmission, 2.0f},
    {"ThirdOutChangesTheInning", PlayModuleType::SinglePlay, GameStateType::TurnEnd,
     [](flow_test::PlayModuleMatch&, Match::GameInfo& info, Match::GameManager&) {
         // The out count is written here along with the result; the row does not rely on the
         // strike-out to add the third out.
         info.SetOutCount(3);
         info.SetHitResult(Match::HitResult::StrikeOut);
     },
     GameStateType::ChangeInning, 2.0f},
    {"LastOutEndsTheMatch", PlayModuleType::SinglePlay, GameStateType::TurnEnd,
     [](flow_test::PlayModuleMatch&, Match::GameInfo& info, Match::GameManager&) {
         // The third out of the row above ends the match here: in the bottom of the 9th the side
         // batting first leads 2 to 0, and the home side has no turn left to catch up.
         info.SetInning(9);
         info.SetInningType(Match::InningType::Bottom);
         info.AddScore(2, Match::InningType::Top);
         info.SetOutCount(3);
         info.SetHitResult(Match::HitResult::StrikeOut);
     },
     GameStateType::GameEnd, 2.0f},
    {"InningChangeEndsAfterItsDirection", PlayModuleType::SinglePlay, GameStateType::ChangeInning, Nothing,
     GameStateType::ChangeInningEnd, 10.0f},
    {"InningChangeEndGoesToTheNextBatterWithoutAKeeper", PlayModuleType::SinglePlay, GameStateType::ChangeInningEnd,
     Nothing, GameStateType::BatterAdmission, 0.05f},
    {"KeptInningChangeWaitsForTheServer", PlayModuleType::SinglePlay, GameStateType::ChangeInningEnd,
     [](flow_test::PlayModuleMatch&, Match::GameInfo&, Match::GameManager&) {
         // The hook is the whole difference from the row above. Without it the state is left
         // within 0.05 s; with it the module must still be there after 5 s.
         Match::GameKeeper::onSendInningChange = [] { return Net::Result(); };
     },
     GameStateType::ChangeInningEnd, 5.0f},
    {"PlayerChangeShowsThenCompares", PlayModuleType::SinglePlay, GameStateType::ChangePlayer, Nothing,
     GameStateType::PlayerCompare, 10.0f},
    {"GameEndLeadsToTheExit", PlayModuleType::SinglePlay, GameStateType::GameEnd, Nothing, GameStateType::GameExit,
     10.0f},
};

// The base is already a googletest fixture, so the parameter is added through WithParamInterface;
// TestWithParam would bring in testing::Test a second time.
class TransitionTable : public flow_test::PlayModuleMatch, public testing::WithParamInterface<TransitionRow> {};

TEST_P(TransitionTable, ModuleMovesOnAsTheTableSays) {
    const TransitionRow& row = GetParam();
    Start(row.module);
    // Uses up the pending request for the stadium intro, which would otherwise still be waiting
    // when the row's state is entered.
    Step();
    row.prepare(*this, info(), *gm);
    Enter(row.from);
    ASSERT_EQ(state(), row.from);
    // The returned time is ignored because rows that expect no change run to the limit. Only the
    // state afterwards counts.
    StepUntilChange(row.limit);
    EXPECT_EQ(state(), row.to);
}

// Names each test after its row instead of its index, so a failure shows which transition broke.
INSTANTIATE_TEST_SUITE_P(Rows, TransitionTable, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<TransitionRow>& info) { return info.param.name; });

// Each state asks for the time scale of the game-speed table; the triple-speed setting wins.
TEST_F(PlayModuleTransitions, TimeScaleFollowsTheSpeedTableAndTheTripleSpeedSetting) {
    struct Row {
        PlayModuleType module;
        GameStateType state;
        GameSpeedType speed;
    };
    const Row rows[] = {
        {PlayModuleType::SinglePlay, GameStateType::Ready2Hit, GameSpeedType::ManualPlay_Speed},
        {PlayModuleType::SinglePlay, GameStateType::ThrowWait, GameSpeedType::ManualPlay_Speed},
        {PlayModuleType::SinglePlay, GameStateType::Throw, GameSpeedType::ManualPlay_Throw_Speed},
        {PlayModuleType::SinglePlay, GameStateType::Control, GameSpeedType::ManualPlay_Defense_Speed},
        {PlayModuleType::SinglePlay, GameStateType::TurnEnd, GameSpeedType::ManualPlay_Defense_Speed},
        {PlayModuleType::SingleView, GameStateType::Ready2Hit, GameSpeedType::AutoPlay_Speed},
        {PlayModuleType::SingleView, GameStateType::ThrowWait, GameSpeedType::AutoPlay_Speed},
        {PlayModuleType::SingleView, GameStateType::Throw, GameSpeedType::AutoPlay_Throw_Speed},
        {PlayModuleType::SingleView, GameStateType::Hit, GameSpeedType::AutoPlay_Defense_Speed},
    };
    // The modules stand alone here, with no match started: the scale is worked out from the state
    // passed in.
    Match::SinglePlayModule play;
    Match::SingleViewModule view;
    for (const Row& row : rows) {
        // The casts give both branches one type; the conditional operator finds no common type for
        // two different derived classes.
        Match::BasePlayModule& m = row.module == PlayModuleType::SinglePlay
                                       ? static_cast<Match::BasePlayModule&>(play)
                                       : static_cast<Match::BasePlayModule&>(view);
        EXPECT_FLOAT_EQ(m.CalcTimeScale(row.state), GameSpeedTBL::GetData(row.speed)) << engine::EnumName(row.state);
    }
    // The shipped table has the watched throw faster than the played one.
    EXPECT_GT(GameSpeedTBL::GetData(GameSpeedType::AutoPlay_Throw_Speed),
              GameSpeedTBL::GetData(GameSpeedType::ManualPlay_Throw_Speed));

    // From here on the scale is read from the engine clock, to show that entering a state really
    // applies it.
    Start(PlayModuleType::SinglePlay);
    Step();
    Enter(GameStateType::TurnEnd);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), GameSpeedTBL::GetData(GameSpeedType::ManualPlay_Defense_Speed));
    GameSetting::UpdateSetting(SettingType::Ingame_Speed_3X, true);
    // The setting is checked through the next state entry, and the expected 3 does not depend on
    // that state's row in the speed table.
    Enter(GameStateType::ChangeInning);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 3.0f);
    // The setting is static and outlives this test, so it is switched back; left on, it would
    // override the table speeds in later tests.
    GameSetting::UpdateSetting(SettingType::Ingame_Speed_3X, false);
}

TEST_F(PlayModuleTransitions, StateTimerRestartsAtEveryEntryAndCountsFixedSteps) {
    Start(PlayModuleType::SinglePlay);
    Step();
    // This state waits for a touch in a single-player match, so ten steps cannot carry the module
    // out of it and restart the timer.
    Enter(GameStateType::PlayerCompare);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_NEAR(module()->timer.Time(), 10 * engine::TimeControl::FixedStep(), 1e-4);
    // Re-entering the same state restarts its time.
    Enter(GameStateType::PlayerCompare);
    EXPECT_FLOAT_EQ(module()->timer.Time(), 0.0f);
    EXPECT_TRUE(module()->timer.Active());
}

// A strike-out waits 2 s at the turn's end with fewer than three outs, 1 s at the third out.
TEST_F(PlayModuleTransitions, StrikeOutWaitDependsOnTheOuts) {
    Start(PlayModuleType::SinglePlay);
    Step();
    auto* m = module();
    ASSERT_NE(m, nullptr);
    info().SetHitResult(Match::HitResult::StrikeOut);
    info().SetOutCount(1);
    // The state is passed in, so the module does not have to be in ThrowEnd. The result and the
    // out count are read from the live info at each call.
    EXPECT_FLOAT_EQ(m->GetPlayTime(GameStateType::ThrowEnd), 2.0f);
    info().SetOutCount(3);
    EXPECT_FLOAT_EQ(m->GetPlayTime(GameStateType::ThrowEnd), 1.0f);
    // The out count is still 3 here; only the result has changed.
    info().SetHitResult(Match::HitResult::Ball);
    EXPECT_FLOAT_EQ(m->GetPlayTime(GameStateType::ThrowEnd), 1.0f);
    EXPECT_FLOAT_EQ(m->GetPlayTime(GameStateType::Hold), Match::BasePlayModule::stealTime);
    EXPECT_FLOAT_EQ(m->GetPlayTime(GameStateType::Hit), 0.7f);
    EXPECT_FLOAT_EQ(m->GetPlayTime(GameStateType::Wait), 10.0f);
    EXPECT_FLOAT_EQ(m->GetPlayTime(GameStateType::ControlEnd), 0.0f);
}

// A pitch flies for its reach time; one that is 0, negative or not a number is refused with one
// line, never divided by: the ball goes to its path's end, as a pitch come to the plate.
TEST_F(PlayModuleTransitions, APitchRefusesAReachTimeItCannotFlyBy) {
    BallData path;
    // Must equal the number of points added to each list below.
    path.count = 5;
    for (int i = 0; i < 5; ++i) {
        const float f = static_cast<float>(i);
        path.SPMin.emplace_back(0.0f, -0.04f * f * f, 4.3f * f);
        // Both edges advance by the same 4.3 per point and differ only in their drop: at the last
        // point they are 17.2 forward, with -0.64 on the min path and -0.32 on the max path.
        path.SPMax.emplace_back(0.0f, -0.02f * f * f, 4.3f * f);
    }
    // A check of the sign alone would not cover these: every ordered comparison with NaN is false,
    // and infinity is greater than 0.
    for (const float reach : {0.0f, -0.4f, std::nanf(""), INFINITY}) {
        SCOPED_TRACE(testing::Message() << "reach time " << reach);
        Start(PlayModuleType::SingleView);
        Step();
        BallManager* ball = gm->ballMgr;
        ASSERT_NE(ball, nullptr);
        const Spline* spline =
            ball->BuildSplinePoint(path, 0.5f, engine::Vector3(0, 1.8f, 17.5f), engine::Vector3(0, 0.8f, 0), false);
        ASSERT_NE(spline, nullptr);
        Match::PitchInfo pitch;
        pitch.Reset();
        pitch.pitchTID = 7;
        pitch.ballReachTime = reach;
        // The pitch has to be in the live info before Throw is entered, as the flight takes its
        // reach time from there.
        info().SetPitchInfo(pitch);
        Enter(GameStateType::Throw);
        // The log is shared by all four runs, so only entries written from this point on are
        // counted.
        const size_t before = engine::Log::Entries().size();
        Step();
        // One step is enough to put the ball at the end of its path; the position is compared with
        // the spline as well as the ratio.
        EXPECT_FLOAT_EQ(ball->pitchRatio, 1.0f);
        EXPECT_LT(engine::Vector3::Distance(ball->GetBallPos(), spline->FindPosition(1.0f)), 1e-4f);
        // The pitch then ends as one that came to the plate.
        for (int i = 0; i < 5; ++i) Step();
        EXPECT_NE(state(), GameStateType::Throw);
        int refused = 0;
        for (size_t i = before; i < engine::Log::Entries().size(); ++i)
            refused += engine::Log::Entries()[i].text.find("OnUpdateThrow : reach time") != std::string::npos;
        // Six steps have run by now, so exactly one line also means that the refusal is not
        // repeated on each update.
        EXPECT_EQ(refused, 1);
        gm->Destroy();
        gm.reset();
    }
}

} // namespace
