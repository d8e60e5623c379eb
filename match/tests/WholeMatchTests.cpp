// Whole matches run headless from the stadium intro to the game end, with the field's reports
// played by a seeded stand-in: a watched match of computer against computer and a played match
// driven by scripted user commands. Same seed, same situation log and records.
#include "app/GameGlobal.h"
#include "ball/PlayerManager.h"
#include "match/Player.h"
#include "ball/BallManager.h"
#include "ball/BallPhysics.h"
#include "ball/BallPhysicsUtil.h"
#include "ball/Spline.h"
#include "match/tests/WholeMatchFixture.h"
#include "match/tests/WholeMatchScriptedUser.h"
#include "tables/DefaultCommonTBL.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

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
        // A wild pitch passes through the pitch's end to its own state in one step.
        if (to != GameStateType::ThrowEnd && to != GameStateType::ThrowWildPitch) return;
        if (info.isHitByPitch()) return;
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
    // Of all pitches, hit batters aside: about half are taken, and of those two in three are
    // balls, so a real pitcher's balls are a bit over a third of his pitches.
    const int pitches = taken + total.swings;
    const double ballShare = static_cast<double>(total.takenBalls) / pitches;
    const double contactShare = static_cast<double>(total.contacts) / total.swings;
    // Near real counts: near a third of the pitches called balls, three swings in four
    // meeting the ball, and more than eight hits a match (a major-league match has about 17).
    EXPECT_GE(ballShare, 0.30) << total.takenBalls << " balls of " << pitches << " pitches";
    EXPECT_LE(ballShare, 0.45) << total.takenBalls << " balls of " << pitches << " pitches";
    EXPECT_GE(static_cast<double>(total.takenBalls) / taken, 0.5)
        << total.takenBalls << " balls of " << taken << " taken";
    EXPECT_GE(contactShare, 0.70) << total.contacts << " contacts of " << total.swings << " swings";
    EXPECT_LE(contactShare, 0.90) << total.contacts << " contacts of " << total.swings << " swings";
    EXPECT_GT(total.inPlay, 3 * 9 * 3) << "fewer balls in play than a match's outs";
    EXPECT_GT(hits, 3 * 8) << "hits";
    EXPECT_GT(runs, 0) << "runs";
}

// The fair balls of watched matches leave the bat and fly like major-league batted balls: exit
// speeds mostly 30-50 m/s around 39, launch angles around 12 degrees in the league's shares of
// grounders, liners, flies and pop-ups, a hard fly carrying as far as a fence, and a chopper off
// the plate bouncing on to the infielders.
TEST_F(WholeMatch, BattedBallsLaunchAndCarryLikeRealOnes) {
    struct Launch {
        float speed, angle, carry, rebound;
    };
    std::vector<Launch> launches;
    for (uint64_t seed : {3u, 11u, 29u}) {
        NewData();
        data->setInfo->stadiumTID = 1001;
        engine::Random::InitState(seed);
        Start(PlayModuleType::SingleView);
        Run run;
        run.onState = [&](GameStateType from, GameStateType to) {
            if (from != GameStateType::Throw || to != GameStateType::Hit || info().isFoul()) return;
            const BallPhysics* flight = gm->ballMgr->ballPhysics.Get();
            ASSERT_NE(flight, nullptr);
            auto away = [](engine::Vector3 p) { return std::hypot(p.x, p.z); };
            launches.push_back({BallPhysicsUtil::ConvertForce(info().hitForce()) / BallPhysicsUtil::cfBallMass,
                                info().LHValue(), away(flight->GetImpactPosition(0)), away(flight->GetImpactPosition(1))});
        };
        run.driver = [this](GameStateType now, float inState) {
            if (now == GameStateType::PlayerCompare && inState > 1.0f) gm->SetGameState(GameStateType::Ready2Hit, false);
        };
        RunToEnd(run);
        gm->Destroy();
        gm.reset();
    }
    ASSERT_GT(launches.size(), 3u * 27u);
    auto share = [&](const std::function<bool(const Launch&)>& of) {
        return static_cast<double>(std::count_if(launches.begin(), launches.end(), of)) / launches.size();
    };
    auto mean = [&](float Launch::*field) {
        double sum = 0;
        for (const Launch& l : launches) sum += l.*field;
        return sum / launches.size();
    };
    // Shares of balls in play as the major leagues measure them.
    struct Range {
        const char* what;
        std::function<bool(const Launch&)> of;
        double min, max;
    };
    const Range shares[] = {
        {"exit speed 30-50 m/s", [](const Launch& l) { return l.speed >= 30 && l.speed <= 50; }, 0.85, 1.0},
        {"grounders, below 10 degrees", [](const Launch& l) { return l.angle < 10; }, 0.35, 0.52},
        {"liners, 10-25 degrees", [](const Launch& l) { return l.angle >= 10 && l.angle < 25; }, 0.17, 0.34},
        {"flies, 25-50 degrees", [](const Launch& l) { return l.angle >= 25 && l.angle < 50; }, 0.15, 0.32},
        {"pop-ups, above 50 degrees", [](const Launch& l) { return l.angle >= 50; }, 0.02, 0.12},
    };
    for (const Range& r : shares) {
        EXPECT_GE(share(r.of), r.min) << r.what;
        EXPECT_LE(share(r.of), r.max) << r.what;
    }
    EXPECT_GE(mean(&Launch::speed), 36.0);
    EXPECT_LE(mean(&Launch::speed), 42.0);
    EXPECT_GE(mean(&Launch::angle), 6.0);
    EXPECT_LE(mean(&Launch::angle), 18.0);
    // About 100 mph at 25-35 degrees comes down 105-135 m out; a ball driven into the ground
    // by the plate comes down again past 20 m.
    int drives = 0;
    for (const Launch& l : launches) {
        if (l.speed >= 42 && l.angle >= 25 && l.angle <= 35) {
            ++drives;
            EXPECT_GE(l.carry, 105.0f) << l.speed << " m/s at " << l.angle;
            EXPECT_LE(l.carry, 135.0f) << l.speed << " m/s at " << l.angle;
        }
        if (l.angle < -10) {
            EXPECT_GE(l.rebound, 20.0f) << l.speed << " m/s at " << l.angle;
        }
    }
    EXPECT_GE(drives, 3);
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
