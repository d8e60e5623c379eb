/*
 * Lists clips by asking the virtual ClipFor about each index of the definition, so replacements
 * show up; no definition gives an empty list.
 */
#include "engine/anim/RuntimeAnimatorController.h"

#include "engine/anim/AnimatorController.h"

namespace engine {

std::vector<Ref<AnimationClip>> RuntimeAnimatorController::AnimationClips() const {
    std::vector<Ref<AnimationClip>> clips;
    if (const AnimatorController* definition = Definition())
        for (int i = 0; i < definition->ClipCount(); ++i) clips.push_back(ClipFor(i));
    return clips;
}

} // namespace engine
