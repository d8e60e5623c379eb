// Actors: the model's bones and placement, the role's logic, reuse, and the play attributes
// computed from the shipped fielding and running tables.
#include "engine/anim/Animator.h"
#include "engine/anim/HeadLook.h"
#include "engine/core/Transform.h"
#include "mechanism/Actor.h"
#include "mechanism/ActorAnimation.h"
#include "tables/AddDefenderTBL.h"
#include "tables/DefaultDefenderTBL.h"
#include "testing/DefenderTables.h"
#include "testing/FieldFigure.h"
#include "testing/HubFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Vector3;
using mechanism_test::HubFixture;
using mechanism_test::RecordingGraphic;
using Vark::Mechanism::Actor;
using Vark::Mechanism::ActorAnimation;
using Vark::Mechanism::ActorAttribute;
using Vark::Mechanism::ActorObject;
using Vark::Mechanism::DPlayer;
using Vark::Mechanism::Instance;
using Role = E_PLAYER_POSITION;
using Type = Vark::Mechanism::ActorAttributeType;

class ActorTest : public HubFixture {};

TEST_F(ActorTest, TheModelFindsItsBonesByHandAndKeepsItsFirstSceneObject) {
    for (bool left : {false, true}) {
        SCOPED_TRACE(left ? "left-handed" : "right-handed");
        engine::Ref<engine::Object> figure = testing_support::FieldFigure(left ? "Lefty" : "Righty");
        figure->FindChild("Root_Dummy/Bip001 Pelvis")->AddComponent<engine::HeadLook>();
        ActorObject model;
        // The flag picks the hands as a pair: a left-hander throws from L_Hand_throw and wears the
        // glove on R_Hand_catch, and a right-hander has them mirrored.
        model.Setting(figure, left);
        const std::string pelvis = "Root_Dummy/Bip001 Pelvis";
        EXPECT_EQ(model.rootDummy, figure->FindChild("Root_Dummy"));
        EXPECT_EQ(model.footStep_byPelvis, figure->FindChild(pelvis));
        // Two names for one bone, so whatever moves the pelvis moves the body too.
        EXPECT_EQ(model.body, model.footStep_byPelvis);
        EXPECT_EQ(model.neck, figure->FindChild(pelvis + "/Bip001 Neck"));
        EXPECT_EQ(model.throwHand(), figure->FindChild(pelvis + (left ? "/L_Hand_throw" : "/R_Hand_throw")));
        EXPECT_EQ(model.glove(), figure->FindChild(pelvis + (left ? "/R_Hand_catch" : "/L_Hand_catch")));
        ASSERT_TRUE(model.NewHeadLookComponent);
        EXPECT_EQ(model.NewHeadLookComponent, figure->GetComponent<engine::HeadLook>());
        EXPECT_FALSE(model.NewHeadLookComponent->Enabled()) << "the head look starts off";

        // Hidden beforehand, so that finding it active afterwards shows that Setting turned it on
        // even though it refused the new figure.
        figure->SetActive(false);
        model.Setting(testing_support::FieldFigure("Other"), left);
        EXPECT_EQ(model.sceneObject, figure) << "the first scene object stays";
        EXPECT_TRUE(figure->ActiveSelf()) << "and is shown again";
        // The opposite hand is passed along with the empty object, to show that the flag is
        // ignored together with it and the bones and the hand never disagree.
        model.Setting(engine::Ref<engine::Object>(), !left);
        EXPECT_EQ(model.isLeftHand, left) << "no object, no change";
    }
}

