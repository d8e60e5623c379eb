/*
 * Plays a one-second video clip on the headless engine and checks when its end is signalled and
 * what VideoLog records. The fixture's handler counts calls of onClipEnd in `ends`, and the tests
 * compare that count with the frames run at 1/60 s each. Stopping, looping and a throwing handler
 * are covered as the cases where the count could go wrong.
 */
#include "engine/audio/VideoLog.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

std::vector<VideoEventKind> Kinds() {
    std::vector<VideoEventKind> kinds;
    for (const VideoEvent& e : VideoLog::Events()) kinds.push_back(e.kind);
    return kinds;
}

class VideoPlayerTest : public EngineFixture {
protected:
    // One second: 60 frames.
    std::unique_ptr<VideoClip> clip = std::make_unique<VideoClip>("logo", 1.0f);
    RenderTexture texture{1280, 720, 100};
    Ref<VideoPlayer> player;
    int ends = 0;

    void SetUp() override {
        EngineFixture::SetUp();
        player = Object::Create("Logo")->AddComponent<VideoPlayer>();
        player->clip = Ref<VideoClip>(clip.get());
        player->targetTexture = Ref<RenderTexture>(&texture);
        // The handler captures the fixture itself, so it counts into the `ends` of the test that
        // is running.
        player->onClipEnd.push_back([this](const Ref<VideoPlayer>&) { ++ends; });
    }
};

TEST_F(VideoPlayerTest, ClipEndIsSignalledOnceAndPlaybackStops) {
    // With scaled time standing still, only unscaled time can bring the clip to its end.
    Time::SetTimeScale(0);
    player->Play();
    Engine::RunFrames(59);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(ends, 0);
    Engine::Frame();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());
    // Two more clip lengths, to show that a finished player does not signal again.
    Engine::RunFrames(120);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Kinds(), (std::vector<VideoEventKind>{VideoEventKind::Start, VideoEventKind::End}));
    EXPECT_EQ(VideoLog::Events().back().frame, 60);
    EXPECT_EQ(VideoLog::Events().back().clip, "logo");
}

// Clip lengths are floats (0.3f is a little more than 0.3 s); the end falls in the frame whose
// summed deltas read the length.
TEST_F(VideoPlayerTest, ClipEndFallsInTheFrameItsLengthIsReached) {
    struct Case {
        float seconds;
        int frames;
    };
    const Case cases[] = {{0.1f, 6}, {0.3f, 18}, {1.1f, 66}, {2.7f, 162}};
    for (const Case& c : cases) {
        VideoClip length("length", c.seconds);
        player->clip = Ref<VideoClip>(&length);
        // The player and its handler are shared by the cases, so the count starts again for each
        // one.
        ends = 0;
        player->Play();
        Engine::RunFrames(c.frames - 1);
        EXPECT_EQ(ends, 0) << c.seconds;
        Engine::Frame();
        EXPECT_EQ(ends, 1) << c.seconds;
        // `length` lives for this pass only, so the player must drop it before it is destroyed.
        player->clip = Ref<VideoClip>();
    }
}

TEST_F(VideoPlayerTest, LoopingSignalsEachEndAndKeepsPlaying) {
    player->isLooping = true;
    player->Play();
    // 150 frames are 2.5 s: ends at frames 60 and 120, then 0.5 s into the third round.
    Engine::RunFrames(150);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(player->time(), 0.5f, 1e-5);
}

TEST_F(VideoPlayerTest, FailingHandlerDoesNotStopTheOthers) {
    // Put in front of the counting handler: `ends` can reach 1 only if the exception is caught for
    // this handler alone and the next one still runs. The exception is counted as a failure
    // instead of being lost.
    player->onClipEnd.insert(player->onClipEnd.begin(),
                             [](const Ref<VideoPlayer>&) { throw std::runtime_error("handler failed"); });
    player->Play();
    Engine::RunFrames(60);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(FailureCount(), 1);
}

TEST_F(VideoPlayerTest, StopRewindsAndIsRecorded) {
    player->Play();
    Engine::RunFrames(30);
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->time(), 0.0f);
    // 30 + 60 frames would pass the clip's end; a stopped player must not signal it.
    Engine::RunFrames(60);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(Kinds(), (std::vector<VideoEventKind>{VideoEventKind::Start, VideoEventKind::Stop}));
}

} // namespace
} // namespace engine
