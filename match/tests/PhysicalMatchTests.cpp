// Whole physical matches: the engine's frame loop runs every phase, the figures' animators
// release the pitches and swing the bats, and the field's fielders and runners play and report
// every ball. Watched matches of computer against computer over seeds and club pairs, and a
// played match with scripted user commands; after each the box score adds up, every play has
// ended, no delayed defence call is left waiting, every actor stayed on the field, and the same
// seed and commands give the same log and records. Over the watched matches, the pitches leave
// the hand at a real release point, are called and met at real rates, and the batted balls
// launch and carry like real ones.
#include "ball/BallManager.h"
#include "ball/BallPhysics.h"
#include "ball/BallPhysicsUtil.h"
#include "figure/PlayerManager.h"
#include "match/team/Player.h"
#include "match/tests/WholeMatchScriptedUser.h"
#include "testing/PhysicalMatchFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using flow_test::GameStateType;
using flow_test::PlayModuleType;

using flow_test::PhysicalMatch;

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
};

// A fair ball as it leaves the bat: exit speed (m/s), launch angle (degrees), and how far from
// the plate it first and then again comes down (m).
struct Launch {
    float speed, angle, carry, rebound;
};

// The pitches and fair balls of watched matches, gathered as the states are entered: the
// pitcher's hand as each pitch is thrown, how each pitch ended, and each fair ball's launch.
struct WatchedSample {
    PitchTally tally;
    std::vector<engine::Vector3> releases;
    std::vector<Launch> launches;
    int hits = 0;
    int runs = 0;

    void OnState(GameStateType from, GameStateType to, const Match::GameManager& gm) {
        const Match::GameInfo& info = *gm.gameInfo;
        tally.OnState(from, to, info);
        if (to == GameStateType::Throw) {
            const Match::Player* pitcher = gm.playerMgr->GetPlayer(E_PLAYER_POSITION::ePP_P);
            EXPECT_NE(pitcher, nullptr) << "no pitcher as the pitch is thrown";
            if (pitcher) releases.push_back(pitcher->GetPitchHandPos());
        }
        if (from != GameStateType::Throw || to != GameStateType::Hit || info.isFoul()) return;
        const BallPhysics* flight = gm.ballMgr->ballPhysics.Get();
        EXPECT_NE(flight, nullptr) << "a fair ball without a flight";
        if (!flight) return;
        auto away = [](engine::Vector3 p) { return std::hypot(p.x, p.z); };
        launches.push_back({BallPhysicsUtil::ConvertForce(info.hitForce()) / BallPhysicsUtil::cfBallMass,
                            info.LHValue(), away(flight->GetImpactPosition(0)), away(flight->GetImpactPosition(1))});
    }
};

// The sample's figures, one line each, for the log of the run.
void PrintSample(const WatchedSample& sample) {
    const PitchTally& t = sample.tally;
    const int pitches = t.takenBalls + t.takenStrikes + t.swings;
    std::printf("pitches %d: balls %.3f, balls of taken %.3f, contact %.3f, in play %d, hits %d, runs %d\n", pitches,
                static_cast<double>(t.takenBalls) / pitches,
                static_cast<double>(t.takenBalls) / (t.takenBalls + t.takenStrikes),
                static_cast<double>(t.contacts) / t.swings, t.inPlay, sample.hits, sample.runs);
    double speed = 0, angle = 0;
    int grounders = 0, liners = 0, flies = 0, popups = 0, inSpeed = 0;
    for (const Launch& l : sample.launches) {
        speed += l.speed;
        angle += l.angle;
        inSpeed += l.speed >= 30 && l.speed <= 50;
        (l.angle < 10 ? grounders : l.angle < 25 ? liners : l.angle < 50 ? flies : popups) += 1;
    }
    const double n = static_cast<double>(sample.launches.size());
    std::printf("fair balls %zu: speed %.2f (30-50: %.3f), angle %.2f; grounders %.3f, liners %.3f, flies %.3f, "
                "pop-ups %.3f\n",
                sample.launches.size(), speed / n, inSpeed / n, angle / n, grounders / n, liners / n, flies / n,
                popups / n);
    float nearestRebound = 1e9f;
    for (const Launch& l : sample.launches) {
        if (l.speed >= 42 && l.angle >= 25 && l.angle <= 35)
            std::printf("  drive %.1f m/s at %.1f degrees: down %.1f m out\n", l.speed, l.angle, l.carry);
        if (l.angle < -10) nearestRebound = std::min(nearestRebound, l.rebound);
    }
    std::printf("  choppers come down again %.1f m out or more\n", nearestRebound);
    if (sample.releases.empty()) return;
    engine::Vector3 low = sample.releases.front(), high = low;
    float nearSide = 1e9f, farSide = 0;
    for (const engine::Vector3& r : sample.releases) {
        low = {std::min(low.x, r.x), std::min(low.y, r.y), std::min(low.z, r.z)};
        high = {std::max(high.x, r.x), std::max(high.y, r.y), std::max(high.z, r.z)};
        nearSide = std::min(nearSide, std::fabs(r.x));
        farSide = std::max(farSide, std::fabs(r.x));
    }
    std::printf("releases %zu: height %.2f-%.2f, from the plate %.2f-%.2f, aside %.2f-%.2f\n", sample.releases.size(),
                low.y, high.y, low.z, high.z, nearSide, farSide);
}

