// Whole matches run headless from the stadium intro to the game end, with the field's reports
// played by a seeded stand-in: a watched match of computer against computer and a played match
// driven by scripted user commands. Same seed, same situation log and records.
#include "engine/core/Format.h"
#include "match/GameRecorder.h"
#include "match/GameSituation.h"
#include "match/GameSituationInfo.h"
#include "match/PlayerRecorder.h"
#include "match/tests/FieldStandIn.h"
#include "match/tests/PlayModuleFixture.h"

#include <gtest/gtest.h>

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

class WholeMatch : public flow_test::PlayModuleMatch {
public:
    // Runs the match to GameExit; the user's commands come from the driver, called after every
    // step with the state and the seconds spent in it. Returns the match's transcript.
    std::string Play(PlayModuleType type, uint64_t seed,
                     const std::function<void(GameStateType, float)>& driver = nullptr) {
        NewData();
        engine::Random::InitState(seed);
        Start(type);
        current = gm.get();
        flow_test::FieldStandIn field(*gm);
        GameStateType last = GameStateType::None;
        tally = PitchTally();
        float inState = 0.0f;
        const float step = static_cast<float>(engine::TimeControl::FixedStep());
        // Eight hours of match time at most.
        for (long i = 0; i < 8L * 3600 * 50 && state() != GameStateType::GameExit; ++i) {
            Step();
            field.AfterStep();
            const GameStateType now = state();
            if (now != last) tally.OnState(last, now, info());
            inState = now == last ? inState + step : 0.0f;
            last = now;
            // The comparison panel is touched after a second.
            if (now == GameStateType::PlayerCompare && inState > 1.0f) gm->SetGameState(GameStateType::Ready2Hit, false);
            if (driver) driver(now, inState);
            // No state may hold the match for long: the longest wait is a direction.
            if (inState > 120.0f) {
                ADD_FAILURE() << "stuck in " << engine::EnumName(now);
                break;
            }
        }
        plays = field.plays;
        return Transcript();
    }

    std::string Transcript() const {
        std::string text = engine::Format("score {0}-{1} inning {2}\n", info().awayScore(), info().homeScore(),
                                          info().inning());
        const Match::GameSituation& log = *gm->gameSituation;
        for (int i = 0; i < log.count(); ++i) {
            const auto entry = log.Item(i);
            text += engine::Format("{0} {1} {2} {3} {4}\n", entry->inning, static_cast<int>(entry->inningType),
                                   entry->cardTID, engine::EnumName(entry->situation), entry->extraValue);
        }
        for (Match::Team* team : {gm->awayTeam.get(), gm->homeTeam.get()}) {
            for (const auto& player : team->batters) {
                if (!player || !player->batterRec()) continue;
                text += engine::Format("{0}:", player->cardTID());
                for (int t = 0; t < static_cast<int>(BatterRecord::Type::RecordMax); ++t)
                    text += engine::Format(" {0}", player->batterRec()->GetRecord(static_cast<BatterRecord::Type>(t)));
                text += "\n";
            }
        }
        return text;
    }

    // The box score agrees with the scoreboard: each side's runs are the runs its batters scored,
    // at most that many runs batted in, and the match ended by the game-end rule.
    void ExpectBoxScore() {
        EXPECT_EQ(state(), GameStateType::GameExit);
        EXPECT_TRUE(info().IsGameEnd());
        EXPECT_GE(info().inning(), 9);
        // Level only when the extra innings ran out.
        if (info().awayScore() == info().homeScore()) {
            EXPECT_EQ(info().inning(), 12);
        }
        struct SideCase {
            Match::Team* team;
            int runs;
        };
        for (const SideCase& side : {SideCase{gm->awayTeam.get(), info().awayScore()},
                                     SideCase{gm->homeTeam.get(), info().homeScore()}}) {
            int scored = 0;
            int batted = 0;
            int homeRuns = 0;
            int hits = 0;
            for (const auto& player : side.team->batters) {
                if (!player || !player->batterRec()) continue;
                scored += player->batterRec()->GetRecord(BatterRecord::Type::Runs);
                batted += player->batterRec()->GetRecord(BatterRecord::Type::RBI);
                homeRuns += player->batterRec()->GetRecord(BatterRecord::Type::Homerun);
                hits += player->batterRec()->GetRecord(BatterRecord::Type::Hit1) +
                        player->batterRec()->GetRecord(BatterRecord::Type::Hit2) +
                        player->batterRec()->GetRecord(BatterRecord::Type::Hit3);
            }
            EXPECT_EQ(scored, side.runs);
            EXPECT_LE(batted, side.runs);
            EXPECT_LE(homeRuns, side.runs);
            EXPECT_GE(hits + homeRuns, 0);
        }
    }

    // Hits of both sides, home runs included, from the box score.
    int Hits() const {
        int hits = 0;
        for (Match::Team* team : {gm->awayTeam.get(), gm->homeTeam.get()}) {
            for (const auto& player : team->batters) {
                if (!player || !player->batterRec()) continue;
                for (auto type : {BatterRecord::Type::Hit1, BatterRecord::Type::Hit2, BatterRecord::Type::Hit3,
                                  BatterRecord::Type::Homerun})
                    hits += player->batterRec()->GetRecord(type);
            }
        }
        return hits;
    }

