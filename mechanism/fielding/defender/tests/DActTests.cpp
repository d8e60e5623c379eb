// Timed acts run by a fielder on the defence clock: moves, turns, stand turns, head looks,
// animator triggers and parameter ramps.
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "mechanism/Actor.h"
#include "mechanism/AniParamFunc.h"
#include "mechanism/fielding/defender/DActAnimation.h"
#include "mechanism/fielding/defender/DActMove.h"
#include "mechanism/fielding/defender/DActRotation.h"
#include "testing/EngineFixture.h"
#include "testing/FieldFigure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Quaternion;
using engine::Vector3;
using Vark::Mechanism::Actor;
using Vark::Mechanism::AniParamFunc;
using Vark::Mechanism::D_ACT_TYPE;
using Vark::Mechanism::DActAnimation;
using Vark::Mechanism::DActMove;
using Vark::Mechanism::DActRotation;
using Vark::Mechanism::DPlayer;

// The defence clock: advanced by the fixed step, it runs the fielder's acts each step.
class DefenceClock : public engine::Component {
public:
    // The order matters: the acts run on the advanced clock, and the probe then sees the fielder
    // as this step left him.
    void FixedUpdate() override {
        clock += engine::Time::FixedDeltaTime();
        if (player) player->Update(clock, nullptr);
        if (probe) probe(clock);
    }
    float clock = 0.0f;
    // Not owned. It points into the test's actor, so no step may run after the actor is gone.
    DPlayer* player = nullptr;
    std::function<void(float)> probe;
};

// Degrees from +z toward +x, between -180 and 180: facing +x gives 90, facing -x gives -90.
float Yaw(const Quaternion& q) {
    const Vector3 f = q * Vector3(0.0f, 0.0f, 1.0f);
    return std::atan2(f.x, f.z) * 57.29578f;
}

// A fielder with a figure and a clock of his own. Tests drive his acts in one of two ways: RunTo
// lets engine frames step the clock, which brings in the time scale, or the test calls Update with
// times it picks and runs no frames, so the clock stays still.
class TimedActTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        actor = std::make_unique<Actor>();
        actor->SetPlayerPosition(E_PLAYER_POSITION::ePP_SS);
        actor->SetPlayerDefault(testing_support::FieldFigure("Fielder"), PlayerPitcherHand::R_Over, false, false, 1, 0,
                                0);
        actor->SetDefenseAI();
        player = actor->dPlayer.Get();
        clock = engine::Object::Create("DefenceClock")->AddComponent<DefenceClock>().Get();
        clock->player = player;
    }
    void TearDown() override {
        // The actor uses engine objects, so it goes before the base fixture takes the engine down.
        actor.reset();
        EngineFixture::TearDown();
    }
    // Runs frames at the time scale until the defence clock passes t.
    void RunTo(float t, float scale) {
        engine::Time::SetTimeScale(scale);
        // The cap makes a clock that stands still fail the test instead of hanging it.
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return clock->clock > t; }, 100000));
    }
    // Back at the origin facing +z with an empty queue.
    void ResetFielder() {
        // The defence clock is not set back, so a test that resets between cases must take its
        // start times from the current clock.
        player->Reset(false);
        actor->model->sceneObject->transform()->SetPositionAndRotation(Vector3(), Quaternion::identity);
    }
    Vector3 Position() const { return actor->model->GetPosition(); }
    float FacingYaw() const { return Yaw(actor->model->sceneObject->transform()->rotation()); }

    std::unique_ptr<Actor> actor;
    DPlayer* player = nullptr;
    DefenceClock* clock = nullptr;
};

constexpr float kScales[] = {1.0f, 3.0f};
// Act times sit just before a step boundary so that a step's clock decides them unambiguously.
constexpr float kEarly = 1e-4f;

