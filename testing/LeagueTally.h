#pragma once
// The batting line of a run of matches, summed over the sides' batter records and the matches'
// situation logs, with the league rates a season is judged by.
#include "match/live/GameSituation.h"
#include "match/records/PlayerRecorder.h"
#include "match/records/TeamRecorder.h"
#include "model/BatterRecord.h"

namespace testing_support {

struct LeagueTally {
    double games = 0, pa = 0, ab = 0, hits = 0, bases = 0, walks = 0, hbp = 0, sf = 0, so = 0, hr = 0, runs = 0;
    double stealTry = 0, stealSuccess = 0;
    double singles = 0, doubles = 0, triples = 0;
    // From the situation log: errors charged (pitchers' too) and double plays turned.
    double errors = 0, doublePlays = 0;

    void Add(const Match::TeamRecorder& team) {
        using Type = BatterRecord::Type;
        for (const auto& recorder : team.playerRecorders) {
            const BatterRecord& b = recorder->batterRecord;
            auto get = [&](Type type) { return static_cast<double>(b.GetRecord(type)); };
            pa += get(Type::Bat);
            ab += b.AB();
            hits += get(Type::Hit1) + get(Type::Hit2) + get(Type::Hit3) + get(Type::Homerun);
            bases += get(Type::Hit1) + 2 * get(Type::Hit2) + 3 * get(Type::Hit3) + 4 * get(Type::Homerun);
            walks += get(Type::Balls);
            hbp += get(Type::BallD);
            sf += get(Type::SacrificeHit);
            so += get(Type::StrikeOut);
            hr += get(Type::Homerun);
            singles += get(Type::Hit1);
            doubles += get(Type::Hit2);
            triples += get(Type::Hit3);
            runs += get(Type::Runs);
            stealTry += get(Type::StealTry);
            stealSuccess += get(Type::StealSuccess);
        }
    }

    void Add(const Match::GameSituation& log) {
        for (const auto& entry : log.lstInfo) {
            if (entry->situation == Match::GameSituationType::E) errors += entry->extraValue;
            if (entry->situation == Match::GameSituationType::GDP) doublePlays += 1;
        }
    }

    // Every counter by name, in a fixed order.
    struct Counter {
        const char* name;
        double LeagueTally::* value;
    };
    static constexpr Counter kCounters[] = {
        {"games", &LeagueTally::games},       {"pa", &LeagueTally::pa},
        {"ab", &LeagueTally::ab},             {"hits", &LeagueTally::hits},
        {"bases", &LeagueTally::bases},       {"walks", &LeagueTally::walks},
        {"hbp", &LeagueTally::hbp},           {"sf", &LeagueTally::sf},
        {"so", &LeagueTally::so},             {"hr", &LeagueTally::hr},
        {"runs", &LeagueTally::runs},         {"stealTry", &LeagueTally::stealTry},
        {"stealSuccess", &LeagueTally::stealSuccess}, {"errors", &LeagueTally::errors},
        {"doublePlays", &LeagueTally::doublePlays},
        {"singles", &LeagueTally::singles},   {"doubles", &LeagueTally::doubles},
        {"triples", &LeagueTally::triples},
    };

    // Every counter of the other tally added.
    void Add(const LeagueTally& other) {
        for (const Counter& c : kCounters) this->*c.value += other.*c.value;
    }

    double Average() const { return hits / ab; }
    double OnBase() const { return (hits + walks + hbp) / (ab + walks + hbp + sf); }
    double Slugging() const { return bases / ab; }
    double RunsPerTeamGame() const { return runs / (2 * games); }
    double StrikeOutRate() const { return so / pa; }
    double WalkRate() const { return walks / pa; }
    double HomeRunRate() const { return hr / pa; }
    double SingleRate() const { return singles / pa; }
    double DoubleRate() const { return doubles / pa; }
    double TripleRate() const { return triples / pa; }
    double StealSuccessRate() const { return stealSuccess / stealTry; }
    double ErrorsPerTeamGame() const { return errors / (2 * games); }
    double DoublePlaysPerTeamGame() const { return doublePlays / (2 * games); }
};

// The clubs of a league's match by its number: every ordered pair of the shipped clubs once,
// then again.
struct LeaguePair {
    int away;
    int home;
};
inline constexpr int kLeagueClubs = 30;
inline LeaguePair LeaguePairing(int match) {
    const int away = match % kLeagueClubs + 1;
    return {away, (away + match / kLeagueClubs % (kLeagueClubs - 1)) % kLeagueClubs + 1};
}

// A measure of the league line and the range a real season keeps it in.
struct LeagueRange {
    // The batting line, the fielding per team and game, the mix of hits.
    enum class Kind { Batting, Fielding, HitMix };
    Kind kind;
    const char* name;
    double (*value)(const LeagueTally&);
    double low;
    double high;

    bool Holds(double v) const { return low <= v && v <= high; }
};

// The real ranges every league of the game is held to (the simulator's, the physical one's).
inline constexpr LeagueRange kRealRanges[] = {
    {LeagueRange::Kind::Batting, "batting average", [](const LeagueTally& t) { return t.Average(); }, 0.240, 0.260},
    {LeagueRange::Kind::Batting, "on-base", [](const LeagueTally& t) { return t.OnBase(); }, 0.310, 0.330},
    {LeagueRange::Kind::Batting, "slugging", [](const LeagueTally& t) { return t.Slugging(); }, 0.390, 0.430},
    {LeagueRange::Kind::Batting, "runs per team per game", [](const LeagueTally& t) { return t.RunsPerTeamGame(); },
     4.2, 4.8},
    {LeagueRange::Kind::Batting, "strikeouts per plate appearance",
     [](const LeagueTally& t) { return t.StrikeOutRate(); }, 0.20, 0.24},
    {LeagueRange::Kind::Batting, "walks per plate appearance", [](const LeagueTally& t) { return t.WalkRate(); }, 0.08,
     0.09},
    {LeagueRange::Kind::Batting, "home runs per plate appearance", [](const LeagueTally& t) { return t.HomeRunRate(); },
     0.028, 0.034},
    // No attempt reads as no success.
    {LeagueRange::Kind::Batting, "stolen-base success",
     [](const LeagueTally& t) { return t.stealTry > 0 ? t.StealSuccessRate() : 0.0; }, 0.72, 0.82},
    {LeagueRange::Kind::Fielding, "errors per team per game", [](const LeagueTally& t) { return t.ErrorsPerTeamGame(); },
     0.4, 0.7},
    {LeagueRange::Kind::Fielding, "double plays per team per game",
     [](const LeagueTally& t) { return t.DoublePlaysPerTeamGame(); }, 0.6, 1.0},
    // The hit mix of real seasons (singles about 14-17% of plate appearances, triples 0.4-0.9%):
    // mis-hits fall in as soft singles, balls off the wall are mostly doubles.
    {LeagueRange::Kind::HitMix, "singles per plate appearance", [](const LeagueTally& t) { return t.SingleRate(); },
     0.14, 0.17},
    {LeagueRange::Kind::HitMix, "triples per plate appearance", [](const LeagueTally& t) { return t.TripleRate(); },
     0.004, 0.009},
};

} // namespace testing_support
