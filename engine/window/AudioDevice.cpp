/*
 * Plays the engine's audio sources through one SDL device. Update, meant to run once a frame,
 * turns the active sources into a wanted list of voices and merges it into voices_, while SDL
 * calls Callback on its own thread to mix those voices. The device lock guards voices_, and SDL
 * holds it during the callback. Clips are decoded once to float samples at the device's rate and
 * shared by pointer, so a voice keeps its samples even after the cache drops them.
 */
#include "engine/window/AudioDevice.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace engine::window {
namespace {

// Pitch beyond this (or not above 0) plays at 1.
constexpr double kMaxPitch = 4.0;

// Gives the clip frames to advance per output frame. Clips are already at the device's rate, so 1
// is normal speed and 2 twice as fast. NaN fails the finite test and also plays at 1.
double StepFor(float pitch) {
    return std::isfinite(pitch) && pitch > 0 && pitch <= kMaxPitch ? pitch : 1.0;
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(std::string* error) {
    std::string why;
    std::unique_ptr<AudioDevice> device;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
    } else {
        // Created only once SDL audio is up, because the destructor shuts the subsystem down again
        // and the two calls must balance.
        device.reset(new AudioDevice);
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = AUDIO_F32SYS;
        want.channels = kChannels;
        want.samples = 1024;
        want.callback = &AudioDevice::Callback;
        // A raw pointer is enough: the object stays at the same heap address when the unique_ptr
        // is moved out.
        want.userdata = device.get();
        SDL_AudioSpec have{};
        // No changes allowed: SDL converts to what the hardware takes.
        device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device->device_ == 0) {
            // The message is read before the reset, whose destructor calls SDL again and could
            // replace it.
            why = SDL_GetError();
            device.reset();
        }
    }
    if (device) {
        // SDL opens devices paused, so callbacks start only here, when the object is fully set up.
        SDL_PauseAudioDevice(device->device_, 0);
        return device;
    }
    Log::Warning("no sound: SDL audio: " + why);
    if (error) *error = "SDL audio: " + why;
    return nullptr;
}

AudioDevice::~AudioDevice() {
    // Waits for the audio thread to finish its callback.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    // Runs after the close, and also when opening the device failed, since the subsystem was
    // started either way.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Converts a WAV image to interleaved floats at the given rate and channel count. On failure
// samples stays empty and why holds the reason.
bool AudioDevice::Decode(const std::vector<uint8_t>& bytes, int rate, int channels, std::vector<float>& samples,
                         std::string& why) {
    samples.clear();
    if (bytes.empty() || bytes.size() > INT_MAX) {
        why = bytes.empty() ? "no bytes" : "too large";
        return false;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec file{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the stream itself, on failure too, so there is no separate close.
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &file, &data, &length)) {
        why = SDL_GetError();
        return false;
    }
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, file.format, file.channels, file.freq, AUDIO_F32SYS, static_cast<Uint8>(channels),
                          rate) < 0) {
        why = SDL_GetError();
        SDL_FreeWAV(data);
        return false;
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size, the input
    // length times len_mult. The lower bound of 1 keeps the division below valid.
    const int mult = std::max(1, cvt.len_mult);
    if (length > static_cast<Uint32>(INT_MAX / mult)) {
        why = "too long";
        SDL_FreeWAV(data);
        return false;
    }
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(mult));
    if (length > 0) std::memcpy(work.data(), data, length);
    SDL_FreeWAV(data);
    size_t converted = length;
    if (cvt.needed && length > 0) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) < 0) {
            why = SDL_GetError();
            return false;
        }
        // The converted data may fill less than the work buffer, so only this many bytes count.
        converted = static_cast<size_t>(cvt.len_cvt);
    }
    // Rounds down, so an incomplete frame at the end is dropped.
    const size_t frames = converted / (sizeof(float) * static_cast<size_t>(channels));
    samples.resize(frames * static_cast<size_t>(channels));
    if (!samples.empty()) std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return true;
}

// Returns the clip's samples, decoding them on first use, or null for a clip that cannot be
// played. The null is cached as well, so a bad clip is reported once and not every frame.
std::shared_ptr<const AudioDevice::Pcm> AudioDevice::PcmFor(const AudioClip& clip) {
    auto found = clips_.find(clip.InstanceId());
    if (found != clips_.end()) return found->second.pcm;
    Clip entry{Ref<Asset>(const_cast<AudioClip*>(&clip)), nullptr};
    if (clip.SoundPath().empty()) {
        Log::Warning(Format("audio clip '{0}' has no sound file: silent", clip.Name()));
    } else {
        // Stands when the file does not load, because Decode, which would set another reason, is
        // then skipped.
        std::string why = "missing";
        auto pcm = std::make_shared<Pcm>();
        Ref<TextAsset> file = Resources::Load<TextAsset>(clip.SoundPath());
        if (file && Decode(file->Bytes(), kRate, kChannels, pcm->samples, why)) {
            pcm->frames = static_cast<int64_t>(pcm->samples.size() / kChannels);
            entry.pcm = std::move(pcm);
        } else {
            Log::Error(Format("audio clip '{0}': sound file '{1}' cannot be played: {2}", clip.Name(), clip.SoundPath(),
                              why));
        }
    }
    return clips_.emplace(clip.InstanceId(), std::move(entry)).first->second.pcm;
}

