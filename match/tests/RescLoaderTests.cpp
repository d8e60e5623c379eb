// The match loaders: all steps at once, one step per frame with retries, progress and abort.
#include "engine/core/Engine.h"
#include "match/game/Instance.h"
#include "match/loading/GameResc.h"
#include "match/loading/RescAsyncLoader.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Match::RescType;

// Carries no data or behaviour; it gives the stepped loader a component to be constructed with.
class Holder : public engine::Cloneable<Holder> {};

class RescLoaderTest : public engine::EngineFixture {
protected:
    // The base set-up runs first, so the object and its component are created in the environment
    // it prepares.
    void SetUp() override {
        EngineFixture::SetUp();
        auto object = engine::Object::Create("MatchScene");
        owner = object->AddComponent<Holder>();
    }

    // Counts lines, not occurrences: a line holding the fragment twice adds one. The fragment may
    // stand anywhere in the line, so a prefix or timestamp does not matter.
    int LinesWith(const std::string& fragment) {
        int count = 0;
        for (const auto& line : LogLines()) count += line.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }
    // A step that completes at its nth call and counts its calls.
    std::shared_ptr<Match::GameResc> StepAfter(RescType type, int calls, int& counter) {
        // The counter is captured by reference and must outlive the step, while calls is copied.
        // With calls = 2 the first call compares 1 >= 2 and fails, the second 2 >= 2 and succeeds.
        return std::make_shared<Match::GameResc>(type, [calls, &counter] { return ++counter >= calls; });
    }

    engine::Ref<Holder> owner;
};

