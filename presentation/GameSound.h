#pragma once
// Match::GameSound: the match's effect, cheer and commentary players. Each is silent while its
// volume setting is 0.
#include "presentation/CheerSoundType.h"
#include "presentation/EffectSoundType.h"
#include "tables/CommentarySituation.h"

#include <deque>
#include <vector>

namespace Match {

class GameSound {
public:
    // Creates the players and applies the three volumes.
    void Initialize();
    // Advances the commentary queue.
    void Update();
    void Pause();
    // Re-applies the volumes.
    void UnPause();
    void Destroy();

    void PlaySound(EffectSoundType type);
    void StopSound(EffectSoundType type, float fadeTime);
    void PlayCommentary(CommentarySituation situation);
    void PlayCheer(CheerSoundType type);
    void StopCheer(float fadeTime);
    bool isPlayingCheer() const { return playingCheer != CheerSoundType::Max; }

    bool isInitialized = false;
    bool isPaused = false;
    float effectVolume = 1;
    float cheerVolume = 1;
    float commentaryVolume = 1;
    // What was played, in order.
    std::vector<EffectSoundType> playedEffects;
    std::deque<CommentarySituation> commentaryQueue;
    CheerSoundType playingCheer = CheerSoundType::Max;
};

} // namespace Match
