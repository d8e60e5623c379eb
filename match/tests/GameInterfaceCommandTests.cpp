// The user's commands through the game interface of a running single-player match: each one
// reaches the live state, the rules, the state machine or the module holder, and the counts move
// as the rules of baseball say.
#include "app/GameGlobal.h"
#include "app/GameSetting.h"
#include "ball/BallManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Prefs.h"
#include "match/acts/GameAct.h"
#include "match/team/PlayerAttribute.h"
#include "presentation/GameCamera.h"
#include "tables/CameraDataTBL.h"
#include "presentation/GameSound.h"
#include "testing/PlayModuleFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using flow_test::GameStateType;
using flow_test::PlayModuleType;
using Match::GameInterface;

// Drives a live match through its interface. A test brings the match to a known state with
// AtThePlate, gives a command through ui(), and then reads the outcome from the state machine, the
// game info, the acts or the module holder. Some commands act at once and others only leave a
// request for a later step, so whether a test steps before it checks is part of what it proves. A
// test that needs a second match must destroy and reset gm before calling AtThePlate again.
class InterfaceCommands : public flow_test::PlayModuleMatch {
protected:
    // The first plate appearance of the match, at Ready2Hit: the user bats in the top half.
    void AtThePlate(PlayModuleType type = PlayModuleType::SinglePlay) {
        Start(type);
        Step();
        Enter(GameStateType::Ready2Hit);
        // The state is asserted only for the module the user plays. Note that a failed ASSERT here
        // leaves this helper, not the calling test.
        if (type == PlayModuleType::SinglePlay) {
            ASSERT_EQ(state(), GameStateType::Ready2Hit);
        }
    }
    // Attaches a callback that counts the raises of the key in the raised map. Attach after the
    // match has started, so that raises during the start are not counted.
    int Raised(const std::string& key) {
        int count = 0;
        ui().AttachDelegate(key, GameInterface::MakeDelegate([this, key](const GameInterface::Args&) {
                                ++raised[key];
                            }));
        return count;
    }
    // Outlives a single match, so a test that plays several has to clear it between them. Reading
    // a key that was never raised gives 0.
    std::map<std::string, int> raised;
};

TEST_F(InterfaceCommands, PauseStopsTheMatchAndResumingRestoresTheLastTimeScale) {
    AtThePlate();
    ASSERT_TRUE(gm->gameSound->sndEffect()->soundMgr.IsPlaying(EffectSoundType::CrowdIdle));
    // A scale other than 1, so that restoring the last scale can be told from resetting to normal
    // speed.
    GameGlobal::timeScale = 1.25f;
    ui().OnPause(true);
    EXPECT_TRUE(info().pause);
    EXPECT_TRUE(gm->pause());
    // The crowd's loop is held through the pause and plays on after it.
    auto crowd = [this] { return gm->gameSound->sndEffect()->soundMgr.IsPlaying(EffectSoundType::CrowdIdle); };
    EXPECT_FALSE(crowd());
    // The module's timer must stand still over five physics steps: the pause holds even though the
    // loop keeps stepping.
    const float before = module()->timer.Time();
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_FLOAT_EQ(module()->timer.Time(), before);
    // The engine's scale is forced to zero, so the 1.25 expected below can only come from resuming
    // writing it back.
    engine::Time::SetTimeScale(0.0f);
    ui().OnPause(false);
    EXPECT_FALSE(info().pause);
    EXPECT_TRUE(crowd());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.25f);
}

TEST_F(InterfaceCommands, SubstitutionOfALocalMatchWithoutKeeperIsAppliedHere) {
    AtThePlate();
    ui().OnChangePlayer();
    // The pause state is entered by the command itself, without a step in between.
    EXPECT_EQ(state(), GameStateType::Pause);
    EXPECT_TRUE(info().isMyPause);
    EXPECT_TRUE(info().pause);
    // The visitors bat in the top half, so the user's team is the away team here.
    Match::Team& mine = *gm->awayTeam;
    auto outgoing = mine.curBatter();
    auto bench = mine.FindBatterByIndex(9);
    ASSERT_TRUE(outgoing && bench);
    // Inning, card coming in, card going out. Swapping the two cards would ask for the current
    // batter to replace a bench player.
    const std::vector<Match::ChangeData> changes{
        Match::ChangeData(static_cast<uint8_t>(info().inning()), bench->cardTID(), outgoing->cardTID())};
    ui().OnChangePlayerComplete(changes);
    EXPECT_EQ(state(), GameStateType::ChangePlayer);
    EXPECT_FALSE(info().isMyPause);
    EXPECT_FALSE(info().pause);
    // Read afresh from the team, since outgoing still refers to the batter who left.
    EXPECT_EQ(mine.curBatter()->cardTID(), bench->cardTID());
    // The change is shown, then the comparison panel.
    StepUntilChange(10.0f);
    EXPECT_EQ(state(), GameStateType::PlayerCompare);
}

