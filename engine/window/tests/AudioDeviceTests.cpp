/*
 * Checks AudioDevice in two ways: decoding wave bytes built in memory, and playing clips through
 * SDL's disk driver, which writes the mix to a temporary file. A playing test opens a device, adds
 * clips and sources, calls Run to let frames and real time pass, then calls Played to read the mix
 * back and measures its peak, heard samples or gaps. Played also closes the device, so a test that
 * loops over cases opens a new one each round. Playback runs in real time, so durations are
 * checked against bounds, while levels are checked closely.
 */
#include "engine/window/AudioDevice.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TempFolder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine::window {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Lowest byte first, as wave files store numbers: 36 becomes the bytes 36, 0, 0, 0.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

// A 16-bit PCM file of the samples (-1..1, channels interleaved).
std::vector<uint8_t> Wave(int rate, int channels, const std::vector<float>& samples) {
    // The header is 44 bytes, written in file order: the RIFF head, a 16-byte format chunk, then
    // the data chunk.
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
    // The size counts what follows this field: 36 more header bytes and two per sample, so 100
    // samples give 236.
    Put32(b, static_cast<uint32_t>(36 + samples.size() * 2));
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(b, 16);
    // Format tag 1 is plain PCM.
    Put16(b, 1);
    Put16(b, static_cast<uint16_t>(channels));
    Put32(b, static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame: 48000 Hz stereo gives 192000 and 4.
    Put32(b, static_cast<uint32_t>(rate * channels * 2));
    Put16(b, static_cast<uint16_t>(channels * 2));
    Put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, static_cast<uint32_t>(samples.size() * 2));
    // A sample of 1.0 scales to 32768, one more than 16 bits hold, so it is clamped to 32767. The
    // cast through int16_t keeps the sign bits: -0.5 becomes -16384, stored as 0xC000.
    for (float s : samples)
        Put16(b, static_cast<uint16_t>(static_cast<int16_t>(std::clamp(s * 32768.0f, -32768.0f, 32767.0f))));
    return b;
}

// Mono at the device rate, +-amplitude, a 96-sample period: no resampling, exact levels.
std::vector<uint8_t> Square(float amplitude, double seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * AudioDevice::kRate));
    // The sign flips every 48 samples: 0 to 47 are positive, 48 to 95 negative. Amplitudes such as
    // 0.25, 0.5 and 0.75 are whole 16-bit steps (0.5 is 16384), so no rounding blurs the levels.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 48) % 2 == 0 ? amplitude : -amplitude;
    return Wave(AudioDevice::kRate, 1, samples);
}

// Used for the decoding tests, where rates differ: a smooth tone keeps its peak through resampling
// far better than a square's edges would.
std::vector<float> Sine(int rate, float amplitude, double hz, double seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * static_cast<float>(std::sin(2 * kPi * hz * static_cast<double>(i) / rate));
    return samples;
}

// An empty list gives 0, the same as silence.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// The threshold lies between three and four 16-bit steps (about 0.00009 and 0.00012), so tiny
// residues count as silence.
bool Heard(float s) { return std::fabs(s) > 1e-4f; }

size_t HeardCount(const std::vector<float>& samples) {
    return static_cast<size_t>(std::count_if(samples.begin(), samples.end(), Heard));
}

