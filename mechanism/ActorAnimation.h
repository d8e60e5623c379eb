#pragma once
// Vark::Mechanism::ActorAnimation: the animation of one actor, with the setter that chooses its
// controller and motions.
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

    std::shared_ptr<ISetter> setter;
};

} // namespace Vark::Mechanism
