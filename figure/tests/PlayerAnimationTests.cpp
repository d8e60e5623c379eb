// The animation setter of a player actor: default pitcher motions, when a new motion asks for a
// refresh, how a special controller is classified, and the clip slots it replaces.
#include "engine/core/Resources.h"
#include "figure/PlayerAnimation.h"
#include "mechanism/Actor.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerAnimationTest, APitcherWithoutASpecialMotionUsesTheDefaultOfHisStyle) {
    // TOTAL is the count value of the enum and no style, so it has to give an empty name and not
    // one of the six defaults.
    const std::pair<PlayerPitcherHand, const char*> cases[] = {
        {PlayerPitcherHand::R_Over, "P_R"},        {PlayerPitcherHand::R_Side, "P11000001"},
        {PlayerPitcherHand::R_Under, "P11000002"}, {PlayerPitcherHand::L_Over, "P_L"},
        {PlayerPitcherHand::L_Side, "P11000004"},  {PlayerPitcherHand::L_Under, "P11000005"},
        {PlayerPitcherHand::TOTAL, ""}};
    Vark::Mechanism::Actor actor;
    actor.SetPlayerPosition(E_PLAYER_POSITION::ePP_P);
    PlayerAnimation animation;
    animation.SetActor(&actor);
    for (const auto& [hand, motion] : cases) {
        // The hand changes after SetActor and the same setter is asked again, so the default has
        // to be worked out from the actor at each call and not stored when the actor is set.
        actor.pitcherHand = hand;
        EXPECT_EQ(animation.GetReplaceMotion(), motion) << engine::EnumName(hand);
    }
    // Someone else's empty motion stays empty; a requested one wins.
    actor.SetPlayerPosition(E_PLAYER_POSITION::ePP_BATTER);
    EXPECT_EQ(animation.GetReplaceMotion(), "");
    animation.SetReplaceMotion("B_Special_01");
    // The requested name comes back as given, with no default put in its place.
    EXPECT_EQ(animation.GetReplaceMotion(), "B_Special_01");
}

TEST(PlayerAnimationTest, OnlyANewNonEmptyMotionAsksForARefresh) {
    PlayerAnimation animation("P_Special_01");
    // A motion passed to the constructor counts as new, so the first refresh is due without a call
    // to SetReplaceMotion.
    EXPECT_TRUE(animation.isRefresh());
    // Cleared by hand, as if the refresh had been carried out. From here on a true flag can only
    // come from a later call.
    animation.refresh = false;
    // Written straight to the field, so that the setter is then called with exactly the name
    // already held.
    animation.replaceMotion = "P_Special_01";
    animation.SetReplaceMotion("P_Special_01");
    EXPECT_FALSE(animation.isRefresh());
    // An empty name differs from the one held but gives nothing to load, so it must not raise the
    // flag.
    animation.SetReplaceMotion("");
    EXPECT_FALSE(animation.isRefresh());
    animation.SetReplaceMotion("P_Special_02");
    EXPECT_TRUE(animation.isRefresh());
    // An empty motion of a batter replaces nothing and succeeds.
    Vark::Mechanism::Actor batter;
    batter.SetPlayerPosition(E_PLAYER_POSITION::ePP_BATTER);
    PlayerAnimation plain;
    plain.SetActor(&batter);
    // Success even though this actor has no animation or override controller: with an empty name
    // there is no need for either. The same lack is a failure once a controller is handed in, as
    // the last test here shows.
    EXPECT_TRUE(plain.ReplaceAnimation());
    EXPECT_FALSE(plain.isRefresh());
}

// Derives from the table fixture and loads real controllers, because the slots filled depend on
// the clip names inside them.
class SpecialMotionTest : public testing_support::TableFixture {
protected:
    static engine::Ref<engine::RuntimeAnimatorController> Controller(const std::string& path) {
        return engine::Resources::Load<engine::RuntimeAnimatorController>(path);
    }
    static constexpr const char* kSpecial = "Player/Animator/PlayerSpecial/Animation/Special/";
    static constexpr const char* kDefense = "Player/Animator/PlayerCommon/Defence/Animator_DEF";
    static constexpr const char* kOffense = "Player/Animator/PlayerCommon/Offense/Animator_OFF";
};

