// The statistical simulator: whole matches between the shipped clubs, each set up (mechanics,
// manager, both teams from the clubs' cards, recorder, fielders), played turn by turn until the
// game ends and taken down. Prints whole matches per second on one core (the bench keeps to the
// core it starts on), the set-up included, as the best of a few passes over the same matches
// (the others show what the machine's other load took), with the instructions per match where
// the processor's counter can be read (they hold where the machine's load does not), the
// plate-appearance cycle alone, and the league line.
// Target: 10,000 whole matches per second per core or more.
// Then whole basic-mode matches through the match's states in the engine's headless frame loop,
// with the basic-mode panels answered at once: matches per second per core and the simulated
// time over the wall time.
#include "app/AssetManager.h"
#include "bench/KeepToCore.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "gameplay/scene/BasicPlayModuleUI.h"
#include "gameplay/scene/GamePlaySceneUI.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/live/GameSituation.h"
#include "match/loading/DataManager.h"
#include "match/loading/GameLoader.h"
#include "match/modules/GameModuleUI.h"
#include "match/records/PlayerRecorder.h"
#include "match/records/TeamRecorder.h"
#include "match/simulator/Simulator.h"
#include "match/team/TeamInfo.h"
#include "match/team/TeamManager.h"
#include "mechanism/hub/Instance.h"
#include "model/PlayerFactory.h"
#include "net/GameKeeper.h"
#include "tables/TableManager.h"
#include "tables/TeamCreateLineupTBL.h"
#include "testing/ClubTeamInfo.h"
#include "testing/LeagueTally.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The clubs' cards, made once as a league holds them: a match's set-up builds its teams from
// them and leaves them as they were.
class ClubSides {
public:
    explicit ClubSides(int clubs) {
        for (int club = 1; club <= clubs; ++club) {
            sides.push_back(testing_support::ClubTeamInfo(club, FieldType::Away, {.userCode = 11, .mine = true}));
            sides.push_back(testing_support::ClubTeamInfo(club, FieldType::Home, {.userCode = 22}));
        }
    }
    const Match::TeamInfo& Of(int club, FieldType side) const {
        return *sides[static_cast<size_t>(club - 1) * 2 + (side == FieldType::Home ? 1 : 0)];
    }

private:
    std::vector<std::shared_ptr<Match::TeamInfo>> sides;
};

std::unique_ptr<Match::Team> MakeTeam(Match::GameManager& gm, const Match::TeamInfo& side) {
    auto team = std::make_unique<Match::Team>(&gm);
    team->Initialize(std::make_shared<Match::TeamInfo>(side));
    return team;
}

