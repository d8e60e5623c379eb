// The fielders' behaviours: feet kept on the mound, the upper-body lean, back to idle, the ball
// into the throwing hand, the fixed turns, watching back while running, and the rounding and
// dugout timings handed to the fielder.
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "mechanism/behaviours/fielder/PlayerDefenderBodyCalibrate.h"
#include "mechanism/behaviours/fielder/PlayerDefenderFeetCalibrate.h"
#include "mechanism/behaviours/fielder/PlayerDefenderRoundingStartTime.h"
#include "mechanism/behaviours/fielder/PlayerDefenderSetGoDugOutType.h"
#include "mechanism/behaviours/fielder/PlayerDefenderSetIdle.h"
#include "mechanism/behaviours/fielder/PlayerDefenderStateAttachBall2Hand.h"
#include "mechanism/behaviours/fielder/PlayerDefenderStateRotate.h"
#include "mechanism/behaviours/fielder/PlayerDefenderStateRotateOnExit.h"
#include "mechanism/behaviours/fielder/PlayerDefenderStateRunWatchBack.h"
#include "mechanism/behaviours/tests/BehaviourFixture.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/fielding/defender/DActAnimation.h"
#include "mechanism/hub/Instance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace behaviour_test {
namespace {

using namespace Vark::Mechanism;

// The state the fielders are put in before a behaviour is tried. It supplies the state info and
// the clip time that the callbacks are given.
constexpr const char* kIdle = "DEFENDER.DEFENSE.IDLE.Idle";

// Heading on the ground, degrees from +z toward +x.
float Heading(engine::Vector3 v) { return std::atan2(v.x, v.z) * 57.29578f; }

// A shortstop on the defence controller, standing in idle. The behaviours under test are built
// apart from the controller and their callbacks called by hand, so a test chooses the serialized
// fields, the moment and the order of the calls.
class FielderBehaviourTest : public BehaviourFixture {
protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        MakeFielder(false);
    }
    void MakeFielder(bool left) {
        // The two hands get different player numbers, as a test may make a left-handed fielder
        // while the right-handed one from SetUp still exists.
        fielder = MakeFigure(E_PLAYER_POSITION::ePP_SS, left ? 16 : 6, kDefense, left);
        // MakeFigure turns root motion on. It is turned off here so that the idle clip cannot move
        // the fielder and a change of place or heading comes from the behaviour.
        fielder.animator->applyRootMotion = false;
        PlayNow(fielder, kIdle);
        engine::Engine::Frame();
        player = fielder.actor->dPlayer.Get();
        // A fatal assertion leaves this function but not the test that called it; player is then
        // null.
        ASSERT_TRUE(player);
    }
    template <class T>
    std::unique_ptr<T> Make(const nlohmann::json& fields = nlohmann::json::object()) {
        // Fields are read before Initialize, so the behaviour is bound to the actor with its final
        // values. An empty object leaves the defaults in place. The caller owns the result, and
        // the animator does not know of it.
        auto behaviour = std::make_unique<T>();
        behaviour->ReadFields(fields);
        behaviour->Initialize(fielder.actor);
        return behaviour;
    }
    // Asked for anew at each use, because the info describes one moment and the clip time in it
    // moves on with the frames.
    engine::AnimatorStateInfo Current() const { return fielder.animator->GetCurrentStateInfo(0); }
    // The body height after one IK step of the behaviour from height 1.
    float Lowered(PlayerDefenderFeetCalibrate& feet) {
        // The body is put back to height 1 before the step, so the result is the whole drop at
        // this moment and not one added to the last.
        fielder.animator->SetBodyPosition(engine::Vector3(0, 1, 0));
        feet.OnStateIK(*fielder.animator, Current(), 0);
        return 1 - fielder.animator->bodyPosition().y;
    }
    Figure fielder;
    DPlayer* player = nullptr;
};