TEST_F(InterfaceCommands, SubstitutionOfAServerKeptMatchWaitsForTheAnswer) {
    AtThePlate();
    FieldType sentSide = FieldType::Max;
    size_t sentCount = 0;
    // Setting this handler is what makes the match server-kept; the handler only records what was
    // sent and returns an empty result.
    Match::GameKeeper::onSendPlayerChange = [&](FieldType side, const std::vector<Match::ChangeData>& list) {
        sentSide = side;
        sentCount = list.size();
        return Net::Result();
    };
    ui().OnChangePlayer();
    auto outgoing = gm->awayTeam->curBatter();
    auto bench = gm->awayTeam->FindBatterByIndex(9);
    ui().OnChangePlayerComplete({Match::ChangeData(1, bench->cardTID(), outgoing->cardTID())});
    EXPECT_EQ(sentSide, FieldType::Away);
    EXPECT_EQ(sentCount, 1u);
    // Sending alone changes nothing: the match stays paused and the old batter stays at the plate
    // until an answer arrives.
    EXPECT_EQ(state(), GameStateType::Pause);
    EXPECT_EQ(gm->awayTeam->curBatter()->cardTID(), outgoing->cardTID());
}

TEST_F(InterfaceCommands, CancelledSubstitutionReturnsToThePitch) {
    AtThePlate();
    ui().OnChangePlayer();
    ui().OnChangePlayerCancel();
    EXPECT_FALSE(info().isMyPause);
    EXPECT_FALSE(info().pause);
    // A request, taken at the end of the next physics step.
    EXPECT_EQ(state(), GameStateType::Pause);
    // The flags are cleared by the cancel itself, but the state changes only here; one step is
    // enough.
    Step();
    EXPECT_EQ(state(), GameStateType::Ready2Hit);
}

TEST_F(InterfaceCommands, WatchingSwitchIsImmediateAtThePitchAndWaitsOtherwise) {
    AtThePlate();
    // At Ready2Hit the module is swapped during the call, so no step is needed before the check.
    ui().OnViewMode();
    EXPECT_EQ(gm->curModuleType(), PlayModuleType::SingleView);
    ui().OnManualMode();
    // Going back to manual play only notes the wish in nextModuleType; the watching module keeps
    // running.
    EXPECT_EQ(gm->gameModule->nextModuleType, PlayModuleType::SinglePlay);
    EXPECT_EQ(gm->curModuleType(), PlayModuleType::SingleView);
    // Before the turn ends the switch back is cancelled again.
    ui().OnViewMode();
    EXPECT_EQ(gm->gameModule->nextModuleType, PlayModuleType::SingleView);

    // The second half needs a fresh match in the playing module, because the first one has already
    // switched to watching.
    gm->Destroy();
    gm.reset();
    AtThePlate();
    // Away from the pitch even the switch to watching is deferred: the current module stays
    // SinglePlay and only nextModuleType moves.
    Enter(GameStateType::PlayerCompare);
    ui().OnViewMode();
    EXPECT_EQ(gm->curModuleType(), PlayModuleType::SinglePlay);
    EXPECT_EQ(gm->gameModule->nextModuleType, PlayModuleType::SingleView);
    ui().OnManualMode();
    EXPECT_EQ(gm->gameModule->nextModuleType, PlayModuleType::SinglePlay);
    // Taking the switch back must also reset the module noted for the next inning, or the match
    // could still change over there.
    EXPECT_EQ(gm->gameModule->nextInningModuleType, PlayModuleType::SinglePlay);
}

TEST_F(InterfaceCommands, BatterReadyFixesTheCatchersPitchAndStartsTheThrow) {
    AtThePlate();
    // Entering Ready2Hit has already put a proposed pitch into the pitching act, before the user
    // does anything.
    const int proposed = gm->gameAct->pitching->pitchTID;
    EXPECT_GT(proposed, 99999);
    ui().OnBatterReady();
    EXPECT_EQ(state(), GameStateType::ThrowWait);
    // The ready command carries the pitch into the game info and works out how long the ball takes
    // to arrive, both before the throw starts.
    EXPECT_GT(info().pitchTID(), 99999);
    EXPECT_GT(info().ballReachTime(), 0.0f);
}

