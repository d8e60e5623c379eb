#pragma once
// The batting line of a run of simulated matches, summed over the sides' batter records, with
// the league rates a season is judged by.
#include "match/PlayerRecorder.h"
#include "match/TeamRecorder.h"
#include "model/BatterRecord.h"

namespace testing_support {

struct LeagueTally {
    double games = 0, pa = 0, ab = 0, hits = 0, bases = 0, walks = 0, hbp = 0, sf = 0, so = 0, hr = 0, runs = 0;
    double stealTry = 0, stealSuccess = 0;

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
            runs += get(Type::Runs);
            stealTry += get(Type::StealTry);
            stealSuccess += get(Type::StealSuccess);
        }
    }

    double Average() const { return hits / ab; }
    double OnBase() const { return (hits + walks + hbp) / (ab + walks + hbp + sf); }
    double Slugging() const { return bases / ab; }
    double RunsPerTeamGame() const { return runs / (2 * games); }
    double StrikeOutRate() const { return so / pa; }
    double WalkRate() const { return walks / pa; }
    double HomeRunRate() const { return hr / pa; }
    double StealSuccessRate() const { return stealSuccess / stealTry; }
};

} // namespace testing_support