TEST_F(ActorTest, PlacementKeepsTheModelAboveGroundAndRefusesANaNPosition) {
    ActorObject model;
    model.Setting(testing_support::FieldFigure("Fielder"), false);
    // Heights of zero or below are lifted to 0.0001, so -3 and 0 give the same result, while 1.5
    // passes through. The x and z values are never touched.
    const struct {
        Vector3 asked;
        Vector3 placed;
    } cases[] = {
        {{1.0f, -3.0f, 2.0f}, {1.0f, 0.0001f, 2.0f}},
        {{-4.0f, 0.0f, 30.0f}, {-4.0f, 0.0001f, 30.0f}},
        {{5.0f, 1.5f, 6.0f}, {5.0f, 1.5f, 6.0f}},
    };
    for (const auto& c : cases) {
        model.SetPosition(c.asked);
        EXPECT_TRUE(model.GetPosition() == c.placed) << c.asked.y;
        // Holds for the raised model as well: at a height of 1.5 this read still gives 0, without
        // moving the model.
        EXPECT_FLOAT_EQ(model.GetPlayerPos_YZero().y, 0.0f);
    }
    // One NaN component is enough to refuse the whole vector. The valid zeros for y and z are not
    // applied either, so the model stays where the last case left it.
    model.SetPosition(Vector3(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f));
    EXPECT_TRUE(model.GetPosition() == Vector3(5.0f, 1.5f, 6.0f)) << "a NaN position moves nothing";
    EXPECT_TRUE(LogContains("Position Error : {NaN, NaN, NaN}"));

    // An animation carried the pelvis 2 m away: the model follows it and the pelvis comes home.
    model.footStep_byPelvis->transform()->SetLocalPosition(Vector3(2.0f, 0.9f, -1.0f));
    // The pelvis offset is added on the ground plane only: from (5, 1.5, 6) with an offset of (2,
    // 0.9, -1), x becomes 7 and z becomes 5. The height is set to 0 instead of 1.5 + 0.9. Clearing
    // the pelvis offset in the same step keeps the figure from being shifted twice.
    model.RepositionFootStep();
    EXPECT_TRUE(model.GetPosition() == Vector3(7.0f, 0.0f, 5.0f));
    EXPECT_TRUE(model.footStep_byPelvis->transform()->localPosition() == Vector3());
    model.Remove();
    EXPECT_FALSE(model.isValid());
    // A removed model answers with the zero vector, so a caller has to ask isValid to tell that
    // from a model standing at the origin.
    EXPECT_TRUE(model.GetPosition() == Vector3());
}

TEST_F(ActorTest, EachRoleGetsOnlyItsOwnLogic) {
    const struct {
        Role role;
        bool defender;
        bool runner;
    } cases[] = {
        {Role::ePP_NONE, false, false}, {Role::ePP_P, true, false},          {Role::ePP_RF, true, false},
        {Role::ePP_BATTER, false, true}, {Role::ePP_RUNNER_3B, false, true}, {Role::ePP_JUDGE_H, false, false},
    };
    for (const auto& c : cases) {
        for (bool headless : {true, false}) {
            SCOPED_TRACE(engine::EnumName(c.role) + (headless ? " headless" : " with a model"));
            Actor actor;
            // The role must be known before the AI calls below, because it decides which of them
            // creates anything.
            actor.SetPlayerPosition(c.role);
            if (!headless) {
                actor.SetPlayerDefault(testing_support::FieldFigure("P"), PlayerPitcherHand::R_Over, false, false, 1,
                                       2, 3);
            }
            // Both calls are made for every role and each checks the role itself, so a caller need
            // not choose. A batter counts as a runner here; a judge gets neither logic.
            actor.SetDefenseAI();
            actor.SetRunnerAI();
            EXPECT_EQ(static_cast<bool>(actor.dPlayer), c.defender);
            EXPECT_EQ(static_cast<bool>(actor.aiRunner), c.runner);
            if (c.runner) {
                // A runner with a model waits; without one he has no motion and keeps his state.
                EXPECT_EQ(actor.aiRunner->currState(),
                          headless ? Vark::Mechanism::runnerState::none : Vark::Mechanism::runnerState::wait);
            }
            // The remaining checks read dPlayer, which is empty for the other roles.
            if (!c.defender) continue;
            EXPECT_EQ(actor.dPlayer->GetActor(), &actor);
            EXPECT_EQ(actor.dPlayer->DefenseRole(), c.role);
            if (!headless) {
                // With a model the defender is a component on the scene object, which is why it
                // can be found again through the figure and can outlive the actor.
                EXPECT_EQ(actor.dPlayer, actor.model->sceneObject->GetComponent<DPlayer>());
            }
        }
    }
}