// The longest run of silence between the first and the last sample heard.
size_t LongestGap(const std::vector<float>& samples) {
    // Silence before the first and after the last heard sample is left out: 0, 0.5, 0, 0, 0.5, 0
    // gives 2.
    auto first = std::find_if(samples.begin(), samples.end(), Heard);
    // base() turns the reverse hit into the position just past the last heard sample. When nothing
    // is heard, first is the end and last the beginning, so the loop doesn't run and the result is
    // 0.
    auto last = std::find_if(samples.rbegin(), samples.rend(), Heard).base();
    size_t longest = 0, run = 0;
    for (auto it = first; it < last; ++it) {
        run = Heard(*it) ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

constexpr size_t Frames(double seconds) { return static_cast<size_t>(seconds * AudioDevice::kRate); }

TEST(AudioDecodeTest, AFileBecomesFramesAtTheDeviceRateAndChannels) {
    struct Case {
        const char* name;
        int rate;
        int channels;
        double seconds;
    };
    const Case cases[] = {
        {"16 kHz mono", 16000, 1, 0.1}, {"48 kHz stereo", 48000, 2, 0.1}, {"22050 Hz mono", 22050, 1, 0.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> mono = Sine(c.rate, 0.5f, 440, c.seconds);
        std::vector<float> interleaved;
        // Each sample is repeated once per channel, so both sides of a stereo file are alike and
        // the left-equals-right check below holds for mono and stereo input.
        for (float s : mono) interleaved.insert(interleaved.end(), static_cast<size_t>(c.channels), s);
        std::vector<float> out;
        std::string why;
        ASSERT_TRUE(AudioDevice::Decode(Wave(c.rate, c.channels, interleaved), AudioDevice::kRate,
                                        AudioDevice::kChannels, out, why))
            << why;
        ASSERT_EQ(out.size() % AudioDevice::kChannels, 0u);
        const double frames = static_cast<double>(out.size() / AudioDevice::kChannels);
        // One percent of slack for resampling: 0.2 s at 22050 Hz is 4410 frames going in, and the
        // output must last 0.2 s at the device rate, give or take 2 ms.
        EXPECT_NEAR(frames, c.seconds * AudioDevice::kRate, 0.01 * c.seconds * AudioDevice::kRate);
        for (size_t i = 0; i + 1 < out.size(); i += 2) ASSERT_EQ(out[i], out[i + 1]) << "frame " << i / 2;
        EXPECT_NEAR(Peak(out), 0.5f, 0.02f);
    }
}

TEST(AudioDecodeTest, BytesThatAreNoWaveFileAreRefusedWithAReason) {
    std::vector<uint8_t> truncated = Wave(16000, 1, Sine(16000, 0.5f, 440, 0.1));
    // Thirty bytes end inside the format chunk, which runs from byte 20 to 35.
    truncated.resize(30);
    const std::vector<uint8_t> cases[] = {{}, {'{', '}'}, truncated};
    for (const auto& bytes : cases) {
        // Starts non-empty, so the check below shows that a failed Decode clears its output.
        std::vector<float> out = {1.0f};
        std::string why;
        EXPECT_FALSE(AudioDevice::Decode(bytes, AudioDevice::kRate, AudioDevice::kChannels, out, why));
        EXPECT_FALSE(why.empty());
        EXPECT_TRUE(out.empty());
    }
}

// A device on SDL's disk driver: the mixed samples go to a file, in real time.
class AudioDeviceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The variables have to be set before a device is opened, since SDL picks its driver when
        // audio starts.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        listener = Object::Create("Main Camera")->AddComponent<AudioListener>();
    }
    void TearDown() override {
        // The engine's pointer is cleared before the device it points to is destroyed.
        Backends::SetAudio(nullptr);
        device.reset();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        EngineFixture::TearDown();
    }

    void OpenDevice() {
        std::string error;
        device = AudioDevice::Open(&error);
        ASSERT_TRUE(device) << error;
        Backends::SetAudio(device.get());
    }
    // The bytes are registered as a text asset, and loading the same path as an AudioClip gives
    // the clip that plays them.
    static Ref<AudioClip> AddClip(const std::string& name, std::vector<uint8_t> bytes) {
        Resources::Register("Sound/" + name, std::make_unique<TextAsset>(name, std::move(bytes)));
        return Resources::Load<AudioClip>("Sound/" + name);
    }
    static Ref<AudioSource> AddSource(const std::string& name, const Ref<AudioClip>& clip) {
        Ref<AudioSource> source = Object::Create(name)->AddComponent<AudioSource>();
        source->clip = clip;
        return source;
    }
    // Frames on the simulated clock, paced a little slower than real time.
    static void Run(double seconds) {
        // The device writes in real time, so the delay is what gives it time to play: 0.25 s makes
        // 15 frames and at least 255 ms of waiting.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Engine::Frame();
            SDL_Delay(17);
        }
    }
    // Closes the device: the left channel of what it played.
    std::vector<float> Played() {
        Backends::SetAudio(nullptr);
        // Closing the device comes before reading, so that the file is finished.
        device.reset();
        std::ifstream file(output_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::vector<float> left;
        // A stereo frame is two floats; the first is taken, and an incomplete frame at the end is
        // dropped. memcpy reads the float without needing the bytes to be aligned.
        for (size_t at = 0; at + 2 * sizeof(float) <= bytes.size(); at += 2 * sizeof(float)) {
            float s = 0;
            std::memcpy(&s, bytes.data() + at, sizeof(float));
            left.push_back(s);
        }
        return left;
    }

    TempFolder folder_;
    // Initialised from folder_, so it has to stay declared after it.
    std::string output_ = folder_ / "mixed.raw";
    std::unique_ptr<AudioDevice> device;
    Ref<AudioListener> listener;
};

TEST_F(AudioDeviceTest, AClipIsHeardOnceAtItsSourceAndListenerVolume) {
    struct Case {
        const char* name;
        float volume;
        bool mute;
        float listenerVolume;
        float level;
    };
    // The level is the clip's 0.5 times both volumes: 0.5 * 1.0 * 0.5 = 0.25 with the listener at
    // half.
    const Case cases[] = {
        {"full", 1.0f, false, 1.0f, 0.5f},
        {"half volume", 0.5f, false, 1.0f, 0.25f},
        {"listener at half", 1.0f, false, 0.5f, 0.25f},
        {"muted", 1.0f, true, 1.0f, 0.0f},
    };
    const double length = 0.15;
    Ref<AudioClip> clip = AddClip("square", Square(0.5f, length));
    ASSERT_TRUE(clip);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenDevice();
        Ref<AudioSource> source = AddSource(c.name, clip);
        source->SetVolume(c.volume);
        source->mute = c.mute;
        // The listener's volume is static and outlives a round, so every case sets it; the last
        // one leaves it at 1.
        AudioListener::SetVolume(c.listenerVolume);
        source->Play();
        Run(0.25);
        const std::vector<float> played = Played();
        EXPECT_NEAR(Peak(played), c.level, 1e-4f);
        if (c.level > 0) {
            // More than one clip length would mean it was heard twice; the lower bound leaves room
            // for timing.
            EXPECT_LE(HeardCount(played), Frames(length));
            EXPECT_GE(HeardCount(played), Frames(length) / 2);
        }
    }
}

