#pragma once
// TSoundManager<T>: the sound player under every sound of the game. One scene object with one
// audio source per key of the enum T, hung under a root object; a sound plays at the manager
// volume x its own volume, with an optional linear fade-in and start delay, and stops at once or
// with a fade-out falling `fadeTime` volume units per second (a rate, not a duration). The fades
// are run by the SoundFading on the root.
//
//   manager.Initialize(root, keyComparer);
//   manager.Add(Key::Ok, clip, 0.8f, false);
//   manager.Play(Key::Ok, true, 0, 0);        // forced: a playing sound starts again
//   manager.Stop(Key::Ok, 2.0f);              // fades out at 2 per second
//
// Keys that are not registered, entries without a source and sources without a clip are ignored
// by every operation.
#include "app/SoundFading.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Enum.h"
#include "engine/core/Exception.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

#include <cstddef>
#include <memory>
#include <type_traits>

// "Sound(s)" in the scene named after the registry's current scene type (left where it is made
// when no such scene is loaded).
engine::Ref<engine::Object> NewSoundManagerRoot();

template <engine::NamedEnum T>
class TSoundManager {
public:
    // Hashes a key by its integer value; keys are equal when their values are.
    struct KeyComparer {
        size_t operator()(T key) const { return static_cast<size_t>(static_cast<std::underlying_type_t<T>>(key)); }
        bool operator()(T a, T b) const { return a == b; }
    };

    class SoundInfo {
    public:
        engine::Ref<engine::Object> sound;
        engine::Ref<engine::AudioSource> audio;
        // The sound's own volume factor.
        float volume = 1;
    };

    using SoundTable = engine::OrderedMap<T, SoundInfo, KeyComparer>;

    // A new empty table; the root given, else a new "Sound(s)" in the scene of the registry's
    // current scene type; the root's fader (added when missing); volume 1; active. The comparer
    // carries no state: its type hashes and compares the table's keys.
    bool Initialize(const engine::Ref<engine::Object>& root, const KeyComparer&) {
        sounds = std::make_unique<SoundTable>();
        goRoot = root ? root : NewRoot();
        fading = goRoot->template GetComponent<SoundFading>();
        if (!fading) fading = goRoot->template AddComponent<SoundFading>();
        volume = 1;
        active = true;
        return true;
    }

    // Stops every sound, unloads their clips' audio data and forgets the table and the fader.
    // The root object stays: its owner destroys it.
    void Destroy() {
        goRoot = {};
        if (sounds) {
            StopAll(0);
            for (auto& [key, info] : *sounds)
                if (engine::AudioSource* audio = info.audio.Get())
                    if (engine::AudioClip* clip = audio->clip.Get()) clip->UnloadAudioData();
            sounds.reset();
        }
        if (SoundFading* fader = fading.Get()) fader->Clear();
        fading = {};
    }