TEST_F(SpecialMotionTest, ADeliveryFillsThePitcherSlotsByItsKind) {
    // The last two members are fragments of clip names, expected in the set position slot and the
    // windup slot.
    struct Case {
        const char* motion;
        int kind;
        const char* setThrow;
        const char* windUpThrow;
    };
    // 01 has both deliveries, 02 only the set position, 03 only the windup.
    const Case cases[] = {{"P_Special_01", 0, "throw_1", "throw_2"},
                          {"P_Special_02", 1, "throw_1", "throw_1"},
                          {"P_Special_03", 2, "throw_2", "throw_2"}};
    engine::Ref<engine::RuntimeAnimatorController> defense = Controller(kDefense);
    ASSERT_TRUE(defense);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.motion);
        engine::Ref<engine::RuntimeAnimatorController> special = Controller(std::string(kSpecial) + c.motion);
        ASSERT_TRUE(special);
        // The kind is read from the controller's content alone, before any actor is involved.
        EXPECT_EQ(PlayerAnimation::PitcherMotionKind(*special), c.kind);
        Vark::Mechanism::Actor actor;
        actor.SetPlayerPosition(E_PLAYER_POSITION::ePP_P);
        actor.actorAnim = std::make_unique<Vark::Mechanism::ActorAnimation>(&actor);
        // A new override controller for each case, so a clip put in by the case before cannot
        // satisfy the checks of this one. It has to be in place before ReplaceAnimation, which
        // writes its clips there.
        actor.actorAnim->animOverrideCtrl = std::make_unique<engine::AnimatorOverrideController>(defense);
        PlayerAnimation animation;
        animation.SetActor(&actor);
        ASSERT_TRUE(animation.ReplaceAnimation(special));
        auto& target = *actor.actorAnim->animOverrideCtrl;
        // An empty slot gives an empty name, so the searches below fail with a message instead of
        // dereferencing null.
        auto clip = [&target](const char* slot) {
            auto played = target.Get(slot);
            return played ? played->Name() : std::string();
        };
        // Both throw slots are filled whatever the kind. A motion with one delivery serves in
        // both: P_Special_02 puts its throw_1 in the windup slot too, and P_Special_03 its throw_2
        // in the set position slot.
        EXPECT_NE(clip("Pitcher_Right_Overhand_SetPosition_Throw").find(c.setThrow), std::string::npos);
        EXPECT_NE(clip("Pitcher_Right_Overhand_WindUpPosition_Throw").find(c.windUpThrow), std::string::npos);
        EXPECT_NE(clip("Pitcher_Right_Overhand_ThrowEnd").find("throw_end"), std::string::npos);
        // The waiting pose follows the delivery: wait_2 goes with the motion that has only the
        // windup, wait_1 with the other two.
        EXPECT_NE(clip("Pitcher_Right_Overhand_SetPosition_Wait").find(c.kind == 2 ? "wait_2" : "wait_1"), std::string::npos);
    }
}

TEST_F(SpecialMotionTest, AStanceFillsTheBatterSlotsOfHisSide) {
    engine::Ref<engine::RuntimeAnimatorController> offense = Controller(kOffense);
    engine::Ref<engine::RuntimeAnimatorController> special = Controller(std::string(kSpecial) + "B_Special_02");
    ASSERT_TRUE(offense && special);
    // One special controller serves both sides, so the slots to fill have to come from the actor's
    // hand and not from the motion.
    for (bool left : {false, true}) {
        Vark::Mechanism::Actor actor;
        actor.SetPlayerPosition(E_PLAYER_POSITION::ePP_BATTER);
        // Set before the replacement, which chooses the slots by it.
        actor.isLeftHand = left;
        actor.actorAnim = std::make_unique<Vark::Mechanism::ActorAnimation>(&actor);
        actor.actorAnim->animOverrideCtrl = std::make_unique<engine::AnimatorOverrideController>(offense);
        PlayerAnimation animation;
        animation.SetActor(&actor);
        ASSERT_TRUE(animation.ReplaceAnimation(special));
        auto& target = *actor.actorAnim->animOverrideCtrl;
        const std::string side = left ? "Left" : "Right";
        const std::string other = left ? "Right" : "Left";
        for (const char* slot : {"_Batting_Wait", "_Batting_Ready", "_BattingZone5_Hit"}) {
            auto own = target.Get("Batter_" + side + slot);
            auto kept = target.Get("Batter_" + other + slot);
            ASSERT_TRUE(own && kept) << slot;
            // The name has to start with the controller's name and "@", which marks the clip as
            // coming from the special motion.
            EXPECT_EQ(own->Name().rfind("B_Special_02@", 0), 0u) << side << slot;
            // The opposite side keeps its common clip. Filling both sides would pass the check
            // above and fail here.
            EXPECT_NE(kept->Name().rfind("B_Special_02@", 0), 0u) << other << slot;
        }
    }
    // Without an override controller nothing can be replaced.
    Vark::Mechanism::Actor bare;
    bare.SetPlayerPosition(E_PLAYER_POSITION::ePP_BATTER);
    PlayerAnimation animation;
    animation.SetActor(&bare);
    // The setter reports failure through its result and has to cope with an actor whose actorAnim
    // was never created.
    EXPECT_FALSE(animation.ReplaceAnimation(special));
}

} // namespace