TEST_F(TimedActTest, MovesFollowTheirProfileOnTheDefenceClockAtEveryTimeScale) {
    struct Point {
        // Must fall on a fixed step, or no sample matches and the check for a found step fails.
        float at;       // seconds after the start
        float covered;  // metres along the path
    };
    // In the 2 s case the speed is steady after the first second: 5 m at 1.0 s, 10 m at 1.5 s, 15
    // m at 2.0 s. In the 0.5 s case 0.24 s is 0.48 of the time, and 4 x 0.48 x 0.48 = 0.9216 m.
    const struct {
        const char* name;
        bool accel;
        float duration;
        float distance;
        std::vector<Point> points;
    } cases[] = {
        {"straight", false, 2.0f, 10.0f, {{0.5f, 2.5f}, {1.0f, 5.0f}, {1.5f, 7.5f}}},
        // Top speed 15 / (2 - 0.5) = 10 m/s: half of it covered in the first second.
        {"accelerated, 2 s", true, 2.0f, 15.0f, {{0.5f, 1.375f}, {1.0f, 5.0f}, {1.5f, 10.0f}}},
        // Under a second the distance grows with the square of the time.
        {"accelerated, 0.5 s", true, 0.5f, 4.0f, {{0.24f, 0.9216f}, {0.4f, 2.56f}}},
    };
    for (float scale : kScales)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at time scale " + std::to_string(scale));
            ResetFielder();
            // Lies ahead of the clock, so the move is queued before it is due, and a hair before a
            // step, so that step is clearly past the start.
            const float start = clock->clock + 0.2f - kEarly;
            const Vector3 from = Position();
            const Vector3 to = from + Vector3(0.0f, 0.0f, c.distance);
            if (c.accel)
                player->AddActMoveAccel(start, start + c.duration, from, to, false);
            else
                player->AddActMove(start, start + c.duration, from, to, false);
            std::vector<std::pair<float, float>> seen;
            clock->probe = [&](float t) { seen.emplace_back(t - start, Position().z - from.z); };
            // The extra 0.1 s gives the move a step after its end time, in which it is put on its
            // end point and marked ended.
            RunTo(start + c.duration + 0.1f, scale);
            // The probe holds references to locals of this pass, so it must be gone before they
            // are.
            clock->probe = nullptr;
            for (const Point& p : c.points) {
                bool found = false;
                for (const auto& [at, covered] : seen)
                    if (std::fabs(at - p.at) < 2 * kEarly) {
                        EXPECT_NEAR(covered, p.covered, 0.01f) << "at " << p.at;
                        found = true;
                    }
                EXPECT_TRUE(found) << "no step at " << p.at;
            }
            // Tighter than the 0.01 m allowed on the way: the fielder must land on the point
            // itself, or errors would add up over a chain of moves.
            EXPECT_FLOAT_EQ(Position().z, to.z) << "the move ends on its end point";
            EXPECT_TRUE(player->GetActList().back()->End);
        }
}

TEST_F(TimedActTest, TurnsReachTheirTargetThroughTheirMiddleAtEveryTimeScale) {
    const struct {
        const char* name;
        float targetYaw;
        bool thrower;
        bool left;
        // The yaw at half time. The long right-handed turn goes 210 degrees the other way instead
        // of 150, so half of it is -105, and -210 is the same facing as 150.
        float midYaw;
    } cases[] = {
        {"plain turn", 90.0f, false, false, 45.0f},
        {"plain long turn", 150.0f, false, false, 75.0f},
        // A throwing turn to the right takes the short way for either hand; beyond 120 degrees
        // the right-hander comes round the other way.
        {"right-hander's throwing turn", 90.0f, true, false, 45.0f},
        {"left-hander's throwing turn", 90.0f, true, true, 45.0f},
        {"right-hander's long throwing turn", 150.0f, true, false, -105.0f},
        {"left-hander's long throwing turn", 150.0f, true, true, 75.0f},
    };
    for (float scale : kScales)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at time scale " + std::to_string(scale));
            ResetFielder();
            // The hand is not passed with the turn; the left and right cases differ only in this
            // flag, so it must be set before the turn is added.
            actor->isLeftHand = c.left;
            const float start = clock->clock + 0.2f - kEarly;
            const float r = c.targetYaw * 0.01745329f;
            // The second argument is a length, not an end time. The target lies 10 m off at the
            // wanted yaw, with sine on x and cosine on z to match Yaw.
            player->AddActRotation(start, 0.48f, Position(), Position() + Vector3(std::sin(r), 0.0f, std::cos(r)) * 10.0f,
                                   c.thrower, false, false);
            // No real yaw, so if no step falls at half time the check below fails.
            float midYaw = 1000.0f;
            clock->probe = [&](float t) {
                if (std::fabs(t - (start + 0.24f)) < 2 * kEarly) midYaw = FacingYaw();
            };
            RunTo(start + 0.6f, scale);
            clock->probe = nullptr;
            EXPECT_NEAR(midYaw, c.midYaw, 0.5f);
            EXPECT_NEAR(FacingYaw(), c.targetYaw, 0.01f);
        }
}

