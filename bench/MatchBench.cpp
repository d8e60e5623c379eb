// Whole physical matches headless: computer against computer in the watched module, through the
// engine's frame loop with every phase (the figures' animators, the fielders and runners, the
// ball over the stadium's collision set), each from the stadium intro to the game end. Prints
// the simulated match time over the wall time, the presentation's share of that wall time and
// matches per minute on one core, then the batting line of the run's league. Targets: 1,000 times
// real time or more; the presentation 10 % of the frame time or less.
//
// MatchBench [matches] [first seed] [first match]: match k of the run plays under seed
// first seed + k, its clubs paired as the league pairs them for match number first match + k
// (every ordered pair once, then again). The last line holds the run's raw counts, for summing
// the runs of several processes (tools/physical_league.py).
#include "app/AssetManager.h"
#include "ball/BallManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "figure/PlayerManager.h"
#include "match/game/GameManager.h"
#include "match/game/GameUtil.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/live/GameScoreboard.h"
#include "match/live/GameSituation.h"
#include "match/live/GameSituationInfo.h"
#include "match/loading/DataManager.h"
#include "match/loading/RescLoader.h"
#include "match/loading/SetUpCheck.h"
#include "match/records/GameRecorder.h"
#include "match/records/PlayerRecorder.h"
#include "match/records/TeamRecorder.h"
#include "mechanism/behaviours/StateBehaviourTypes.h"
#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "net/GameKeeper.h"
#include "presentation/PresentationTime.h"
#include "tables/TableManager.h"
#include "testing/HeadlessMatch.h"
#include "testing/LeagueTally.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace {

// The presentation's tally and the matches' wall time on one cheap counter: the time-stamp counter
// where there is one.
uint64_t Ticks() {
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
}

// Running counts: wild pitches with runners on, those on which a runner advanced and the bases
// taken, and the runner on third on
// outfield flies caught with fewer than two out, by the catch's distance from home (under 60 m,
// 60-70, 70-80, 80-90, 90 and more): sent home, scored, thrown out.
struct RunCounts {
    static constexpr int kDepths = 5;
    double wildOn = 0, wildAdvanced = 0, wildBases = 0;
    double tagFlies[kDepths] = {}, tagSent[kDepths] = {}, tagScored[kDepths] = {}, tagOut[kDepths] = {};
    void Add(const RunCounts& o) {
        wildOn += o.wildOn, wildAdvanced += o.wildAdvanced, wildBases += o.wildBases;
        for (int i = 0; i < kDepths; ++i)
            tagFlies[i] += o.tagFlies[i], tagSent[i] += o.tagSent[i], tagScored[i] += o.tagScored[i],
                tagOut[i] += o.tagOut[i];
    }
};