TEST_F(InterfaceCommands, PitchCommandTakesThePitchersPitchOfTheSlot) {
    // The user pitches in the bottom half.
    Start(PlayModuleType::SinglePlay);
    Step();
    // Set before Ready2Hit is entered, so that the state starts with the user's team already in
    // the field.
    info().SetInningType(Match::InningType::Bottom);
    Enter(GameStateType::Ready2Hit);
    auto thrower = gm->defenseTeam()->pitcher();
    ASSERT_TRUE(thrower && thrower->playerAttribute);
    // The slot is turned into the pitcher's own pitch through his attributes, and 0.9 arrives as
    // the speed ratio. With true as the last argument the match goes straight to ThrowRelease.
    ui().OnPitch(engine::Vector2(0.1f, 0.8f), PitchType::Pitch02, Match::PitchRelease::Good, 0.3f, 0.9f, true);
    EXPECT_EQ(gm->gameAct->pitching->pitchTID, thrower->playerAttribute->GetPitchTID(PitchType::Pitch02));
    EXPECT_FLOAT_EQ(gm->gameAct->pitching->ballSpeedRatio, 0.9f);
    EXPECT_EQ(state(), GameStateType::ThrowRelease);
    Enter(GameStateType::Ready2Hit);
    // The same command with false as the last argument goes to ThrowWait instead.
    ui().OnPitch(engine::Vector2(0.1f, 0.8f), PitchType::Pitch01, Match::PitchRelease::Normal, 0.3f, 1.0f, false);
    EXPECT_EQ(state(), GameStateType::ThrowWait);
}

TEST_F(InterfaceCommands, PickOffOrderUsesAThrowAndIgnoresNoBase) {
    AtThePlate();
    // One pick-off left, so the first valid order uses it up and the second meets a count of zero.
    info().remainHoldCount = 1;
    // Max stands for no base: the order must neither cost a throw nor leave Ready2Hit.
    ui().OnHold(Match::BaseType::Max);
    EXPECT_EQ(state(), GameStateType::Ready2Hit);
    EXPECT_EQ(info().remainHoldCount, 1);
    ui().OnHold(Match::BaseType::Base_1);
    EXPECT_EQ(gm->gameAct->hold->holdBase, Match::BaseType::Base_1);
    EXPECT_EQ(info().remainHoldCount, 0);
    EXPECT_EQ(state(), GameStateType::ThrowWait);
    Enter(GameStateType::Ready2Hit);
    ui().OnHold(Match::BaseType::Base_2);
    // An order with nothing left must not push the count below zero.
    EXPECT_EQ(info().remainHoldCount, 0);
}

TEST_F(InterfaceCommands, StealOrdersSetTheFlagOfTheRunnersBase) {
    AtThePlate();
    struct Row {
        E_PLAYER_POSITION role;
        // A pointer to member, so one loop can check three different flags of the steal act, each
        // against the role that should set it.
        bool Match::GameAct::Steal::*flag;
    };
    const Row rows[] = {{E_PLAYER_POSITION::ePP_RUNNER_1B, &Match::GameAct::Steal::isSteal1Bto2B},
                        {E_PLAYER_POSITION::ePP_RUNNER_2B, &Match::GameAct::Steal::isSteal2Bto3B},
                        {E_PLAYER_POSITION::ePP_RUNNER_3B, &Match::GameAct::Steal::isSteal3BtoHB}};
    Match::GameAct::Steal& steal = *gm->gameAct->steal;
    for (const Row& row : rows) {
        ui().OnSteal(row.role, true);
        EXPECT_TRUE(steal.*row.flag) << engine::EnumName(row.role);
        // The same command with false withdraws the order, which also leaves all three flags down
        // for the batter check after the loop.
        ui().OnSteal(row.role, false);
        EXPECT_FALSE(steal.*row.flag) << engine::EnumName(row.role);
    }
    // The batter holds no base to steal from, so his order must not raise a flag of any runner.
    ui().OnSteal(E_PLAYER_POSITION::ePP_BATTER, true);
    EXPECT_FALSE(steal.isSteal1Bto2B || steal.isSteal2Bto3B || steal.isSteal3BtoHB);
}

TEST_F(InterfaceCommands, BuntStanceFollowsPressAndRelease) {
    AtThePlate();
    ui().OnPressBunt(Match::BuntType::Right);
    EXPECT_TRUE(info().isBuntReady());
    EXPECT_EQ(info().buntType, Match::BuntType::Right);
    ui().OnReleaseBunt(Match::BuntType::Right);
    EXPECT_FALSE(info().isBuntReady());
    // After the swing the stance stays.
    ui().OnPressBunt(Match::BuntType::Left);
    info().SetSwing(true);
    ui().OnReleaseBunt(Match::BuntType::Left);
    EXPECT_TRUE(info().isBuntReady());
    // After ball four there is nothing to bunt.
    info().SetHitResult(Match::HitResult::Balls);
    // The stance was still up from the press before, so this press has to take it down, not merely
    // fail to raise it.
    ui().OnPressBunt(Match::BuntType::Left);
    EXPECT_FALSE(info().isBuntReady());
}