TEST_F(TimedActTest, AZeroLengthTurnFacesItsTargetAtOnceAndANegativeOneNeverBegins) {
    // A length of zero must not end in a division by zero, hence the NaN checks on the rotation.
    player->AddActRotation(0.0f, 0.0f, Position(), Position() + Vector3(-5.0f, 0.0f, 0.0f), false, false, false);
    player->Update(0.0f, nullptr);
    const Quaternion q = actor->model->sceneObject->transform()->rotation();
    EXPECT_FALSE(std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z) || std::isnan(q.w));
    EXPECT_NEAR(FacingYaw(), -90.0f, 0.01f);

    player->Reset(false);
    player->AddActRotation(0.0f, -1.0f, Position(), Position() + Vector3(0.0f, 0.0f, -5.0f), false, false, false);
    for (float t : {0.02f, 0.5f, 2.0f}) player->Update(t, nullptr);
    // Reset empties the queue but leaves the facing, so -90 is what the first turn left; had the
    // second begun, he would face 180.
    EXPECT_NEAR(FacingYaw(), -90.0f, 0.01f);
    EXPECT_FALSE(player->GetActList().back()->Start);
}

TEST_F(TimedActTest, AStandTurnTurnsTowardABallBehindHisShoulderAndThenWaits) {
    Vector3 ball(10.0f, 0.0f, 0.0f);
    // Captured by reference, so each later change to ball moves the target the fielder looks at.
    player->SetBallOrCatcherPos([&ball] { return ball; });
    player->AddActStandAndTurn(true, 0.1f);
    player->Update(0.12f, nullptr);
    EXPECT_TRUE(AniParamFunc::GetBool(actor.get(), "Turn"));
    EXPECT_NEAR(std::fabs(AniParamFunc::GetFloat(actor.get(), "TurnAngle")), 90.0f, 0.01f);
    ASSERT_EQ(player->GetActList().size(), 2u) << "the turn act is appended";
    EXPECT_EQ(player->GetActList().back()->type, D_ACT_TYPE::Rotation);
    EXPECT_FALSE(player->GetActList().back()->Start) << "it starts 0.1 s later";
    for (float t = 0.14f; t < 0.8f; t += 0.02f) player->Update(t, nullptr);
    EXPECT_NEAR(FacingYaw(), 90.0f, 0.01f);

    // After a turn the fielder waits 3 s before the next, even with the ball behind him.
    AniParamFunc::ResetTrigger(actor.get(), "Turn");
    ball = Position() + Vector3(-10.0f, 0.0f, 0.0f);
    float t = 0.8f;
    // The first turn fired at 0.12 s, so the wait runs to 3.12 s; the loop stops just short of it.
    for (; t < 3.1f; t += 0.02f) player->Update(t, nullptr);
    EXPECT_FALSE(AniParamFunc::GetBool(actor.get(), "Turn"));
    // Then 44 degrees round is not worth a turn; he looks again every 0.1 s.
    const float r = 44.0f * 0.01745329f;
    // He now faces +x, so cosine goes on x and sine on z to put the ball 44 degrees from his
    // facing, not from +z.
    ball = Position() + Vector3(10.0f * std::cos(r), 0.0f, 10.0f * std::sin(r));
    for (; t < 3.5f; t += 0.02f) player->Update(t, nullptr);
    EXPECT_FALSE(AniParamFunc::GetBool(actor.get(), "Turn"));
    ball = Position() + Vector3(-10.0f, 0.0f, 0.0f);
    // A little longer than the 0.1 s between looks, so at least one look falls in the loop.
    for (const float end = t + 0.11f; t < end; t += 0.02f) player->Update(t, nullptr);
    EXPECT_TRUE(AniParamFunc::GetBool(actor.get(), "Turn"));
}

TEST_F(TimedActTest, HeadLooksAndParameterRampsFollowTheClockAtEveryTimeScale) {
    for (float scale : kScales) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        ResetFielder();
        const float start = clock->clock;
        // The pass before left the parameter at 1, and the ramp has to start from 0 for the
        // expected values to hold.
        AniParamFunc::SetFloat(actor.get(), "fBlend", 0.0f);
        player->AddHeadLook(start + 0.2f - kEarly, start + 0.6f - kEarly, 0.8f);
        player->AddActParameter(start + 1.0f - kEarly, "fBlend", 1.0f, true);
        engine::HeadLook* look = actor->model->NewHeadLookComponent.Get();
        // Gathered here and reported once; an expectation inside the probe could fail again at
        // every step.
        std::vector<std::string> faults;
        clock->probe = [&](float t) {
            const float at = t - start;
            const bool looking = at > 0.2f - kEarly && at < 0.6f - kEarly;
            if (look->Enabled() != looking) faults.push_back("head look at " + std::to_string(at));
            if (looking && look->weight != 0.8f) faults.push_back("weight at " + std::to_string(at));
            const float blend = AniParamFunc::GetFloat(actor.get(), "fBlend");
            // The ramp rises from 0 now to 1 at one second, so its value equals the seconds passed
            // and then stays at 1.
            const float expected = at < 1.0f ? at : 1.0f;
            if (std::fabs(blend - expected) > 2e-3f) faults.push_back("blend at " + std::to_string(at));
        };
        RunTo(start + 1.2f, scale);
        clock->probe = nullptr;
        EXPECT_TRUE(faults.empty()) << (faults.empty() ? std::string() : faults.front());
        EXPECT_EQ(AniParamFunc::GetFloat(actor.get(), "fBlend"), 1.0f);
    }
}