// Follows one play's runners from its start to its end.
class RunWatch {
public:
    using GS = Match::GameStateType;
    void Frame(GS last, GS now, RunCounts& c) {
        namespace M = Vark::Mechanism;
        const M::OffenseManager* offense = M::Instance::OFFENSE_MANAGER;
        const M::InfoContainer* info = M::Instance::INFO_CONTAINER;
        if (!offense || !info) return;
        if (now != last && (now == GS::Hit || now == GS::ThrowWildPitch)) {
            wild = now == GS::ThrowWildPitch;
            outs = info->outCount;
            watching = true;
            depth = -1;
            sent = scored = out = false;
            any = false;
            for (int slot = 1; slot <= 3; ++slot) {
                runners[slot] = offense->GetRunner(slot);
                start[slot] = runners[slot] ? static_cast<int>(runners[slot]->currentBase()) : 0;
                any = any || runners[slot];
            }
            wasDeciding = false;
            if (wild && any) c.wildOn += 1;
        }
        if (!watching) return;
        if (now == GS::TurnEnd || now == GS::Ready2Hit || now == GS::BatterAdmission || now == GS::ChangeInning ||
            now == GS::GameEnd) {
            Finish(c);
            return;
        }
        const M::RunnerAI* third = runners[3];
        if (!wild && third && outs < 2 && depth < 0) {
            const bool deciding =
                offense->decisionSetup && offense->decisionType == M::RunnerDecisionType::CatchTime;
            if (wasDeciding && !deciding && offense->isCatch) {
                using H = M::HITBALL_CATCH_TYPE;
                const H type = info->hitBallCatchType;
                const M::DefenseManager* defense = M::Instance::DEFENSE_MANAGER;
                const M::DHitCatchManager* hit = defense ? defense->HIT_CATCH_MANAGER() : nullptr;
                if (hit && (type == H::EasyOutfieldFly_Short || type == H::EasyOutfieldFly_Long ||
                            type == H::HardOutfieldFly)) {
                    const engine::Vector3 at = hit->CatchPos();
                    const float d = std::sqrt(at.x * at.x + at.z * at.z);
                    depth = d < 60 ? 0 : d < 70 ? 1 : d < 80 ? 2 : d < 90 ? 3 : 4;
                }
            }
            wasDeciding = deciding;
        }
        if (depth >= 0 && third) {
            sent = sent || third->runState() == M::runDirection::RunToH;
            scored = scored || third->isScore();
            out = out || third->isOut();
        }
        if (wild)
            for (int slot = 1; slot <= 3; ++slot)
                if (const M::RunnerAI* r = runners[slot]) {
                    const int at = r->isScore() ? 4 : static_cast<int>(r->currentBase());
                    if (!r->isOut() && at > reached[slot]) reached[slot] = at;
                }
    }

private:
    void Finish(RunCounts& c) {
        watching = false;
        if (wild) {
            int bases = 0;
            for (int slot = 1; slot <= 3; ++slot)
                if (runners[slot] && reached[slot] > start[slot]) bases += reached[slot] - start[slot];
            c.wildBases += bases;
            c.wildAdvanced += bases > 0;
        }
        if (depth >= 0) {
            c.tagFlies[depth] += 1;
            c.tagSent[depth] += sent;
            c.tagScored[depth] += scored && !out;
            c.tagOut[depth] += sent && out;
        }
        for (int slot = 1; slot <= 3; ++slot) reached[slot] = 0, runners[slot] = nullptr;
        depth = -1;
    }
    const Vark::Mechanism::RunnerAI* runners[4] = {};
    int start[4] = {}, reached[4] = {};
    bool watching = false, wild = false, any = false, wasDeciding = false;
    bool sent = false, scored = false, out = false;
    int outs = 0, depth = -1;
};

// Counts the pitches and the plays' runners of the match it watches, after the match's own ticks.
class MatchWatch {
public:
    MatchWatch(Match::GameManager& gm, testing_support::LeagueTally& pitches, RunCounts& runs)
        : gm(gm), pitches(gm, pitches), runs(runs) {}
    void AfterLateUpdate() {
        const Match::GameStateType now = gm.GetGameState();
        pitches.AfterFrame();
        watch.Frame(last, now, runs);
        last = now;
    }

private:
    Match::GameManager& gm;
    testing_support::LeagueWatch pitches;
    RunCounts& runs;
    RunWatch watch;
    Match::GameStateType last = Match::GameStateType::None;
};

struct Totals {
    int matches = 0;
    int finished = 0;
    double wallSeconds = 0;
    double gameSeconds = 0;
    // Ticks of the matches' wall time, and of the presentation's own part of it.
    uint64_t wallTicks = 0;
    uint64_t presentationTicks = 0;
    // Over every match's log lines and box score: the same seeds give the same digest.
    uint64_t digest = 14695981039346656037ull;
    // Errors as the sides' lines charge them, double plays from the situation logs.
    testing_support::LeagueTally line;
    double triplePlays = 0;
    RunCounts runs;
};

// FNV-1a, 64 bits.
struct Digest {
    uint64_t value = 14695981039346656037ull;
    void Bytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
    }
    void Int(int64_t number) { Bytes(&number, sizeof number); }
    void Text(const std::string& text) {
        Int(static_cast<int64_t>(text.size()));
        Bytes(text.data(), text.size());
    }
};

// The match's log lines from `firstEntry` on, their frames counted from the match's first.
void DigestLog(Digest& digest, size_t firstEntry, int firstFrame) {
    digest.Text(testing_support::HeadlessMatch::LogFrom(firstEntry, firstFrame));
}

// The random source's state, the match's frames and where every figure stands at the end.
void DigestEnd(Digest& digest, const Match::GameManager& gm, int firstFrame) {
    for (const uint32_t word : engine::Random::State().words) digest.Int(word);
    digest.Int(engine::Time::FrameCount() - firstFrame);
    if (!gm.playerMgr) return;
    for (const auto* list : {&gm.playerMgr->listHomePlayer, &gm.playerMgr->listAwayPlayer})
        for (const PlayerHash& entry : *list) {
            if (!entry.go) continue;
            const engine::Vector3 at = entry.go->transform()->position();
            digest.Bytes(&at, sizeof at);
        }
}

