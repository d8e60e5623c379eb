/*
 * Drives an audio source frame by frame on the headless engine and checks its position, its
 * playing state and the events kept by AudioLog. The fixture builds a listener and a source at
 * "Sound/hit" with a half-second clip; the tests change the source, advance with Engine::RunFrames
 * or Engine::Frame, and compare. Frame counts rest on a step of 1/60 s, so a change in that step
 * would shift the expected numbers. Several tests stop one frame short of a moment and then run
 * one more, to pin the exact frame.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace engine {
namespace {

// The order of the log is kept, so comparing the result checks both which events came and in what
// order.
std::vector<AudioEventKind> Kinds() {
    std::vector<AudioEventKind> kinds;
    for (const AudioEvent& e : AudioLog::Events()) kinds.push_back(e.kind);
    return kinds;
}

class AudioSourceTest : public EngineFixture {
protected:
    // Half a second: 30 frames.
    std::unique_ptr<AudioClip> clip = std::make_unique<AudioClip>("hit", 0.5f);
    Ref<AudioListener> listener;
    Ref<AudioSource> source;

    void SetUp() override {
        EngineFixture::SetUp();
        // A sound counts as audible only with an enabled listener, so the fixture makes one; the
        // test without a listener switches this one off.
        listener = Object::Create("Main Camera")->AddComponent<AudioListener>();
        Ref<Object> root = Object::Create("Sound");
        Ref<Object> child = Object::Create("hit");
        // The parent is what makes the source's path "Sound/hit", the text that the event and
        // error checks expect.
        child->SetParent(root);
        source = child->AddComponent<AudioSource>();
        source->clip = Ref<AudioClip>(clip.get());
    }
};

TEST_F(AudioSourceTest, ClipPlaysToItsEndOnUnscaledTime) {
    // At scale 0 scaled time stands still, so the clip can reach its end only if the source counts
    // unscaled time.
    Time::SetTimeScale(0);
    source->Play();
    Engine::RunFrames(29);
    EXPECT_TRUE(source->IsPlaying());
    // 29 frames are 0.4833 s, one frame short of the clip's 0.5 s.
    EXPECT_NEAR(source->time(), 29 / 60.0f, 1e-5);
    Engine::Frame();
    EXPECT_FALSE(source->IsPlaying());
    // Reaching the end rewinds the source as Stop does, so the position reads 0 and not 0.5.
    EXPECT_EQ(source->time(), 0.0f);

    EXPECT_EQ(Kinds(), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::End}));
    const AudioEvent& end = AudioLog::Events().back();
    EXPECT_EQ(end.frame, 30);
    EXPECT_EQ(end.sourcePath, "Sound/hit");
    EXPECT_EQ(end.clip, "hit");
    EXPECT_TRUE(end.audible);
}

TEST_F(AudioSourceTest, EventsNameTheSourceWhereItIsAtEachEvent) {
    // Renamed, moved under another root, moved to the top, a name holding the separator, no clip.
    Ref<Object> other = Object::Create("Crowd");
    struct Step {
        const char* name;
        std::function<void()> change;
        const char* path;
        const char* clip;
    };
    // The steps build on one another and must run in this order: "moved" expects the name "bat"
    // set two steps before, and "at the top" expects the name "a/bat". A separator inside a name
    // is not escaped, so "Crowd/a/bat" is two objects, not three.
    const Step steps[] = {
        {"as made", [] {}, "Sound/hit", "hit"},
        {"renamed", [&] { source->Owner()->SetName("bat"); }, "Sound/bat", "hit"},
        {"parent renamed", [&] { source->Owner()->ParentRaw()->SetName("Sounds"); }, "Sounds/bat", "hit"},
        {"moved", [&] { source->Owner()->SetParent(other); }, "Crowd/bat", "hit"},
        {"name with a separator", [&] { source->Owner()->SetName("a/bat"); }, "Crowd/a/bat", "hit"},
        {"at the top", [&] { source->Owner()->SetParent(Ref<Object>()); }, "a/bat", "hit"},
        {"no clip", [&] { source->clip = {}; }, "a/bat", ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        const size_t before = AudioLog::Events().size();
        // Switches between 0.25 and 0.75 so that each step is a real change; setting the volume it
        // already has would record nothing. From 1 the values run 0.25, 0.75, 0.25 and so on.
        source->SetVolume(source->volume() > 0.5f ? 0.25f : 0.75f);
        ASSERT_EQ(AudioLog::Events().size(), before + 1);
        const AudioEvent& e = AudioLog::Events().back();
        EXPECT_EQ(e.kind, AudioEventKind::VolumeChange);
        EXPECT_EQ(e.sourcePath, step.path);
        // The literal pins the expected text, and this line ties it to the path the object itself
        // reports at that moment.
        EXPECT_EQ(e.sourcePath, source->Owner()->Path());
        EXPECT_EQ(e.clip, step.clip);
    }
    // Read in between or only at the end, the events are the same; a clear starts them again.
    const std::vector<AudioEvent> all = AudioLog::Events();
    EXPECT_EQ(AudioLog::EventsOf(AudioEventKind::VolumeChange).size(), std::size(steps));
    // The source now sits at "a/bat", yet its first event still has the old path: an event keeps
    // the path of its own time and does not follow the object.
    EXPECT_EQ(all.front().sourcePath, "Sound/hit");
    AudioLog::Clear();
    EXPECT_TRUE(AudioLog::Events().empty());
    // Seven steps leave the volume at 0.25, so setting 1 is a change and is recorded.
    source->SetVolume(1);
    ASSERT_EQ(AudioLog::Events().size(), 1u);
    EXPECT_EQ(AudioLog::Events()[0].sourcePath, "a/bat");
}

TEST_F(AudioSourceTest, LoopingClipWrapsAround) {
    source->loop = true;
    source->Play();
    // 45 frames are 0.75 s; less one turn of 0.5 s that leaves 0.25 s. Wrapping round is not an
    // end, so no End event is expected.
    Engine::RunFrames(45);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-5);
    EXPECT_TRUE(AudioLog::EventsOf(AudioEventKind::End).empty());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndStopRewinds) {
    source->Play();
    Engine::RunFrames(6);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // 60 frames are twice the clip's length, so a pause that let time run would end the sound
    // here.
    Engine::RunFrames(60);
    EXPECT_NEAR(source->time(), 0.1f, 1e-5);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    Engine::RunFrames(6);
    // The 0.1 s held over the pause plus 6 more frames, 0.1 s.
    EXPECT_NEAR(source->time(), 0.2f, 1e-5);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    source->Stop();  // nothing left to stop: not recorded
    EXPECT_EQ(Kinds(), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Pause,
                                                   AudioEventKind::UnPause, AudioEventKind::Stop}));
}

TEST_F(AudioSourceTest, DelayedPlayIsPlayingButSilentDuringTheDelay) {
    source->PlayDelayed(0.25f);
    EXPECT_TRUE(source->IsPlaying());
    // The delay of 0.25 s is 15 frames, so after 14 the source reports that it is playing while
    // nothing is heard and the position is still 0.
    Engine::RunFrames(14);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(AudioLog::AudibleNow().empty());
    EXPECT_EQ(source->time(), 0.0f);
    Engine::Frame();
    ASSERT_EQ(AudioLog::AudibleNow().size(), 1u);
    EXPECT_EQ(AudioLog::AudibleNow()[0].sourcePath, "Sound/hit");
    // The position counts from the frame in which the delay ran out, not from the call: 6 frames
    // after it, 0.1 s.
    Engine::RunFrames(6);
    EXPECT_NEAR(source->time(), 0.1f, 1e-5);
    // The end of the delay adds no Play event of its own.
    EXPECT_EQ(Kinds(), std::vector<AudioEventKind>{AudioEventKind::DelayedPlay});
}

// Clip lengths and delays are floats: 0.3f is a little more than 0.3 s, yet the sound ends
// (or starts) in the frame whose summed deltas read 0.3 s.
TEST_F(AudioSourceTest, EndsAndDelaysFallInTheFrameTheirTimeIsReached) {
    struct Case {
        float seconds;
        int frames;
    };
    const Case cases[] = {{0.1f, 6}, {0.3f, 18}, {0.5f, 30}, {1.1f, 66}};
    for (const Case& c : cases) {
        // A new start for each case: the delayed source that the case before left sounding would
        // otherwise be counted by AudibleNow.
        Engine::Start(EngineConfig{});
        Object::Create("listener")->AddComponent<AudioListener>();
        Ref<AudioSource> played = Object::Create("played")->AddComponent<AudioSource>();
        Ref<AudioSource> delayed = Object::Create("delayed")->AddComponent<AudioSource>();
        AudioClip length("length", c.seconds);
        played->clip = Ref<AudioClip>(&length);
        delayed->clip = Ref<AudioClip>(clip.get());
        played->Play();
        delayed->PlayDelayed(c.seconds);
        // For 0.3 s this runs 17 frames: the played clip has one frame left and the delayed one is
        // still silent. The 18th frame ends the first and starts the second, so the audible count
        // stays 1 while its source changes.
        Engine::RunFrames(c.frames - 1);
        EXPECT_TRUE(played->IsPlaying()) << c.seconds;
        EXPECT_EQ(AudioLog::AudibleNow().size(), 1u) << c.seconds;  // the played one only
        Engine::Frame();
        EXPECT_FALSE(played->IsPlaying()) << c.seconds;
        ASSERT_EQ(AudioLog::AudibleNow().size(), 1u) << c.seconds;
        EXPECT_EQ(AudioLog::AudibleNow()[0].sourcePath, "delayed") << c.seconds;
        // `length` is destroyed at the end of this pass, so the source has to let go of it first.
        played->clip = Ref<AudioClip>();
    }
}

TEST_F(AudioSourceTest, AudibleNowLeavesOutMutedSilentAndPausedSounds) {
    source->Play();
    Engine::Frame();
    EXPECT_EQ(AudioLog::AudibleNow().size(), 1u);
    // No frame runs between the change and the check: AudibleNow must answer from the present
    // mute, volume and pause state, not from the last frame's.
    source->mute = true;
    EXPECT_TRUE(AudioLog::AudibleNow().empty());
    source->mute = false;
    source->SetVolume(0);
    EXPECT_TRUE(AudioLog::AudibleNow().empty());
    source->SetVolume(1);
    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioLog::AudibleNow().empty());
    Engine::RunFrames(60);
    EXPECT_NEAR(source->time(), 1 / 60.0f, 1e-5);  // the paused listener holds every source
    AudioListener::SetPause(false);
    // Lifting the pause makes the same sound audible again without a new Play.
    EXPECT_EQ(AudioLog::AudibleNow().size(), 1u);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndEachChangeRecorded) {
    // 1.5 is clamped to 1, the volume the source already has, so no event is recorded.
    source->SetVolume(1.5f);
    EXPECT_TRUE(AudioLog::Events().empty());
    // -2 is clamped to 0, which is a change: the first of the two events counted below.
    source->SetVolume(-2);
    EXPECT_EQ(source->volume(), 0.0f);
    source->SetVolume(0.5f);
    auto changes = AudioLog::EventsOf(AudioEventKind::VolumeChange);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].volume, 0.0f);
    EXPECT_EQ(changes[1].volume, 0.5f);
}

TEST_F(AudioSourceTest, ANotANumberVolumeOrTimeIsRefusedWithAnError) {
    // Position and both volumes are moved off their starting values, so a refused call that reset
    // them would show. No frame runs afterwards, which is why the position can be compared
    // exactly.
    source->loop = true;
    source->Play();
    source->SetTime(0.25f);
    source->SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    struct Case {
        // A plain function pointer is enough because the lambdas below capture nothing; the source
        // comes in as the argument, and the listener's case ignores it.
        void (*set)(AudioSource&);
        const char* line;
    };
    const Case cases[] = {
        {[](AudioSource& s) { s.SetTime(std::nanf("")); }, "audio source on 'Sound/hit': time is not a number"},
        {[](AudioSource& s) { s.SetVolume(std::nanf("")); }, "audio source on 'Sound/hit': volume is not a number"},
        {[](AudioSource&) { AudioListener::SetVolume(std::nanf("")); }, "audio listener: volume is not a number"},
    };
    for (const Case& c : cases) {
        // Cleared per case, so that a line logged by an earlier case cannot satisfy this one.
        Log::Clear();
        c.set(*source);
        EXPECT_TRUE(LogContains(c.line)) << c.line;
        EXPECT_EQ(source->time(), 0.25f);
        EXPECT_EQ(source->volume(), 0.5f);
        EXPECT_EQ(AudioListener::Volume(), 0.5f);
    }
}

TEST_F(AudioSourceTest, WithoutListenerSoundsPlayUnheardWithOneWarning) {
    listener->gameObject()->SetActive(false);
    source->Play();
    // The second Play is there for the warning count: two events are recorded, yet the missing
    // listener is warned of once.
    source->Play();
    Engine::Frame();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(AudioLog::AudibleNow().empty());
    ASSERT_EQ(AudioLog::Events().size(), 2u);
    // A sound nobody hears is still recorded and runs on; the event just says that it was not
    // audible.
    EXPECT_FALSE(AudioLog::Events()[0].audible);
    int warnings = 0;
    for (const LogEntry& e : Log::Entries()) warnings += e.text.find("no enabled audio listener") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(AudioSourceTest, DeactivationStopsAndInactiveSourcesDoNotPlay) {
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // Switching the object off counts as a Stop and is recorded as one.
    EXPECT_EQ(Kinds(), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Stop}));
    // Refused with a log line while the object is inactive; it is not kept for later.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(LogContains("is disabled: nothing plays"));
}

TEST_F(AudioSourceTest, PlayLoadsUnloadedClipData) {
    // Play has to bring the data back by itself, so callers need not load it first.
    clip->UnloadAudioData();
    source->Play();
    EXPECT_EQ(clip->LoadState(), AudioDataLoadState::Loaded);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
    Ref<Object> other = Object::Create("cheer");
    // Switched off before the component is added, so that the clip and playOnAwake are in place
    // when the source is first enabled.
    other->SetActive(false);
    auto cheer = other->AddComponent<AudioSource>();
    cheer->clip = Ref<AudioClip>(clip.get());
    cheer->playOnAwake = true;
    EXPECT_FALSE(cheer->IsPlaying());
    other->SetActive(true);
    EXPECT_TRUE(cheer->IsPlaying());
}

} // namespace
} // namespace engine
