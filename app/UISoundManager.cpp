/*
 * Fills the UI sound manager from the Effect sound rows, under a root object that is created once
 * and reused if Initialize runs again. Destroy empties the reference, so a later Initialize builds
 * a new root.
 */
#include "app/UISoundManager.h"

#include "app/AppSound.h"
#include "app/SceneObjectUtil.h"

namespace {

constexpr int kFirstSound = 101;
constexpr int kLastSound = 153;

} // namespace

bool UISoundManager::Initialize(const engine::Ref<engine::Object>& parent) {
    if (!goUISoundRoot) {
        goUISoundRoot = engine::Object::Create("UISound");
        engine::Object::KeepAcrossLoads(goUISoundRoot);
        SceneObjectUtil::AttachObject(parent, goUISoundRoot);
    }
    TSoundManager<UIEffectSound>::Initialize(goUISoundRoot, keyComparer);
    // UIEffectSound has a gap from 112 to 150; the name lookup skips those values, so only
    // declared sounds reach AddSound.
    for (int value = kFirstSound; value <= kLastSound; ++value)
        if (engine::EnumTableOf<UIEffectSound>().NameOf(value)) AddSound(static_cast<UIEffectSound>(value));
    return true;
}

void UISoundManager::AddSound(UIEffectSound type) {
    const SoundData* row = AppSound::GetSound(SoundGroupType::Effect, static_cast<int>(type));
    if (!row) return;
    engine::Ref<engine::AudioClip> clip = AppSound::LoadClip(*row);
    // Dividing by 100.0f turns the percentage into a factor, for example 50 into 0.5.
    if (clip) Add(type, clip, row->adjustVolume / 100.0f, row->loop);
}

void UISoundManager::Destroy() {
    TSoundManager<UIEffectSound>::Destroy();
    if (!goUISoundRoot) return;
    goUISoundRoot->SetParent(engine::Ref<engine::Object>());
    engine::Object::Destroy(goUISoundRoot);
    goUISoundRoot = {};
}
