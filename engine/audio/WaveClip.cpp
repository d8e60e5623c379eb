/*
 * Works out an audio clip's length from the header of a RIFF/WAVE file; the samples themselves are
 * not decoded. The registered converter hands an asset's bytes to AudioClipFromWave, which has
 * ReadWaveFormat walk the chunks and then builds the clip from WaveFormat::Length. The byte
 * helpers at the top do no bounds checks, so the walk has to test sizes before it calls them.
 */
#include "engine/audio/WaveClip.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

// Little-endian, as RIFF stores numbers: bytes 80 3E 00 00 give 0x3E80 = 16000. The bytes are
// widened to unsigned before the shift, so a high top byte does not run into an int's sign bit.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

bool Tag(const std::vector<uint8_t>& b, size_t at, const char* tag) {
    for (int i = 0; i < 4; ++i)
        if (b[at + i] != static_cast<uint8_t>(tag[i])) return false;
    return true;
}

} // namespace

double WaveFormat::Length() const {
    // 32000 data bytes at 16000 Hz, 2 channels, 16 bits: 32000 / (16000 * 2 * 2) = 0.5 s. A
    // default format has rate 0 and yields 0 instead of a division by zero.
    const double bytesPerSecond = static_cast<double>(sampleRate) * channels * (bitsPerSample / 8);
    return bytesPerSecond > 0 ? dataBytes / bytesPerSecond : 0.0;
}

bool ReadWaveFormat(const std::vector<uint8_t>& bytes, WaveFormat& format, std::string& why) {
    format = WaveFormat();
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
        why = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint32_t size = U32(bytes, at + 4);
        const size_t body = at + 8;
        // Compared by subtraction, which cannot wrap because the loop condition keeps body within
        // the bytes.
        if (size > bytes.size() - body) {
            why = Format("chunk at byte {0} runs past the end of the file", static_cast<int>(at));
            return false;
        }
        if (Tag(bytes, at, "fmt ")) {
            // The last field read below ends at body + 16.
            if (size < 16) {
                why = "format chunk too short";
                return false;
            }
            if (U16(bytes, body) != 1) {
                why = "not PCM";
                return false;
            }
            format.channels = U16(bytes, body + 2);
            format.sampleRate = static_cast<int>(U32(bytes, body + 4));
            format.bitsPerSample = U16(bytes, body + 14);
            // A rate of 2^31 or more turns negative in the cast and is refused here too.
            if (format.channels <= 0 || format.sampleRate <= 0 || format.bitsPerSample <= 0 ||
                format.bitsPerSample % 8 != 0) {
                why = "format chunk has no channels, rate or sample size";
                return false;
            }
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            if (!haveFormat) {
                why = "data chunk before the format chunk";
                return false;
            }
            format.dataBytes = size;
            return true;
        }
        // Chunks start on even offsets and the pad byte is not counted in the size: a chunk of
        // size 3 takes 4 bytes after its header.
        at = body + size + (size & 1);
    }
    why = haveFormat ? "no data chunk" : "no format chunk";
    return false;
}

std::unique_ptr<AudioClip> AudioClipFromWave(const std::vector<uint8_t>& bytes, const std::string& name,
                                             const std::string& path) {
    WaveFormat format;
    std::string why;
    if (!ReadWaveFormat(bytes, format, why)) {
        Log::Error(Format("audio clip '{0}': {1}", path, why));
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>(name, static_cast<float>(format.Length()));
    clip->SetSoundPath(path);
    return clip;
}

void InstallAudioReaders() {
    Resources::RegisterConverter<AudioClip>([](const TextAsset& text, const std::string& path) {
        return AudioClipFromWave(text.Bytes(), text.Name(), path);
    });
}

} // namespace engine