TEST_F(InterfaceCommands, SwingOutsideAPitchDoesNothing) {
    AtThePlate();
    // With no pitched ball in play, both forms of the swing and the bunt must leave the swing
    // flag, the hit and the state untouched.
    gm->ballMgr->SetBallType(BallType::None, engine::Ref<engine::Object>());
    ui().OnSwing(false);
    ui().OnSwing(engine::Vector2(0.0f, 0.8f), false);
    ui().OnBunt(false);
    EXPECT_FALSE(info().isSwing);
    EXPECT_FALSE(info().isHit());
    EXPECT_EQ(state(), GameStateType::Ready2Hit);
}

TEST_F(InterfaceCommands, SimpleCommandsReachTheirTargets) {
    AtThePlate();
    Raised("OnAdjustOption");
    Raised("OnResizeStrikeZone");
    Raised("OnRefreshFormShift");

    ui().OnPitchStart();
    EXPECT_TRUE(info().isPitchStart);

    // The setting is toggled twice and compared with this first value, so the test leaves the
    // option as it found it.
    const bool tracking = GameSetting::GetSetting_Bool(SettingType::PlayOptionAutoTracking);
    ui().OnAutoContact();
    EXPECT_NE(GameSetting::GetSetting_Bool(SettingType::PlayOptionAutoTracking), tracking);
    ui().OnAutoContact();
    EXPECT_EQ(GameSetting::GetSetting_Bool(SettingType::PlayOptionAutoTracking), tracking);

    // Cleared first, so that a valid pitch afterwards shows that adjusting the options proposes
    // one again.
    gm->gameAct->pitching->pitchTID = 0;
    ui().OnAdjustOption();
    EXPECT_EQ(raised["OnAdjustOption"], 1);
    EXPECT_GT(gm->gameAct->pitching->pitchTID, 99999);

    // The next batter camera, saved as the camera type shown.
    gm->gameCamera()->curBatterCamera = CameraType::Batter_View_02;
    ui().OnViewCamChange();
    EXPECT_EQ(raised["OnResizeStrikeZone"], 1);
    // The camera after Batter_View_02 is stored as the enum's number, so reordering CameraType
    // would change what a saved value means.
    EXPECT_EQ(engine::Prefs::GetInt("BatterCameraNumber", 0), static_cast<int>(CameraType::Batter_View_03));

    ui().OnSwitchDefenseFormation(7);
    // The formation number is passed on unchanged to the shift act, and the interface is told once
    // to redraw it.
    EXPECT_EQ(gm->gameAct->shift->shiftFormTID, 7);
    EXPECT_EQ(raised["OnRefreshFormShift"], 1);
}

TEST_F(InterfaceCommands, WatchedCameraButtonCyclesTheWatchingCameras) {
    AtThePlate(PlayModuleType::SingleView);
    Match::GameCamera& camera = *gm->gameCamera();
    // The camera table has to be loaded before the camera is initialised, because the setter's
    // camera count is checked right after.
    ASSERT_TRUE(CameraDataTBL::Inst().Initialize());
    Match::GameCamera::CreateCameraObject();
    camera.Initialize();
    // At least three cameras, so that the step after the wrap lands on the second one instead of
    // wrapping again.
    ASSERT_GT(camera.cameraSetter->autoCamCount(), 2);
    // The last watching camera wraps to the first.
    camera.curViewCamera = CameraType::AutoPlayCamera_End;
    ui().OnViewCamChange();
    EXPECT_EQ(camera.curViewCameraNO, 0);
    EXPECT_EQ(camera.curViewCamera, CameraType::AutoPlayCamera_01);
    ui().OnViewCamChange();
    EXPECT_EQ(camera.curViewCamera, CameraType::AutoPlayCamera_02);
    // The table is a shared instance, so what this test loaded is dropped again for the tests that
    // follow.
    CameraDataTBL::Inst().Destroy();
}