// The user-mode instructions this thread retires while enabled, from the processor's counter;
// unavailable where the system gives no such counter (a virtual machine often does not).
class InstructionCounter {
public:
    InstructionCounter() {
        perf_event_attr attr{};
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof attr;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter() {
        if (fd >= 0) close(fd);
    }
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;
    void Start() {
        if (fd < 0) return;
        ioctl(fd, PERF_EVENT_IOC_RESET, 0);
        ioctl(fd, PERF_EVENT_IOC_ENABLE, 0);
    }
    // The count since Start; none without the counter.
    std::optional<uint64_t> Stop() {
        if (fd < 0) return std::nullopt;
        ioctl(fd, PERF_EVENT_IOC_DISABLE, 0);
        uint64_t count = 0;
        if (read(fd, &count, sizeof count) != static_cast<ssize_t>(sizeof count)) return std::nullopt;
        return count;
    }

private:
    int fd = -1;
};

// Steps the running match with the engine's loop and answers the basic-mode panels: automatic
// play before the user's batting halves, no pitcher change.
class MatchDriver : public engine::Cloneable<MatchDriver> {
public:
    void FixedUpdate() override {
        if (Match::GameManager* gm = Match::Instance::gameMgr) gm->FixedUpdate();
    }
    void Update() override {
        Match::GameManager* gm = Match::Instance::gameMgr;
        if (!gm) return;
        gm->Update();
        auto* panels = dynamic_cast<BasicPlayModuleUI*>(gm->gameModuleUI->curModuleUI.get());
        if (!panels) return;
        if (panels->selectPlayUI.isShown) panels->selectPlayUI.OnAutoPlay();
        if (panels->changePitcherUI.isShown) panels->changePitcherUI.OnNoThanks();
        if (gm->GetGameState() == Match::GameStateType::PlayerCompare) panels->playerCompareUI.OnTouch_Screen();
    }
};

// What the whole matches add up to.
struct SimRun {
    // The plate-appearance cycle alone, by the wall clock (a cheap read, unlike processor time).
    double cycleSeconds = 0;
    long pinchHitters = 0;
    long turns = 0;
    testing_support::LeagueTally line;
    // Over every match's score, innings and turns: the same seeds give the same digest.
    uint64_t digest = 14695981039346656037ull;
};

// One whole simulated match: set up, played to its end, tallied and taken down. Kept a call of
// its own, so a profiler can count a match (callgrind --toggle-collect='*PlayWholeMatch*').
[[gnu::noinline]] void PlayWholeMatch(const Match::TeamInfo& away, const Match::TeamInfo& home, uint64_t seed, SimRun& run) {
    Vark::Mechanism::Instance::Initialize();
    engine::Random::InitState(seed);
    {
        Match::GameManager gm;
        // The running match's manager, as a played match has it, for the computer's rules.
        Match::Instance::gameMgr = &gm;
        Match::SetInfo setInfo;
        setInfo.endInning = 9;
        setInfo.extendedInning = 12;
        gm.gameInfo->Reset(setInfo);
        gm.awayTeam = MakeTeam(gm, away);
        gm.homeTeam = MakeTeam(gm, home);
        gm.gameRecorder = std::make_unique<Match::GameRecorder>(&gm);
        gm.gameRecorder->Initialize();
        Vark::Orv3::Simulator simulator(&gm);
        simulator.GameStart();

        const auto cycleStart = std::chrono::steady_clock::now();
        SimulationTurnResult result = SimulationTurnResult::_NONE;
        for (int turn = 0; turn < 2000 && result != SimulationTurnResult::_GAME_END; ++turn) {
            simulator.GameUpdate(result);
            ++run.turns;
        }
        run.cycleSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - cycleStart).count();
        run.line.Add(*gm.gameRecorder->awayTeam);
        run.line.Add(*gm.gameRecorder->homeTeam);
        for (const int value : {gm.gameInfo->awayScore(), gm.gameInfo->homeScore(), gm.gameInfo->inning(),
                                static_cast<int>(run.turns)})
            run.digest = (run.digest ^ static_cast<uint32_t>(value)) * 1099511628211ull;
        for (const auto& entry : gm.gameSituation->lstInfo)
            if (entry->situation == Match::GameSituationType::CHANGE_IN) ++run.pinchHitters;
        Match::Instance::gameMgr = nullptr;
    }
    Vark::Mechanism::Instance::Destroy();
}

struct LoopRun {
    int matches = 0;
    int finished = 0;
    double wallSeconds = 0;
    // The processor time of the frame loop, not counting the time other processes held the core.
    double cpuSeconds = 0;
    double gameSeconds = 0;
};

// One basic-mode match of two clubs, the user's at home, run frame by frame to its exit.
void PlayBasicMatch(int away, int home, LoopRun& run) {
    Vark::Mechanism::Instance::Initialize();
    Match::GameKeeper::UnbindHooks();
    Match::DataManager data(Match::GameMode::BasicMatch, Match::GameSubMode::Basic_AI);
    data.setInfo->endInning = 9;
    data.setInfo->extendedInning = 12;
    data.teamMgr->AddTeam(testing_support::ClubTeamInfo(away, FieldType::Away, {.userCode = 22}));
    data.teamMgr->AddTeam(testing_support::ClubTeamInfo(home, FieldType::Home, {.userCode = 11, .mine = true}));
    Match::Instance::dataMgr = &data;
    {
        Match::GameManager gm;
        Match::Instance::gameMgr = &gm;
        gm.Initialize(&data, false);
        if (!gm.ballMgr) gm.ballMgr = Vark::Mechanism::Instance::BALL_MANAGER.get();
        gm.gameModuleUI->onGetModuleUI = [](Match::PlayModuleType type) { return GamePlaySceneUI::CreateModuleUI(type, {}); };
        gm.ChangeModule(Match::PlayModuleType::Basic_AI, true);
        gm.gameInfo->SetMainClient(gm.isLocalGame());
        Match::GameLoader().ApplyGameState(&gm);

        const double gameStart = engine::TimeControl::GameTimeDouble();
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        // Four hours of match time at most.
        const bool ended = engine::Engine::RunUntil(
            [&gm] { return gm.GetGameState() == Match::GameStateType::GameExit; }, 4 * 3600 * 60);
        run.cpuSeconds += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        run.wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.gameSeconds += engine::TimeControl::GameTimeDouble() - gameStart;
        ++run.matches;
        if (ended) ++run.finished;
        gm.Destroy();
        Match::Instance::gameMgr = nullptr;
    }
    Match::Instance::dataMgr = nullptr;
    Match::GameKeeper::UnbindHooks();
    Vark::Mechanism::Instance::Destroy();
}

} // namespace

