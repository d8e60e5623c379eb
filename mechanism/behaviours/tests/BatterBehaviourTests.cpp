// The batter's behaviours on the shipped offence controller: the swing states that drag the
// figure, the names of the entrance, walk, hit-by-pitch and strike-out states, the walk's root
// motion, the home-run trot's placement and cameras, and the bat in the other hand.
#include "mechanism/Utility.h"
#include "mechanism/behaviours/batter/AnimatorBatter.h"
#include "mechanism/behaviours/batter/PlayerBatterStateAdmission.h"
#include "mechanism/behaviours/batter/PlayerBatterStateBB.h"
#include "mechanism/behaviours/batter/PlayerBatterStateHBP.h"
#include "mechanism/behaviours/batter/PlayerBatterStateSO.h"
#include "mechanism/behaviours/tests/BehaviourFixture.h"
#include "mechanism/hub/CallBackManager.h"

#include <gtest/gtest.h>

namespace behaviour_test {
namespace {

using namespace Vark::Mechanism;

// What the batter's behaviours ask of the match.
class RecordingAction : public CallBackManager::Action {
public:
    // The camera is kept by its enumerator name, so a test can compare the whole sequence of
    // requests, camera and bat alike, as plain strings in the order they came.
    void OnActiveCamera(MCameraType type) override { calls.push_back("camera " + engine::EnumName(type)); }
    void Bat_To_OtherHand() override { calls.push_back("other hand"); }
    void Bat_To_MainHand() override { calls.push_back("main hand"); }
    std::vector<std::string> calls;
};

// A batter on the offence controller whose requests to the match end up in a list. Tests either
// play controller states, which reach the behaviours through the animator, or call a behaviour's
// callbacks directly.
class BatterBehaviourTest : public BehaviourFixture {
protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        // The base set-up starts the hub, so the callback manager is used after it. The recorder
        // goes in before the figure is made, so that requests from its first states are recorded
        // as well.
        Instance::CALLBACK_MANAGER->SetAction(&action);
        batter = MakeFigure(E_PLAYER_POSITION::ePP_BATTER, 10, kOffense);
        engine::Engine::Frame();
    }
    void TearDown() override {
        // The recorder is a member of this fixture, so the manager lets go of it while the hub is
        // still running and before the member is destroyed.
        Instance::CALLBACK_MANAGER->SetAction(nullptr);
        BehaviourFixture::TearDown();
    }
    template <class T>
    T* Behaviour() const {
        // Gives the first behaviour of the type, or null when the controller has none. Callers
        // assert the pointer before they use it.
        auto found = batter.animator->GetBehaviours<T>();
        return found.empty() ? nullptr : found.front();
    }
    RecordingAction action;
    Figure batter;
};

TEST_F(BatterBehaviourTest, TheEightyEightDraggingStatesAreNamedByCellSwingAndSide) {
    AnimatorBatter* bat = Behaviour<AnimatorBatter>();
    ASSERT_TRUE(bat);
    // The list is 72 swing states, 8 cancel and bunt states and 8 clear-the-box states. A test
    // elsewhere in the table relies on that order: index 72 is the first cancel state and index 80
    // the first of the box states.
    ASSERT_EQ(bat->ListMovePos.size(), 88u);
    struct Case {
        size_t index;
        const char* path;
    };
    // The swing part has 8 entries for a strike zone cell, and the sides alternate with right
    // first. Index 39 is 4 * 8 + 7, the last entry of the fifth cell, so StrikeZone_Center on the
    // left side; 56 is 7 * 8, the first entry of the eighth cell.
    const Case cases[] = {
        {0, "NORMAL.SWING.RIGHT.StrikeZone_Top_Left.hit_normal_swing"},
        {1, "NORMAL.SWING.LEFT.StrikeZone_Top_Left.hit_normal_swing"},
        {8, "NORMAL.SWING.RIGHT.StrikeZone_Top_Center.hit_normal_swing"},
        {39, "NORMAL.SWING.LEFT.StrikeZone_Center.miss_swing_out"},
        {56, "NORMAL.SWING.RIGHT.StrikeZone_Bottom_Center.hit_normal_swing"},
        {71, "NORMAL.SWING.LEFT.StrikeZone_Bottom_Right.miss_swing_out"},
        {72, "NORMAL.CANCEL.cancel_normal"},
        {79, "BUNT.BUNT_SWING.HIT_SWING.foul_L"},
        {80, "BATTER_EVENT.CLAER_BATTERBOX.RIGHT.BatterBox_Normal"},
        {87, "BATTER_EVENT.CLAER_BATTERBOX.LEFT.BatterBox_Run_End"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The list holds hashes of full paths, while FindHash answers with the path without the
        // ATTACKER.BATTER prefix. Both directions are checked from the same short path.
        EXPECT_EQ(bat->ListMovePos[c.index], Hash(std::string("ATTACKER.BATTER.") + c.path));
        EXPECT_EQ(bat->FindHash(bat->ListMovePos[c.index]), c.path);
    }
    // Every listed state is one of the controller's.
    const auto paths = field_assets::Paths(field_assets::Read(kOffense));
    int found = 0;
    for (const auto& [path, node] : paths) {
        const int h = Hash(path);
        // State machines are left out because their paths are in the same table and are not
        // states. A listed hash without a state in the controller adds nothing, and the sum then
        // falls short of 88.
        for (int listed : bat->ListMovePos) found += !node.machine && h == listed;
    }
    EXPECT_EQ(found, 88);
    // A stance is a state of the batter too but does not drag the figure, so it was not registered
    // and its name comes back empty.
    EXPECT_EQ(bat->FindHash(Hash("ATTACKER.BATTER.NORMAL.STANCE.RIGHT.Batting_Wait")), "");
}

TEST_F(BatterBehaviourTest, TheEventMachinesNameTheirStatesByTheirShortPaths) {
    struct Case {
        PlayerStateMachineBase* behaviour;
        const char* machine;
        std::vector<const char*> states;
    };
    const Case cases[] = {
        {Behaviour<PlayerBatterStateAdmission>(), "ATTACKER.EVENT.ADMISSION", {"RIGHT.STRETCH_1", "LEFT.STRETCH_15"}},
        {Behaviour<PlayerBatterStateBB>(), "ATTACKER.EVENT.BB", {"right", "left"}},
        {Behaviour<PlayerBatterStateHBP>(), "ATTACKER.EVENT.HBP", {"right", "left"}},
        {Behaviour<PlayerBatterStateSO>(), "ATTACKER.EVENT.SO", {"right", "left"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine);
        ASSERT_TRUE(c.behaviour);
        // The machine's own hash is that of its full path. GetHashPath puts the same path in front
        // of a state's short name, so "right" in BB becomes ATTACKER.EVENT.BB.right before it is
        // hashed.
        EXPECT_EQ(c.behaviour->StateMachineHash(), Hash(c.machine));
        for (const char* state : c.states) {
            EXPECT_EQ(c.behaviour->FindHash(Hash(c.behaviour->GetHashPath(state))), state);
            // A second registration keeps the first record and gives the same hash.
            EXPECT_EQ(c.behaviour->AddHash(state, true), Hash(std::string(c.machine) + "." + state));
        }
    }
    PlayerBatterStateAdmission* admission = Behaviour<PlayerBatterStateAdmission>();
    // The arrays count from 0 and the state names from 1, so element 14 holds STRETCH_15 and
    // element 0 holds STRETCH_1.
    EXPECT_EQ(admission->stretch_right[14], Hash("ATTACKER.EVENT.ADMISSION.RIGHT.STRETCH_15"));
    EXPECT_EQ(admission->stretch_left[0], Hash("ATTACKER.EVENT.ADMISSION.LEFT.STRETCH_1"));
}

TEST_F(BatterBehaviourTest, TheWalkToFirstBaseCarriesTheFigureOnItsRootMotion) {
    for (const char* side : {"right", "left"}) {
        SCOPED_TRACE(side);
        // Put back for the second side, so that its distance is measured from the same place and
        // not from where the first walk ended.
        batter.transform()->SetPosition(engine::Vector3(0.8f, 0, 0));
        const engine::Vector3 start = batter.transform()->position();
        PlayNow(batter, std::string("ATTACKER.EVENT.BB.") + side);
        for (int i = 0; i < 60; ++i) engine::Engine::Frame();
        // Still in the walk after 60 frames, so the distance below was covered by this state and
        // not by one that followed it. The fixture makes figures with root motion on, which the
        // walk depends on.
        ASSERT_TRUE(IsIn(batter, std::string("ATTACKER.EVENT.BB.") + side));
        EXPECT_GT(engine::Vector3::Distance(batter.transform()->position(), start), 0.5f);
    }
}

TEST_F(BatterBehaviourTest, EachHomeRunSegmentStandsTheBatterOnItsBaseAndAsksForItsCamera) {
    struct Case {
        const char* state;
        MBaseType base;
        const char* camera;
    };
    const Case cases[] = {
        {"ATTACKER.EVENT.HR.1B.HR_1B_NORMAL_1", MBaseType::Base1, "camera HomeRun_Base1"},
        {"ATTACKER.EVENT.HR.2B.HR_2B_NORMAL_2", MBaseType::Base2, "camera HomeRun_Base2"},
        {"ATTACKER.EVENT.HR.3B.HR_3B_WITH_COACH_1", MBaseType::Base3, "camera HomeRun_Base3"},
        {"ATTACKER.EVENT.HR.HB.HR_HB_SOLO_NORMAL_1", MBaseType::BaseH, "camera HomeRun_Score1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Away from the four bases and turned by 90 degrees, so the position and the rotation
        // found later must have been set by the home-run state.
        batter.transform()->SetPosition(engine::Vector3(5, 0, 5));
        batter.transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
        action.calls.clear();
        // Going through the stance makes the next Play a real change of state, also for the second
        // and later rows. The calls were cleared before it, so the single camera expected below
        // also shows that the stance asks for nothing.
        PlayNow(batter, "ATTACKER.BATTER.NORMAL.STANCE.RIGHT.Batting_Wait");
        PlayNow(batter, c.state);
        const engine::Vector3 base = Utility::GetBasePos(c.base);
        EXPECT_NEAR(batter.transform()->position().x, base.x, 0.05f);
        EXPECT_NEAR(batter.transform()->position().z, base.z, 0.05f);
        EXPECT_NEAR(engine::Quaternion::Angle(batter.transform()->rotation(), engine::Quaternion::identity), 0, 1);
        EXPECT_EQ(action.calls, (std::vector<std::string>{c.camera}));
    }
}

TEST_F(BatterBehaviourTest, TheBatGoesBackToTheMainHandUnlessAnotherClearMotionTookOver) {
    struct Case {
        const char* what;
        bool safe, wait;          // the state's flags
        const char* laterFlag;    // a clear flag another state set meanwhile, or none
        bool backToMain;
    };
    const Case cases[] = {
        {"no flag, nothing set", false, false, nullptr, true},
        {"no flag, a safe motion set", false, false, "ClearBatterBoxSafe", false},
        {"no flag, a wait motion set", false, false, "ClearBatterBoxWait", false},
        {"safe, its own flag only", true, false, nullptr, true},
        {"safe, a wait motion set", true, false, "ClearBatterBoxWait", false},
        {"wait, its own flag only", false, true, nullptr, true},
        {"wait, a safe motion set", false, true, "ClearBatterBoxSafe", false},
    };
    PlayerBatterState_BatOtherHand* bat = nullptr;
    // Several states may carry this behaviour. It does not matter which one is kept, since the row
    // overwrites its two flags and calls it directly.
    for (auto* b : batter.animator->GetBehaviours<PlayerBatterState_BatOtherHand>()) bat = b;
    ASSERT_TRUE(bat);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bat->bSafeMotion = c.safe;
        bat->bWaitMotion = c.wait;
        action.calls.clear();
        const engine::AnimatorStateInfo info = batter.animator->GetCurrentStateInfo(0);
        // Called by hand, so the row decides what happens between entering and leaving, which the
        // controller's own transitions would not allow.
        bat->OnStateEnter(*batter.animator, info, 0);
        // Entering writes both parameters, including the false ones. The second row leaves
        // ClearBatterBoxSafe set, and the third row expects it to be false again right after
        // entering.
        EXPECT_EQ(batter.animator->GetBool("ClearBatterBoxSafe"), c.safe);
        EXPECT_EQ(batter.animator->GetBool("ClearBatterBoxWait"), !c.safe && c.wait);
        // Stands for another clear motion that was entered before this state was left.
        if (c.laterFlag) batter.animator->SetBool(c.laterFlag, true);
        bat->OnStateExit(*batter.animator, info, 0);
        std::vector<std::string> expected = {"other hand"};
        // On leaving, a flag that this state did not set itself keeps the bat where it is. With
        // safe set, ClearBatterBoxSafe is its own and is ignored, but a later ClearBatterBoxWait
        // means the other motion still needs the bat, so "main hand" is not asked for.
        if (c.backToMain) expected.push_back("main hand");
        EXPECT_EQ(action.calls, expected);
    }
}

TEST_F(BatterBehaviourTest, TheShippedClearTheBoxStatesMoveTheBatAndBringItBack) {
    const std::string box = "ATTACKER.BATTER.BATTER_EVENT.CLAER_BATTERBOX.RIGHT.BatterBox_Normal";
    PlayNow(batter, box);
    EXPECT_EQ(action.calls, (std::vector<std::string>{"other hand"}));
    // Waits for the controller to leave the state by itself, up to 600 frames, which is ten
    // seconds at 60 frames a second.
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return !IsIn(batter, box); }, 600));
    // One more frame, so the request made on leaving need not fall in the very frame in which the
    // current state changes.
    engine::Engine::Frame();
    ASSERT_FALSE(action.calls.empty());
    // Just the last request is compared, since the states that follow may make requests of their
    // own.
    EXPECT_EQ(action.calls.back(), "main hand");
}

} // namespace
} // namespace behaviour_test
