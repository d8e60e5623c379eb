/*
 * Runs the playback state of each source without producing sound. Play and PlayDelayed go through
 * CanPlay and Begin, which put the source at the end of a shared active list; AdvanceAll then
 * moves the listed sources forward, and Stop or the end of a clip takes them out. Paused sources
 * stay listed but do not move. State changes pass through Record, which writes them to the
 * AudioLog with the owner's path.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Clip ends and delays are reached by summed frame deltas.
constexpr double kEndSlack = TimeControl::kDueTolerance;

std::vector<Ref<AudioSource>>& ActiveList() {
    static std::vector<Ref<AudioSource>> sources;
    return sources;
}

void Leave(const Ref<AudioSource>& source) {
    auto& active = ActiveList();
    active.erase(std::remove(active.begin(), active.end(), source), active.end());
}

} // namespace

void AudioSource::SetVolume(float volume) {
    if (std::isnan(volume)) {
        Log::Error("audio source on '" + ObjectPath(Owner()) + "': volume is not a number; kept");
        return;
    }
    float clamped = Math::Clamp01(volume);
    // Setting the same value again leaves no event, and neither does a value that clamps to it,
    // such as 1.5 at volume 1.
    if (clamped == volume_) return;
    volume_ = clamped;
    Record(AudioEventKind::VolumeChange);
}

void AudioSource::SetTime(float seconds) {
    // Comparisons with NaN are false, so std::clamp would pass it through into the position.
    if (std::isnan(seconds)) {
        Log::Error("audio source on '" + ObjectPath(Owner()) + "': time is not a number; kept");
        return;
    }
    // Without a clip the range is 0 to 0, so the position becomes 0.
    double length = clip ? clip->Length() : 0.0;
    playback_.position = std::clamp(static_cast<double>(seconds), 0.0, length);
}

bool AudioSource::CanPlay() {
    if (!IsLive()) {
        Log::Warning("audio source on '" + ObjectPath(Owner()) + "' is disabled: nothing plays");
        return false;
    }
    if (!clip) {
        Log::Warning("audio source on '" + ObjectPath(Owner()) + "' has no clip");
        return false;
    }
    if (clip->LoadState() != AudioDataLoadState::Loaded) clip->LoadAudioData();
    return true;
}

void AudioSource::Begin(State state, double delay, AudioEventKind kind) {
    playback_.state = state;
    playback_.position = 0;
    playback_.delay = delay;
    playback_.startFrame = Time::FrameCount();
    // Leaving first keeps a restarted source from being listed twice and moves it to the end,
    // which holds the list in start order.
    Leave(Ref<AudioSource>(this));
    ActiveList().emplace_back(this);
    AudioListener::CheckHeard();
    Record(kind);
}

void AudioSource::Play() {
    if (CanPlay()) Begin(State::Playing, 0, AudioEventKind::Play);
}

void AudioSource::PlayDelayed(float seconds) {
    // A negative delay becomes 0. The source still begins as Waiting and turns to Playing in the
    // first Advance that counts.
    if (CanPlay()) Begin(State::Waiting, std::max(0.0f, seconds), AudioEventKind::DelayedPlay);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    // Remembers whether a delay was still running, so UnPause goes back to waiting with the rest
    // of the delay instead of starting the clip.
    playback_.beforePause = playback_.state;
    playback_.state = State::Paused;
    Record(AudioEventKind::Pause);
}

void AudioSource::UnPause() {
    if (playback_.state != State::Paused) return;
    playback_.state = playback_.beforePause;
    Record(AudioEventKind::UnPause);
}

void AudioSource::Stop() {
    // OnDisable calls this for idle sources too; the check keeps them from recording a Stop.
    if (playback_.state == State::Stopped) return;
    playback_.state = State::Stopped;
    playback_.position = 0;
    Leave(Ref<AudioSource>(this));
    Record(AudioEventKind::Stop);
}

bool AudioSource::IsPlaying() const {
    return playback_.state == State::Playing || playback_.state == State::Waiting;
}

bool AudioSource::IsSounding() const { return playback_.state == State::Playing; }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(double seconds) {
    // A source started in this frame's input phase starts counting next frame.
    if (playback_.startFrame == Time::FrameCount()) return;
    if (playback_.state == State::Waiting) {
        playback_.delay -= seconds;
        if (playback_.delay > kEndSlack) return;
        // The part of the step beyond the delay goes to the clip: with 0.05 s of delay left and a
        // step of 0.08 s, the clip advances 0.03 s in the same call.
        seconds = std::max(0.0, -playback_.delay);
        playback_.delay = 0;
        playback_.state = State::Playing;
    }
    if (playback_.state != State::Playing) return;
    const double length = clip ? clip->Length() : 0.0;
    playback_.position += seconds;
    if (playback_.position < length - kEndSlack) return;
    if (loop && length > 0) {
        // Keeps the overshoot so that loops stay in time: a 2 s clip at 2.1 s goes on from 0.1 s.
        // A position within the slack below the length is unchanged by fmod, so the next line sets
        // it to 0. Looping records no event.
        playback_.position = std::fmod(playback_.position, length);
        if (playback_.position > length - kEndSlack) playback_.position = 0;
        return;
    }
    playback_.state = State::Stopped;
    playback_.position = 0;
    Leave(Ref<AudioSource>(this));
    Record(AudioEventKind::End);
}

namespace {

// Whether the object's path ("Root/Child/Leaf") is exactly this text, without building it.
bool HasPath(const Object& object, std::string_view path) {
    for (const Object* o = &object;; o = o->ParentRaw()) {
        const std::string& name = o->Name();
        if (!path.ends_with(name)) return false;
        path.remove_suffix(name.size());
        if (!o->ParentRaw()) return path.empty();
        if (!path.ends_with('/')) return false;
        path.remove_suffix(1);
    }
}

} // namespace

void AudioSource::Record(AudioEventKind kind) const {
    // The path is built again only when the object was renamed or moved.
    if (const Object* owner = Owner(); !owner)
        path_.clear();
    else if (!HasPath(*owner, path_))
        path_ = owner->Path();
    // The audible flag covers an enabled listener and mute; volume and the global pause do not
    // affect it.
    AudioLog::Record(Time::FrameCount(), Time::RealtimeSinceStartupAsDouble(), path_,
                     clip ? std::string_view(clip->Name()) : std::string_view(), volume_, loop, kind,
                     AudioListener::AnyEnabled() && !mute);
}

const std::vector<Ref<AudioSource>>& AudioSource::Active() { return ActiveList(); }

void AudioSource::AdvanceAll(double seconds) {
    // A global pause holds delays as well as positions, and leaves each source's own state
    // untouched.
    if (AudioListener::Paused()) return;
    auto& active = ActiveList();
    // A copy: a source that ends leaves the list. In the storage of the one before (taken out
    // while in use).
    static std::vector<Ref<AudioSource>> spare;
    std::vector<Ref<AudioSource>> sources;
    // Swapping reuses the capacity of the earlier pass, so a steady number of sources needs no new
    // allocation. A nested call would find spare empty and work on its own vector.
    sources.swap(spare);
    sources.assign(active.begin(), active.end());
    for (const Ref<AudioSource>& ref : sources)
        if (AudioSource* source = ref.Get()) source->Advance(seconds);
    spare.swap(sources);
    // Sources destroyed without leaving the list are dropped here, after the pass.
    active.erase(std::remove_if(active.begin(), active.end(), [](const Ref<AudioSource>& r) { return !r; }),
                 active.end());
}

void AudioSource::Reset() { ActiveList().clear(); }

} // namespace engine
