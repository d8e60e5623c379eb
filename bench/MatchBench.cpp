// Whole physical matches headless: computer against computer in the watched module, through the
// engine's frame loop with every phase (the figures' animators, the fielders and runners, the
// ball over the stadium's collision set), each from the stadium intro to the game end. Prints
// the simulated match time over the wall time and matches per minute on one core, then the
// batting line of the run's league. Target: 1,000 times real time or more.
//
// MatchBench [matches] [first seed] [first match]: match k of the run plays under seed
// first seed + k, its clubs paired as the league pairs them for match number first match + k
// (every ordered pair once, then again). The last line holds the run's raw counts, for summing
// the runs of several processes (tools/physical_league.py).
#include "app/AssetManager.h"
#include "app/GameScenes.h"
#include "ball/PlayerManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectData.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "match/DataManager.h"
#include "match/GameInfo.h"
#include "match/GameManager.h"
#include "match/GameRecorder.h"
#include "match/GameSituation.h"
#include "match/GameSituationInfo.h"
#include "match/Instance.h"
#include "match/SetInfo.h"
#include "match/TeamInfo.h"
#include "match/TeamManager.h"
#include "match/RescLoader.h"
#include "mechanism/Instance.h"
#include "mechanism/behaviours/StateBehaviourTypes.h"
#include "model/PlayerFactory.h"
#include "net/GameKeeper.h"
#include "tables/TableManager.h"
#include "tables/TeamCreateLineupTBL.h"
#include "tables/TeamListTBL.h"
#include "testing/ClubTeamInfo.h"
#include "testing/LeagueTally.h"
#include "ui/Attribute.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Forwards the engine's ticks to the match, as the match scene's root component does.
class MatchTicks : public engine::Cloneable<MatchTicks> {
public:
    void FixedUpdate() override {
        if (gm) gm->FixedUpdate();
    }
    void Update() override {
        if (!gm) return;
        gm->Update();
        // The comparison panel is touched after a second.
        if (gm->GetGameState() != Match::GameStateType::PlayerCompare) {
            compareSince = -1;
        } else if (compareSince < 0) {
            compareSince = engine::TimeControl::GameTimeDouble();
        } else if (engine::TimeControl::GameTimeDouble() - compareSince > 1.0) {
            gm->SetGameState(Match::GameStateType::Ready2Hit, false);
        }
    }
    void LateUpdate() override {
        if (gm) gm->LateUpdate();
    }
    Match::GameManager* gm = nullptr;
    double compareSince = -1;
};

struct Totals {
    int matches = 0;
    int finished = 0;
    double wallSeconds = 0;
    double gameSeconds = 0;
    testing_support::LeagueTally line;
    double errors = 0, doublePlays = 0, triplePlays = 0;
};

// One watched match of two clubs, run frame by frame to its exit or four hours of match time.
void PlayMatch(int away, int home, Totals& totals) {
    Match::GameKeeper::UnbindHooks();
    // The match scene's objects (the ball among them) go with the match that ends; each match
    // places them anew, as the match scene does when it loads.
    if (!engine::Object::Find("BaseBall") && !BuildGamePlaySceneObjects()) {
        std::fprintf(stderr, "cannot build the match scene's ball\n");
        return;
    }
    Match::DataManager data(Match::GameMode::BasicMatch);
    data.setInfo->endInning = 9;
    data.setInfo->extendedInning = 12;
    data.setInfo->stadiumTID = 1001;
    data.teamMgr->AddTeam(testing_support::ClubTeamInfo(away, FieldType::Away, 11, true));
    data.teamMgr->AddTeam(testing_support::ClubTeamInfo(home, FieldType::Home, 22, false));
    for (auto* side : {data.teamMgr->awayTeam().get(), data.teamMgr->homeTeam().get()}) {
        if (const TeamListData* club = TeamListTBL::GetDataByTeamGroupTID(side->teamTID)) {
            side->teamGroupTID = club->teamGroupTID;
            side->teamUniformTID = club->teamUniform;
        }
    }
    Match::Instance::dataMgr = &data;
    {
        // Built, its load steps run as the load scene runs them, then started.
        Match::Instance::rescLoader = std::make_shared<Match::RescLoader>();
        Match::GameManager gm;
        Match::Instance::gameMgr = &gm;
        gm.Initialize(&data, false);
        if (!gm.ballMgr) gm.ballMgr = Vark::Mechanism::Instance::BALL_MANAGER.get();
        Match::Instance::rescLoader->Loading();
        gm.ChangeModule(Match::PlayModuleType::SingleView, true);
        gm.gameInfo->SetMainClient(gm.isLocalGame());
        engine::Ref<engine::Object> host = engine::Object::Create("MatchTicks");
        host->AddComponent<MatchTicks>()->gm = &gm;

        const double gameStart = engine::TimeControl::GameTimeDouble();
        const auto start = std::chrono::steady_clock::now();
        const bool ended = engine::Engine::RunUntil(
            [&gm] { return gm.GetGameState() == Match::GameStateType::GameExit; }, 4 * 3600 * 60);
        totals.wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        totals.gameSeconds += engine::TimeControl::GameTimeDouble() - gameStart;
        ++totals.matches;
        if (ended) ++totals.finished;
        else std::printf("match %d at %d stopped in %s, inning %d\n", away, home,
                         engine::EnumName(gm.GetGameState()).c_str(), gm.gameInfo->inning());
        if (ended && gm.gameRecorder && gm.gameRecorder->awayTeam && gm.gameRecorder->homeTeam) {
            for (const auto* side : {gm.gameRecorder->awayTeam.get(), gm.gameRecorder->homeTeam.get()}) {
                totals.line.Add(*side);
                if (side->record) totals.errors += side->record->errors;
            }
            totals.line.games += 1;
            if (gm.gameSituation)
                for (const auto& entry : gm.gameSituation->lstInfo) {
                    if (entry->situation == Match::GameSituationType::GDP) totals.doublePlays += 1;
                    if (entry->situation == Match::GameSituationType::TP) totals.triplePlays += 1;
                }
        }
        engine::Object::Destroy(host);
        engine::Engine::Frame();
        std::vector<engine::Ref<engine::Object>> figures;
        if (gm.playerMgr)
            for (const auto* list : {&gm.playerMgr->listHomePlayer, &gm.playerMgr->listAwayPlayer})
                for (const PlayerHash& entry : *list)
                    if (entry.go) figures.push_back(entry.go);
        gm.Destroy();
        Match::Instance::gameMgr = nullptr;
        Match::Instance::rescLoader.reset();
        for (const engine::Ref<engine::Object>& figure : figures)
            if (figure) engine::Object::DestroyImmediate(figure);
    }
    Match::Instance::dataMgr = nullptr;
    Match::GameKeeper::UnbindHooks();
}

