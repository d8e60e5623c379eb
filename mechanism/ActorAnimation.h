#pragma once
// Vark::Mechanism::ActorAnimation: the animation of one actor: its animator, the override
// controller that carries the player's clips, and the setter that chooses the controller and
// motions.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "mechanism/behaviours/AnimatorEvent.h"

#include <memory>

namespace Vark::Mechanism {

class Actor;

class ActorAnimation {
public:
    // Chooses the source controller of a role and replaces its clips.
    class ISetter {
    public:
        virtual ~ISetter() = default;
        virtual bool isRefresh() const = 0;
        virtual void SetActor(Actor* actor) = 0;
        virtual bool FindSrcAnimator() = 0;
        virtual bool ReplaceAnimation() = 0;
    };

    // Installs the setter.
    void Setting(std::shared_ptr<ISetter> value) { setter = std::move(value); }
    // Animator speed 0, and back to 1.
    void Pause();
    void UnPause();
    // Drops the animator and the override controller.
    void Remove();

    // The one registry of the figures' animation events, made on first use.
    static AnimatorEvent& AnimEvent();

    std::shared_ptr<ISetter> setter;
    engine::Ref<engine::Animator> animator;
    std::unique_ptr<engine::AnimatorOverrideController> overrideController;
};

} // namespace Vark::Mechanism