// An intentional walk from any count: the count becomes four balls and the pitch is skipped.
TEST_F(InterfaceCommands, IntentionalWalkFromAnyCount) {
    struct Count {
        int balls;
        int strikes;
    };
    // An empty count, a single ball, a full count and two strikes without a ball: each must jump
    // to four balls, whatever the strikes.
    for (const Count& c : {Count{0, 0}, Count{1, 0}, Count{3, 2}, Count{0, 2}}) {
        AtThePlate();
        info().SetBallCount(c.balls);
        info().SetStrikeCount(c.strikes);
        ui().OnIBBThrow();
        EXPECT_EQ(info().ballCount, 4) << c.balls << "-" << c.strikes;
        EXPECT_EQ(info().hitResult(), Match::HitResult::Balls);
        EXPECT_EQ(state(), GameStateType::ThrowWait);
        // ThrowWait → ThrowStart → ThrowEnd without a ball in flight.
        Step();
        // Two steps are all it takes to reach ThrowEnd, one per state change, since no flight has
        // to be waited for.
        Step();
        EXPECT_EQ(state(), GameStateType::ThrowEnd);
        EXPECT_TRUE(info().isIBB);
        // The next count starts its own match, so this one is shut down before its manager is
        // released.
        gm->Destroy();
        gm.reset();
    }
}

// A foul adds a strike only up to two; the scoreboard hears of it only then.
TEST_F(InterfaceCommands, FoulWithTwoStrikesLeavesTheCount) {
    for (int strikes : {0, 1, 2}) {
        AtThePlate();
        Raised("OnRefreshScoreBoard");
        Raised("OnTurnResult");
        info().SetStrikeCount(strikes);
        // The foul is written straight into the game info and Hit is entered by hand, so no swing
        // or ball flight is needed.
        info().SetFoul(true);
        info().SetHitResult(Match::HitResult::Foul);
        Enter(GameStateType::Hit);
        StepUntilChange(1.0f);
        EXPECT_EQ(state(), GameStateType::TurnEnd) << strikes;
        // 0 becomes 1, 1 becomes 2, and 2 stays 2: a foul never makes the third strike.
        EXPECT_EQ(info().strikeCount, strikes < 2 ? strikes + 1 : 2) << strikes;
        EXPECT_EQ(raised["OnRefreshScoreBoard"], strikes < 2 ? 1 : 0) << strikes;
        // The turn result is announced at any count, unlike the scoreboard refresh, which needs a
        // changed count.
        EXPECT_EQ(raised["OnTurnResult"], 1) << strikes;
        EXPECT_EQ(info().turnResult, Match::TurnResult::Foul);
        // The plate appearance goes on with the same batter.
        StepUntilChange(2.0f);
        EXPECT_EQ(state(), GameStateType::Ready2Hit) << strikes;
        // The counts belong to this match only; left in place they would add up over the three
        // runs.
        raised.clear();
        gm->Destroy();
        gm.reset();
    }
}

// A pitch that ends outside the zone: a ball, or ball four with three balls; under the full-count
// rule the count starts at three balls and two strikes, so one ball is a walk.
TEST_F(InterfaceCommands, BallFourAndFullCount) {
    struct Row {
        Match::BallCountRule rule;
        int balls;
        Match::HitResult result;
        GameStateType next;
    };
    // One ball already on the count makes a plain ball and keeps the batter; three make a walk and
    // bring the next one. The full-count row starts from zero balls set here and still walks,
    // because that rule counts from three.
    const Row rows[] = {
        {Match::BallCountRule::Normal, 1, Match::HitResult::Ball, GameStateType::Ready2Hit},
        {Match::BallCountRule::Normal, 3, Match::HitResult::Balls, GameStateType::BatterAdmission},
        {Match::BallCountRule::FullCount, 0, Match::HitResult::Balls, GameStateType::BatterAdmission},
    };
    for (const Row& row : rows) {
        AtThePlate();
        // Rule and count are set after the match has reached the plate and before ThrowEnd, where
        // the pitch is judged.
        info().gameRule = row.rule;
        info().SetBallCount(row.balls);
        info().SetStrikeCount(0);
        // Without a swing the pitch is judged by its place alone.
        info().SetSwing(false);
        // Far off to the side of the plate, so the pitch cannot be taken for a strike.
        gm->ballMgr->splineZeroPos = engine::Vector2(2.0f, 0.3f);
        Enter(GameStateType::ThrowEnd);
        EXPECT_EQ(info().hitResult(), row.result) << engine::EnumName(row.rule) << row.balls;
        StepUntilChange(3.0f);
        ASSERT_EQ(state(), GameStateType::TurnEnd);
        // The first change only ends the turn; the second shows whether the same batter goes on or
        // a new one comes up.
        StepUntilChange(2.0f);
        EXPECT_EQ(state(), row.next) << engine::EnumName(row.rule) << row.balls;
        gm->Destroy();
        gm.reset();
    }
}

} // namespace
