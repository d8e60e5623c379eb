#pragma once
// Vark::Mechanism::ActorAnimation: the animation of one actor: its animator, the override
// controller that carries the player's clips, the setter that supplies them, and the idle resets
// of the animator's parameters.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace Vark::Mechanism {

class Actor;
class AnimatorEvent;

class ActorAnimation {
public:
    // Chooses the source controller of a role and replaces its clips.
    class ISetter {
    public:
        virtual ~ISetter() = default;
        // Installing the setter rebuilds the override controller even for the same source.
        virtual bool isRefresh() const = 0;
        // Null unbinds.
        virtual void SetActor(Actor* actor) = 0;
        // The controller of the actor's role; false when there is none.
        virtual bool FindSrcAnimator(engine::Ref<engine::RuntimeAnimatorController>& rac) = 0;
        // Puts the player's clips into the actor's override controller.
        virtual bool ReplaceAnimation() = 0;
    };

    // Takes the actor's model scene object and its animator, adding an animator (and logging an
    // error) when the object has none.
    explicit ActorAnimation(Actor* owner = nullptr);

    // Stores the setter; a setter is bound to the actor and the clips are installed.
    void Setting(std::shared_ptr<ISetter> value);
    // Installs the player's clips over the setter's source controller; false on failure.
    bool Refresh(bool force);
    // The idle pose of a defender (roles 1 to 9) or of the batter and the runners (10 to 13).
    void Reset();
    void ResetDefence();
    void ResetOffense();
    // Clears every trigger and re-arms the actor's state behaviours.
    void ResetStateMachine();
    // Animator speed 0, and back to 1.
    void Pause();
    void UnPause();
    void ForcePlayAnimation(const std::string& szStateName, int layer, float normalizedTime);
    // The first trigger parameter, in the animator's order, still set; empty when none.
    std::string GetNoPlayedTrigger() const;
    // Unbinds the setter and drops every reference and the override controller.
    void Remove();

    // The one animator-event registry of the mechanics, made on first use.
    static AnimatorEvent* AnimEvent();

    // The actor that owns this animation.
    Actor* actor = nullptr;
    engine::Ref<engine::Object> actorObject;
    std::shared_ptr<ISetter> setter;
    engine::Ref<engine::Animator> animator;
    std::unique_ptr<engine::AnimatorOverrideController> animOverrideCtrl;
};

} // namespace Vark::Mechanism
