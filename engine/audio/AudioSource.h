#pragma once
// A sound player on an object. Headless it keeps the playback state and position and records
// every event in the AudioLog. Playback time advances with unscaled time, at frame start.
#include "engine/audio/AudioLog.h"
#include "engine/core/Asset.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {

class AudioSource : public Cloneable<AudioSource> {
public:
    Ref<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    // Plays whenever the source becomes enabled and active.
    bool playOnAwake = false;
    // Stored; playback speed is not modelled.
    float pitch = 1.0f;

    // Clamped to 0..1; not a number is refused with an error line.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // Seconds into the clip.
    float time() const { return static_cast<float>(playback_.position); }
    // Clamped to 0..clip length; not a number is refused with an error line.
    void SetTime(float seconds);

    // From 0. Loads clip data that was unloaded. A disabled source or one without a clip
    // warns and plays nothing.
    void Play();
    // Playing (IsPlaying true) from the call on; heard after the delay.
    void PlayDelayed(float seconds);
    void Pause();
    void UnPause();
    void Stop();
    // True while playing or waiting out a delay; false while paused and after a non-looping
    // clip ended.
    bool IsPlaying() const;
    // Playing past its delay.
    bool IsSounding() const;
    // The frame the latest Play or PlayDelayed was called in (-1: none).
    int StartFrame() const { return playback_.startFrame; }

    void OnEnable() override;
    void OnDisable() override;

    // Sources playing, waiting or paused, in the order they started.
    static const std::vector<Ref<AudioSource>>& Active();
    // Frame start: every playing source advances by the unscaled frame delta.
    static void AdvanceAll(double seconds);
    // Engine start.
    static void Reset();

private:
    enum class State { Stopped, Waiting, Playing, Paused };
    // A copy starts stopped.
    struct Playback {
        State state = State::Stopped;
        State beforePause = State::Stopped;
        double position = 0;
        double delay = 0;
        int startFrame = -1;
        Playback() = default;
        Playback(const Playback&) {}
        Playback& operator=(const Playback&) { return *this; }
    };

    float volume_ = 1.0f;
    Playback playback_;
    // The owner's path at the last event.
    mutable std::string path_;

    bool CanPlay();
    void Begin(State state, double delay, AudioEventKind kind);
    void Advance(double seconds);
    void Record(AudioEventKind kind) const;
};

} // namespace engine