TEST_F(ActorTest, AnActorIsReusedByKeyWithItsModelAndDefender) {
    engine::Ref<engine::Object> figure = testing_support::FieldFigure("Player7");
    auto first = Instance::CreateActor(true, 7, figure, Role::ePP_LF, true, PlayerPitcherHand::L_Over, nullptr, 0, 7, 0);
    Instance::SetupAI(first.get());
    const engine::Ref<DPlayer> defender = first->dPlayer;
    ASSERT_TRUE(defender);
    // Marks the defender with some state. If SetupAI replaced or reset the component, the count of
    // 2 would be lost.
    defender->SetErrorCount(2);

    // Same team flag and same number, but another figure and another role. The living first figure
    // wins over the new one, while the role is taken over: LF becomes CF.
    auto again = Instance::CreateActor(true, 7, testing_support::FieldFigure("Other"), Role::ePP_CF, true,
                                       PlayerPitcherHand::L_Over, nullptr, 0, 7, 0);
    Instance::SetupAI(again.get());
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->model->sceneObject, figure);
    EXPECT_EQ(again->dPlayer, defender) << "the component on the model is reused unchanged";
    EXPECT_EQ(defender->GetErrorCount(), 2);
    EXPECT_EQ(defender->DefenseRole(), Role::ePP_CF);
    // A second SetupAI must find the existing component; adding another would leave two defenders
    // on one figure.
    EXPECT_EQ(figure->GetComponents<DPlayer>().size(), 1u);
    // Only the team flag and the figure differ in a way that matters here: number 7 of the other
    // team is another actor, so the flag is part of the key. The figure may be empty.
    auto otherTeam = Instance::CreateActor(false, 7, engine::Ref<engine::Object>(), Role::ePP_LF, true,
                                           PlayerPitcherHand::L_Over, nullptr, 0, 7, 0);
    EXPECT_NE(otherTeam, first);
}

TEST_F(ActorTest, AnActorWhoseFigureWasDestroyedAnimatesTheNextOneItIsGiven) {
    engine::Ref<engine::Object> figure = testing_support::FieldFigure("Pitcher");
    auto first = Instance::CreateActor(false, 3, figure, Role::ePP_P, false, PlayerPitcherHand::R_Over, nullptr, 0, 3, 0);
    Instance::SetupAI(first.get());
    ASSERT_EQ(first->animator(), figure->GetComponent<engine::Animator>());
    // Destroyed at once, so the actor's references to the figure and its components are already
    // dead when the next CreateActor runs.
    engine::Object::DestroyImmediate(figure);

    engine::Ref<engine::Object> next = testing_support::FieldFigure("Pitcher");
    auto again = Instance::CreateActor(false, 3, next, Role::ePP_P, false, PlayerPitcherHand::R_Over, nullptr, 0, 3, 0);
    Instance::SetupAI(again.get());
    // The actor survives its figure. Unlike the reuse with a living figure, the model now has to
    // accept the new scene object, and the animator and defender have to follow it.
    ASSERT_EQ(again, first);
    EXPECT_EQ(again->model->sceneObject, next);
    ASSERT_TRUE(again->animator()) << "the destroyed figure's animator is gone";
    EXPECT_EQ(again->animator(), next->GetComponent<engine::Animator>());
    EXPECT_EQ(again->dPlayer, next->GetComponent<DPlayer>());
    // What the defence writes to its figure reaches the new figure's animator.
    again->dPlayer->SetParameterFloat("fBlend", 0.5f);
    EXPECT_FLOAT_EQ(next->GetComponent<engine::Animator>()->GetFloat("fBlend"), 0.5f);

    // The same live figure again keeps the animation as it is.
    ActorAnimation* animation = again->actorAnim.get();
    Instance::CreateActor(false, 3, next, Role::ePP_P, false, PlayerPitcherHand::R_Over, nullptr, 0, 3, 0);
    EXPECT_EQ(again->actorAnim.get(), animation);
}