void AudioDevice::Update() {
    // Forgets clips whose asset is gone. Voices still playing one hold their own pointer to the
    // samples.
    for (auto it = clips_.begin(); it != clips_.end();)
        it = it->second.asset ? std::next(it) : clips_.erase(it);

    // Without an enabled listener the gain is 0, but voices still advance and so stay in time.
    const float listener = AudioListener::AnyEnabled() ? AudioListener::Volume() : 0.0f;
    const bool listenerPaused = AudioListener::Paused();
    // Kept between frames: a steady frame allocates nothing.
    std::vector<Voice>& wanted = wanted_;
    wanted.clear();
    for (const Ref<AudioSource>& ref : AudioSource::Active()) {
        const AudioSource* source = ref.Get();
        if (!source || !source->clip) continue;
        const bool paused = !source->IsPlaying();
        // Waiting out its delay: not heard yet.
        if (!source->IsSounding() && !paused) continue;
        // May load and decode a file, so it happens before the lock is taken and cannot hold up
        // the audio thread.
        std::shared_ptr<const Pcm> pcm = PcmFor(*source->clip.Get());
        if (!pcm) continue;
        Voice voice;
        voice.source = source->InstanceId();
        voice.startFrame = source->StartFrame();
        // Limited to the last frame, for example 99 in a clip of 100. The inner max keeps the
        // upper bound at 0 for an empty clip, as clamp needs a bound not below the lower one.
        voice.position = std::clamp(static_cast<double>(source->time()) * kRate, 0.0,
                                    static_cast<double>(std::max<int64_t>(0, pcm->frames - 1)));
        voice.pcm = std::move(pcm);
        voice.step = StepFor(source->pitch);
        voice.gain = source->mute ? 0.0f : source->volume() * listener;
        voice.loop = source->loop;
        voice.paused = paused || listenerPaused;
        wanted.push_back(std::move(voice));
    }

    // Voices that go are freed after the lock is released.
    std::vector<Voice>& gone = gone_;
    // The callback waits while this is held, so the section below only matches, moves and updates
    // voices.
    SDL_LockAudioDevice(device_);
    for (auto it = voices_.begin(); it != voices_.end();) {
        const bool kept =
            std::any_of(wanted.begin(), wanted.end(), [&](const Voice& w) { return w.source == it->source; });
        if (kept) {
            ++it;
        } else {
            gone.push_back(std::move(*it));
            it = voices_.erase(it);
        }
    }
    for (Voice& want : wanted) {
        auto voice =
            std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == want.source; });
        if (voice == voices_.end()) {
            voices_.push_back(std::move(want));
        } else if (voice->startFrame != want.startFrame || voice->pcm != want.pcm) {
            // Played again, or with another clip: from the source's time.
            std::swap(*voice, want);
        } else {
            // Position and done are left alone: the mixer has moved on since the last frame, and
            // copying the source's time would make the sound jump or restart a finished one.
            voice->step = want.step;
            voice->gain = want.gain;
            voice->loop = want.loop;
            voice->paused = want.paused;
        }
    }
    SDL_UnlockAudioDevice(device_);
    gone.clear();
    // Also frees voices swapped out above, again outside the lock, and keeps the capacity for the
    // next frame.
    wanted.clear();
}

// Counts paused and finished voices too, as long as their source is active.
int AudioDevice::Voices() const {
    SDL_LockAudioDevice(device_);
    const int count = static_cast<int>(voices_.size());
    SDL_UnlockAudioDevice(device_);
    return count;
}

void AudioDevice::Callback(void* self, Uint8* stream, int length) {
    // Mix adds to what is in the buffer, so it has to start as silence.
    std::memset(stream, 0, static_cast<size_t>(length));
    static_cast<AudioDevice*>(self)->Mix(reinterpret_cast<float*>(stream),
                                         length / static_cast<int>(sizeof(float) * kChannels));
}

// Adds each voice to the output with linear interpolation between neighbouring frames. A paused
// voice keeps its position. At the start of each step the position is below the clip's frame
// count, which keeps the reads in range.
void AudioDevice::Mix(float* out, int frames) {
    for (Voice& voice : voices_) {
        if (voice.paused || voice.done) continue;
        const Pcm& pcm = *voice.pcm;
        if (pcm.frames == 0) {
            voice.done = true;
            continue;
        }
        const float* in = pcm.samples.data();
        for (int i = 0; i < frames; ++i) {
            // A position of 2.25 reads frames 2 and 3 with a fraction of 0.25, so samples 0.4 and
            // 0.8 give 0.5.
            const int64_t at = static_cast<int64_t>(voice.position);
            const float frac = static_cast<float>(voice.position - static_cast<double>(at));
            int64_t next = at + 1;
            // The last frame has no successor: a loop blends into frame 0, a single play repeats
            // the last frame.
            if (next >= pcm.frames) next = voice.loop ? 0 : at;
            for (int c = 0; c < kChannels; ++c) {
                const float a = in[at * kChannels + c];
                const float b = in[next * kChannels + c];
                out[i * kChannels + c] += voice.gain * (a + frac * (b - a));
            }
            voice.position += voice.step;
            if (voice.position >= static_cast<double>(pcm.frames)) {
                if (!voice.loop) {
                    voice.done = true;
                    break;
                }
                // One subtraction would not do for very short clips. With 3 frames and a step of
                // 4, position 2 becomes 6, and 6 - 3 is still out of range, while fmod gives 0.
                voice.position = std::fmod(voice.position, static_cast<double>(pcm.frames));
            }
        }
    }
    // Limits the finished sum, not each voice: two voices at 0.8 add up to 1.6 and come out as 1.
    for (int i = 0; i < frames * kChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace engine::window
