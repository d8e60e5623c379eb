#pragma once
// PlayerAnimation: the animation setter of one player actor: the source controller of the role
// and the clips replaced by the card's special motion (a pitcher's delivery, a batter's stance
// and swing) or by a direction's motion.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "mechanism/ActorAnimation.h"
#include "tables/PlayerHand.h"

#include <string>

class PlayerAnimation : public Vark::Mechanism::ActorAnimation::ISetter {
public:
    PlayerAnimation() = default;
    explicit PlayerAnimation(std::string motion) : inputMotion(std::move(motion)) {}

    bool isRefresh() const override { return refresh; }
    void SetActor(Vark::Mechanism::Actor* owner) override { actor = owner; }
    // The cached source controller of the actor's role.
    bool FindSrcAnimator(engine::Ref<engine::RuntimeAnimatorController>& controller) override;
    // Applies the special motion; true when nothing needed replacing.
    bool ReplaceAnimation() override;
    bool ReplaceAnimation(const engine::Ref<engine::RuntimeAnimatorController>& controller);
    // Puts the direction's clip on the slot "Directing_Motion".
    bool ReplaceDirectingAnimation(const std::string& clipName);
    bool ReplaceDirectingAnimation(const engine::Ref<engine::RuntimeAnimatorController>& controller,
                                   const std::string& clipName);
    // A non-empty motion other than the applied one marks a refresh.
    void SetReplaceMotion(const std::string& motion);
    // The requested motion, else a pitcher's default motion of his pitching style.
    std::string GetReplaceMotion() const;
    static std::string DefaultPitcherMotion(PlayerPitcherHand hand);
    static std::string DefaultBatterMotion() { return ""; }
    void RefreshAnimator();

    Vark::Mechanism::ActorAnimation* actorAnim() const;
    engine::Ref<engine::Animator> animator() const;
    engine::AnimatorOverrideController* animOverrideCtrl() const;

    // Slot S takes the first clip of the special controller whose name contains a, or b when b
    // is not empty; none found keeps the slot's clip.
    static void FillSlot(engine::AnimatorOverrideController& target, const engine::RuntimeAnimatorController& special,
                         const std::string& slot, const std::string& a, const std::string& b);
    // 1 with a "throw_1" clip, else 0; each "throw_2" clip then turns 1 into 0 and anything else into 2.
    static int PitcherMotionKind(const engine::RuntimeAnimatorController& special);

    // The actor whose animation this sets up; the actor owns this setter.
    Vark::Mechanism::Actor* actor = nullptr;
    bool refresh = true;
    std::string inputMotion;
    std::string replaceMotion;

private:
    void ReplaceBatterSlots(engine::AnimatorOverrideController& target, const engine::RuntimeAnimatorController& special) const;
    static void ReplacePitcherSlots(engine::AnimatorOverrideController& target, const engine::RuntimeAnimatorController& special);
};
