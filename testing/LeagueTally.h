#pragma once
// The batting line of a run of matches, summed over the sides' batter records and the matches'
// situation logs, with the league rates a season is judged by.
#include "ball/BallManager.h"
#include "match/game/GameManager.h"
#include "match/game/GameUtil.h"
#include "match/live/GameInfo.h"
#include "match/live/GameSituation.h"
#include "match/records/PlayerRecorder.h"
#include "match/records/TeamRecorder.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/Instance.h"
#include "model/BatterRecord.h"

#include <cmath>

namespace testing_support {

struct LeagueTally {
    double games = 0, pa = 0, ab = 0, hits = 0, bases = 0, walks = 0, hbp = 0, sf = 0, so = 0, hr = 0, runs = 0;
    double stealTry = 0, stealSuccess = 0;
    double singles = 0, doubles = 0, triples = 0;
    // From the situation log: errors charged (pitchers' too), double plays turned, sacrifice flies.
    double errors = 0, doublePlays = 0, sacFlies = 0;
    // Pitches as they leave their flight (LeagueWatch): in the strike zone or not, swung at or
    // taken, met, fouled; hit batters, pitches in the dirt, wild pitches.
    double pitches = 0, zone = 0, swings = 0, zoneSwings = 0, outSwings = 0, contacts = 0, fouls = 0;
    double takenBalls = 0, takenStrikes = 0, hbpPitches = 0, dirt = 0, wild = 0;
    // Fair balls by launch angle (under 10 degrees, 10-25, 25-50, over 50), the angles' sum in
    // tenths of a degree, and by direction for the batter's hand: pulled, up the middle (within
    // 15 degrees of centre field) or the other way.
    double grounders = 0, liners = 0, flies = 0, popups = 0, launchTenths = 0;
    double pulled = 0, middle = 0, opposite = 0;
    // Balls caught in the air by the outfielders.
    double outfieldCatches = 0;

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
            if (entry->situation == Match::GameSituationType::SF) sacFlies += 1;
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
        {"triples", &LeagueTally::triples},   {"sacFlies", &LeagueTally::sacFlies},
        {"pitches", &LeagueTally::pitches},   {"zone", &LeagueTally::zone},
        {"swings", &LeagueTally::swings},     {"zoneSwings", &LeagueTally::zoneSwings},
        {"outSwings", &LeagueTally::outSwings}, {"contacts", &LeagueTally::contacts},
        {"fouls", &LeagueTally::fouls},       {"takenBalls", &LeagueTally::takenBalls},
        {"takenStrikes", &LeagueTally::takenStrikes}, {"hbpPitches", &LeagueTally::hbpPitches},
        {"dirt", &LeagueTally::dirt},         {"wild", &LeagueTally::wild},
        {"grounders", &LeagueTally::grounders}, {"liners", &LeagueTally::liners},
        {"flies", &LeagueTally::flies},       {"popups", &LeagueTally::popups},
        {"launchTenths", &LeagueTally::launchTenths}, {"pulled", &LeagueTally::pulled},
        {"middle", &LeagueTally::middle},     {"opposite", &LeagueTally::opposite},
        {"outfieldCatches", &LeagueTally::outfieldCatches},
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
    double SacFliesPerTeamGame() const { return sacFlies / (2 * games); }
    double FairBalls() const { return grounders + liners + flies + popups; }
    double LaunchAngle() const { return launchTenths / 10 / FairBalls(); }
    double PopUpShare() const { return popups / FairBalls(); }
    double PullShare() const { return pulled / FairBalls(); }
    double OutfieldPutOutsPerTeamGame() const { return outfieldCatches / (2 * games); }
    // Of the pitches that were not hit batters.
    double ZoneShare() const { return zone / (pitches - hbpPitches); }
    double ChaseRate() const { return outSwings / (pitches - hbpPitches - zone); }
};

// Counts a match's pitches and batted balls into a tally, watched after every frame: a pitch as
// it leaves its flight, a fair ball by its launch, an outfielder's catch as the play ends.
class LeagueWatch {
public:
    using GS = Match::GameStateType;
    LeagueWatch(const Match::GameManager& gm, LeagueTally& tally) : gm(gm), tally(tally) {}