TEST_F(AudioDeviceTest, APauseHoldsThePositionInSilence) {
    struct Case {
        const char* name;
        bool listener;
    };
    for (const Case c : {Case{"source", false}, Case{"listener", true}}) {
        SCOPED_TRACE(c.name);
        OpenDevice();
        const double length = 0.2;
        Ref<AudioSource> source = AddSource(c.name, AddClip(c.name, Square(0.5f, length)));
        source->Play();
        // About 0.08 s is played, 0.2 s is silent, and 0.3 s is ample for the remaining 0.12 s.
        Run(0.08);
        c.listener ? AudioListener::SetPause(true) : source->Pause();
        Run(0.2);
        c.listener ? AudioListener::SetPause(false) : source->UnPause();
        Run(0.3);
        const std::vector<float> played = Played();
        EXPECT_GE(LongestGap(played), Frames(0.15));
        // This tells resuming from restarting: starting over would give about 0.08 + 0.2 = 0.28 s
        // of sound, beyond the clip's 0.2 s.
        EXPECT_LE(HeardCount(played), Frames(length));
        EXPECT_GE(HeardCount(played), Frames(length) / 2);
    }
}

TEST_F(AudioDeviceTest, PlayedAgainAClipStartsOver) {
    OpenDevice();
    const double length = 0.1;
    Ref<AudioSource> source = AddSource("again", AddClip("again", Square(0.5f, length)));
    source->Play();
    Run(0.05);
    source->Play();
    Run(0.2);
    const size_t heard = HeardCount(Played());
    // About 0.05 s of the first play and 0.1 s of the second are expected, 0.15 s in all. Had the
    // second Play merely continued the first, only 0.1 s would be heard, below the 0.12 s asked
    // for here.
    EXPECT_GT(heard, Frames(length) + Frames(0.02));
    EXPECT_LE(heard, 2 * Frames(length));
}

