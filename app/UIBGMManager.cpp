/*
 * Registers the menu tunes under a root object and rotates through them. Initialize must come
 * before PlayRandom, as it builds the root and picks the starting point; eCurPlayType then carries
 * the rotation from call to call.
 */
#include "app/UIBGMManager.h"

#include "app/AppSound.h"
#include "app/SceneObjectUtil.h"
#include "engine/core/Random.h"

namespace {

constexpr int kFirstTune = 1;
constexpr int kLastTune = 3;

// Wraps at Max back to 1, so an eCurPlayType still at its initial Max also leads to tune 1.
BGMSoundType NextTune(BGMSoundType type) {
    int next = static_cast<int>(type) + 1;
    if (next >= static_cast<int>(BGMSoundType::Max)) next = kFirstTune;
    return static_cast<BGMSoundType>(next);
}

} // namespace

bool UIBGMManager::Initialize(const engine::Ref<engine::Object>& parent) {
    if (!goUIBGMRoot) {
        goUIBGMRoot = engine::Object::Create("UIBGM");
        engine::Object::KeepAcrossLoads(goUIBGMRoot);
        SceneObjectUtil::AttachObject(parent, goUIBGMRoot);
    }
    TSoundManager<BGMSoundType>::Initialize(goUIBGMRoot, keyComparer);
    for (int value = kFirstTune; value <= kLastTune; ++value)
        if (engine::EnumTableOf<BGMSoundType>().NameOf(value)) AddSound(static_cast<BGMSoundType>(value));
    // The upper bound is exclusive, giving 1 or 2; PlayRandom steps on before it plays, so tune 2
    // or 3 comes first.
    eCurPlayType = static_cast<BGMSoundType>(engine::Random::Range(1, 3));
    return true;
}

void UIBGMManager::AddSound(BGMSoundType type) {
    const SoundData* row = AppSound::GetSound(SoundGroupType::BGM, static_cast<int>(type));
    if (!row) return;
    engine::Ref<engine::AudioClip> clip = AppSound::LoadClip(*row);
    // adjustVolume is a percentage: 80 becomes 0.8.
    if (clip) Add(type, clip, row->adjustVolume / 100.0f, row->loop);
}

void UIBGMManager::Destroy() {
    TSoundManager<BGMSoundType>::Destroy();
    if (!goUIBGMRoot) return;
    goUIBGMRoot->SetParent(engine::Ref<engine::Object>());
    engine::Object::Destroy(goUIBGMRoot);
    goUIBGMRoot = {};
}

void UIBGMManager::PlayRandom() {
    BGMSoundType candidate = NextTune(eCurPlayType);
    // With only tune 1 registered and current, the candidates run 2, 3, 1; the search ends on the
    // current tune, which is then neither stopped nor restarted.
    for (int tried = 1; tried < 3 && !(sounds && sounds->Contains(candidate)); ++tried) candidate = NextTune(candidate);
    if (candidate != eCurPlayType && IsPlaying(eCurPlayType)) Stop(eCurPlayType, kFadeTime);
    eCurPlayType = candidate;
    if (!IsPlaying(candidate)) Play(candidate, false, kFadeTime, 0);
}

void UIBGMManager::StopBGM() { StopAll(kFadeTime); }
