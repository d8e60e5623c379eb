/*
 * Tracks the playback position of video players and reports when clips start, stop and end. Play
 * adds a player to a shared list, AdvanceAll steps the listed players, and Stop or the end of a
 * clip without looping removes them. Reaching the end records an event and then calls the
 * onClipEnd handlers, which may change or destroy the player.
 */
#include "engine/audio/VideoPlayer.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Clip ends are reached by summed frame deltas.
constexpr double kEndSlack = TimeControl::kDueTolerance;

std::vector<Ref<VideoPlayer>>& Playing() {
    static std::vector<Ref<VideoPlayer>> players;
    return players;
}

void Leave(const Ref<VideoPlayer>& player) {
    auto& playing = Playing();
    playing.erase(std::remove(playing.begin(), playing.end(), player), playing.end());
}

} // namespace

// Members missing from this list take their defaults, so a new setting must be added here or
// copies lose it.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Cloneable<VideoPlayer>(other), clip(other.clip), playOnAwake(other.playOnAwake), isLooping(other.isLooping),
      targetTexture(other.targetTexture), trackVolumes_(other.trackVolumes_) {}

void VideoPlayer::SetDirectAudioVolume(int track, float volume) { trackVolumes_[track] = Math::Clamp01(volume); }

float VideoPlayer::GetDirectAudioVolume(int track) const {
    auto found = trackVolumes_.find(track);
    return found == trackVolumes_.end() ? 1.0f : found->second;
}

void VideoPlayer::Play() {
    if (playing_) return;
    if (!IsLive()) {
        Log::Warning("video player on '" + ObjectPath(Owner()) + "' is disabled: nothing plays");
        return;
    }
    if (!clip) {
        Log::Warning("video player on '" + ObjectPath(Owner()) + "' has no clip");
        return;
    }
    playing_ = true;
    position_ = 0;
    startFrame_ = Time::FrameCount();
    Playing().emplace_back(this);
    Record(VideoEventKind::Start);
}

void VideoPlayer::Stop() {
    if (!playing_) return;
    playing_ = false;
    position_ = 0;
    Leave(Ref<VideoPlayer>(this));
    Record(VideoEventKind::Stop);
}

void VideoPlayer::OnEnable() {
    if (playOnAwake && clip) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Advance(double seconds) {
    // A player started in this frame's input phase starts counting next frame.
    if (!playing_ || startFrame_ == Time::FrameCount()) return;
    const double length = clip ? clip->Length() : 0.0;
    position_ += seconds;
    if (position_ < length - kEndSlack) return;
    if (isLooping && length > 0) {
        // Carries the overshoot into the next round. A position just under the length is set to 0;
        // otherwise the next frame would cross the end again and report it twice. A step longer
        // than the clip still reports one end: 2.5 s into a 1 s clip leaves 0.5 s.
        position_ = std::fmod(position_, length);
        if (position_ > length - kEndSlack) position_ = 0;
    } else {
        playing_ = false;
        position_ = 0;
        Leave(Ref<VideoPlayer>(this));
    }
    // State and list are settled before the handlers run, so a handler can call Play on a player
    // that has just ended and start it afresh.
    Record(VideoEventKind::End);
    Ref<VideoPlayer> self(this);
    // Taken before the handlers, because the owner may be gone when the path is needed.
    const std::string path = ObjectPath(Owner());
    // A copy: a handler may add handlers or destroy the player.
    const std::vector<ClipEndHandler> handlers = onClipEnd;
    for (const ClipEndHandler& handler : handlers) {
        // An earlier handler may have destroyed the player; the remaining ones are then skipped.
        if (!self) return;
        Guarded("video clip end", [&] { return path; }, [&] { handler(self); });
    }
}

void VideoPlayer::Record(VideoEventKind kind) const {
    VideoLog::Record({Time::FrameCount(), Time::RealtimeSinceStartupAsDouble(), ObjectPath(Owner()),
                      clip ? clip->Name() : std::string(), kind});
}

void VideoPlayer::AdvanceAll(double seconds) {
    // Iterates a copy, since ending clips and handlers change the list. A player added during the
    // pass is not stepped in it.
    for (const Ref<VideoPlayer>& ref : std::vector<Ref<VideoPlayer>>(Playing()))
        if (VideoPlayer* player = ref.Get()) player->Advance(seconds);
    auto& playing = Playing();
    playing.erase(std::remove_if(playing.begin(), playing.end(), [](const Ref<VideoPlayer>& r) { return !r; }),
                  playing.end());
}

void VideoPlayer::Reset() { Playing().clear(); }

} // namespace engine