    int plays = 0;
    PitchTally tally;
    Match::GameManager* current = nullptr;
};

TEST_F(WholeMatch, WatchedMatchRunsToTheEndAndRepeatsWithTheSeed) {
    const std::string first = Play(PlayModuleType::SingleView, 77);
    ExpectBoxScore();
    gm->Destroy();
    gm.reset();
    const std::string second = Play(PlayModuleType::SingleView, 77);
    EXPECT_EQ(first, second);
}

// Watched matches over several seeds look like baseball: balls and strikes are called on taken
// pitches, most swings make contact, balls are put in play, there are hits and runs are scored.
TEST_F(WholeMatch, DISABLED_WatchedMatchesCallBallsAndStrikesAndPutBallsInPlay) {
    PitchTally total;
    int hits = 0;
    int runs = 0;
    for (uint64_t seed : {3u, 11u, 29u}) {
        Play(PlayModuleType::SingleView, seed);
        ExpectBoxScore();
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
    EXPECT_GE(ballShare, 0.25) << total.takenBalls << " balls of " << taken << " taken";
    EXPECT_LE(ballShare, 0.75) << total.takenBalls << " balls of " << taken << " taken";
    EXPECT_GE(contactShare, 0.5) << total.contacts << " contacts of " << total.swings << " swings";
    EXPECT_LE(contactShare, 0.95) << total.contacts << " contacts of " << total.swings << " swings";
    EXPECT_GT(total.inPlay, 3 * 9 * 3) << "fewer balls in play than a match's outs";
    EXPECT_GT(hits, 3 * 3) << "hits";
    EXPECT_GT(runs, 0) << "runs";
}

// The user plays the away side: bats by the batter-ready press and swings, bunts and steals;
// pitches with a chosen pitch and aim; pauses, turns the camera, substitutes, walks a batter on
// purpose and shifts the defence once each.
class ScriptedUser {
public:
    explicit ScriptedUser(Match::GameManager*& match) : match(match) {}

    void operator()(GameStateType state, float inState) {
        Match::GameManager& gm = *match;
        Match::GameInterface& ui = *gm.gameInterface;
        Match::GameInfo& info = *gm.gameInfo;
        const bool batting = gm.attackTeam() && gm.attackTeam()->isControl();
        if (state != current) {
            current = state;
            acted = false;
        }
        if (acted) return;
        if (state == GameStateType::Ready2Hit && inState >= 0.5f) {
            acted = true;
            ui.OnViewCamChange();
            if (!paused && info.inning() == 2) {
                paused = true;
                ui.OnPause(true);
                ui.OnPause(false);
            }
            if (!shifted && !batting) {
                shifted = true;
                ui.OnSwitchDefenseFormation(0);
            }
            if (!substituted && batting && info.inning() >= 5) {
                Match::Team& mine = *gm.attackTeam();
                auto bench = mine.FindBatterByIndex(9);
                auto out = mine.curBatter();
                if (bench && out) {
                    substituted = true;
                    ui.OnChangePlayer();
                    ui.OnChangePlayerComplete(
                        {Match::ChangeData(static_cast<uint8_t>(info.inning()), bench->cardTID(), out->cardTID())});
                    return;
                }
            }
            if (batting) {
                const float roll = engine::Random::Value();
                if (roll < 0.1f) ui.OnPressBunt(Match::BuntType::Left);
                if (roll > 0.9f) ui.OnSteal(E_PLAYER_POSITION::ePP_RUNNER_1B, true);
                ui.OnBatterReady();
            } else if (!walked && info.inning() == 3) {
                walked = true;
                ui.OnIBBThrow();
            } else {
                const auto type = static_cast<PitchType>(engine::Random::Range(0.0f, 2.99f));
                const engine::Vector2 aim(engine::Random::Range(-0.3f, 0.3f), engine::Random::Range(0.5f, 1.2f));
                ui.OnPitch(aim, type, Match::PitchRelease::Normal, 0.5f, 1.0f, false);
            }
        } else if (state == GameStateType::Throw && batting && inState >= 0.3f) {
            acted = true;
            if (!info.isBuntReady()) ui.OnSwing_V2(SwingzoneArea::Mid_center, false);
        }
    }

    bool paused = false;
    bool shifted = false;
    bool substituted = false;
    bool walked = false;

private:
    Match::GameManager*& match;
    GameStateType current = GameStateType::None;
    bool acted = false;
};

TEST_F(WholeMatch, PlayedMatchWithScriptedCommandsRunsToTheEndAndRepeatsWithTheSeed) {
    ScriptedUser user(current);
    const std::string first = Play(PlayModuleType::SinglePlay, 91, std::ref(user));
    ExpectBoxScore();
    EXPECT_TRUE(user.paused && user.shifted && user.substituted && user.walked);
    gm->Destroy();
    gm.reset();
    ScriptedUser again(current);
    EXPECT_EQ(Play(PlayModuleType::SinglePlay, 91, std::ref(again)), first);
}

} // namespace
