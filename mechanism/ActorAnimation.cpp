#include "mechanism/ActorAnimation.h"

namespace Vark::Mechanism {

AnimatorEvent& ActorAnimation::AnimEvent() {
    static AnimatorEvent animEvent;
    return animEvent;
}

void ActorAnimation::Pause() {
    if (animator) animator->speed = 0.0f;
}

void ActorAnimation::UnPause() {
    if (animator) animator->speed = 1.0f;
}

void ActorAnimation::Remove() {
    animator = engine::Ref<engine::Animator>();
    overrideController.reset();
}

} // namespace Vark::Mechanism