TEST_F(TimedActTest, OneAnimationActFiresPerStepInQueueOrder) {
    player->AddActAnimation(0.1f, "DefenseReady", "RunType", 7);
    player->AddActAnimation(0.1f, "Idle");
    // Both acts are due by 0.12 s, yet only the first fires; the second waits for the next step,
    // so two triggers never fall in the same one.
    player->Update(0.12f, nullptr);
    EXPECT_TRUE(player->GetActList()[0]->Start);
    EXPECT_FALSE(player->GetActList()[1]->Start);
    EXPECT_EQ(AniParamFunc::GetInt(actor.get(), "RunType"), 7) << "set just before its trigger";
    EXPECT_TRUE(AniParamFunc::GetBool(actor.get(), "DefenseReady"));
    player->Update(0.14f, nullptr);
    EXPECT_TRUE(player->GetActList()[1]->Start);
    EXPECT_TRUE(AniParamFunc::GetBool(actor.get(), "Idle"));
}

TEST_F(TimedActTest, AMoveBeginsOneStepBeforeItTravelsAndEndsStandTurns) {
    const Vector3 from = Position();
    player->AddActStandAndTurn(true, 0.0f);
    // Start and end inside one step: reported as begun, then put on its end point.
    player->AddActMove(0.101f, 0.109f, from, from + Vector3(3.0f, 0.0f, 0.0f), false);
    player->Update(0.12f, nullptr);
    EXPECT_TRUE(player->GetActList()[1]->Start);
    EXPECT_TRUE(player->GetActList()[0]->End) << "the stand turn ends when a move begins";
    // The end time has passed as well, but the step that begins a move does not shift the fielder;
    // the next one does.
    EXPECT_FLOAT_EQ(Position().x, from.x);
    player->Update(0.14f, nullptr);
    EXPECT_FLOAT_EQ(Position().x, from.x + 3.0f);
    EXPECT_TRUE(player->GetActList()[1]->End);
}

TEST_F(TimedActTest, AMoveFromWhereTheFielderStandsTakesHisPlaceWhenItBegins) {
    const Vector3 from = Position();
    player->AddActMove(0.0f, 1.0f, Vector3(50.0f, 0.0f, 50.0f), from + Vector3(0.0f, 0.0f, 10.0f), true);
    player->Update(0.02f, nullptr);
    // Moved after the step that begins the move but before the first that travels, and the move
    // still starts from here. Six metres are left, so half the time gives 4 + 3 = 7 m, and the
    // given start at 50, 50 plays no part.
    player->SetPosition(from + Vector3(0.0f, 0.0f, 4.0f));
    player->Update(0.5f, nullptr);
    EXPECT_NEAR(Position().z, from.z + 4.0f + 6.0f * 0.5f, 1e-3f);
    EXPECT_NEAR(Position().x, from.x, 1e-3f);
}

TEST_F(TimedActTest, AClockRestartMovesTheTimesOfUnfinishedActs) {
    player->AddActMove(2.0f, 3.0f, Vector3(), Vector3(0.0f, 0.0f, 5.0f), false);
    player->AddActAnimation(2.5f, "Idle");
    player->AddActRotation(2.0f, 0.5f, Vector3(), Vector3(1.0f, 0.0f, 0.0f), false, false, false);
    // Each time drops by 1.5 s: the move from 2.0 and 3.0 to 0.5 and 1.5, the animation from 2.5
    // to 1.0.
    player->ReCalcCurTime(1.5f);
    // The casts rely on the queue keeping the order in which the acts were added above.
    const auto* move = static_cast<DActMove*>(player->GetActList()[0].get());
    EXPECT_FLOAT_EQ(move->m_StartTime, 0.5f);
    EXPECT_FLOAT_EQ(move->m_EndTime, 1.5f);
    EXPECT_FLOAT_EQ(static_cast<DActAnimation*>(player->GetActList()[1].get())->StartTime, 1.0f);
    EXPECT_FLOAT_EQ(static_cast<DActRotation*>(player->GetActList()[2].get())->StartTime, 0.5f);
}

} // namespace