TEST_F(FielderBehaviourTest, FeetOnTheMoundSinkByTheOffsetEasedInOverTheDuration) {
    fielder.transform()->SetPosition(engine::Vector3(0, 0, 18.8f));
    player->SetMoundCheckHeightModify(0.3f);
    auto feet = Make<PlayerDefenderFeetCalibrate>({{"DurationTime", 0.2}});
    feet->OnStateEnter(*fielder.animator, Current(), 0);
    // No floor under him: the whole offset, and the fielder keeps it with the exception cleared.
    EXPECT_FLOAT_EQ(feet->YDiff(), 0.3f);
    EXPECT_FLOAT_EQ(player->GetMoundCheckYModify(), 0.3f);
    EXPECT_FALSE(player->GetMoundCheckException());
    // Entering makes this state the owner of the IK corrections by storing its short name hash on
    // the actor.
    EXPECT_EQ(fielder.actor->IKStateMachineHash, Current().shortNameHash);
    std::vector<float> lowered;
    // 18 frames are 0.3 s, so the samples run past the duration of 0.2 s. Entry i is taken after i
    // + 1 frames: index 5 is at 0.1 s and index 11 at 0.2 s.
    for (int i = 0; i < 18; ++i) {
        engine::Engine::Frame();
        lowered.push_back(Lowered(*feet));
    }
    // The drop follows 1 - cos over a quarter turn. At 0.1 of 0.2 s the angle is 45 degrees and
    // the drop 0.3 * 0.293 = 0.088; at 0.15 s it is 67.5 degrees and 0.185.
    EXPECT_NEAR(lowered[5], 0.3f * (1 - std::cos(engine::Math::Deg2Rad * 45)), 1e-3f);  // 0.1 s
    EXPECT_NEAR(lowered[8], 0.3f * (1 - std::cos(engine::Math::Deg2Rad * 67.5f)), 1e-3f);
    EXPECT_NEAR(lowered[11], 0.3f, 1e-4f);  // 0.2 s
    EXPECT_NEAR(lowered[17], 0.3f, 1e-6f);
}

TEST_F(FielderBehaviourTest, FeetOnAFloorAsHighAsTheOffsetAreNotLowered) {
    engine::Ref<engine::Object> mound = engine::Object::Create("Mound");
    mound->layer = engine::Layers::Floor_Mound;
    mound->transform()->SetPosition(engine::Vector3(0, 0.125f, 18.8f));
    // The box is 0.25 high with its centre at 0.125, so its top is at 0.25. The fielder stands at
    // that height and is given the same offset, which leaves nothing to sink by.
    mound->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(6, 0.25f, 6));
    // A frame passes with the collider in place before the behaviour looks for the floor on
    // entering.
    engine::Engine::Frame();
    fielder.transform()->SetPosition(engine::Vector3(0.5f, 0.25f, 18.6f));
    player->SetMoundCheckHeightModify(0.25f);
    auto feet = Make<PlayerDefenderFeetCalibrate>();
    feet->OnStateEnter(*fielder.animator, Current(), 0);
    EXPECT_NEAR(feet->YDiff(), 0, 1e-5f);
    engine::Engine::Frame();
    EXPECT_NEAR(Lowered(*feet), 0, 1e-5f);
}

