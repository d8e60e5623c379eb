#pragma once
// The audio backend on SDL audio: the clips the engine's audio sources play are heard. Each
// frame Update matches one voice to every sounding source (by its instance id) with the source's
// volume, mute, loop, pitch and pause and the listener's volume and pause; SDL's audio thread
// mixes the voices from PCM decoded once per clip into the device format, summed and clamped.
// A clip that cannot be decoded is silent after one logged line naming it.
#include "engine/core/Asset.h"
#include "engine/core/Backends.h"
#include "engine/core/Ref.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::window {

class AudioDevice : public AudioBackend {
public:
    // The device samples are mixed for: interleaved floats.
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;

    // The default output device, playing. Null after one logged line (the reason also in
    // *error) when SDL has no audio.
    static std::unique_ptr<AudioDevice> Open(std::string* error);
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void Update() override;

    // Voices alive (sounding, paused or played out until their source ends).
    int Voices() const;
    // Clips decoded and kept (a clip that could not be decoded counts too).
    int Clips() const { return static_cast<int>(clips_.size()); }

    // WAVE bytes to interleaved float frames at rate and channels; false with the reason.
    static bool Decode(const std::vector<uint8_t>& bytes, int rate, int channels, std::vector<float>& samples,
                       std::string& why);

private:
    struct Pcm {
        std::vector<float> samples;
        int64_t frames = 0;
    };
    struct Clip {
        Ref<Asset> asset;
        std::shared_ptr<const Pcm> pcm;  // null: silent
    };
    // Shared with the audio thread under the device lock.
    struct Voice {
        int source = 0;
        int startFrame = -1;
        std::shared_ptr<const Pcm> pcm;
        double position = 0;  // frames into the clip
        double step = 1;      // frames per output frame (the pitch)
        float gain = 1;
        bool loop = false;
        bool paused = false;
        bool done = false;  // a clip that is not looped played to its end
    };

    AudioDevice() = default;
    std::shared_ptr<const Pcm> PcmFor(const AudioClip& clip);
    static void Callback(void* self, Uint8* stream, int length);
    void Mix(float* out, int frames);

    SDL_AudioDeviceID device_ = 0;
    std::unordered_map<int, Clip> clips_;
    std::vector<Voice> voices_;
    // Scratch of Update.
    std::vector<Voice> wanted_;
    std::vector<Voice> gone_;
};

} // namespace engine::window
