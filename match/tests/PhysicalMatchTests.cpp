// Whole physical matches: the engine's frame loop runs every phase, the figures' animators
// release the pitches and swing the bats, and the field's fielders and runners play and report
// every ball. Watched matches of computer against computer over seeds and club pairs, and a
// played match with scripted user commands; after each the box score adds up, every play has
// ended, no delayed defence call is left waiting, every actor stayed on the field, and the same
// seed and commands give the same log and records.
#include "ball/BallManager.h"
#include "ball/PlayerManager.h"
#include "engine/core/Log.h"
#include "match/GameRecorder.h"
#include "match/TeamRecorder.h"
#include "match/tests/WholeMatchFixture.h"
#include "match/tests/WholeMatchScriptedUser.h"
#include "match/RescLoader.h"
#include "tables/TableManager.h"
#include "tables/TeamListTBL.h"
#include "testing/LeagueTally.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using flow_test::GameStateType;
using flow_test::PlayModuleType;

class PhysicalMatch : public flow_test::WholeMatchFixture {
public:
    // Every shipped table, as the application loads them: the figures, the stadium, the fielders'
    // and runners' tables all take part in a physical match.
    void SetUp() override {
        WholeMatchFixture::SetUp();
        ASSERT_TRUE(AppTables::Initialize());
    }
    void TearDown() override {
        WholeMatchFixture::TearDown();
        Match::Instance::rescLoader.reset();
        AppTables::Destroy();
    }

    // Plays the clubs' match under the seed to GameExit; the user's commands (away side) come from
    // the driver. Returns the match's log lines, situation log and batter records.
    std::string Play(PlayModuleType type, uint64_t seed, int awayClub, int homeClub,
                     const std::function<void(GameStateType, float)>& driver = nullptr) {
        const size_t logFrom = engine::Log::Lines().size();
        Begin(type, seed, awayClub, homeClub);
        Run run;
        run.driver = [this, &driver](GameStateType now, float inState) {
            if (now == GameStateType::PlayerCompare && inState > 1.0f) gm->SetGameState(GameStateType::Ready2Hit, false);
            if (driver) driver(now, inState);
        };
        frames = RunPhysical(run);
        std::string log;
        const std::vector<std::string> lines = engine::Log::Lines();
        for (size_t i = logFrom; i < lines.size(); ++i) log += lines[i] + "\n";
        return log + SituationLog() + BatterRecords();
    }

    // Starts the clubs' match under the seed, stadium and uniforms set, in its first state.
    void Begin(PlayModuleType type, uint64_t seed, int awayClub, int homeClub) {
        NewData();
        data->teamMgr->RemoveTeam(11);
        data->teamMgr->RemoveTeam(22);
        data->teamMgr->AddTeam(Side(awayClub, FieldType::Away, 11, true));
        data->teamMgr->AddTeam(Side(homeClub, FieldType::Home, 22, false));
        data->setInfo->stadiumTID = 1001;
        // The clubs dress in their own uniforms.
        for (auto* side : {data->teamMgr->awayTeam().get(), data->teamMgr->homeTeam().get()}) {
            if (const TeamListData* club = TeamListTBL::GetDataByTeamGroupTID(side->teamTID)) {
                side->teamGroupTID = club->teamGroupTID;
                side->teamUniformTID = club->teamUniform;
            }
        }
        LoadStadium("Stadium_Harborview");
        engine::Random::InitState(seed);
        StartLoaded(type);
        current = gm.get();
    }

    // The checks of a finished physical match beyond the box score's.
    void ExpectEveryPlayEnded() {
        ExpectFinishedMatch();
        EXPECT_EQ(PendingDefenseCalls(), 0u) << "delayed defence calls left waiting";
    }

    // The match ends and its figures go with it, as they do when the match scene unloads.
    void EndMatch() {
        std::vector<engine::Ref<engine::Object>> figures;
        if (gm->playerMgr)
            for (const auto* list : {&gm->playerMgr->listHomePlayer, &gm->playerMgr->listAwayPlayer})
                for (const PlayerHash& entry : *list)
                    if (entry.go) figures.push_back(entry.go);
        gm->Destroy();
        gm.reset();
        for (const engine::Ref<engine::Object>& figure : figures)
            if (figure) engine::Object::DestroyImmediate(figure);
    }

    long frames = 0;
    Match::GameManager* current = nullptr;
};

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

// Disabled: a whole physical match takes about ten minutes in the sanitizer build. Run with
// --gtest_also_run_disabled_tests in a release build.
TEST_F(PhysicalMatch, DISABLED_WatchedMatchesEndSoundlyAndRepeatWithTheSeed) {
    struct Case {
        uint64_t seed;
        int away;
        int home;
    };
    const Case cases[] = {{5, 1, 2}, {17, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Format("seed {0}, clubs {1} at {2}", c.seed, c.away, c.home));
        const std::string first = Play(PlayModuleType::SingleView, c.seed, c.away, c.home);
        ExpectEveryPlayEnded();
        EndMatch();
        if (c.seed != cases[0].seed) continue;
        EXPECT_EQ(Play(PlayModuleType::SingleView, c.seed, c.away, c.home), first);
        EndMatch();
    }
}

// Disabled with the watched matches, for the same reasons.
TEST_F(PhysicalMatch, DISABLED_PlayedMatchWithScriptedCommandsEndsSoundlyAndRepeats) {
    flow_test::ScriptedUser user(current);
    const std::string first = Play(PlayModuleType::SinglePlay, 91, 1, 2, std::ref(user));
    ExpectEveryPlayEnded();
    EXPECT_TRUE(user.paused && user.shifted && user.substituted && user.walked);
    EndMatch();
    flow_test::ScriptedUser again(current);
    EXPECT_EQ(Play(PlayModuleType::SinglePlay, 91, 1, 2, std::ref(again)), first);
}

// A league of 200 physical matches between the shipped clubs bats like a major league, within
// the spread 200 matches leave around the season's rates. Disabled for its length (see above).
TEST_F(PhysicalMatch, DISABLED_LeagueOfTwoHundredMatchesBatsInRealRanges) {
    constexpr int kClubs = 30;
    testing_support::LeagueTally line;
    for (int n = 0; n < 200; ++n) {
        const int away = n % kClubs + 1;
        const int home = (away + n / kClubs % (kClubs - 1)) % kClubs + 1;
        Play(PlayModuleType::SingleView, 7000u + static_cast<uint64_t>(n), away, home);
        ExpectEveryPlayEnded();
        line.Add(*gm->gameRecorder->awayTeam);
        line.Add(*gm->gameRecorder->homeTeam);
        line.games += 1;
        EndMatch();
    }
    ASSERT_GT(line.ab, 0);
    struct Range {
        const char* name;
        double value;
        double low;
        double high;
    };
    const Range ranges[] = {
        {"batting average", line.Average(), 0.225, 0.275},
        {"on-base", line.OnBase(), 0.295, 0.345},
        {"slugging", line.Slugging(), 0.360, 0.460},
        {"runs per team per game", line.RunsPerTeamGame(), 3.6, 5.4},
        {"strikeouts per plate appearance", line.StrikeOutRate(), 0.18, 0.26},
        {"walks per plate appearance", line.WalkRate(), 0.065, 0.105},
        {"home runs per plate appearance", line.HomeRunRate(), 0.020, 0.042},
    };
    for (const Range& r : ranges) {
        std::printf("%-34s %.4f  [%.3f, %.3f]\n", r.name, r.value, r.low, r.high);
        EXPECT_GE(r.value, r.low) << r.name;
        EXPECT_LE(r.value, r.high) << r.name;
    }
}

} // namespace