    void AfterFrame() {
        const GS now = gm.GetGameState();
        if (last == GS::Throw && now != last) CountPitch(now);
        if (inPlay) FollowCatch(now);
        last = now;
    }

private:
    void CountPitch(GS to) {
        const Match::GameInfo* info = gm.gameInfo.get();
        if (!info) return;
        const bool hit = to == GS::Hit;
        // A wild pitch passes through the pitch's end to its own state in one step.
        if (!hit && to != GS::ThrowEnd && to != GS::ThrowWildPitch) return;
        LeagueTally& c = tally;
        c.pitches += 1;
        if (!hit && info->isHitByPitch()) {
            c.hbpPitches += 1;
            return;
        }
        const engine::Vector2 zero = gm.ballMgr ? gm.ballMgr->splineZeroPos : engine::Vector2();
        const bool inZone = Match::GameUtil::IsStrike(engine::Vector3(zero.x, zero.y, 0.0f));
        if (zero.y < 0.25f) c.dirt += 1;
        if (info->isWildPitch()) c.wild += 1;
        c.zone += inZone;
        if (hit || info->isSwing) {
            c.swings += 1;
            (inZone ? c.zoneSwings : c.outSwings) += 1;
            if (!hit) return;
            c.contacts += 1;
            if (info->isFoul()) {
                c.fouls += 1;
                return;
            }
            const float angle = info->LHValue();
            (angle < 10 ? c.grounders : angle < 25 ? c.liners : angle < 50 ? c.flies : c.popups) += 1;
            c.launchTenths += std::lround(angle * 10.0f);
            // The direction is negative toward the third-base line; a right-handed batter pulls that way.
            const Match::Team* batting = gm.attackTeam();
            const auto batter = batting ? batting->curBatter() : nullptr;
            const float toPull = batter && batter->isLeftHand ? info->LRValue() : -info->LRValue();
            (std::fabs(info->LRValue()) < 15.0f ? c.middle : toPull > 0 ? c.pulled : c.opposite) += 1;
            inPlay = true;
            catchRole = E_PLAYER_POSITION::ePP_NONE;
            return;
        }
        const Match::HitResult result = info->hitResult();
        if (result == Match::HitResult::Ball || result == Match::HitResult::Balls) c.takenBalls += 1;
        if (result == Match::HitResult::Strike || result == Match::HitResult::StrikeOut) c.takenStrikes += 1;
    }

    // A fly out caught by an outfielder, counted when the play is over: the catching fielder is
    // the one the catch was set up for.
    void FollowCatch(GS now) {
        namespace M = Vark::Mechanism;
        const M::DefenseManager* defense = M::Instance::DEFENSE_MANAGER;
        const M::DHitCatchManager* catches = defense ? defense->HIT_CATCH_MANAGER() : nullptr;
        if (catches && catches->SetupDone && catches->CatchPlayer()) catchRole = catches->CatchPlayerRole();
        if (now != GS::TurnEnd && now != GS::Ready2Hit && now != GS::BatterAdmission && now != GS::ChangeInning &&
            now != GS::GameEnd)
            return;
        inPlay = false;
        const bool flyOut = gm.gameInfo && gm.gameInfo->hitResult() == Match::HitResult::FlyOut;
        if (flyOut && (catchRole == E_PLAYER_POSITION::ePP_LF || catchRole == E_PLAYER_POSITION::ePP_CF ||
                       catchRole == E_PLAYER_POSITION::ePP_RF))
            tally.outfieldCatches += 1;
    }

    const Match::GameManager& gm;
    LeagueTally& tally;
    GS last = GS::None;
    bool inPlay = false;
    E_PLAYER_POSITION catchRole = E_PLAYER_POSITION::ePP_NONE;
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
    // The batting line, the fielding per team and game, the mix of hits, the batted balls' launch
    // and direction, the pitches (the last two only the physical league has).
    enum class Kind { Batting, Fielding, HitMix, BattedBall, Pitching };
    Kind kind;
    const char* name;
    double (*value)(const LeagueTally&);
    double low;
    double high;
    // Held by the league test; a measure not yet held is printed with its range.
    bool held = true;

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
    {LeagueRange::Kind::Fielding, "sacrifice flies per team per game",
     [](const LeagueTally& t) { return t.SacFliesPerTeamGame(); }, 0.15, 0.35},
    {LeagueRange::Kind::Fielding, "outfield putouts per team per game",
     [](const LeagueTally& t) { return t.OutfieldPutOutsPerTeamGame(); }, 6.0, 8.0},
    // The hit mix of a recent season: singles 14.1 % of plate appearances, doubles 4.5 %, triples 0.4 %.
    {LeagueRange::Kind::HitMix, "singles per plate appearance", [](const LeagueTally& t) { return t.SingleRate(); },
     0.135, 0.155},
    {LeagueRange::Kind::HitMix, "doubles per plate appearance", [](const LeagueTally& t) { return t.DoubleRate(); },
     0.040, 0.050},
    {LeagueRange::Kind::HitMix, "triples per plate appearance", [](const LeagueTally& t) { return t.TripleRate(); },
     0.0025, 0.0055},
    // Fair balls: the mean launch angle (about 12 degrees), the share over 50 degrees, the share
    // pulled (about 40 %).
    {LeagueRange::Kind::BattedBall, "mean launch angle of fair balls", [](const LeagueTally& t) { return t.LaunchAngle(); },
     10.0, 14.0},
    {LeagueRange::Kind::BattedBall, "pop-ups of fair balls", [](const LeagueTally& t) { return t.PopUpShare(); }, 0.05,
     0.08},
    {LeagueRange::Kind::BattedBall, "pulled fair balls", [](const LeagueTally& t) { return t.PullShare(); }, 0.36,
     0.44},
    // Pitches in the strike zone (about .48) and swings at those outside it (about .29).
    {LeagueRange::Kind::Pitching, "pitches in the zone", [](const LeagueTally& t) { return t.ZoneShare(); }, 0.44,
     0.52, false},
    {LeagueRange::Kind::Pitching, "swings at pitches out of the zone", [](const LeagueTally& t) { return t.ChaseRate(); },
     0.25, 0.33, false},
};

} // namespace testing_support
