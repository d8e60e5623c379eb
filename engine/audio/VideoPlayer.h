#pragma once
// A video player on an object, drawing into a render texture. Headless it keeps the playback
// position (advancing with unscaled time, at frame start) and records start, stop and end.
#include "engine/audio/VideoLog.h"
#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/render/RenderTexture.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {

class VideoPlayer : public Cloneable<VideoPlayer> {
public:
    using ClipEndHandler = std::function<void(const Ref<VideoPlayer>& player)>;

    VideoPlayer() = default;
    // A copy takes the settings, not the playback or the handlers.
    VideoPlayer(const VideoPlayer& other);

    Ref<VideoClip> clip;
    bool playOnAwake = false;
    bool isLooping = false;
    Ref<RenderTexture> targetTexture;
    // Called each time the clip reaches its end; without looping playback then stops.
    std::vector<ClipEndHandler> onClipEnd;

    // Clamped to 0..1; a track never set reads 1.
    void SetDirectAudioVolume(int track, float volume);
    float GetDirectAudioVolume(int track) const;

    // From the start, or on from where it is when already playing. A disabled player or one
    // without a clip warns and plays nothing.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds into the clip.
    float time() const { return static_cast<float>(position_); }

    void OnEnable() override;
    void OnDisable() override;

    // Frame start: every playing player advances by the unscaled frame delta.
    static void AdvanceAll(double seconds);
    // Engine start.
    static void Reset();

private:
    bool playing_ = false;
    double position_ = 0;
    int startFrame_ = -1;
    std::map<int, float> trackVolumes_;

    void Advance(double seconds);
    void Record(VideoEventKind kind) const;
};

} // namespace engine
