#include "app/AppSound.h"

void AppSound::PlayRandomBGM() { ++playRandomBGMCount; }

void AppSound::StopBGMSound() { ++stopBGMCount; }

void AppSound::PlayUISound(UIEffectSound sound, bool, float, float) {
    ++uiSoundCount;
    lastUISound = sound;
}
