// The table registry loading the whole shipped TBL set: milliseconds per load (the first, cold
// load, which also reads the files, beside the average of all), the cold load's processor time
// (the wall time also counts the time other processes held the core) and peak memory.
// Target: under 15 ms for the cold load, under 64 MiB for the full set.
#include "app/AssetManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tables/TableManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

long PeakKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

} // namespace

int main() {
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("Bench", [] {});
    engine::Engine::Start(engine::EngineConfig{});
    if (!AssetManager::MountBuiltInResources(ORV3_SOURCE_DIR)) {
        std::fprintf(stderr, "cannot mount the built-in resources\n");
        return 1;
    }
    const long before = PeakKiB();
    const int runs = 10;
    double total = 0, worst = 0, cold = 0, coldCpu = 0;
    long coldFaults = 0;
    size_t tables = 0, failed = 0;
    for (int i = 0; i < runs; ++i) {
        engine::Log::Clear();
        timespec cpuStart{}, cpuEnd{};
        rusage usageStart{}, usageEnd{};
        getrusage(RUSAGE_SELF, &usageStart);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuStart);
        auto start = std::chrono::steady_clock::now();
        AppTables::Initialize();
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuEnd);
        getrusage(RUSAGE_SELF, &usageEnd);
        if (i == 0) coldFaults = usageEnd.ru_minflt - usageStart.ru_minflt;
        if (i == 0)
            coldCpu = static_cast<double>(cpuEnd.tv_sec - cpuStart.tv_sec) * 1e3 +
                      static_cast<double>(cpuEnd.tv_nsec - cpuStart.tv_nsec) / 1e6;
        tables = TableManager::Inst().Tables().size();
        failed = TableManager::Inst().Failed().size();
        AppTables::Destroy();
        if (i == 0) cold = ms;
        total += ms;
        worst = ms > worst ? ms : worst;
    }
    const long peak = PeakKiB();
    // The slowest tables of one more load, one by one.
    AppTables::Register();
    std::vector<std::pair<double, std::string>> each;
    for (ITable* table : TableManager::Inst().Tables()) {
        auto start = std::chrono::steady_clock::now();
        table->Initialize();
        each.emplace_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                          table->ToString());
    }
    AppTables::Destroy();
    std::sort(each.rbegin(), each.rend());
    std::printf("tables loaded: %zu (%zu failed)\n", tables, failed);
    std::printf("full load: %.2f ms cold, %.2f ms average, %.2f ms worst over %d runs\n", cold, total / runs, worst,
                runs);
    std::printf("cold load by processor time: %.2f ms (target 15), %ld page faults\n", coldCpu, coldFaults);
    std::printf("peak memory: %.1f MiB (%.1f MiB before loading)\n", peak / 1024.0, before / 1024.0);
    for (size_t i = 0; i < each.size() && i < 5; ++i) std::printf("  %8.2f ms  %s\n", each[i].first, each[i].second.c_str());
    engine::Engine::Shutdown();
    return 0;
}
