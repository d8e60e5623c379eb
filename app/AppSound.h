#pragma once
// AppSound: the front of the menu music and the UI effect sounds. For now only the calls the
// scene registry, the back key and the panels make; the sound managers behind them come with
// the sound system, and until then the calls are counted and play nothing.
#include "app/UIEffectSound.h"

class AppSound {
public:
    AppSound() = delete;

    // Keeps a menu tune already playing, else starts one.
    static void PlayRandomBGM();
    static void StopBGMSound();
    static void PlayUISound(UIEffectSound sound, bool forcePlay = true, float fadeTime = 0, float delayTime = 0);

    // Calls so far (tests read them back).
    static inline int playRandomBGMCount = 0;
    static inline int stopBGMCount = 0;
    static inline int uiSoundCount = 0;
    static inline UIEffectSound lastUISound = UIEffectSound::Max;
};
