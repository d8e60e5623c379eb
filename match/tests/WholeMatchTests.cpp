// Whole matches run headless from the stadium intro to the game end, with the field's reports
// played by a seeded stand-in: a watched match of computer against computer and a played match
// driven by scripted user commands. Same seed, same situation log and records.
#include "app/GameGlobal.h"
#include "ball/PlayerManager.h"
#include "match/Player.h"
#include "ball/BallManager.h"
#include "ball/Spline.h"
#include "match/tests/WholeMatchFixture.h"
#include "match/tests/WholeMatchScriptedUser.h"
#include "tables/DefaultCommonTBL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using flow_test::GameStateType;
using flow_test::PlayModuleType;

// How the pitches of a match ended, counted as the states are entered.
struct PitchTally {
    int takenBalls = 0;
    int takenStrikes = 0;
    int swings = 0;
    int contacts = 0;
    int inPlay = 0;

    void OnState(GameStateType from, GameStateType to, const Match::GameInfo& info) {
        if (from != GameStateType::Throw) return;
        if (to == GameStateType::Hit) {
            ++swings;
            ++contacts;
            if (!info.isFoul()) ++inPlay;
            return;
        }
        if (to != GameStateType::ThrowEnd || info.isHitByPitch()) return;
        if (info.isSwing) {
            ++swings;
            return;
        }
        const Match::HitResult result = info.hitResult();
        if (result == Match::HitResult::Ball || result == Match::HitResult::Balls) ++takenBalls;
        if (result == Match::HitResult::Strike || result == Match::HitResult::StrikeOut) ++takenStrikes;
    }

    void Add(const PitchTally& other) {
        takenBalls += other.takenBalls;
        takenStrikes += other.takenStrikes;
        swings += other.swings;
        contacts += other.contacts;
        inPlay += other.inPlay;
    }
};

class WholeMatch : public flow_test::WholeMatchFixture {
public:
    // Runs the match to GameExit; the user's commands come from the driver, called after every
    // step with the state and the seconds spent in it. Returns the match's transcript.
    std::string Play(PlayModuleType type, uint64_t seed,
                     const std::function<void(GameStateType, float)>& driver = nullptr) {
        NewData();
        // A stadium with formation rows: the fielders take their spots before each pitch.
        data->setInfo->stadiumTID = 1001;
        engine::Random::InitState(seed);
        Start(type);
        current = gm.get();
        tally = PitchTally();
        userTally = PitchTally();
        Run run;
        run.onState = [this](GameStateType from, GameStateType to) {
            tally.OnState(from, to, info());
            if (gm->attackTeam() && gm->attackTeam()->isControl()) userTally.OnState(from, to, info());
        };
        run.driver = [this, &driver](GameStateType now, float inState) {
            // The comparison panel is touched after a second.
            if (now == GameStateType::PlayerCompare && inState > 1.0f) gm->SetGameState(GameStateType::Ready2Hit, false);
            if (driver) driver(now, inState);
        };
        plays = RunToEnd(run);
        return SituationLog() + BatterRecords();
    }

    int plays = 0;
    PitchTally tally;
    // The pitches the user's side batted.
    PitchTally userTally;
    Match::GameManager* current = nullptr;
};

TEST_F(WholeMatch, WatchedMatchRunsToTheEndAndRepeatsWithTheSeed) {
    const std::string first = Play(PlayModuleType::SingleView, 77);
    ExpectFinishedMatch();
    gm->Destroy();
    gm.reset();
    const std::string second = Play(PlayModuleType::SingleView, 77);
    EXPECT_EQ(first, second);
}