// The scoreboard by inning, each side's line and every player's batting and pitching counters.
void DigestBoxScore(Digest& digest, const Match::GameManager& gm) {
    const Match::GameInfo& info = *gm.gameInfo;
    digest.Int(info.inning());
    digest.Int(static_cast<int>(info.inningType()));
    if (const auto& board = info.gameScore) {
        for (const Match::ScoreInfo* side : {&board->awayInningScore(), &board->homeInningScore()})
            for (const auto& entry : side->scores) {
                digest.Int(entry.inning);
                digest.Int(entry.score);
            }
        for (const auto* line : {board->awayRecord().get(), board->homeRecord().get()})
            if (line) {
                digest.Int(line->runs);
                digest.Int(line->hits);
                digest.Int(line->errors);
                digest.Int(line->balls);
            }
    }
    if (!gm.gameRecorder) return;
    for (const auto* team : {gm.gameRecorder->awayTeam.get(), gm.gameRecorder->homeTeam.get()}) {
        if (!team) continue;
        for (const auto& recorder : team->playerRecorders) {
            const BatterRecord& b = recorder->batterRecord;
            const PitcherRecord& p = recorder->pitcherRecord;
            digest.Int(b.uniqueID);
            for (int i = 0; i < static_cast<int>(BatterRecord::Type::RecordMax); ++i) digest.Int(b.Item(i));
            for (int i = 0; i < static_cast<int>(PitcherRecord::Type::RecordMax); ++i) digest.Int(p.Item(i));
            digest.Int(p.pitchCount);
        }
    }
}

// The stadium loaded in place of the last match's when it differs, as the league plays each match
// at the home club's; false, with a line, when it cannot be.
bool PlayAt(int stadiumTID) {
    static std::string loaded;
    const std::string scene = testing_support::HeadlessMatch::StadiumScene(stadiumTID);
    if (scene == loaded) return true;
    if (!loaded.empty()) {
        engine::AsyncOpPtr unload = engine::Scenes::UnloadAsync(loaded);
        engine::Engine::RunUntil([&] { return !unload || unload->IsDone(); }, 10);
        loaded.clear();
    }
    if (scene.empty() || !testing_support::HeadlessMatch::LoadStadium(scene)) {
        std::fprintf(stderr, "cannot load the stadium of %d\n", stadiumTID);
        return false;
    }
    loaded = scene;
    return true;
}

