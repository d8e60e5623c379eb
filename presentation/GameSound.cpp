#include "presentation/GameSound.h"

#include "app/GameSetting.h"

namespace Match {

void GameSound::Initialize() {
    isInitialized = true;
    UnPause();
}

void GameSound::Update() {
    if (isInitialized && !isPaused && !commentaryQueue.empty()) commentaryQueue.pop_front();
}

void GameSound::Pause() { isPaused = true; }

void GameSound::UnPause() {
    isPaused = false;
    effectVolume = GameSetting::fVolume_EFFECT;
    cheerVolume = GameSetting::fVolume_CHEERSONG;
    commentaryVolume = GameSetting::fVolume_COMMENTARY;
}

void GameSound::Destroy() {
    isInitialized = false;
    commentaryQueue.clear();
    playingCheer = CheerSoundType::Max;
}

void GameSound::PlaySound(EffectSoundType type) {
    if (isInitialized && effectVolume > 0) playedEffects.push_back(type);
}

void GameSound::StopSound(EffectSoundType, float) {}

void GameSound::PlayCommentary(CommentarySituation situation) {
    if (isInitialized && commentaryVolume > 0) commentaryQueue.push_back(situation);
}

void GameSound::PlayCheer(CheerSoundType type) {
    if (isInitialized && cheerVolume > 0) playingCheer = type;
}

void GameSound::StopCheer(float) { playingCheer = CheerSoundType::Max; }

} // namespace Match