TEST_F(AudioDeviceTest, ADelayedPlayIsHeardAfterItsDelay) {
    struct Case {
        float delay;
        double silentAtLeast;
        double silentAtMost;
    };
    for (const Case c : {Case{0.0f, 0.0, 0.1}, Case{0.2f, 0.18, 0.35}}) {
        SCOPED_TRACE(c.delay);
        OpenDevice();
        Ref<AudioSource> source = AddSource("late", AddClip("late", Square(0.5f, 0.05)));
        c.delay > 0 ? source->PlayDelayed(c.delay) : source->Play();
        Run(0.3);
        const std::vector<float> played = Played();
        // If nothing is heard, this is the length of the whole recording.
        const auto first = static_cast<size_t>(std::find_if(played.begin(), played.end(), Heard) - played.begin());
        EXPECT_GE(first, Frames(c.silentAtLeast));
        EXPECT_LE(first, Frames(c.silentAtMost));
    }
}

TEST_F(AudioDeviceTest, APitchOfTwoPlaysTheClipInHalfTheTime) {
    OpenDevice();
    const double length = 0.2;
    Ref<AudioSource> source = AddSource("fast", AddClip("fast", Square(0.5f, length)));
    source->pitch = 2.0f;
    source->Play();
    Run(0.3);
    const std::vector<float> played = Played();
    EXPECT_NEAR(Peak(played), 0.5f, 1e-4f);
    // At double speed 0.2 s of clip lasts 0.1 s; the range accepted is 0.08 to 0.1 s.
    EXPECT_LE(HeardCount(played), Frames(length) / 2);
    EXPECT_GE(HeardCount(played), Frames(length) * 2 / 5);
}

TEST_F(AudioDeviceTest, ClipsPlayingTogetherAreSummedAndClamped) {
    struct Case {
        float first;
        float second;
        float level;
    };
    // The first pair adds up to 0.75; the second would reach 1.25 and is held at 1.0.
    for (const Case c : {Case{0.25f, 0.5f, 0.75f}, Case{0.75f, 0.5f, 1.0f}}) {
        SCOPED_TRACE(c.level);
        OpenDevice();
        Ref<AudioSource> a = AddSource("a", AddClip("a", Square(c.first, 0.1)));
        Ref<AudioSource> b = AddSource("b", AddClip("b", Square(c.second, 0.1)));
        a->Play();
        b->Play();
        Run(0.15);
        EXPECT_NEAR(Peak(Played()), c.level, 1e-4f);
    }
}

TEST_F(AudioDeviceTest, ALoopPlaysPastTheClipsEndUntilStopped) {
    OpenDevice();
    const double length = 0.05;
    Ref<AudioSource> source = AddSource("loop", AddClip("loop", Square(0.5f, length)));
    source->loop = true;
    source->Play();
    Run(0.3);
    source->Stop();
    Run(0.15);
    const std::vector<float> played = Played();
    // Three full passes take 0.15 s, well within the 0.3 s the loop runs, and a clip played once
    // would give only 0.05 s.
    EXPECT_GT(HeardCount(played), 3 * Frames(length));
    // Guards the iterator arithmetic below, which steps back 0.1 s from the end. That stretch lies
    // within the 0.15 s after Stop and has to be exactly silent.
    ASSERT_GT(played.size(), Frames(0.1));
    EXPECT_EQ(Peak(std::vector<float>(played.end() - static_cast<long>(Frames(0.1)), played.end())), 0.0f);
}