// Every pitch leaves the pitcher's hand where his delivery puts it at the release: a real
// release point, ahead of the rubber, above the mound and beside his body (a low release from
// below still clears the knee). One failure names the first pitch off it and how many were.
void ExpectRealReleasePoints(const std::vector<engine::Vector3>& releases) {
    int off = 0;
    std::string first;
    for (size_t i = 0; i < releases.size(); ++i) {
        const engine::Vector3 hand = releases[i];
        const bool real = hand.y >= 0.8f && hand.y <= 2.1f && hand.z >= 16.0f && hand.z <= 18.2f &&
                          std::fabs(hand.x) <= 1.2f && std::fabs(hand.x) >= 0.2f;
        if (real) continue;
        if (off++ == 0) first = engine::Format("pitch {0} released at {1}, {2}, {3}", i + 1, hand.x, hand.y, hand.z);
    }
    EXPECT_EQ(off, 0) << off << " of " << releases.size() << " pitches off a real release point; " << first;
}

// Balls and strikes are called on taken pitches, most swings make contact, balls are put in
// play, there are hits and runs are scored, as in real matches.
void ExpectRealPitchCounts(const WatchedSample& sample, int matches) {
    const PitchTally& total = sample.tally;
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
    EXPECT_GT(total.inPlay, matches * 9 * 3) << "fewer balls in play than a match's outs";
    EXPECT_GT(sample.hits, matches * 8) << "hits";
    EXPECT_GT(sample.runs, 0) << "runs";
}

// Fair balls leave the bat and fly like major-league batted balls: exit speeds mostly 30-50 m/s
// around 39, launch angles around 12 degrees in the league's shares of grounders, liners, flies
// and pop-ups, a hard fly carrying as far as a fence, and a chopper off the plate bouncing on to
// the infielders.
void ExpectRealLaunches(const std::vector<Launch>& launches, int matches) {
    ASSERT_GT(launches.size(), static_cast<size_t>(matches) * 27u);
    auto share = [&](const std::function<bool(const Launch&)>& of) {
        return static_cast<double>(std::count_if(launches.begin(), launches.end(), of)) / launches.size();
    };
    auto mean = [&](float Launch::* field) {
        double sum = 0;
        for (const Launch& l : launches) sum += l.*field;
        return sum / launches.size();
    };
    // Shares of balls in play as the major leagues measure them. The league holds them over 400
    // matches (grounders .44, liners .23, flies .26, pop-ups .06); three matches' 150 or so fair
    // balls carry about .035 of error on each, so these stay within two and a half of those.
    struct Range {
        const char* what;
        std::function<bool(const Launch&)> of;
        double min, max;
    };
    const Range shares[] = {
        {"exit speed 30-50 m/s", [](const Launch& l) { return l.speed >= 30 && l.speed <= 50; }, 0.85, 1.0},
        {"grounders, below 10 degrees", [](const Launch& l) { return l.angle < 10; }, 0.30, 0.55},
        {"liners, 10-25 degrees", [](const Launch& l) { return l.angle >= 10 && l.angle < 25; }, 0.14, 0.34},
        {"flies, 25-50 degrees", [](const Launch& l) { return l.angle >= 25 && l.angle < 50; }, 0.15, 0.35},
        {"pop-ups, above 50 degrees", [](const Launch& l) { return l.angle >= 50; }, 0.02, 0.12},
    };
    for (const Range& r : shares) {
        EXPECT_GE(share(r.of), r.min) << r.what << " of " << launches.size();
        EXPECT_LE(share(r.of), r.max) << r.what << " of " << launches.size();
    }
    EXPECT_GE(mean(&Launch::speed), 36.0);
    EXPECT_LE(mean(&Launch::speed), 42.0);
    EXPECT_GE(mean(&Launch::angle), 6.0);
    // The league holds the mean at 10-14 degrees and the grounders near .45 over 400 matches; a
    // sample of three matches (some 150 fair balls: about 2.5 degrees and .04 of error) stays
    // within two and a half of those errors.
    EXPECT_LE(mean(&Launch::angle), 20.0);
    // 94 mph (42 m/s) or more at 25-35 degrees comes down 100-135 m out (about 100 m at 94 mph
    // and 25 degrees, 120 m at 100 mph and 28); a ball driven into the ground by the plate comes
    // down again past 20 m.
    int drives = 0;
    for (const Launch& l : launches) {
        if (l.speed >= 42 && l.angle >= 25 && l.angle <= 35) {
            ++drives;
            EXPECT_GE(l.carry, 100.0f) << l.speed << " m/s at " << l.angle;
            EXPECT_LE(l.carry, 135.0f) << l.speed << " m/s at " << l.angle;
        }
        if (l.angle < -10) {
            EXPECT_GE(l.rebound, 20.0f) << l.speed << " m/s at " << l.angle;
        }
    }
    EXPECT_GE(drives, 3);
}

