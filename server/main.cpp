// orv3-server: the local game backend (login, game and match servers over one database),
// stepped without threads.
//   orv3-server [--data DIR] [--listen ADDR] [--ports L,G,M] [--port M] [--seconds S] [--lockstep N]
// Port 0 picks a free port; the chosen ports are printed first. Without --seconds it runs until
// SIGINT or SIGTERM, which close the links and checkpoint the database.
#include "server/Lockstep.h"
#include "server/backend/Backend.h"
#include "server/backend/ServerOptions.h"

#include "app/AssetManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void OnSignal(int signal) { stopSignal = signal; }

// A resources folder next to the program, else the source tree it was built from.
std::string ResourceRoot() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && std::filesystem::is_directory(exe.parent_path() / "resources", ec) &&
        std::filesystem::is_directory(exe.parent_path() / "TBL", ec))
        return exe.parent_path().string();
    return ORV3_SOURCE_DIR;
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<Server::ServerOptions> options =
        Server::ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "orv3-server: %s\n%s", error.c_str(), Server::ServerUsage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(Server::ServerUsage().c_str(), stdout);
        return 0;
    }
    engine::Log::AddSink([](const engine::LogEntry& e) { std::fprintf(stderr, "%s\n", e.text.c_str()); }, true);
    engine::Scenes::Register("Server", [] {});
    engine::EngineConfig config;
    config.persistentDataPath = options->backend.dataDir;
    engine::Engine::Start(config);
    if (!AssetManager::MountBuiltInResources(ResourceRoot())) {
        std::fprintf(stderr, "orv3-server: no built-in tables under %s\n", ResourceRoot().c_str());
        return 1;
    }
    int status = 0;
    {
        // With a lockstep the backend's clock is its rounds, a frame each; it stands still once
        // every seat has left.
        long long rounds = 0;
        Server::Backend::Options backendOptions = options->backend;
        if (options->lockstepSeats > 0)
            backendOptions.clock = [&rounds] { return static_cast<double>(rounds) / 60.0; };
        Server::LockstepHost lockstep;
        // Its match server holds the matches the game server pairs, each refereed by its relay.
        Server::Backend backend(backendOptions);
        if (options->lockstepSeats > 0 && !lockstep.Start(options->backend.address, options->lockstepSeats, error)) {
            std::fprintf(stderr, "orv3-server: cannot listen for the lockstep: %s\n", error.c_str());
            status = 1;
        } else if (!backend.Start()) {
            std::fprintf(stderr, "orv3-server: cannot start: %s\n", backend.Failure().c_str());
            status = 1;
        } else {
            // Caught before the ports are printed: whoever reads them may signal at once.
            std::signal(SIGINT, OnSignal);
            std::signal(SIGTERM, OnSignal);
            std::printf("orv3-server ports %d,%d,%d on %s; data %s", backend.LoginPort(), backend.GamePort(),
                        backend.MatchPort(), options->backend.address.c_str(),
                        options->backend.dataDir.empty() ? "in memory" : options->backend.dataDir.c_str());
            if (options->lockstepSeats > 0)
                std::printf("; lockstep port %d for %d programs", lockstep.Port(), options->lockstepSeats);
            std::printf("\n");
            std::fflush(stdout);
            const auto start = std::chrono::steady_clock::now();
            auto over = [&] {
                return stopSignal != 0 ||
                       (options->seconds >= 0 &&
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= options->seconds);
            };
            if (options->lockstepSeats > 0 && lockstep.AwaitSeats(over)) {
                engine::Log::Info("[LOCKSTEP] every seat joined");
                while (!over() && lockstep.Round(++rounds, backend, over)) {
                }
                engine::Log::Info(engine::Format("[LOCKSTEP] over after {0} rounds", rounds));
            }
            while (!over()) {
                backend.Step();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (stopSignal) engine::Log::Info("[BACKEND] stopping on a signal");
            backend.Stop();
        }
    }
    engine::Engine::Shutdown();
    return status;
}
