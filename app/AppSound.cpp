/*
 * Forwards menu music and UI effect calls to two managers and works out the volumes they play at.
 * Initialize sets up both managers before ApplySound pushes the volumes into them. The volume
 * overloads without an argument read the settings and the sound group table, then hand the result
 * to the overload that takes a number. Settings are read only during such a call, so a changed
 * setting needs another Apply call to reach the managers.
 */
#include "app/AppSound.h"

#include "app/AssetManager.h"
#include "app/GameSetting.h"
#include "tables/SoundGroupTBL.h"
#include "tables/SoundListTBL.h"

namespace {

constexpr const char* kSoundFolder = "Sound";

// The table value is a whole percentage, hence the factor 0.01: a setting of 0.8 with a group
// value of 50 gives 0.8 * 50 * 0.01 = 0.4. A switched-off group returns 0 before the table is
// read.
float GroupVolume(bool play, float setting, SoundGroupType group) {
    if (!play) return 0;
    return setting * static_cast<float>(SoundGroupTBL::GetData(group)) * 0.01f;
}

} // namespace

bool AppSound::Initialize(const engine::Ref<engine::Object>& parent) {
    uiBGMMgr.Initialize(parent);
    uiSoundMgr.Initialize(parent);
    ApplySound();
    return true;
}

void AppSound::Destroy() {
    uiSoundMgr.Destroy();
    uiBGMMgr.Destroy();
    lstSound.Clear();
}

const SoundData* AppSound::GetSound(SoundGroupType group, int playType) {
    if (const SoundData* row = SoundListTBL::GetSound(group, playType)) return row;
    return lstSound.GetSound(group, playType);
}

engine::Ref<engine::AudioClip> AppSound::LoadClip(const SoundData& row) {
    return AssetManager::Inst().ResourceLoad<engine::AudioClip>(kSoundFolder, row.filepath);
}

void AppSound::PlayRandomBGM() {
    // One playing tune out of the three is enough to return, so repeated calls do not restart the
    // music.
    for (BGMSoundType tune : {BGMSoundType::Main_1, BGMSoundType::Main_2, BGMSoundType::Main_3})
        if (uiBGMMgr.IsPlaying(tune)) return;
    // Reached when none of the three tunes plays; other music is stopped first so that it does not
    // overlap the next tune.
    uiBGMMgr.StopBGM();
    uiBGMMgr.PlayRandom();
}

void AppSound::StopBGMSound() { uiBGMMgr.StopBGM(); }

void AppSound::StopBGMSound(BGMSoundType type, float fadeTime) { uiBGMMgr.Stop(type, fadeTime); }

void AppSound::PlayBGMSound(BGMSoundType type, bool forcePlay, float fadeTime, float delayTime) {
    uiBGMMgr.Play(type, forcePlay, fadeTime, delayTime);
}

void AppSound::PlayUISound(UIEffectSound sound, bool forcePlay, float fadeTime, float delayTime) {
    uiSoundMgr.Play(sound, forcePlay, fadeTime, delayTime);
}

void AppSound::PlayUISound(UIEffectSound sound, float volume, bool forcePlay, float fadeTime, float delayTime) {
    uiSoundMgr.Play(sound, volume, forcePlay, fadeTime, delayTime);
}

void AppSound::StopUISound(UIEffectSound sound, float fadeTime) { uiSoundMgr.Stop(sound, fadeTime); }

// The number goes to the manager as given; the settings and the group percentage are applied only
// in the overload without arguments.
void AppSound::ApplyBGMVolume(float volume) { uiBGMMgr.SetVolume(volume); }

void AppSound::ApplyBGMVolume() {
    ApplyBGMVolume(GroupVolume(GameSetting::IsBGM, GameSetting::fVolume_BGM, SoundGroupType::BGM));
}

void AppSound::ApplyUIVolume(float volume) { uiSoundMgr.SetVolume(volume); }

void AppSound::ApplyUIVolume() {
    ApplyUIVolume(GroupVolume(GameSetting::IsEFFECT, GameSetting::fVolume_EFFECT, SoundGroupType::Effect));
}

void AppSound::ApplySound() {
    ApplyBGMVolume();
    ApplyUIVolume();
}
