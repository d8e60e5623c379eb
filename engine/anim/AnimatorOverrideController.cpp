/*
 * Answers clip lookups from a table of replacements laid over another controller, while the
 * definition is the one the source resolves to. The table runs parallel to the definition's clip
 * indices, so SetSource rebuilds it by name and Set turns a name into an index before writing. A
 * lookup that finds no replacement passes to the source, which may itself be an override, so
 * chains resolve one link at a time. SetSource and a successful Set each take a new change count,
 * which ClipsVersion reports.
 */
#include "engine/anim/AnimatorOverrideController.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(Ref<RuntimeAnimatorController> source)
    : RuntimeAnimatorController(source ? source->Name() + " (override)" : std::string("override")) {
    SetSource(source);
}

void AnimatorOverrideController::SetSource(Ref<RuntimeAnimatorController> source) {
    std::vector<std::pair<std::string, Ref<AnimationClip>>> kept;
    // Names must be collected before source_ changes, because the table holds only positions in
    // the old definition. If that definition is already gone, no replacement is carried over.
    if (const AnimatorController* old = Definition())
        for (size_t i = 0; i < replacements_.size(); ++i)
            if (replacements_[i]) kept.emplace_back(old->ClipFor(static_cast<int>(i))->Name(), replacements_[i]);
    source_ = source;
    replacements_.clear();
    if (const AnimatorController* definition = Definition()) {
        replacements_.resize(static_cast<size_t>(definition->ClipCount()));
        for (auto& [name, clip] : kept)
            if (int index = definition->FindClip(name); index >= 0) replacements_[static_cast<size_t>(index)] = clip;
    }
    version_ = static_cast<int>(NoteChange());
}

const AnimatorController* AnimatorOverrideController::Definition() const {
    RuntimeAnimatorController* source = source_.Get();
    return source ? source->Definition() : nullptr;
}

void AnimatorOverrideController::Set(const std::string& originalClipName, Ref<AnimationClip> replacement) {
    const AnimatorController* definition = Definition();
    int index = definition ? definition->FindClip(originalClipName) : -1;
    if (index < 0 || static_cast<size_t>(index) >= replacements_.size()) {
        Log::Warning(Format("override controller '{0}': no clip '{1}' to override", Name(), originalClipName));
        return;
    }
    replacements_[static_cast<size_t>(index)] = replacement;
    version_ = static_cast<int>(NoteChange());
}

Ref<AnimationClip> AnimatorOverrideController::Get(const std::string& originalClipName) const {
    const AnimatorController* definition = Definition();
    return definition ? ClipFor(definition->FindClip(originalClipName)) : Ref<AnimationClip>();
}

Ref<AnimationClip> AnimatorOverrideController::ClipFor(int clipIndex) const {
    RuntimeAnimatorController* source = source_.Get();
    if (!source || clipIndex < 0) return {};
    // With a table of {none, B}, index 1 gives B while index 0 goes to the source, as does an
    // index past the table's end.
    if (static_cast<size_t>(clipIndex) < replacements_.size() && replacements_[static_cast<size_t>(clipIndex)])
        return replacements_[static_cast<size_t>(clipIndex)];
    return source->ClipFor(clipIndex);
}

int AnimatorOverrideController::ClipsVersion() const {
    // Every change takes a count never given before, so the latest change along the chain of
    // sources is the largest (a sum could come back to a value after the source is replaced).
    const RuntimeAnimatorController* source = source_.Get();
    return std::max(version_, source ? source->ClipsVersion() : 0);
}

std::vector<std::pair<Ref<AnimationClip>, Ref<AnimationClip>>> AnimatorOverrideController::Overrides() const {
    std::vector<std::pair<Ref<AnimationClip>, Ref<AnimationClip>>> pairs;
    const AnimatorController* definition = Definition();
    if (!definition) return pairs;
    // Originals come from the definition itself, so in a chain of overrides the replacements made
    // by an inner one do not show up here.
    for (int i = 0; i < definition->ClipCount(); ++i)
        pairs.emplace_back(definition->ClipFor(i),
                           static_cast<size_t>(i) < replacements_.size() ? replacements_[static_cast<size_t>(i)] : Ref<AnimationClip>());
    return pairs;
}

} // namespace engine