// SimBench [matches [loop matches [passes]]]: 3000, 20 and 3 unless given.
int main(int argc, char** argv) {
    const int core = KeepToCurrentCore();
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("Bench", [] { engine::Object::Create("match")->AddComponent<MatchDriver>(); });
    engine::Engine::Start(engine::EngineConfig{});
    if (!AssetManager::MountBuiltInResources(ORV3_SOURCE_DIR) || !AppTables::Initialize()) {
        std::fprintf(stderr, "cannot load the shipped tables\n");
        return 1;
    }
    constexpr int kClubs = 30;
    const int matches = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 3000;
    const int passes = argc > 3 ? std::max(std::atoi(argv[3]), 1) : 3;
    const ClubSides clubs(kClubs);
    struct Pass {
        SimRun run;
        double seconds = 0;
        double cpuSeconds = 0;
        std::optional<uint64_t> instructions;
    };
    std::vector<Pass> done(static_cast<size_t>(passes));
    InstructionCounter instructions;
    for (Pass& pass : done) {
        const auto start = std::chrono::steady_clock::now();
        // The processor time of the whole matches: on a loaded machine the wall time also counts
        // the time other processes held the core.
        const std::clock_t cpuStart = std::clock();
        instructions.Start();
        for (int n = 0; n < matches; ++n) {
            const int away = n % kClubs + 1;
            const int home = (away + n / kClubs % (kClubs - 1)) % kClubs + 1;
            PlayWholeMatch(clubs.Of(away, FieldType::Away), clubs.Of(home, FieldType::Home),
                           1000u + static_cast<uint64_t>(n), pass.run);
        }
        pass.instructions = instructions.Stop();
        pass.cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        pass.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const Pass& best = *std::min_element(done.begin(), done.end(),
                                         [](const Pass& a, const Pass& b) { return a.seconds < b.seconds; });
    const SimRun& run = done.front().run;
    std::printf("simulated matches: %d, %ld turns, %.3f s for the whole matches, %.3f s in the plate-appearance cycle\n",
                matches, run.turns, done.front().seconds, run.cycleSeconds);
    std::printf("whole matches per second per core, set-up included: %.0f (target 10000), the best of %d passes (",
                matches / best.seconds, passes);
    for (size_t i = 0; i < done.size(); ++i) std::printf("%s%.0f", i ? ", " : "", matches / done[i].seconds);
    if (core >= 0)
        std::printf(") on core %d", core);
    else
        std::printf(")");
    std::printf("; by processor time %.0f; ", matches / best.cpuSeconds);
    if (best.instructions)
        std::printf("instructions per match: %.0f\n", static_cast<double>(*best.instructions) / matches);
    else
        std::printf("instructions per match: n/a (no instruction counter readable here; under valgrind "
                    "--tool=callgrind --toggle-collect='*PlayWholeMatch*' the total over the matches)\n");
    const bool replayed = std::all_of(done.begin(), done.end(), [&run](const Pass& pass) {
        return pass.run.digest == run.digest && pass.run.turns == run.turns;
    });
    std::printf("each pass plays the same matches: %s\n", replayed ? "yes" : "no");
    std::printf("the plate-appearance cycle alone: %.0f matches per second\n", matches / run.cycleSeconds);
    testing_support::LeagueTally line = run.line;
    line.games = matches;
    std::printf("box-score digest: %016llx\n", static_cast<unsigned long long>(run.digest));
    std::printf("pinch hitters per team per game: %.2f\n", run.pinchHitters / (2.0 * matches));
    std::printf("league: AVG %.3f  OBP %.3f  SLG %.3f  R/G %.2f  K%% %.1f  BB%% %.1f  HR%% %.2f  SB%% %.1f\n",
                line.Average(), line.OnBase(), line.Slugging(), line.RunsPerTeamGame(), 100 * line.StrikeOutRate(),
                100 * line.WalkRate(), 100 * line.HomeRunRate(), 100 * line.StealSuccessRate());

    const int loopMatches = argc > 2 ? std::max(std::atoi(argv[2]), 0) : 20;
    LoopRun loop;
    for (int n = 0; n < loopMatches; ++n) {
        engine::Random::InitState(5000u + static_cast<uint64_t>(n));
        PlayBasicMatch(n % kClubs + 1, (n + 7) % kClubs + 1, loop);
    }
    if (loopMatches == 0) {
        AppTables::Destroy();
        engine::Engine::Shutdown();
        return 0;
    }
    std::printf("basic-mode matches in the frame loop: %d (%d to the end), %.1f s simulated in %.3f s\n", loop.matches,
                loop.finished, loop.gameSeconds, loop.wallSeconds);
    std::printf("matches per second per core: %.2f (by processor time %.2f), simulated time over wall time: %.0f\n",
                loop.matches / loop.wallSeconds, loop.matches / loop.cpuSeconds, loop.gameSeconds / loop.wallSeconds);
    AppTables::Destroy();
    engine::Engine::Shutdown();
    return 0;
}