TEST_F(RescLoaderTest, SynchronousRunCallsEveryStepOnceAndLogsFailures) {
    Match::RescLoader loader;
    int a = 0, b = 0;
    loader.AddResc(StepAfter(RescType::Stadium, 1, a));
    // Needs two calls, so the single call of a synchronous run leaves it failed.
    loader.AddResc(StepAfter(RescType::Player, 2, b));
    loader.AddResc(nullptr);
    EXPECT_EQ(loader.rescCount(), 2);
    // The run reports true and done although one step failed; loadCount counts the steps that were
    // run, not those that succeeded. The null added above is not in the count.
    EXPECT_TRUE(loader.Loading());
    EXPECT_TRUE(loader.isDone);
    EXPECT_EQ(loader.loadCount, 2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    // One line for the start, one for each of the two steps and one for the end: 1 + 2 + 1 = 4.
    EXPECT_EQ(LinesWith("[LOAD.N] "), 4);
    EXPECT_EQ(LinesWith("game resc(02) load starting." + std::string(43, '~')), 1);
    EXPECT_EQ(LinesWith("game resc(01.Stadium) load step ok!"), 1);
    EXPECT_EQ(LinesWith("game resc(02.Player) load step failed!"), 1);
    EXPECT_EQ(LinesWith("game resc(02) load complete." + std::string(43, '~')), 1);
}

TEST_F(RescLoaderTest, EmptySynchronousRunIsDoneAtOnce) {
    Match::RescLoader loader;
    // A new loader is not done even with nothing to load; it takes a call to Loading.
    EXPECT_FALSE(loader.isDone);
    loader.Loading();
    EXPECT_TRUE(loader.isDone);
    EXPECT_EQ(LinesWith("game resc(00) load complete."), 1);
}

TEST_F(RescLoaderTest, LoadRatioCountsTheRunBeyondItsStart) {
    Match::RescLoader loader;
    int counter = 0;
    for (int i = 0; i < 4; ++i) loader.AddResc(StepAfter(RescType::Match, 1, counter));
    // Both expected values fit (loadCount + 1) / (rescCount + 1): 1 / 5 = 0.2 before the run and 5
    // / 5 = 1.0 after it. The ratio therefore does not start at zero.
    EXPECT_FLOAT_EQ(loader.loadRatio(), 0.2f);
    loader.Loading();
    EXPECT_FLOAT_EQ(loader.loadRatio(), 1.0f);
}

TEST_F(RescLoaderTest, SteppedRunTakesOneFramePerStepAndTwoMore) {
    struct Case {
        int steps;
        int frames;
    };
    // The expected frames are steps + 2, which holds for an empty loader too: 0 gives 2, 1 gives 3
    // and 3 gives 5.
    for (const Case& c : {Case{0, 2}, Case{1, 3}, Case{3, 5}}) {
        Match::RescAsyncLoader loader(owner);
        int counter = 0;
        for (int i = 0; i < c.steps; ++i) loader.AddResc(StepAfter(RescType::Player, 1, counter));
        loader.Loading();
        int frames = 0;
        // The cap of 20 frames turns a run that does not finish into a failed expectation instead
        // of a hang.
        while (!loader.isDone && frames < 20) {
            engine::Engine::Frame();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.steps;
        EXPECT_EQ(loader.loadCount, c.steps);
    }
    // Log lines pile up over the three cases of this one test, so at least one line per run makes
    // three.
    EXPECT_GE(LinesWith("[LOAD.A] "), 3);
    EXPECT_GE(LinesWith("loadB starting."), 3);
}

TEST_F(RescLoaderTest, SteppedRunRetriesAStepEveryFrameUntilItCompletes) {
    Match::RescAsyncLoader loader(owner);
    int calls = 0;
    loader.AddResc(StepAfter(RescType::Stadium, 3, calls));
    loader.Loading();
    // Loading only starts the run; no step is called before a frame passes.
    EXPECT_EQ(calls, 0);
    engine::Engine::Frame(); // first call
    EXPECT_EQ(calls, 1);
    engine::Engine::Frame();
    engine::Engine::Frame(); // third call completes
    EXPECT_EQ(calls, 3);
    // Three calls of the same step count as one loaded step, and the ok line is logged once.
    EXPECT_EQ(loader.loadCount, 1);
    EXPECT_EQ(LinesWith("game resc(01.Stadium) load step ok!"), 1);
    // The two frames beyond the steps finish the run without calling the completed step again.
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(loader.isDone);
    EXPECT_EQ(calls, 3);
}

// The match ticks from the frame after the stepped run is done: its fixed steps start there as
// on the engine's first frames, whatever frames the load took and ran before it.
TEST_F(RescLoaderTest, MatchAfterASteppedRunStepsFromACleanPhase) {
    for (const int framesBefore : {0, 1, 3, 4}) {
        SCOPED_TRACE(testing::Message() << framesBefore << " frames before the load");
        engine::Engine::RunFrames(framesBefore);
        Match::RescAsyncLoader loader(owner);
        int calls = 0;
        // Two calls are needed, so the load includes a retry frame and does not finish in the
        // shortest time.
        loader.AddResc(StepAfter(RescType::Stadium, 2, calls));
        loader.Loading();
        for (int i = 0; i < 20 && !loader.isDone; ++i) engine::Engine::Frame();
        ASSERT_TRUE(loader.isDone);
        std::vector<int> steps;
        // The first frame after the load runs no fixed step and the next five run one each, for
        // each number of frames before the load.
        for (int i = 0; i < 6; ++i) {
            engine::Engine::Frame();
            steps.push_back(engine::Engine::FixedStepsLastFrame());
        }
        EXPECT_EQ(steps, (std::vector<int>{0, 1, 1, 1, 1, 1}));
    }
}

TEST_F(RescLoaderTest, StepAddedDuringASteppedRunIsStillRun) {
    Match::RescAsyncLoader loader(owner);
    int first = 0, late = 0;
    loader.AddResc(StepAfter(RescType::Player, 1, first));
    loader.Loading();
    engine::Engine::Frame();
    loader.AddResc(StepAfter(RescType::Judge, 1, late));
    // The late step needs one frame and the closing two more, so five frames leave room to spare.
    engine::Engine::RunFrames(5);
    EXPECT_TRUE(loader.isDone);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(loader.loadCount, 2);
}

TEST_F(RescLoaderTest, BreakStopsTheSteppedRunAndKeepsIsDone) {
    Match::RescAsyncLoader loader(owner);
    int calls = 0;
    // The 1000 calls are out of reach in three frames, so the run is still retrying when Break
    // comes.
    loader.AddResc(StepAfter(RescType::Stadium, 1000, calls));
    loader.Loading();
    engine::Engine::RunFrames(3);
    loader.Break();
    int before = calls;
    engine::Engine::RunFrames(3);
    EXPECT_EQ(calls, before);
    // Break empties the list but does not mark the loader done, so code that waits on isDone alone
    // would go on waiting.
    EXPECT_FALSE(loader.isDone);
    EXPECT_EQ(loader.rescCount(), 0);

    Match::RescLoader plain;
    plain.AddResc(StepAfter(RescType::Cache, 1, calls));
    plain.Break();
    EXPECT_EQ(plain.rescCount(), 0);
}

TEST_F(RescLoaderTest, StaticAddReachesOnlyTheRunningMatchsLoader) {
    // This pointer is static and outlives the test. It is cleared here so that the first ADD finds
    // no loader, and again at the end so that later tests do not see this one.
    Match::Instance::rescLoader.reset();
    Match::RescLoader::ADD(RescType::Match, [] { return true; }); // no match: nothing
    auto loader = std::make_shared<Match::RescLoader>();
    Match::Instance::rescLoader = loader;
    Match::RescLoader::ADD(RescType::Match, [] { return true; });
    Match::RescLoader::ADD(std::shared_ptr<Match::IGameResc>());
    // Only the second ADD counts: the first had no loader to reach and the third passed a null
    // step.
    EXPECT_EQ(loader->rescCount(), 1);
    Match::Instance::rescLoader.reset();
}

TEST(GameRescTest, StepWithoutFunctionIsNeverDone) {
    Match::GameResc step(RescType::Cache, nullptr);
    // A missing function makes Load return false; in a stepped run, which retries until a step
    // completes, such a step would hold up those after it.
    EXPECT_FALSE(step.Load());
    EXPECT_EQ(step.type(), RescType::Cache);
}

TEST_F(RescLoaderTest, NowIsMinutesSecondsAndMilliseconds) {
    std::string now = Match::RescLoader::Now();
    // Two digits, a colon, two digits, a point and three digits make nine characters, which puts
    // the separators at 2 and 5.
    ASSERT_EQ(now.size(), 9u) << now;
    EXPECT_EQ(now[2], ':');
    EXPECT_EQ(now[5], '.');
}

} // namespace
