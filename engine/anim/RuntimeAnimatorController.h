#pragma once
// What an animator plays: a controller definition (layers, machines, states, parameters) and the
// clip each of its clips stands for. An AnimatorController is its own definition; an
// AnimatorOverrideController plays another controller's definition with some clips replaced.
#include "engine/anim/AnimationClip.h"
#include "engine/core/Asset.h"

#include <cstdint>
#include <vector>

namespace engine {

class AnimatorController;

class RuntimeAnimatorController : public Asset {
public:
    using Asset::Asset;

    // Null when the definition is gone (an override whose source was unloaded).
    virtual const AnimatorController* Definition() const = 0;
    // The clip that plays in place of the definition's clip at that index.
    virtual Ref<AnimationClip> ClipFor(int clipIndex) const = 0;
    // Changes whenever ClipFor would answer differently.
    virtual int ClipsVersion() const { return 0; }
    // Grows whenever any controller's definition or clips may answer differently, apart from
    // handles going none (EngineObject::InvalidationCount counts those).
    static uint64_t ChangeCount() { return changes_; }

    // The definition's clips in its order, each as it plays.
    std::vector<Ref<AnimationClip>> AnimationClips() const;

protected:
    // Counts a change; the new count, never given before.
    static uint64_t NoteChange() { return ++changes_; }

private:
    static inline uint64_t changes_ = 1;
};

} // namespace engine
