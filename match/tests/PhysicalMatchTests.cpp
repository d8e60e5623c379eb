// Whole physical matches: the engine's frame loop runs every phase, the figures' animators
// release the pitches and swing the bats, and the field's fielders and runners play and report
// every ball. Watched matches of computer against computer over seeds and club pairs, and a
// played match with scripted user commands; after each the box score adds up, every play has
// ended, no delayed defence call is left waiting, every actor stayed on the field, and the same
// seed and commands give the same log and records.
#include "ball/BallManager.h"
#include "match/tests/PhysicalMatchFixture.h"
#include "match/tests/WholeMatchScriptedUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace {

using flow_test::GameStateType;
using flow_test::PlayModuleType;

using flow_test::PhysicalMatch;

// The first pitches of a physical match fly from the pitcher's hand to the plate: the match
// follows each one while it is in the air and ends it only once it has come to the plate (or been
// hit there). Each frame of a pitch is kept to name where the ball was when its flight ended.
TEST_F(PhysicalMatch, PitchesFlyToThePlateBeforeThePitchEnds) {
    Begin(PlayModuleType::SingleView, 5, 1, 2);
    engine::Ref<engine::Object> host = engine::Object::Create("MatchTicks");
    host->AddComponent<flow_test::MatchTicks>()->gm = gm.get();
    constexpr int kPitches = 3;
    int pitches = 0;
    float nearest = 1e9f, inThrow = 0.0f;
    std::string frames;
    GameStateType last = GameStateType::None;
    float inState = 0.0f;
    for (long frame = 0; frame < 60L * 600 && pitches < kPitches && state() != GameStateType::GameExit; ++frame) {
        const double before = engine::TimeControl::GameTimeDouble();
        engine::Engine::Frame();
        const float dt = static_cast<float>(engine::TimeControl::GameTimeDouble() - before);
        const GameStateType now = state();
        inState = now == last ? inState + dt : 0.0f;
        if (now == GameStateType::PlayerCompare && inState > 1.0f) gm->SetGameState(GameStateType::Ready2Hit, false);
        const BallManager* ball = gm->ballMgr;
        if (now == GameStateType::Throw && ball) {
            const engine::Vector3 at = ball->GetBallPos();
            const bool held = ball->ballType == BallType::CatchBall;
            if (ball->ballType == BallType::PitchBall) nearest = std::min(nearest, at.z);
            inThrow = inState;
            frames += engine::Format("  {0} s: type {1}, ratio {2}, at {3} {4} {5}{6}\n", inState,
                                     engine::EnumName(ball->ballType), ball->pitchRatio, at.x, at.y, at.z,
                                     held ? ", held" : "");
        }
        if (last == GameStateType::Throw && now != GameStateType::Throw) {
            SCOPED_TRACE(engine::Format("pitch {0}, reach {1} s, ended in {2}\n{3}", pitches + 1,
                                        info().ballReachTime(), engine::EnumName(now), frames));
            // A hit ball leaves the pitch path a step or two short of the plate.
            EXPECT_LT(nearest, 5.0f) << "the pitch ended before it reached the plate";
            if (now != GameStateType::Hit) {
                EXPECT_GE(inThrow + 0.1f, 0.8f * info().ballReachTime());
            }
            ++pitches;
            nearest = 1e9f;
            frames.clear();
        }
        last = now;
    }
    engine::Object::Destroy(host);
    EXPECT_EQ(pitches, kPitches);
    EndMatch();
}

// One watched match of computer against computer: a seed and a pair of clubs, and whether the
// match is played a second time to compare.
struct WatchedCase {
    const char* name;
    uint64_t seed;
    int away;
    int home;
    bool repeat;
    // A known fault the match runs into, skipped with it until it is fixed.
    const char* knownFault = nullptr;
};

void PrintTo(const WatchedCase& c, std::ostream* out) { *out << c.name; }

class WatchedMatches : public PhysicalMatch, public testing::WithParamInterface<WatchedCase> {};

// The match ends soundly: the box score adds up, every play ended, no delayed defence call is
// left, every actor stayed on the field; played again under its seed from a fresh start it gives
// the same log and records, byte for byte.
TEST_P(WatchedMatches, EndSoundlyAndRepeatWithTheSeed) {
    const WatchedCase& c = GetParam();
    if (c.knownFault) GTEST_SKIP() << c.knownFault;
    const std::string first = Play(PlayModuleType::SingleView, c.seed, c.away, c.home);
    ExpectEveryPlayEnded();
    EXPECT_GT(Hits(), 0);
    EndMatch();
    if (!c.repeat) return;
    Restart();
    const std::string again = Play(PlayModuleType::SingleView, c.seed, c.away, c.home);
    ExpectEveryPlayEnded();
    ExpectSameRun(first, again, std::string("watched_") + c.name);
    EndMatch();
}

const WatchedCase kWatched[] = {
    {"Seed5Club1At2", 5, 1, 2, false},
    {"Seed17Club3At4", 17, 3, 4, true},
    {"Seed29Club12At25", 29, 12, 25, false},
    {"Seed41Club30At7", 41, 30, 7, false},
};

INSTANTIATE_TEST_SUITE_P(PhysicalMatch, WatchedMatches, testing::ValuesIn(kWatched),
                         [](const testing::TestParamInfo<WatchedCase>& info) { return std::string(info.param.name); });

// The user plays the away side with scripted commands (batting, bunting, stealing, pitching,
// pausing, shifting, substituting, walking a batter on purpose): the match ends soundly and, from
// a fresh start, repeats byte for byte under the same seed and commands.
TEST_F(PhysicalMatch, PlayedMatchWithScriptedCommandsEndsSoundlyAndRepeats) {
    flow_test::ScriptedUser user(current);
    const std::string first = Play(PlayModuleType::SinglePlay, 91, 1, 2, std::ref(user));
    ExpectEveryPlayEnded();
    EXPECT_TRUE(user.paused && user.shifted && user.substituted && user.walked);
    EndMatch();
    Restart();
    flow_test::ScriptedUser again(current);
    const std::string second = Play(PlayModuleType::SinglePlay, 91, 1, 2, std::ref(again));
    ExpectEveryPlayEnded();
    ExpectSameRun(first, second, "played");
    EndMatch();
}

} // namespace
