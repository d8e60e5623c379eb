#pragma once
// Match::GameSound: everything a match sounds like apart from the menus: effects (umpire calls,
// bat and glove, crowd loops, jingles), the crowd's cheers and the spoken commentary, each on
// its own enum-keyed player under "[SOUND]", at the user's volume of its group. Effects and
// cheers are silent while their volume setting is 0; the commentary's volume alone decides
// whether it is heard.
//
//   GameSound sound;
//   sound.Initialize();                                // players, clips, volumes
//   sound.PlaySound(EffectSoundType::CallStrike);
//   sound.PlayCommentary(CommentarySituation::Strike);
//   sound.Update();                                    // every frame the match is not paused
//   sound.Destroy();                                   // silent, "[SOUND]" gone
#include "app/TSoundManager.h"
#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "presentation/CheerSoundType.h"
#include "presentation/CommentaryManager.h"
#include "presentation/CommentarySoundType.h"
#include "presentation/EffectSoundType.h"
#include "presentation/ISoundBGM.h"
#include "tables/CommentarySituation.h"

#include <map>
#include <memory>
#include <string>

namespace Match {

class GameSound {
public:
    // Clips chosen by file path from an asset folder, cached by path.
    using ClipCache = std::map<std::string, engine::Ref<engine::AudioClip>>;

    class SoundPlayer {
    public:
        bool Initialize(const engine::Ref<engine::Object>& root);
        // The effect's row and its clip at "Sound/<filepath>"; a miss leaves the type unregistered.
        void AddSound(EffectSoundType type);
        // Every sound stopped, clip data unloaded, the root destroyed.
        void Destroy();
        TSoundManager<EffectSoundType> soundMgr;
    };

    class SoundCheer {
    public:
        bool Initialize(const engine::Ref<engine::Object>& root);
        // The cheer's row and its clip in the "cheersong" folder.
        void AddSound(CheerSoundType type);
        // On the Max slot, from its start.
        void PlayCheer(const std::string& filepath);
        void StopCheer(float fadeTime);
        void Destroy();
        TSoundManager<CheerSoundType> soundMgr;
        ClipCache dicClip;
    };

    class SoundCommentary {
    public:
        bool Initialize(const engine::Ref<engine::Object>& root);
        void PlayCommentary(CommentarySituation type);
        // The clip of that path in the "commentary" folder on the one slot, from its start.
        void PlayCommentary(const std::string& filepath);
        void StopCommentary();
        bool IsPlayingCommentary() const;
        void Update();
        void Destroy();
        TSoundManager<CommentarySoundType> soundMgr;
        std::unique_ptr<CommentaryManager> commentaryMgr;
        ClipCache dicClip;
    };

    GameSound() = default;
    GameSound(const GameSound&) = delete;
    GameSound& operator=(const GameSound&) = delete;
    ~GameSound() { Destroy(); }

    // Finds or makes "[SOUND]", builds the three players under it, registers their sounds and
    // applies the three volumes.
    void Initialize();
    // The commentary queue's frame step.
    void Update();
    // Every registered sound of the players there are.
    void Pause();
    // Resumes them, then applies the volumes again.
    void UnPause();
    // Stops and drops the players and their objects ("[SOUND]" too when this made it).
    void Destroy();

    // Restarts an effect playing; nothing while the effect volume setting is 0.
    void PlaySound(EffectSoundType sndType);
    void StopSound(EffectSoundType sndType, float fadeTime);
    // Silences every cheer, then plays this one; nothing while the cheer volume setting is 0.
    void PlayCheer(CheerSoundType sndType);
    void PlayCheer(const std::string& cheer);
    void StopCheer(float fadeTime);
    // The cheer-by-path slot only.
    bool isPlayingCheer() const;
    void PlayCommentary(CommentarySituation type);
    // The slot stops; the queue stays.
    void StopCommentary();
    bool isPlayingCommentary() const;

    void SetEffectVolume();
    void SetCheerVolume();
    void SetCommentaryVolume();

    SoundPlayer* sndEffect() const { return sndEffect_.get(); }
    void sndEffect(std::unique_ptr<SoundPlayer> value) { sndEffect_ = std::move(value); }
    SoundCheer* sndCheer() const { return sndCheer_.get(); }
    void sndCheer(std::unique_ptr<SoundCheer> value) { sndCheer_ = std::move(value); }
    SoundCommentary* sndCommentary() const { return sndCommentary_.get(); }
    void sndCommentary(std::unique_ptr<SoundCommentary> value) { sndCommentary_ = std::move(value); }

    // The match's music hook; with none registered the operations do nothing.
    static inline ISoundBGM* objBGMSound = nullptr;
    static void RegisterBGMSound(ISoundBGM* sBGM) { objBGMSound = sBGM; }
    static void RemoveBGMSound() { objBGMSound = nullptr; }
    static void PlayBGMSound(BGMSoundType eType, bool forcePlay, float fadeTime, float delayTime);
    static void StopBGMSound(BGMSoundType eType, float fadeTime);
    static void StopBGMSound();

    // "[SOUND]" where it was found or made.
    engine::Ref<engine::Object> goSound;

private:
    std::unique_ptr<SoundPlayer> sndEffect_;
    std::unique_ptr<SoundCheer> sndCheer_;
    std::unique_ptr<SoundCommentary> sndCommentary_;
    bool madeSoundRoot_ = false;
};

} // namespace Match
