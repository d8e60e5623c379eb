// The acts the act builder makes of a formation behaviour, read back from the fielder's queue.
#include "mechanism/fielding/DFieldFormationBehaviour.h"
#include "mechanism/fielding/defender/DActAnimation.h"
#include "mechanism/fielding/defender/DActManager.h"
#include "mechanism/fielding/defender/DActMove.h"
#include "mechanism/fielding/defender/DActStandTurn.h"
#include "testing/FieldingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace fielding_test {
namespace {

using namespace Vark::Mechanism;
using Role = E_PLAYER_POSITION;
using Behav = FIELD_FORMATION_BEHAVIOUR;

// An animation act cut down to what the tables compare. Equality is exact, floats included, so an
// expected time has to be written as the same sum the builder works out.
struct Anim {
    std::string trigger;
    float at;
    int param;  // the first integer parameter, -1 without one
    bool operator==(const Anim&) const = default;
};

class FormationActTest : public FieldingFixture {
protected:
    void SetUp() override {
        FieldingFixture::SetUp();
        Field(kStadiums[0]);
    }
    // Fills only the fields the tests vary; the rest keep their defaults. A parameter of -1 stands
    // for none, which for a hustle means that it is given up.
    static DFieldFormationBehaviour Behaviour(Role role, Behav kind, float s, float e, Vector3 end,
                                              int parameter = -1) {
        DFieldFormationBehaviour b;
        b.Player = Fielder(role);
        b.actionType = kind;
        b.startTime = s;
        b.endTime = e;
        b.endPos = end;
        b.parameter = parameter;
        return b;
    }
    static std::vector<Anim> Animations(Role role) {
        std::vector<Anim> out;
        for (const auto& act : Fielder(role)->GetActList()) {
            // Ended acts stay in the queue, so they are passed over here; only acts still to come
            // or under way count.
            if (act->End || act->type != D_ACT_TYPE::Animation) continue;
            const auto* a = static_cast<const DActAnimation*>(act.get());
            // Keeps the value of the first parameter but not its name, so a table row does not
            // tell which parameter was set.
            out.push_back({a->Trigger, a->StartTime, a->Parameter.empty() ? -1 : a->Parameter[0].second});
        }
        return out;
    }
    static std::vector<std::pair<float, float>> Moves(Role role) {
        std::vector<std::pair<float, float>> out;
        for (const auto& act : Fielder(role)->GetActList()) {
            if (act->End || act->type != D_ACT_TYPE::Move) continue;
            const auto* m = static_cast<const DActMove*>(act.get());
            out.emplace_back(m->m_StartTime, m->m_EndTime);
        }
        return out;
    }
    static size_t Live(Role role, D_ACT_TYPE type) {
        size_t n = 0;
        for (const auto& act : Fielder(role)->GetActList()) n += !act->End && act->type == type;
        return n;
    }
    // Taken by value, so that a behaviour built in the call can be passed on by address.
    static void Act(DFieldFormationBehaviour b) { Defense().ACT_MANAGER()->FieldFormationAct(&b); }
};

TEST_F(FormationActTest, EachBehaviourQueuesItsAnimationsAndMoves) {
    struct Case {
        const char* name;
        Role role;
        Behav kind;
        // An end of 0 appears in the rows that queue no move.
        float s, e;
        Vector3 end;
        int parameter;
        std::vector<Anim> animations;
        std::vector<std::pair<float, float>> moves;
    };
    const Vector3 bag = Utility::GetBasePos(MBaseType::Base2);
    // The walks show how the times are derived: from 1.0 to 4.0 s the stop comes a second before
    // the end, at 3.0 s, while a walk of 0.5 s has no room for that and gets its stop at the
    // start. A hustle runs from clock 0 although its behaviour starts at 1.2 s, and its last
    // animation begins one hustle motion before the end.
    const Case cases[] = {
        {"a cover too late to run adds nothing", Role::ePP_SS, Behav::Cover_To_Base, 1.0f, 1.0f, bag, -1, {}, {}},
        {"a cover runs fast straight at the bag", Role::ePP_SS, Behav::Cover_To_Base, 0.2f, 2.0f, bag, -1,
         {{"Run", 0.2f, 33}}, {{0.2f, 2.0f}}},
        {"a hustle starts its run at clock 0", Role::ePP_3B, Behav::Hustle_To_Ball, 1.2f, 1.6f, Vector3(-15, 0, 25),
         112,
         {{"Run", 0.0f, 33}, {"HitCatch", 1.6f - DDefine::Hustle_Motion_Time, -1}}, {{0.0f, 1.6f}}},
        {"a hustle given up stops short", Role::ePP_3B, Behav::Hustle_To_Ball, 1.2f, 1.6f, Vector3(-15, 0, 25), -1,
         {{"Run", 0.0f, 33}, {"RunStop", 1.6f - DDefine::Hustle_Motion_Time, 1}}, {{0.0f, 1.6f}}},
        {"a walk shorter than a second only stops", Role::ePP_2B, Behav::Walk_Near_Base, 1.0f, 1.5f, bag, -1,
         {{"StopWalk", 1.0f, -1}}, {{1.0f, 1.5f}}},
        {"a longer walk starts and stops", Role::ePP_2B, Behav::Walk_Near_Base, 1.0f, 4.0f, bag, -1,
         {{"StartWalk", 1.0f, -1}, {"StopWalk", 3.0f, -1}}, {{1.0f, 4.0f}}},
        {"a jog runs slowly", Role::ePP_2B, Behav::Jog_Near_Base, 0.5f, 3.0f, bag, -1, {{"Run", 0.5f, 10}},
         {{0.5f, 3.0f}}},
        {"a full-speed cover runs fast", Role::ePP_SS, Behav::Cover_To_Base_Full_Speed, 0.0f, 2.0f, bag, -1,
         {{"Run", 0.0f, 30}}, {{0.0f, 2.0f}}},
        {"an end act plays the catch end", Role::ePP_SS, Behav::Throw_Catch_End_Act, 2.0f, 0.0f, bag, -1,
         {{"CatchEnd", 2.0f, -1}}, {}},
        {"the first baseman goes back to his spot", Role::ePP_1B, Behav::To_Defense_Position_1B, 0.3f, 0.0f, bag, -1,
         {{"DefenseReady", 0.3f, 101}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Roles come up more than once, so without this the acts of an earlier case would be
        // counted again.
        Fielder(c.role)->GetActList().clear();
        Act(Behaviour(c.role, c.kind, c.s, c.e, c.end, c.parameter));
        EXPECT_EQ(Animations(c.role), c.animations);
        EXPECT_EQ(Moves(c.role), c.moves);
    }
}

TEST_F(FormationActTest, AShortWalkArmsTheStandTurnASecondAfterItsStop) {
    Act(Behaviour(Role::ePP_2B, Behav::Walk_Near_Base, 1.0f, 1.5f, Utility::GetBasePos(MBaseType::Base2)));
    bool found = false;
    for (const auto& act : Fielder(Role::ePP_2B)->GetActList())
        if (act->type == D_ACT_TYPE::StandTurn && !act->End) {
            found = true;
            // One second after the stop at 1.0 s, not after the move's end at 1.5 s.
            EXPECT_FLOAT_EQ(static_cast<const DActStandTurn*>(act.get())->StartTime, 2.0f);
        }
    EXPECT_TRUE(found);
}

TEST_F(FormationActTest, TheWayToTheDugoutTurnsFirstWhenItLiesBehindAndThePitcherWalksHisOwnWay) {
    // The shortstop faces home; his dugout target lies behind him.
    DPlayer* ss = Fielder(Role::ePP_SS);
    ss->SetGoDugoutType(-1);
    // Home lies toward -z from the shortstop, so 20 m along +z is straight behind him.
    Act(Behaviour(Role::ePP_SS, Behav::Go_Dugout, 1.0f, 0.0f, ss->GetFootStepPos() + Vector3(0, 0, 20)));
    ASSERT_FALSE(Animations(Role::ePP_SS).empty());
    // The 4 is GoDugout_Turn. Only the last animation is compared, as others may come before it.
    EXPECT_EQ(Animations(Role::ePP_SS).back(), (Anim{"GoDugOut", 1.0f, 4}));
    Fielder(Role::ePP_P)->SetGoDugoutType(1);
    Act(Behaviour(Role::ePP_P, Behav::Go_Dugout, 1.0f, 0.0f, Vector3(-25, 0, 5)));
    ASSERT_FALSE(Animations(Role::ePP_P).empty());
    // The pitcher was given type 1, a walk that becomes a run, but plays 5, GoDugout_Pitcher: his
    // role overrides the type set.
    EXPECT_EQ(Animations(Role::ePP_P).back(), (Anim{"GoDugOut", 1.0f, 5}));
}

TEST_F(FormationActTest, ABehaviourWithoutFielderOrFigureMakesNoActs) {
    DFieldFormationBehaviour none;
    none.actionType = Behav::Cover_To_Base;
    // One call has a behaviour with no fielder set, the next no behaviour at all; both must return
    // without adding a move to any of the nine.
    Defense().ACT_MANAGER()->FieldFormationAct(&none);
    Defense().ACT_MANAGER()->FieldFormationAct(nullptr);
    for (int role = 1; role <= 9; ++role) EXPECT_EQ(Live(static_cast<Role>(role), D_ACT_TYPE::Move), 0u);
}

} // namespace
} // namespace fielding_test
