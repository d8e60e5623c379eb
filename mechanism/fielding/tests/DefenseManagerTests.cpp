/*
 * Drives the defense manager through its clock, its pending calls and the state of its part
 * managers. The tests write flags, times and events straight into those managers and then read the
 * combined answer, such as whether the play is done or how long a catch still takes. Each part is
 * judged by two flags, SetupDone for being planned and PlayDone for being finished. DUpdate moves
 * the clock by 0.02 s and runs the calls that are due, but only while play is on.
 */
#include "mechanism/fielding/DefenseManager.h"

#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DInvokeManager.h"
#include "mechanism/fielding/DLoseBallCatchManager.h"
#include "mechanism/fielding/DTagManager.h"
#include "mechanism/fielding/DThrowManager.h"
#include "testing/HubFixture.h"

#include <gtest/gtest.h>

namespace {

using Vark::Mechanism::DefenseManager;
using Vark::Mechanism::DInvokeManager;
using Vark::Mechanism::EventDefenderRunToBase;
using Vark::Mechanism::EventDefenderThrow;
using Vark::Mechanism::FIELD_FORMATION_EVENT;
using Vark::Mechanism::Instance;
using Vark::Mechanism::MBaseType;
using Role = E_PLAYER_POSITION;

class DefenseManagerTest : public mechanism_test::HubFixture {
protected:
    // The hub is torn down and built again once the BaseBall object exists, so its managers
    // initialise with the ball present. The field is made before the defense players are set up.
    void SetUp() override {
        HubFixture::SetUp();
        engine::Object::Create("BaseBall");
        Instance::Destroy();
        Instance::Initialize();
        MakeField();
        Defense().SetupDefensePlayer();
    }
    // Looked up on each call, since the rebuild in SetUp replaces the manager and a stored
    // reference could go stale.
    static DefenseManager& Defense() { return *Instance::DEFENSE_MANAGER; }
};

TEST_F(DefenseManagerTest, TheClockAndItsCallsWaitWhileThePlayIsOff) {
    int fired = 0;
    Defense().CurTime = 0.5f;
    // With no delay this call is due at once, so only the switched-off play can hold it back. One
    // step after switching on, the clock reads 0.5 + 0.02 = 0.52 and the call has run.
    DInvokeManager::Invoke("OnHitCatch", [&] { ++fired; }, 0.0f);
    Defense().SetPlay(false);
    Defense().DUpdate(true);
    EXPECT_FLOAT_EQ(Defense().CurTime, 0.5f);
    EXPECT_EQ(fired, 0);
    Defense().SetPlay(true);
    Defense().DUpdate(true);
    EXPECT_FLOAT_EQ(Defense().CurTime, 0.52f);
    EXPECT_EQ(fired, 1);
}

TEST_F(DefenseManagerTest, ALateThrowReleaseIsTakenOverByTheUpdate) {
    int scheduled = 0;
    Defense().SetPlay(true);
    Defense().CurTime = 1.0f;
    // The step takes the clock from 1.0 to 1.02, past this release time, while the named call is
    // not due for another half second.
    Defense().InvokedThrowStartTIme = 1.01f;
    DInvokeManager::Invoke("OnThrowBallStart", [&] { ++scheduled; }, 0.5f);
    Defense().DUpdate(true);
    // The recorded release time has passed: the pending call is cancelled and never runs later.
    EXPECT_FALSE(DInvokeManager::IsInvoking("OnThrowBallStart"));
    // Fifty steps add a full second, well beyond the half-second delay, so a call that had
    // survived would show up in the count.
    for (int i = 0; i < 50; ++i) Defense().DUpdate(true);
    EXPECT_EQ(scheduled, 0);
}

TEST_F(DefenseManagerTest, DuringAPickOffAttemptTheWatchedPointIsTheMound) {
    struct Case {
        FIELD_FORMATION_EVENT event;
        Role holder;
        engine::Vector3 expected;
    };
    // The event alone does not decide: with the same hold event, the catcher as holder gives the
    // origin and not the mound.
    const Case cases[] = {
        {FIELD_FORMATION_EVENT::Pitcher_Hold, Role::ePP_P, engine::Vector3(0, 0, 18.8f)},
        {FIELD_FORMATION_EVENT::Pitcher_Hold, Role::ePP_C, engine::Vector3()},
        {FIELD_FORMATION_EVENT::Runner_Steal, Role::ePP_P, engine::Vector3(0, 0, 18.8f)},
    };
    for (const Case& c : cases) {
        // The rule reads the event being handled; a hold itself ends as a new pitch's wait.
        Defense().FIELD_FORMATION_MANAGER()->CurEvent = c.event;
        Defense().SetBallHavePlayer(c.holder);
        EXPECT_EQ(Defense().BallPos(), c.expected) << engine::EnumName(c.holder);
    }
}

TEST_F(DefenseManagerTest, APlayIsDoneWhenEverySetUpPartIsPlayedOut) {
    auto& tag = *Defense().TAG_MANAGER();
    tag.SetupDone = true;
    struct Case {
        MBaseType tagBase;
        bool tagException;
        MBaseType user;
        bool expected;
    };
    // The tag is set up but unplayed in each row. With the exception on, it blocks only when its
    // base is the user's own; with the exception off, it blocks regardless of the user.
    const Case cases[] = {
        {MBaseType::Base1, true, MBaseType::Base2, true},
        {MBaseType::Base2, true, MBaseType::Base2, false},
        {MBaseType::Base2, true, MBaseType::None, true},
        {MBaseType::Base1, false, MBaseType::None, false},
    };
    for (const Case& c : cases) {
        tag.Info.Base = c.tagBase;
        EXPECT_EQ(Defense().IsPlayDone(c.tagException, c.user), c.expected)
            << engine::EnumName(c.tagBase) << " " << c.tagException;
    }
    tag.PlayDone = true;
    EXPECT_TRUE(Defense().IsPlayDone(false, MBaseType::None));
    // The exception covers the tag alone, so an unplayed throw keeps the play open. Once the throw
    // is played, a juggled ball still does.
    Defense().THROW_MANAGER()->SetupDone = true;
    EXPECT_FALSE(Defense().IsPlayDone(true, MBaseType::None));
    Defense().THROW_MANAGER()->PlayDone = true;
    Defense().LOSE_BALL_CATCH_MANAGER()->SetJuggled(true);
    EXPECT_FALSE(Defense().IsPlayDone(true, MBaseType::None));
}

TEST_F(DefenseManagerTest, ReceivedPlaysWaitForTheirFielderAndReplayOnePerCatch) {
    EventDefenderThrow first;
    first.throwPlayerRole = Role::ePP_SS;
    first.targetBase = MBaseType::Base1;
    EventDefenderThrow second = first;
    second.targetBase = MBaseType::Base2;
    EventDefenderRunToBase run;
    run.playerRole = Role::ePP_CF;
    Defense().ReserveDefensePacket(first);
    Defense().ReserveDefensePacket(run);
    Defense().ReserveDefensePacket(second);
    ASSERT_EQ(Defense().reservePlay.size(), 3u);

    Defense().SetBallHavePlayer(Role::ePP_SS);
    // One call replays a single record. The shortstop's second throw therefore needs another call,
    // which passes over the centre fielder's run at index 1 because he does not have the ball.
    Defense().PlayReserve();
    EXPECT_TRUE(Defense().reservePlay[0].playDone);
    EXPECT_FALSE(Defense().reservePlay[2].playDone);
    Defense().PlayReserve();
    EXPECT_TRUE(Defense().reservePlay[2].playDone);
    EXPECT_FALSE(Defense().reservePlay[1].playDone);
    // Done records stay until the play is reset.
    EXPECT_EQ(Defense().reservePlay.size(), 3u);
    Defense().Reset();
    EXPECT_TRUE(Defense().reservePlay.empty());
}

TEST_F(DefenseManagerTest, RemainingCatchTimeFollowsThePendingCatch) {
    auto& hit = *Defense().HIT_CATCH_MANAGER();
    // -1 means that no catch has been set up, unlike the 0 at the end, which means that all of
    // them are played.
    EXPECT_FLOAT_EQ(Defense().GetCatchRemainTime(), -1.0f);
    hit.Info = std::make_unique<Vark::Mechanism::DHitCatchInfo>();
    hit.Info->Time = 3.0f;
    hit.SetupDone = true;
    Defense().CurTime = 1.25f;
    // Catch time less clock: 3.0 - 1.25 = 1.75. When that catch is played, the loose ball takes
    // its place with 4.0 - 1.25 = 2.75.
    EXPECT_FLOAT_EQ(Defense().GetCatchRemainTime(), 1.75f);
    hit.PlayDone = true;
    auto& lose = *Defense().LOSE_BALL_CATCH_MANAGER();
    lose.SetupDone = true;
    lose.Info.Time = 4.0f;
    EXPECT_FLOAT_EQ(Defense().GetCatchRemainTime(), 2.75f);
    lose.PlayDone = true;
    EXPECT_FLOAT_EQ(Defense().GetCatchRemainTime(), 0.0f);
}

} // namespace