// One watched match of two clubs under the seed, started and played as the league plays it, run
// frame by frame to its exit or four hours of match time.
void PlayMatch(uint64_t seed, int away, int home, Totals& totals) {
    using testing_support::HeadlessMatch;
    Match::GameKeeper::UnbindHooks();
    const size_t firstEntry = engine::Log::Entries().size();
    const int firstFrame = engine::Time::FrameCount();
    std::unique_ptr<Match::DataManager> data = HeadlessMatch::NewData(away, home);
    HeadlessMatch::SetTheField(*data, Match::SetUpCheck::HomeStadiumOf(home));
    std::unique_ptr<Match::GameManager> gm;
    // The match scene's objects (the ball among them) go with the match that ends; each match
    // places them anew, as the match scene does when it loads.
    if (!HeadlessMatch::Begin(gm, *data, seed, Match::PlayModuleType::SingleView))
        std::fprintf(stderr, "match %d at %d did not initialise\n", away, home);
    testing_support::LeagueTally matchPitches;
    RunCounts matchRuns;
    MatchWatch watch(*gm, matchPitches, matchRuns);

    const double gameStart = engine::TimeControl::GameTimeDouble();
    PresentationTime::Reset();
    const uint64_t startTicks = Ticks();
    const auto start = std::chrono::steady_clock::now();
    HeadlessMatch::Play(*gm, 4 * 3600 * 60, nullptr, [&watch](testing_support::MatchTicks& ticks) {
        ticks.afterLateUpdate = [&watch] { watch.AfterLateUpdate(); };
    });
    const bool ended = gm->GetGameState() == Match::GameStateType::GameExit;
    totals.wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    totals.wallTicks += Ticks() - startTicks;
    totals.presentationTicks += PresentationTime::ticks;
    totals.gameSeconds += engine::TimeControl::GameTimeDouble() - gameStart;
    ++totals.matches;
    if (ended) ++totals.finished;
    else std::printf("match %d at %d stopped in %s, inning %d\n", away, home,
                     engine::EnumName(gm->GetGameState()).c_str(), gm->gameInfo->inning());
    Digest digest;
    DigestLog(digest, firstEntry, firstFrame);
    DigestBoxScore(digest, *gm);
    DigestEnd(digest, *gm, firstFrame);
    std::printf("match %d at %d: %d-%d, %zu log lines, digest %016llx\n", away, home, gm->gameInfo->awayScore(),
                gm->gameInfo->homeScore(), engine::Log::Entries().size() - firstEntry,
                static_cast<unsigned long long>(digest.value));
    totals.digest = (totals.digest ^ digest.value) * 1099511628211ull;
    if (ended && gm->gameRecorder && gm->gameRecorder->awayTeam && gm->gameRecorder->homeTeam) {
        for (const auto* side : {gm->gameRecorder->awayTeam.get(), gm->gameRecorder->homeTeam.get()}) {
            totals.line.Add(*side);
            if (side->record) totals.line.errors += side->record->errors;
        }
        totals.line.games += 1;
        totals.line.Add(matchPitches);
        totals.runs.Add(matchRuns);
        if (gm->gameSituation)
            for (const auto& entry : gm->gameSituation->lstInfo) {
                if (entry->situation == Match::GameSituationType::GDP) totals.line.doublePlays += 1;
                if (entry->situation == Match::GameSituationType::TP) totals.triplePlays += 1;
                if (entry->situation == Match::GameSituationType::SF) totals.line.sacFlies += 1;
            }
    }
    HeadlessMatch::End(gm);
    Match::Instance::rescLoader.reset();
    Match::Instance::dataMgr = nullptr;
    Match::GameKeeper::UnbindHooks();
}

