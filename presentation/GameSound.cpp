/*
 * Builds three sound players for effects, cheers and commentary under one root object and forwards
 * play, stop, pause and volume requests to them. Effects and listed cheers are registered up front
 * by type, while cheers and commentary chosen by path share a single Max slot whose clip is
 * swapped before each play. A commentary situation goes to the CommentaryManager, which hands a
 * path back to the player through a callback and is advanced by Update. Initialize must run first,
 * as requests do nothing while a player is absent. Music is separate and goes to a registered
 * hook.
 */
#include "presentation/GameSound.h"

#include "app/AppSound.h"
#include "app/AssetManager.h"
#include "app/GameSetting.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "presentation/PresentationTime.h"
#include "tables/SoundGroupTBL.h"

#include <utility>

namespace Match {
namespace {

constexpr const char* kSoundRoot = "[SOUND]";
constexpr const char* kCheerFolder = "cheersong";
constexpr const char* kCommentaryFolder = "commentary";

// The table holds a percentage that scales the user's setting: a setting of 0.5 with a group value
// of 80 gives 0.5 * 80 * 0.01 = 0.4. A group switched off gets 0 whatever its setting.
float GroupVolume(bool play, float setting, SoundGroupType group) {
    if (!play) return 0;
    return setting * static_cast<float>(SoundGroupTBL::GetData(group)) * 0.01f;
}

engine::Ref<engine::Object> NewRoot(const char* name, const engine::Ref<engine::Object>& parent) {
    engine::Ref<engine::Object> root = engine::Object::Create(name);
    root->SetParent(parent, false);
    return root;
}

// From the cache, else loaded from the asset folder and kept; a miss is logged once per path.
engine::Ref<engine::AudioClip> ClipByPath(GameSound::ClipCache& cache, const char* folder, const std::string& path) {
    auto it = cache.find(path);
    // An entry whose clip reference has become empty does not count as a hit; it is loaded again
    // and overwritten below. The key is the path without the folder, so a cache must be used with
    // one folder, as both players do.
    if (it != cache.end() && it->second) return it->second;
    engine::Ref<engine::AudioClip> clip =
        AssetManager::Inst().LoadAssetRes<engine::AudioClip>(RESOURCE_TYPE::Sound, folder, path);
    // A miss is not cached, so a later request tries the load again even though the log stays
    // quiet.
    if (!clip) {
        engine::Log::ErrorOnce(engine::Format("[SOUND] {0} clip '{1}' is missing", folder, path));
        return {};
    }
    cache[path] = clip;
    return clip;
}

template <class T>
void DestroyManager(TSoundManager<T>& mgr) {
    // Takes its own reference before the manager is torn down, so the object can still be
    // destroyed whatever Destroy() does to goRoot.
    engine::Ref<engine::Object> root = mgr.goRoot;
    mgr.Destroy();
    if (root) engine::Object::Destroy(root);
}

// Call this after the manager using the clips has been destroyed, as both Destroy methods do, so
// that audio data is not released under a sound still playing.
void UnloadAll(GameSound::ClipCache& cache) {
    for (auto& [path, clip] : cache)
        if (engine::AudioClip* loaded = clip.Get()) loaded->UnloadAudioData();
    cache.clear();
}

} // namespace

// ---- effect player ----

bool GameSound::SoundPlayer::Initialize(const engine::Ref<engine::Object>& root) {
    return soundMgr.Initialize(root, TSoundManager<EffectSoundType>::KeyComparer{});
}

void GameSound::SoundPlayer::AddSound(EffectSoundType type) {
    const SoundData* row = AppSound::GetSound(SoundGroupType::Effect, static_cast<int>(type));
    if (!row) return;
    engine::Ref<engine::AudioClip> clip = AppSound::LoadClip(*row);
    if (!clip) {
        engine::Log::ErrorOnce("[SOUND] Sound clip '" + row->filepath + "' is missing");
        return;
    }
    // adjustVolume is a percentage, so 80 registers the sound at 0.8; the group volume is set
    // separately on the manager.
    soundMgr.Add(type, clip, static_cast<float>(row->adjustVolume) / 100.0f, row->loop);
}

void GameSound::SoundPlayer::Destroy() { DestroyManager(soundMgr); }

// ---- cheer player ----

bool GameSound::SoundCheer::Initialize(const engine::Ref<engine::Object>& root) {
    return soundMgr.Initialize(root, TSoundManager<CheerSoundType>::KeyComparer{});
}

void GameSound::SoundCheer::AddSound(CheerSoundType type) {
    const SoundData* row = AppSound::GetSound(SoundGroupType::Cheer, static_cast<int>(type));
    if (!row) return;
    // Goes through the same cache as cheers by path, so Destroy unloads these clips as well.
    engine::Ref<engine::AudioClip> clip = ClipByPath(dicClip, kCheerFolder, row->filepath);
    if (clip) soundMgr.Add(type, clip, static_cast<float>(row->adjustVolume) / 100.0f, row->loop);
}

void GameSound::SoundCheer::PlayCheer(const std::string& filepath) {
    engine::Ref<engine::AudioClip> clip = ClipByPath(dicClip, kCheerFolder, filepath);
    if (!clip) return;
    // The Max slot has to exist already; GameSound::Initialize adds it with an empty clip. A
    // missing file returns before this, leaving the slot's previous clip in place.
    soundMgr.ApplyClip(CheerSoundType::Max, clip);
    soundMgr.Play(CheerSoundType::Max, true, 0, 0);
}

void GameSound::SoundCheer::StopCheer(float fadeTime) {
    // Walks the enum's numeric range with Max included, so the cheer chosen by path stops too. A
    // new cheer type must lie between Hit_Home and Max to be reached.
    for (int type = static_cast<int>(CheerSoundType::Hit_Home); type <= static_cast<int>(CheerSoundType::Max); ++type)
        soundMgr.Stop(static_cast<CheerSoundType>(type), fadeTime);
}

void GameSound::SoundCheer::Destroy() {
    DestroyManager(soundMgr);
    UnloadAll(dicClip);
}

// ---- commentary player ----

bool GameSound::SoundCommentary::Initialize(const engine::Ref<engine::Object>& root) {
    return soundMgr.Initialize(root, TSoundManager<CommentarySoundType>::KeyComparer{});
}

void GameSound::SoundCommentary::PlayCommentary(CommentarySituation type) {
    // Starts no clip directly: the manager picks a path and plays it through the overload below.
    if (commentaryMgr) commentaryMgr->PlayCommentary(type);
}

void GameSound::SoundCommentary::PlayCommentary(const std::string& filepath) {
    engine::Ref<engine::AudioClip> clip = ClipByPath(dicClip, kCommentaryFolder, filepath);
    if (!clip) return;
    soundMgr.ApplyClip(CommentarySoundType::Max, clip);
    soundMgr.Play(CommentarySoundType::Max, true, 0, 0);
}

void GameSound::SoundCommentary::StopCommentary() { soundMgr.Stop(CommentarySoundType::Max, 0); }

bool GameSound::SoundCommentary::IsPlayingCommentary() const { return soundMgr.IsPlaying(CommentarySoundType::Max); }

void GameSound::SoundCommentary::Update() {
    if (commentaryMgr) commentaryMgr->Update();
}

void GameSound::SoundCommentary::Destroy() {
    // The manager goes first because its callbacks point at this player and its sound slot.
    commentaryMgr.reset();
    DestroyManager(soundMgr);
    UnloadAll(dicClip);
}

// ---- the match's sound ----

void GameSound::Initialize() {
    // Makes a repeated call safe to start from: old players and a root made earlier are released
    // before new ones are built.
    Destroy();
    goSound = engine::Object::Find(kSoundRoot);
    // Destruction of an object can still be pending when the next match looks it up by name.
    // Adopting such a root would take the new players down with it, so a fresh one is made.
    if (goSound && goSound->IsMarkedForDestroy()) goSound = {};  // the last match's, going
    // Recorded before the creation below, which would make the test meaningless. Destroy uses it
    // to leave a root it merely found in place.
    madeSoundRoot_ = !goSound;
    if (!goSound) goSound = engine::Object::Create(kSoundRoot);

    auto effect = std::make_unique<SoundPlayer>();
    effect->Initialize(NewRoot("Effect", goSound));
    // Registers two separate number ranges, 1 to 42 and 1010 to 1014. An effect type outside them
    // is not registered here, so a new one needs its range extended.
    for (int type = 1; type <= 42; ++type) effect->AddSound(static_cast<EffectSoundType>(type));
    for (int type = 1010; type <= 1014; ++type) effect->AddSound(static_cast<EffectSoundType>(type));
    sndEffect_ = std::move(effect);

    auto cheer = std::make_unique<SoundCheer>();
    cheer->Initialize(NewRoot("Cheer", goSound));
    for (int type = 1; type <= 6; ++type) cheer->AddSound(static_cast<CheerSoundType>(type));
    cheer->soundMgr.Add(CheerSoundType::Max, {}, 1, false);
    sndCheer_ = std::move(cheer);

    auto commentary = std::make_unique<SoundCommentary>();
    // The callbacks capture the raw pointer, which stays valid when the unique_ptr is moved into
    // the member. The player owns the manager, so the callbacks do not outlive it.
    SoundCommentary* player = commentary.get();
    commentary->commentaryMgr = std::make_unique<CommentaryManager>(
        [player](const std::string& path) { player->PlayCommentary(path); },
        [player] { return player->IsPlayingCommentary(); });
    commentary->Initialize(NewRoot("Commentary", goSound));
    commentary->soundMgr.Add(CommentarySoundType::Max, {}, 1, false);
    sndCommentary_ = std::move(commentary);

    // Comes last because these setters skip a player that does not exist yet.
    SetEffectVolume();
    SetCheerVolume();
    SetCommentaryVolume();
}

void GameSound::Update() {
    PresentationTime::Scope timed;
    if (sndCommentary_) sndCommentary_->Update();
}

void GameSound::Pause() {
    if (sndEffect_) sndEffect_->soundMgr.Pause();
    if (sndCheer_) sndCheer_->soundMgr.Pause();
    if (sndCommentary_) sndCommentary_->soundMgr.Pause();
}

void GameSound::UnPause() {
    if (sndEffect_) sndEffect_->soundMgr.UnPause();
    if (sndCheer_) sndCheer_->soundMgr.UnPause();
    if (sndCommentary_) sndCommentary_->soundMgr.UnPause();
    // Reads the settings afresh, so a change made during the pause takes effect here even if no
    // volume setter was called.
    SetEffectVolume();
    SetCheerVolume();
    SetCommentaryVolume();
}

// Can be called repeatedly, as Initialize and the destructor both do: every handle is emptied
// afterwards. The players remove their child roots before the shared root goes.
void GameSound::Destroy() {
    if (sndEffect_) sndEffect_->Destroy();
    if (sndCheer_) sndCheer_->Destroy();
    if (sndCommentary_) sndCommentary_->Destroy();
    sndEffect_.reset();
    sndCheer_.reset();
    sndCommentary_.reset();
    if (madeSoundRoot_ && goSound) engine::Object::Destroy(goSound);
    goSound = {};
    madeSoundRoot_ = false;
}

void GameSound::PlaySound(EffectSoundType sndType) {
    // Tests the volume setting, not the on/off switch. With IsEFFECT off, the effect is still
    // started and SetEffectVolume keeps the group at 0.
    if (!sndEffect_ || GameSetting::fVolume_EFFECT == 0) return;
    sndEffect_->soundMgr.Play(sndType, true, 0, 0);
}

void GameSound::StopSound(EffectSoundType sndType, float fadeTime) {
    if (sndEffect_) sndEffect_->soundMgr.Stop(sndType, fadeTime);
}

void GameSound::PlayCheer(CheerSoundType sndType) {
    if (!sndCheer_ || GameSetting::fVolume_CHEERSONG == 0) return;
    sndCheer_->soundMgr.Break();
    sndCheer_->soundMgr.Play(sndType, true, 0, 0);
}

void GameSound::PlayCheer(const std::string& cheer) {
    if (!sndCheer_ || GameSetting::fVolume_CHEERSONG == 0) return;
    // Silencing comes before the clip lookup, so a path with no clip still ends the cheer that was
    // playing.
    sndCheer_->soundMgr.Break();
    sndCheer_->PlayCheer(cheer);
}

void GameSound::StopCheer(float fadeTime) {
    if (sndCheer_) sndCheer_->StopCheer(fadeTime);
}

bool GameSound::isPlayingCheer() const { return sndCheer_ && sndCheer_->soundMgr.IsPlaying(CheerSoundType::Max); }

void GameSound::PlayCommentary(CommentarySituation type) {
    if (sndCommentary_) sndCommentary_->PlayCommentary(type);
}

void GameSound::StopCommentary() {
    if (sndCommentary_) sndCommentary_->StopCommentary();
}

bool GameSound::isPlayingCommentary() const { return sndCommentary_ && sndCommentary_->IsPlayingCommentary(); }

void GameSound::SetEffectVolume() {
    if (sndEffect_)
        sndEffect_->soundMgr.SetVolume(GroupVolume(GameSetting::IsEFFECT, GameSetting::fVolume_EFFECT, SoundGroupType::Effect));
}

void GameSound::SetCheerVolume() {
    if (sndCheer_)
        sndCheer_->soundMgr.SetVolume(
            GroupVolume(GameSetting::IsCHEERSONG, GameSetting::fVolume_CHEERSONG, SoundGroupType::Cheer));
}

void GameSound::SetCommentaryVolume() {
    if (sndCommentary_)
        sndCommentary_->soundMgr.SetVolume(
            GroupVolume(GameSetting::IsCOMMENTARY, GameSetting::fVolume_COMMENTARY, SoundGroupType::Commentary));
}

// The hook is a static raw pointer that GameSound does not own and Destroy does not clear. Whoever
// registered it must call RemoveBGMSound before the object goes away.
void GameSound::PlayBGMSound(BGMSoundType eType, bool forcePlay, float fadeTime, float delayTime) {
    if (objBGMSound) objBGMSound->PlayBGMSound(eType, forcePlay, fadeTime, delayTime);
}

void GameSound::StopBGMSound(BGMSoundType eType, float fadeTime) {
    if (objBGMSound) objBGMSound->StopBGMSound(eType, fadeTime);
}

void GameSound::StopBGMSound() {
    if (objBGMSound) objBGMSound->StopBGMSound();
}

} // namespace Match