TEST_F(FielderBehaviourTest, FeetKeepTheOffsetTheyFindWhenNotSetUpAnewOrRewinding) {
    struct Case {
        const char* what;
        bool newSetup, rewind;
        float offset, yDiff;
    };
    // A new set-up needs newSetup, no rewind and an offset other than zero. Each row fails one of
    // the three, so YDiff is the fielder's offset as it stands.
    const Case cases[] = {{"kept setup", false, false, 0.2f, 0.2f}, {"rewinding", true, true, 0.2f, 0.2f},
                          {"no offset", true, false, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fielder.animator->SetBool("PRewind", c.rewind);
        player->SetMoundCheckHeightModify(c.offset);
        // Raised beforehand, so a set-up that should not have happened would be seen clearing it.
        player->SetMoundCheckExceptionFlag(true);
        auto feet = Make<PlayerDefenderFeetCalibrate>({{"newSetup", c.newSetup}});
        feet->OnStateEnter(*fielder.animator, Current(), 0);
        EXPECT_FLOAT_EQ(feet->YDiff(), c.yDiff);
        EXPECT_TRUE(player->GetMoundCheckException()) << "only a new set-up clears it";
    }
    fielder.animator->SetBool("PRewind", false);
}

TEST_F(FielderBehaviourTest, TheBounceBackEasesTheOffsetOutAndHandsItToTheFielder) {
    player->SetMoundCheckHeightModify(0.4f);
    // With a duration of 0 the full offset applies from the start, which leaves the bounce as the
    // one change over time. It begins at 0.1 s, lasts 0.2 s and so ends at 0.3 s.
    auto feet = Make<PlayerDefenderFeetCalibrate>(
        {{"DurationTime", 0.0}, {"bounceBackOption", true}, {"bounceBackStartTime", 0.1}, {"bounceBackTime", 0.2}});
    feet->OnStateEnter(*fielder.animator, Current(), 0);
    std::vector<float> lowered, offset;
    // Index 2 is 0.05 s, before the bounce; index 11 is 0.2 s, halfway through it, where half of
    // 0.4 is left; index 23 is 0.4 s, after its end. The fielder's own offset is read beside the
    // body height because the behaviour must write it back as it shrinks.
    for (int i = 0; i < 24; ++i) {
        engine::Engine::Frame();
        lowered.push_back(Lowered(*feet));
        offset.push_back(player->GetMoundCheckYModify());
    }
    EXPECT_NEAR(lowered[2], 0.4f, 1e-5f);                 // before the bounce
    EXPECT_NEAR(lowered[11], 0.2f, 1e-3f);                // halfway: 0.2 s
    EXPECT_NEAR(offset[11], 0.2f, 1e-3f);
    EXPECT_NEAR(lowered[23], 0.0f, 1e-6f);                // past it
    EXPECT_NEAR(offset[23], 0.0f, 1e-6f);
}

TEST_F(FielderBehaviourTest, TheUpperBodyLeansByTheAngleBetweenItsStartAndEndTimes) {
    struct Case {
        bool left;
        float t;
        float angle;
    };
    // The lean is 30 * (t - 0.2) / (0.6 - 0.2), held at 0 before the start and at 30 after the
    // end. At t = 0.4 that is 30 * 0.5 = 15 degrees, and a left-hander gets the same with the sign
    // turned.
    const Case cases[] = {{false, 0.1f, 0}, {false, 0.4f, 15}, {false, 0.6f, 30}, {false, 0.9f, 30},
                          {true, 0.4f, -15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.left ? "left " : "right ") << c.t);
        MakeFielder(c.left);
        auto lean = Make<PlayerDefenderBodyCalibrate>({{"CalibrationAngle", 30.0}, {"StartTime", 0.2}, {"EndTime", 0.6}});
        // StartTime and EndTime are compared with the normalized clip time, so the clip is started
        // right at t and then updated by a millisecond to make the state current.
        fielder.animator->Play(kIdle, 0, c.t);
        fielder.animator->Update(0.001f);
        // No owner, so entering takes over the corrections and works out its rate from this
        // behaviour's own fields.
        fielder.actor->IKStateMachineHash = -1;
        lean->OnStateEnter(*fielder.animator, Current(), 0);
        // The lean is added to the rotation the body already has; from identity the heading is the
        // lean itself.
        fielder.animator->SetBodyRotation(engine::Quaternion::identity);
        lean->OnStateIK(*fielder.animator, Current(), 0);
        const engine::Vector3 forward = fielder.animator->bodyRotation() * engine::Vector3(0, 0, 1);
        EXPECT_NEAR(Heading(forward), c.angle, 0.3f) << "a turn about the vertical axis";
        EXPECT_NEAR(forward.y, 0, 1e-5f);
    }
    MakeFielder(false);
    fielder.animator->Play(kIdle, 0, 0.4f);
    fielder.animator->Update(0.001f);
    // The rate belongs to the state that set it: entering it again while it still owns the
    // corrections keeps the rate, so the lean of a second behaviour runs at the first one's.
    auto first = Make<PlayerDefenderBodyCalibrate>({{"CalibrationAngle", 30.0}, {"StartTime", 0.0}, {"EndTime", 1.0}});
    auto second = Make<PlayerDefenderBodyCalibrate>({{"CalibrationAngle", 30.0}, {"StartTime", 0.2}, {"EndTime", 0.6}});
    fielder.actor->IKStateMachineHash = -1;
    first->OnStateEnter(*fielder.animator, Current(), 0);
    second->OnStateEnter(*fielder.animator, Current(), 0);
    fielder.animator->SetBodyRotation(engine::Quaternion::identity);
    second->OnStateIK(*fielder.animator, Current(), 0);
    // The first behaviour's rate is 30 / 1.0 = 30 degrees per unit of clip time, and the second
    // starts at 0.2. At 0.4 it leans 30 * 0.2 = 6 degrees instead of the 15 its own rate would
    // give. The 0.0004 is the clip time added by the short update.
    EXPECT_NEAR(Heading(fielder.animator->bodyRotation() * engine::Vector3(0, 0, 1)), 30 * 0.2004f, 0.1f);
    // Another state owning the corrections: no lean.
    fielder.actor->IKStateMachineHash = Hash("Walk");
    // Cleared of the 6 degrees from the step before, which would otherwise pass for a lean.
    fielder.animator->SetBodyRotation(engine::Quaternion::identity);
    first->OnStateIK(*fielder.animator, Current(), 0);
    EXPECT_NEAR(Heading(fielder.animator->bodyRotation() * engine::Vector3(0, 0, 1)), 0, 1e-4f);
}