// The league line of the finished matches, with the real ranges it is judged by.
void PrintLeague(const Totals& totals) {
    const testing_support::LeagueTally& t = totals.line;
    if (t.games <= 0 || t.ab <= 0) return;
    const double sideGames = 2 * t.games;
    std::printf("league of %.0f matches:\n", t.games);
    for (const testing_support::LeagueRange& m : testing_support::kRealRanges) {
        if (m.kind != testing_support::LeagueRange::Kind::Batting && m.kind != testing_support::LeagueRange::Kind::Fielding)
            continue;
        const double value = m.value(t);
        std::printf("  %-34s %.4f  [%.3f, %.3f]%s\n", m.name, value, m.low, m.high,
                    value < m.low || value > m.high ? "  off" : "");
    }
    std::printf("  steal attempts per team per game %.3f, triple plays %.0f\n", t.stealTry / sideGames,
                totals.triplePlays);
    const testing_support::LeagueTally& p = totals.line;
    if (p.pitches > 0) {
        const double out = p.pitches - p.hbpPitches - p.zone;
        std::printf("  pitches %.0f: balls %.3f, called strikes %.3f, in the zone %.3f, swings %.3f (in the zone %.3f, "
                    "out of it %.3f), contact of swings %.3f, fouls of contact %.3f, per plate appearance %.2f; in the dirt "
                    "%.3f, wild pitches per team per game %.2f, hit batters per plate appearance %.4f\n",
                    p.pitches, p.takenBalls / p.pitches, p.takenStrikes / p.pitches, p.zone / p.pitches,
                    p.swings / p.pitches, p.zone > 0 ? p.zoneSwings / p.zone : 0.0, out > 0 ? p.outSwings / out : 0.0,
                    p.swings > 0 ? p.contacts / p.swings : 0.0, p.contacts > 0 ? p.fouls / p.contacts : 0.0,
                    t.pa > 0 ? p.pitches / t.pa : 0.0, p.dirt / p.pitches, p.wild / (2 * t.games),
                    t.pa > 0 ? t.hbp / t.pa : 0.0);
        const double fair = p.grounders + p.liners + p.flies + p.popups;
        if (fair > 0)
            std::printf("  fair balls %.0f: grounders %.3f, liners %.3f, flies %.3f, pop-ups %.3f\n", fair,
                        p.grounders / fair, p.liners / fair, p.flies / fair, p.popups / fair);
    }
    const RunCounts& r = totals.runs;
    std::printf("  wild pitches per team per game with runners on %.2f, with a runner advancing %.2f; bases taken %.0f\n",
                r.wildOn / sideGames, r.wildAdvanced / sideGames, r.wildBases);
    std::printf("  outfield flies caught with a runner on third and fewer than two out, by depth:");
    static const char* const kDepthNames[RunCounts::kDepths] = {"<60", "60-70", "70-80", "80-90", "90+"};
    for (int i = 0; i < RunCounts::kDepths; ++i)
        std::printf(" %s m %.0f (sent %.0f, scored %.0f, out %.0f)%s", kDepthNames[i], r.tagFlies[i], r.tagSent[i],
                    r.tagScored[i], r.tagOut[i], i + 1 < RunCounts::kDepths ? "," : "\n");
    std::printf("counts games %.0f pa %.0f ab %.0f hits %.0f bases %.0f walks %.0f hbp %.0f sf %.0f so %.0f hr %.0f "
                "runs %.0f stealTry %.0f stealSuccess %.0f errors %.0f dp %.0f tp %.0f pitches %.0f zone %.0f swings %.0f "
                "zoneSwings %.0f outSwings %.0f contacts %.0f fouls %.0f takenBalls %.0f takenStrikes %.0f hbpPitches %.0f "
                "dirt %.0f wild %.0f grounders %.0f liners %.0f flies %.0f popups %.0f\n",
                t.games, t.pa, t.ab, t.hits, t.bases, t.walks, t.hbp, t.sf, t.so, t.hr, t.runs, t.stealTry,
                t.stealSuccess, t.errors, t.doublePlays, totals.triplePlays, p.pitches, p.zone, p.swings,
                p.zoneSwings, p.outSwings, p.contacts, p.fouls, p.takenBalls, p.takenStrikes, p.hbpPitches,
                p.dirt, p.wild, p.grounders, p.liners, p.flies, p.popups);
    std::printf("runcounts wildOn %.0f wildAdvanced %.0f wildBases %.0f", r.wildOn, r.wildAdvanced, r.wildBases);
    for (int i = 0; i < RunCounts::kDepths; ++i)
        std::printf(" tagFlies%d %.0f tagSent%d %.0f tagScored%d %.0f tagOut%d %.0f", i, r.tagFlies[i], i, r.tagSent[i], i,
                    r.tagScored[i], i, r.tagOut[i]);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    const int matches = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 10;
    const uint64_t firstSeed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 7000u;
    const int firstMatch = argc > 3 ? std::max(std::atoi(argv[3]), 0) : 0;
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("Bench", [] {});
    engine::Engine::Start(engine::EngineConfig{});
    if (!AssetManager::MountBuiltInResources(ORV3_SOURCE_DIR) || !AppTables::Initialize()) {
        std::fprintf(stderr, "cannot load the shipped tables\n");
        return 1;
    }
    Vark::Mechanism::RegisterStateBehaviourTypes();
    PresentationTime::clock = &Ticks;
    Totals totals;
    for (int n = 0; n < matches; ++n) {
        const testing_support::LeaguePair clubs = testing_support::LeaguePairing(firstMatch + n);
        if (!PlayAt(Match::SetUpCheck::HomeStadiumOf(clubs.home))) return 1;
        PlayMatch(firstSeed + static_cast<uint64_t>(n), clubs.away, clubs.home, totals);
    }
    std::printf("physical matches: %d (%d to the end), %.1f s of match time in %.3f s\n", totals.matches,
                totals.finished, totals.gameSeconds, totals.wallSeconds);
    std::printf("simulated time over wall time: %.0f (target 1000)\n", totals.gameSeconds / totals.wallSeconds);
    std::printf("presentation share of the frame time: %.1f %% (goal 10 %%)\n",
                100.0 * static_cast<double>(totals.presentationTicks) / static_cast<double>(totals.wallTicks));
    std::printf("matches per minute per core: %.2f\n", 60.0 * totals.matches / totals.wallSeconds);
    std::printf("log and box-score digest: %016llx\n", static_cast<unsigned long long>(totals.digest));
    PrintLeague(totals);
    AppTables::Destroy();
    engine::Engine::Shutdown();
    return 0;
}
