#pragma once
// PlayerAnimation: the animation setter of one player actor: the source controller of the role
// and the card's special motion.
#include "mechanism/ActorAnimation.h"

#include <string>

class PlayerAnimation : public Vark::Mechanism::ActorAnimation::ISetter {
public:
    PlayerAnimation() = default;
    explicit PlayerAnimation(std::string motion) : replaceMotion(std::move(motion)) {}

    bool isRefresh() const override { return refresh; }
    void SetActor(Vark::Mechanism::Actor* owner) override { actor = owner; }
    bool FindSrcAnimator(engine::Ref<engine::RuntimeAnimatorController>&) override { return true; }
    bool ReplaceAnimation() override { return true; }
    void SetReplaceMotion(const std::string& motion) {
        replaceMotion = motion;
        refresh = true;
    }

    Vark::Mechanism::Actor* actor = nullptr;
    std::string replaceMotion;
    bool refresh = true;
};
