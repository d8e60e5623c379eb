/*
 * Builds small WAVE files in memory and checks the length read from them, the reason given for bad
 * ones and the loading through Resources. The Put helpers append fields in file order, and Wave
 * puts them together into a whole file that the tests use as it is or cut short. Because the
 * layout is fixed, the byte offsets in the expected messages can be worked out by hand.
 */
#include "engine/audio/WaveClip.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Lowest byte first, the order in which the reader puts the bytes together again.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
// Copies exactly four characters, so the terminating zero stays out and a tag must not be shorter
// than four.
void PutTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// A PCM file; an odd-sized "LIST" chunk before the data when `extra`.
std::vector<uint8_t> Wave(int channels, int rate, int bits, uint32_t dataBytes, bool extra = false,
                          uint16_t formatTag = 1) {
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    // The RIFF size is left at 0, since the reader goes by the real number of bytes and does not
    // look at this field.
    Put32(b, 0);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    // The fields that follow add up to it: 2 + 2 + 4 + 4 + 2 + 2 = 16.
    Put32(b, 16);
    Put16(b, formatTag);
    Put16(b, static_cast<uint16_t>(channels));
    Put32(b, static_cast<uint32_t>(rate));
    // This byte rate and the block size after it are written for the layout only; the reader works
    // out the rate from channels, sample rate and bits.
    Put32(b, static_cast<uint32_t>(rate * channels * bits / 8));
    Put16(b, static_cast<uint16_t>(channels * bits / 8));
    Put16(b, static_cast<uint16_t>(bits));
    if (extra) {
        PutTag(b, "LIST");
        // The size says 3 but 4 bytes follow: the last one is padding. A reader that did not skip
        // it would look for the next tag one byte early and miss "data".
        Put32(b, 3);
        b.insert(b.end(), {1, 2, 3, 0});
    }
    PutTag(b, "data");
    Put32(b, dataBytes);
    b.resize(b.size() + dataBytes);
    return b;
}

TEST(WaveFormatTest, TheLengthIsTheDataOverTheBytesPerSecond) {
    struct Case {
        std::vector<uint8_t> bytes;
        double seconds;
    };
    // Mono, 16 bits at 16000 Hz is 32000 bytes a second, so 32000 bytes last 1 s; a second channel
    // halves that. The 8-bit file has 4000 bytes at 8000 a second, 0.5 s. An empty data chunk is
    // valid and has length 0.
    const Case cases[] = {
        {Wave(1, 16000, 16, 32000), 1.0},
        {Wave(2, 16000, 16, 32000), 0.5},
        {Wave(1, 8000, 8, 4000, true), 0.5},
        {Wave(1, 16000, 16, 0), 0.0},
    };
    for (const Case& c : cases) {
        WaveFormat format;
        std::string why;
        ASSERT_TRUE(ReadWaveFormat(c.bytes, format, why)) << why;
        EXPECT_DOUBLE_EQ(format.Length(), c.seconds);
    }
}

TEST(WaveFormatTest, BadFilesAreRefusedWithTheirReason) {
    std::vector<uint8_t> truncated = Wave(1, 16000, 16, 100);
    // The file header takes 12 bytes and the format chunk 8 + 16, so the data chunk starts at byte
    // 36; it claims 100 bytes and 99 are left.
    truncated.resize(truncated.size() - 1);
    std::vector<uint8_t> noData = Wave(1, 16000, 16, 0);
    // With no samples the last 8 bytes are the data chunk's header, so cutting them leaves a file
    // that ends after its format chunk.
    noData.resize(noData.size() - 8);
    std::vector<uint8_t> dataFirst = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'd', 'a', 't', 'a', 0, 0, 0, 0};
    struct Case {
        std::vector<uint8_t> bytes;
        std::string why;
    };
    // The last two cases share a reason: zero channels, and 12 bits, which is not a whole number
    // of bytes.
    const Case cases[] = {
        {{}, "not a RIFF/WAVE file"},
        {std::vector<uint8_t>{'{', '}'}, "not a RIFF/WAVE file"},
        {truncated, "chunk at byte 36 runs past the end of the file"},
        {noData, "no data chunk"},
        {dataFirst, "data chunk before the format chunk"},
        {Wave(1, 16000, 16, 2, false, 3), "not PCM"},
        {Wave(0, 16000, 16, 2), "format chunk has no channels, rate or sample size"},
        {Wave(1, 16000, 12, 2), "format chunk has no channels, rate or sample size"},
    };
    for (const Case& c : cases) {
        WaveFormat format;
        std::string why;
        EXPECT_FALSE(ReadWaveFormat(c.bytes, format, why));
        EXPECT_EQ(why, c.why);
    }
}

class WaveClipTest : public EngineFixture {};

TEST_F(WaveClipTest, AMountedFileLoadsAsAClipOfItsOwnLengthAndABadOneLogsOnce) {
    // 8000 bytes at 32000 a second: 0.25 s.
    std::vector<uint8_t> bytes = Wave(1, 16000, 16, 8000);
    // Registered as a plain text asset; asking for an AudioClip at the path is what sends its
    // bytes through the converter.
    Resources::Register("Sound/Test/Hit", std::make_unique<TextAsset>("Hit", bytes));
    Ref<AudioClip> clip = Resources::Load<AudioClip>("Sound/Test/Hit");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "Hit");
    EXPECT_FLOAT_EQ(clip->Length(), 0.25f);
    EXPECT_EQ(clip->SoundPath(), "Sound/Test/Hit");

    Log::Clear();
    Resources::Register("Sound/Test/Bad", std::make_unique<TextAsset>("Bad", std::string("{\"length\": 1}")));
    // Loaded twice on purpose: both loads give nothing, but the failure may be logged once only.
    EXPECT_FALSE(Resources::Load<AudioClip>("Sound/Test/Bad"));
    EXPECT_FALSE(Resources::Load<AudioClip>("Sound/Test/Bad"));
    int errors = 0;
    for (const std::string& line : Log::Lines())
        if (line.find("audio clip 'Sound/Test/Bad': not a RIFF/WAVE file") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1);
}

} // namespace
} // namespace engine