// Every pitch of a watched match leaves the pitcher's hand where his delivery puts it at the
// release: a real release point, ahead of the rubber, above the mound and beside his body (a
// low release from below still clears the knee).
TEST_F(WholeMatch, PitchesLeaveTheHandAtARealReleasePoint) {
    int pitches = 0;
    NewData();
    data->setInfo->stadiumTID = 1001;
    engine::Random::InitState(3);
    Start(PlayModuleType::SingleView);
    Run run;
    run.onState = [&](GameStateType, GameStateType to) {
        if (to != GameStateType::Throw) return;
        Match::Player* pitcher = gm->playerMgr->GetPlayer(E_PLAYER_POSITION::ePP_P);
        ASSERT_NE(pitcher, nullptr);
        const engine::Vector3 hand = pitcher->GetPitchHandPos();
        ++pitches;
        EXPECT_GE(hand.y, 0.8f);
        EXPECT_LE(hand.y, 2.1f);
        EXPECT_GE(hand.z, 16.0f);
        EXPECT_LE(hand.z, 18.2f);
        EXPECT_LE(std::fabs(hand.x), 1.2f);
        EXPECT_GE(std::fabs(hand.x), 0.2f);
    };
    run.driver = [this](GameStateType now, float inState) {
        if (now == GameStateType::PlayerCompare && inState > 1.0f) gm->SetGameState(GameStateType::Ready2Hit, false);
    };
    RunToEnd(run);
    EXPECT_GT(pitches, 27 * 2 * 3);
}

// Watched matches over several seeds look like baseball: balls and strikes are called on taken
// pitches, most swings make contact, balls are put in play, there are hits and runs are scored.
TEST_F(WholeMatch, WatchedMatchesCallBallsAndStrikesAndPutBallsInPlay) {
    PitchTally total;
    int hits = 0;
    int runs = 0;
    for (uint64_t seed : {3u, 11u, 29u}) {
        Play(PlayModuleType::SingleView, seed);
        ExpectFinishedMatch();
        total.Add(tally);
        hits += Hits();
        runs += info().awayScore() + info().homeScore();
        gm->Destroy();
        gm.reset();
    }
    const int taken = total.takenBalls + total.takenStrikes;
    ASSERT_GT(taken, 0);
    ASSERT_GT(total.swings, 0);
    const double ballShare = static_cast<double>(total.takenBalls) / taken;
    const double contactShare = static_cast<double>(total.contacts) / total.swings;
    // Near real counts: over a third of the taken pitches called balls, three swings in four
    // meeting the ball, and more than eight hits a match (a major-league match has about 17).
    EXPECT_GE(ballShare, 0.30) << total.takenBalls << " balls of " << taken << " taken";
    EXPECT_LE(ballShare, 0.45) << total.takenBalls << " balls of " << taken << " taken";
    EXPECT_GE(contactShare, 0.70) << total.contacts << " contacts of " << total.swings << " swings";
    EXPECT_LE(contactShare, 0.90) << total.contacts << " contacts of " << total.swings << " swings";
    EXPECT_GT(total.inPlay, 3 * 9 * 3) << "fewer balls in play than a match's outs";
    EXPECT_GT(hits, 3 * 8) << "hits";
    EXPECT_GT(runs, 0) << "runs";
}

TEST_F(WholeMatch, PlayedMatchWithScriptedCommandsRunsToTheEndAndRepeatsWithTheSeed) {
    flow_test::ScriptedUser user(current);
    const std::string first = Play(PlayModuleType::SinglePlay, 91, std::ref(user));
    ExpectFinishedMatch();
    EXPECT_TRUE(user.paused && user.shifted && user.substituted && user.walked);
    // Swinging as the ball arrives, the user meets most pitches, as a batter does.
    ASSERT_GT(userTally.swings, 27);
    const double contactShare = static_cast<double>(userTally.contacts) / userTally.swings;
    EXPECT_GE(contactShare, 0.5) << userTally.contacts << " contacts of " << userTally.swings << " swings";
    EXPECT_LE(contactShare, 0.95) << userTally.contacts << " contacts of " << userTally.swings << " swings";
    gm->Destroy();
    gm.reset();
    flow_test::ScriptedUser again(current);
    EXPECT_EQ(Play(PlayModuleType::SinglePlay, 91, std::ref(again)), first);
}

} // namespace