TEST_F(ActorTest, ShowingResettingAndRemovingGoThroughTheParts) {
    engine::Ref<engine::Object> figure = testing_support::FieldFigure("Catcher");
    Actor actor;
    actor.SetPlayerPosition(Role::ePP_C);
    actor.SetPlayerDefault(figure, PlayerPitcherHand::R_Over, true, false, 11, 12, 13);
    // Registered below by raw pointer. It is declared after the actor and so destroyed before it,
    // which is fine because Remove has dropped the pointer by then.
    RecordingGraphic graphic;
    actor.SetActorGraphic(&graphic);
    actor.SetActive(false);
    EXPECT_FALSE(figure->ActiveSelf());
    actor.SetActive(true);
    EXPECT_TRUE(figure->ActiveSelf());
    actor.Reset();
    actor.ExceptActiveParts_Camera(false);
    actor.SwitchPartsRole();
    // Reset, the camera call and the role switch each leave one entry, in the order they were
    // made. The two SetActive calls reach the figure but leave no entry in this record.
    EXPECT_EQ(graphic.calls, (std::vector<std::string>{"RepositionFootStep", "ActiveCacherParts_Camera off",
                                                        "SwitchPartsRole ePP_C"}));
    EXPECT_TRUE(actor.animator());

    actor.SetDefenseAI();
    // Taken from the figure instead of from the actor, so that it can still be examined after the
    // actor has let go of it.
    const engine::Ref<DPlayer> defender = figure->GetComponent<DPlayer>();
    ASSERT_TRUE(defender);
    ASSERT_EQ(defender->GetActor(), &actor);
    actor.Remove();
    EXPECT_EQ(defender->GetActor(), nullptr) << "the figure's defender, which outlives the actor, is unbound";
    EXPECT_FALSE(actor.model);
    EXPECT_FALSE(actor.actorAnim);
    EXPECT_FALSE(actor.dPlayer);
    EXPECT_EQ(actor.actorGraphic, nullptr);
    EXPECT_FALSE(actor.animator());
    EXPECT_TRUE(figure) << "no scene object is destroyed";
    // Model, animation and defender are all gone here, so both calls have to check for each part
    // before using it.
    actor.Reset();
    actor.SetActive(false);
    EXPECT_TRUE(figure->ActiveSelf()) << "an empty shell does nothing";
}

// ---- attributes from the shipped tables ----

class ActorAttributeTest : public testing_support::TableFixture {
protected:
    // The base fixture is set up before the tables are loaded, and TearDown undoes the two in
    // reverse order.
    void SetUp() override {
        TableFixture::SetUp();
        mechanism_test::LoadTables(mechanism_test::DefenderTables());
    }
    void TearDown() override {
        mechanism_test::DropTables(mechanism_test::DefenderTables());
        TableFixture::TearDown();
    }
    // DD reads a base value and AD an addition to it. Expectations are built from these, so most
    // of them follow the tables when the data is retuned.
    static float DD(DefaultDefenderData k) { return DefaultDefenderTBL::GetData(k); }
    static float AD(AddDefenderData k) { return AddDefenderTBL::GetData(k); }
};