    // A sound object named after the key under the root, with a source that does not play on
    // creation. A key already registered throws ArgumentException before anything is created.
    void Add(T key, const engine::Ref<engine::AudioClip>& clip, float soundVolume, bool IsLoop) {
        if (!isValid()) return;
        if (sounds->Contains(key))
            throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                            engine::EnumName(key));
        SoundInfo info;
        info.sound = engine::Object::Create(engine::EnumName(key));
        info.audio = info.sound->template AddComponent<engine::AudioSource>();
        info.audio->playOnAwake = false;
        if (clip) {
            info.audio->clip = clip;
            info.audio->loop = IsLoop;
        }
        Attach(info.sound, goRoot);
        info.volume = soundVolume;
        sounds->Add(key, info);
    }

    // Forgets the key; its object stays.
    void Remove(T key) {
        if (isValid()) sounds->Erase(key);
    }

    // Under the parent with zero local position, no rotation, unit scale and the parent's layer.
    static void Attach(const engine::Ref<engine::Object>& sound, const engine::Ref<engine::Object>& parent) {
        if (!sound || !parent) return;
        sound->SetParent(parent, false);
        sound->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        sound->transform()->SetLocalRotation(engine::Quaternion::identity);
        sound->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        if (sound->layer != parent->layer) sound->layer = parent->layer;
    }
    void Attach(T key, const engine::Ref<engine::Object>& parent) {
        if (const SoundInfo* info = Find(key)) Attach(info->sound, parent);
    }
    // Back under the root, or out of every parent.
    void Detach(T key, bool attachRoot) {
        const SoundInfo* info = FindWithAudio(key);
        if (!info || !info->sound) return;
        if (attachRoot)
            Attach(info->sound, goRoot);
        else
            info->sound->SetParent(engine::Ref<engine::Object>());
    }

    void ApplyClip(T key, const engine::Ref<engine::AudioClip>& clip) {
        if (const SoundInfo* info = FindWithAudio(key)) info->audio->clip = clip;
    }
    void ApplyLoop(T key, bool loop) {
        if (const SoundInfo* info = FindWithAudio(key)) info->audio->loop = loop;
    }

    bool IsPlaying(T key) const {
        if (!isActive()) return false;
        const SoundInfo* info = FindWithAudio(key);
        return info && info->audio->IsPlaying();
    }

    // At manager volume x sound volume. A playing sound is left alone unless forcePlay, which
    // starts it again from the beginning. fadeTime above 0 rises from 0 over that many seconds;
    // delayTime above 0 starts it after that many seconds.
    void Play(T key, bool forcePlay = false, float fadeTime = 0, float delayTime = 0) {
        PlayAt(key, volume, forcePlay, fadeTime, delayTime);
    }
    // The same with the given volume in place of the manager volume.
    void Play(T key, float playVolume, bool forcePlay, float fadeTime = 0, float delayTime = 0) {
        PlayAt(key, playVolume, forcePlay, fadeTime, delayTime);
    }
    // A lone volume would turn into forcePlay.
    void Play(T key, float) = delete;

    // fadeTime above 0: a fade-out to 0 falling fadeTime per second (a source not playing or
    // already silent is left as it is); else the source stops at once.
    void Stop(T key, float fadeTime) {
        if (!isActive()) return;
        const SoundInfo* info = FindWithAudio(key);
        if (!info) return;
        if (fadeTime > 0) {
            if (SoundFading* fader = fading.Get()) fader->FadeOut(info->audio, 0, fadeTime);
        } else {
            info->audio->Stop();
        }
    }

    // Every source stops at once: the fade-out asked for afterwards finds it no longer playing.
    void StopAll(float fadeTime) {
        if (!isActive()) return;
        SoundFading* fader = fading.Get();
        for (auto& [key, info] : *sounds) {
            engine::AudioSource* audio = info.audio.Get();
            if (!audio) continue;
            audio->Stop();
            if (fader) fader->FadeOut(info.audio, 0, fadeTime);
        }
    }

    void Pause() {
        if (!isActive()) return;
        for (auto& [key, info] : *sounds)
            if (engine::AudioSource* audio = info.audio.Get()) audio->Pause();
    }
    void UnPause() {
        if (!isActive()) return;
        for (auto& [key, info] : *sounds)
            if (engine::AudioSource* audio = info.audio.Get()) audio->UnPause();
    }

    // Drops every running fade and stops every source at once.
    void Break() {
        if (!isActive()) return;
        if (SoundFading* fader = fading.Get()) fader->Clear();
        for (auto& [key, info] : *sounds)
            if (engine::AudioSource* audio = info.audio.Get()) audio->Stop();
    }

    // A new manager volume rescales the playing sources; the others get it when next played.
    void SetVolume(float value) {
        if (value == volume) return;
        volume = value;
        if (!sounds) return;
        for (auto& [key, info] : *sounds) {
            engine::AudioSource* audio = info.audio.Get();
            if (audio && audio->IsPlaying()) audio->SetVolume(info.volume * volume);
        }
    }

    void SetActive(bool flag) {
        Break();
        active = flag;
    }

    bool isValid() const { return sounds != nullptr; }
    bool isActive() const { return active && isValid(); }

    std::unique_ptr<SoundTable> sounds;
    engine::Ref<SoundFading> fading;
    engine::Ref<engine::Object> goRoot;
    float volume = 1;
    bool active = false;

private:
    const SoundInfo* Find(T key) const { return isValid() ? sounds->Find(key) : nullptr; }
    const SoundInfo* FindWithAudio(T key) const {
        const SoundInfo* info = Find(key);
        return info && info->audio ? info : nullptr;
    }

    void PlayAt(T key, float playVolume, bool forcePlay, float fadeTime, float delayTime) {
        if (!isActive()) return;
        const SoundInfo* info = FindWithAudio(key);
        if (!info) return;
        engine::AudioSource* audio = info->audio.Get();
        if ((audio->IsPlaying() && !forcePlay) || !audio->clip) return;
        const float target = info->volume * playVolume;
        SoundFading* fader = fading.Get();
        if (fadeTime > 0) {
            audio->SetVolume(0);
            Start(*audio, delayTime);
            if (fader) fader->FadeIn(info->audio, target, target / fadeTime);
        } else {
            // A fade-out still running would silence the new start.
            if (fader) fader->Remove(info->audio);
            audio->SetVolume(target);
            Start(*audio, delayTime);
        }
    }

    static void Start(engine::AudioSource& audio, float delayTime) {
        if (delayTime > 0)
            audio.PlayDelayed(delayTime);
        else
            audio.Play();
    }

    static engine::Ref<engine::Object> NewRoot() { return NewSoundManagerRoot(); }
};