// The first pitches of a physical match fly from the pitcher's hand to the plate: the match
// follows each one while it is in the air and ends it only once it has come to the plate (or been
// hit there). Each frame of a pitch is kept to name where the ball was when its flight ended.
TEST_F(PhysicalMatch, PitchesFlyToThePlateBeforeThePitchEnds) {
    Begin(PlayModuleType::SingleView, 5, 1, 2);
    constexpr int kPitches = 3;
    int pitches = 0;
    float nearest = 1e9f, inThrow = 0.0f;
    std::string frames;
    GameStateType last = GameStateType::None;
    float inState = 0.0f;
    double before = engine::TimeControl::GameTimeDouble();
    testing_support::HeadlessMatch::Play(*gm, 60L * 600, [&](long) {
        const double after = engine::TimeControl::GameTimeDouble();
        const float dt = static_cast<float>(after - before);
        before = after;
        const GameStateType now = state();
        inState = now == last ? inState + dt : 0.0f;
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
        return pitches < kPitches;
    });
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
    {"Seed17Club3At4", 17, 3, 4, true},
    // A ground-rule double with runners on first and second in the 4th: the runner from second
    // scores, the others take two bases.
    {"Seed7114Club25At29", 7114, 25, 29, false},
};

INSTANTIATE_TEST_SUITE_P(PhysicalMatch, WatchedMatches, testing::ValuesIn(kWatched),
                         [](const testing::TestParamInfo<WatchedCase>& info) { return std::string(info.param.name); });

// Watched matches that, besides ending soundly each, make the sample of pitches and batted balls
// held to real rates.
const WatchedCase kSampled[] = {
    {"Seed5Club1At2", 5, 1, 2, false},
    {"Seed29Club12At25", 29, 12, 25, false},
    {"Seed41Club30At7", 41, 30, 7, false},
};

// Each match ends soundly, as a watched case does, played from a fresh start, and each home run's
// batter trots the bases base by base; over all of them the pitches leave the hand at real
// release points, are called and met at real rates, and the fair balls launch and carry like
// real ones.
TEST_F(PhysicalMatch, WatchedMatchesEndSoundlyPitchAndBatLikeRealOnes) {
    WatchedSample sample;
    for (const WatchedCase& c : kSampled) {
        SCOPED_TRACE(c.name);
        if (&c != kSampled) Restart();
        Play(PlayModuleType::SingleView, c.seed, c.away, c.home, nullptr,
             [&](GameStateType from, GameStateType to) { sample.OnState(from, to, *gm); });
        ExpectEveryPlayEnded();
        EXPECT_GT(Hits(), 0);
        sample.hits += Hits();
        sample.runs += info().awayScore() + info().homeScore();
        EndMatch();
    }
    // After each home run the batter is shown on first, second and third, then at home.
    EXPECT_FALSE(trots.empty());
    for (const std::vector<int>& trot : trots) EXPECT_EQ(trot, (std::vector<int>{1, 2, 3, 4}));
    const int matches = static_cast<int>(std::size(kSampled));
    PrintSample(sample);
    EXPECT_GT(sample.releases.size(), static_cast<size_t>(matches) * 27u * 2u * 3u);
    ExpectRealReleasePoints(sample.releases);
    ExpectRealPitchCounts(sample, matches);
    ExpectRealLaunches(sample.launches, matches);
}

// The user plays the away side with scripted commands (batting, bunting, stealing, pitching,
// pausing, shifting, substituting, walking a batter on purpose): the match ends soundly and, from
// a fresh start, repeats byte for byte under the same seed and commands. Swinging as the ball
// arrives, the user meets most pitches, as a batter does.
TEST_F(PhysicalMatch, PlayedMatchWithScriptedCommandsEndsSoundlyAndRepeats) {
    flow_test::ScriptedUser user(current);
    PitchTally userTally;
    const std::string first =
        Play(PlayModuleType::SinglePlay, 91, 1, 2, std::ref(user), [&](GameStateType from, GameStateType to) {
            if (gm->attackTeam() && gm->attackTeam()->isControl()) userTally.OnState(from, to, info());
        });
    ExpectEveryPlayEnded();
    EXPECT_TRUE(user.paused && user.shifted && user.substituted && user.walked);
    ASSERT_GT(userTally.swings, 27);
    const double contactShare = static_cast<double>(userTally.contacts) / userTally.swings;
    EXPECT_GE(contactShare, 0.5) << userTally.contacts << " contacts of " << userTally.swings << " swings";
    EXPECT_LE(contactShare, 0.95) << userTally.contacts << " contacts of " << userTally.swings << " swings";
    EndMatch();
    Restart();
    flow_test::ScriptedUser again(current);
    const std::string second = Play(PlayModuleType::SinglePlay, 91, 1, 2, std::ref(again));
    ExpectEveryPlayEnded();
    ExpectSameRun(first, second, "played");
    EndMatch();
}

} // namespace