TEST_F(ActorAttributeTest, ThrowSpeedIsStoredInKilometresAndMetresPerHour) {
    ActorAttribute table;
    table.SetPositionStat(Type::D_Position, 0.8f);
    // The two ends of the speed range: the base value plus the smallest and plus the largest
    // addition.
    const float low = DD(DefaultDefenderData::ThrowSpeed) + AD(AddDefenderData::Add_ThrowSpeed_Min);
    const float high = DD(DefaultDefenderData::ThrowSpeed) + AD(AddDefenderData::Add_ThrowSpeed_Max);
    // 126 has to lie strictly inside the range; only then does the division below give a ratio
    // between 0 and 1.
    ASSERT_LT(low, 126.0f);
    ASSERT_GT(high, 126.0f);
    // Solves low + ratio * (high - low) = 126 for the ratio. If the range ran from 100 to 140,
    // that would be 26 / 40 = 0.65. Reading back 126 shows that the table interpolates linearly
    // and that an aptitude of 0.8 takes nothing off.
    table.SetAttrib(Type::Base_Throw_Speed_KPH, (126.0f - low) / (high - low));
    EXPECT_NEAR(table.GetAttrib(Type::Base_Throw_Speed_KPH), 126.0f, 1e-3f);
    // The one write fills two entries. The second is the same speed divided by 3.6, so 126 km/h
    // becomes 35 metres per second.
    EXPECT_NEAR(table.GetAttrib(Type::Base_Throw_Speed), 35.0f, 1e-3f);
}

// A real fielder who turns to throw to a target behind him keeps some 80 to 90 per cent of his
// arm, whatever his rating; a throw in front of him keeps it all.
TEST_F(ActorAttributeTest, AThrowAfterATurnKeepsMostOfTheArm) {
    ActorAttribute table;
    table.SetPositionStat(Type::D_Position, 1.0f);
    // Both ends and the middle of the rating, since the limits must hold for the weakest arm as
    // well as for the best.
    for (float ratio : {0.0f, 0.5f, 1.0f}) {
        table.SetAttrib(Type::Throw_Back_Speed_Rate, ratio);
        table.SetAttrib(Type::Throw_Front_Speed_Rate, ratio);
        const float back = table.GetAttrib(Type::Throw_Back_Speed_Rate);
        // The rate is kept as a percentage, so 78 means 78 per cent and not a factor.
        EXPECT_GE(back, 78.0f) << ratio;
        EXPECT_LE(back, 90.0f) << ratio;
        // Compared at the same ratio, and strictly: turning must cost something even at the top
        // rating.
        EXPECT_LT(back, table.GetAttrib(Type::Throw_Front_Speed_Rate)) << ratio;
    }
}

// Skipped copies rely on this: no write leaves the version where it was, and no two tables share one.
TEST_F(ActorAttributeTest, EveryWriteAndEveryTableHasANewVersion) {
    ActorAttribute table;
    ActorAttribute other;
    EXPECT_NE(table.version(), other.version());
    // A name for the trace and a plain function pointer; the lambdas capture nothing and so
    // convert to it.
    struct Write {
        const char* name;
        void (*write)(ActorAttribute&);
    };
    // Covers each way to change a table: a ratio, a finished value, the raw array and a whole
    // assignment. The assignment matters because taking over the source's version would give two
    // tables the same one.
    const Write writes[] = {
        {"a ratio", [](ActorAttribute& t) { t.SetAttrib(Type::Safe_Zone_Speed, 0.5f); }},
        {"a stored value", [](ActorAttribute& t) { t.SetPositionStat(Type::D_Position, 0.7f); }},
        {"a direct write", [](ActorAttribute& t) { t.WriteValues()[0] = 1.0f; }},
        {"an assignment", [](ActorAttribute& t) { t = ActorAttribute(); }},
    };
    for (const Write& w : writes) {
        SCOPED_TRACE(w.name);
        const uint64_t before = table.version();
        w.write(table);
        EXPECT_NE(table.version(), before);
    }
    const uint64_t kept = table.version();
    // Max is one past the last type. Such a write must leave the version alone, or an unchanged
    // table would look changed and be copied for nothing.
    table.SetAttrib(Type::Max, 0.5f);
    table.SetPositionStat(Type::Max, 1.0f);
    EXPECT_EQ(table.version(), kept) << "a type outside the table writes nothing";
    const ActorAttribute copy(table);
    EXPECT_EQ(copy.values(), table.values());
    // Equal values do not mean equal versions: a copy gets its own number. A matching version
    // therefore proves that nothing changed, while a different one proves nothing about the
    // values.
    EXPECT_NE(copy.version(), table.version());
}