TEST_F(AudioDeviceTest, AVoiceEndsWithItsSourceAndADecodedClipWithItsAsset) {
    OpenDevice();
    // The test owns this clip, so that resetting the pointer can end the asset while the device is
    // still open. One second of sound keeps a voice from running out by itself during the few
    // frames.
    auto clip = std::make_unique<AudioClip>("beep", 1.0f);
    clip->SetSoundPath("Sound/beep");
    Resources::Register("Sound/beep", std::make_unique<TextAsset>("beep", Square(0.5f, 1.0)));
    struct Case {
        const char* name;
        void (*end)(const Ref<AudioSource>&);
    };
    const Case cases[] = {
        {"stopped", [](const Ref<AudioSource>& s) { s->Stop(); }},
        {"disabled", [](const Ref<AudioSource>& s) { s->SetEnabled(false); }},
        {"destroyed", [](const Ref<AudioSource>& s) { Object::DestroyImmediate(Ref<Object>(s->Owner())); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<AudioSource> source = AddSource(c.name, Ref<AudioClip>(clip.get()));
        source->Play();
        // The voice count is read after a frame, both once the source has started and once it has
        // ended.
        Engine::Frame();
        EXPECT_EQ(device->Voices(), 1);
        c.end(source);
        Engine::Frame();
        EXPECT_EQ(device->Voices(), 0);
    }
    // Three sources played the same clip, yet it is held decoded once, and it stays after their
    // voices have gone.
    EXPECT_EQ(device->Clips(), 1);
    clip.reset();
    Engine::Frame();
    EXPECT_EQ(device->Clips(), 0);
}

TEST_F(AudioDeviceTest, AClipThatCannotBeDecodedIsSilentAfterOneLineNamingIt) {
    OpenDevice();
    // The RIFF and WAVE marks are in place but no valid chunk follows, so the file fails in
    // decoding rather than in lookup.
    Resources::Register("Sound/garbled", std::make_unique<TextAsset>("garbled", std::string("RIFF....WAVEjunk")));
    struct Case {
        const char* name;
        const char* path;
        const char* line;
    };
    const Case cases[] = {
        {"garbled", "Sound/garbled", "audio clip 'garbled': sound file 'Sound/garbled' cannot be played"},
        {"missing", "Sound/nothing", "audio clip 'missing': sound file 'Sound/nothing' cannot be played: missing"},
        {"bare", "", "audio clip 'bare' has no sound file"},
    };
    // Keeps the clips alive until the end of the test, since the sources refer to them through Ref
    // only.
    std::vector<std::unique_ptr<AudioClip>> clips;
    Log::Clear();
    for (const Case& c : cases) {
        clips.push_back(std::make_unique<AudioClip>(c.name, 0.2f));
        clips.back()->SetSoundPath(c.path);
        // Two sources, played twice: still one line.
        for (const char* name : {"first", "second"}) AddSource(name, Ref<AudioClip>(clips.back().get()))->Play();
    }
    Run(0.05);
    // Iterates over a copy, so the loop doesn't depend on the list of active sources staying
    // unchanged while Play runs. With this round each clip has been played four times.
    for (const Ref<AudioSource>& source : std::vector<Ref<AudioSource>>(AudioSource::Active())) source->Play();
    Run(0.05);
    for (const Case& c : cases) {
        const auto lines = LogLines();
        // The expected text is matched as a part of the line, so whatever reason follows it for
        // the garbled file is left open.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.find(c.line) != std::string::npos; }),
                  1)
            << c.name;
    }
    EXPECT_EQ(Peak(Played()), 0.0f);
}

TEST(AudioDeviceOpenTest, WithoutAnAudioDriverOpenFailsWithOneLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::Clear();
    std::string error;
    EXPECT_FALSE(AudioDevice::Open(&error));
    // Restored before the checks, so later tests don't inherit the bogus driver name.
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_NE(error.find("SDL audio"), std::string::npos);
    const auto lines = Log::Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("no sound: SDL audio") != std::string::npos; }),
              1);
}

} // namespace
} // namespace engine::window
