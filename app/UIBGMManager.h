#pragma once
// UIBGMManager: the menu music, three tunes played in rotation under the object "UIBGM" (kept
// across scene loads, under the application object).
#include "app/BGMSoundType.h"
#include "app/TSoundManager.h"

class UIBGMManager : public TSoundManager<BGMSoundType> {
public:
    static inline const KeyComparer keyComparer{};

    // The root, the sound manager, every tune that has a sound row and a clip, and a random
    // start of the rotation (so the first tune played is Main_2 or Main_3). True.
    bool Initialize(const engine::Ref<engine::Object>& parent);
    // Registers the tune from its BGM sound row; nothing without a row or a clip.
    void AddSound(BGMSoundType type);
    // The sound manager's teardown, then the root with every sound object under it.
    void Destroy();
    // Moves to the next registered tune (at most three candidates), fading the old one out and
    // the new one in over 0.5 s; a tune already playing goes on.
    void PlayRandom();
    // Every tune stops at once.
    void StopBGM();

    engine::Ref<engine::Object> goUIBGMRoot;
    // The tune of the rotation.
    BGMSoundType eCurPlayType = BGMSoundType::Max;

private:
    static constexpr float kFadeTime = 0.5f;
};