// Tables made on other threads never take a version this thread has given out.
TEST_F(ActorAttributeTest, TablesMadeOnSeveralThreadsShareNoVersion) {
    constexpr int kThreads = 3;
    constexpr int kTables = 70000; // more than one thread's block of versions
    // Sized before the threads start, one list per thread and one for this thread. Each writes
    // only to its own list, so no lock is needed.
    std::vector<std::vector<uint64_t>> seen(kThreads + 1);
    const auto make = [&seen](int slot) {
        // Each table is a temporary that is gone right after its version is read, so a number must
        // not be given out again once its table has died.
        for (int i = 0; i < kTables; ++i) seen[static_cast<size_t>(slot)].push_back(ActorAttribute().version());
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) threads.emplace_back(make, t);
    // This thread makes its share while the others are running, so its numbers compete with
    // theirs.
    make(kThreads);
    // All threads must have finished before the lists are read.
    for (std::thread& thread : threads) thread.join();
    std::set<uint64_t> all;
    for (const auto& versions : seen) all.insert(versions.begin(), versions.end());
    // A set drops duplicates, so its size reaches 4 * 70000 = 280000 only if no version was given
    // out twice.
    EXPECT_EQ(all.size(), static_cast<size_t>((kThreads + 1) * kTables));
    EXPECT_EQ(all.count(0), 0u) << "no table has version 0";
}

TEST_F(ActorAttributeTest, NoAptitudeForThePositionCostsChancesAndSpeed) {
    const float zeroSpeed = DD(DefaultDefenderData::DefensePositionPenalty_Zero_Speed);
    for (float ratio : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(ratio);
        ActorAttribute table;
        // The aptitude goes in first, so that it is already there when each SetAttrib below works
        // on its ratio.
        table.SetPositionStat(Type::D_Position, 0.0f);
        // The three chances drop to exactly zero, even for a perfect ratio of 1.
        for (Type type : {Type::Tough_Zone_Chance, Type::Dynamic_Zone_Chance, Type::Linedrive_Chance}) {
            table.SetAttrib(type, ratio);
            EXPECT_EQ(table.GetAttrib(type), 0.0f) << engine::EnumName(type);
        }
        table.SetAttrib(Type::Safe_Zone_Speed, ratio);
        table.SetAttrib(Type::Tough_Zone_Speed, ratio);
        // The ratio does not appear in the expected value: without aptitude the smallest addition
        // is used and the sum is then scaled by the penalty, so a ratio of 1 gives the same speed
        // as 0.
        EXPECT_FLOAT_EQ(table.GetAttrib(Type::Safe_Zone_Speed),
                        (DD(DefaultDefenderData::SpeedSafeZone) + AD(AddDefenderData::Add_SpeedSafeZone_Min)) * zeroSpeed);
        EXPECT_FLOAT_EQ(table.GetAttrib(Type::Tough_Zone_Speed),
                        (DD(DefaultDefenderData::SpeedToughZone) + AD(AddDefenderData::Add_SpeedToughZone_Min)) *
                            zeroSpeed);
        table.SetAttrib(Type::EasyCatch_Fumble_Probability, ratio);
        // Here the penalty is the stored value itself and not a factor, and the ratio again plays
        // no part.
        EXPECT_FLOAT_EQ(table.GetAttrib(Type::EasyCatch_Fumble_Probability),
                        DD(DefaultDefenderData::DefensePositionPenalty_Zero_Fumble));
    }
}

