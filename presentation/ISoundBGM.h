#pragma once
// Match::ISoundBGM: a background-music player the match may be given; nothing registers one.
#include "app/BGMSoundType.h"

namespace Match {

class ISoundBGM {
public:
    virtual ~ISoundBGM() = default;
    virtual void PlayBGMSound(BGMSoundType eType, bool forcePlay, float fadeTime, float delayTime) = 0;
    virtual void StopBGMSound(BGMSoundType eType, float fadeTime) = 0;
    virtual void StopBGMSound() = 0;
};

} // namespace Match
