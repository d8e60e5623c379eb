#pragma once
// Totals over a side's player records and counts over the play-by-play log, for box-score checks.
#include "match/live/BaseRecord.h"
#include "match/live/GameScoreboard.h"
#include "match/live/GameSituation.h"
#include "match/live/ScoreInfo.h"
#include "match/records/GameRecorder.h"
#include "match/records/PlayerRecorder.h"
#include "match/records/TeamRecorder.h"
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace match_test {

inline int Sum(const Match::TeamRecorder& team, BatterRecord::Type type) {
    int total = 0;
    for (const auto& r : team.playerRecorders) total += r->batterRecord.GetRecord(type);
    return total;
}

inline int Sum(const Match::TeamRecorder& team, PitcherRecord::Type type) {
    int total = 0;
    for (const auto& r : team.playerRecorders) total += r->pitcherRecord.GetRecord(type);
    return total;
}

inline int CountIn(const Match::GameSituation& log, std::initializer_list<Match::GameSituationType> types) {
    int count = 0;
    for (const auto& entry : log.lstInfo)
        for (Match::GameSituationType t : types) count += entry->situation == t ? 1 : 0;
    return count;
}

// The box score of a finished match adds up: each side's runs, hits and walks agree between the
// scoreboard, its innings and the recorders; every batter's plate appearances add up; three outs
// a complete half inning and those of the last; one winner and one loser unless drawn; the log
// counts what the recorders count, sacrifices as the given situations. `outCount` is the outs of
// the last half. Answers the errors of both sides' scoreboard lines.
inline int ExpectBoxScoreAddsUp(const Match::GameScoreboard& board, const Match::GameRecorder& rec,
                                const Match::GameSituation& log, int outCount,
                                std::initializer_list<Match::GameSituationType> sacrifices) {
    using BType = BatterRecord::Type;
    using PType = PitcherRecord::Type;
    using Match::GameSituationType;
    struct Side {
        const char* name;
        const Match::TeamRecorder& team;
        const Match::ScoreInfo& innings;
        const Match::BaseRecord& line;
    };
    const Side sides[] = {{"away", *rec.awayTeam, board.awayInningScore(), *board.awayRecord()},
                          {"home", *rec.homeTeam, board.homeInningScore(), *board.homeRecord()}};
    int lineErrors = 0;
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        EXPECT_EQ(side.line.runs, side.innings.GetTotalScore());
        EXPECT_EQ(side.line.runs, Sum(side.team, BType::Runs));
        EXPECT_LE(Sum(side.team, BType::RBI), side.line.runs);
        EXPECT_EQ(side.line.hits, Sum(side.team, BType::Hit1) + Sum(side.team, BType::Hit2) +
                                      Sum(side.team, BType::Hit3) + Sum(side.team, BType::Homerun));
        EXPECT_EQ(side.line.balls, Sum(side.team, BType::Balls) + Sum(side.team, BType::BallD));
        lineErrors += side.line.errors;
        for (const auto& r : side.team.playerRecorders) {
            // The at-bats are the recorder's own count; AB() only derives them.
            const BatterRecord& b = r->batterRecord;
            EXPECT_EQ(b.GetRecord(BType::Bat), r->atBats + b.GetRecord(BType::Balls) + b.GetRecord(BType::BallD) +
                                                   b.GetRecord(BType::SacrificeHit))
                << r->cardTID;
            EXPECT_EQ(r->atBats, b.AB()) << r->cardTID;
            EXPECT_GE(b.GetRecord(BType::StealTry), b.GetRecord(BType::StealSuccess)) << r->cardTID;
        }
    }
    const int before = 3 * (board.inning() - 1);
    const bool endedInTop = board.inningType() == Match::InningType::Top;
    EXPECT_EQ(Sum(*rec.homeTeam, PType::Outs), before + (endedInTop ? outCount : 3));
    EXPECT_EQ(Sum(*rec.awayTeam, PType::Outs), before + (endedInTop ? 0 : outCount));

    const bool drawn = board.awayScore() == board.homeScore();
    EXPECT_EQ(Sum(*rec.awayTeam, PType::Win) + Sum(*rec.homeTeam, PType::Win), drawn ? 0 : 1);
    EXPECT_EQ(Sum(*rec.awayTeam, PType::Lose) + Sum(*rec.homeTeam, PType::Lose), drawn ? 0 : 1);

    auto both = [&](BType type) { return Sum(*rec.awayTeam, type) + Sum(*rec.homeTeam, type); };
    EXPECT_EQ(CountIn(log, {GameSituationType::HIT}), both(BType::Hit1));
    EXPECT_EQ(CountIn(log, {GameSituationType::HIT_2B}), both(BType::Hit2));
    EXPECT_EQ(CountIn(log, {GameSituationType::HIT_3B}), both(BType::Hit3));
    EXPECT_EQ(CountIn(log, {GameSituationType::HR}), both(BType::Homerun));
    EXPECT_EQ(CountIn(log, {GameSituationType::BB}), both(BType::Balls));
    EXPECT_EQ(CountIn(log, {GameSituationType::HBP}), both(BType::BallD));
    EXPECT_EQ(CountIn(log, {GameSituationType::SO}), both(BType::StrikeOut));
    EXPECT_EQ(CountIn(log, sacrifices), both(BType::SacrificeHit));
    EXPECT_EQ(CountIn(log, {GameSituationType::SB}), both(BType::StealSuccess));
    EXPECT_EQ(CountIn(log, {GameSituationType::SB, GameSituationType::CS}), both(BType::StealTry));
    return lineErrors;
}

// What the bases showed over a match, by side (away first), counted by whoever watched it play:
// the plate appearances as they ended, the runners left on base as the halves ended, and the
// runners put on base without batting (extra innings).
struct BaseLedger {
    int plateAppearances[2] = {};
    int leftOnBase[2] = {};
    int placed[2] = {};
};

// The box-score proof: every batter who came to the plate (and every runner placed on base)
// scored, was left on base or was put out, and the recorders count the plate appearances that
// ended. A runner lost from the bases breaks it.
inline void ExpectEveryRunnerAccountedFor(const Match::GameScoreboard& board, const Match::GameRecorder& rec,
                                          const BaseLedger& ledger) {
    using BType = BatterRecord::Type;
    using PType = PitcherRecord::Type;
    struct Side {
        const char* name;
        const Match::TeamRecorder& batting;
        const Match::TeamRecorder& fielding;
        int runs;
    };
    const Side sides[] = {{"away", *rec.awayTeam, *rec.homeTeam, board.awayScore()},
                          {"home", *rec.homeTeam, *rec.awayTeam, board.homeScore()}};
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(sides[s].name);
        const int plateAppearances = Sum(sides[s].batting, BType::Bat);
        EXPECT_EQ(plateAppearances, ledger.plateAppearances[s]);
        EXPECT_EQ(plateAppearances + ledger.placed[s],
                  sides[s].runs + ledger.leftOnBase[s] + Sum(sides[s].fielding, PType::Outs))
            << "runs " << sides[s].runs << ", left on base " << ledger.leftOnBase[s];
    }
}

} // namespace match_test