TEST_F(FielderBehaviourTest, AClipThatHasPlayedSendsTheFielderBackToIdle) {
    fielder.animator->Play(kIdle, 0, 0.7f);
    fielder.animator->Update(0.001f);
    auto idle = Make<PlayerDefenderSetIdle>({{"TargetRate", 0.8}});
    // At 0.7 the clip is short of the target rate 0.8 and the parameter stays false; at 0.85 it is
    // past it and the parameter is set.
    idle->OnStateMove(*fielder.animator, Current(), 0);
    EXPECT_FALSE(fielder.animator->GetBool("Idle"));
    fielder.animator->Play(kIdle, 0, 0.85f);
    fielder.animator->Update(0.001f);
    idle->OnStateMove(*fielder.animator, Current(), 0);
    EXPECT_TRUE(fielder.animator->GetBool("Idle"));
    // The lean's own idle is an animation act at the defence clock, on every step past the end.
    Instance::DEFENSE_MANAGER->CurTime = 1.25f;
    auto lean = Make<PlayerDefenderBodyCalibrate>();
    fielder.animator->Play(kIdle, 0, 1.1f);
    fielder.animator->Update(0.001f);
    // Counted first because the fielder may already have acts. The two steps below must add two,
    // as nothing remembers that the idle was already asked for.
    const size_t before = player->GetActList().size();
    lean->OnStateMove(*fielder.animator, Current(), 0);
    lean->OnStateMove(*fielder.animator, Current(), 0);
    ASSERT_EQ(player->GetActList().size(), before + 2);
    const auto* act = dynamic_cast<const DActAnimation*>(player->GetActList().back().get());
    ASSERT_TRUE(act);
    EXPECT_EQ(act->Trigger, "Idle");
    EXPECT_FLOAT_EQ(act->StartTime, 1.25f);
    EXPECT_TRUE(act->Parameter.empty());
}

