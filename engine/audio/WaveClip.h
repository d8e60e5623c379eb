#pragma once
// Audio clips read from RIFF/WAVE files of the built-in resources: the clip's length is the
// file's own, its data chunk's byte count over the format's bytes per second.
#include "engine/core/Asset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct WaveFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    uint32_t dataBytes = 0;
    // Seconds of sound in the data chunk.
    double Length() const;
};

// False with the reason when the bytes are not a PCM RIFF/WAVE file with a format chunk before
// a data chunk that fits in the bytes.
bool ReadWaveFormat(const std::vector<uint8_t>& bytes, WaveFormat& format, std::string& why);

// The clip named `name`, keeping `path` as its sound path, or none after one error line naming
// the path.
std::unique_ptr<AudioClip> AudioClipFromWave(const std::vector<uint8_t>& bytes, const std::string& name,
                                             const std::string& path);

// Loads of AudioClip at a path that holds a mounted file read it as a WAVE file.
void InstallAudioReaders();

} // namespace engine