TEST_F(ActorAttributeTest, AFasterZoneIsNeverSlowerThanTheSafeZone) {
    ActorAttribute table;
    table.SetPositionStat(Type::D_Position, 0.5f);
    // SetPositionStat stores the number as it is, so 9.5 is a speed and not a ratio. It has to be
    // there before the faster zones are computed, because they are compared with it.
    table.SetPositionStat(Type::Safe_Zone_Speed, 9.5f);
    table.SetPositionStat(Type::Safe_Zone_Start_Speed, 4.0f);
    for (Type type : {Type::Tough_Zone_Speed, Type::Dynamic_Zone_Speed}) {
        // A ratio of 0 asks for the zone's slowest speed. Reading back exactly 9.5 shows that the
        // safe zone's speed served as the lower limit.
        table.SetAttrib(type, 0.0f);
        EXPECT_FLOAT_EQ(table.GetAttrib(type), 9.5f) << engine::EnumName(type);
    }
    // The start speeds have a limit of their own: they stop at the safe zone's start speed of 4,
    // not at its running speed of 9.5.
    for (Type type : {Type::Tough_Zone_Start_Speed, Type::Dynamic_Zone_Start_Speed}) {
        table.SetAttrib(type, 0.0f);
        EXPECT_FLOAT_EQ(table.GetAttrib(type), 4.0f) << engine::EnumName(type);
    }
}

TEST_F(ActorAttributeTest, CatcherDelayLeadDistanceAndUnknownTypes) {
    ActorAttribute table;
    table.SetAttrib(Type::Catcher_Steal_Throw_Delay, 0.0f);
    EXPECT_FLOAT_EQ(table.GetAttrib(Type::Catcher_Steal_Throw_Delay),
                    DD(DefaultDefenderData::CatcherPositionPenalty_Zero_StealThrowDelay));
    // The delay is a penalty for a weak catcher: full at a ratio of 0 and already gone at 0.6, so
    // it does not need a perfect rating to vanish.
    table.SetAttrib(Type::Catcher_Steal_Throw_Delay, 0.6f);
    EXPECT_EQ(table.GetAttrib(Type::Catcher_Steal_Throw_Delay), 0.0f);
    // Even the best ratio leaves the default lead distance at 0.
    table.SetAttrib(Type::R_Default_LeadDistance, 1.0f);
    EXPECT_EQ(table.GetAttrib(Type::R_Default_LeadDistance), 0.0f);
    table.SetAttrib(Type::Max, 1.0f);
    // Values below the range have to be refused like Max, since either would index outside the
    // table. Reading Max gives 0.
    table.SetAttrib(static_cast<Type>(-1), 1.0f);
    EXPECT_EQ(table.GetAttrib(Type::Max), 0.0f);
    // A better runner is faster.
    table.SetAttrib(Type::R_Default_Speed, 0.0f);
    // Only the order of the two speeds is checked, so the test does not depend on the running
    // table's numbers.
    const float slow = table.GetAttrib(Type::R_Default_Speed);
    table.SetAttrib(Type::R_Default_Speed, 1.0f);
    EXPECT_GT(table.GetAttrib(Type::R_Default_Speed), slow);
}

TEST_F(ActorAttributeTest, WithoutTheFieldingTablesEveryValueStaysANumber) {
    // Removes what SetUp loaded. TearDown drops the same tables again, so DropTables runs twice in
    // this test and has to cope with tables that are already gone.
    mechanism_test::DropTables(mechanism_test::DefenderTables());
    // Runs once without any aptitude and once with a good one, so that both the penalised and the
    // normal calculation meet the missing tables.
    for (float p : {0.0f, 0.7f}) {
        ActorAttribute table;
        table.SetPositionStat(Type::D_Position, p);
        // Starts at 2, so the first two types are not written through SetAttrib, and stops before
        // Max, which is no entry of the table.
        for (int type = 2; type < static_cast<int>(Type::Max); ++type) {
            table.SetAttrib(static_cast<Type>(type), 0.5f);
            EXPECT_FALSE(std::isnan(table.GetAttrib(static_cast<Type>(type)))) << engine::EnumName(static_cast<Type>(type));
        }
    }
}

} // namespace
