#pragma once
// AppSound: the front of the application-wide sounds, the menu music and the UI effect sounds,
// kept across scene changes under the application object, at the volumes of the settings scaled
// by the sound groups' percentages. GetSound is the one lookup of sound rows in the game.
//
//   AppSound::Initialize(AppMaster::appMgr()->gameObject());
//   AppSound::PlayUISound(UIEffectSound::Ok);
//   AppSound::PlayRandomBGM();   // keeps a tune already playing
#include "app/BGMSoundType.h"
#include "app/UIBGMManager.h"
#include "app/UIEffectSound.h"
#include "app/UISoundManager.h"
#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "tables/SoundData.h"
#include "tables/SoundList.h"

class AppSound {
public:
    AppSound() = delete;

    // Both managers under the parent, then the volumes of the settings. True.
    static bool Initialize(const engine::Ref<engine::Object>& parent);
    static void Destroy();

    // The sound table's row, else the fallback list's, else none.
    static const SoundData* GetSound(SoundGroupType group, int playType);
    // The row's clip from the built-in resources at "Sound/<filepath>" (a WAVE file), or none.
    static engine::Ref<engine::AudioClip> LoadClip(const SoundData& row);

    // Nothing while a menu tune plays; else the next tune of the rotation.
    static void PlayRandomBGM();
    static void StopBGMSound();
    static void StopBGMSound(BGMSoundType type, float fadeTime);
    static void PlayBGMSound(BGMSoundType type, bool forcePlay, float fadeTime, float delayTime);
    // Callers pass forcePlay true, no fade and no delay.
    static void PlayUISound(UIEffectSound sound, bool forcePlay = true, float fadeTime = 0, float delayTime = 0);
    // With the given volume in place of the manager volume.
    static void PlayUISound(UIEffectSound sound, float volume, bool forcePlay, float fadeTime, float delayTime);
    static void StopUISound(UIEffectSound sound, float fadeTime);

    static void ApplyBGMVolume(float volume);
    // 0 with Play_BGM off, else Volume_BGM x the BGM group's percent x 0.01.
    static void ApplyBGMVolume();
    static void ApplyUIVolume(float volume);
    // 0 with Play_EFFECT off, else Volume_EFFECT x the Effect group's percent x 0.01.
    static void ApplyUIVolume();
    static void ApplySound();

    // Fallback rows; nothing loads it, so it stays empty.
    static inline SoundList lstSound{"AppSoundTBL", false};
    static inline UIBGMManager uiBGMMgr;
    static inline UISoundManager uiSoundMgr;
};
