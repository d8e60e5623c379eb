// The backend on real loopback sockets, everything in one thread (one core): the match relay
// passing formation moves from one wire client to the other ("notices/s"), and the heap an idle
// admitted link takes at both ends ("bytes/link"). The game services' requests have named slots
// here that their benchmarks fill. Each result is printed against its goal at the end.
#include "server/MatchRelay.h"
#include "server/ServerHost.h"
#include "testing/WireClient.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing_support::Bytes;
using testing_support::WireClient;

class BenchEngine {
public:
    BenchEngine() {
        engine::Scenes::ClearBuildList();
        engine::Scenes::Register("Bench", [] {});
        engine::Engine::Start(engine::EngineConfig{});
    }
    ~BenchEngine() { engine::Engine::Shutdown(); }
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;
};

// Steps the host, the clients and the engine's frame until every client has its connect result.
bool Admit(Server::ServerHost& host, const std::vector<WireClient*>& clients) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        bool all = true;
        for (WireClient* c : clients) all = all && c->accepted.value_or(false);
        if (all) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        host.Step();
        for (WireClient* c : clients) c->Step();
        engine::Engine::Frame();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

constexpr uint16_t kFormationMove = 10085;
constexpr uint16_t kFormationMoveEvent = 10086;

void BM_RelayNotices(benchmark::State& state) {
    constexpr int kBatch = 256;
    BenchEngine engine;
    Server::ServerHost::Options options;
    options.messagesPerSecond = 0;  // the bench sends far past a client's rate
    Server::ServerHost host(options);
    Server::MatchRelay relay(host);
    WireClient away;
    WireClient home;
    if (!host.Start()) return state.SkipWithError("no listener");
    away.Open(host.Port());
    home.Open(host.Port());
    if (!Admit(host, {&away, &home})) return state.SkipWithError("no connect result");
    const Bytes body(16, 7);
    int64_t relayed = 0;
    bool lost = false;
    for (auto _ : state) {
        Bytes frames;
        for (int i = 0; i < kBatch; ++i) {
            const Bytes frame = away.Frame(kFormationMove, body);
            frames.insert(frames.end(), frame.begin(), frame.end());
        }
        away.SendRaw(frames);
        int got = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (got < kBatch) {
            host.Step();
            home.Step();
            for (const WireClient::Message& m : home.Take()) got += m.id == kFormationMoveEvent;
            if (!home.rejected.empty() || std::chrono::steady_clock::now() > end) {
                lost = true;
                break;
            }
        }
        if (lost) {
            state.SkipWithError("notices lost");
            break;
        }
        relayed += got;
    }
    state.counters["notices/s"] = benchmark::Counter(static_cast<double>(relayed), benchmark::Counter::kIsRate);
    away.Close();
    home.Close();
}
BENCHMARK(BM_RelayNotices)->MinTime(1.0)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The heap growth of admitting idle links, both ends (the wire client's socket, cipher and
// buffers too), over the count; the kernel's socket buffers are not in it.
void BM_IdleLinkMemory(benchmark::State& state) {
    constexpr int kLinks = 200;
    BenchEngine engine;
    double perLink = 0;
    double hostPerLink = 0;
    for (auto _ : state) {
        Server::ServerHost::Options options;
        options.maxLinks = kLinks;
        Server::ServerHost host(options);
        if (!host.Start()) {
            state.SkipWithError("no listener");
            break;
        }
        std::vector<std::unique_ptr<WireClient>> clients;
        std::vector<WireClient*> pointers;
        clients.reserve(kLinks);
        const size_t before = HeapInUse();
        // In groups the listener's backlog holds.
        bool admitted = true;
        for (int i = 0; i < kLinks && admitted; ++i) {
            clients.push_back(std::make_unique<WireClient>());
            clients.back()->Open(host.Port());
            pointers.push_back(clients.back().get());
            if (pointers.size() % 8 == 0 || i + 1 == kLinks) admitted = Admit(host, pointers);
        }
        if (!admitted) {
            state.SkipWithError("no connect result");
            break;
        }
        // Quiet steps: the links give back what the connect needed.
        for (int i = 0; i < 3; ++i) {
            host.Step();
            for (WireClient* c : pointers) c->Step();
        }
        const size_t after = HeapInUse();
        perLink = static_cast<double>(after - before) / kLinks;
        size_t hostBytes = 0;
        for (int link : host.Links()) hostBytes += host.LinkBytes(link);
        hostPerLink = static_cast<double>(hostBytes) / kLinks;
        for (WireClient* c : pointers) c->Close();
        host.Stop();
    }
    state.counters["bytes/link"] = perLink;
    state.counters["host record bytes/link"] = hostPerLink;
}
BENCHMARK(BM_IdleLinkMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Slots of the game services (filled where they are built): each runs its requests through the
// real client codec against a backend on a WAL database and reports "requests/s".
void Unfilled(benchmark::State& state) {
    for (auto _ : state) {
    }
    state.SkipWithError("not measured yet: the game services fill this slot");
}
// Game-info sync and user info.
void BM_Reads(benchmark::State& state) { Unfilled(state); }
BENCHMARK(BM_Reads)->Iterations(1);
// One-row writes: a card's lock, a lineup swap.
void BM_OneRowWrites(benchmark::State& state) { Unfilled(state); }
BENCHMARK(BM_OneRowWrites)->Iterations(1);
// Purchases with a draw, and computer-match turn reports.
void BM_PurchasesAndTurnReports(benchmark::State& state) { Unfilled(state); }
BENCHMARK(BM_PurchasesAndTurnReports)->Iterations(1);
// Whole sign-ins of an account of 60 cards, login connect to the last load.
void BM_SignIns(benchmark::State& state) { Unfilled(state); }
BENCHMARK(BM_SignIns)->Iterations(1);

class Goal {
public:
    const char* bench;
    const char* counter;
    double goal;
    bool atMost;  // the goal is a ceiling
};
constexpr Goal kGoals[] = {
    {"BM_Reads", "requests/s", 50000, false},
    {"BM_OneRowWrites", "requests/s", 20000, false},
    {"BM_PurchasesAndTurnReports", "requests/s", 5000, false},
    {"BM_SignIns", "requests/s", 2000, false},
    {"BM_RelayNotices", "notices/s", 200000, false},
    {"BM_IdleLinkMemory", "bytes/link", 64 * 1024, true},
};

// The console's report, with each run's counters kept for the goals.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                for (const auto& [name, counter] : run.counters) kept[run.run_name.function_name][name] = counter.value;
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::map<std::string, double>> kept;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-28s %-12s %14s %14s  %s\n", "goal", "counter", "goal", "measured", "");
    for (const Goal& goal : kGoals) {
        const auto bench = reporter.kept.find(goal.bench);
        const bool measured = bench != reporter.kept.end() && bench->second.count(goal.counter) != 0;
        if (!measured) {
            std::printf("%-28s %-12s %s%13.0f %14s  not measured\n", goal.bench, goal.counter, goal.atMost ? "<" : ">",
                        goal.goal, "-");
            continue;
        }
        const double value = bench->second.at(goal.counter);
        const bool met = goal.atMost ? value < goal.goal : value >= goal.goal;
        std::printf("%-28s %-12s %s%13.0f %14.0f  %s\n", goal.bench, goal.counter, goal.atMost ? "<" : ">", goal.goal, value,
                    met ? "met" : "NOT MET");
    }
    benchmark::Shutdown();
    return 0;
}
