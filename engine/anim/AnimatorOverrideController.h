#pragma once
// Plays another controller's layers and states with some of its clips replaced, by original clip
// name. Made and owned by code (std::make_unique); an animator holds it by handle.
#include "engine/anim/RuntimeAnimatorController.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    explicit AnimatorOverrideController(Ref<RuntimeAnimatorController> source = {});
    std::string TypeName() const override { return "AnimatorOverrideController"; }

    // The controller overridden (none when unset or unloaded).
    Ref<RuntimeAnimatorController> Source() const { return source_; }
    // Keeps only the overrides of clip names the new source has.
    void SetSource(Ref<RuntimeAnimatorController> source);

    // Replaces the clip of that original name; none restores the original. A name the source
    // does not have is a warning and changes nothing.
    void Set(const std::string& originalClipName, Ref<AnimationClip> replacement);
    // The clip playing for that original name (the replacement or the original); none when the
    // source has no clip of that name.
    Ref<AnimationClip> Get(const std::string& originalClipName) const;
    // Every original clip of the source in its order, with its replacement (none when not set).
    std::vector<std::pair<Ref<AnimationClip>, Ref<AnimationClip>>> Overrides() const;

    const AnimatorController* Definition() const override;
    Ref<AnimationClip> ClipFor(int clipIndex) const override;
    int ClipsVersion() const override;

private:
    Ref<RuntimeAnimatorController> source_;
    // Indexed like the definition's clips.
    std::vector<Ref<AnimationClip>> replacements_;
    int version_ = 0;
};

} // namespace engine