TEST_F(FielderBehaviourTest, TheBallReachesTheHandOnceAtItsTimeAndOnlyInThePlayThatStartedIt) {
    struct Case {
        const char* what;
        float timeScale;
        bool newPlay;
        bool fires;
    };
    // The speed limit is inclusive: at a scale of 2 the ball still goes to the hand, at 3 it does
    // not.
    const Case cases[] = {{"normal speed", 1, false, true},
                          {"twice the speed", 2, false, true},
                          {"above twice the speed", 3, false, false},
                          {"a new play began", 1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FiredEvents().clear();
        engine::Time::SetTimeScale(c.timeScale);
        player->SetPlayKey(41);
        auto attach = Make<PlayerDefenderStateAttachBall2Hand>({{"AttachTime", 0.3}});
        attach->OnStateEnter(*fielder.animator, Current(), 0);
        // The behaviour keeps the play key it saw on entering. A different key by the time the
        // ball is due means another play is running, and the event is dropped.
        if (c.newPlay) player->SetPlayKey(42);
        const double start = engine::Time::GameTime();
        // 60 frames are at least one second of game time, well past 0.3 s, so silence is a refusal
        // and not a lack of time. The updates also go on after the event, which would reveal a
        // second firing.
        for (int i = 0; i < 60; ++i) {
            engine::Engine::Frame();
            attach->OnStateUpdate(*fielder.animator, Current(), 0);
        }
        // The scale is global. It is put back before the checks, so neither the continue nor a
        // failed assertion can carry it into other code.
        engine::Time::SetTimeScale(1);
        if (!c.fires) {
            EXPECT_TRUE(FiredEvents().empty());
            continue;
        }
        ASSERT_EQ(FiredTypes(), (std::vector<EventType>{EventType::AttachBall2Hand}));
        // The event can come up to a frame late, and a frame covers more game time at a higher
        // scale: 2/60 s, about 0.033, at twice the speed.
        EXPECT_NEAR(FiredAt(EventType::AttachBall2Hand) - start, 0.3, c.timeScale * kFrame + 1e-3);
    }
}

TEST_F(FielderBehaviourTest, AFixedTurnIsMirroredForALeftHanderAndItsRootOffsetIsSpentOnce) {
    for (bool left : {false, true}) {
        SCOPED_TRACE(left ? "left" : "right");
        MakeFielder(left);
        fielder.transform()->SetPosition(engine::Vector3(-8, 0, 30));
        fielder.transform()->SetRotation(engine::Quaternion::identity);
        auto turn = Make<PlayerDefenderStateRotate>({{"Angle", 90.0}});
        turn->OnStateEnter(*fielder.animator, Current(), 0);
        const float heading = Heading(fielder.transform()->Forward());
        EXPECT_NEAR(std::abs(heading), 90, 0.01f);
        // Keeps the right-hander's heading for the second pass, so the right-hander has to come
        // first in the loop. The sign is not fixed in the test; what counts is that the two are
        // opposite.
        static float rightHeading = 0;
        if (!left) rightHeading = heading;
        else EXPECT_NEAR(heading, -rightHeading, 0.01f);
        // The first root step takes away the offset the turn gave the root; later ones follow it.
        turn->OnStateMove(*fielder.animator, Current(), 0);
        const engine::Vector3 after = fielder.transform()->position();
        EXPECT_LT(engine::Vector3::Distance(after, engine::Vector3(-8, 0, 30)), 1e-3f);
    }
}

TEST_F(FielderBehaviourTest, ATurnOnLeavingHappensOnlyWhenAskedForOrForced) {
    struct Case {
        bool forced, asked, turns;
    };
    const Case cases[] = {{false, false, false}, {false, true, true}, {true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "forced " << c.forced << " asked " << c.asked);
        fielder.transform()->SetRotation(engine::Quaternion::identity);
        auto turn = Make<PlayerDefenderStateRotateOnExit>({{"Angle", 180.0}, {"forceTurn", c.forced}});
        // A request left from before the state must not count, so the flag is raised here and
        // entering has to lower it. A request that does count is made between entering and
        // leaving.
        fielder.animator->SetBool("ShouldRotate_OnExit", true);
        turn->OnStateEnter(*fielder.animator, Current(), 0);
        EXPECT_FALSE(fielder.animator->GetBool("ShouldRotate_OnExit"));
        if (c.asked) fielder.animator->SetBool("ShouldRotate_OnExit", true);
        turn->OnStateExit(*fielder.animator, Current(), 0);
        // A half turn can be read as 180 or -180 degrees, hence the absolute value.
        EXPECT_NEAR(std::abs(Heading(fielder.transform()->Forward())), c.turns ? 180 : 0, 0.01f);
    }
}

TEST_F(FielderBehaviourTest, ARunningFielderLooksFrontOnceTheBallIsFartherOutThanHe) {
    fielder.transform()->SetPosition(engine::Vector3(0, 0, 60));
    engine::Vector3 ball(0, 3, 40);
    // The function refers to the local ball, so assigning to ball later moves it for the behaviour
    // without setting the function again.
    player->SetBallOrCatcherPos([&ball] { return ball; });
    auto watch = Make<PlayerDefenderStateRunWatchBack>();
    // Raised first, so that the false below shows entering resets it.
    fielder.animator->SetBool("RunWatchFront", true);
    watch->OnStateEnter(*fielder.animator, Current(), 0);
    EXPECT_FALSE(fielder.animator->GetBool("RunWatchFront"));
    watch->OnStateUpdate(*fielder.animator, Current(), 0);
    EXPECT_FALSE(fielder.animator->GetBool("RunWatchFront"));
    // The ball is now 62.6 from the origin on the ground, the fielder 60. Its z of 55 is still
    // less than his, so a comparison of depth alone would have kept him looking back.
    ball = engine::Vector3(30, 10, 55);
    watch->OnStateUpdate(*fielder.animator, Current(), 0);
    EXPECT_TRUE(fielder.animator->GetBool("RunWatchFront"));
    // The function holds a reference to a local of this test, and the player outlives that local.
    player->SetBallOrCatcherPos(nullptr);
}

TEST_F(FielderBehaviourTest, TheRoundingStartGoesOnlyToTheFieldersItNames) {
    struct Case {
        const char* what;
        E_PLAYER_POSITION role;
        bool onlyOutfielder, onlyInfielder;
        int hitCatchParam, hitCatchType;
        bool set;
    };
    // A hitCatchParam of -1 sets no condition on the catch. Any other value tried here must equal
    // the animator's HitCatchType: 3 against 2 is refused, 3 against 3 is taken. The two position
    // flags restrict by role in the same way.
    const Case cases[] = {
        {"anyone", E_PLAYER_POSITION::ePP_SS, false, false, -1, 0, true},
        {"outfielders, an infielder", E_PLAYER_POSITION::ePP_SS, true, false, -1, 0, false},
        {"outfielders, an outfielder", E_PLAYER_POSITION::ePP_CF, true, false, -1, 0, true},
        {"infielders, an outfielder", E_PLAYER_POSITION::ePP_LF, false, true, -1, 0, false},
        {"a catch type, another", E_PLAYER_POSITION::ePP_SS, false, false, 3, 2, false},
        {"a catch type, that one", E_PLAYER_POSITION::ePP_SS, false, false, 3, 3, true},
    };
    int id = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Figure f = MakeFigure(c.role, ++id, kDefense);
        PlayNow(f, kIdle);
        DPlayer* p = f.actor->dPlayer.Get();
        p->SetCurTime(2.0f);
        // Type and time start from known values, so a refused row can be told by both being
        // unchanged.
        p->SetRoundingType(ROUNDING_TYPE::None);
        p->SetRoundingStartTime(0);
        f.animator->SetInteger("HitCatchType", c.hitCatchType);
        auto start = std::make_unique<PlayerDefenderRoundingStartTime>();
        // The type comes in as a plain number, and the 4 must arrive at the fielder as
        // After_Fly_Catch.
        start->ReadFields({{"Time", 0.4}, {"ForceRoundingType", 4}, {"hitCatchParam", c.hitCatchParam},
                           {"isOnlyOutfielder", c.onlyOutfielder}, {"isOnlyInfielder", c.onlyInfielder}});
        start->Initialize(f.actor);
        start->OnStateEnter(*f.animator, f.animator->GetCurrentStateInfo(0), 0);
        EXPECT_EQ(p->GetRoundingType(), c.set ? ROUNDING_TYPE::After_Fly_Catch : ROUNDING_TYPE::None);
        // The field is a delay from the fielder's current time: 2.0 + 0.4 = 2.4.
        EXPECT_FLOAT_EQ(p->GetRoundingStartTime(), c.set ? 2.4f : 0.0f);
    }
    player->SetCurTime(5.0f);
    // The dugout time works the same way, 5.0 + 1.5 = 6.5, but goes to the fielder without a
    // condition on role or catch.
    auto dugout = Make<PlayerDefenderSetGoDugOutType>({{"Type", 2}, {"Time", 1.5}});
    dugout->OnStateEnter(*fielder.animator, Current(), 0);
    EXPECT_EQ(player->GetGoDugoutType(), 2);
    EXPECT_FLOAT_EQ(player->GetGoDugoutTime(), 6.5f);
}

TEST_F(FielderBehaviourTest, AFieldOfTheWrongKindKeepsItsDefaultAndIsReported) {
    auto feet = std::make_unique<PlayerDefenderFeetCalibrate>();
    engine::Log::Clear();
    // A string for a number and a number for a flag are of the wrong kind; 0.5 fits and must still
    // be read after the two refusals.
    feet->ReadFields({{"DurationTime", "long"}, {"newSetup", 1}, {"bounceBackTime", 0.5}});
    EXPECT_FLOAT_EQ(feet->DurationTime, 0.2f);
    // The default is true, and so would be a 1 taken as a flag, so this line alone cannot tell
    // them apart. The count of two reports below shows that the 1 was refused.
    EXPECT_TRUE(feet->newSetup);
    EXPECT_FLOAT_EQ(feet->bounceBackTime, 0.5f);
    int reported = 0;
    for (const std::string& line : engine::Log::Lines()) reported += line.find("has a value of the wrong kind") != std::string::npos;
    EXPECT_EQ(reported, 2);
}

} // namespace
} // namespace behaviour_test