// The league line of the finished matches, with the real ranges it is judged by.
void PrintLeague(const Totals& totals) {
    const testing_support::LeagueTally& t = totals.line;
    if (t.games <= 0 || t.ab <= 0) return;
    const double sideGames = 2 * t.games;
    struct Measure {
        const char* name;
        double value;
        double low;
        double high;
    };
    const Measure measures[] = {
        {"batting average", t.Average(), 0.240, 0.260},
        {"on-base", t.OnBase(), 0.310, 0.330},
        {"slugging", t.Slugging(), 0.390, 0.430},
        {"runs per team per game", t.RunsPerTeamGame(), 4.2, 4.8},
        {"strikeouts per plate appearance", t.StrikeOutRate(), 0.20, 0.24},
        {"walks per plate appearance", t.WalkRate(), 0.08, 0.09},
        {"home runs per plate appearance", t.HomeRunRate(), 0.028, 0.034},
        {"stolen-base success", t.stealTry > 0 ? t.StealSuccessRate() : 0.0, 0.72, 0.82},
        {"errors per team per game", totals.errors / sideGames, 0.4, 0.7},
        {"double plays per team per game", totals.doublePlays / sideGames, 0.6, 1.0},
    };
    std::printf("league of %.0f matches:\n", t.games);
    for (const Measure& m : measures)
        std::printf("  %-34s %.4f  [%.3f, %.3f]%s\n", m.name, m.value, m.low, m.high,
                    m.value < m.low || m.value > m.high ? "  off" : "");
    std::printf("  steal attempts per team per game %.3f, triple plays %.0f\n", t.stealTry / sideGames,
                totals.triplePlays);
    std::printf("counts games %.0f pa %.0f ab %.0f hits %.0f bases %.0f walks %.0f hbp %.0f sf %.0f so %.0f hr %.0f "
                "runs %.0f stealTry %.0f stealSuccess %.0f errors %.0f dp %.0f tp %.0f\n",
                t.games, t.pa, t.ab, t.hits, t.bases, t.walks, t.hbp, t.sf, t.so, t.hr, t.runs, t.stealTry,
                t.stealSuccess, totals.errors, totals.doublePlays, totals.triplePlays);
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
    Attribute::RegisterReader();
    Vark::Mechanism::RegisterStateBehaviourTypes();
    RegisterObjectTemplates();
    if (!BuildGamePlaySceneObjects()) {
        std::fprintf(stderr, "cannot build the match scene's ball\n");
        return 1;
    }
    const char* stadium = "Stadium_Harborview";
    engine::ObjectData::RegisterScene(stadium, std::string("Scenes/") + stadium);
    auto load = engine::Scenes::LoadAsync(stadium, engine::LoadSceneMode::Additive);
    if (!load || !engine::Engine::RunUntil([&] { return load->IsDone(); }, 10)) {
        std::fprintf(stderr, "cannot load %s\n", stadium);
        return 1;
    }
    constexpr int kClubs = 30;
    Totals totals;
    for (int n = 0; n < matches; ++n) {
        engine::Random::InitState(firstSeed + static_cast<uint64_t>(n));
        const int number = firstMatch + n;
        const int away = number % kClubs + 1;
        const int home = (away + number / kClubs % (kClubs - 1)) % kClubs + 1;
        PlayMatch(away, home, totals);
    }
    std::printf("physical matches: %d (%d to the end), %.1f s of match time in %.3f s\n", totals.matches,
                totals.finished, totals.gameSeconds, totals.wallSeconds);
    std::printf("simulated time over wall time: %.0f (target 1000)\n", totals.gameSeconds / totals.wallSeconds);
    std::printf("matches per minute per core: %.2f\n", 60.0 * totals.matches / totals.wallSeconds);
    PrintLeague(totals);
    AppTables::Destroy();
    engine::Engine::Shutdown();
    return 0;
}
